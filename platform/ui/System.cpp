/*
 * Answers colour, metric and monitor queries from one in-memory State instead of a real desktop,
 * and lets tests change it. The free functions read the state and the ui::System methods write it,
 * under gMutex and through Locked(), which builds the defaults on first use. The mutex is not
 * recursive, so FromRect, which takes it, must be called without it, and no window message may be
 * sent while it is held. The monitor list is never empty, which lets the code use monitors.front()
 * unchecked.
 */
#include "ui/System.h"
#include "gfx/HandleTable.h"
#include "gfx/ScreenDpi.h"
#include "ui/WindowProc.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>

namespace
{
// 30 + 1 = 31 entries, indexed by the COLOR_ values. Index 25 has no COLOR_ name, but its entry
// must stay or the later colours would shift by one.
constexpr int kColourCount = COLOR_MENUBAR + 1;

// The classic scheme.
constexpr COLORREF kClassicColours[kColourCount] = {
    RGB(212, 208, 200), // scroll bar
    RGB(58, 110, 165),  // desktop
    RGB(10, 36, 106),   // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(212, 208, 200), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(10, 36, 106),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(212, 208, 200), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(212, 208, 200), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(64, 64, 64),    // 3D dark shadow
    RGB(212, 208, 200), // 3D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
    RGB(0, 0, 0),       // (unused)
    RGB(0, 0, 128),     // hot-tracked item
    RGB(166, 202, 240), // active caption gradient
    RGB(192, 192, 192), // inactive caption gradient
    RGB(10, 36, 106),   // menu highlight
    RGB(212, 208, 200), // menu bar
};

// SM_CXSCREEN, SM_CYSCREEN and SM_CMONITORS are left out because GetSystemMetrics works them out
// from the monitors when it finds no entry.
const std::map<int, int> kClassicMetrics = {
    {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 19}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CXICON, 32},    {SM_CYICON, 32},  {SM_CYMENU, 19},
    {SM_CYVSCROLL, 17}, {SM_CXHSCROLL, 17}, {SM_CXEDGE, 2},     {SM_CYEDGE, 2},   {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},  {SM_CXDRAG, 4},     {SM_CYDRAG, 4},
};

struct Monitor
{
    HMONITOR handle;
    RECT area;
    RECT work;
    bool readable = true;
};

struct State
{
    COLORREF colours[kColourCount];
    // Null until GetSysColorBrush is first asked for that colour. From then on the handle stays
    // the same and only the brush behind it is replaced.
    HBRUSH brushes[kColourCount] = {};
    std::map<int, int> metrics;
    std::vector<Monitor> monitors; // the first is the primary
    // Raised before each use and not set back by a reset, so a handle from an earlier monitor list
    // matches no later monitor. The first handle is 0x4D010.
    uintptr_t nextMonitor = 0x4D000;
};

std::mutex gMutex;

std::vector<Monitor> MakeMonitors(State& s, const std::vector<ui::SMonitor>& list)
{
    std::vector<Monitor> out;
    for (const ui::SMonitor& m : list)
        out.push_back(Monitor{(HMONITOR)(s.nextMonitor += 0x10), m.area, m.work, true});
    return out;
}

// Puts the defaults into s; the caller holds the mutex. Only brushes already handed out are
// remade, since the others are created from the current colour when first asked for.
void ResetLocked(State& s)
{
    for (int i = 0; i < kColourCount; ++i)
    {
        s.colours[i] = kClassicColours[i];
        if (s.brushes[i])
            gfx::CHandleTable::Instance().Replace(s.brushes[i], gfx::MakeBrush(BS_SOLID, s.colours[i]));
    }
    s.metrics = kClassicMetrics;
    const RECT screen{0, 0, 1920, 1080};
    s.monitors = MakeMonitors(s, {ui::SMonitor{screen, screen}});
}

