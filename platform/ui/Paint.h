// Painting of the headless windows. Each window paints on a colour surface of its client size
// (made at its first paint, remade when the size changes, at most kMaxSurfaceSide a side). An
// invalidation merges a rectangle and an erase flag into the window's update rectangle; the
// message pump paints every visible window that has one, parents first: WM_ERASEBKGND when
// erasing, then one WM_PAINT, whose BeginPaint gives a device context on the surface clipped to
// the update rectangle.
#pragma once

#include "gfx/Gdi.h"
#include "ui/WindowProc.h"

#include <string>

#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase; // the background still needs erasing (WM_ERASEBKGND answered 0)
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// The device context of the paint: on the window's surface, clipped to the update rectangle,
// with the window's font selected; the update rectangle is validated. Null for no window.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// Merges the rectangle (null: the client area) and the erase flag into the update rectangle and
// counts the call. An empty rectangle adds nothing.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
// Null validates everything; a rectangle validates the update rectangle when it covers it.
BOOL ValidateRect(HWND window, const RECT* rect);
// The update rectangle; FALSE when there is none.
BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase);
// Paints the window now when it is visible and has an update rectangle.
BOOL UpdateWindow(HWND window);
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);
// A device context on the window's surface for drawing outside WM_PAINT (null: of the screen,
// which shows nothing); ReleaseDC ends it.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// The window whose paint or GetDC gave the device context; null for any other.
HWND WindowFromDC(HDC dc);

namespace ui
{
// Largest side of a window's surface.
constexpr int kMaxSurfaceSide = 4096;

// Paints each visible window that has an update rectangle once, parents first; true when one
// painted. The message pump calls it whenever its queue is empty.
bool PaintInvalidWindows();
// WM_SETREDRAW: FALSE holds the painting of the window and its descendants; TRUE lets them
// paint again, in whole.
void SetRedraw(HWND window, bool redraw);
// Invalidates the whole window for a change of its look (not counted as an invalidation).
void Repaint(HWND window);
// What the window system tells the painting: the window was shown, moved or resized (it and its
// parent repaint), or goes (its surface and device contexts end).
void WindowChanged(HWND window);
void WindowGone(HWND window);
// Fills the update rectangle with the background of the window's class (DefWindowProc's
// WM_ERASEBKGND).
void EraseBackground(HWND window, HDC dc);
// WM_PAINT of the native controls: the plain classic look, owner-drawn buttons, statics and
// combo boxes by WM_DRAWITEM to the parent, backgrounds by the parent's WM_CTLCOLOR* brush.
void PaintControl(HWND window);
// A control repaints after a message that changes its look.
void ControlChanged(HWND window, UINT message);
// WM_MEASUREITEM of an owner-drawn combo box, sent to its parent at creation: the item height.
int MeasureOwnerDrawnCombo(HWND combo);
} // namespace ui

namespace ui::test
{
// Invalidates the window and its visible descendants in whole and paints them now.
void Paint(HWND window);
// The calls that invalidated the window (InvalidateRect, InvalidateRgn, RedrawWindow).
int Invalidations(HWND window);
// The pixel of the window with its visible descendants at the client point; CLR_INVALID
// outside it.
COLORREF GetPixel(HWND window, int x, int y);
// The window with its visible descendants as it stands, in a memory device context that the
// caller deletes (DeleteDC); null for a window that is gone or has no size. For reading many
// pixels.
HDC ComposeWindow(HWND window);
// The window with its visible descendants as it stands, as a PNG file; false when it cannot be
// written.
bool SavePng(HWND window, const std::string& file);
// Before a script's picture: lets windows drawn on threads of their own finish drawing. The
// module of those threads sets the hook; without it nothing waits.
void SetPictureSettleHook(void (*hook)());
void SettleForPicture();
} // namespace ui::test
