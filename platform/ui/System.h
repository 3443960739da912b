// System values of the headless windows: the classic colour scheme (never themed), system
// metrics and monitors. Tests may change them through ui::System; each test starts from the
// defaults (one 1920 x 1080 monitor whose work area is the whole screen).
#pragma once

#include "classlib/Types.h"
#include "gfx/Gdi.h"
#include "ui/Window.h"

#include <vector>

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CXDRAG 68
#define SM_CYDRAG 69
#define SM_CMONITORS 80

#define MONITOR_DEFAULTTONULL 0x00000000u
#define MONITOR_DEFAULTTOPRIMARY 0x00000001u
#define MONITOR_DEFAULTTONEAREST 0x00000002u
#define MONITORINFOF_PRIMARY 0x00000001u
#define CCHDEVICENAME 32

#define SPI_GETWORKAREA 0x0030u

// Sent to every window after the system colours changed.
#define WM_SYSCOLORCHANGE 0x0015

typedef struct HMONITOR__* HMONITOR;

struct MONITORINFO
{
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
typedef MONITORINFO* LPMONITORINFO;

struct MONITORINFOEXW : MONITORINFO
{
    wchar_t szDevice[CCHDEVICENAME];
};

// 0 for an index outside the table.
DWORD GetSysColor(int index);
// A brush of the colour that follows its changes; it is never deleted. Null outside the table.
HBRUSH GetSysColorBrush(int index);
// 0 for an unknown index.
int GetSystemMetrics(int index);

// The monitor holding the point; else, by the flags, null, the primary or the nearest one.
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// The monitor sharing most of the rectangle; else as MonitorFromPoint.
HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags);
// As MonitorFromRect for the window's rectangle; an unknown window follows the flags alone.
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// cbSize must be that of MONITORINFO or MONITORINFOEXW; FALSE for an unknown or unreadable
// monitor, the structure unchanged.
BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);
// SPI_GETWORKAREA (a RECT: the primary monitor's work area); FALSE for any other action.
BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* pvParam, UINT winIni);

namespace ui
{
struct SMonitor
{
    RECT area;
    RECT work;
};

// The test side of the system values.
class System
{
public:
    // The classic colours and metrics and one 1920 x 1080 monitor; no message is sent.
    static void Reset();
    // Changes a colour (its brush follows) and sends WM_SYSCOLORCHANGE to every window.
    static void SetColor(int index, COLORREF colour);
    // Overrides a metric until the next Reset.
    static void SetMetric(int index, int value);
    // Replaces the monitors, the first being the primary; returns their new handles (the old
    // ones are no longer monitors). An empty list keeps the monitors.
    static std::vector<HMONITOR> SetMonitors(const std::vector<SMonitor>& monitors);
    // An unreadable monitor is found but GetMonitorInfoW fails on it.
    static void SetMonitorReadable(HMONITOR monitor, bool readable);
};
} // namespace ui
