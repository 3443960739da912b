// The dynamic context: pan and zoom drags that show the drawn buffer moved and apply the move
// to the world window when they end, the cursor kinds of the modes, and the keyboard focus.
#include "gfxcontext/DynamicGfxContext.h"
#include "gfxcontext/UniversalCursor.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace DynamicGfxContextTests
{
namespace dynamic_gfx_context_test
{
// Drives a context over a 200 x 100 window by placing the system cursor and making the calls its
// window would make. The results are read from the window's pixels, its invalidation count, its
// number of redraws and the context's world window. The setup paints a square of ink once and
// remembers its corner and the world window, and the tests compare later states with these two. A
// drag moves the finished picture about without redrawing it; the world window takes over the
// travel when the drag ends.
const int kLeft = 50, kTop = 40, kWidth = 200, kHeight = 100;
const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(200, 0, 0);

// Exposes the cursor kind.
class DynamicContextProbe : public CDynamicGfxContext
{
public:
    using CDynamicGfxContext::CDynamicGfxContext;
    using CDynamicGfxContext::UzmiFokus;
    pgCursor::Type CursorKind() const { return m_pCursor->GetType(); }
};

// A preview window: each paint redraws the picture when the context asks for it, a square of
// ink at the world point (100, 100).
class DynamicPreviewWindow : public CWnd
{
public:
    // With no background erased, the pixels found on the window are those the context put there.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        // The scene is drawn again just when the context asks for it, and this is what the draw
        // count records. The flush below runs on every paint, so an unchanged buffer can be shown
        // again without a redraw.
        if (gc->InitializePaintDC(&dc, 1.0))
        {
            ++draws;
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    gc->Pixel(CTacka2d(100 + x, 100 + y), kInk);
        }
        gc->Flush();
    }

    // Not owned. It must be set before the first paint, as OnPaint uses it without a check.
    DynamicContextProbe* gc = nullptr;
    int draws = 0;
};

class DynamicGfxContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A popup without a frame has its client area at the window's own corner, so client (0, 0)
        // is screen (50, 40).
        ASSERT_TRUE(m_window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight,
                                      nullptr, nullptr));
        // World (0, 0)-(400, 200): two units a pixel.
        m_gc = std::make_unique<DynamicContextProbe>(CGabarit2d(CTacka2d(0, 0), CTacka2d(400, 200)),
                                                     CGfxContext::Screen, &m_window, 100);
        m_gc->SetBackgroundColor(kPaper);
        m_gc->SetDeviceWindow(CRect(0, 0, kWidth, kHeight));
        m_gc->AttachTimer();
        m_window.gc = m_gc.get();
        // Most drags start from this point, the centre of the window, so a move to (130, 60) is a
        // travel of (30, 10).
        MoveMouse(CPoint(100, 50));
        ui::test::Paint(m_window.m_hWnd);
        ASSERT_EQ(m_window.draws, 1);
        // Both reference values are taken after the first paint, when the picture is on the
        // window.
        m_world = m_gc->GetVisibleWorldWindow();
        m_corner = InkCorner();
        ASSERT_NE(m_corner, CPoint(-1, -1));
    }
    void TearDown() override
    {
        // The window goes first, since it holds a plain pointer to the context.
        m_window.DestroyWindow();
        m_gc.reset();
    }

    static void MoveMouse(CPoint client) { ::SetCursorPos(client.x + kLeft, client.y + kTop); }
    void Move(CPoint client, int pan = 1, int zoom = 0)
    {
        // The cursor is moved as well as passed on, so that the context finds the same position
        // whether it uses the argument or asks the system.
        MoveMouse(client);
        m_gc->DynamicFlush(client, pan, zoom);
    }
    void Repaint() { ui::test::Paint(m_window.m_hWnd); }

    COLORREF Pixel(int x, int y) const { return ui::test::GetPixel(m_window.m_hWnd, x, y); }
    // The top-left pixel of the ink square on the window; (-1, -1) when there is none.
    CPoint InkCorner() const
    {
        // Going row by row from the top, the first hit is the leftmost pixel of the topmost inked
        // row.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(x, y) == kInk) return CPoint(x, y);
        return CPoint(-1, -1);
    }

    // The world window moved by a mouse travel of (dx, dy) pixels: the picture follows the mouse.
    CGabarit2d Panned(int dx, int dy) const
    {
        // The window moves against the mouse in x. World y grows upwards and client y downwards,
        // so the sign turns for y: a travel of (-10, -5) shifts the world window by (20, -10).
        return CGabarit2d(
            CTacka2d(m_world.GetMinTeme().GetX() - 2 * dx, m_world.GetMinTeme().GetY() + 2 * dy),
            CTacka2d(m_world.GetMaxTeme().GetX() - 2 * dx, m_world.GetMaxTeme().GetY() + 2 * dy));
    }
    void ExpectWorld(CGabarit2d const& expected) const
    {
        CGabarit2d const& w = m_gc->GetVisibleWorldWindow();
        EXPECT_NEAR(w.GetMinTeme().GetX(), expected.GetMinTeme().GetX(), 1e-6);
        EXPECT_NEAR(w.GetMinTeme().GetY(), expected.GetMinTeme().GetY(), 1e-6);
        EXPECT_NEAR(w.GetMaxTeme().GetX(), expected.GetMaxTeme().GetX(), 1e-6);
        EXPECT_NEAR(w.GetMaxTeme().GetY(), expected.GetMaxTeme().GetY(), 1e-6);
    }

    DynamicPreviewWindow m_window;
    std::unique_ptr<DynamicContextProbe> m_gc;
    CGabarit2d m_world;
    CPoint m_corner;
};

