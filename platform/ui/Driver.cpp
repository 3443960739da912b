#include "ui/Driver.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <map>

namespace
{
thread_local ui::Driver* tDriver = nullptr;
struct SMarked
{
    std::vector<int> buttons;
    bool numbered = false;
};
std::map<const CDialog*, SMarked> gMessageBoxDialogs;

// A queued answer of a numbered box.
int ButtonNumber(int answer)
{
    switch (answer)
    {
    case IDOK:
    case IDYES:
        return 1;
    case IDNO:
        return 2;
    case IDCANCEL:
        return ui::kEscapeAnswer;
    default:
        return 0;
    }
}

// Prints the box as a message box of the system is printed: its caption and the texts of its
// edits and statics, one a line.
void ReportBox(CDialog& dialog, const CString& caption)
{
    std::wstring text;
    for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t kind[32] = {};
        ::GetClassNameW(child, kind, 32);
        if (std::wstring(kind) != L"Edit" && std::wstring(kind) != L"Static") continue;
        std::wstring line(::GetWindowTextLengthW(child) + 1, L'\0');
        line.resize(::GetWindowTextW(child, line.data(), static_cast<int>(line.size())));
        if (line.empty()) continue;
        if (!text.empty()) text += L"\n";
        text += line;
    }
    std::fprintf(stderr, "[MessageBox] %s\n%s\n", os::WideToUtf8(caption.GetString()).c_str(),
                 os::WideToUtf8(text).c_str());
    std::fflush(stderr);
}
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
    if (dialog) gMessageBoxDialogs[dialog] = {buttonIds, false};
}

void ui::MarkAsNumberedMessageBox(CDialog* dialog, const std::vector<int>& buttonIds)
{
    if (dialog) gMessageBoxDialogs[dialog] = {buttonIds, true};
}

void ui::UnmarkAsMessageBox(const CDialog* dialog)
{
    gMessageBoxDialogs.erase(dialog);
}

bool ui::AnswerAsMessageBox(CDialog& dialog)
{
    auto it = gMessageBoxDialogs.find(&dialog);
    if (it == gMessageBoxDialogs.end()) return false;
    const SMarked marked = it->second;
    gMessageBoxDialogs.erase(it);
    CString caption;
    dialog.GetWindowText(caption);
    ReportBox(dialog, caption);
    int answer = 0;
    int pressed = 0; // the id of the button pressed
    if (marked.numbered)
    {
        if (os::TakeMessageBoxAnswer(answer))
            answer = ButtonNumber(answer);
        else if (tDriver)
            answer = tDriver->OnNumberedMessageBox(caption.GetString());
        if (answer == kEscapeAnswer)
        {
            CancelAsByEscape(dialog);
            return true;
        }
        if (answer >= 1 && answer <= (int)marked.buttons.size()) pressed = marked.buttons[answer - 1];
    }
    else
    {
        if (!os::TakeMessageBoxAnswer(answer) && tDriver)
            answer = tDriver->OnMessageBox(L"", caption.GetString(), MB_OK);
        if (answer && std::find(marked.buttons.begin(), marked.buttons.end(), answer) != marked.buttons.end())
            pressed = answer;
    }
    if (pressed)
    {
        HWND button = ::GetDlgItem(dialog.m_hWnd, pressed);
        ::SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(pressed, BN_CLICKED), (LPARAM)button);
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
