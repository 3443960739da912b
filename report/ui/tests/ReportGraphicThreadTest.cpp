// The report view's drawing thread: the grid of shown sheets, the sheets with their shadows on
// the grey background, the zoom commands and paging through input, and the passes that run while
// the main thread rebuilds, breaks, formats and restarts the header thread, or closes the window.
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportGraphicThread.h"
#include "report/ui/ReportView.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "entitystore/BrojTransakcija.h"
#include "os/Clock.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ReportGraphicThreadTests
{
namespace
{
using Clock = std::chrono::steady_clock;

TEST(ShownSheets, FourAndSixInTwoRowsOthersInOneAndPagesOutsideTheReportLeftOut)
{
    const double w = 0.2, h = 0.3;
    struct Slucaj
    {
        int prva, poslednja, broj;
        // Page, column, row of each sheet.
        std::vector<std::array<int, 3>> listovi;
    } const slucajevi[] = {
        {0, 0, 1, {{0, 0, 0}}},
        {2, 3, 8, {{2, 0, 0}, {3, 1, 0}}},
        {0, 2, 3, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}},
        {4, 7, 8, {{4, 0, 0}, {5, 1, 0}, {6, 0, 1}, {7, 1, 1}}},
        {0, 4, 5, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}}},
        {2, 7, 8, {{2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 0, 1}, {6, 1, 1}, {7, 2, 1}}},
        // A range larger than the report: the shown range of a short report.
        {0, 3, 3, {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}},
        {0, 1, 0, {}},
        {-1, 0, 4, {{0, 1, 0}}},
        {3, 2, 8, {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.prva << ".." << s.poslednja << " of " << s.broj);
        const std::vector<SPrikazanList> listovi = GetShownSheets(s.prva, s.poslednja, s.broj, w, h);
        ASSERT_EQ(s.listovi.size(), listovi.size());
        for (size_t i = 0; i < listovi.size(); ++i)
        {
            EXPECT_EQ(s.listovi[i][0], listovi[i].page);
            EXPECT_DOUBLE_EQ(s.listovi[i][1] * w * 1.2, listovi[i].offset.GetX());
            EXPECT_DOUBLE_EQ(-s.listovi[i][2] * h * 1.2, listovi[i].offset.GetY());
        }
    }
}

// The pages of the passes since the last Reset, as the drawing thread tells them.
struct Nacrtane
{
    static void Zabelezi(int strana, int broj)
    {
        std::lock_guard<std::mutex> l(mutex);
        strane.push_back(strana);
        if (strana < 0 || strana >= broj) ++neispravne;
    }
    static void Reset()
    {
        std::lock_guard<std::mutex> l(mutex);
        strane.clear();
        neispravne = 0;
    }
    static size_t Broj()
    {
        std::lock_guard<std::mutex> l(mutex);
        return strane.size();
    }
    static std::vector<int> Strane()
    {
        std::lock_guard<std::mutex> l(mutex);
        return strane;
    }
    static inline std::mutex mutex;
    static inline std::vector<int> strane;
    static inline int neispravne = 0;
};

// The pages in order, each once (a zoom to all draws them twice: measured, then drawn).
std::vector<int> Jednom(std::vector<int> strane)
{
    std::sort(strane.begin(), strane.end());
    strane.erase(std::unique(strane.begin(), strane.end()), strane.end());
    return strane;
}

class ReportGraphicThreadTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        // The drawing thread's waits run on the real clock.
        os::Clock::SetFake(false);
        Nacrtane::Reset();
        CReportGraphicThread::s_pfnDrawnPage = &Nacrtane::Zabelezi;
        ASSERT_TRUE(CreateReportFrame(nullptr));
        // The sheets are read where the view's command bar would cover their lower edge.
        View().GetCmndBar().ShowWindow(SW_HIDE);
        // The first paint waits for the size to settle.
        ASSERT_TRUE(PumpUntil([] { return Nacrtane::Broj() > 0; }, 3000));
    }
    void TearDown() override
    {
        ProzorIzvestajaFixture::TearDown();
        CReportGraphicThread::s_pfnDrawnPage = nullptr;
    }
    static CReportView& View() { return GetReportFrame()->GetView(); }
    static bool PumpUntil(const std::function<bool()>& done, int ms = 2000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (!done())
        {
            if (Clock::now() > end) return false;
            ui::PaintInvalidWindows();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Pumps until every pass asked for has run and no pass has drawn a page for a while.
    static void Settle()
    {
        CCmndGraphicThread::SettleAll();
        size_t pre = Nacrtane::Broj();
        for (int mirno = 0; mirno < 15;)
        {
            ui::PaintInvalidWindows();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const size_t sada = Nacrtane::Broj();
            mirno = sada == pre ? mirno + 1 : 0;
            pre = sada;
        }
    }
    // A report of that many one-page tables, shown n per screen and zoomed to all.
    static void Prikazi(int strane, int poEkranu)
    {
        CReportView& v = View();
        CReportPageOrder::Counts c;
        c[0] = std::vector<int>(strane, 1);
        v.SetTablePageCounts(c);
        v.UpdateScrollRange();
        v.SetPagesPerScreen(poEkranu);
        Nacrtane::Reset();
        v.Redraw(3);
        Settle();
    }
    static COLORREF Pixel(CPoint p) { return ui::test::GetPixel(View().m_hWnd, p.x, p.y); }
    // The client point of a world point: the world window fills the client area at one scale,
    // centred along the other axis.
    static CPoint Uredjaj(double x, double y)
    {
        const CGabarit2d svet = View().GetGfxContext().GetWorldWindow();
        CRect k;
        View().GetClientRect(&k);
        const double razmera = std::min(k.Width() / svet.GetDeltaX(), k.Height() / svet.GetDeltaY());
        const double x0 = (k.Width() - svet.GetDeltaX() * razmera) / 2;
        const double y0 = (k.Height() - svet.GetDeltaY() * razmera) / 2;
        return CPoint((int)std::lround(x0 + (x - svet.GetMinTeme().GetX()) * razmera),
                      (int)std::lround(y0 + (svet.GetMaxTeme().GetY() - y) * razmera));
    }
};

TEST_F(ReportGraphicThreadTest, WhiteSheetsWithBlackOutlinesAndShadowsOnGreyAndTheExtentsWithoutShadows)
{
    for (const EPaperOrientation orijentacija : {epoPortrait, epoLandscape})
        for (const int poEkranu : {1, 2, 4, 6})
        {
            SCOPED_TRACE(testing::Message() << orijentacija << " / " << poEkranu);
            CReportSettings& s = GetReportFrame()->GetReportSettings();
            {
                // As the settings dialogs change them: never under a running pass.
                const auto zakljucano = View().LockForChange();
                s.SetPaperOrientation(orijentacija);
            }
            const double w = s.GetPaperWidth(), h = s.GetPaperHeight();
            EXPECT_EQ(orijentacija == epoLandscape, w > h);
            Prikazi(8, poEkranu);
            CRect klijent;
            View().GetClientRect(&klijent);
            ASSERT_GT(klijent.Width(), 300);
            const std::vector<SPrikazanList> listovi = GetShownSheets(0, poEkranu - 1, 8, w, h);
            EXPECT_EQ((size_t)poEkranu, listovi.size());
            for (const SPrikazanList& l : listovi)
            {
                const double x = l.offset.GetX(), y = l.offset.GetY();
                // Inside, beside the footer's text: white.
                EXPECT_EQ(RGB(255, 255, 255), Pixel(Uredjaj(x + w / 2, y + h * 0.4)));
                const CPoint dl = Uredjaj(x, y), gd = Uredjaj(x + w, y + h);
                const int sredinaY = (dl.y + gd.y) / 2;
                // The outline, the shadow right of and below the sheet, grey where the shadow
                // is not.
                EXPECT_EQ(RGB(0, 0, 0), Pixel(CPoint(dl.x, sredinaY)));
                EXPECT_EQ(RGB(0, 0, 0), Pixel(CPoint(gd.x + 2, sredinaY)));
                EXPECT_EQ(RGB(0, 0, 0), Pixel(CPoint((dl.x + gd.x) / 2, dl.y + 2)));
                EXPECT_EQ(RGB(128, 128, 128), Pixel(CPoint(gd.x + 2, gd.y + 1)));
                EXPECT_EQ(RGB(128, 128, 128), Pixel(CPoint(dl.x + 1, dl.y + 2)));
                EXPECT_EQ(RGB(128, 128, 128), Pixel(CPoint(gd.x + 6, sredinaY)));
            }
            // The zoom-all extents leave the same room on each side of the sheets: the
            // shadows do not count.
            const int redova = poEkranu == 4 || poEkranu == 6 ? 2 : 1;
            const int uRedu = poEkranu / redova;
            const double desno = (uRedu - 1) * w * 1.2 + w, dole = -(redova - 1) * h * 1.2;
            const CGabarit2d sve = View().GetGfxContext().GetZoomAllGabarit();
            EXPECT_NEAR(0 - sve.GetMinTeme().GetX(), sve.GetMaxTeme().GetX() - desno, 1e-6);
            EXPECT_NEAR(dole - sve.GetMinTeme().GetY(), sve.GetMaxTeme().GetY() - h, 1e-6);
            EXPECT_EQ(0, Nacrtane::neispravne);
        }
}

TEST_F(ReportGraphicThreadTest, AHeaderOnlyWithItsThreadAndAHeightTheFooterAlways)
{
    CReportSettings& s = GetReportFrame()->GetReportSettings();
    // Every cell of the header framed: its top edge is a line across the header.
    s.GetZaglavlje().SetBorderMaskForAllNodes(15);
    const double visina = 0.02;
    struct Slucaj
    {
        bool nit;
        double visina;
        bool zaglavlje;
    } const slucajevi[] = {{true, visina, true}, {true, 0, false}, {false, visina, false}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.nit << " " << c.visina);
        s.SetMargin(emtHeader, c.visina);
        if (c.nit)
            View().StartHeaderRenderThread();
        else
            View().StopHeaderRenderThread();
        Prikazi(3, 1);
        const double w = s.GetPaperWidth(), h = s.GetPaperHeight();
        // Down from the top margin across the header's top edge, in the middle of the sheet.
        const CPoint vrh = Uredjaj(w / 2, h - s.GetMarginTop());
        bool linija = false;
        for (int dy = -1; dy <= 1; ++dy)
            linija |= Pixel(CPoint(vrh.x, vrh.y + dy)) == RGB(0, 0, 0);
        EXPECT_EQ(c.zaglavlje, linija);
        // The footer line 1 mm below the bottom margin.
        const CPoint podnozje = Uredjaj(w / 2, s.GetMarginBottom() - 0.001);
        bool futer = false;
        for (int dy = -1; dy <= 1; ++dy)
            futer |= Pixel(CPoint(podnozje.x, podnozje.y + dy)) == RGB(0, 0, 0);
        EXPECT_TRUE(futer);
    }
    View().StartHeaderRenderThread();
}

