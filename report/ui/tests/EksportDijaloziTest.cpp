// The export dialogs of RTF and BVBS driven as a user would, their settings in a scratch
// registry; the active drawing's name they propose; the module's font cache.
#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/DlgEksportRtf.h"
#include "report/ui/ReportUtil.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "report/ui/tests/VozacEksporta.h"
#include "coresvc/RegUtility.h"
#include "host/AcEditor.h"
#include "host/DrawingFileName.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace EksportDijaloziTests
{
namespace
{
// Each test queues scripted answer lines in the host's input, runs a dialog with DoModal and then
// compares its result code, its members and the messages that m_zapisnik recorded. The queue, the
// frame title, the drawing's file name and the installed driver are shared state outside the
// fixture, so SetUp saves or replaces them and TearDown puts them back before the base class tears
// down. Answers a dialog did not consume stay queued, so tests that may leave some clear the queue
// before the next run.
class EksportDijaloziTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; the macro makes this
        // one return as well, so nothing below runs on a half-built window.
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        // The address of a static serves as the module handle: it is not null, and it stays the
        // same for each test in the run.
        static const char modul = 0;
        CDlgEksportRtf::RegistrujResurse((HINSTANCE)&modul);
        CDlgEksportBVBS::RegistrujResurse((HINSTANCE)&modul);
        acedGetAcadFrame()->GetWindowText(m_naslov);
        ui::SetDriver(&m_zapisnik);
    }
    void TearDown() override
    {
        // The driver is passed by address and m_zapisnik dies with this fixture, so the previous
        // driver has to be installed again before that.
        ui::SetDriver(&m_vozac);
        SetDrawingFileName(&m_db, L"");
        acedGetAcadFrame()->SetWindowText(m_naslov);
        ProzorIzvestajaFixture::TearDown();
    }
    // Lines are appended to the queue, so one script can be built from several calls, as when a
    // click is added only in some cases.
    static void Odgovori(const std::vector<std::wstring>& redovi)
    {
        for (const std::wstring& r : redovi)
            host::Input().Push(r);
    }
    // With napravi the temporary stream closes at the end of its statement, so the file is on disk
    // before a dialog looks for it. Without it nothing is touched: a file left by an earlier run
    // stays, and the caller has to remove it.
    std::wstring Fajl(const char* ime, bool napravi)
    {
        const std::filesystem::path p = std::filesystem::temp_directory_path() / ime;
        if (napravi) std::ofstream(p) << "old";
        return p.wstring();
    }
    // The overwrite questions asked since the last call.
    int Pitanja()
    {
        const int n = m_zapisnik.Broj(L"Vec postoji datoteka sa tim imenom. Da li zelite da bude prepisana?",
                                      L"Upozorenje", MB_YESNO | MB_ICONWARNING);
        // Emptying the record makes the next count start from zero: after a "no" run and a "yes"
        // run on an existing file each call gives 1, not 1 and then 2.
        m_zapisnik.m_poruke.clear();
        return n;
    }
    // Reads the stored mark past the dialog, so what was written is checked apart from how a
    // dialog loads it. The 400-character buffer is longer than the longest mark used, 300, so a
    // cut at 260 cannot come from here.
    static std::wstring Oznaka(const wchar_t* vrednost)
    {
        wchar_t tekst[400] = {};
        CRegUtility().ReadText(L"Funkcionalnost\\BVBS", vrednost, tekst, 400, L"<none>", 1);
        return tekst;
    }

    CString m_naslov;
    CVozacEksporta m_zapisnik;
};

