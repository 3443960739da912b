/*
 * Keeps the table of all windows and runs the window functions on it: creation and destruction,
 * position and z order, visibility, focus-related state, and sent and posted messages.
 * SendMessageW calls a window's procedure directly, or hands the message to the thread whose own
 * queue serves the window and waits for the answer. Posted messages wait in that thread's queue or
 * in the shared one until PeekMessageW takes them out, and ProcessMessage then offers them to the
 * window objects before dispatch. gMutex guards the table and the queues; it is released before a
 * window procedure runs, since a handler may create or destroy windows. A Window pointer therefore
 * has to be looked up again after any message.
 */
#include "ui/Window.h"
#include "ui/Timers.h"
#include "os/System.h"
#include "os/Threads.h"
#include "ui/CWnd.h"
#include "ui/CommonControls.h"
#include "ui/Controls.h"
#include "ui/Menu.h"
#include "ui/Paint.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowProc.h"

#include <algorithm>
#include <condition_variable>
#include <cwchar>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One entry of the window table. The visible, disabled, minimized and maximized states have no
// fields of their own but live as bits in style.
struct Window
{
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    HWND parent = nullptr;
    // In z order, the topmost first. The handles here are expected to be live: several functions
    // use the result of Live on them without a check, so Destroy takes a window out of its
    // parent's list before erasing it.
    std::vector<HWND> children;
    // Not owned; when the window goes, Destroy only clears the object's m_hWnd.
    CWnd* object = nullptr;
    WNDPROC proc = nullptr;
    // The outer rectangle, frame and caption included, relative to the parent's client origin, or
    // to the screen for a window without a parent.
    RECT rect{};
    HFONT font = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    LONG_PTR msgResult = 0;
    LONG_PTR dlgUser = 0;
    LONG_PTR defId = 0;
    LPARAM icons[2] = {}; // WM_SETICON: small, big
    HMENU systemMenu = nullptr;
    // Set on a window and all its descendants before the first of them gets WM_DESTROY, so that a
    // second DestroyWindow from a handler returns at once.
    bool destroying = false;
    // The thread whose own queue serves the window; 0 for the shared queue.
    DWORD thread = 0;
};

// A message sent from another thread, answered by the window's thread.
struct SSentMessage
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Meaningful once done is set; both are written and read under gMutex.
    LRESULT result = 0;
    bool done = false;
};

// The queue of a thread that runs its own message loop.
struct SThreadQueue
{
    std::deque<MSG> posted;
    // Shared with the waiting sender, which may give up and return while the message is still
    // being handled. These are served before the posted messages are looked at.
    std::deque<std::shared_ptr<SSentMessage>> sent;
};

// Handles are serial numbers that are never reused.
std::recursive_mutex gMutex;
// The entries are held by pointer, so adding or erasing other windows leaves a Window where it is.
std::map<HWND, std::unique_ptr<Window>> gWindows;
uintptr_t gNextHandle = 0x10000;
// Serves every window whose thread is 0, and threads that never called BeginThreadQueue.
std::deque<MSG> gQueue;
std::map<DWORD, std::shared_ptr<SThreadQueue>> gThreadQueues;
// Notified on every change of a thread's queue and on every answered send.
std::condition_variable_any gQueuesChanged;
HWND gCapture = nullptr;
HWND gActive = nullptr;
// The slot of a dialog's default button id.
constexpr int kDefIdIndex = DWLP_USER + 8;

