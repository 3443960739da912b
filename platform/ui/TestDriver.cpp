/*
 * Stands in for the user in dialog tests: Driver answers modal windows from a queue of
 * expectations, and the free functions after it send the input a user would cause. The Expect
 * functions append to m_queue; the On functions look at the front entry, remove it when it fits
 * and act on it. An entry is removed before its steps run, because the steps may open a nested
 * dialog that takes the next one. Mismatches are collected in m_failures instead of being thrown.
 */
#include "ui/TestDriver.h"
#include "classlib/CString.h"
#include "os/CodePage.h"
#include "host/ColorIndex.h"
#include "ui/CDialog.h"
#include "ui/CFileDialog.h"
#include "ui/Controls.h"
#include "ui/InputLoop.h"
#include "ui/Mouse.h"
#include "ui/UpDown.h"

#include <cwchar>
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
    m_queue.push_back(Expectation{Kind::Dialog, 0, false, templateId, nullptr, L"", 0, std::move(steps)});
}

void Driver::ExpectDialog(const CRuntimeClass* runtimeClass, Steps steps)
{
    m_queue.push_back(Expectation{Kind::Dialog, 0, false, 0, runtimeClass, L"", 0, std::move(steps)});
}

void Driver::ExpectDialog(const std::wstring& caption, Steps steps)
{
    m_queue.push_back(Expectation{Kind::Dialog, 0, false, 0, nullptr, caption, 0, std::move(steps)});
}

void Driver::ExpectMessageBox(int answer)
{
    m_queue.push_back(Expectation{Kind::MessageBox, answer, false, 0, nullptr, L"", 0, nullptr});
}

void Driver::ExpectMenu(int index)
{
    m_queue.push_back(Expectation{Kind::Menu, index, index < 0, 0, nullptr, L"", 0, nullptr});
}

void Driver::ExpectFile(std::optional<std::wstring> path, int filterIndex, Steps steps)
{
    // The caption field carries the path and answer carries the filter. A missing path is kept as
    // cancel, so that an empty path is not taken for Cancel.
    m_queue.push_back(
        Expectation{Kind::File, filterIndex, !path, 0, nullptr, path.value_or(L""), 0, std::move(steps)});
}

void Driver::ExpectColor(std::optional<COLORREF> colour)
{
    m_queue.push_back(Expectation{Kind::Color, 0, !colour, 0, nullptr, L"", colour.value_or(0), nullptr});
}

void Driver::ExpectColorIndex(std::optional<int> index)
{
    m_queue.push_back(Expectation{Kind::ColorIndex, index.value_or(0), !index, 0, nullptr, L"", 0, nullptr});
}

// Only looks at the queue: the entry stays until the caller removes it, and the pointer is dead
// after pop_front, so callers copy what they need first. An empty queue gives null without noting
// a failure.
const Driver::Expectation* Driver::Next(Kind kind, const char* what)
{
    if (m_queue.empty()) return nullptr;
    if (m_queue.front().kind == kind) return &m_queue.front();
    m_failures.push_back(std::string("unexpected ") + what);
    return nullptr;
}

// Any one criterion is enough. A 0 id, a null class or an empty caption means not set and matches
// nothing. The class must be exactly the same; a derived one does not match.
bool Driver::Matches(const Expectation& next, const CDialog& dialog) const
{
    CString caption;
    dialog.GetWindowText(caption);
    return next.kind == Kind::Dialog &&
           ((next.templateId && next.templateId == (int)dialog.GetTemplateId()) ||
            (next.runtimeClass && dialog.GetRuntimeClass() == next.runtimeClass) ||
            (!next.caption.empty() && next.caption == caption.GetString()));
}

bool Driver::TakesDialog(const CDialog& dialog) const
{
    return !m_queue.empty() && Matches(m_queue.front(), dialog);
}

