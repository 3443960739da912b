/*
 * Maps window handles to their current procedures and delivers a message by calling the procedure
 * directly on the sender's thread. gMutex guards the table and the handle counter. It is not
 * recursive, so it is released before a procedure runs, which lets handlers call back into these
 * functions.
 */
#include "ui/WindowProc.h"
#include "os/System.h"

#include <map>
#include <mutex>

namespace
{
struct SWindow
{
    WNDPROC proc = nullptr;
};

std::mutex gMutex;
std::map<HWND, SWindow> gWindows;
uintptr_t gNextWindow = 0x10;

WNDPROC ProcOf(HWND window)
{
    std::lock_guard lock(gMutex);
    auto it = gWindows.find(window);
    return it == gWindows.end() ? nullptr : it->second.proc;
}
} // namespace

HWND ui::CreateWindowHandle(WNDPROC proc)
{
    std::lock_guard lock(gMutex);
    // Incremented before use: the first handle is 0x20, the next 0x30, and erasing a window does
    // not free its value.
    HWND window = (HWND)(gNextWindow += 0x10);
    gWindows[window].proc = proc;
    return window;
}

BOOL IsWindow(HWND window)
{
    std::lock_guard lock(gMutex);
    return gWindows.count(window) ? TRUE : FALSE;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value)
{
    std::lock_guard lock(gMutex);
    auto it = gWindows.find(window);
    if (it == gWindows.end() || index != GWLP_WNDPROC)
    {
        SetLastError(it == gWindows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Returned so that a subclassing procedure can pass messages on through CallWindowProcW.
    WNDPROC old = it->second.proc;
    it->second.proc = (WNDPROC)value;
    return (LONG_PTR)old;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index)
{
    if (index != GWLP_WNDPROC) return 0;
    return (LONG_PTR)ProcOf(window);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(ProcOf(window), window, message, wParam, lParam);
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

BOOL DestroyWindow(HWND window)
{
    if (!IsWindow(window)) return FALSE;
    // The entry must outlast both messages, since SendMessageW finds the procedure through it.
    SendMessageW(window, WM_DESTROY, 0, 0);
    SendMessageW(window, WM_NCDESTROY, 0, 0);
    std::lock_guard lock(gMutex);
    gWindows.erase(window);
    return TRUE;
}

_AFX_THREAD_STATE* AfxGetThreadState()
{
    // Zeroed once per thread; the pointer is valid until that thread ends.
    thread_local _AFX_THREAD_STATE state{};
    return &state;
}
