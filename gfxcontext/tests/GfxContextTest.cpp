// The graphic context: types and margins, passes and what they redraw, pending windows,
// simulated passes and their zoom-all extents, colours, units of the settings records, the
// display DC and the local polylines.
#include "gfxcontext/DeviceGraphicToolbox.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "WorldShapes.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GfxContextTests
{
namespace
{
using namespace world_shapes;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
// The window's colour differs from both the context background and the drawing colour, so a pixel
// shows whether it was left alone, cleared or drawn on.
const COLORREF kWindow = RGB(10, 20, 30);
constexpr int W = 200, H = 100;

CGabarit2d Window(double x1, double y1, double x2, double y2)
{
    return CGabarit2d(CTacka2d(x1, y1), CTacka2d(x2, y2));
}

std::vector<COLORREF> Pixels(HDC dc, int cx, int cy)
{
    std::vector<COLORREF> pixels;
    // Pixels are stored row by row from the top, so two snapshots of the same size can be compared
    // as whole vectors.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels.push_back(::GetPixel(dc, x, y));
    return pixels;
}

void ExpectWindow(CGabarit2d const& g, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(g.GetMinTeme().GetX(), x1, 1e-9);
    EXPECT_NEAR(g.GetMinTeme().GetY(), y1, 1e-9);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), x2, 1e-9);
    EXPECT_NEAR(g.GetMaxTeme().GetY(), y2, 1e-9);
}

// The fixture holds just the window surface; each test makes its own context and ends its own
// passes, by DeinitializeDC, Flush or FlushTo. There is no TearDown to end a pass that a new test
// leaves open.
class GfxContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Attach(gfx::CreateSurfaceDC(W, H));
        m_window.FillSolidRect(0, 0, W, H, kWindow);
    }

    // World (0, 0)-(200, 100) on a 200 x 100 device: one pixel a unit, y up.
    std::unique_ptr<CGfxContext> Make(int type = CGfxContext::OffScreen, long margin = 0,
                                      CRect device = CRect(0, 0, W, H))
    {
        auto gc = std::make_unique<CGfxContext>(Window(0, 0, W, H), (CGfxContext::Type)type,
                                                CGraphicDevice(device), margin);
        gc->SetBackgroundColor(kWhite);
        return gc;
    }

    // One pass that draws a black pixel at the world point; returns what the pass start said.
    int PassWithPixel(CGfxContext& gc, CTacka2d const& p)
    {
        // The result is 1 when the buffer was cleared and everything has to be drawn again, and 0
        // when the earlier picture was kept. The pixel is drawn in both cases, and Flush then
        // copies the buffer to the window and ends the pass.
        int full = gc.InitializePaintDC(&m_window, 1.0);
        gc.Pixel(p, kBlack);
        gc.Flush();
        return full;
    }

    COLORREF BufferPixel(CGfxContext& gc, CTacka2d const& p)
    {
        // This works only between the start of a pass and its flush, as it needs the pass's DC and
        // mapping. It reads the buffer, which may differ from the window until the flush.
        CDC* pDC = gc.GetSafeDC();
        COLORREF c = pDC->GetPixel(gc.ToDevice(p));
        gc.ReleaseSafeDC();
        return c;
    }

    CDC m_window;
};

TEST_F(GfxContextTest, OnlyScreenContextsCarryABufferMargin)
{
    struct Case
    {
        int type;
        long safe;
        // The margin is a percentage of each side: 10 on a 200 x 100 window puts 20 pixels at the
        // left and 10 at the top. GetMargin returns the value given for any of the three types,
        // and GetMarginSafe the one in effect.
        CPoint buffer; // world (0, 100), the top-left corner, in buffer coordinates
    } cases[] = {{CGfxContext::Screen, 10, CPoint(20, 10)},
                 {CGfxContext::Printer, 0, CPoint(0, 0)},
                 {CGfxContext::OffScreen, 0, CPoint(0, 0)}};
    for (const Case& c : cases)
    {
        auto gc = Make(c.type, 10);
        gc->InitializePaintDC(&m_window, 1.0);
        EXPECT_EQ(gc->GetMargin(), 10) << c.type;
        EXPECT_EQ(gc->GetMarginSafe(), c.safe) << c.type;
        EXPECT_EQ(gc->ToDevice(CTacka2d(0, 100)), c.buffer) << c.type;
        // Display coordinates leave the margin out, so the corner is (0, 0) even where the buffer
        // has it at (20, 10).
        EXPECT_EQ(gc->ToDisplayDevice(CTacka2d(0, 100)), CPoint(0, 0)) << c.type;
        ExpectWindow(gc->GetVisibleWorldWindow(), 0, 0, 200, 100);
        gc->DeinitializeDC();
    }
    EXPECT_EQ(Make(CGfxContext::Printer)->IsPrinting(), 1);
}

