// The format pages of the bar cutting-plan schedule (the description of its "Opis" columns and
// its switches) and of the two specifier tables (the settings' sum text, no sample).
#include "report/ui/DlgFhSpecPlanaSecenja.h"
#include "report/ui/DlgFhTablicaSpecifikatora.h"
#include "report/ui/tests/StraneFormataFixture.h"

namespace StranePlanaISpecifikatoraTests
{
namespace uit = ui::test;

namespace
{
using P = CDlgFhSpecPlanaSecenja;
using T = CDlgFhTablicaSpecifikatora;

// The cutting-plan schedule's contents: "Opis", "Opis 2", "Opis 3" and "Duzina".
constexpr int kOpis = 0, kOpis2 = 1, kOpis3 = 2, kDuzina = 9;

void IzaberiKolonu(CFormatHartijeDlg& f, CDlgFhBaseIzvestaj& strana, int kolona)
{
    CExtGridCtrl& g = strana.m_FormatKolone.m_Tabela;
    g.EnsureVisible(kolona + 1, 1);
    CRect celija;
    g.GetCellRect(kolona + 1, 1, &celija);
    CPoint centar = celija.CenterPoint();
    g.ClientToScreen(&centar);
    uit::ClickAt(centar, f.m_hWnd);
}
} // namespace

class StranePlanaISpecifikatoraTest : public StraneFormataFixture
{
protected:
    // Columns of the contents, each with a description of its own.
    static void Kolone(std::initializer_list<int> sadrzaji)
    {
        CFormatTabele& format = Prozor().FormatTabele(eSpecPlanaSecenja);
        format.m_Kolone.RemoveAll();
        for (int s : sadrzaji)
        {
            CFormatKolone k = CReportSettings::NovaKolona(eSpecPlanaSecenja, s, 0.02);
            k.m_strSablonOpisa.Format(L"%%n%d", s);
            format.m_Kolone.Add(k);
        }
    }
};

TEST_F(StranePlanaISpecifikatoraTest, OnlyDescriptionColumnsOfferTheirDescription)
{
    Kolone({kOpis, kOpis2, kDuzina, kOpis3});
    const struct
    {
        int kolona;
        bool opis;
    } slucajevi[] = {{0, true}, {1, true}, {2, false}, {3, true}, {2, false}, {1, true}};
    Otvori('P',
           [&](CFormatHartijeDlg& f, CPageDialog& p)
           {
               auto& strana = static_cast<P&>(p);
               const CFormatTabele& format = f.m_ReportSettings.FormatTabele(eSpecPlanaSecenja);
               for (const auto& c : slucajevi)
               {
                   SCOPED_TRACE(c.kolona);
                   IzaberiKolonu(f, strana, c.kolona);
                   ASSERT_EQ(c.kolona, strana.m_FormatKolone.GetSelectedColumn());
                   EXPECT_EQ(c.opis, Omoguceno(p, P::kOpis));
                   EXPECT_EQ(c.opis, Omoguceno(p, P::kOpisOznaka));
                   EXPECT_EQ(c.opis ? std::wstring(format.m_Kolone[c.kolona].m_strSablonOpisa.GetString())
                                    : L"",
                             Tekst(p, P::kOpis));
               }
               // Leaving the edit of a "Duzina" column, whatever it holds, stores nothing.
               const CFormatTabele pre = format;
               IzaberiKolonu(f, strana, 2);
               strana.m_edOpis.SetWindowText(L"%k");
               strana.OnEditNKillFocus(P::kOpis);
               EXPECT_TRUE(format == pre);
               EXPECT_FALSE(f.IsModified());
           });
}

TEST_F(StranePlanaISpecifikatoraTest, ATypedDescriptionIsStoredWhenTheFocusMovesOnAndAnEqualOneMarksNothing)
{
    const struct
    {
        const wchar_t* tekst;
        bool izmenjeno;
    } slucajevi[] = {{L"%n1 - %k", true}, {L"%n1", false}, {L"", true}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tekst);
        Kolone({kOpis, kOpis2});
        Otvori('P',
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   auto& strana = static_cast<P&>(p);
                   const CFormatTabele& format = f.m_ReportSettings.FormatTabele(eSpecPlanaSecenja);
                   IzaberiKolonu(f, strana, 1);
                   ASSERT_EQ(L"%n1", Tekst(p, P::kOpis));
                   uit::ReplaceText(p.GetDlgItem(P::kOpis)->m_hWnd, c.tekst);
                   EXPECT_EQ(CString(L"%n1"), format.m_Kolone[1].m_strSablonOpisa) << "typing alone";
                   uit::Focus(p.GetDlgItem(P::kNaslov)->m_hWnd);
                   EXPECT_EQ(CString(c.tekst), format.m_Kolone[1].m_strSablonOpisa);
                   EXPECT_EQ(CString(L"%n0"), format.m_Kolone[0].m_strSablonOpisa);
                   EXPECT_EQ(c.izmenjeno, f.IsModified());
               });
    }
}

