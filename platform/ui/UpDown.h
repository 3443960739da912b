// The up-down control "msctls_updown32": a position in a range, a buddy window that it sits
// beside, and UDN_DELTAPOS to the parent before each step.
#pragma once

#include "ui/CommonControls.h"

#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

#define UDN_FIRST (0u - 721u)
#define UDN_DELTAPOS (UDN_FIRST - 1u)

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;

namespace ui
{
LRESULT CALLBACK UpDownProc(HWND, UINT, WPARAM, LPARAM);
// A user's step of the arrows (wParam: the delta, +1 up, -1 down): UDN_DELTAPOS goes to the
// parent; unless it answers non-zero, the position moves by the delta the notification holds
// then, within the range (wrapping round with UDS_WRAP).
constexpr UINT UDM_USERSPIN = WM_USER + 0x3F01;
} // namespace ui