// The window of a handle, or null with the last error set.
Window* Live(HWND handle)
{
    // A null handle counts as invalid too and sets the same error. The pointer is good only while
    // the caller keeps gMutex.
    auto it = handle ? gWindows.find(handle) : gWindows.end();
    if (it != gWindows.end()) return it->second.get();
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

// The own queue of the thread, or null (under gMutex).
SThreadQueue* QueueOf(DWORD thread)
{
    auto it = thread ? gThreadQueues.find(thread) : gThreadQueues.end();
    return it != gThreadQueues.end() ? it->second.get() : nullptr;
}

// Answers the messages sent to the current thread; true when there was one.
bool ServeSentMessages()
{
    bool served = false;
    for (;;)
    {
        std::shared_ptr<SSentMessage> m;
        {
            std::lock_guard lock(gMutex);
            SThreadQueue* q = QueueOf(GetCurrentThreadId());
            if (!q || q->sent.empty()) return served;
            m = q->sent.front();
            q->sent.pop_front();
        }
        // Runs without the lock, since the procedure may send, post or destroy. A window that has
        // gone by now answers 0, so the sender is still released.
        const LRESULT result = SendMessageW(m->hwnd, m->message, m->wParam, m->lParam);
        {
            std::lock_guard lock(gMutex);
            m->result = result;
            m->done = true;
        }
        // All waiting threads share one condition variable, so all are woken and each checks its
        // own condition.
        gQueuesChanged.notify_all();
        served = true;
    }
}

// Sends to a window of another thread's loop and waits for the answer, serving meanwhile what
// is sent to this thread; 0 when that thread's loop has ended.
LRESULT SendToThread(DWORD thread, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto m = std::make_shared<SSentMessage>(SSentMessage{handle, message, wParam, lParam});
    {
        std::lock_guard lock(gMutex);
        SThreadQueue* q = QueueOf(thread);
        if (!q) return 0;
        q->sent.push_back(m);
    }
    gQueuesChanged.notify_all();
    const DWORD self = GetCurrentThreadId();
    for (;;)
    {
        // Two threads that send to each other would otherwise both wait forever: each answers the
        // other's message here before it sleeps.
        ServeSentMessages();
        std::unique_lock lock(gMutex);
        // The answer is checked before the queue, so a reply given just before the loop ended is
        // not lost.
        if (m->done) return m->result;
        if (!QueueOf(thread)) return 0;
        SThreadQueue* own = QueueOf(self);
        // Checked under the same lock that the wait releases; a message queued since
        // ServeSentMessages returned is served instead of slept over.
        if (own && !own->sent.empty()) continue;
        gQueuesChanged.wait(lock);
    }
}

// Takes ownership of the window; the caller holds gMutex. The first handle is 0x10010 and each
// later one is 0x10 higher, so handles sort by age.
HWND NewHandle(std::unique_ptr<Window> window)
{
    HWND handle = (HWND)(gNextHandle += 0x10);
    gWindows[handle] = std::move(window);
    return handle;
}

// The frame's width on each side. Only popup windows have one; a child's border styles take no
// room from its client area.
int Frame(const Window& w)
{
    bool framed = (w.style & WS_POPUP) && ((w.style & (WS_DLGFRAME | WS_BORDER | DS_MODALFRAME)) ||
                                           (w.exStyle & WS_EX_DLGMODALFRAME));
    return framed ? 3 : 0;
}

// The caption's height. WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the
// comparison asks for both; a border alone gives no caption.
int Caption(const Window& w)
{
    return (w.style & WS_POPUP) && (w.style & WS_CAPTION) == WS_CAPTION ? 19 : 0;
}

// The screen position of the window's client origin.
POINT ClientOrigin(HWND handle)
{
    POINT p{0, 0};
    // Adds up the offsets from the window to its root. A child at (10, 20) in a captioned popup at
    // (100, 50) has its origin at x = 10 + 100 + 3 = 113 and y = 20 + 50 + 3 + 19 = 92.
    for (Window* w = Live(handle); w; w = w->parent ? Live(w->parent) : nullptr)
    {
        p.x += w->rect.left + Frame(*w);
        p.y += w->rect.top + Frame(*w) + Caption(*w);
    }
    return p;
}

// Appends every window below the handle, each followed directly by its own descendants; the handle
// itself is left out. The caller holds gMutex.
void Descendants(HWND handle, std::vector<HWND>& out)
{
    Window* w = Live(handle);
    if (!w) return;
    for (HWND child : w->children)
    {
        out.push_back(child);
        Descendants(child, out);
    }
}

// Copies as much as fits and ends it with a null character, returning the count without it:
// "abcdef" with a maxCount of 4 gives "abc" and 3. Without room for even the null character
// nothing is written.
int CopyOut(const std::wstring& text, wchar_t* out, int maxCount)
{
    if (!out || maxCount <= 0) return 0;
    int n = std::min((int)text.size(), maxCount - 1);
    std::copy(text.begin(), text.begin() + n, out);
    out[n] = 0;
    return n;
}

// Compares class names without regard to case.
bool SameClass(const std::wstring& a, const wchar_t* b)
{
    std::wstring x(a), y(b);
    auto lower = [](std::wstring& s)
    {
        for (wchar_t& c : s)
            c = (wchar_t)towlower(c);
    };
    lower(x);
    lower(y);
    return x == y;
}

// Chooses the procedure a new window starts with. The built-in controls match in any case, the
// dialog class exactly; a name that nobody knows is no error but gets DefWindowProcW.
WNDPROC ClassProc(const std::wstring& className)
{
    if (SameClass(className, L"Edit")) return ui::EditProc;
    if (SameClass(className, L"Button")) return ui::ButtonProc;
    if (SameClass(className, L"Static")) return ui::StaticProc;
    if (SameClass(className, L"ComboBox")) return ui::ComboBoxProc;
    if (SameClass(className, L"ListBox")) return ui::ListBoxProc;
    if (className == L"#32770") return DefDlgProcW;
    if (WNDPROC common = ui::CommonControlProc(className.c_str())) return common;
    return DefWindowProcW;
}

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them; the window leaves
// the table last, so that its handlers still find it.
void Destroy(HWND handle)
{
    SendMessageW(handle, WM_DESTROY, 0, 0);
    // A copy, because each child's Destroy removes that child from the parent's list.
    std::vector<HWND> children;
    {
        std::lock_guard lock(gMutex);
        if (Window* w = Live(handle)) children = w->children;
    }
    // A handler of an earlier child may already have destroyed this one.
    for (HWND child : children)
        if (IsWindow(child)) Destroy(child);
    SendMessageW(handle, WM_NCDESTROY, 0, 0);
    ui::WindowGone(handle);
    // Noted under the lock and repainted after it. A parent that is itself being destroyed is left
    // alone.
    HWND uncovered = nullptr;
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        if (!w) return;
        // What the window covered shows its parent again.
        if (w->parent && (w->style & WS_VISIBLE))
            if (Window* parent = Live(w->parent); parent && !parent->destroying) uncovered = w->parent;
    }
    ui::Repaint(uncovered);
    std::lock_guard lock(gMutex);
    // Looked up again, since the lock was free during the repaint.
    Window* w = Live(handle);
    if (!w) return;
    // The object may have been attached to another window meanwhile; then its handle is not
    // touched.
    if (w->object && w->object->m_hWnd == handle) w->object->m_hWnd = nullptr;
    if (w->parent)
        if (Window* parent = Live(w->parent))
        {
            auto& siblings = parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
        }
    if (gCapture == handle) gCapture = nullptr;
    if (gActive == handle) gActive = nullptr;
    if (w->systemMenu) DestroyMenu(w->systemMenu);
    gWindows.erase(handle);
}
} // namespace