// The state, made on first use; callers hold the mutex.
State& Locked()
{
    static State* state = []
    {
        auto* s = new State;
        ResetLocked(*s);
        return s;
    }();
    return *state;
}

// Shared area in pixels, 0 when the rectangles are apart or only touch. {0,0,1920,1080} and
// {1900,0,2000,100} share 20 x 100 = 2000. Both sides must be positive before multiplying, or two
// negative ones would give a positive area.
long long Overlap(const RECT& a, const RECT& b)
{
    long long w = (long long)std::min(a.right, b.right) - std::max(a.left, b.left);
    long long h = (long long)std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between two rectangles (0 when they touch or overlap).
long long Distance(const RECT& a, const RECT& b)
{
    // At most one of the two gaps on an axis is positive. For a monitor ending at x = 1920 and a
    // rectangle starting at 1930 on the same rows, dx is 10, dy is 0 and the result is 100.
    long long dx = std::max({0LL, (long long)b.left - a.right, (long long)a.left - b.right});
    long long dy = std::max({0LL, (long long)b.top - a.bottom, (long long)a.top - b.bottom});
    return dx * dx + dy * dy;
}

// The monitor with most of the rectangle; else by the flags.
HMONITOR FromRect(const RECT& r, DWORD flags)
{
    std::lock_guard lock(gMutex);
    State& s = Locked();
    const Monitor* best = nullptr;
    long long most = 0;
    // Strictly greater, so of monitors with equal shares the first listed wins, and one with no
    // share is never picked here.
    for (const Monitor& m : s.monitors)
        if (long long o = Overlap(m.area, r); o > most)
        {
            most = o;
            best = &m;
        }
    if (best) return best->handle;
    if (flags & MONITOR_DEFAULTTONEAREST)
    {
        for (const Monitor& m : s.monitors)
            if (!best || Distance(m.area, r) < Distance(best->area, r)) best = &m;
        return best ? best->handle : nullptr;
    }
    if (flags & MONITOR_DEFAULTTOPRIMARY) return s.monitors.front().handle;
    return nullptr;
}

Monitor* Find(State& s, HMONITOR handle)
{
    for (Monitor& m : s.monitors)
        if (m.handle == handle) return &m;
    return nullptr;
}

// To the window and, for a top-level one (parameter 1), all its descendants.
BOOL CALLBACK SendColourChange(HWND window, LPARAM topLevel)
{
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
    // The children are enumerated with parameter 0: EnumChildWindows already reaches the deeper
    // descendants, so enumerating again from each child would send them the message more than
    // once.
    if (topLevel) EnumChildWindows(window, SendColourChange, 0);
    return TRUE;
}
} // namespace

DWORD GetSysColor(int index)
{
    std::lock_guard lock(gMutex);
    return index >= 0 && index < kColourCount ? Locked().colours[index] : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    std::lock_guard lock(gMutex);
    if (index < 0 || index >= kColourCount) return nullptr;
    State& s = Locked();
    if (!s.brushes[index])
    {
        auto& table = gfx::CHandleTable::Instance();
        HGDIOBJ brush = table.Add(OBJ_BRUSH, gfx::MakeBrush(BS_SOLID, s.colours[index]));
        table.Find(brush)->stock = true;
        s.brushes[index] = (HBRUSH)brush;
    }
    return s.brushes[index];
}

