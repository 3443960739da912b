// The progress bar "msctls_progress32": a position within a range and a bar colour.
#pragma once

#include "ui/CommonControls.h"

#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04

#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
#define PBM_GETBARCOLOR (WM_USER + 15)
#define PBM_GETBKCOLOR (WM_USER + 16)
#define PBM_SETBKCOLOR CCM_SETBKCOLOR

struct PBRANGE
{
    int iLow;
    int iHigh;
};

namespace ui
{
LRESULT CALLBACK ProgressProc(HWND, UINT, WPARAM, LPARAM);
} // namespace ui
