#include "uicontrols/UiControlsUtil.h"
#include "ui/System.h"
#include "ui/TreeView.h"

namespace
{
CRect WorkArea(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor && GetMonitorInfoW(monitor, &info)) return CRect(info.rcWork);
    RECT primary{0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
    return CRect(primary);
}
} // namespace

CRect CUiControlsUtil::GetWorkAreaRect(HWND window)
{
    return WorkArea(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

CRect CUiControlsUtil::GetWorkAreaRect(CPoint point)
{
    return WorkArea(MonitorFromPoint(point, MONITOR_DEFAULTTONULL));
}

void CUiControlsUtil::GetWorkArearRectAroundAnchorPoint(CPoint anchor, CRect& rect)
{
    CRect area = GetWorkAreaRect(anchor);
    rect.OffsetRect(anchor.x - rect.left, anchor.y - rect.top);
    if (rect.right > area.right) rect.OffsetRect(area.right - rect.right, 0);
    if (rect.bottom > area.bottom) rect.OffsetRect(0, area.bottom - rect.bottom);
    if (rect.top < area.top) rect.OffsetRect(0, area.top - rect.top);
    if (rect.left < area.left) rect.OffsetRect(area.left - rect.left, 0);
}

bool gfnMoveFocusOnKeyDown(CWnd& control, UINT key)
{
    CWnd* parent = control.GetParent();
    switch (key)
    {
    case VK_TAB:
        if (parent) parent->PostMessage(WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
        return true;
    case VK_RETURN:
        if (parent) parent->PostMessage(WM_NEXTDLGCTL, 0, 0);
        return true;
    case VK_ESCAPE:
        if (parent) parent->PostMessage(WM_COMMAND, 2, 0);
        return true;
    default:
        return false;
    }
}

bool gfnIsFocusKeyChar(UINT ch)
{
    return ch == VK_TAB || ch == VK_RETURN || ch == VK_ESCAPE;
}

void gfnSetSelectorTreeStyle(CWnd& tree)
{
    tree.ModifyStyle(TVS_NOSCROLL,
                     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP |
                         TVS_SHOWSELALWAYS,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
}

void gfnEnterActsAsTab(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) msg->wParam = VK_TAB;
}