TEST_F(EksportDijaloziTest, TheActiveDrawingIsItsFileOrTheTitleOfANewDrawing)
{
    struct Slucaj
    {
        const wchar_t* fajl;
        // The frame title counts only while the file is the template. The name then runs from the
        // first '[' to the last ']', so "A [x] b [y.dwg]" gives "x] b [y.dwg"; a missing or
        // reversed pair gives an empty name.
        const wchar_t* naslov;
        const wchar_t* ime;
        // The extension replaces only one in the last path component: "/a.b/ploca" keeps the dot
        // of its folder and gains ".rtf". An empty name stays empty and gets no extension.
        const wchar_t* rtf;
    } const slucajevi[] = {
        {L"/proj/ploca.dwg", L"Host - [x.dwg]", L"/proj/ploca.dwg", L"/proj/ploca.rtf"},
        {L"C:\\proj\\ploca.dwg", L"Host", L"C:\\proj\\ploca.dwg", L"C:\\proj\\ploca.rtf"},
        {L"/a.b/ploca", L"Host", L"/a.b/ploca", L"/a.b/ploca.rtf"},
        // A new drawing of the product's template, in any case and either separator.
        {L"/sabloni/Stavrix7.dwt", L"Stavrix - [Crtez1.dwg]", L"Crtez1.dwg", L"Crtez1.rtf"},
        {L"C:\\t\\STAVRIX7.DWT", L"A [x] b [y.dwg]", L"x] b [y.dwg", L"x] b [y.rtf"},
        {L"stavrix7.dwt", L"Host [Crtez2]", L"Crtez2", L"Crtez2.rtf"},
        {L"/t/Stavrix7.dwt", L"Host", L"", L""},
        {L"/t/Stavrix7.dwt", L"Host []", L"", L""},
        {L"/t/Stavrix7.dwt", L"Host ]x[", L"", L""},
        {L"/t/Stavrix7.dwt", L"Host [x", L"", L""},
        // Another template is a drawing of its own.
        {L"/t/Stavrix8.dwt", L"Host [x]", L"/t/Stavrix8.dwt", L"/t/Stavrix8.rtf"},
    };
    for (const Slucaj& c : slucajevi)
    {
        SetDrawingFileName(&m_db, c.fajl);
        acedGetAcadFrame()->SetWindowText(c.naslov);
        EXPECT_EQ(CString(c.ime), GetActiveDrawingName()) << c.fajl << L" " << c.naslov;
        EXPECT_EQ(CString(c.rtf), ActiveDrawingNameWithExtension(L".rtf")) << c.fajl << L" " << c.naslov;
    }
    SetDrawingFileName(&m_db, L"/proj/ploca.dwg");
    EXPECT_EQ(CString(L"/proj/ploca.bvbs"), ActiveDrawingNameWithExtension(L".bvbs"));
}

TEST_F(EksportDijaloziTest, ThePageNumberBoxShowsAndSetsTheOption)
{
    // The box is the inverse of the option: pre 0 shows it checked, and a click clears it and sets
    // the option to 1. Without a click, OK must hand back the value it was given.
    struct Slucaj
    {
        int pre;
        bool klik;
        int posle;
    } const slucajevi[] = {{0, false, 0}, {0, true, 1}, {1, false, 1}, {1, true, 0}};
    // 99 is no button state, so the first case fails if the callback never ran.
    UINT stikl = 99;
    CString fajl;
    // The callback sees the dialog before the scripted click takes effect, which is why the
    // expected check state below depends on pre alone and not on klik.
    m_zapisnik.m_uvid = [&](CDialog& d)
    {
        stikl = d.IsDlgButtonChecked(CDlgEksportRtf::kBezNumeracije);
        d.GetDlgItem(CDlgEksportRtf::kFajl)->GetWindowText(fajl);
    };
    for (const Slucaj& c : slucajevi)
    {
        CDlgEksportRtf dlg;
        dlg.m_strPath = L"a.rtf";
        dlg.m_bExportPageNumbers = c.pre;
        Odgovori({L"dialog 2012"});
        if (c.klik) Odgovori({L"click 2042"});
        Odgovori({L"ok"});
        ASSERT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(c.posle, dlg.m_bExportPageNumbers) << c.pre << c.klik;
        EXPECT_EQ(CString(L"a.rtf"), dlg.m_strPath);
        EXPECT_EQ(CString(L"a.rtf"), fajl);
        EXPECT_EQ(c.pre == 0 ? (UINT)BST_CHECKED : (UINT)BST_UNCHECKED, stikl) << c.pre;
    }
}