TEST_F(GfxContextTest, ABufferKeptFromPassToPassIsRedrawnOnlyWhenAskedTo)
{
    auto gc = Make();
    EXPECT_EQ(PassWithPixel(*gc, CTacka2d(50, 50)), 1);
    EXPECT_EQ(::GetPixel(m_window.m_hDC, 50, 50), kBlack);

    // Invalidate(0) only repaints: the pass keeps the buffer and the caller may skip drawing.
    gc->Invalidate(0);
    EXPECT_EQ(gc->IsFullRefresh(), 0);
    // The window is painted over so that the black pixel found after the flush can only have come
    // from the kept buffer, since this pass draws nothing.
    m_window.FillSolidRect(0, 0, W, H, kWindow);
    EXPECT_EQ(gc->InitializePaintDC(&m_window, 1.0), 0);
    gc->Flush();
    EXPECT_EQ(::GetPixel(m_window.m_hDC, 50, 50), kBlack);

    // A full refresh asked for stays asked for when a plain repaint follows.
    gc->Invalidate(1);
    gc->Invalidate(0);
    EXPECT_EQ(gc->IsFullRefresh(), 1);
    EXPECT_EQ(gc->InitializePaintDC(&m_window, 1.0), 1);
    // A full pass starts from a cleared buffer, so the old black pixel is gone before anything is
    // drawn.
    EXPECT_EQ(BufferPixel(*gc, CTacka2d(50, 50)), kWhite);
    gc->Flush();
    // The earlier pass used up the request for a full refresh, so the next one keeps the buffer
    // again.
    EXPECT_EQ(gc->InitializePaintDC(&m_window, 1.0), 0);
    gc->DeinitializeDC();
}

TEST_F(GfxContextTest, PendingWindowsWaitForThePassAndTooThinOnesAreNeverApplied)
{
    auto gc = Make();
    PassWithPixel(*gc, CTacka2d(0, 0));

    // The caller that sees a full refresh coming asks for it, as previews do.
    gc->SetWorldWindow(Window(0, 0, 100, 50));
    EXPECT_EQ(gc->IsFullRefresh(), 1);
    ExpectWindow(gc->GetWorldWindow(), 0, 0, 200, 100);
    gc->Invalidate(gc->IsFullRefresh());
    EXPECT_EQ(gc->InitializePaintDC(&m_window, 1.0), 1);
    ExpectWindow(gc->GetWorldWindow(), 0, 0, 100, 50);
    // A world of 100 x 50 on 200 x 100 pixels gives two pixels a unit: x = 50 * 2 and y = (50 -
    // 25) * 2.
    EXPECT_EQ(gc->ToDevice(CTacka2d(50, 25)), CPoint(100, 50));
    gc->DeinitializeDC();

    // A window this thin still counts as a change and asks for a refresh, but the pass start drops
    // it and the mapping stays on the last usable window.
    gc->SetWorldWindow(Window(0, 0, 100, 0.00001));
    EXPECT_EQ(gc->IsFullRefresh(), 1);
    gc->InitializePaintDC(&m_window, 1.0);
    ExpectWindow(gc->GetWorldWindow(), 0, 0, 100, 50);
    EXPECT_EQ(gc->IsMappingReady(), 1);
    gc->DeinitializeDC();

    // The device window too, and a window set back to what it is asks for nothing.
    gc->SetDeviceWindow(CRect(0, 0, 100, 50));
    gc->InitializePaintDC(&m_window, 1.0);
    EXPECT_EQ(gc->GetDeviceWindow(), CRect(0, 0, 100, 50));
    EXPECT_EQ(gc->ToDevice(CTacka2d(100, 50)), CPoint(100, 0));
    gc->DeinitializeDC();
    gc->SetWorldWindow(Window(0, 0, 100, 50));
    EXPECT_EQ(gc->IsFullRefresh(), 0);
}