// Enters the window in the table first and only then sends WM_CREATE, so the handler can already
// use the handle. The procedure, and the thread that will serve the window, are settled here.
HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     void* param)
{
    HWND handle;
    {
        std::lock_guard lock(gMutex);
        if (!className || !*className || (parent && !Live(parent)))
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        auto window = std::make_unique<Window>();
        window->className = className;
        window->text = windowName ? windowName : L"";
        window->style = style;
        window->exStyle = exStyle;
        window->parent = parent;
        // A negative width or height counts as 0.
        window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
        window->instance = instance;
        window->proc = ClassProc(window->className);
        // Only a child window reads the menu argument as its id; others start with id 0.
        if (style & WS_CHILD) window->id = (int)(intptr_t)menuOrId;
        // A thread without its own queue leaves 0 here, and the window's messages then run on
        // whichever thread sends them.
        if (QueueOf(GetCurrentThreadId())) window->thread = GetCurrentThreadId();
        handle = NewHandle(std::move(window));
        if (parent) Live(parent)->children.push_back(handle);
    }
    // Comes after the window is in the table and before WM_CREATE, so that what the hook attaches
    // is in place for the first message.
    AfxHookWindowCreate(handle);
    // The structure holds height before width and y before x, the reverse of the parameters.
    CREATESTRUCTW cs{param, instance, menuOrId,    parent,     height,    width,
                     y,     x,        (LONG)style, windowName, className, exStyle};
    if (SendMessageW(handle, WM_CREATE, 0, (LPARAM)&cs) == -1)
    {
        DestroyWindow(handle);
        return nullptr;
    }
    ui::Repaint(handle);
    // A handler may have destroyed the window during creation.
    return IsWindow(handle) ? handle : nullptr;
}

// Marks the whole subtree, takes the focus out of it, and then lets Destroy send the messages and
// remove the windows.
BOOL DestroyWindow(HWND handle)
{
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        // A window already on its way out reports success without a second round of messages.
        if (!w || w->destroying) return w ? TRUE : FALSE;
        w->destroying = true;
        std::vector<HWND> all;
        Descendants(handle, all);
        for (HWND d : all)
            Live(d)->destroying = true;
    }
    HWND focus = GetFocus();
    // Done before any WM_DESTROY, so no window of the subtree still holds the focus when its
    // handlers run.
    if (focus && (focus == handle || IsChild(handle, focus))) SetFocus(nullptr);
    Destroy(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    std::lock_guard lock(gMutex);
    return handle && gWindows.count(handle) ? TRUE : FALSE;
}

// Every live window counts as a Unicode window.
BOOL IsWindowUnicode(HWND handle)
{
    return IsWindow(handle);
}

// True at any depth below the parent; a window is not its own child.
BOOL IsChild(HWND parent, HWND handle)
{
    std::lock_guard lock(gMutex);
    for (Window* w = Live(handle); w && w->parent; w = Live(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

HWND GetParent(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w ? w->parent : nullptr;
}

// GA_PARENT gives the direct parent; any other flag climbs to the root, which for a top-level
// window is the window itself.
HWND GetAncestor(HWND handle, UINT flags)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w) return nullptr;
    if (flags == GA_PARENT) return w->parent;
    while (w->parent)
    {
        handle = w->parent;
        w = Live(handle);
    }
    return handle;
}

// Walks the sibling list, where next means further down in z order. Owners are not kept, so
// GW_OWNER gives null. A window without a parent is its own first and last and has no neighbours.
HWND GetWindow(HWND handle, UINT command)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w) return nullptr;
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (command == GW_OWNER) return nullptr;
    Window* parent = w->parent ? Live(w->parent) : nullptr;
    if (!parent) return command == GW_HWNDFIRST || command == GW_HWNDLAST ? handle : nullptr;
    const auto& s = parent->children;
    auto it = std::find(s.begin(), s.end(), handle);
    switch (command)
    {
    case GW_HWNDFIRST:
        return s.front();
    case GW_HWNDLAST:
        return s.back();
    case GW_HWNDNEXT:
        return it + 1 == s.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == s.begin() ? nullptr : *(it - 1);
    }
    return nullptr;
}

