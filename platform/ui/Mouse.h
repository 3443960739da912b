// The mouse of the headless windows: a cursor position on the screen that the test steps (and
// the host program's script) move, and the steps that act as a user's hand on the mouse.
#pragma once

#include "ui/WindowProc.h"

#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(w) ((short)HIWORD(w))
#define GET_KEYSTATE_WPARAM(w) (LOWORD(w))

#define MK_RBUTTON 0x0002
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define HTCLIENT 1

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_MBUTTON 0x04
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
// The deepest visible, enabled window of ours at the screen point, the topmost (last made)
// top-level window first; null where there is none.
HWND WindowFromPoint(POINT screen);

namespace ui
{
// The MK_ flags of the buttons and keys down now.
UINT MouseKeyFlags();
} // namespace ui

namespace ui::test
{
enum class Button
{
    Left,
    Right,
    Middle
};
// Each step puts the cursor at the window's client point, sends WM_SETCURSOR, posts the mouse
// message and pumps the queue. Keys (MK_CONTROL, MK_SHIFT) are held for the step; the message's
// flags are those of the buttons and keys down.
void MouseMove(HWND window, POINT client, UINT keys = 0);
void MouseDown(HWND window, POINT client, Button button = Button::Left, UINT keys = 0);
void MouseUp(HWND window, POINT client, Button button = Button::Left, UINT keys = 0);
// A press and release of the button at the point.
void MouseClick(HWND window, POINT client, Button button = Button::Left, UINT keys = 0);
// The button pressed at one point, the mouse moved to the other and the button released there.
void Drag(HWND window, POINT from, POINT to, Button button = Button::Left, UINT keys = 0);
// WM_MOUSEWHEEL at the cursor, whose point is on the screen.
void Wheel(HWND window, int delta, UINT keys = 0);
} // namespace ui::test
