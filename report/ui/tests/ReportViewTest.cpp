// The report's paged view: the order of its pages over random reports, the shown range and
// paging, the breaking run with its messages and progress, and printing through the print
// dialog into a PDF file.
#include "report/Rtf/RtfDocument.h"
#include "os/CodePage.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "coresvc/Translator.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "host/ScriptInput.h"
#include "os/MessageBox.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace ReportViewTests
{
namespace
{
using Counts = CReportPageOrder::Counts;

// A row of the type and height.
class CRedVisine : public ARed
{
public:
    CRedVisine(int tip, double visina) : m_nTip(tip), m_dVisina(visina) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedVisine(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return m_dVisina; }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return CString(); }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    int m_nTip;
    double m_dVisina;
};

// A table of one chapter with one row.
CTabela Tabela(int tip, double visina)
{
    CPoglavlje p;
    p.m_rows.Add(new CRedVisine(tip, visina));
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

TEST(ReportPageOrder, TheTypeOrderAndItsTwoSwaps)
{
    const struct
    {
        bool sipke, mreze;
        std::array<int, kBrojTipovaUPoretku> red;
    } slucajevi[] = {
        {false, false, {0, 8, 5, 9, 1, 6, 12, 2, 14, 11, 3, 4}},
        {true, false, {9, 1, 6, 12, 0, 8, 5, 2, 14, 11, 3, 4}},
        {false, true, {0, 8, 5, 9, 1, 6, 12, 11, 3, 2, 14, 4}},
        {true, true, {9, 1, 6, 12, 0, 8, 5, 11, 3, 2, 14, 4}},
    };
    for (const auto& s : slucajevi)
    {
        EXPECT_EQ(s.red, GetReportTypeOrder(s.sipke, s.mreze)) << s.sipke << s.mreze;
        // One single-page table of each type: the pages follow the order.
        Counts c;
        for (int t = 0; t < kBrojTipovaTabela; ++t)
            if (t != 7 && t != 10 && t != 13) c[t] = {1};
        const CReportPageOrder red(c, s.sipke, s.mreze);
        for (int p = 0; p < kBrojTipovaUPoretku; ++p)
        {
            int tip = -1, strana = -1, indeks = -1;
            ASSERT_TRUE(red.FindPage(p, tip, strana, indeks));
            EXPECT_EQ(s.red[p], tip);
            EXPECT_EQ(0, strana);
            EXPECT_EQ(0, indeks);
        }
    }
}

// Random reports of both recapitulation switches: every page is found, its place maps back to
// it, and the places come type by type in the order, table by table, page by page.
TEST(ReportPageOrder, FindPageAndGetReportPageAreInverses)
{
    std::mt19937 slucaj(274);
    for (int krug = 0; krug < 300; ++krug)
    {
        const bool sipke = krug & 1, mreze = krug & 2;
        Counts c;
        for (int t : GetReportTypeOrder(false, false))
        {
            c[t].resize(std::uniform_int_distribution<int>(0, 3)(slucaj));
            for (int& n : c[t])
                n = std::uniform_int_distribution<int>(0, 4)(slucaj);
        }
        const CReportPageOrder red(c, sipke, mreze);
        int ukupno = 0;
        for (const auto& tip : c)
            for (int n : tip)
                ukupno += n;
        ASSERT_EQ(std::max(1, ukupno), red.GetPageCount());
        const auto poredak = GetReportTypeOrder(sipke, mreze);
        int mesto = -1, prethodnaTabela = -1, prethodnaStrana = -1;
        for (int p = 0; p < ukupno; ++p)
        {
            int tip = -1, strana = -1, indeks = -1;
            ASSERT_TRUE(red.FindPage(p, tip, strana, indeks)) << p;
            ASSERT_LT(strana, c[tip][indeks]);
            int nazad = -1;
            ASSERT_TRUE(red.GetReportPage(tip, strana, indeks, nazad));
            ASSERT_EQ(p, nazad);
            const int m = (int)(std::find(poredak.begin(), poredak.end(), tip) - poredak.begin());
            ASSERT_GE(m, mesto);
            if (m == mesto)
            {
                ASSERT_TRUE(indeks > prethodnaTabela ||
                            (indeks == prethodnaTabela && strana == prethodnaStrana + 1));
            }
            mesto = m;
            prethodnaTabela = indeks;
            prethodnaStrana = strana;
        }
        int t = 0, s = 0, i = 0;
        EXPECT_FALSE(red.FindPage(ukupno, t, s, i));
        EXPECT_FALSE(red.FindPage(-1, t, s, i));
    }
}

TEST(ReportPageOrder, AnEmptyReportHasOneEmptyPageAndBadPlacesAreRefused)
{
    const Counts prazno;
    const CReportPageOrder red(prazno, false, false);
    EXPECT_EQ(1, red.GetPageCount());
    int t = 0, s = 0, i = 0, p = -1;
    EXPECT_FALSE(red.FindPage(0, t, s, i));

    Counts c;
    c[0] = {2, 3};
    c[4] = {1};
    const CReportPageOrder puno(c, false, false);
    ASSERT_EQ(6, puno.GetPageCount());
    const struct
    {
        int tip, strana, indeks;
        bool ok;
        int strana0;
    } slucajevi[] = {
        {0, 0, 0, true, 0},   {0, 1, 1, true, 3},   {4, 0, 0, true, 5},  {0, -1, 0, false, 0},
        {15, 0, 0, false, 0}, {-1, 0, 0, false, 0}, {4, 1, 0, false, 0}, {14, 0, 0, true, 5},
    };
    for (const auto& x : slucajevi)
    {
        p = -1;
        EXPECT_EQ(x.ok, puno.GetReportPage(x.tip, x.strana, x.indeks, p)) << x.tip << " " << x.strana;
        if (x.ok)
        {
            EXPECT_EQ(x.strana0, p);
        }
    }
}

TEST(PrelamanjeProgressController, AWindowOnlyWithStepsAndNeverPast100)
{
    os::ClearMessageBoxLog();
    {
        CPrelamanjeProgressController bez(0, nullptr);
        EXPECT_FALSE(bez.HasProgressWindow());
        EXPECT_TRUE(bez.Step(5));
    }
    CPrelamanjeProgressController sa(4, nullptr);
    ASSERT_TRUE(sa.HasProgressWindow());
    EXPECT_TRUE(sa.Step(1));
    EXPECT_EQ(25, sa.GetPercent());
    sa.Step(3);
    EXPECT_EQ(100, sa.GetPercent());
    sa.Step(2);
    EXPECT_EQ(100, sa.GetPercent());
}

TEST(SmallestMargins, FromThePrintersStripsAtItsResolution)
{
    // A4 at 600 dpi: 4961 x 7016 pixels; strips of 6, 5, 4 and 3 mm.
    const double mm = 600 / 25.4;
    const int sirina = 4961, visina = 7016;
    const int gore = (int)(6 * mm + 0.5), dole = (int)(5 * mm + 0.5), levo = (int)(4 * mm + 0.5),
              desno = (int)(3 * mm + 0.5);
    const SNajmanjeMargine m = GetSmallestMargins(0.21, 0.297, levo, gore, sirina, visina,
                                                  sirina - levo - desno, visina - gore - dole);
    EXPECT_NEAR(0.006, m.top, 5e-5);
    EXPECT_NEAR(0.005, m.bottom, 5e-5);
    EXPECT_NEAR(0.004, m.left, 5e-5);
    EXPECT_NEAR(0.003, m.right, 5e-5);
    const SNajmanjeMargine nula = GetSmallestMargins(0.21, 0.297, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(0, nula.top + nula.bottom + nula.left + nula.right);
}

class ReportViewTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        os::ClearMessageBoxLog();
    }
    static CReportFrm* Okvir()
    {
        if (!GetReportFrame())
        {
            EXPECT_TRUE(CreateReportFrame(nullptr));
        }
        return GetReportFrame();
    }
    static void Strane(CReportView& v, std::initializer_list<int> po)
    {
        Counts c;
        c[0] = po;
        v.SetTablePageCounts(c);
        v.UpdateScrollRange();
    }
    // The texts of the message boxes shown since the log was cleared.
    static std::vector<std::wstring> Poruke(UINT tip)
    {
        std::vector<std::wstring> tekstovi;
        for (const os::SMessageBoxRecord& r : os::MessageBoxLog())
            if ((r.type & 0xF0) == tip) tekstovi.push_back(r.text);
        return tekstovi;
    }
};

TEST_F(ReportViewTest, TheShownRangeIsClampedAndPagingFollowsIt)
{
    CReportView& v = Okvir()->GetView();
    // An empty report: one page, nothing to page to.
    Strane(v, {});
    EXPECT_EQ(1, v.GetPageCount());
    EXPECT_FALSE(v.CanPageUp());
    EXPECT_FALSE(v.CanPageDown());

    const struct
    {
        int strane, poEkranu;
        bool rezultat;
        int prva, poslednja;
    } slucajevi[] = {
        {8, 6, true, 2, 7}, {8, 1, true, 7, 7}, {6, 6, true, 0, 5}, {5, 6, false, 0, 4}, {1, 2, false, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.strane << " / " << s.poEkranu);
        Strane(v, {s.strane});
        v.SetPagesPerScreen(s.poEkranu);
        v.FirstPage();
        v.LastPage();
        int prva = -1, poslednja = -1;
        EXPECT_EQ(s.rezultat, v.GetShownPageRange(prva, poslednja));
        EXPECT_EQ(s.prva, prva);
        EXPECT_EQ(s.poslednja, poslednja);
    }

    // The scroll bar and the keys.
    Strane(v, {4, 6});
    v.SetPagesPerScreen(1);
    v.UpdateScrollRange();
    int najmanje = -1, najvise = -1;
    v.GetScrollRange(SB_VERT, &najmanje, &najvise);
    EXPECT_EQ(0, najmanje);
    EXPECT_EQ(9, najvise);
    const struct
    {
        UINT poruka;
        WPARAM w;
        int prva;
    } koraci[] = {
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 6), 6},
        {WM_VSCROLL, SB_LINEDOWN, 7},
        {WM_VSCROLL, SB_PAGEUP, 6},
        {WM_VSCROLL, SB_TOP, 0},
        {WM_VSCROLL, SB_BOTTOM, 9},
        {WM_KEYDOWN, VK_HOME, 0},
        {WM_KEYDOWN, VK_NEXT, 1},
        {WM_KEYDOWN, VK_END, 9},
        {WM_KEYDOWN, VK_PRIOR, 8},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 12), 8},
    };
    for (const auto& k : koraci)
    {
        v.SendMessage(k.poruka, k.w, 0);
        EXPECT_EQ(k.prva, v.GetFirstShownPage()) << k.poruka << " " << k.w;
        EXPECT_EQ(k.prva, v.GetScrollPos(SB_VERT));
    }
    // The status names the shown page.
    EXPECT_EQ(CString(L"Strana: 9 / 10"), Okvir()->GetStatusPages());
}