// Looks at direct children only; among equal ids the topmost in z order wins.
HWND GetDlgItem(HWND dialog, int id)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children)
        if (Live(child)->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w ? w->id : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    // The list is taken once, so windows created by the callback are not visited, and the callback
    // runs without the lock. The result is TRUE even when the callback stops the walk.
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

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    std::vector<HWND> windows;
    {
        std::lock_guard lock(gMutex);
        if (!proc) return FALSE;
        // Handles rise with each creation, so the oldest window comes first. Bare windows from
        // CreateWindowHandle have no parent and are listed as well.
        for (const auto& [handle, window] : gWindows)
            if (!window->parent) windows.push_back(handle);
    }
    for (HWND window : windows)
        if (IsWindow(window) && !proc(window, param)) break;
    return TRUE;
}

int GetClassNameW(HWND handle, wchar_t* className, int maxCount)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w ? CopyOut(w->className, className, maxCount) : 0;
}

// Reads the stored text directly. DefWindowProcW answers WM_GETTEXT by calling this function, so
// sending that message from here would recurse.
int GetWindowTextW(HWND handle, wchar_t* text, int maxCount)
{
    std::lock_guard lock(gMutex);
    // Emptied first, so the caller has a valid string even when the window does not exist.
    if (text && maxCount > 0) text[0] = 0;
    Window* w = Live(handle);
    return w ? CopyOut(w->text, text, maxCount) : 0;
}

int GetWindowTextLengthW(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w ? (int)w->text.size() : 0;
}

// Goes through WM_SETTEXT, which lets the window's own procedure see the change; the text is
// stored once the message reaches DefWindowProcW. Null sets an empty text.
BOOL SetWindowTextW(HWND handle, const wchar_t* text)
{
    if (!IsWindow(handle)) return FALSE;
    return (BOOL)SendMessageW(handle, WM_SETTEXT, 0, (LPARAM)(text ? text : L""));
}

BOOL SetDlgItemTextW(HWND dialog, int id, const wchar_t* text)
{
    return SetWindowTextW(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextW(HWND dialog, int id, wchar_t* text, int maxCount)
{
    return (UINT)GetWindowTextW(GetDlgItem(dialog, id), text, maxCount);
}

// Makes a bare table entry around a procedure: no class, no parent, no creation hook and no
// WM_CREATE. Its thread stays 0, so its messages run on the sender's thread.
HWND ui::CreateWindowHandle(WNDPROC proc)
{
    std::lock_guard lock(gMutex);
    auto window = std::make_unique<Window>();
    window->proc = proc;
    return NewHandle(std::move(window));
}

// Swaps one value and returns the previous one. Nothing is sent or repainted, so a changed style
// bit takes effect only when it is next read. Since 0 can also be a previous value, the result
// alone does not show a failure.
LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w) return 0;
    switch (index)
    {
    case GWLP_WNDPROC:
        return (LONG_PTR)std::exchange(w->proc, (WNDPROC)value);
    case GWL_STYLE:
        return (LONG_PTR)std::exchange(w->style, (DWORD)value);
    case GWL_EXSTYLE:
        return (LONG_PTR)std::exchange(w->exStyle, (DWORD)value);
    case GWL_ID:
        return std::exchange(w->id, (int)value);
    case GWLP_USERDATA:
        return std::exchange(w->userData, value);
    case DWLP_MSGRESULT:
        return std::exchange(w->msgResult, value);
    case DWLP_USER:
        return std::exchange(w->dlgUser, value);
    case kDefIdIndex:
        return std::exchange(w->defId, value);
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

// Reads the slots that SetWindowLongPtrW writes, and also the instance and the parent, which
// cannot be set there.
LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w) return 0;
    switch (index)
    {
    case GWLP_WNDPROC:
        return (LONG_PTR)w->proc;
    case GWLP_HINSTANCE:
        return (LONG_PTR)w->instance;
    case GWLP_HWNDPARENT:
        return (LONG_PTR)w->parent;
    case GWL_STYLE:
        return (LONG_PTR)w->style;
    case GWL_EXSTYLE:
        return (LONG_PTR)w->exStyle;
    case GWL_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    case DWLP_MSGRESULT:
        return w->msgResult;
    case DWLP_USER:
        return w->dlgUser;
    case kDefIdIndex:
        return w->defId;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

BOOL GetWindowRect(HWND handle, LPRECT rect)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w || !rect) return FALSE;
    // The stored rectangle is relative to the parent's client area, so only the parent's origin is
    // added; a top-level window is already in screen coordinates.
    POINT origin = w->parent ? ClientOrigin(w->parent) : POINT{0, 0};
    *rect = w->rect;
    rect->left += origin.x;
    rect->right += origin.x;
    rect->top += origin.y;
    rect->bottom += origin.y;
    return TRUE;
}

