// What the common controls ("msctls_updown32", "msctls_progress32", "SysTreeView32",
// "tooltips_class32", "msctls_statusbar32", "RichEdit20W") share: notification codes and the way they notify
// their parent.
#pragma once

#include "ui/WindowProc.h"

#define NM_FIRST (0u - 0u)
#define NM_CLICK (NM_FIRST - 2u)
#define NM_DBLCLK (NM_FIRST - 3u)
#define NM_RCLICK (NM_FIRST - 5u)
#define NM_SETFOCUS (NM_FIRST - 7u)
#define NM_KILLFOCUS (NM_FIRST - 8u)

#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

#define CCM_FIRST 0x2000
#define CCM_SETBKCOLOR (CCM_FIRST + 1)

namespace ui
{
// Sends WM_NOTIFY to the control's parent with the header filled (window, id, code): the
// parent's answer, 0 without a parent. Class library parents reflect it to the control first.
LRESULT SendNotify(HWND control, UINT code, NMHDR* header);
// The procedure of a common control class (letter case ignored), null for any other name.
WNDPROC CommonControlProc(const wchar_t* className);
} // namespace ui
