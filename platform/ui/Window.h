// Windows as headless objects: a class name, a text, styles, a control id, a font, a rectangle
// in the parent's client coordinates, a parent and children in creation order (z and tab
// order). A handle stays valid until DestroyWindow of it or of one of its ancestors; handles are
// never reused, so a stale handle is simply not a window.
#pragma once

#include "classlib/CRect.h"
#include "classlib/Types.h"

class CWnd;

#define CALLBACK

#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u

#define WS_EX_DLGMODALFRAME 0x00000001u
#define WS_EX_NOPARENTNOTIFY 0x00000004u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_TRANSPARENT 0x00000020u
#define WS_EX_CLIENTEDGE 0x00000200u
#define WS_EX_CONTROLPARENT 0x00010000u
#define WS_EX_STATICEDGE 0x00020000u

#define DS_SETFONT 0x40u
#define DS_MODALFRAME 0x80u
#define DS_CONTROL 0x400u
#define DS_CENTER 0x800u

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNA 8
#define SW_SHOWNOACTIVATE 4

#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOREDRAW 0x0008u
#define SWP_NOACTIVATE 0x0010u
#define SWP_FRAMECHANGED 0x0020u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GA_PARENT 1
#define GA_ROOT 2

#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define DWLP_MSGRESULT 0
#define DWLP_USER 16

#define ERROR_INVALID_WINDOW_HANDLE 1400L

typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
typedef struct HFONT__* HFONT;

// Any non-empty class name is accepted; the native classes "Edit", "Button", "Static",
// "ComboBox" and "#32770" (dialog) have their procedures, any other gets DefWindowProcW. A
// child window (WS_CHILD) takes menuOrId as its id; a child's position is in its parent's client
// coordinates, a top-level window's on the screen. WM_CREATE is sent before the call returns;
// -1 from it destroys the window and gives null.
HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     void* param);
// Destroys the window and all its descendants (WM_DESTROY parent first, WM_NCDESTROY children
// first); their class library objects are detached. Safe from the window's own handlers.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// Every window here takes wide-character messages: TRUE for any window.
BOOL IsWindowUnicode(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);
HWND GetAncestor(HWND window, UINT flags);
HWND GetWindow(HWND window, UINT command);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
// Calls proc for every descendant of the parent, each child followed by its own descendants,
// until proc returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
// Calls proc for every top-level window in creation order until proc returns FALSE.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM param);
// Copy at most maxCount - 1 characters and a terminator; return the count copied.
int GetClassNameW(HWND window, wchar_t* className, int maxCount);
int GetWindowTextW(HWND window, wchar_t* text, int maxCount);
int GetWindowTextLengthW(HWND window);
// Sends WM_SETTEXT, so that the window's procedures see the change.
BOOL SetWindowTextW(HWND window, const wchar_t* text);
BOOL SetDlgItemTextW(HWND dialog, int id, const wchar_t* text);
UINT GetDlgItemTextW(HWND dialog, int id, wchar_t* text, int maxCount);

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
#define GetWindowLongW(w, i) ((LONG)GetWindowLongPtrW(w, i))
#define SetWindowLongW(w, i, v) ((LONG)SetWindowLongPtrW(w, i, v))

// The window rectangle on the screen; the client rectangle at 0,0.
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
// Maps points from one window's client coordinates to another's (null: the screen).
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// The previous visibility.
BOOL ShowWindow(HWND window, int command);
// Visible with all its ancestors.
BOOL IsWindowVisible(HWND window);
// The previous disabled state.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
// The deepest visible, enabled descendant of the window (or the window) holding the screen point.
HWND ChildWindowFromScreenPoint(HWND window, POINT screen);

HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// Focus: WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one. A disabled window or
// one without WS_VISIBLE of its own is refused (null returned, focus unchanged). The previous
// focus is returned.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);

// Extra frame of a window: a dialog-framed popup is 3 px per side larger than its client, plus
// 19 px with a caption; controls have none.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);

namespace os
{
// The class library object attached to a window (null when none).
void SetWindowObject(HWND window, CWnd* object);
CWnd* GetWindowObject(HWND window);
} // namespace os