BOOL GetClientRect(HWND handle, LPRECT rect)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w || !rect) return FALSE;
    // A captioned popup of 200 by 100 has a client area of 200 - 6 = 194 by 100 - 6 - 19 = 75.
    // Sizes too small for the frame give 0, not a negative number.
    int frame = Frame(*w);
    *rect = RECT{0, 0, std::max(0, (int)(w->rect.right - w->rect.left) - 2 * frame),
                 std::max(0, (int)(w->rect.bottom - w->rect.top) - 2 * frame - Caption(*w))};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    std::lock_guard lock(gMutex);
    if (!Live(handle) || !point) return FALSE;
    POINT origin = ClientOrigin(handle);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    std::lock_guard lock(gMutex);
    if (!Live(handle) || !point) return FALSE;
    POINT origin = ClientOrigin(handle);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Shifts the points from one client area to another, null standing for the screen. A RECT can be
// passed as two points. The shift is returned as two 16-bit halves.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    std::lock_guard lock(gMutex);
    POINT a = from ? ClientOrigin(from) : POINT{0, 0};
    POINT b = to ? ClientOrigin(to) : POINT{0, 0};
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i)
    {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG(dx, dy);
}

// Applies the move, the size and the z order under one lock, and sends the messages after it.
// Positions are relative to the parent's client area.
BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    bool resized = false, moved = false;
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        if (!w) return FALSE;
        if (!(flags & SWP_NOMOVE))
        {
            // The old size is carried over, since a move alone must not change it.
            int cx = w->rect.right - w->rect.left, cy = w->rect.bottom - w->rect.top;
            moved = x != w->rect.left || y != w->rect.top;
            w->rect = RECT{x, y, x + cx, y + cy};
        }
        if (!(flags & SWP_NOSIZE))
        {
            resized = width != w->rect.right - w->rect.left || height != w->rect.bottom - w->rect.top;
            w->rect.right = w->rect.left + std::max(width, 0);
            w->rect.bottom = w->rect.top + std::max(height, 0);
        }
        Window* parent = w->parent ? Live(w->parent) : nullptr;
        // Only children have a z order here, as top-level windows are in no sibling list.
        if (!(flags & SWP_NOZORDER) && parent && insertAfter != handle)
        {
            auto& s = parent->children;
            s.erase(std::find(s.begin(), s.end(), handle));
            if (insertAfter == HWND_TOP)
                s.insert(s.begin(), handle);
            else if (insertAfter == HWND_BOTTOM)
                s.push_back(handle);
            else
            {
                // The window goes directly behind insertAfter, or to the bottom when that is not a
                // sibling.
                auto it = std::find(s.begin(), s.end(), insertAfter);
                s.insert(it == s.end() ? s.end() : it + 1, handle);
            }
        }
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(handle, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(handle, SW_HIDE);
    if (resized || moved) ui::WindowChanged(handle);
    // WM_SIZE carries the client size, not the outer one, and is left out after a pure move.
    if (resized)
    {
        RECT client;
        GetClientRect(handle, &client);
        SendMessageW(handle, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    }
    return TRUE;
}

// The last argument, the repaint flag, is ignored.
BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns whether the window was visible before, not whether the call succeeded. Maximizing and
// minimizing only change style bits; the rectangle stays as it is.
BOOL ShowWindow(HWND handle, int command)
{
    bool was, show = command != SW_HIDE;
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        if (!w) return FALSE;
        was = (w->style & WS_VISIBLE) != 0;
        if (command == SW_SHOWMAXIMIZED)
            w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        else if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE)
            w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        else if (command == SW_SHOWNORMAL || command == SW_RESTORE)
            w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        // The state bits above are already updated, but without a change of visibility no
        // WM_SHOWWINDOW is sent.
        if (was == show) return was;
        w->style = show ? w->style | WS_VISIBLE : w->style & ~WS_VISIBLE;
    }
    SendMessageW(handle, WM_SHOWWINDOW, show, 0);
    ui::WindowChanged(handle);
    if (!show)
    {
        // A hidden window, or one inside it, must not keep the focus.
        HWND focus = GetFocus();
        if (focus && (focus == handle || IsChild(handle, focus))) SetFocus(nullptr);
    }
    return was;
}