TEST_F(StranePlanaISpecifikatoraTest,
       NewSettingsSeparateTheChaptersWithoutNewPagesAndTheThreeSwitchesStoreTheirState)
{
    Prozor() = CReportSettings();
    const struct
    {
        int id;
        int CReportSettings::*polje;
        bool nove;
    } prekidaci[] = {{P::kUlazi, &CReportSettings::m_bUlaziSpecPlanaSecenja, true},
                     {P::kRazdvojeno, &CReportSettings::m_bSpecPlanaSecenjaRazdvojeno, true},
                     {P::kNovaStrana, &CReportSettings::m_bNovaStranaSpecPlanaSecenja, false}};
    Otvori('P',
           [&](CFormatHartijeDlg& f, CPageDialog& p)
           {
               CPage* page = f.m_PageManager.GetPage(CPage::EPageID('P'));
               for (const auto& c : prekidaci)
               {
                   SCOPED_TRACE(c.id);
                   EXPECT_EQ(c.nove, Cekirano(p, c.id));
                   for (int i = 0; i < 2; ++i)
                   {
                       Klik(p, c.id);
                       const bool ukljuceno = c.nove == (i == 1);
                       EXPECT_EQ(ukljuceno, Cekirano(p, c.id));
                       EXPECT_EQ((int)ukljuceno, f.m_ReportSettings.*c.polje);
                       int oznaka = 0;
                       EXPECT_TRUE(page->GetSelectedMark(oznaka));
                       EXPECT_EQ(f.m_ReportSettings.m_bUlaziSpecPlanaSecenja ? 1 : -1, oznaka);
                   }
               }
               EXPECT_TRUE(f.IsModified());
           });
}

TEST_F(StranePlanaISpecifikatoraTest, TheMeshSpecifierPageShowsNoSumTextNorSampleAndItsColumnEditorWorks)
{
    Otvori('R',
           [&](CFormatHartijeDlg& f, CPageDialog& p)
           {
               auto& strana = static_cast<T&>(p);
               EXPECT_FALSE(Vidljivo(p, T::kTekstZbira));
               EXPECT_FALSE(Vidljivo(p, T::kGrupaZbira));
               EXPECT_FALSE(Vidljivo(p, T::kPregled));
               int oznaka = 0;
               EXPECT_FALSE(f.m_PageManager.GetPage(CPage::EPageID('R'))->GetSelectedMark(oznaka));
               const CFormatTabele& format = f.m_ReportSettings.FormatTabele(eTablicaSpecifMrezeUPopr);
               const int n = (int)format.m_Kolone.GetSize();
               ASSERT_GT(n, 0);
               IzaberiKolonu(f, strana, 0);
               Klik(p, 25004);
               EXPECT_EQ(n + 1, format.m_Kolone.GetSize());
               EXPECT_TRUE(f.IsModified());
               Idi(f, 'Q');
               EXPECT_TRUE(Vidljivo(*Strana(f, 'Q'), T::kTekstZbira));
               EXPECT_FALSE(Vidljivo(*Strana(f, 'Q'), T::kPregled));
           });
}

// The bars' page stores the settings' sum text as the sum edit or the title edit loses the
// focus; an equal text is no change.
TEST_F(StranePlanaISpecifikatoraTest, TheSumTextIsStoredWhenTheSumOrTheTitleEditLosesTheFocus)
{
    Prozor().m_strUkupno = L"Ukupno";
    const struct
    {
        int izlaz;
        const wchar_t* tekst;
        bool izmenjeno;
    } slucajevi[] = {{T::kTekstZbira, L"Svega", true},
                     {T::kNaslov, L"Svega", true},
                     {T::kTekstZbira, L"Ukupno", false},
                     {T::kTekstZbira, L"", true}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.izlaz << " " << c.tekst);
        Otvori('Q',
               [&](CFormatHartijeDlg& f, CPageDialog& p)
               {
                   EXPECT_EQ(L"Ukupno", Tekst(p, T::kTekstZbira));
                   if (c.izlaz == T::kNaslov)
                   {
                       // Typed without leaving the edit, then the title passes the focus on.
                       uit::ReplaceText(p.GetDlgItem(T::kTekstZbira)->m_hWnd, c.tekst);
                       uit::Focus(p.GetDlgItem(T::kNaslov)->m_hWnd);
                       EXPECT_EQ(CString(c.tekst), f.m_ReportSettings.m_strUkupno);
                       uit::Focus(static_cast<T&>(p).m_FormatKolone.m_Tabela.m_hWnd);
                   }
                   else
                       Upisi(p, T::kTekstZbira, c.tekst, 25001);
                   EXPECT_EQ(CString(c.tekst), f.m_ReportSettings.m_strUkupno);
                   EXPECT_EQ(c.izmenjeno, f.IsModified());
               });
    }
}

// The meshes' page holds the sum text in a hidden edit; editing its title after the sum text was
// changed on the bars' page keeps the change.
TEST_F(StranePlanaISpecifikatoraTest, TheMeshSpecifierPageDoesNotWriteBackAnOldSumText)
{
    Prozor().m_strUkupno = L"Ukupno";
    const INT_PTR rezultat = Otvori('Q',
                                    [&](CFormatHartijeDlg& f, CPageDialog& q)
                                    {
                                        Upisi(q, T::kTekstZbira, L"Svega", T::kNaslov);
                                        CPageDialog& r = Idi(f, 'R');
                                        Upisi(r, T::kNaslov, L"Mreze u preseku", 25001);
                                        EXPECT_EQ(CString(L"Svega"), f.m_ReportSettings.m_strUkupno);
                                        f.SendMessage(WM_COMMAND, IDOK, 0);
                                    });
    EXPECT_EQ(IDOK, rezultat);
    EXPECT_EQ(CString(L"Svega"), Prozor().m_strUkupno);
    EXPECT_EQ(CString(L"Mreze u preseku"), Prozor().FormatTabele(eTablicaSpecifMrezeUPopr).m_strNaslov);
}
} // namespace StranePlanaISpecifikatoraTests
