// Helpers of the headless window tests: a dialog window with controls, and a log of the
// notifications that reach a class library dialog object.
#pragma once

#include "ui/CWnd.h"
#include "ui/Controls.h"
#include "ui/System.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest
{
// Every test of a program that includes this header starts from the default system values.
class SystemReset : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ui::System::Reset(); }
};
inline const bool kSystemResetPerTest =
    (testing::UnitTest::GetInstance()->listeners().Append(new SystemReset), true);

inline HWND Control(HWND parent, const wchar_t* cls, const wchar_t* text, int id, DWORD style,
                    RECT r = RECT{10, 10, 60, 30})
{
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, (HMENU)(intptr_t)id, nullptr, nullptr);
}

// A window object that records the WM_COMMAND notifications it gets as "id:code".
class Recorder : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        log.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return TRUE;
    }
    std::vector<std::string> log;
};
} // namespace uitest
