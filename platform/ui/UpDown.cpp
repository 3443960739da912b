/*
 * Runs the up-down control: a position kept within a range, shown in a buddy window and moved in
 * steps. UpDownProc finds the control's UpDownState for each message, and the helpers above it
 * carry the position to and from the buddy's text, place the two windows side by side and subclass
 * the buddy for its arrow keys. An arrow key in the buddy comes back as UDM_USERSPIN, which asks
 * the parent before the position moves. The subclassed buddies sit in a table of their own under
 * gArrowMutex, apart from the controls' states.
 */
#include "ui/UpDown.h"
#include "ui/ControlStates.h"
#include "ui/Paint.h"
#include "ui/System.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>

namespace
{
// The position stays between the smaller and the larger of low and high; either of the two may be
// the larger.
struct UpDownState
{
    HWND buddy = nullptr;
    // The default range runs from 100 down to 0, as on the platform.
    int low = 100;
    int high = 0;
    int pos = 0;
};
ui::ControlStates<UpDownState> gUpDowns;

DWORD Style(HWND window)
{
    return (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
}

// UDS_SETBUDDYINT: the buddy shows the position in decimal, in groups of three digits unless
// UDS_NOTHOUSANDS.
void SetBuddyInt(HWND window, const UpDownState& s)
{
    DWORD style = Style(window);
    if (!(style & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return;
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int.
    std::wstring digits = std::to_wstring(s.pos < 0 ? -(long long)s.pos : (long long)s.pos);
    // Working from the right keeps the remaining indexes valid: 1234567 becomes 1234,567 at index
    // 4 and 1,234,567 at index 1. The minus sign follows afterwards, so that -123 does not turn
    // into -,123.
    if (!(style & UDS_NOTHOUSANDS))
        for (int i = (int)digits.size() - 3; i > 0; i -= 3)
            digits.insert((size_t)i, 1, L',');
    if (s.pos < 0) digits.insert(0, 1, L'-');
    SetWindowTextW(s.buddy, digits.c_str());
}

// UDS_SETBUDDYINT: the buddy's number becomes the position when it is a whole decimal number
// within the range (group separators left out); false, the position kept, otherwise.
bool GetBuddyInt(HWND window, UpDownState& s)
{
    if (!(Style(window) & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return false;
    wchar_t text[64] = {};
    GetWindowTextW(s.buddy, text, 64);
    std::wstring digits;
    for (const wchar_t* c = text; *c; ++c)
        if (*c != L',') digits += *c;
    wchar_t* end = nullptr;
    // wcstol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    long value = std::wcstol(digits.c_str(), &end, 10);
    if (*end || errno == ERANGE || value < std::min(s.low, s.high) || value > std::max(s.low, s.high))
        return false;
    s.pos = (int)value;
    return true;
}

// UDS_ARROWKEYS: the buddy's up and down arrows step the control; each subclassed buddy keeps
// its control and the procedure it had.
struct ArrowBuddy
{
    HWND updown;
    WNDPROC old;
};
// Not recursive, so it must be free whenever a message is sent that could come back to
// ArrowBuddyProc.
std::mutex gArrowMutex;
std::map<HWND, ArrowBuddy> gArrowBuddies;

LRESULT CALLBACK ArrowBuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam)
{
    ArrowBuddy entry{};
    {
        std::lock_guard lock(gArrowMutex);
        auto it = gArrowBuddies.find(buddy);
        if (it == gArrowBuddies.end()) return DefWindowProcW(buddy, message, wParam, lParam);
        // Copied so that the step and the old procedure below run without the lock.
        entry = it->second;
        // The last message still reaches the old procedure through the copy.
        if (message == WM_NCDESTROY) gArrowBuddies.erase(it);
    }
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindow(entry.updown))
    {
        SendMessageW(entry.updown, ui::UDM_USERSPIN, (WPARAM)(wParam == VK_UP ? 1 : -1), 0);
        return 0;
    }
    return CallWindowProcW(entry.old, buddy, message, wParam, lParam);
}

// Ends the subclassing, but only where the entry still belongs to this control; another control
// may have taken the buddy over.
void ReleaseArrowBuddy(HWND updown, HWND buddy)
{
    std::lock_guard lock(gArrowMutex);
    auto it = gArrowBuddies.find(buddy);
    if (it == gArrowBuddies.end() || it->second.updown != updown) return;
    if (IsWindow(buddy) && (WNDPROC)GetWindowLongPtrW(buddy, GWLP_WNDPROC) != &ArrowBuddyProc)
    {
        // Subclassed again since: the entry stays to pass its messages on.
        it->second.updown = nullptr;
        return;
    }
    if (IsWindow(buddy)) SetWindowLongPtrW(buddy, GWLP_WNDPROC, (LONG_PTR)it->second.old);
    gArrowBuddies.erase(it);
}

// Does nothing without UDS_ARROWKEYS or a live buddy.
void TakeArrowBuddy(HWND updown, HWND buddy)
{
    if (!(Style(updown) & UDS_ARROWKEYS) || !IsWindow(buddy)) return;
    std::lock_guard lock(gArrowMutex);
    auto it = gArrowBuddies.find(buddy);
    // A buddy already in the table is only pointed at the new control. Subclassing it twice would
    // store ArrowBuddyProc as its own old procedure and make it call itself without end.
    if (it != gArrowBuddies.end())
    {
        it->second.updown = updown;
        return;
    }
    // The lock covers both the swap and the new entry, so a message arriving in between waits
    // until the old procedure is recorded.
    WNDPROC old = (WNDPROC)SetWindowLongPtrW(buddy, GWLP_WNDPROC, (LONG_PTR)&ArrowBuddyProc);
    gArrowBuddies[buddy] = {updown, old};
}

// std::clamp needs its lower bound first, while the default range already has low 100 above high
// 0.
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
    // SetWindowPos takes coordinates in the parent's client area, not the screen's.
    MapWindowPoints(nullptr, parent, (POINT*)&b, 2);
    int width = GetSystemMetrics(SM_CXVSCROLL), edge = GetSystemMetrics(SM_CXEDGE);
    int height = b.bottom - b.top;
    // With a width of 17 and an edge of 2 the buddy loses 15: a buddy from 10 to 110 ends at 95
    // and the right-aligned control starts at 93, sharing 2 pixels. A narrow buddy shrinks to 0 at
    // the least.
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
    // The state is looked up before Track handles this message, while the buddy's handle can still
    // be read from it.
    if (message == WM_NCDESTROY)
        if (UpDownState* gone = gUpDowns.Find(window)) ReleaseArrowBuddy(window, gone->buddy);
    if (gUpDowns.Track(window, message))
    {
        // The buddy is the sibling just before the control in z order. New windows join at the
        // end, so this is normally the one created right before it.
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
        // The old buddy gets its procedure back before the new one is taken, which also holds when
        // both are the same window.
        if (old) ReleaseArrowBuddy(window, old);
        s.buddy = IsWindow((HWND)wParam) ? (HWND)wParam : nullptr;
        TakeArrowBuddy(window, s.buddy);
        Align(window, s.buddy);
        return (LRESULT)old;
    }
    case UDM_GETBUDDY:
        return (LRESULT)(IsWindow(s.buddy) ? s.buddy : nullptr);
    case UDM_SETRANGE:
        // The low word is high and the high word is low, both signed: MAKELONG(100, 0) gives low 0
        // and high 100.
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
        SetBuddyInt(window, s);
        return old;
    }
    // With UDS_SETBUDDYINT the position is read from the buddy first; a buddy without a usable
    // number is an error, and the last valid position stays.
    case UDM_GETPOS:
    {
        bool error = (Style(window) & UDS_SETBUDDYINT) && IsWindow(s.buddy) && !GetBuddyInt(window, s);
        // Only the low 16 bits of the position fit here; UDM_GETPOS32 returns it whole.
        return MAKELONG(s.pos, error ? 1 : 0);
    }
    case UDM_GETPOS32:
    {
        bool error = (Style(window) & UDS_SETBUDDYINT) && IsWindow(s.buddy) && !GetBuddyInt(window, s);
        if (lParam) *(BOOL*)lParam = error ? TRUE : FALSE;
        return s.pos;
    }
    case WM_PAINT:
        PaintControl(window);
        return 0;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case UDM_USERSPIN:
    {
        if (!IsWindowEnabled(window)) return 0;
        // The step starts from what was typed into the buddy; with no usable number it starts from
        // the last position.
        GetBuddyInt(window, s);
        NMUPDOWN change{};
        change.iPos = s.pos;
        change.iDelta = (int)wParam;
        if (SendNotify(window, UDN_DELTAPOS, &change.hdr)) return 0;
        // The parent's handler may have destroyed the control.
        UpDownState* again = gUpDowns.Find(window);
        // The state is looked up again because s may refer to a state that is gone; the range may
        // have changed too.
        if (!again) return 0;
        UpDownState& t = *again;
        int lo = std::min(t.low, t.high), hi = std::max(t.low, t.high);
        // The handler may have changed iDelta to anything, so the sum is formed in 64 bits. In a
        // range of 0 to 100, a step of +1 from 100 gives 101, which wraps to 0 with UDS_WRAP and
        // is held at 100 without it.
        long long next = (long long)t.pos + change.iDelta;
        if ((GetWindowLongPtrW(window, GWL_STYLE) & UDS_WRAP) && (next < lo || next > hi))
            next = next < lo ? hi : lo;
        t.pos = (int)std::clamp<long long>(next, lo, hi);
        SetBuddyInt(window, t);
        return 0;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
