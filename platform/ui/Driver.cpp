#include "ui/Driver.h"
#include "os/MessageBox.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <map>

namespace
{
thread_local ui::Driver* tDriver = nullptr;
std::map<const CDialog*, std::vector<int>> gMessageBoxDialogs;
} // namespace

void ui::SetDriver(Driver* driver)
{
    tDriver = driver;
}

ui::Driver* ui::GetDriver()
{
    return tDriver;
}

void ui::MarkAsMessageBox(CDialog* dialog, const std::vector<int>& buttonIds)
{
    if (dialog) gMessageBoxDialogs[dialog] = buttonIds;
}

void ui::UnmarkAsMessageBox(const CDialog* dialog)
{
    gMessageBoxDialogs.erase(dialog);
}

bool ui::AnswerAsMessageBox(CDialog& dialog)
{
    auto it = gMessageBoxDialogs.find(&dialog);
    if (it == gMessageBoxDialogs.end()) return false;
    std::vector<int> buttons = it->second;
    gMessageBoxDialogs.erase(it);
    int answer = 0;
    if (!os::TakeMessageBoxAnswer(answer) && tDriver)
    {
        CString caption;
        dialog.GetWindowText(caption);
        answer = tDriver->OnMessageBox(L"", caption.GetString(), MB_OK);
    }
    if (answer && std::find(buttons.begin(), buttons.end(), answer) != buttons.end())
    {
        HWND button = ::GetDlgItem(dialog.m_hWnd, answer);
        ::SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), (LPARAM)button);
    }
    else
        test::Key(VK_RETURN);
    ui::PumpMessages();
    return true;
}

void ui::CancelAsByEscape(CDialog& dialog)
{
    HWND target = GetFocus();
    if (!target || (target != dialog.m_hWnd && !IsChild(dialog.m_hWnd, target))) target = dialog.m_hWnd;
    PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(target, WM_KEYUP, VK_ESCAPE, 0);
    PumpMessages();
}