TEST_F(ReportViewTest, ASecondRunWithoutChangesPreparesNothingUnlessTheFormatsChanged)
{
    CReportFrm* f = Okvir();
    CReportView& v = f->GetView();
    f->GetReport().m_tablesByType[0].m_tables[0] = Tabela(0, 0.01);
    v.BreakAllTables();
    ASSERT_EQ(1, v.m_layouts[0].GetSize());
    ASSERT_EQ(1, v.m_layouts[0][0].GetPageCount());
    v.m_layouts[0][0].m_dFreeWidth = -1;
    v.BreakAllTables();
    EXPECT_EQ(-1, v.m_layouts[0][0].m_dFreeWidth) << "prepared again";
    v.m_bFormatsChanged = true;
    for (int krug = 0; krug < 2; ++krug)
    {
        v.m_layouts[0][0].m_dFreeWidth = -1;
        v.BreakAllTables();
        EXPECT_NE(-1, v.m_layouts[0][0].m_dFreeWidth) << krug;
    }
    EXPECT_TRUE(v.m_bFormatsChanged);
    // A change of the shown chapters breaks again too.
    v.m_bFormatsChanged = false;
    v.m_layouts[0][0].m_dFreeWidth = -1;
    f->GetReport().m_tablesByType[0].m_tables[0].m_chapters[0].m_bShown = false;
    v.BreakAllTables();
    EXPECT_NE(-1, v.m_layouts[0][0].m_dFreeWidth);
}