CPoint Shifted(CPoint p, int dx, int dy)
{
    return CPoint(p.x + dx, p.y + dy);
}

TEST_F(DynamicGfxContextTest, BothModesAtOnceStartNothing)
{
    // With both flags set the mode is ambiguous, and neither start may choose one.
    m_gc->StartDynamicPan(1, 1);
    m_gc->StartDynamicZoom(1, 1);
    EXPECT_FALSE(m_gc->IsDynamicPanActive());
    EXPECT_FALSE(m_gc->IsDynamicZoomActive());
}

TEST_F(DynamicGfxContextTest, PanDragShowsTheBufferMovedAndThenMovesTheWorldWindow)
{
    int const invalidations = ui::test::Invalidations(m_window.m_hWnd);

    m_gc->StartDynamicPan(1, 0);
    ASSERT_TRUE(m_gc->IsDynamicPanActive());
    Move(CPoint(130, 60));
    EXPECT_EQ(InkCorner(), Shifted(m_corner, 30, 10));
    Move(CPoint(90, 45));
    // Travel is counted from where the drag began, not from the last move: (90, 45) less (100, 50)
    // is (-10, -5).
    EXPECT_EQ(InkCorner(), Shifted(m_corner, -10, -5));
    EXPECT_EQ(m_window.draws, 1);
    // The drag shows the buffer on the window directly. An invalidation here would bring a full
    // redraw with each mouse move.
    EXPECT_EQ(ui::test::Invalidations(m_window.m_hWnd), invalidations);

    m_gc->EndDynamic(1, 0);
    EXPECT_FALSE(m_gc->IsDynamicPanActive());
    EXPECT_GT(ui::test::Invalidations(m_window.m_hWnd), invalidations);
    Repaint();
    EXPECT_EQ(m_window.draws, 2);
    ExpectWorld(Panned(-10, -5));
    // The ink stays where the drag left it, though it is now drawn anew from the moved world
    // window, so the picture doesn't jump on release.
    EXPECT_EQ(InkCorner(), Shifted(m_corner, -10, -5));
}

TEST_F(DynamicGfxContextTest, PanDragBackToItsStartLeavesTheWindow)
{
    m_gc->StartDynamicPan(1, 0);
    Move(CPoint(160, 20));
    // Back at the starting point the travel is zero, whatever the way there.
    Move(CPoint(100, 50));
    m_gc->EndDynamic(1, 0);
    Repaint();
    ExpectWorld(m_world);
    EXPECT_EQ(InkCorner(), m_corner);
}