TEST_F(ReportGraphicThreadTest, APassDrawsTheShownScreenAndOpensNoTransaction)
{
    Prikazi(9, 2);
    EXPECT_EQ((std::vector<int>{0, 1}), Jednom(Nacrtane::Strane()));
    const struct
    {
        UINT poruka;
        WPARAM w;
        std::vector<int> strane;
    } koraci[] = {
        {WM_KEYDOWN, VK_NEXT, {2, 3}},
        {WM_KEYDOWN, VK_NEXT, {4, 5}},
        {WM_KEYDOWN, VK_PRIOR, {2, 3}},
        {WM_KEYDOWN, VK_END, {7, 8}},
        {WM_KEYDOWN, VK_HOME, {0, 1}},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5), {5, 6}},
        // Clamped: the last screen.
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 8), {7, 8}},
        {WM_VSCROLL, SB_PAGEUP, {6, 7}},
    };
    const long transakcije = OpenedTransactionCount();
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(testing::Message() << k.poruka << " " << k.w);
        Nacrtane::Reset();
        View().SendMessage(k.poruka, k.w, 0);
        Settle();
        EXPECT_EQ(k.strane, Jednom(Nacrtane::Strane()));
    }
    EXPECT_EQ(transakcije, OpenedTransactionCount());
}

