/*
 * Keeps a paint state per window and turns invalidations into WM_ERASEBKGND and WM_PAINT.
 * Invalidate merges rectangles into the state, PaintWindow takes them out and sends the messages,
 * and BeginPaint hands the handler a device context clipped to what was taken. What the handlers
 * draw stays on the window's own surface, and Compose later layers these surfaces into one picture
 * for the test functions. The states are shared under gMutex, which is let go before a paint
 * message is sent, so states are looked up again after a handler has run.
 */
#include "ui/Paint.h"
#include "ui/WindowPlacement.h"
#include "gfx/Surface.h"

#include <atomic>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace
{
struct PaintState
{
    // Meaningful while invalid is set. It is a single bounding rectangle, so it can cover area
    // that nobody invalidated.
    RECT update{};
    bool invalid = false;
    bool erase = false;
    int invalidations = 0;
    bool held = false;
    // While WM_PAINT runs: the rectangle it paints.
    bool painting = false;
    // Kept apart from update, so that an invalidation made during WM_PAINT collects in update for
    // the next paint and leaves the running one alone.
    RECT paintRect{};
    HBITMAP surface = nullptr;
    SIZE size{};
    std::vector<HDC> dcs; // device contexts handed out and not yet given back
};

// Guards gStates and the states in it. It is recursive, so a call made under the lock may come
// back into these functions on the same thread.
std::recursive_mutex gMutex;
// Entries appear at first use and go in WindowGone. The null key holds the screen device contexts
// of GetDC(nullptr). Inserting into a map leaves references to other entries valid.
std::map<HWND, PaintState> gStates;

bool IsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Intersect(const RECT& a, const RECT& b)
{
    // Rectangles that do not meet give an inverted result, such as left 20 and right 10, which
    // IsEmpty counts as empty.
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

RECT Union(const RECT& a, const RECT& b)
{
    // An empty rectangle must not take part: {0,0,0,0} joined with {50,50,60,60} would otherwise
    // stretch to {0,0,60,60}.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT Client(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

// The surface size of a client rectangle: bounded, so that an absurd window costs nothing.
SIZE SurfaceSize(const RECT& client)
{
    // A client area of 5000 x 300 gets a surface of 4096 x 300; what lies beyond is not painted.
    return SIZE{std::clamp((int)client.right, 0, ui::kMaxSurfaceSide),
                std::clamp((int)client.bottom, 0, ui::kMaxSurfaceSide)};
}

void Invalidate(HWND window, const RECT* rect, bool erase, bool count)
{
    RECT client = Client(window);
    RECT r = Intersect(rect ? *rect : client, client);
    std::lock_guard lock(gMutex);
    PaintState& s = gStates[window];
    // Counted before the test for emptiness, so a call whose rectangle misses the client area
    // still counts, though it changes neither the update rectangle nor the erase flag.
    if (count) ++s.invalidations;
    if (IsEmpty(r)) return;
    // {0,0,10,10} followed by {20,20,30,30} gives {0,0,30,30}. The erase flag below likewise adds
    // up: once one call asks for erasing, a later call without it does not take that back.
    s.update = s.invalid ? Union(s.update, r) : r;
    s.invalid = true;
    s.erase = s.erase || erase;
}

// The window's surface at its client size, made or remade as needed; null for an empty client.
HBITMAP Surface(HWND window, PaintState& s)
{
    SIZE size = SurfaceSize(Client(window));
    // The old picture is dropped, not copied over, when the size changes. For a client area that
    // became empty no new surface follows and the result is null.
    if (s.surface && (size.cx != s.size.cx || size.cy != s.size.cy))
    {
        DeleteObject(s.surface);
        s.surface = nullptr;
    }
    if (!s.surface && size.cx > 0 && size.cy > 0)
    {
        s.surface = CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
        s.size = size;
        // A new surface starts white.
        HDC dc = gfx::CreateSharedSurfaceDC(s.surface);
        RECT all{0, 0, size.cx, size.cy};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        DeleteDC(dc);
    }
    return s.surface;
}

// A device context on the window's surface (a detached one for a window without surface),
// remembered until it is given back.
HDC NewDc(HWND window, PaintState& s)
{
    HBITMAP surface = Surface(window, s);
    HDC dc = surface ? gfx::CreateSharedSurfaceDC(surface) : CreateCompatibleDC(nullptr);
    if (dc) s.dcs.push_back(dc);
    return dc;
}

bool GiveBack(HWND window, HDC dc)
{
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    if (it == gStates.end()) return false;
    auto& dcs = it->second.dcs;
    // Deletes a device context only when it is listed under this very window, so giving one back
    // twice, or to another window, returns false and deletes nothing.
    auto found = std::find(dcs.begin(), dcs.end(), dc);
    if (found == dcs.end()) return false;
    dcs.erase(found);
    DeleteDC(dc);
    return true;
}

HDC ClippedDc(HWND window, PaintState& s, const RECT& clip)
{
    HDC dc = NewDc(window, s);
    HRGN region = CreateRectRgnIndirect(&clip);
    SelectClipRgn(dc, region);
    // SelectClipRgn works on a copy of the region, so the region can go at once.
    DeleteObject(region);
    return dc;
}

// Whether the window or one of its ancestors holds its painting (WM_SETREDRAW FALSE).
bool Held(HWND window)
{
    // The caller holds gMutex. The search uses find, so asking about an ancestor without a state
    // does not create one.
    for (HWND w = window; w; w = GetParent(w))
        if (auto it = gStates.find(w); it != gStates.end() && it->second.held) return true;
    return false;
}

// Paints the window when it is visible, not held and has an update rectangle: WM_ERASEBKGND
// when erasing, then WM_PAINT. True when it painted.
bool PaintWindow(HWND window)
{
    if (!IsWindowVisible(window)) return false;
    HDC eraseDc = nullptr;
    {
        std::lock_guard lock(gMutex);
        auto it = gStates.find(window);
        if (it == gStates.end()) return false;
        PaintState& s = it->second;
        // A hidden or held window keeps its update rectangle and is painted once it is shown or
        // released. The painting flag stops recursion: UpdateWindow called from within WM_PAINT
        // does nothing.
        if (!s.invalid || s.painting || Held(window)) return false;
        const SIZE size = SurfaceSize(Client(window));
        RECT r = Intersect(s.update, RECT{0, 0, size.cx, size.cy});
        bool erase = s.erase;
        // The request is cleared before any message goes out. Whatever a handler invalidates then
        // counts as new, and a WM_PAINT handler that never calls BeginPaint does not bring the
        // same paint back forever.
        s.invalid = s.erase = false;
        s.update = RECT{};
        // An update wholly beyond the surface, such as x from 4200 to 5000 with a surface 4096
        // wide, ends here: it is already cleared and no message is sent.
        if (IsEmpty(r) || !Surface(window, s)) return false;
        s.painting = true;
        s.paintRect = r;
        if (erase) eraseDc = ClippedDc(window, s, r);
    }
    if (eraseDc)
    {
        bool erased = SendMessageW(window, WM_ERASEBKGND, (WPARAM)eraseDc, 0) != 0;
        GiveBack(window, eraseDc);
        std::lock_guard lock(gMutex);
        auto it = gStates.find(window);
        if (it == gStates.end()) return true; // the handler destroyed the window
        // Unerased, the paint erases: BeginPaint reports it.
        if (!erased) it->second.erase = true;
    }
    // The erase handler may have destroyed the window. The same can happen in WM_PAINT, hence the
    // fresh find after it in place of the earlier reference.
    if (!IsWindow(window)) return true;
    SendMessageW(window, WM_PAINT, 0, 0);
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    if (it != gStates.end()) it->second.painting = false;
    return true;
}

// Lists each child before its own descendants. The list is a snapshot, so callers that run
// handlers while walking it test IsWindow again.
void Descendants(HWND window, std::vector<HWND>& out)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        out.push_back(child);
        Descendants(child, out);
    }
}

// Copies the window and its visible descendants, each clipped to the client areas around it.
void Compose(HDC target, HWND window, POINT origin, RECT clip)
{
    HBITMAP surface = nullptr;
    SIZE size{};
    {
        std::lock_guard lock(gMutex);
        auto it = gStates.find(window);
        if (it != gStates.end()) surface = it->second.surface, size = it->second.size;
    }
    RECT client = Client(window);
    // Both clip and origin are in target coordinates. The narrowed clip is passed on to the
    // children, so a grandchild is cut by every client area above it.
    clip = Intersect(clip, RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
    if (IsEmpty(clip)) return;
    if (surface)
    {
        HRGN region = CreateRectRgnIndirect(&clip);
        SelectClipRgn(target, region);
        DeleteObject(region);
        HDC source = gfx::CreateSharedSurfaceDC(surface);
        BitBlt(target, origin.x, origin.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
        DeleteDC(source);
    }
    // A minimised window shows what it paints itself, none of its children.
    if (IsIconic(window)) return;
    // The first child is the top of the z order: it goes last.
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        // The style bit speaks for the child alone, while IsWindowVisible would also ask its
        // ancestors. Children therefore still appear in a picture of a window that is itself
        // hidden.
        if (!(GetWindowLongPtrW(*it, GWL_STYLE) & WS_VISIBLE)) continue;
        POINT p{0, 0};
        MapWindowPoints(*it, window, &p, 1);
        // A child at (10,20) in a window drawn at (5,5) is drawn at (15,25).
        Compose(target, *it, POINT{origin.x + p.x, origin.y + p.y}, clip);
    }
}

// The window with its descendants in a device context of its client size; null when it is not
// shown or has no size.
HDC Composed(HWND window)
{
    if (!IsWindow(window)) return nullptr;
    SIZE size = SurfaceSize(Client(window));
    if (size.cx <= 0 || size.cy <= 0) return nullptr;
    HDC dc = gfx::CreateSurfaceDC(size.cx, size.cy);
    if (!dc) return nullptr;
    Compose(dc, window, POINT{0, 0}, RECT{0, 0, size.cx, size.cy});
    // Compose leaves the clip of the last window it drew; without this reset, reading a pixel
    // outside that clip would fail.
    SelectClipRgn(dc, nullptr);
    return dc;
}
} // namespace

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    if (!IsWindow(window) || !paint) return nullptr;
    // Sent before the lock is taken, because it runs the window's own code.
    HFONT font = (HFONT)SendMessageW(window, WM_GETFONT, 0, 0);
    std::lock_guard lock(gMutex);
    PaintState& s = gStates[window];
    RECT r;
    if (s.painting)
        r = s.paintRect;
    else
    {
        // Outside the pump (WM_PAINT sent by hand): the update rectangle as it stands.
        r = s.invalid ? Intersect(s.update, Client(window)) : RECT{};
        s.invalid = false;
        s.update = RECT{};
    }
    *paint = PAINTSTRUCT{};
    paint->rcPaint = r;
    paint->fErase = s.erase;
    s.erase = false;
    paint->hdc = ClippedDc(window, s, r);
    if (font) SelectObject(paint->hdc, font);
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (paint) GiveBack(window, paint->hdc);
    return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    if (!IsWindow(window)) return FALSE;
    Invalidate(window, rect, erase != FALSE, true);
    return TRUE;
}

BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase)
{
    if (!IsWindow(window)) return FALSE;
    RECT box{};
    bool whole = !region;
    // The region is reduced to its bounding box. An empty region is no error: it is counted and
    // adds nothing.
    if (region && GetRgnBox(region, &box) == ERROR) return FALSE;
    Invalidate(window, whole ? nullptr : &box, erase != FALSE, true);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect)
{
    if (!IsWindow(window)) return FALSE;
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    if (it == gStates.end()) return TRUE;
    PaintState& s = it->second;
    // Partial cover changes nothing: with an update of {0,0,100,100}, validating {0,0,100,50}
    // leaves all of it to be painted.
    if (!rect || IsEmpty(s.update) ||
        (rect->left <= s.update.left && rect->top <= s.update.top && rect->right >= s.update.right &&
         rect->bottom >= s.update.bottom))
    {
        s.invalid = s.erase = false;
        s.update = RECT{};
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL)
{
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    bool invalid = it != gStates.end() && it->second.invalid;
    if (rect) *rect = invalid ? it->second.update : RECT{};
    return invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    if (!IsWindow(window)) return FALSE;
    PaintWindow(window);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags)
{
    if (!IsWindow(window)) return FALSE;
    RECT box{};
    // The rectangle wins when both are given; a region serves by its bounding box, and with
    // neither the whole client area is meant.
    if (!rect && region && GetRgnBox(region, &box) != ERROR) rect = &box;
    std::vector<HWND> windows{window};
    if (flags & RDW_ALLCHILDREN) Descendants(window, windows);
    for (HWND w : windows)
    {
        // The rectangle is in the coordinates of the named window, so descendants are invalidated
        // or validated in whole. Only the named window's count goes up.
        const RECT* r = w == window ? rect : nullptr;
        if (flags & RDW_INVALIDATE)
            Invalidate(w, r, (flags & RDW_ERASE) && !(flags & RDW_NOERASE), w == window);
        if (flags & RDW_VALIDATE) ValidateRect(w, r);
    }
    // Either flag runs the full paint, WM_PAINT included. IsWindow is asked for each one because
    // an earlier paint may have destroyed it.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        for (HWND w : windows)
            if (IsWindow(w)) PaintWindow(w);
    return TRUE;
}

HDC GetDC(HWND window)
{
    std::lock_guard lock(gMutex);
    if (!window)
    {
        // The screen: a device context that draws nowhere, for measuring.
        HDC dc = CreateCompatibleDC(nullptr);
        gStates[nullptr].dcs.push_back(dc);
        return dc;
    }
    if (!IsWindow(window)) return nullptr;
    return NewDc(window, gStates[window]);
}

int ReleaseDC(HWND window, HDC dc)
{
    return GiveBack(window, dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc)
{
    if (!dc) return nullptr;
    std::lock_guard lock(gMutex);
    for (auto& [window, s] : gStates)
        if (window && std::find(s.dcs.begin(), s.dcs.end(), dc) != s.dcs.end()) return window;
    return nullptr;
}

bool ui::PaintInvalidWindows()
{
    // Handles grow with creation, and a parent is made before its children: the order of the
    // handles puts parents first.
    std::vector<HWND> invalid;
    {
        // Collected first and painted without the lock, since handlers may add or remove states
        // during the walk. A window invalidated by these paints waits for the next call.
        std::lock_guard lock(gMutex);
        for (auto& [window, s] : gStates)
            if (s.invalid && !s.painting) invalid.push_back(window);
    }
    bool painted = false;
    for (HWND window : invalid)
        if (IsWindow(window) && PaintWindow(window)) painted = true;
    return painted;
}

void ui::SetRedraw(HWND window, bool redraw)
{
    if (!IsWindow(window)) return;
    {
        std::lock_guard lock(gMutex);
        gStates[window].held = !redraw;
    }
    // Holding only sets the flag, and invalidations go on collecting. On release the descendants
    // are invalidated too, as they were held through their ancestor; one with a hold of its own
    // still waits.
    if (!redraw) return;
    std::vector<HWND> windows{window};
    Descendants(window, windows);
    for (HWND w : windows)
        Invalidate(w, nullptr, true, false);
}

void ui::Repaint(HWND window)
{
    if (IsWindow(window)) Invalidate(window, nullptr, true, false);
}

void ui::WindowChanged(HWND window)
{
    if (!IsWindow(window)) return;
    Invalidate(window, nullptr, true, false);
    if (HWND parent = GetParent(window)) Invalidate(parent, nullptr, true, false);
}

void ui::WindowGone(HWND window)
{
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    if (it == gStates.end()) return;
    // Device contexts go before the surface, because a bitmap cannot be deleted while it is
    // selected into one. With the state erased, a late ReleaseDC finds nothing and returns 0.
    for (HDC dc : it->second.dcs)
        DeleteDC(dc);
    if (it->second.surface) DeleteObject(it->second.surface);
    gStates.erase(it);
}

void ui::test::Paint(HWND window)
{
    std::vector<HWND> windows{window};
    Descendants(window, windows);
    // All are invalidated before the first is painted, and uncounted, so Invalidations still
    // reports just the calls of the code under test.
    for (HWND w : windows)
        Invalidate(w, nullptr, true, false);
    for (HWND w : windows)
        if (IsWindow(w)) PaintWindow(w);
}

int ui::test::Invalidations(HWND window)
{
    std::lock_guard lock(gMutex);
    auto it = gStates.find(window);
    return it == gStates.end() ? 0 : it->second.invalidations;
}

COLORREF ui::test::GetPixel(HWND window, int x, int y)
{
    HDC dc = Composed(window);
    if (!dc) return CLR_INVALID;
    // The global qualifier is needed: inside this function the plain name finds the test function,
    // which takes a window.
    COLORREF c = ::GetPixel(dc, x, y);
    DeleteDC(dc);
    return c;
}

HDC ui::test::ComposeWindow(HWND window)
{
    return Composed(window);
}

bool ui::test::SavePng(HWND window, const std::string& file)
{
    HDC dc = Composed(window);
    if (!dc) return false;
    bool written = gfx::WritePng(dc, file);
    DeleteDC(dc);
    return written;
}

namespace
{
std::atomic<void (*)()> gPictureSettle{nullptr};
} // namespace

void ui::test::SetPictureSettleHook(void (*hook)())
{
    gPictureSettle = hook;
}

void ui::test::SettleForPicture()
{
    // The hook is loaded once, so the pointer tested is the pointer called even if another thread
    // changes it in between.
    if (auto hook = gPictureSettle.load()) hook();
}
