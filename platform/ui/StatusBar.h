// The status bar control ("msctls_statusbar32"): a window whose owner paints it; the control
// itself only tells its borders.
#pragma once

#include "ui/WindowProc.h"

#define STATUSCLASSNAMEW L"msctls_statusbar32"
#define SB_GETBORDERS (WM_USER + 7)

#define CCS_NOMOVEY 0x00000002u
#define CCS_NORESIZE 0x00000004u
#define CCS_NOPARENTALIGN 0x00000008u
#define CCS_NODIVIDER 0x00000040u

namespace ui
{
// SB_GETBORDERS fills int[3] with the horizontal border, the vertical border and the space
// between parts: 0, 2, 2. Everything else is DefWindowProc's: its own paint draws nothing.
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace ui
