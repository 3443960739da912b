#include "ui/Window.h"
#include "ui/WindowProc.h"
#include "os/System.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct HWND__
{
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    int id = 0;
    HWND parent = nullptr;
    std::vector<HWND> children;
    CWnd* object = nullptr;
    WNDPROC proc = nullptr;
};

namespace
{
std::recursive_mutex gMutex;
std::set<HWND> gWindows;

// The window of a handle, or null with the last error set.
HWND__* Live(HWND window)
{
    if (window && gWindows.count(window)) return window;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

WNDPROC ProcOf(HWND window)
{
    std::lock_guard lock(gMutex);
    return window && gWindows.count(window) ? window->proc : nullptr;
}

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them.
void Destroy(HWND window)
{
    SendMessageW(window, WM_DESTROY, 0, 0);
    for (HWND child : std::vector<HWND>(window->children))
        Destroy(child);
    SendMessageW(window, WM_NCDESTROY, 0, 0);
    std::lock_guard lock(gMutex);
    if (window->object) window->object->m_hWnd = nullptr;
    gWindows.erase(window);
    delete window;
}

void Descendants(HWND window, std::vector<HWND>& out)
{
    for (HWND child : window->children)
    {
        out.push_back(child);
        Descendants(child, out);
    }
}

int CopyOut(const std::wstring& text, wchar_t* out, int maxCount)
{
    if (!out || maxCount <= 0) return 0;
    int n = std::min((int)text.size(), maxCount - 1);
    std::copy(text.begin(), text.begin() + n, out);
    out[n] = 0;
    return n;
}
} // namespace

HWND CreateWindowExW(DWORD, const wchar_t* className, const wchar_t* windowName, DWORD style, int, int, int,
                     int, HWND parent, HMENU menuOrId, HINSTANCE, void*)
{
    std::lock_guard lock(gMutex);
    if (!className || !*className || (parent && !Live(parent)))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HWND window = new HWND__;
    window->className = className;
    window->text = windowName ? windowName : L"";
    window->style = style;
    window->parent = parent;
    if (style & WS_CHILD) window->id = (int)(intptr_t)menuOrId;
    if (parent) parent->children.push_back(window);
    gWindows.insert(window);
    return window;
}

BOOL DestroyWindow(HWND window)
{
    {
        std::lock_guard lock(gMutex);
        if (!Live(window)) return FALSE;
        if (window->parent)
        {
            auto& siblings = window->parent->children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), window));
        }
    }
    Destroy(window);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    std::lock_guard lock(gMutex);
    return window && gWindows.count(window) ? TRUE : FALSE;
}

HWND GetParent(HWND window)
{
    std::lock_guard lock(gMutex);
    return Live(window) ? window->parent : nullptr;
}

int GetDlgCtrlID(HWND window)
{
    std::lock_guard lock(gMutex);
    return Live(window) ? window->id : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    std::vector<HWND> windows;
    {
        std::lock_guard lock(gMutex);
        if (!proc || !Live(parent)) return FALSE;
        Descendants(parent, windows);
    }
    // A window that the callback destroyed is skipped.
    for (HWND window : windows)
        if (IsWindow(window) && !proc(window, param)) break;
    return TRUE;
}

int GetClassNameW(HWND window, wchar_t* className, int maxCount)
{
    std::lock_guard lock(gMutex);
    return Live(window) ? CopyOut(window->className, className, maxCount) : 0;
}

int GetWindowTextW(HWND window, wchar_t* text, int maxCount)
{
    std::lock_guard lock(gMutex);
    if (text && maxCount > 0) text[0] = 0;
    return Live(window) ? CopyOut(window->text, text, maxCount) : 0;
}

int GetWindowTextLengthW(HWND window)
{
    std::lock_guard lock(gMutex);
    return Live(window) ? (int)window->text.size() : 0;
}

BOOL SetWindowTextW(HWND window, const wchar_t* text)
{
    std::lock_guard lock(gMutex);
    if (!Live(window)) return FALSE;
    window->text = text ? text : L"";
    return TRUE;
}

HWND ui::CreateWindowHandle(WNDPROC proc)
{
    std::lock_guard lock(gMutex);
    HWND window = new HWND__;
    window->proc = proc;
    gWindows.insert(window);
    return window;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value)
{
    std::lock_guard lock(gMutex);
    if (!Live(window)) return 0;
    if (index != GWLP_WNDPROC)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDPROC old = window->proc;
    window->proc = (WNDPROC)value;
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

_AFX_THREAD_STATE* AfxGetThreadState()
{
    thread_local _AFX_THREAD_STATE state{};
    return &state;
}

namespace os
{
void SetWindowObject(HWND window, CWnd* object)
{
    std::lock_guard lock(gMutex);
    if (Live(window)) window->object = object;
}

CWnd* GetWindowObject(HWND window)
{
    std::lock_guard lock(gMutex);
    return Live(window) ? window->object : nullptr;
}
} // namespace os