TEST_F(DynamicGfxContextTest, ZoomDragGrowsTheWorldWindowAboutItsCentre)
{
    m_gc->StartDynamicZoom(0, 1);
    ASSERT_TRUE(m_gc->IsDynamicZoomActive());
    Move(CPoint(100, 80), 0, 1); // 30 down: 60 pixels more on each side vertically, 120 across
    m_gc->EndDynamic(0, 1);
    Repaint();
    // At two units a pixel, 60 and 120 pixels are 120 and 240 units on each side. The window grows
    // from 400 x 200 to 880 x 440, keeping its 2:1 shape and its centre at (200, 100).
    ExpectWorld(CGabarit2d(CTacka2d(-240, -120), CTacka2d(640, 320)));
}

TEST_F(DynamicGfxContextTest, LeavingTheWindowEndsTheDragWithTheOffsetReached)
{
    for (bool byTimer : {false, true})
    {
        SCOPED_TRACE(byTimer ? "timer tick" : "mouse move");
        // The second round starts from the window the first one already moved.
        m_world = m_gc->GetVisibleWorldWindow();
        MoveMouse(CPoint(100, 50));
        m_gc->StartDynamicPan(1, 0);
        Move(CPoint(120, 40));
        // x = 260 is beyond the width of 200. The drag must end with the last travel inside, (20,
        // -10), and ignore this position.
        MoveMouse(CPoint(260, 40));
        // Once the mouse is outside, its moves may no longer reach the window, so the cursor's
        // timer has to notice the exit as well.
        if (byTimer)
            m_gc->TimerEvent(CUniversalCursor::TimerId, 1, 0);
        else
            m_gc->DynamicFlush(CPoint(260, 40), 1, 0);
        EXPECT_FALSE(m_gc->IsDynamicPanActive());
        Repaint();
        ExpectWorld(Panned(20, -10));
    }
}

TEST_F(DynamicGfxContextTest, OtherTimersAreLeftAlone)
{
    m_gc->StartDynamicPan(1, 0);
    Move(CPoint(120, 40));
    MoveMouse(CPoint(260, 40));
    // The cursor is already outside, so a tick with the right id would end the drag; another id
    // must not.
    m_gc->TimerEvent(CUniversalCursor::TimerId + 1, 1, 0);
    EXPECT_TRUE(m_gc->IsDynamicPanActive());
}

TEST_F(DynamicGfxContextTest, EndWithoutDragChangesOnlyTheCursorKind)
{
    m_gc->MenjajIzgledKursora();
    int const invalidations = ui::test::Invalidations(m_window.m_hWnd);
    m_gc->EndDynamic(0, 1);
    // The same kind as zoom mode in the table of the cursor test. Without a drag there is no
    // travel to apply, hence no invalidation and no redraw.
    EXPECT_EQ(m_gc->CursorKind(), -96);
    EXPECT_EQ(ui::test::Invalidations(m_window.m_hWnd), invalidations);
    Repaint();
    EXPECT_EQ(m_window.draws, 1);
    ExpectWorld(m_world);
}

TEST_F(DynamicGfxContextTest, CursorKindFollowsTheModesOnceAllowed)
{
    // A new context keeps its kind whatever the modes do.
    m_gc->DynamicCommand(1, 0);
    m_gc->StartDynamicPan(1, 0);
    EXPECT_EQ(m_gc->CursorKind(), pgCursor::WindowsStrelica);
    m_gc->EndDynamic(1, 0);

    // From here on the context may change its cursor kind; before this call it kept the arrow
    // through a whole pan.
    m_gc->MenjajIzgledKursora();
    struct Step
    {
        const char* what;
        int pan, zoom;
        bool start;
        int kind;
    } const steps[] = {
        {"pan mode", 1, 0, false, -97}, {"pan drag", 1, 0, true, -99},  {"zoom mode", 0, 1, false, -96},
        {"zoom drag", 0, 1, true, -98}, {"no mode", 0, 0, false, -100},
    };
    for (Step const& s : steps)
    {
        SCOPED_TRACE(s.what);
        m_gc->DynamicCommand(s.pan, s.zoom);
        if (s.start)
        {
            // Both starts get the same flags, and the one whose mode is not set must do nothing:
            // pan drag has to end up with -99, not with the zoom drag's -98.
            m_gc->StartDynamicPan(s.pan, s.zoom);
            m_gc->StartDynamicZoom(s.pan, s.zoom);
        }
        EXPECT_EQ(m_gc->CursorKind(), s.kind);
        // Ends any drag, so that the next row starts without one.
        m_gc->EndDynamic(s.pan, s.zoom);
    }
}