BOOL IsIconic(HWND handle)
{
    std::lock_guard lock(gMutex);
    const Window* w = Live(handle);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

// Builds the menu on the first request and keeps it with the window, which destroys it at its end.
// With revert the current menu is dropped and null returned, so that the next call builds a fresh
// one.
HMENU GetSystemMenu(HWND handle, BOOL revert)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w || !(w->style & WS_SYSMENU)) return nullptr;
    if (revert && w->systemMenu)
    {
        DestroyMenu(w->systemMenu);
        w->systemMenu = nullptr;
    }
    if (!w->systemMenu)
    {
        w->systemMenu = CreatePopupMenu();
        AppendMenuW(w->systemMenu, MF_STRING, SC_RESTORE, L"&Restore");
        AppendMenuW(w->systemMenu, MF_STRING, SC_MOVE, L"&Move");
        AppendMenuW(w->systemMenu, MF_STRING, SC_SIZE, L"&Size");
        AppendMenuW(w->systemMenu, MF_STRING, SC_MINIMIZE, L"Mi&nimize");
        AppendMenuW(w->systemMenu, MF_STRING, SC_MAXIMIZE, L"Ma&ximize");
        AppendMenuW(w->systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(w->systemMenu, MF_STRING, SC_CLOSE, L"&Close\tAlt+F4");
    }
    return revert ? nullptr : w->systemMenu;
}

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement)
{
    if (!placement || !GetWindowRect(handle, &placement->rcNormalPosition)) return FALSE;
    const DWORD style = (DWORD)GetWindowLongPtrW(handle, GWL_STYLE);
    placement->flags = 0;
    // Visibility is tested first: a hidden window reports SW_HIDE even when it is maximized.
    placement->showCmd = !(style & WS_VISIBLE)   ? SW_HIDE
                         : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                         : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                 : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement)
{
    if (!placement || !IsWindow(handle)) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    MoveWindow(handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    ShowWindow(handle, (int)placement->showCmd);
    return TRUE;
}

BOOL IsWindowVisible(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    // One hidden ancestor is enough to make the window invisible.
    for (; w; w = w->parent ? Live(w->parent) : nullptr)
        if (!(w->style & WS_VISIBLE)) return FALSE;
    return handle && Live(handle) ? TRUE : FALSE;
}

// Returns whether the window was disabled before. Asking for the state it already has sends
// nothing.
BOOL EnableWindow(HWND handle, BOOL enable)
{
    bool wasDisabled;
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (wasDisabled == !enable) return wasDisabled;
        w->style = enable ? w->style & ~WS_DISABLED : w->style | WS_DISABLED;
    }
    // The focus and the capture are given up before WM_ENABLE arrives, so its handler finds them
    // already gone. Only this window is checked, not its children.
    if (!enable && GetFocus() == handle) SetFocus(nullptr);
    if (!enable && GetCapture() == handle) ReleaseCapture();
    SendMessageW(handle, WM_ENABLE, enable, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Descends from the handle to the deepest child under the point. The starting window must be
// visible and enabled and hold the point, otherwise the result is null.
HWND ChildWindowFromScreenPoint(HWND handle, POINT screen)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) return nullptr;
    RECT r;
    GetWindowRect(handle, &r);
    if (!CRect(r).PtInRect(screen)) return nullptr;
    // The topmost child in z order (the first) that holds the point; a group box lets the point
    // through to the controls it frames.
    for (HWND child : w->children)
    {
        Window* c = Live(child);
        if (!(c->style & WS_VISIBLE)) continue;
        // The class is checked as well, because the same low style bits mean something else in
        // other controls.
        if ((c->style & BS_TYPEMASK) == BS_GROUPBOX && wcscasecmp(c->className.c_str(), L"Button") == 0)
            continue;
        RECT cr;
        GetWindowRect(child, &cr);
        if (!CRect(cr).PtInRect(screen)) continue;
        // A disabled child still covers what lies beneath it, so the point goes to the parent and
        // not to a sibling further down.
        if (c->style & WS_DISABLED) return handle;
        return ChildWindowFromScreenPoint(child, screen);
    }
    return handle;
}

// A handle that is not live clears the capture. The previous holder is returned.
HWND SetCapture(HWND handle)
{
    HWND old;
    {
        std::lock_guard lock(gMutex);
        old = gCapture;
        gCapture = Live(handle) ? handle : nullptr;
    }
    // The window that loses the capture is told, with the new holder.
    if (old && old != handle) SendMessageW(old, WM_CAPTURECHANGED, 0, (LPARAM)handle);
    return old;
}

