// Keyboard focus, key states and the keyboard handling of dialogs.
#include "ui/Controls.h"
#include "ui/Mouse.h"
#include "ui/WindowProc.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
HWND gFocus = nullptr;
std::set<int> gDownKeys;

DWORD Style(HWND window)
{
    return (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
}

bool Usable(HWND window)
{
    DWORD style = Style(window);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The controls of the dialog in tab order, entering visible, enabled child dialogs that hold
// controls of their own (WS_EX_CONTROLPARENT).
void TabOrder(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!Usable(child)) continue;
        if (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            TabOrder(child, out);
        else if (Style(child) & WS_TABSTOP)
            out.push_back(child);
    }
}

// The dialog's control that holds the window (the window itself, or its ancestor below the
// dialog), so that a focused window inside a control counts as the control.
HWND ControlOf(HWND dialog, HWND window)
{
    while (window && GetParent(window) && GetParent(window) != dialog &&
           !(GetWindowLongPtrW(GetParent(window), GWL_EXSTYLE) & WS_EX_CONTROLPARENT))
        window = GetParent(window);
    return window;
}

void FocusControl(HWND dialog, HWND control)
{
    SendMessageW(dialog, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
}

// The default button's id; IDOK when the dialog has none.
int DefaultId(HWND dialog)
{
    LRESULT r = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(r) == DC_HASDEFID ? LOWORD(r) : 1;
}
} // namespace

HWND SetFocus(HWND window)
{
    HWND old = IsWindow(gFocus) ? gFocus : nullptr;
    if (window)
    {
        if (!IsWindow(window) || !Usable(window)) return nullptr;
        if (window == old) return old;
    }
    gFocus = window;
    if (window) SetActiveWindow(window);
    if (old) SendMessageW(old, WM_KILLFOCUS, (WPARAM)window, 0);
    // A handler that moved the focus meanwhile has the last word.
    if (window && gFocus == window && IsWindow(window)) SendMessageW(window, WM_SETFOCUS, (WPARAM)old, 0);
    return old;
}

HWND GetFocus()
{
    return IsWindow(gFocus) ? gFocus : nullptr;
}

short GetKeyState(int virtualKey)
{
    // Shift, Ctrl and Alt are down when either of their sides is.
    int left = 0;
    switch (virtualKey)
    {
    case VK_SHIFT:
        left = VK_LSHIFT;
        break;
    case VK_CONTROL:
        left = VK_LCONTROL;
        break;
    case VK_MENU:
        left = VK_LMENU;
        break;
    }
    bool down = gDownKeys.count(virtualKey) || (left && (gDownKeys.count(left) || gDownKeys.count(left + 1)));
    return down ? (short)0x8000 : 0;
}

void ui::SetKeyDown(int virtualKey, bool down)
{
    if (down)
        gDownKeys.insert(virtualKey);
    else
        gDownKeys.erase(virtualKey);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> order;
    TabOrder(dialog, order);
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), control);
    if (it == order.end()) return previous ? order.back() : order.front();
    size_t i = (size_t)(it - order.begin()), n = order.size();
    return order[previous ? (i + n - 1) % n : (i + 1) % n];
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    // The group runs from a WS_GROUP control (or the first) to the control before the next one.
    std::vector<HWND> group;
    HWND parent = control ? GetParent(control) : dialog;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if ((Style(child) & WS_GROUP) && !group.empty())
        {
            if (std::find(group.begin(), group.end(), control) != group.end()) break;
            group.clear();
        }
        group.push_back(child);
    }
    auto it = std::find(group.begin(), group.end(), control);
    if (it == group.end()) return nullptr;
    size_t i = (size_t)(it - group.begin()), n = group.size();
    for (size_t k = 1; k < n; ++k)
    {
        HWND next = group[previous ? (i + n - k) % n : (i + k) % n];
        if (Usable(next)) return next;
    }
    return control;
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), (LPARAM)GetDlgItem(dialog, 2));
        return 0;
    case DM_GETDEFID:
    {
        // 0 when neither the template nor DM_SETDEFID named a default button.
        LONG_PTR id = GetWindowLongPtrW(dialog, DWLP_USER + 8);
        return id ? MAKELONG((int)id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        SetWindowLongPtrW(dialog, DWLP_USER + 8, (LONG_PTR)wParam);
        return TRUE;
    case WM_NEXTDLGCTL:
    {
        HWND next = lParam ? (HWND)wParam : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (!next) return 0;
        SetFocus(next);
        if (GetFocus() == next && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
            SendMessageW(next, EM_SETSEL, 0, -1);
        return 0;
    }
    case WM_GETDLGCODE:
        return 0;
    }
    return DefWindowProcW(dialog, message, wParam, lParam);
}

BOOL IsDialogMessageW(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
    if (key)
    {
        int vk = (int)msg->wParam;
        LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, (LPARAM)msg);
        bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
        if (msg->message == WM_CHAR && (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) && !wantsAll)
            return TRUE; // the key did its work at WM_KEYDOWN
        if (msg->message == WM_KEYDOWN && !wantsAll)
        {
            HWND focus = GetFocus();
            switch (vk)
            {
            case VK_TAB:
                if (code & DLGC_WANTTAB) break;
                FocusControl(dialog,
                             GetNextDlgTabItem(dialog, ControlOf(dialog, focus), GetKeyState(VK_SHIFT) < 0));
                return TRUE;
            case VK_RETURN:
            {
                HWND target = nullptr;
                if (focus &&
                    (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                    target = focus;
                int id = target ? GetDlgCtrlID(target) : DefaultId(dialog);
                if (!target) target = GetDlgItem(dialog, id);
                if (target && !IsWindowEnabled(target)) return TRUE;
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)target);
                return TRUE;
            }
            case VK_ESCAPE:
            {
                HWND cancel = GetDlgItem(dialog, 2);
                if (cancel && !IsWindowEnabled(cancel)) return TRUE;
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), (LPARAM)cancel);
                return TRUE;
            }
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                if (code & DLGC_WANTARROWS) break;
                if (HWND next = GetNextDlgGroupItem(dialog, focus, vk == VK_LEFT || vk == VK_UP))
                {
                    SetFocus(next);
                    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                        SendMessageW(next, BM_CLICK, 0, 0);
                }
                return TRUE;
            }
        }
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}
