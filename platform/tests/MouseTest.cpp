#include "os/Clock.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MouseTests
{
namespace
{
// An edit control, subclassed, that logs what the mouse, the keys and its timer bring it.
class WatchedEdit : public CWnd
{
public:
    void OnMouseMove(UINT flags, CPoint p) override { Log("move", flags, p); }
    void OnLButtonDown(UINT flags, CPoint p) override { Log("ldown", flags, p); }
    void OnLButtonUp(UINT flags, CPoint p) override { Log("lup", flags, p); }
    void OnRButtonDown(UINT flags, CPoint p) override { Log("rdown", flags, p); }
    void OnMButtonDown(UINT flags, CPoint p) override { Log("mdown", flags, p); }
    void OnMButtonUp(UINT flags, CPoint p) override { Log("mup", flags, p); }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint p) override
    {
        Log("wheel" + std::to_string(delta), flags, p);
        return TRUE;
    }
    BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) override
    {
        cursorAsks += wnd == this && hit == HTCLIENT && message ? 1 : 0;
        return TRUE;
    }
    void OnKeyDown(UINT key, UINT, UINT) override
    {
        log.push_back("key" + std::to_string(key) + (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
    }
    void OnTimer(UINT_PTR id) override { ticks += id == 9009 ? 1 : 0; }

    void Log(const std::string& what, UINT flags, CPoint p)
    {
        log.push_back(what + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y));
    }
    std::vector<std::string> log;
    int cursorAsks = 0;
    int ticks = 0;
};

struct Fixture
{
    Fixture()
    {
        dialog = CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
        HWND handle = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 20, 80, 30, dialog,
                                      (HMENU)1001, nullptr, nullptr);
        edit.SubclassWindow(handle);
    }
    ~Fixture() { DestroyWindow(dialog); }
    HWND dialog;
    WatchedEdit edit;
};
} // namespace

TEST(MouseTest, StepsBringTheControlMouseKeyWheelAndTimerMessages)
{
    os::Clock::SetFake(true);
    Fixture f;
    using ui::test::Button;
    ui::test::MouseMove(f.edit, POINT{5, 6});
    ui::test::MouseDown(f.edit, POINT{5, 6}, Button::Left, MK_CONTROL);
    ui::test::MouseMove(f.edit, POINT{7, 8});
    ui::test::MouseUp(f.edit, POINT{7, 8});
    ui::test::MouseDown(f.edit, POINT{1, 2}, Button::Middle);
    ui::test::MouseUp(f.edit, POINT{1, 2}, Button::Middle);
    ui::test::MouseDown(f.edit, POINT{3, 3}, Button::Right, MK_SHIFT);
    ui::test::MouseUp(f.edit, POINT{3, 3}, Button::Right);
    ui::test::Wheel(f.edit, -WHEEL_DELTA, MK_CONTROL);
    ui::test::Focus(f.edit);
    ui::SetKeyDown(VK_CONTROL, true);
    ui::test::Key('A');
    ui::SetKeyDown(VK_CONTROL, false);
    ui::test::Key(VK_DELETE);
    EXPECT_EQ((std::vector<std::string>{"move 0 5,6", "ldown 9 5,6", "move 1 7,8", "lup 0 7,8",
                                        "mdown 16 1,2", "mup 0 1,2", "rdown 6 3,3",
                                        // The wheel's point is the cursor's, on the screen.
                                        "wheel-120 8 113,73", "key65 ctrl", "key46"}),
              f.edit.log);
    EXPECT_EQ(8, f.edit.cursorAsks);
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(CPoint(113, 73), CPoint(cursor));
    EXPECT_EQ(0, GetKeyState(VK_LBUTTON));

    f.edit.SetTimer(9009, 100, nullptr);
    ui::test::AdvanceClock(1000);
    EXPECT_EQ(10, f.edit.ticks);
    os::Clock::SetFake(false);
}

TEST(MouseTest, GenericModifierKeysFollowEitherSide)
{
    struct Case
    {
        std::vector<int> down;
        int asked;
        bool isDown;
    } cases[] = {
        {{VK_CONTROL}, VK_CONTROL, true},
        {{VK_LCONTROL}, VK_CONTROL, true},
        {{VK_RCONTROL}, VK_CONTROL, true},
        {{VK_LCONTROL}, VK_RCONTROL, false},
        // AltGr: right Alt with left Ctrl.
        {{VK_RMENU, VK_LCONTROL}, VK_MENU, true},
        {{VK_RMENU, VK_LCONTROL}, VK_CONTROL, true},
        {{VK_RMENU, VK_LCONTROL}, VK_RMENU, true},
        {{VK_RMENU}, VK_LMENU, false},
        {{VK_RSHIFT}, VK_SHIFT, true},
        {{VK_SHIFT}, VK_CONTROL, false},
    };
    for (const Case& c : cases)
    {
        for (int key : c.down)
            ui::SetKeyDown(key, true);
        EXPECT_EQ(c.isDown, GetKeyState(c.asked) < 0) << c.asked;
        for (int key : c.down)
            ui::SetKeyDown(key, false);
    }
}

TEST(MouseTest, WindowFromPointFindsTheDeepestVisibleWindowOfTheTopmost)
{
    // What lies outside both dialogs: nothing, or the host's frame when an earlier test made it.
    const HWND background = WindowFromPoint(POINT{99, 75});
    Fixture below, above;
    EXPECT_EQ(above.edit.m_hWnd, WindowFromPoint(POINT{115, 75}));
    EXPECT_EQ(above.dialog, WindowFromPoint(POINT{105, 55}));
    ShowWindow(above.dialog, SW_HIDE);
    EXPECT_EQ(below.edit.m_hWnd, WindowFromPoint(POINT{115, 75}));
    EXPECT_EQ(background, WindowFromPoint(POINT{99, 75}));
    POINT p{115, 75};
    ASSERT_TRUE(ScreenToClient(below.edit, &p));
    EXPECT_EQ(CPoint(5, 5), CPoint(p));
}

} // namespace MouseTests