TEST_F(ReportGraphicThreadTest, ZoomCommandsOfTheWindowAndTheWheel)
{
    CReportFrm* f = GetReportFrame();
    CReportView& v = View();
    CCmndGfxContext& gc = v.GetGfxContext();
    Prikazi(4, 1);
    auto sirina = [&] { return gc.GetWorldWindow().GetDeltaX(); };
    const double cela = sirina();
    EXPECT_FALSE(v.CanZoomPrevious());

    // Two screens: zoomed to all, wider.
    f->SendMessage(WM_COMMAND, eKomViseStrana, 0);
    Settle();
    EXPECT_EQ(2, v.m_nPagesPerScreen);
    EXPECT_GT(sirina(), cela * 1.5);
    f->SendMessage(WM_COMMAND, eKomJednaStrana, 0);
    Settle();
    EXPECT_EQ(1, v.m_nPagesPerScreen);
    EXPECT_NEAR(cela, sirina(), cela * 1e-6);

    // A notch of the wheel over the view zooms.
    CRect r;
    v.GetWindowRect(&r);
    v.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y));
    Settle();
    EXPECT_GT(std::abs(sirina() - cela), cela * 0.05);
    f->SendMessage(WM_COMMAND, eKomZumSve, 0);
    Settle();
    EXPECT_NEAR(cela, sirina(), cela * 1e-6);
    EXPECT_TRUE(v.CanZoomPrevious());

    // The window zoom between two clicks: the sheet's lower left quarter.
    f->SendMessage(WM_COMMAND, eKomZumProzor, 0);
    EXPECT_FALSE(v.IsIdle());
    const CReportSettings& s = f->GetReportSettings();
    const CPoint a = Uredjaj(0, 0), b = Uredjaj(s.GetPaperWidth() / 2, s.GetPaperHeight() / 2);
    for (const CPoint& p : {a, b})
    {
        v.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        v.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        v.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    Settle();
    EXPECT_TRUE(v.IsIdle());
    const CGabarit2d prozor = gc.GetWorldWindow();
    EXPECT_LT(prozor.GetDeltaX(), cela * 0.8);
    EXPECT_TRUE(prozor.GetMaxTeme().GetX() <= s.GetPaperWidth() * 0.75);
    f->SendMessage(WM_COMMAND, eKomZumPrethodni, 0);
    Settle();
    EXPECT_NEAR(cela, sirina(), cela * 1e-6);

    // The dynamic zoom and pan switch on and off, one at a time.
    const struct
    {
        UINT komanda;
        bool zum, pomeri;
    } prekidaci[] = {
        {eKomZumDinamicki, true, false}, {eKomZumDinamicki, false, false}, {eKomZumPomeri, false, true},
        {eKomZumDinamicki, true, false}, {eKomZumPomeri, false, true},     {eKomZumPomeri, false, false},
    };
    for (const auto& p : prekidaci)
    {
        f->SendMessage(WM_COMMAND, p.komanda, 0);
        EXPECT_EQ(p.zum, v.GetCmndBar().IsDynamicZoomCommand() != 0) << p.komanda;
        EXPECT_EQ(p.pomeri, v.GetCmndBar().IsDynamicPanCommand() != 0) << p.komanda;
    }
}

TEST_F(ReportGraphicThreadTest, ClosingTheWindowDuringAPassEndsThePassFirst)
{
    Prikazi(6, 6);
    // The next pass stops at its first page until the window is closing.
    static std::atomic<bool> uPrvoj{false};
    static std::atomic<bool> zatvara{false};
    uPrvoj = false;
    zatvara = false;
    CReportGraphicThread::s_pfnDrawnPage = [](int strana, int broj)
    {
        Nacrtane::Zabelezi(strana, broj);
        uPrvoj = true;
        const auto kraj = Clock::now() + std::chrono::seconds(2);
        while (!zatvara && Clock::now() < kraj)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The window is still there while a pass runs.
        EXPECT_NE(nullptr, GetReportFrame());
    };
    Nacrtane::Reset();
    View().Redraw(1);
    ASSERT_TRUE(PumpUntil([] { return uPrvoj.load(); }));
    std::thread(
        []
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            zatvara = true;
        })
        .detach();
    GetReportFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, GetReportFrame());
    // The pass ended after the page it was drawing.
    EXPECT_EQ(1u, Nacrtane::Broj());
}

TEST_F(ReportGraphicThreadTest, PassesRunCleanWhileTheMainThreadChangesWhatTheyRead)
{
    CReportFrm* f = GetReportFrame();
    CReportView& v = View();
    Prikazi(5, 4);
    Nacrtane::Reset();
    for (int krug = 0; krug < 200; ++krug)
    {
        v.Redraw(1);
        ui::PaintInvalidWindows();
        switch (krug % 5)
        {
        case 0:
        {
            OCArray<CTabela>& tabele = f->GetReport().m_tablesByType[0].m_tables;
            if (tabele.GetSize() > 0 && tabele[0].m_chapters.GetSize() > 0)
                tabele[0].m_chapters[0].m_bShown = !tabele[0].m_chapters[0].m_bShown;
            v.BreakAllTables();
            break;
        }
        case 1:
            f->RebuildReport(true);
            v.BreakAllTables();
            break;
        case 2:
            v.m_bFormatsChanged = true;
            v.BreakAllTables();
            v.m_bFormatsChanged = false;
            break;
        case 3:
            v.StopHeaderRenderThread();
            ui::PaintInvalidWindows();
            v.StartHeaderRenderThread();
            break;
        default:
            v.SetPagesPerScreen(krug % 2 ? 6 : 2);
            break;
        }
        v.UpdateScrollRange();
        v.Redraw(krug % 3 + 1);
        ui::PaintInvalidWindows();
    }
    Settle();
    EXPECT_GT(Nacrtane::Broj(), 0u);
    EXPECT_EQ(0, Nacrtane::neispravne);
}
} // namespace
} // namespace ReportGraphicThreadTests