TEST_F(DynamicGfxContextTest, PressOutsideStartsNothingAndGivesTheFocusBack)
{
    CWnd other; // a control of the window that had the focus
    ASSERT_TRUE(
        other.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, m_window.m_hWnd, nullptr));
    ::SetActiveWindow(m_window.m_hWnd);
    ::SetFocus(other.m_hWnd);
    m_gc->MenjajIzgledKursora();
    // Moving over the window takes the focus from the control, even with no drag under way.
    Move(CPoint(100, 50));
    EXPECT_EQ(::GetFocus(), m_window.m_hWnd);

    // A press left of the client area starts no pan, hands the focus back to the control that had
    // it, and leaves the kind for no mode, -100.
    MoveMouse(CPoint(-5, 50));
    m_gc->StartDynamicPan(1, 0);
    EXPECT_FALSE(m_gc->IsDynamicPanActive());
    EXPECT_EQ(::GetFocus(), other.m_hWnd);
    EXPECT_EQ(m_gc->CursorKind(), -100);
    other.DestroyWindow();
}

TEST_F(DynamicGfxContextTest, FocusIsTakenOnlyInTheActiveWindow)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    DynamicPreviewWindow child;
    ASSERT_TRUE(
        child.CreateEx(0, L"Preview", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, owner.m_hWnd, nullptr));
    DynamicContextProbe gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 50)), CGfxContext::Screen, &child, 100);
    gc.SetDeviceWindow(CRect(0, 0, 100, 50));
    ::SetActiveWindow(owner.m_hWnd);
    ::SetFocus(owner.m_hWnd);
    ::SetCursorPos(20, 20);
    // The cursor is over the child, at (20, 20), yet the active window is its owner, so the focus
    // must stay.
    gc.UzmiFokus();
    EXPECT_EQ(::GetFocus(), owner.m_hWnd); // a child of the active window is not active

    ::SetActiveWindow(m_window.m_hWnd);
    m_gc->UzmiFokus();
    EXPECT_EQ(::GetFocus(), m_window.m_hWnd);
    child.DestroyWindow();
    owner.DestroyWindow();
}

TEST_F(DynamicGfxContextTest, AWaitingMouseMoveSkipsTheDrawing)
{
    m_gc->StartDynamicPan(1, 0);
    ::PostMessageW(m_window.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(130, 60));
    Move(CPoint(130, 60));
    // A mouse move still waits in the queue, so this position is already out of date and drawing
    // it would make the picture lag behind the mouse.
    EXPECT_EQ(InkCorner(), m_corner);
    MSG msg;
    // Taking the waiting message out lets the same move draw.
    ASSERT_TRUE(::PeekMessageW(&msg, m_window.m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    Move(CPoint(130, 60));
    EXPECT_EQ(InkCorner(), Shifted(m_corner, 30, 10));
    m_gc->EndDynamic(1, 0);
}

TEST_F(DynamicGfxContextTest, WheelDuringADragDoesNothing)
{
    m_gc->StartDynamicPan(1, 0);
    // One notch forward at the window's centre, in screen coordinates. The mouse itself doesn't
    // move, so the pan adds no travel and any change of the world window would come from the
    // wheel.
    m_gc->OnMouseWheel(0, 120, CPoint(kLeft + 100, kTop + 50));
    m_gc->EndDynamic(1, 0);
    Repaint();
    ExpectWorld(m_world);
}
} // namespace dynamic_gfx_context_test

} // namespace DynamicGfxContextTests
