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
#define NM_CUSTOMDRAW (NM_FIRST - 12u)

typedef struct HDC__* HDC;

// Custom draw: the stages a control paints in and what its parent answers for each.
#define CDDS_PREPAINT 0x00000001u
#define CDDS_POSTPAINT 0x00000002u
#define CDDS_ITEM 0x00010000u
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDRF_DODEFAULT 0x00000000u
#define CDRF_NEWFONT 0x00000002u
#define CDRF_SKIPDEFAULT 0x00000004u
#define CDRF_NOTIFYPOSTPAINT 0x00000010u
#define CDRF_NOTIFYITEMDRAW 0x00000020u
#define CDIS_SELECTED 0x0001u
#define CDIS_FOCUS 0x0010u
struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR dwItemSpec;
    UINT uItemState;
    LPARAM lItemlParam;
};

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
