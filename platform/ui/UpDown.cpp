#include "ui/UpDown.h"
#include "ui/ControlStates.h"
#include "ui/System.h"

#include <algorithm>

namespace
{
struct UpDownState
{
    HWND buddy = nullptr;
    // The default range runs from 100 down to 0, as on the platform.
    int low = 100;
    int high = 0;
    int pos = 0;
};
ui::ControlStates<UpDownState> gUpDowns;

void Clamp(UpDownState& s)
{
    s.pos = std::clamp(s.pos, std::min(s.low, s.high), std::max(s.low, s.high));
}

// UDS_ALIGNRIGHT and UDS_ALIGNLEFT: the control takes the buddy's height beside its edge, and
// the buddy gives up the control's width less the window edge that the two share.
void Align(HWND window, HWND buddy)
{
    DWORD style = (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
    if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !IsWindow(buddy)) return;
    RECT b;
    GetWindowRect(buddy, &b);
    HWND parent = GetParent(buddy);
    MapWindowPoints(nullptr, parent, (POINT*)&b, 2);
    int width = GetSystemMetrics(SM_CXVSCROLL), edge = GetSystemMetrics(SM_CXEDGE);
    int height = b.bottom - b.top;
    int shrink = std::min(std::max(width - edge, 0), (int)(b.right - b.left));
    if (style & UDS_ALIGNRIGHT)
    {
        SetWindowPos(window, nullptr, b.right - width, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(buddy, nullptr, 0, 0, b.right - b.left - shrink, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else
    {
        SetWindowPos(window, nullptr, b.left, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(buddy, nullptr, b.left + shrink, b.top, b.right - b.left - shrink, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
} // namespace

LRESULT CALLBACK ui::UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gUpDowns.Track(window, message))
    {
        if (message == WM_CREATE && (GetWindowLongPtrW(window, GWL_STYLE) & UDS_AUTOBUDDY))
            SendMessageW(window, UDM_SETBUDDY, (WPARAM)GetWindow(window, GW_HWNDPREV), 0);
        return 0;
    }
    UpDownState* state = gUpDowns.Find(window);
    if (!state) return DefWindowProcW(window, message, wParam, lParam);
    UpDownState& s = *state;
    switch (message)
    {
    case UDM_SETBUDDY:
    {
        HWND old = s.buddy;
        s.buddy = IsWindow((HWND)wParam) ? (HWND)wParam : nullptr;
        Align(window, s.buddy);
        return (LRESULT)old;
    }
    case UDM_GETBUDDY:
        return (LRESULT)(IsWindow(s.buddy) ? s.buddy : nullptr);
    case UDM_SETRANGE:
        s.high = (short)LOWORD(lParam);
        s.low = (short)HIWORD(lParam);
        Clamp(s);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(s.high, s.low);
    case UDM_SETRANGE32:
        s.low = (int)wParam;
        s.high = (int)lParam;
        Clamp(s);
        return 0;
    case UDM_GETRANGE32:
        if (wParam) *(int*)wParam = s.low;
        if (lParam) *(int*)lParam = s.high;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32:
    {
        int old = s.pos;
        s.pos = message == UDM_SETPOS ? (short)LOWORD(lParam) : (int)lParam;
        Clamp(s);
        return old;
    }
    case UDM_GETPOS:
        return MAKELONG(s.pos, 0);
    case UDM_GETPOS32:
        if (lParam) *(BOOL*)lParam = FALSE;
        return s.pos;
    case UDM_USERSPIN:
    {
        if (!IsWindowEnabled(window)) return 0;
        NMUPDOWN change{};
        change.iPos = s.pos;
        change.iDelta = (int)wParam;
        if (SendNotify(window, UDN_DELTAPOS, &change.hdr)) return 0;
        // The parent's handler may have destroyed the control.
        UpDownState* again = gUpDowns.Find(window);
        if (!again) return 0;
        UpDownState& t = *again;
        int lo = std::min(t.low, t.high), hi = std::max(t.low, t.high);
        long long next = (long long)t.pos + change.iDelta;
        if ((GetWindowLongPtrW(window, GWL_STYLE) & UDS_WRAP) && (next < lo || next > hi))
            next = next < lo ? hi : lo;
        t.pos = (int)std::clamp<long long>(next, lo, hi);
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
