/*
 * Sets colours, metrics and monitors through ui::System and checks that the plain Win32 calls give
 * them back. The setters and the Win32 readers share one state, so a test changes it on one side
 * and looks from the other. A colour change is also followed through the message it sends, which a
 * replaced window procedure records in a global list. Monitor handles come from SetMonitors and
 * hold until the next call replaces them.
 */
#include "testkit/UiFixture.h"
#include "gfx/Gdi.h"
#include "ui/System.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <vector>

namespace SystemTests
{
namespace
{
// Windows in the order the message reached them. It is global because a window procedure gets no
// context pointer, and it must be cleared before the change under test.
std::vector<HWND> gColourChanges;

// Takes the place of a window's own procedure and passes messages to DefWindowProcW, so a
// subclassed button or dialog loses its own behaviour.
LRESULT CALLBACK CountColourChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOLORCHANGE) gColourChanges.push_back(window);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The fallback cannot be mistaken for a colour: RGB() leaves the top byte zero.
COLORREF BrushColour(HBRUSH brush)
{
    LOGBRUSH logBrush{};
    return GetObjectW(brush, sizeof logBrush, &logBrush) ? logBrush.lbColor : 0xFFFFFFFF;
}
} // namespace

TEST(UiSystemTest, ClassicColoursAndTheirBrushes)
{
    struct
    {
        int index;
        COLORREF colour;
    } const cases[] = {
        {COLOR_BTNFACE, RGB(212, 208, 200)},
        {COLOR_MENU, RGB(212, 208, 200)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {COLOR_3DSHADOW, RGB(128, 128, 128)},
        {COLOR_3DHILIGHT, RGB(255, 255, 255)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.colour, GetSysColor(c.index)) << c.index;
        EXPECT_EQ(c.colour, BrushColour(GetSysColorBrush(c.index))) << c.index;
    }
    // GetSysColor has no error value, and 0 is also black, as COLOR_BTNTEXT is. Only the null
    // brush tells an unknown index from a black one.
    EXPECT_EQ(0u, GetSysColor(-1));
    EXPECT_EQ(0u, GetSysColor(31));
    EXPECT_EQ(nullptr, GetSysColorBrush(31));

    // The brush is the system's: deleting it does nothing, and it follows the colour.
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_FALSE(DeleteObject(face));
    EXPECT_EQ(face, GetSysColorBrush(COLOR_BTNFACE));
    // The handle fetched before the change is read again after it, so code that keeps a system
    // brush need not fetch it anew.
    ui::System::SetColor(COLOR_BTNFACE, RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(RGB(1, 2, 3), BrushColour(face));
    ui::System::Reset();
    EXPECT_EQ(RGB(212, 208, 200), BrushColour(face));
}

TEST(UiSystemTest, ColourChangeReachesEveryWindow)
{
    // Three levels of nesting and a second top-level window, so that neither depth nor a missing
    // parent hides a window from the broadcast.
    HWND top =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND child = uitest::Control(top, L"Button", L"", 1, 0);
    HWND grandChild = uitest::Control(child, L"Static", L"", 2, 0);
    HWND other =
        CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (HWND w : {top, child, grandChild, other})
        SetWindowLongPtrW(w, GWLP_WNDPROC, (LONG_PTR)CountColourChanges);
    // A class library object hears it as OnSysColorChange.
    struct Listener : CWnd
    {
        void OnSysColorChange() override { ++changes; }
        int changes = 0;
    } listener;
    // Created after the loop above, so it keeps the class library's procedure and is counted by
    // its own member, not in gColourChanges.
    listener.CreateEx(0, L"Static", L"", WS_CHILD, 0, 0, 5, 5, top, (HMENU)3);
    gColourChanges.clear();
    ui::System::SetColor(COLOR_WINDOW, RGB(250, 250, 250));
    // Comparing whole vectors checks the order, parent before child and one tree before the next,
    // and also that no window is told twice.
    EXPECT_EQ((std::vector<HWND>{top, child, grandChild, other}), gColourChanges);
    EXPECT_EQ(1, listener.changes);
    // Takes its descendants along, the listener's window included; the other window has no parent
    // and needs its own call.
    DestroyWindow(top);
    DestroyWindow(other);
}

TEST(UiSystemTest, MetricsAndDpi)
{
    struct
    {
        int index;
        int value;
    } const cases[] = {
        {SM_CXEDGE, 2},    {SM_CXVSCROLL, 17}, {SM_CXSCREEN, 1920}, {SM_CYSCREEN, 1080}, {SM_CXICON, 32},
        {SM_CXSMICON, 16}, {SM_CYBORDER, 1},   {SM_CXDRAG, 4},      {SM_CMONITORS, 1},   {9999, 0},
    };
    // An index without a metric, such as 9999, reads as 0.
    for (const auto& c : cases)
        EXPECT_EQ(c.value, GetSystemMetrics(c.index)) << c.index;
    HDC screen = CreateCompatibleDC(nullptr);
    EXPECT_EQ(96, GetDeviceCaps(screen, LOGPIXELSY));
    DeleteDC(screen);

    ui::System::SetMetric(SM_CXVSCROLL, 21);
    EXPECT_EQ(21, GetSystemMetrics(SM_CXVSCROLL));
    // The screen is the primary monitor.
    ui::System::SetMonitors(
        {{RECT{0, 0, 1280, 1024}, RECT{0, 0, 1280, 984}}, {RECT{1280, 0, 3200, 1080}, {}}});
    // The size is that of the first monitor alone: 1280 by 1024, with the 1920 by 1080 of the
    // second not added.
    EXPECT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(1024, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(2, GetSystemMetrics(SM_CMONITORS));
}

TEST(UiSystemTest, MonitorsByPointRectAndWindow)
{
    // The right monitor starts 200 above the primary, so valid points on it can have a negative y.
    // Its work area ends 24 short of its bottom, the left one 40 short.
    const RECT leftWork{0, 0, 1920, 1040}, rightArea{1920, -200, 3200, 824}, rightWork{1920, -200, 3200, 800};
    std::vector<HMONITOR> m =
        ui::System::SetMonitors({{RECT{0, 0, 1920, 1080}, leftWork}, {rightArea, rightWork}});
    ASSERT_EQ(2u, m.size());
    struct
    {
        POINT point;
        DWORD flags;
        HMONITOR expected;
    } const points[] = {
        {{5, 5}, MONITOR_DEFAULTTONULL, m[0]},         {{1919, 1079}, MONITOR_DEFAULTTONULL, m[0]},
        {{1920, 0}, MONITOR_DEFAULTTONULL, m[1]},      {{1920, -1}, MONITOR_DEFAULTTONULL, m[1]},
        {{100, -1}, MONITOR_DEFAULTTONULL, nullptr},   {{100, -1}, MONITOR_DEFAULTTOPRIMARY, m[0]},
        {{100, -1}, MONITOR_DEFAULTTONEAREST, m[0]},   {{3000, 900}, MONITOR_DEFAULTTONEAREST, m[1]},
        {{3000, 900}, MONITOR_DEFAULTTOPRIMARY, m[0]},
    };
    // Right and bottom edges are exclusive: x 1919 is on the left monitor, 1920 on the right. The
    // point (3000, 900) lies just below the right monitor's bottom of 824 but over 1000 from the
    // left one, so nearest and primary give different answers.
    for (const auto& p : points)
        EXPECT_EQ(p.expected, MonitorFromPoint(p.point, p.flags)) << p.point.x << "," << p.point.y;

    // A window belongs to the monitor with most of it.
    HWND window =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 1800, 100, 300, 100, nullptr, nullptr, nullptr, nullptr);
    // The window spans x 1800 to 2100: 120 wide on the left monitor, 180 on the right. Moved to
    // 1700 it has 220 on the left and 80 on the right.
    EXPECT_EQ(m[1], MonitorFromWindow(window, MONITOR_DEFAULTTONULL));
    MoveWindow(window, 1700, 100, 300, 100, FALSE);
    EXPECT_EQ(m[0], MonitorFromWindow(window, MONITOR_DEFAULTTONULL));
    // An empty window far outside overlaps no monitor, so the flag decides. The right monitor is
    // nearer: 1800 across and about 4180 down, against 3080 and 3920.
    MoveWindow(window, 5000, 5000, 0, 0, FALSE);
    EXPECT_EQ(nullptr, MonitorFromWindow(window, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(m[1], MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    DestroyWindow(window);
    // A destroyed window has no rectangle to measure from, so even the nearest monitor becomes the
    // primary.
    EXPECT_EQ(m[0], MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
    EXPECT_EQ(m[0], MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    EXPECT_EQ(nullptr, MonitorFromWindow(window, MONITOR_DEFAULTTONULL));

    MONITORINFOEXW info{};
    // The size tells the call which structure it got; the larger one also receives the device
    // name, whose number counts from 1.
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoW(m[1], &info));
    EXPECT_EQ(CRect(rightArea), CRect(info.rcMonitor));
    EXPECT_EQ(CRect(rightWork), CRect(info.rcWork));
    EXPECT_EQ(0u, info.dwFlags);
    EXPECT_STREQ(L"\\\\.\\DISPLAY2", info.szDevice);
    MONITORINFO plain{};
    plain.cbSize = sizeof plain;
    ASSERT_TRUE(GetMonitorInfoW(m[0], &plain));
    EXPECT_EQ(MONITORINFOF_PRIMARY, plain.dwFlags);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(CRect(leftWork), CRect(work));
}

TEST(UiSystemTest, FailedMonitorReadsLeaveTheInfoUnchanged)
{
    HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(nullptr, primary);
    // Values that no monitor here has, so a partial write by a failing call would show.
    const RECT marker{7, 7, 7, 7};
    MONITORINFO info{sizeof info, marker, marker, 9};
    ui::System::SetMonitorReadable(primary, false);
    EXPECT_EQ(primary, MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL)); // still found
    EXPECT_FALSE(GetMonitorInfoW(primary, &info));
    ui::System::SetMonitorReadable(primary, true);
    // A size matching neither structure is refused, though the monitor can be read again by now.
    info.cbSize = sizeof info + 1;
    EXPECT_FALSE(GetMonitorInfoW(primary, &info));
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetMonitorInfoW((HMONITOR)0x1234, &info));
    EXPECT_EQ(CRect(marker), CRect(info.rcMonitor));
    EXPECT_EQ(9u, info.dwFlags);
    // Replaced monitors are gone.
    ui::System::SetMonitors({{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 600}}});
    // Size and readability are in order here, so the refusal comes from the old handle itself.
    EXPECT_FALSE(GetMonitorInfoW(primary, &info));
    EXPECT_FALSE(SystemParametersInfoW(0x0029, 0, &info.rcWork, 0));
}

} // namespace SystemTests