TEST_F(GfxContextTest, AnEmptyClientAreaGivesATwoPixelDeviceWindow)
{
    CWnd window;
    // The client area is 0 x 0, from which no mapping could be built, so the pass takes 2 x 2
    // instead. The position (5, 5) plays no part, as the device window is in client coordinates.
    ASSERT_TRUE(window.CreateEx(0, L"Static", L"", WS_POPUP, 5, 5, 0, 0, nullptr, nullptr));
    CGfxContext gc(Window(0, 0, 10, 10), CGfxContext::OffScreen, &window, 0);
    EXPECT_EQ(gc.GetDevice(), &window);
    EXPECT_EQ(gc.IsGCReady(), 0);
    gc.InitializePaintDC(&m_window, 1.0);
    EXPECT_EQ(gc.GetDeviceWindow(), CRect(0, 0, 2, 2));
    EXPECT_EQ(gc.IsGCReady(), 1);
    gc.DeinitializeDC();
}

TEST_F(GfxContextTest, DiscreteColoursStandOutAgainstTheBackground)
{
    struct Case
    {
        COLORREF background;
        int grey[4]; // levels 0, 1, 2, 3
    } cases[] = {
        {kWhite, {207, 169, 147, 0}}, {kBlack, {48, 86, 108, 140}}, {RGB(90, 90, 90), {42, 4, 198, 230}}};
    auto gc = Make();
    for (const Case& c : cases)
    {
        gc->SetBackgroundColor(c.background);
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(gc->GetDiscreteColor((CGfxContext::EDiscreteContrast)level),
                      RGB(c.grey[level], c.grey[level], c.grey[level]))
                << c.background << " " << level;
    }
    gc->SetBackgroundColor(kWhite);
    // The result is the colour XORed with the background, so drawing it in XOR mode over that
    // background shows the colour asked for: (0, 255, 255) over white gives red.
    EXPECT_EQ(gc->GetXORColor(RGB(255, 0, 0)), RGB(0, 255, 255));
}

TEST_F(GfxContextTest, TheBackgroundFollowsTheDisplaySettingsUntilOneIsSet)
{
    auto gc = Make();
    gc->SetBackgroundColorFromDisplaySettings();
    // The addresses are compared, not the values: the context refers to the settings' own entry,
    // so a later change there shows without another call. SetBackgroundColor breaks that link.
    EXPECT_EQ(&gc->GetBackgroundColor(), CDialogDrawSettings::Instance().Ptr_Pozadina());
    gc->SetBackgroundColor(RGB(1, 2, 3));
    EXPECT_EQ(gc->GetBackgroundColor(), RGB(1, 2, 3));
}

TEST_F(GfxContextTest, PaperSizesFollowThePassScale)
{
    auto gc = Make();
    gc->InitializePaintDC(&m_window, 50.0);
    // The size is multiplied by the pass scale, 2 * 50 = 100. A scale of 0 counts as 1, so the
    // size comes back unchanged below.
    EXPECT_DOUBLE_EQ(gc->MilimetersToMeters(2.0), 100.0);
    gc->DeinitializeDC();
    gc->InitializePaintDC(&m_window, 0.0);
    EXPECT_DOUBLE_EQ(gc->MilimetersToMeters(2.0), 2.0);
    gc->DeinitializeDC();

    // One pixel a unit at scale 3: f = 3.
    gc->InitializePaintDC(&m_window, 3.0);
    pgTekst text;
    text.m_dVisina = 2.0;
    text.m_bVisinaUPikselima = 0;
    pgTekst device = gc->ToDevice(text);
    // A height not in pixels is multiplied by the factor, 2 * 3 = 6, and flagged as pixels. The
    // flag is what keeps a second conversion from multiplying again, and ToWorld divides by 3 and
    // clears it.
    EXPECT_DOUBLE_EQ(device.m_dVisina, 6.0);
    EXPECT_EQ(device.m_bVisinaUPikselima, 1);
    EXPECT_TRUE(gc->ToDevice(device) == device);
    pgTekst world = gc->ToWorld(device);
    EXPECT_DOUBLE_EQ(world.m_dVisina, 2.0);
    EXPECT_EQ(world.m_bVisinaUPikselima, 0);

    // Each size by its own flag; other fields as they are.
    pgSimbolSaOznakomUBoji symbol;
    symbol.m_dVelicina = 1.5;
    symbol.m_dVelicinaOznake = 7.0;
    // Just the label size is flagged as pixels, so ToDevice changes the symbol size alone, 1.5 * 3
    // = 4.5, and ToWorld the label size alone, 7 / 3.
    symbol.m_bVelicinaOznakeUPikselima = 1;
    symbol.m_crBojaOznake = RGB(1, 2, 3);
    pgSimbolSaOznakomUBoji s = gc->ToDevice(symbol);
    EXPECT_DOUBLE_EQ(s.m_dVelicina, 4.5);
    EXPECT_DOUBLE_EQ(s.m_dVelicinaOznake, 7.0);
    EXPECT_EQ(s.m_crBojaOznake, RGB(1, 2, 3));
    s = gc->ToWorld(symbol);
    EXPECT_DOUBLE_EQ(s.m_dVelicina, 1.5);
    EXPECT_DOUBLE_EQ(s.m_dVelicinaOznake, 7.0 / 3.0);
    EXPECT_EQ(s.m_bVelicinaOznakeUPikselima, 0);
    gc->DeinitializeDC();
}

