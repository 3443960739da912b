// Window procedures of the headless windows: messages are sent straight to a window's
// procedure; destroying a window sends WM_DESTROY and then WM_NCDESTROY.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/Types.h"
#include "ui/Window.h"

#define GWLP_WNDPROC (-4)

#define WM_NULL 0x0000
#define WM_DESTROY 0x0002
#define WM_NCDESTROY 0x0082
#define WM_USER 0x0400

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// Only GWLP_WNDPROC: returns the previous procedure, 0 for an unknown window or index.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
// Calls the procedure; 0 when there is none.
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's current procedure; 0 for an unknown window.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Per-thread state of the class library: the message being handled.
struct _AFX_THREAD_STATE
{
    MSG m_lastSentMsg;
};
_AFX_THREAD_STATE* AfxGetThreadState();

namespace ui
{
// A new window whose messages go to the procedure.
HWND CreateWindowHandle(WNDPROC proc);
} // namespace ui
