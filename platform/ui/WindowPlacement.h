// Top-level windows as a frame window shows them: the overlapped style, the default place, the
// maximised state, and where a window stands (its placement).
#pragma once

#include "ui/Window.h"
#include "ui/WindowProc.h"

#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_MAXIMIZE 0x01000000u
#define WS_MINIMIZE 0x20000000u
#define WS_OVERLAPPEDWINDOW                                                                                  \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define CW_USEDEFAULT ((int)0x80000000)
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_RESTORE 9
#define SW_SHOWMINIMIZED 2
#define SW_MINIMIZE 6

// The window is minimised (ShowWindow with SW_MINIMIZE or SW_SHOWMINIMIZED; SW_SHOWNORMAL and
// SW_RESTORE make it normal again).
BOOL IsIconic(HWND window);

// The window menu of a window with WS_SYSMENU, made at the first call with the standard items;
// revert TRUE gives that menu back as it was made and returns null. Null for another window.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
HMENU GetSystemMenu(HWND window, BOOL revert);

// Where a top-level window stands: its rectangle on the screen when not maximised and how it
// shows (SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED). ShowWindow with SW_SHOWMAXIMIZED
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