TEST_F(ReportViewTest, TablesThatCannotBeBrokenAreNamed)
{
    CReportFrm* f = Okvir();
    CReportView& v = f->GetView();
    CReportSettings& s = f->GetReportSettings();
    s.FormatTabele(eSpecifikacijaSipke).m_strNaslov = L"Sipke";
    s.FormatTabele(eRekapitulacijaSipke).m_strNaslov = L"Rekap";
    CIzvestaj& r = f->GetReport();
    // Rows taller than the sheet.
    for (int broj : {1, 2})
    {
        SCOPED_TRACE(broj);
        r.m_tablesByType[eSpecifikacijaSipke].m_tables[0] = Tabela(eSpecifikacijaSipke, 10);
        if (broj == 2) r.m_tablesByType[eRekapitulacijaSipke].m_tables[0] = Tabela(eRekapitulacijaSipke, 10);
        os::ClearMessageBoxLog();
        v.m_bFormatsChanged = true;
        v.BreakAllTables();
        const std::vector<std::wstring> greske = Poruke(MB_ICONERROR);
        ASSERT_EQ(1u, greske.size());
        EXPECT_EQ(broj == 1 ? L"Nije uspeo prelom tabele \"Sipke\"."
                            : L"Nije uspeo prelom sledecih tabela:\n1. Sipke\n2. Rekap\n",
                  greske[0]);
        EXPECT_EQ(0, v.m_layouts[eSpecifikacijaSipke][0].GetPageCount());
    }
}