BOOL ReleaseCapture()
{
    HWND old;
    {
        std::lock_guard lock(gMutex);
        old = gCapture;
        gCapture = nullptr;
    }
    if (old) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// A handle that is no longer in the table is reported as null.
HWND GetCapture()
{
    std::lock_guard lock(gMutex);
    return Live(gCapture) ? gCapture : nullptr;
}

HWND GetActiveWindow()
{
    std::lock_guard lock(gMutex);
    return Live(gActive) ? gActive : nullptr;
}

// The root above the handle becomes active, so passing a child activates its top-level window. No
// activation message is sent.
HWND SetActiveWindow(HWND handle)
{
    std::lock_guard lock(gMutex);
    HWND old = Live(gActive) ? gActive : nullptr;
    gActive = Live(handle) ? GetAncestor(handle, GA_ROOT) : nullptr;
    return old;
}

// The reverse of GetClientRect: a client area of 194 by 75 with the caption style on a popup grows
// to 200 by 100. The menu flag is ignored.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle)
{
    if (!rect) return FALSE;
    // A temporary that never enters the table; it only carries the styles to Frame and Caption.
    Window w;
    w.style = style;
    w.exStyle = exStyle;
    int frame = Frame(w);
    rect->left -= frame;
    rect->right += frame;
    rect->top -= frame + Caption(w);
    rect->bottom += frame;
    return TRUE;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(window, message, wParam, lParam) : 0;
}

// Procedure and thread are read under the lock and used after it. A handle that is not live has no
// procedure, and the answer is 0.
LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc;
    DWORD thread;
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        proc = w ? w->proc : nullptr;
        thread = w ? w->thread : 0;
    }
    // A window with thread 0 is served right here, whatever thread is calling.
    if (thread && thread != GetCurrentThreadId())
        return SendToThread(thread, handle, message, wParam, lParam);
    return CallWindowProcW(proc, handle, message, wParam, lParam);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL PostMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard lock(gMutex);
        Window* w = handle ? Live(handle) : nullptr;
        if (handle && !w) return FALSE;
        const MSG msg{handle, message, wParam, lParam, 0, POINT{0, 0}};
        // A message without a window goes to the calling thread, one with a window to the thread
        // that serves it.
        SThreadQueue* q = QueueOf(w ? w->thread : GetCurrentThreadId());
        if (!q)
        {
            // Nobody is notified, since no thread waits on the shared queue.
            gQueue.push_back(msg);
            return TRUE;
        }
        q->posted.push_back(msg);
    }
    gQueuesChanged.notify_all();
    return TRUE;
}

// The message has no window, so it ends the loop of the calling thread and is found only by a call
// that names no window.
void PostQuitMessage(int exitCode)
{
    PostMessageW(nullptr, WM_QUIT, (WPARAM)exitCode, 0);
}

BOOL PeekMessageW(LPMSG msg, HWND handle, UINT filterMin, UINT filterMax, UINT remove)
{
    // Sent messages come first, so a thread that only peeks still answers other threads.
    ServeSentMessages();
    std::lock_guard lock(gMutex);
    SThreadQueue* own = QueueOf(GetCurrentThreadId());
    std::deque<MSG>& queue = own ? own->posted : gQueue;
    for (auto it = queue.begin(); it != queue.end();)
    {
        // Messages for a window destroyed since they were posted are dropped on the way.
        if (it->hwnd && !Live(it->hwnd))
        {
            it = queue.erase(it);
            continue;
        }
        bool inRange =
            (filterMin == 0 && filterMax == 0) || (it->message >= filterMin && it->message <= filterMax);
        // A window filter also lets through the messages of all its descendants; a message range
        // of 0 to 0 means no range.
        if ((!handle || it->hwnd == handle || IsChild(handle, it->hwnd)) && inRange)
        {
            if (msg) *msg = *it;
            if (remove & PM_REMOVE) queue.erase(it);
            return TRUE;
        }
        ++it;
    }
    // Timers are looked at for the shared queue only, and only when no posted message fits.
    if (own) return FALSE;
    return ui::DueTimerMessage(handle, filterMin, filterMax, msg, remove & PM_REMOVE) ? TRUE : FALSE;
}

// Returns FALSE for WM_QUIT and -1 for a null msg or an exhausted shared queue. As -1 is also
// non-zero, a loop has to test for a result above 0.
BOOL GetMessageW(LPMSG msg, HWND handle, UINT filterMin, UINT filterMax)
{
    if (!msg) return -1;
    for (;;)
    {
        if (PeekMessageW(msg, handle, filterMin, filterMax, PM_REMOVE))
            return msg->message == WM_QUIT ? FALSE : TRUE;
        std::unique_lock lock(gMutex);
        SThreadQueue* own = QueueOf(GetCurrentThreadId());
        // The shared queue has no waiting.
        if (!own) return -1;
        // Checked again under the lock that the wait releases, so a message arriving after the
        // peek is not missed.
        if (own->posted.empty() && own->sent.empty()) gQueuesChanged.wait(lock);
    }
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (!msg || !IsWindow(msg->hwnd)) return 0;
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Turns a key press into WM_CHAR for letters, digits and a few control keys: 'A' gives "a", or "A"
// with Shift. Digits ignore Shift, and other keys give no character.
BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    int vk = (int)msg->wParam;
    wchar_t c = 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    if (vk >= 'A' && vk <= 'Z')
        c = shift ? (wchar_t)vk : (wchar_t)(vk - 'A' + 'a');
    else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE || vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN ||
             vk == VK_ESCAPE)
        c = (wchar_t)vk;
    if (!c) return FALSE;
    // Posted, not sent, so the window handles the key press before its character.
    PostMessageW(msg->hwnd, WM_CHAR, c, msg->lParam);
    return TRUE;
}

