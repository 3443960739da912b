// Drawing of the window layer on device contexts: formatted text, focus rectangles, the classic
// check and radio boxes, and drawn states of icons.
#pragma once

#include "gfx/Icon.h"

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400

#define DST_COMPLEX 0x0000
#define DST_TEXT 0x0001
#define DST_PREFIXTEXT 0x0002
#define DST_ICON 0x0003
#define DST_BITMAP 0x0004
#define DSS_NORMAL 0x0000
#define DSS_UNION 0x0010
#define DSS_DISABLED 0x0020
#define DSS_MONO 0x0080

#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define EDGE_MASK (BDR_OUTER | BDR_INNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_ADJUST 0x2000

typedef BOOL(CALLBACK* DRAWSTATEPROC)(HDC, LPARAM, WPARAM, int, int);

// Text in the rectangle with the selected font, text colour and background mode: lines broken
// at line ends (one line with DT_SINGLELINE) and, with DT_WORDBREAK, between words that pass
// the right edge; "&x" marks x (DT_NOPREFIX keeps the ampersand); DT_VCENTER and DT_BOTTOM
// place a single line. Clipped to the rectangle unless DT_NOCLIP. DT_CALCRECT draws nothing and
// sets the rectangle's right and bottom to bound the text. Returns the height of the text (with
// DT_VCENTER or DT_BOTTOM: from the top of the rectangle to the bottom of the text); 0 when it
// cannot draw.
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
// Inverts every other pixel of the rectangle's one-pixel outline: drawn twice it is gone.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// DFC_BUTTON: the classic 13 x 13 check box (DFCS_BUTTONCHECK) or radio button
// (DFCS_BUTTONRADIO) in the middle of the rectangle, ticked with DFCS_CHECKED, greyed with
// DFCS_INACTIVE; DFCS_BUTTONPUSH a raised (pushed: sunken) button face filling it.
BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
// The classic 3D frame: an outer and an inner one-pixel ring (BDR_...) in the fixed system
// colours, on the sides of flags (BF_LEFT ...); BF_MIDDLE fills what is inside in the button
// face colour, BF_ADJUST gives back that inner rectangle. Other flags are refused.
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
// DST_ICON: the icon (lParam) at its own size, cut to width x height when both are given, never
// scaled; DSS_DISABLED draws it embossed in highlight and shadow colours. Other kinds refused.
BOOL DrawStateW(HDC dc, HBRUSH brush, DRAWSTATEPROC proc, LPARAM lParam, WPARAM wParam, int x, int y,
                int width, int height, UINT flags);
