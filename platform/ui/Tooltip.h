// The tooltip control "tooltips_class32": it keeps its tools, its active flag and its delays;
// nothing is ever shown.
#pragma once

#include "ui/CommonControls.h"

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_SUBCLASS 0x0010
#define TTF_TRANSPARENT 0x0100

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_ADDTOOLW (WM_USER + 50)
#define TTM_DELTOOLW (WM_USER + 51)
#define TTM_GETTOOLINFOW (WM_USER + 53)
#define TTM_HITTESTW (WM_USER + 55)
#define TTM_UPDATETIPTEXTW (WM_USER + 57)
#define TTM_ADDTOOL TTM_ADDTOOLW
#define TTM_DELTOOL TTM_DELTOOLW
#define TTM_GETTOOLINFO TTM_GETTOOLINFOW
#define TTM_HITTEST TTM_HITTESTW
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTW

#define LPSTR_TEXTCALLBACKW ((LPWSTR)(intptr_t)-1)

struct TOOLINFOW
{
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPWSTR lpszText;
    LPARAM lParam;
    void* lpReserved;
};
typedef TOOLINFOW TOOLINFO;
typedef TOOLINFOW TTTOOLINFOW;

// TTM_HITTEST: the tool of hwnd whose rectangle (or window, for TTF_IDISHWND) holds pt, in
// hwnd's client coordinates; its text goes where ti.lpszText points (80 characters).
struct TTHITTESTINFOW
{
    HWND hwnd;
    POINT pt;
    TOOLINFOW ti;
};
typedef TTHITTESTINFOW TTHITTESTINFO;

namespace ui
{
LRESULT CALLBACK TooltipProc(HWND, UINT, WPARAM, LPARAM);
// Whether the tooltip control is active (TTM_ACTIVATE); false for any other window.
bool IsTooltipActive(HWND tooltip);
// The last mouse message relayed to the tooltip control (TTM_RELAYEVENT); false before any.
bool GetLastRelayedEvent(HWND tooltip, MSG* msg);
} // namespace ui
