// Windows as headless objects: a class name, a text, a style, a control id, a parent and
// children. A handle stays valid until DestroyWindow of it or of one of its ancestors.
#pragma once

#include "classlib/Types.h"

class CWnd;

#define CALLBACK

#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u

#define ERROR_INVALID_WINDOW_HANDLE 1400L

typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

// Any non-empty class name is accepted. A child window (WS_CHILD) takes menuOrId as its id.
// The position and size are not kept.
HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     void* param);
// Destroys the window and all its descendants; their class library objects are detached.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
int GetDlgCtrlID(HWND window);
// Calls proc for every descendant of the parent, each child followed by its own descendants,
// until proc returns FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
// Copy at most maxCount - 1 characters and a terminator; return the count copied.
int GetClassNameW(HWND window, wchar_t* className, int maxCount);
int GetWindowTextW(HWND window, wchar_t* text, int maxCount);
int GetWindowTextLengthW(HWND window);
BOOL SetWindowTextW(HWND window, const wchar_t* text);

namespace os
{
// The class library object attached to a window (null when none).
void SetWindowObject(HWND window, CWnd* object);
CWnd* GetWindowObject(HWND window);
} // namespace os