int GetSystemMetrics(int index)
{
    std::lock_guard lock(gMutex);
    State& s = Locked();
    // A stored metric comes first, so SetMetric on SM_CXSCREEN hides the primary monitor's width
    // until Reset, even if SetMonitors is called meanwhile.
    if (auto it = s.metrics.find(index); it != s.metrics.end()) return it->second;
    const RECT& primary = s.monitors.front().area;
    switch (index)
    {
    case SM_CXSCREEN:
        return primary.right - primary.left;
    case SM_CYSCREEN:
        return primary.bottom - primary.top;
    case SM_CMONITORS:
        return (int)s.monitors.size();
    }
    return 0;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    // A point becomes a 1 x 1 rectangle because an empty one has no area to share. Right edges are
    // exclusive: x = 1919 lies on a 1920 wide monitor that starts at 0, x = 1920 does not.
    return FromRect(RECT{point.x, point.y, point.x + 1, point.y + 1}, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags)
{
    return rect ? FromRect(*rect, flags) : nullptr;
}

HMONITOR MonitorFromWindow(HWND window, DWORD flags)
{
    RECT r;
    if (!GetWindowRect(window, &r))
    {
        if (!(flags & (MONITOR_DEFAULTTOPRIMARY | MONITOR_DEFAULTTONEAREST))) return nullptr;
        std::lock_guard lock(gMutex);
        return Locked().monitors.front().handle;
    }
    // An empty window rectangle is placed by its corner.
    if (r.right <= r.left || r.bottom <= r.top)
    {
        r.right = r.left + 1;
        r.bottom = r.top + 1;
    }
    return FromRect(r, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info)
{
    if (!info || (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW)))
        return FALSE;
    std::lock_guard lock(gMutex);
    State& s = Locked();
    const Monitor* m = Find(s, monitor);
    if (!m || !m->readable) return FALSE;
    info->rcMonitor = m->area;
    info->rcWork = m->work;
    info->dwFlags = m == &s.monitors.front() ? MONITORINFOF_PRIMARY : 0;
    if (info->cbSize == sizeof(MONITORINFOEXW))
    {
        // The number is the position in the list plus one, so the primary is DISPLAY1 and the
        // names follow the order given to SetMonitors.
        std::wstring name = L"\\\\.\\DISPLAY" + std::to_wstring(m - s.monitors.data() + 1);
        wcsncpy(static_cast<MONITORINFOEXW*>(info)->szDevice, name.c_str(), CCHDEVICENAME - 1);
        static_cast<MONITORINFOEXW*>(info)->szDevice[CCHDEVICENAME - 1] = 0;
    }
    return TRUE;
}

BOOL SystemParametersInfoW(UINT action, UINT, void* pvParam, UINT)
{
    if (action != SPI_GETWORKAREA || !pvParam) return FALSE;
    std::lock_guard lock(gMutex);
    *(RECT*)pvParam = Locked().monitors.front().work;
    return TRUE;
}

namespace ui
{
void System::Reset()
{
    std::lock_guard lock(gMutex);
    ResetLocked(Locked());
    gfx::SetScreenLogPixels(96);
}

void System::SetColor(int index, COLORREF colour)
{
    if (index < 0 || index >= kColourCount) return;
    {
        std::lock_guard lock(gMutex);
        State& s = Locked();
        s.colours[index] = colour;
        if (s.brushes[index])
            gfx::CHandleTable::Instance().Replace(s.brushes[index], gfx::MakeBrush(BS_SOLID, colour));
    }
    // Sent after the lock is released: a window handling WM_SYSCOLORCHANGE may well call
    // GetSysColor, which would block on a mutex held by its own thread.
    EnumWindows(SendColourChange, 1);
}

void System::SetMetric(int index, int value)
{
    std::lock_guard lock(gMutex);
    Locked().metrics[index] = value;
}

std::vector<HMONITOR> System::SetMonitors(const std::vector<SMonitor>& monitors)
{
    std::lock_guard lock(gMutex);
    State& s = Locked();
    if (!monitors.empty()) s.monitors = MakeMonitors(s, monitors);
    std::vector<HMONITOR> handles;
    for (const Monitor& m : s.monitors)
        handles.push_back(m.handle);
    return handles;
}

void System::SetMonitorReadable(HMONITOR monitor, bool readable)
{
    std::lock_guard lock(gMutex);
    if (Monitor* m = Find(Locked(), monitor)) m->readable = readable;
}
} // namespace ui
