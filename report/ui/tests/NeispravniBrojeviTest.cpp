// Numbers typed into the format dialog that no report can use: what is not a number is refused at
// the field, what is past a field's range is kept within it, and no margin takes the whole page.
#include "report/ui/DlgFhMargine.h"
#include "report/ui/DlgFhPodupiraci.h"
#include "report/ui/DlgFhText.h"
#include "report/ui/tests/FormatStranaFixture.h"
#include "settings/ReportSettings.h"

#include <string>
#include <vector>

namespace NeispravniBrojeviTests
{
namespace
{
// Two support columns of width 0.05 under one header row.
CTabelaPodupiraca Podupiraci()
{
    CTabelaPodupiraca t;
    t.m_strNaziv = L"Stolice";
    t.m_bUlaziUIzvestaj = 1;
    t.m_nBrojRedovaZaglavlja = 1;
    for (int c = 0; c < 2; ++c)
    {
        CKolonaPodupiraca k;
        k.m_dSirina = 0.05;
        for (int r = 0; r < 2; ++r)
        {
            CCelijaPodupiraca celija;
            celija.m_strTekst = (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str();
            k.m_aCelije.Add(celija);
        }
        t.m_aKolone.Add(k);
    }
    return t;
}

struct SPolje
{
    const char* ime;
    char strana;
    std::vector<std::wstring> pre; // lines that reach the field
    int id;
    int sledeci; // the control that takes the focus after it
};

const SPolje kPolja[] = {
    {"title size", 'D', {}, 2090, CDlgFhText::kPrvaStrana},
    {"table font size", 'D', {}, 2082, CDlgFhText::kPrvaStrana},
    {"line thickness", 'D', {}, 25023, CDlgFhText::kPrvaStrana},
    {"supports column width",
     'K',
     {L"cell 6011/25008 1 2 \"r0c1\""},
     CDlgFhPodupiraci::kSirina,
     CDlgFhPodupiraci::kNaziv},
    {"left margin", 'B', {}, CDlgFhMargine::kLevo, CDlgFhMargine::kDesno},
    {"top margin", 'B', {}, CDlgFhMargine::kGore, CDlgFhMargine::kDole},
    {"header height", 'B', {}, CDlgFhMargine::kZaglavlje, CDlgFhMargine::kLevo},
};
} // namespace

class NeispravniBrojeviTest : public FormatStranaFixture
{
protected:
    void Unesi(const SPolje& p, const std::wstring& tekst, std::function<void(CFormatHartijeDlg&)> provera)
    {
        Prozor() = CReportSettings();
        Prozor().m_TabelaPodupiraca = Podupiraci();
        FormatStranaFixture::Otvori<CPageDialog>(p.strana,
                                                 [&](CFormatHartijeDlg& f, CPageDialog&)
                                                 {
                                                     std::vector<std::wstring> linije = p.pre;
                                                     linije.push_back(L"set " + std::to_wstring(p.id) +
                                                                      L" \"" + tekst + L"\"");
                                                     linije.push_back(L"focus " + std::to_wstring(p.sledeci));
                                                     Linije(f, linije);
                                                     provera(f);
                                                 });
    }
};

// Not a number, or an infinity in a field without a range (the margins): the field keeps the
// value it had and the working settings stay exactly as they were.
TEST_F(NeispravniBrojeviTest, WhatIsNotANumberIsRefusedAtEveryField)
{
    for (const SPolje& p : kPolja)
        for (const auto& [tekst, beskonacan] : {std::pair{L"nan", false},
                                                {L"-NAN", false},
                                                {L"inf", true},
                                                {L"-infinity", true},
                                                {L"1e400", true}})
        {
            // A field with a range keeps an infinity as its end (below).
            if (beskonacan && p.strana != 'B') continue;
            SCOPED_TRACE(std::string(p.ime) + " " + os::WideToUtf8(tekst));
            Unesi(p, tekst,
                  [&](CFormatHartijeDlg& f)
                  {
                      CReportSettings ocekivano;
                      ocekivano.m_TabelaPodupiraca = Podupiraci();
                      EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, f.m_ReportSettings));
                      // The supports page tells of every leave of its width edit.
                      if (p.strana != 'K')
                      {
                          EXPECT_FALSE(f.IsModified());
                      }
                  });
        }
}

// A number past the field's range (an infinity too), or a margin past the paper: the settings
// take a value a report can lay out, with room left on the page.
TEST_F(NeispravniBrojeviTest, NumbersPastTheRangeOrThePaperLeaveSettingsAReportCanUse)
{
    for (const SPolje& p : kPolja)
        for (const wchar_t* tekst : {L"1e300", L"-1e300", L"250", L"100000", L"inf", L"-inf", L"1e400"})
        {
            SCOPED_TRACE(std::string(p.ime) + " " + os::WideToUtf8(tekst));
            Unesi(p, tekst,
                  [&](CFormatHartijeDlg& f)
                  {
                      const CReportSettings& s = f.m_ReportSettings;
                      EXPECT_TRUE(s.Ispravna());
                      EXPECT_GE(s.GetFreeWidth(), 0.001 - 1e-12);
                      EXPECT_GE(s.GetFreeHeight(), 0.001 - 1e-12);
                  });
        }
}
} // namespace NeispravniBrojeviTests