TEST_F(EksportDijaloziTest, OkOnAnExistingFileAsksAndNoKeepsTheDialogOpen)
{
    for (const auto& [postoji, fajl] : {std::pair{false, Fajl("stv-p04-novi.rtf", false)},
                                        std::pair{true, Fajl("stv-p04-stari.rtf", true)}})
    {
        // Fajl does not delete, so a leftover from an earlier run would bring up the question in
        // the case that expects none.
        std::filesystem::remove(std::filesystem::temp_directory_path() / "stv-p04-novi.rtf");
        for (const int dijalog : {(int)CDlgEksportRtf::IDD, (int)CDlgEksportBVBS::IDD})
        {
            m_zapisnik.m_poruke.clear();
            // No keeps it open with the typed name; Cancel then ends it without a path.
            Odgovori({L"dialog " + std::to_wstring(dijalog), L"set 2096 \"" + fajl + L"\"", L"ok",
                      L"msgbox no", L"cancel"});
            CDlgEksportRtf rtf;
            CDlgEksportBVBS bvbs(nullptr);
            // A known starting path shows that Cancel leaves the caller's value alone: after "no"
            // and "cancel" it must still be "pre", not the typed name.
            rtf.m_strPath = bvbs.m_strFileName = L"pre";
            auto pokreni = [&] { return dijalog == CDlgEksportRtf::IDD ? rtf.DoModal() : bvbs.DoModal(); };
            auto putanja = [&]
            { return dijalog == CDlgEksportRtf::IDD ? rtf.m_strPath : bvbs.m_strFileName; };
            EXPECT_EQ(postoji ? IDCANCEL : IDOK, pokreni()) << dijalog;
            EXPECT_EQ(postoji ? CString(L"pre") : CString(fajl.c_str()), putanja());
            EXPECT_EQ(postoji ? 1 : 0, Pitanja());
            // For a new file OK closes the dialog at once and "msgbox no" and "cancel" are left
            // over; the second run would otherwise read them first.
            host::Input().Clear();
            Odgovori(
                {L"dialog " + std::to_wstring(dijalog), L"set 2096 \"" + fajl + L"\"", L"ok", L"msgbox yes"});
            EXPECT_EQ(IDOK, pokreni());
            EXPECT_EQ(CString(fajl.c_str()), putanja());
            EXPECT_EQ(postoji ? 1 : 0, Pitanja());
            host::Input().Clear();
        }
    }
    std::filesystem::remove(std::filesystem::temp_directory_path() / "stv-p04-stari.rtf");
}

TEST_F(EksportDijaloziTest, BrowseOffersTheFilterAndExtensionAndCancelKeepsTheName)
{
    struct Slucaj
    {
        int dijalog;
        const wchar_t* izabrano;
        const wchar_t* ocekivano;
    } const slucajevi[] = {
        {CDlgEksportRtf::IDD, L"file \"izvestaj\" 1", L"izvestaj.rtf"},
        {CDlgEksportRtf::IDD, L"file cancel", L"pocetno.xyz"},
        {CDlgEksportBVBS::IDD, L"file \"lista\" 1", L"lista.bvbs"},
        {CDlgEksportBVBS::IDD, L"file cancel", L"pocetno.xyz"},
    };
    for (const Slucaj& c : slucajevi)
    {
        // The starting name has a foreign extension, so the result tells the two outcomes apart: a
        // picked "izvestaj" comes back as "izvestaj.rtf", while a cancelled choice leaves
        // "pocetno.xyz" without a new extension.
        Odgovori({L"dialog " + std::to_wstring(c.dijalog), L"set 2096 \"pocetno.xyz\"", L"click 2093",
                  c.izabrano, L"png 0 \"" + Fajl("stv_eksport_izbor.png", false) + L"\"", L"ok"});
        CDlgEksportRtf rtf;
        CDlgEksportBVBS bvbs(nullptr);
        const bool jeRtf = c.dijalog == CDlgEksportRtf::IDD;
        ASSERT_EQ(IDOK, jeRtf ? rtf.DoModal() : bvbs.DoModal()) << c.izabrano;
        // Only the last path component is compared, so the folder a picked file is returned with
        // does not matter.
        const std::filesystem::path p((const wchar_t*)(jeRtf ? rtf.m_strPath : bvbs.m_strFileName));
        EXPECT_EQ(std::wstring(c.ocekivano), p.filename().wstring()) << c.izabrano;
        host::Input().Clear();
    }
}