void Driver::OnDialog(CDialog& dialog)
{
    if (m_queue.empty())
    {
        CancelAsByEscape(dialog);
        return;
    }
    // File dialogs are settled here by kind alone, so an entry from ExpectDialog never matches
    // one.
    if (dialog.IsKindOf(RUNTIME_CLASS(CFileDialog)))
    {
        const Expectation* next = Next(Kind::File, "file dialog");
        if (!next)
        {
            CancelAsByEscape(dialog);
            return;
        }
        Expectation file = *next;
        m_queue.pop_front();
        if (file.steps) file.steps(dialog);
        // The steps run even when the answer is Cancel. They may also have closed the dialog, so
        // its window and ended state are tested before a file is chosen.
        if (file.cancel)
            CancelAsByEscape(dialog);
        else if (IsWindow(dialog.m_hWnd) && !dialog.IsEnded() &&
                 !ChooseFile(dialog, file.caption, file.answer))
            m_failures.push_back("the file dialog has no filter " + std::to_string(file.answer));
        Pump();
        return;
    }
    Expectation next = m_queue.front();
    CString caption;
    dialog.GetWindowText(caption);
    if (!Matches(next, dialog))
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

// The text is not checked. With an empty queue or another kind in front the result is 0, no
// failure is noted and the entry stays.
int Driver::OnMessageBox(const wchar_t* text, const wchar_t*, UINT)
{
    if (m_queue.empty() || m_queue.front().kind != Kind::MessageBox) return 0;
    (void)text;
    int answer = m_queue.front().answer;
    m_queue.pop_front();
    return answer;
}

int Driver::OnPopupMenu(const ShownMenu& menu)
{
    const Expectation* next = Next(Kind::Menu, "popup menu");
    if (!next) return -1;
    int index = next->cancel ? -1 : next->answer;
    m_queue.pop_front();
    if (index >= 0 && !menu.CanChoose(index))
    {
        m_failures.push_back("menu item " + std::to_string(index) + " cannot be chosen");
        return -1;
    }
    return index;
}

bool Driver::OnColorDialog(COLORREF& colour)
{
    const Expectation* next = Next(Kind::Color, "colour dialog");
    if (!next) return false;
    bool picked = !next->cancel;
    if (picked) colour = next->colour;
    m_queue.pop_front();
    return picked;
}

// index is written only on success; a cancelled or refused choice leaves the caller's value alone
// but still uses up the entry.
bool Driver::OnColorIndexDialog(int& index, bool allowMetaColor)
{
    const Expectation* next = Next(Kind::ColorIndex, "colour index dialog");
    if (!next) return false;
    Expectation e = *next;
    m_queue.pop_front();
    if (e.cancel) return false;
    if (!host::IsColorIndexChoosable(e.answer, allowMetaColor))
    {
        m_failures.push_back("colour index " + std::to_string(e.answer) + " cannot be chosen");
        return false;
    }
    index = e.answer;
    return true;
}

void Pump()
{
    // A control's nested loop takes the messages itself.
    if (!InInputLoop()) PumpMessages();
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
        // The focus is read again for each character because handling the one before may have
        // moved it.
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
        // Removing the list selection also clears the edit text of a combo box, so the text is set
        // again afterwards.
        DefWindowProcW(control, WM_SETTEXT, 0, (LPARAM)text.c_str());
        // A combo box does not notify its parent of text or a selection set from code, so both
        // notices of an edit are sent by hand, update before change as Windows orders them.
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
    // Looked up again since the key press may have moved the focus or closed the window: a Tab can
    // go down in one control and up in the next.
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
    // The click goes by position, so a child under the centre receives it instead of the window.
    // {100,50,180,74} is clicked at (140,62).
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
    // A window that took the capture on the press gets the release too, and a window destroyed by
    // the press gets none.
    target = GetCapture() ? GetCapture() : target;
    if (IsWindow(target)) Mouse(target, WM_LBUTTONUP, screen);
}

void SelectItem(HWND control, int index)
{
    Focus(control);
    wchar_t cls[32];
    GetClassNameW(control, cls, 32);
    SendMessageW(control, wcscasecmp(cls, L"ListBox") == 0 ? LBM_USERPICK : CBM_USERPICK, (WPARAM)index, 0);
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

bool EditCell(HWND grid, int row, int col, const std::wstring& text, int endKey)
{
    Focus(grid);
    HWND edit = (HWND)SendMessageW(grid, GRIDM_EDITCELL, MAKEWPARAM(row, col), 0);
    Pump();
    if (!edit || !IsWindow(edit)) return false;
    ReplaceText(edit, text);
    Key(endKey);
    // True says that the editor opened, not that the grid accepted the text; ending with Escape
    // gives true as well.
    return true;
}

bool RClickCell(HWND grid, int row, int col)
{
    RECT rect{};
    // The row travels in the low word and the column in the high word, so both must fit 16 bits.
    if (!SendMessageW(grid, GRIDM_GETCELLRECT, MAKEWPARAM(row, col), (LPARAM)&rect)) return false;
    Pump();
    MouseClick(grid, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, Button::Right);
    return true;
}
} // namespace ui::test