// Printing from the frame's command, the print dialog answered by the script's printer lines.
class ReportPrintTest : public ReportViewTest
{
protected:
    // The script's answers, keeping the text and caption of every product message box.
    struct SVozac : host::ScriptDriver
    {
        bool TakesDialog(const CDialog& d) const override
        {
            if (const auto* box = dynamic_cast<const CStavrixMessageBoxA*>(&d))
                kutije.push_back({box->m_strNaslov, box->m_strPoruka});
            return host::ScriptDriver::TakesDialog(d);
        }
        mutable std::vector<std::pair<CString, CString>> kutije;
    };
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReportViewTest::SetUp());
        ui::SetDriver(&m_kutije);
    }
    SVozac m_kutije;
    std::filesystem::path Pdf() const { return m_folder.Path() / "r.pdf"; }
    // Prints with the printer line queued (and the answer lines after it).
    void Stampaj(const std::wstring& stampac, std::initializer_list<const wchar_t*> posle = {})
    {
        host::Input().Push(stampac);
        for (const wchar_t* l : posle)
            host::Input().Push(l);
        Okvir()->SendMessage(WM_COMMAND, eKomStampa, 0);
        ui::test::Pump();
    }
    std::wstring Red(const char* strips) const
    {
        std::wstring l = L"printer \"" + Pdf().wstring() + L"\"";
        if (strips) l += L" " + std::wstring(strips, strips + std::strlen(strips));
        return l;
    }
    CScratchFolder m_folder;
};

TEST_F(ReportPrintTest, NoPrinterAndCancelPrintNothing)
{
    Stampaj(L"printer none");
    const std::vector<std::wstring> greske = Poruke(MB_ICONERROR);
    ASSERT_EQ(1u, greske.size());
    EXPECT_EQ(L"Nije prikljucen stampac!", greske[0]);
    EXPECT_EQ(L"Greska", os::MessageBoxLog().back().caption);
    Stampaj(L"printer cancel");
    EXPECT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(ReportPrintTest, APrinterStripWiderThanAMarginAsksBeforePrinting)
{
    CReportSettings& s = Okvir()->GetReportSettings();
    s.SetMargin(emtTop, 0.005);
    ASSERT_NEAR(0.005, s.GetMarginTop(), 1e-9);
    ASSERT_GE(s.GetMarginBottom(), 0.002);
    const struct
    {
        const wchar_t* odgovor;
        bool stampano;
    } slucajevi[] = {{L"msgbox cancel", false}, {L"msgbox ok", true}};
    for (const auto& o : slucajevi)
    {
        SCOPED_TRACE(std::string(o.odgovor, o.odgovor + wcslen(o.odgovor)));
        std::filesystem::remove(Pdf());
        m_kutije.kutije.clear();
        // 6.35 mm are 150 printer pixels.
        Stampaj(Red("6.35,2,1,1"), {o.odgovor});
        ASSERT_EQ(1u, m_kutije.kutije.size());
        EXPECT_EQ(CString(L"Upozorenje"), m_kutije.kutije[0].first);
        // Already translated.
        EXPECT_EQ(CString(L"$$Margine su izvan oblasti za stampanje!\r\nGornja margina treba da bude "
                          L"najmanje  6.35 mm\r\n"),
                  m_kutije.kutije[0].second);
        EXPECT_EQ(o.stampano, std::filesystem::exists(Pdf()));
    }
}

TEST_F(ReportPrintTest, ThePdfHasAPageForEveryReportPage)
{
    CReportFrm* f = Okvir();
    const int strane = f->GetView().GetPageCount();
    Stampaj(Red(nullptr));
    ASSERT_TRUE(std::filesystem::exists(Pdf()));
    int kod = -1;
    const std::string info = RunProgram("pdfinfo '" + Pdf().string() + "' 2>&1", kod);
    if (kod != 0) GTEST_SKIP() << "pdfinfo is missing";
    const size_t brojStrana = info.find("Pages:");
    ASSERT_NE(std::string::npos, brojStrana) << info;
    EXPECT_EQ(strane, std::stoi(info.substr(brojStrana + 6))) << info;
    EXPECT_NE(std::string::npos, info.find("(A4)")) << info;
    const std::string tekst = RunProgram("pdftotext -f 1 -l 1 '" + Pdf().string() + "' - 2>&1", kod);
    ASSERT_EQ(0, kod) << tekst;
    EXPECT_NE(std::string::npos, tekst.find(os::WideToUtf8(GetProgramIdText().GetString()))) << tekst;
}
} // namespace
} // namespace ReportViewTests