TEST_F(EksportDijaloziTest, TheBvbsMarksAreLabelledAndRoundTripThroughTheRegistry)
{
    // First use: empty marks, the labels with their field letters.
    Odgovori({L"dialog 25012", L"cancel"});
    {
        std::vector<std::wstring> natpisi, oznake;
        m_zapisnik.m_uvid = [&](CDialog& d)
        {
            for (int id = 25070; id <= 25073; ++id)
            {
                CString t;
                d.GetDlgItem(id)->GetWindowText(t);
                natpisi.push_back((const wchar_t*)t);
            }
            for (int id = 2097; id <= 2100; ++id)
            {
                CString t;
                d.GetDlgItem(id)->GetWindowText(t);
                oznake.push_back((const wchar_t*)t);
            }
        };
        CDlgEksportBVBS dlg(nullptr);
        dlg.m_strFileName = L"/x/ploca.bvbs";
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        // The callback holds references to natpisi and oznake, which end with this block, and more
        // dialogs are opened below; it must be dropped here.
        m_zapisnik.m_uvid = nullptr;
        EXPECT_EQ((std::vector<std::wstring>{L"Oznaka projekta ('j')", L"Oznaka crteza ('r')",
                                             L"Oznaka proizvodjaca ('v')", L"Oznaka sloja ('a')"}),
                  natpisi);
        EXPECT_EQ((std::vector<std::wstring>{L"", L"", L"", L""}), oznake);
        EXPECT_EQ(CString(L"/x/ploca.bvbs"), dlg.m_strFileName);
    }
    const std::wstring dugo(300, L'x');
    // The marks cover empty, plain, '@', letters outside ASCII, a lone tab and a text longer than
    // the registry keeps.
    const std::vector<std::wstring> oznake = {L"", L"P-17", L"a@b", L"\u010Ca\u010Dak", L"\t", dugo};
    // The order must match the edit boxes 2097 to 2100 and the member arrays below, since one
    // index k addresses all of them.
    const wchar_t* const vrednosti[] = {L"ProjectNumber", L"IndexOfDrawing", L"Proizvogjac", L"Sloj"};
    for (size_t i = 0; i < oznake.size(); ++i)
    {
        // Each mark in turn in every place, the others its neighbours.
        std::wstring m[4];
        // The list is rotated by i, so over six rounds each mark visits each field. For i = 4 the
        // fields get the tab, the long text, the empty mark and "P-17".
        for (int k = 0; k < 4; ++k)
            m[k] = oznake[(i + k) % oznake.size()];
        Odgovori({L"dialog 25012"});
        for (int k = 0; k < 4; ++k)
            Odgovori({L"set " + std::to_wstring(2097 + k) + L" \"" + m[k] + L"\""});
        Odgovori({L"ok"});
        CDlgEksportBVBS dlg(nullptr);
        ASSERT_EQ(IDOK, dlg.DoModal());
        const CString* procitano[] = {&dlg.m_strProjekat, &dlg.m_strCrtez, &dlg.m_strProizvodjac,
                                      &dlg.m_strSloj};
        for (int k = 0; k < 4; ++k)
        {
            // The dialog's own member keeps the whole typed text, all 300 characters of the long
            // mark, while the registry holds its first 260.
            EXPECT_EQ(m[k], std::wstring((const wchar_t*)*procitano[k])) << "as typed, " << k;
            EXPECT_EQ(m[k].substr(0, 260), Oznaka(vrednosti[k])) << k;
        }
        // The next opening offers them; Cancel after a change keeps them.
        Odgovori({L"dialog 25012", L"set 2097 \"promena\"", L"cancel"});
        CDlgEksportBVBS opet(nullptr);
        EXPECT_EQ(IDCANCEL, opet.DoModal());
        const CString* ponudjeno[] = {&opet.m_strProjekat, &opet.m_strCrtez, &opet.m_strProizvodjac,
                                      &opet.m_strSloj};
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(m[k].substr(0, 260), std::wstring((const wchar_t*)*ponudjeno[k])) << k;
            EXPECT_EQ(m[k].substr(0, 260), Oznaka(vrednosti[k])) << k;
        }
        host::Input().Clear();
    }
}

TEST_F(EksportDijaloziTest, TheFontCacheIsFilledOnceWithEachFamilyOnce)
{
    CReportUtil::InitNizKesiranihFontova();
    // The cache is static and may already be filled by earlier code in the run, so the counter is
    // compared with its value here and not with a fixed number.
    const int nabrajanja = CReportUtil::s_nNabrajanja;
    ASSERT_GT(CReportUtil::m_nizKesiranihFontova.GetSize(), 0);
    EXPECT_TRUE(CReportUtil::JeNizKesiranihFontovaPopunjen());
    const int n = CReportUtil::m_nizKesiranihFontova.GetSize();
    std::set<std::wstring> imena;
    // insert reports false in second for a name already in the set, so a duplicate fails with its
    // name printed.
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(imena.insert((const wchar_t*)CReportUtil::m_nizKesiranihFontova[i]).second)
            << (const wchar_t*)CReportUtil::m_nizKesiranihFontova[i];
    CReportUtil::InitNizKesiranihFontova();
    EXPECT_EQ(nabrajanja, CReportUtil::s_nNabrajanja);
    EXPECT_EQ(n, CReportUtil::m_nizKesiranihFontova.GetSize());
    // A family met again in another character set is not listed again.
    ENUMLOGFONTEXW f{};
    wcscpy(f.elfFullName, (const wchar_t*)CReportUtil::m_nizKesiranihFontova[0]);
    f.elfLogFont.lfCharSet = 204;
    // The callback is called directly with a family already cached. It must still return 1,
    // because in a Windows font enumeration zero would stop the listing at the first repeated
    // family.
    EXPECT_EQ(1, CReportUtil::EnumFontFamCallBackEx(&f, nullptr, 4, 0));
    EXPECT_EQ(n, CReportUtil::m_nizKesiranihFontova.GetSize());
}
} // namespace
} // namespace EksportDijaloziTests
