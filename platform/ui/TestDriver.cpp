#include "ui/TestDriver.h"
#include "classlib/CString.h"
#include "os/CodePage.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/UpDown.h"

#include <string>

namespace ui::test
{
Driver::Driver() : m_previous(ui::GetDriver())
{
    ui::SetDriver(this);
}

Driver::~Driver()
{
    if (ui::GetDriver() == this) ui::SetDriver(m_previous);
}

void Driver::ExpectDialog(int templateId, Steps steps)
{
    m_queue.push_back(Expectation{false, 0, templateId, nullptr, L"", std::move(steps)});
}

void Driver::ExpectDialog(const CRuntimeClass* runtimeClass, Steps steps)
{
    m_queue.push_back(Expectation{false, 0, 0, runtimeClass, L"", std::move(steps)});
}

void Driver::ExpectDialog(const std::wstring& caption, Steps steps)
{
    m_queue.push_back(Expectation{false, 0, 0, nullptr, caption, std::move(steps)});
}

void Driver::ExpectMessageBox(int answer)
{
    m_queue.push_back(Expectation{true, answer, 0, nullptr, L"", nullptr});
}

void Driver::OnDialog(CDialog& dialog)
{
    if (m_queue.empty())
    {
        CancelAsByEscape(dialog);
        return;
    }
    Expectation next = m_queue.front();
    CString caption;
    dialog.GetWindowText(caption);
    bool match = !next.messageBox && ((next.templateId && next.templateId == (int)dialog.GetTemplateId()) ||
                                      (next.runtimeClass && dialog.GetRuntimeClass() == next.runtimeClass) ||
                                      (!next.caption.empty() && next.caption == caption.GetString()));
    if (!match)
    {
        m_failures.push_back("unexpected dialog " + std::to_string(dialog.GetTemplateId()) + " \"" +
                             os::WideToUtf8(caption.GetString()) + "\" (" +
                             dialog.GetRuntimeClass()->m_lpszClassName + ")");
        CancelAsByEscape(dialog);
        return;
    }
    m_queue.pop_front();
    if (next.steps) next.steps(dialog);
    Pump();
}

int Driver::OnMessageBox(const wchar_t* text, const wchar_t*, UINT)
{
    if (m_queue.empty() || !m_queue.front().messageBox) return 0;
    (void)text;
    int answer = m_queue.front().answer;
    m_queue.pop_front();
    return answer;
}

void Pump()
{
    PumpMessages();
}

void Focus(HWND window)
{
    SetFocus(window);
    Pump();
}

void Type(HWND control, const std::wstring& text)
{
    Focus(control);
    for (wchar_t c : text)
    {
        PostMessageW(GetFocus() ? GetFocus() : control, WM_CHAR, c, 1);
        Pump();
    }
}

void ReplaceText(HWND control, const std::wstring& text)
{
    Focus(control);
    wchar_t cls[32];
    GetClassNameW(control, cls, 32);
    if (std::wstring(cls) == L"ComboBox")
    {
        DefWindowProcW(control, WM_SETTEXT, 0, (LPARAM)text.c_str());
        SendMessageW(control, CB_SETCURSEL, (WPARAM)-1, 0);
        DefWindowProcW(control, WM_SETTEXT, 0, (LPARAM)text.c_str());
        NotifyParent(control, CBN_EDITUPDATE);
        NotifyParent(control, CBN_EDITCHANGE);
    }
    else
    {
        SendMessageW(control, EM_SETSEL, 0, -1);
        SendMessageW(control, EM_REPLACESEL, TRUE, (LPARAM)text.c_str());
    }
    Pump();
}

void Key(int virtualKey, bool shift)
{
    if (shift) SetKeyDown(VK_SHIFT, true);
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    SetKeyDown(virtualKey, true);
    if (target)
    {
        PostMessageW(target, WM_KEYDOWN, (WPARAM)virtualKey, 1);
        Pump();
    }
    SetKeyDown(virtualKey, false);
    target = GetFocus() ? GetFocus() : GetActiveWindow();
    if (target)
    {
        PostMessageW(target, WM_KEYUP, (WPARAM)virtualKey, 1);
        Pump();
    }
    if (shift) SetKeyDown(VK_SHIFT, false);
}

void Click(HWND window)
{
    RECT r;
    if (!GetWindowRect(window, &r)) return;
    ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, GetAncestor(window, GA_ROOT));
}

namespace
{
void Mouse(HWND window, UINT message, POINT screen)
{
    POINT p = screen;
    ScreenToClient(window, &p);
    PostMessageW(window, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(p.x, p.y));
    Pump();
}
} // namespace

void ClickAt(POINT screen, HWND topLevel)
{
    if (!topLevel) topLevel = GetActiveWindow();
    HWND target = GetCapture() ? GetCapture() : ChildWindowFromScreenPoint(topLevel, screen);
    if (!target) return;
    Mouse(target, WM_LBUTTONDOWN, screen);
    target = GetCapture() ? GetCapture() : target;
    if (IsWindow(target)) Mouse(target, WM_LBUTTONUP, screen);
}

void SelectItem(HWND combo, int index)
{
    Focus(combo);
    SendMessageW(combo, CBM_USERPICK, (WPARAM)index, 0);
    Pump();
}

void DropDown(HWND combo, bool dropped)
{
    SendMessageW(combo, CB_SHOWDROPDOWN, dropped, 0);
    Pump();
}

void Spin(HWND updown, int delta)
{
    SendMessageW(updown, UDM_USERSPIN, (WPARAM)delta, 0);
    Pump();
}

void SelectTreeItem(HWND tree, HTREEITEM item)
{
    Focus(tree);
    SendMessageW(tree, TVM_USERSELECT, 0, (LPARAM)item);
    Pump();
}
} // namespace ui::test
