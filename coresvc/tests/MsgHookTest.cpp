#include "coresvc/MsgHook.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MsgHookTests
{
namespace
{
std::vector<std::string> gLog;

// The window's own procedure.
LRESULT CALLBACK WindowProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    gLog.push_back("window " + std::to_string(message));
    return 7;
}

// Logs what reaches it; answers WM_USER + 1 itself and passes the rest on.
class CTraceHook : public CMsgHook
{
public:
    explicit CTraceHook(std::string name) : m_name(std::move(name)) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        gLog.push_back(m_name + " " + std::to_string(message));
        if (message == WM_USER + 1) return 100;
        const MSG& current = AfxGetThreadState()->m_lastSentMsg;
        EXPECT_EQ(current.wParam, wParam);
        EXPECT_EQ(current.lParam, lParam);
        return Default();
    }

private:
    std::string m_name;
};

class MsgHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gLog.clear();
        m_wnd.m_hWnd = ui::CreateWindowHandle(WindowProcedure);
    }
    void TearDown() override { DestroyWindow(m_wnd.m_hWnd); }

    std::vector<std::string> Send(UINT message)
    {
        gLog.clear();
        m_result = SendMessageW(m_wnd.m_hWnd, message, 5, 6);
        return gLog;
    }
    WNDPROC Procedure() const { return (WNDPROC)GetWindowLongPtrW(m_wnd.m_hWnd, GWLP_WNDPROC); }

    CWnd m_wnd;
    LRESULT m_result = 0;
};

using Log = std::vector<std::string>;

TEST_F(MsgHookTest, NewerHookFirstAndUnhookingInAnyOrder)
{
    CTraceHook older("older"), newer("newer");
    EXPECT_TRUE(older.HookWindow(&m_wnd));
    EXPECT_TRUE(newer.HookWindow(&m_wnd));
    EXPECT_NE(Procedure(), &WindowProcedure);
    const MSG before = AfxGetThreadState()->m_lastSentMsg;

    EXPECT_EQ(Send(WM_USER), (Log{"newer 1024", "older 1024", "window 1024"}));
    EXPECT_EQ(m_result, 7);
    EXPECT_EQ(Send(WM_USER + 1), (Log{"newer 1025"}));
    EXPECT_EQ(m_result, 100);
    EXPECT_EQ(AfxGetThreadState()->m_lastSentMsg.message, before.message); // restored after the call

    EXPECT_TRUE(older.HookWindow(nullptr));
    EXPECT_FALSE(older.IsHooked());
    EXPECT_TRUE(newer.IsHooked());
    EXPECT_EQ(Send(WM_USER), (Log{"newer 1024", "window 1024"}));

    EXPECT_TRUE(newer.HookWindow(nullptr));
    EXPECT_EQ(Procedure(), &WindowProcedure);
    EXPECT_EQ(Send(WM_USER), (Log{"window 1024"}));

    // Unhooking the newer first hands the window to the older.
    older.HookWindow(&m_wnd);
    newer.HookWindow(&m_wnd);
    newer.HookWindow(nullptr);
    EXPECT_EQ(Send(WM_USER), (Log{"older 1024", "window 1024"}));
    older.HookWindow(nullptr);
    EXPECT_EQ(Procedure(), &WindowProcedure);
}

TEST_F(MsgHookTest, DestroyingTheWindowUnhooksEveryHook)
{
    CTraceHook older("older"), newer("newer");
    older.HookWindow(&m_wnd);
    newer.HookWindow(&m_wnd);
    gLog.clear();
    EXPECT_TRUE(DestroyWindow(m_wnd.m_hWnd));
    // WM_NCDESTROY goes straight to the window's own procedure.
    EXPECT_EQ(gLog, (Log{"newer 2", "older 2", "window 2", "window 130"}));
    EXPECT_FALSE(older.IsHooked());
    EXPECT_FALSE(newer.IsHooked());
}

TEST_F(MsgHookTest, DestroyedHookUnhooksItself)
{
    CTraceHook older("older");
    older.HookWindow(&m_wnd);
    {
        CTraceHook newer("newer");
        newer.HookWindow(&m_wnd);
    }
    EXPECT_EQ(Send(WM_USER), (Log{"older 1024", "window 1024"}));
    {
        CTraceHook only("only");
        older.HookWindow(nullptr);
        only.HookWindow(&m_wnd);
    }
    EXPECT_EQ(Procedure(), &WindowProcedure);
    EXPECT_EQ(Send(WM_USER), (Log{"window 1024"}));
}

TEST_F(MsgHookTest, HookingTwiceAndWindowsWithoutHandle)
{
    CTraceHook hook("hook");
    hook.HookWindow(&m_wnd);
    hook.HookWindow(&m_wnd);
    EXPECT_EQ(Send(WM_USER), (Log{"hook 1024", "window 1024"}));

    CWnd noHandle;
    EXPECT_FALSE(hook.HookWindow(&noHandle));
    EXPECT_FALSE(hook.IsHooked());
    EXPECT_EQ(Procedure(), &WindowProcedure);
}

TEST_F(MsgHookTest, RunTimeClassNamesTheWindowClassAsBase)
{
    CTraceHook hook("hook");
    EXPECT_STREQ(RUNTIME_CLASS(CMsgHook)->m_lpszClassName, "CMsgHook");
    EXPECT_EQ(RUNTIME_CLASS(CMsgHook)->m_pBaseClass, RUNTIME_CLASS(CWnd));
    EXPECT_TRUE(hook.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(hook.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(m_wnd.IsKindOf(RUNTIME_CLASS(CMsgHook)));
}
} // namespace

TEST(MsgHookOnEditTest, HookSeesTheTextFirstThenTheObjectThenTheEdit)
{
    gLog.clear();
    struct Edit : CWnd
    {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_SETTEXT) gLog.push_back("object " + std::to_string(message));
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } edit;
    HWND dialog =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND control = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, dialog, (HMENU)1,
                                   nullptr, nullptr);
    ASSERT_TRUE(edit.SubclassWindow(control));
    CTraceHook hook("hook");
    ASSERT_TRUE(hook.HookWindow(&edit));
    SetWindowTextW(control, L"12.5");
    EXPECT_EQ((std::vector<std::string>{"hook 12", "object 12"}), gLog);
    wchar_t text[8];
    GetWindowTextW(control, text, 8);
    EXPECT_STREQ(L"12.5", text); // the native edit kept it
    hook.HookWindow(nullptr);
    DestroyWindow(dialog);
    EXPECT_EQ(nullptr, edit.m_hWnd);
}

} // namespace MsgHookTests