TEST_F(GfxContextTest, ASimulatedPassOnlyCollectsTheZoomAllExtents)
{
    auto gc = Make();
    PassWithPixel(*gc, CTacka2d(150, 80));
    // The snapshot is taken after a real pass, so that both the window and the buffer hold a
    // picture which the simulated pass must leave in place.
    const std::vector<COLORREF> before = Pixels(m_window.m_hDC, W, H);

    // Nothing invalidated: the simulated pass still redraws everything, so it collects afresh.
    EXPECT_EQ(gc->InitializePaintDC2(&m_window, 1.0, 1), 1);
    EXPECT_EQ(gc->IsSimulateDraw(), 1);
    gc->SelectPen(Pen(kBlack));
    gc->Line(CTacka2d(0, 50), CTacka2d(10, 50));
    gc->Polyline(CPoliLinija2d(CDuz2d(CTacka2d(25, 50), CTacka2d(30, 50)), CToler::gDefltTol),
                 CGfxContext::Plain);
    // Pixels are drawn even now, into the buffer only.
    gc->Pixel(CTacka2d(20, 50), kBlack);
    EXPECT_EQ(BufferPixel(*gc, CTacka2d(20, 50)), kBlack);
    // The earlier pixel is still there: a simulated pass reports a full redraw but does not clear
    // the buffer.
    EXPECT_EQ(BufferPixel(*gc, CTacka2d(150, 80)), kBlack);
    gc->Flush();
    EXPECT_EQ(Pixels(m_window.m_hDC, W, H), before);
    EXPECT_EQ(gc->IsSimulateDraw(), 0);
    // (0, 50)-(30, 50) made square, (0, 35)-(30, 65), then 1.05 about the centre.
    ExpectWindow(gc->GetZoomAllGabarit(), -0.75, 34.25, 30.75, 65.75);

    // Nothing drawn leaves the world window.
    gc->Invalidate(1);
    gc->InitializePaintDC(&m_window, 1.0);
    gc->Flush();
    ExpectWindow(gc->GetZoomAllGabarit(), 0, 0, 200, 100);
}

TEST_F(GfxContextTest, FlushXorsTheLocalPolylinesOverTheCopiedPicture)
{
    auto gc = Make();
    CPoliLinija2d poly(CDuz2d(CTacka2d(10, 50), CTacka2d(100, 50)), CToler::gDefltTol);
    gc->AddLocalPoly2d(poly);
    // World (0, 0) falls on device row 100, one past the last row of the window, so the pass shows
    // nothing but the background and the local polyline.
    PassWithPixel(*gc, CTacka2d(0, 0));
    // The polyline is drawn in the drag colour XORed with the background, over white pixels. The
    // two XORs with white cancel, so the drag colour itself is expected.
    const COLORREF expected = CDialogDrawSettings::Instance().Get_Drag() ^ kWhite ^ kWhite;
    EXPECT_EQ(::GetPixel(m_window.m_hDC, 40, 50), expected);

    gc->RemoveAllLocalPolies2d();
    gc->Invalidate(1);
    PassWithPixel(*gc, CTacka2d(0, 0));
    EXPECT_EQ(::GetPixel(m_window.m_hDC, 40, 50), kWhite);
}