// The fallback for messages that a window's procedure does not handle. It keeps the text, font and
// icons in the window's entry; messages not listed return 0.
LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        if (!w) return FALSE;
        w->text = lParam ? (const wchar_t*)lParam : L"";
        return TRUE;
    }
    case WM_GETTEXT:
        return GetWindowTextW(handle, (wchar_t*)lParam, (int)wParam);
    case WM_GETTEXTLENGTH:
        return GetWindowTextLengthW(handle);
    case WM_SETFONT:
    {
        std::lock_guard lock(gMutex);
        if (Window* w = Live(handle)) w->font = (HFONT)wParam;
        return 0;
    }
    case WM_GETFONT:
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        return w ? (LRESULT)w->font : 0;
    }
    case WM_SETICON:
    case WM_GETICON:
    {
        std::lock_guard lock(gMutex);
        Window* w = Live(handle);
        // The index is checked because it goes straight into the array of two icons. Both messages
        // return the icon held before.
        if (!w || wParam > ICON_BIG) return 0;
        LPARAM old = w->icons[wParam];
        if (message == WM_SETICON) w->icons[wParam] = lParam;
        return old;
    }
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_SETREDRAW:
        ui::SetRedraw(handle, wParam != 0);
        return 0;
    case WM_ERASEBKGND:
        ui::EraseBackground(handle, (HDC)wParam);
        return 1;
    case WM_PAINT:
    {
        // The pair runs even though nothing is drawn: it is what marks the invalid area as
        // painted, without which the window would keep asking to be painted.
        PAINTSTRUCT paint;
        if (BeginPaint(handle, &paint)) EndPaint(handle, &paint);
        return 0;
    }
    }
    return 0;
}

// Each thread has its own state, zeroed on first use and valid until the thread ends.
_AFX_THREAD_STATE* AfxGetThreadState()
{
    thread_local _AFX_THREAD_STATE state{};
    return &state;
}

// Sends WM_COMMAND with the control's id in the low word and the code in the high word. A control
// without a parent tells nobody.
void ui::NotifyParent(HWND control, UINT code)
{
    HWND parent = GetParent(control);
    if (parent) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), (LPARAM)control);
}

// Offers the message to the window's object and then to each parent's; the first to return true
// from PreTranslateMessage consumes it.
void ui::ProcessMessage(MSG& msg)
{
    for (HWND w = msg.hwnd; w; w = GetParent(w))
    {
        CWnd* object = CWnd::FromHandlePermanent(w);
        if (object && object->PreTranslateMessage(&msg)) return;
        // A handler may have destroyed the target, and then there is nothing left to dispatch to.
        if (!IsWindow(msg.hwnd)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void ui::PumpMessages()
{
    MSG msg;
    // When the queue is empty, the invalidated windows paint, and what their painting posted
    // runs. A handler that posts or invalidates forever would never end: the pump stops after a
    // large number of messages or paint rounds.
    for (int n = 0, rounds = 0; n < 100000;)
    {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ProcessMessage(msg);
            ++n;
        }
        else if (++rounds > 100 || !PaintInvalidWindows())
            break;
    }
}

// Has to run on the thread itself and before it creates its windows, because a window's thread is
// fixed at creation. A second call keeps the existing queue.
void ui::BeginThreadQueue()
{
    std::lock_guard lock(gMutex);
    gThreadQueues.emplace(GetCurrentThreadId(), std::make_shared<SThreadQueue>());
}

void ui::EndThreadQueue()
{
    // The windows of the thread end with it, as they would with a thread that ends.
    std::vector<HWND> own;
    {
        std::lock_guard lock(gMutex);
        // Only windows without a parent are collected; their children are destroyed along with
        // them.
        for (auto& [handle, w] : gWindows)
            if (w->thread == GetCurrentThreadId() && !w->parent) own.push_back(handle);
    }
    // Done outside the lock and while the queue still exists, so handlers can still send to other
    // threads and be answered.
    for (HWND handle : own)
        DestroyWindow(handle);
    std::shared_ptr<SThreadQueue> q;
    {
        std::lock_guard lock(gMutex);
        auto it = gThreadQueues.find(GetCurrentThreadId());
        if (it == gThreadQueues.end()) return;
        // Keeps the queue alive after it leaves the table, so the waiting senders can be released.
        q = it->second;
        gThreadQueues.erase(it);
        // Senders still waiting get 0.
        for (auto& m : q->sent)
            m->done = true;
        // Windows that remain, such as a child under another thread's parent, fall back to the
        // shared queue instead of pointing at one that is gone.
        for (auto& [handle, w] : gWindows)
            if (w->thread == GetCurrentThreadId()) w->thread = 0;
    }
    // Wakes the waiting senders, which then find their message done.
    gQueuesChanged.notify_all();
}

namespace os
{
// Links a window to its object without taking ownership; null removes the link.
void SetWindowObject(HWND handle, CWnd* object)
{
    std::lock_guard lock(gMutex);
    if (Window* w = Live(handle)) w->object = object;
}

CWnd* GetWindowObject(HWND handle)
{
    std::lock_guard lock(gMutex);
    Window* w = Live(handle);
    return w ? w->object : nullptr;
}
} // namespace os
