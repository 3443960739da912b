// The mouse wheel zooms a preview about the world point under the cursor, in whole notches,
// and follows the mouse into a neighbouring window.
#include "gfxcontext/DynamicGfxContext.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace WheelZoomTests
{
namespace wheel_zoom_test
{
const int kLeft = 50, kTop = 40, kWidth = 200, kHeight = 100;

class WheelZoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight,
                                      nullptr, nullptr));
        m_surface.Attach(gfx::CreateSurfaceDC(kWidth, kHeight));
        m_gc = std::make_unique<CDynamicGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(400, 200)),
                                                    CGfxContext::Screen, &m_window, 100);
        Pass();
    }
    void TearDown() override
    {
        m_gc.reset();
        m_window.DestroyWindow();
    }

    // Window changes take effect at the start of the next pass.
    void Pass()
    {
        m_gc->InitializePaintDC(&m_surface, 1.0);
        m_gc->DeinitializeDC();
    }

    CPoint Screen(CPoint client) const { return CPoint(client.x + kLeft, client.y + kTop); }

    // The window expected after scaling by f about the world point under the client point.
    CGabarit2d Scaled(CPoint client, double f) const
    {
        CGabarit2d const& w = m_gc->GetVisibleWorldWindow();
        CTacka2d const p = m_gc->ToWorld(client);
        CTacka2d const& lo = w.GetMinTeme();
        CTacka2d const min(p.GetX() - (p.GetX() - lo.GetX()) * f, p.GetY() - (p.GetY() - lo.GetY()) * f);
        return CGabarit2d(min, CTacka2d(min.GetX() + w.GetDeltaX() * f, min.GetY() + w.GetDeltaY() * f));
    }

    void ExpectWindow(CGabarit2d const& expected)
    {
        CGabarit2d const& w = m_gc->GetVisibleWorldWindow();
        for (auto [got, want] : {std::pair{w.GetMinTeme(), expected.GetMinTeme()},
                                 std::pair{w.GetMaxTeme(), expected.GetMaxTeme()}})
        {
            EXPECT_NEAR(got.GetX(), want.GetX(), 1e-6);
            EXPECT_NEAR(got.GetY(), want.GetY(), 1e-6);
        }
    }

    CWnd m_window;
    CDC m_surface;
    std::unique_ptr<CDynamicGfxContext> m_gc;
};

TEST_F(WheelZoomTest, NotchesScaleTheWindowAboutTheCursor)
{
    struct Case
    {
        short delta;
        double factor;
    } const cases[] = {
        {120, 5.0 / 6.0}, {240, 2.0 / 3.0}, {-120, 1.2},
        {-240, 1.4},      {600, 1.0 / 6.0}, // five notches: the linear factor
        {720, 1.0 / 6.0},                   // six would collapse the window: held at a sixth
        {-720, 2.2},
    };
    CPoint const cursor(50, 25);
    for (Case const& c : cases)
    {
        CGabarit2d const expected = Scaled(cursor, c.factor);
        m_gc->OnMouseWheel(0, c.delta, Screen(cursor));
        Pass();
        SCOPED_TRACE(c.delta);
        ExpectWindow(expected);
        EXPECT_GT(m_gc->GetVisibleWorldWindow().GetDeltaX(), 0);
    }
}

TEST_F(WheelZoomTest, PartNotchesAddUpAcrossMessages)
{
    CPoint const cursor(150, 60);
    CGabarit2d const before = m_gc->GetVisibleWorldWindow();
    CGabarit2d const expected = Scaled(cursor, 5.0 / 6.0);

    m_gc->OnMouseWheel(0, 60, Screen(cursor));
    Pass();
    ExpectWindow(before);
    m_gc->OnMouseWheel(0, 60, Screen(cursor));
    Pass();
    ExpectWindow(expected);

    // A part notch one way and a whole one back leave a part notch the other way.
    CGabarit2d const now = m_gc->GetVisibleWorldWindow();
    m_gc->OnMouseWheel(0, 100, Screen(cursor));
    m_gc->OnMouseWheel(0, -120, Screen(cursor));
    Pass();
    ExpectWindow(now);
}

TEST_F(WheelZoomTest, ControlKeyLeavesTheWheelAlone)
{
    CGabarit2d const before = m_gc->GetVisibleWorldWindow();
    m_gc->OnMouseWheel(MK_CONTROL, 120, Screen(CPoint(10, 10)));
    Pass();
    ExpectWindow(before);
}

TEST_F(WheelZoomTest, OutsideTheWindowTheWheelGoesToTheWindowUnderTheMouse)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 400, 300, 50, 50, nullptr, nullptr));
    MSG msg;
    while (::PeekMessageW(&msg, other.m_hWnd, 0, 0, PM_REMOVE))
    {
    }
    CGabarit2d const before = m_gc->GetVisibleWorldWindow();

    m_gc->OnMouseWheel(MK_RBUTTON, -240, CPoint(410, 320));
    Pass();
    ExpectWindow(before);
    EXPECT_EQ(::GetFocus(), other.m_hWnd);
    ASSERT_TRUE(::PeekMessageW(&msg, other.m_hWnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_MOUSEWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(msg.wParam), -240);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(msg.wParam), MK_RBUTTON);
    EXPECT_EQ(LOWORD(msg.lParam), 410);
    EXPECT_EQ(HIWORD(msg.lParam), 320);
    EXPECT_FALSE(::PeekMessageW(&msg, other.m_hWnd, 0, 0, PM_REMOVE));

    // Over no window of ours nothing happens.
    m_gc->OnMouseWheel(0, 120, CPoint(2000, 2000));
    Pass();
    ExpectWindow(before);
    other.DestroyWindow();
}
} // namespace wheel_zoom_test

} // namespace WheelZoomTests