TEST_F(GfxContextTest, FlushToCopiesTheDeviceWindowAndEndsThePass)
{
    auto gc = Make(CGfxContext::Screen, 10);
    gc->InitializePaintDC(&m_window, 1.0);
    gc->Pixel(CTacka2d(0, 100), kBlack);
    gc->Pixel(CTacka2d(199, 1), kBlack);
    CDC outer;
    outer.Attach(gfx::CreateSurfaceDC(W, H));
    gc->FlushTo(&outer);
    EXPECT_EQ(gc->IsRegenerationInProgress(), 0);
    // The buffer holds this pixel at (20, 10) because of the margin. Finding it at (0, 0) shows
    // that the copy starts at the device window and not at the buffer's own corner.
    EXPECT_EQ(::GetPixel(outer.m_hDC, 0, 0), kBlack);
    EXPECT_EQ(::GetPixel(outer.m_hDC, 199, 99), kBlack);
    EXPECT_EQ(::GetPixel(outer.m_hDC, 100, 50), kWhite);
}

TEST_F(GfxContextTest, TheDisplayDCDrawsIntoTheWindowAndIsGivenBack)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, L"Static", L"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr));
    CGfxContext gc(Window(0, 0, 40, 30), CGfxContext::OffScreen, &window, 0);
    CDC* pDC = gc.GetSafeDisplayDC();
    ASSERT_NE(pDC, nullptr);
    pDC->SetPixelV(3, 4, RGB(9, 8, 7));
    // The pointer is passed by reference and set to null, so it cannot be used after the release.
    // Each display DC taken needs one such call, and no pass has to be running.
    gc.ReleaseSafeDisplayDC(pDC);
    EXPECT_EQ(pDC, nullptr);
    CDC* again = gc.GetSafeDisplayDC();
    EXPECT_EQ(again->GetPixel(3, 4), RGB(9, 8, 7));
    gc.ReleaseSafeDisplayDC(again);
}

TEST_F(GfxContextTest, MisuseEndsTheProgramWithTheCheckThatFailed)
{
    struct Case
    {
        // The text is matched as a regular expression against the error output, which is why the
        // parentheses in some rows are escaped.
        const char* message;
        // The lambdas capture nothing, so they convert to plain function pointers and get the
        // window as an argument.
        void (*misuse)(CDC* window);
    } cases[] = {
        {"CGC: Nepoznat tip baferovanog DC-a!!!", [](CDC*)
         { CGfxContext(Window(0, 0, 1, 1), (CGfxContext::Type)5, CGraphicDevice(CRect(0, 0, 1, 1)), 0); }},
        {"m_pDC",
         [](CDC* window)
         {
             CGfxContext gc(Window(0, 0, 1, 1), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             gc.InitializePaintDC(window, 1.0);
             gc.DeinitializeDC();
             gc.Flush();
         }},
        {"bUspelaInicMapWD",
         [](CDC* window)
         {
             // The world window has no height, so no mapping can be built. Unlike a thin window
             // set later, it has no earlier one to fall back on, and the pass start fails.
             CGfxContext gc(Window(0, 0, 1, 0), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             gc.InitializePaintDC(window, 1.0);
         }},
        {"IsGCReady\\(\\)",
         [](CDC* window)
         {
             CGfxContext gc(Window(0, 0, 1, 1), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             gc.FlushTo(window);
         }},
        {"pDisplayDC",
         [](CDC*)
         {
             CGfxContext gc(Window(0, 0, 1, 1), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             CDC* none = nullptr;
             gc.ReleaseSafeDisplayDC(none);
         }},
        {"s_nObjectCount == 0",
         [](CDC*)
         {
             CGfxContext gc(Window(0, 0, 1, 1), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             // The buffer size may be set only while no context exists, and gc is still alive
             // here.
             CDeviceGraphicToolbox::Set(2048);
         }},
        {"!IsDeviceAttached\\(\\)",
         [](CDC*)
         {
             CWnd window;
             CGfxContext gc(Window(0, 0, 1, 1), CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 10, 10)),
                            0);
             gc.AttachDevice(&window);
         }},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(c.misuse(&m_window), c.message);
}
} // namespace

} // namespace GfxContextTests
