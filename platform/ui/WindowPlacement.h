// Top-level windows as a frame window shows them: the overlapped style, the default place, the
// maximised state, and where a window stands (its placement).
#pragma once

#include "ui/Window.h"
#include "ui/WindowProc.h"

#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_MAXIMIZE 0x01000000u
#define WS_OVERLAPPEDWINDOW                                                                                  \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define CW_USEDEFAULT ((int)0x80000000)
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_RESTORE 9

// Where a top-level window stands: its rectangle on the screen when not maximised and how it
// shows (SW_HIDE, SW_SHOWNORMAL or SW_SHOWMAXIMIZED). ShowWindow with SW_SHOWMAXIMIZED
// maximises a window, with SW_SHOWNORMAL or SW_RESTORE makes it normal again.
struct WINDOWPLACEMENT
{
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = SW_HIDE;
    POINT ptMinPosition{};
    POINT ptMaxPosition{};
    RECT rcNormalPosition{};
};
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Moves the window to the normal rectangle and shows it as the placement says.
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);

// A toolbar's drop-down button was pressed: the button's command and rectangle (in the
// toolbar's client coordinates) come with the notification.
#define TBN_FIRST (0u - 700u)
#define TBN_DROPDOWN (TBN_FIRST - 10u)
struct NMTOOLBARW
{
    NMHDR hdr;
    int iItem;
    RECT rcButton;
};
