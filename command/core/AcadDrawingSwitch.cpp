#include "command/core/AcadDrawingSwitch.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "ui/CWnd.h"

LRESULT CAcadDrawingSwitchMsgHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kKomanda && m_pSwitch)
    {
        m_pSwitch->m_bDraw = !m_pSwitch->m_bDraw;
        if (auto* preview = dynamic_cast<CEditWithCmndGC*>(m_pWndHooked))
            preview->RequestRedraw();
        else if (m_pWndHooked)
            m_pWndHooked->Invalidate(FALSE);
    }
    return CMsgHook::WindowProc(message, wParam, lParam);
}

AAcadDrawingSwitch::AAcadDrawingSwitch(CWnd* ctrl) : m_pHook(new CAcadDrawingSwitchMsgHook(this))
{
    m_pHook->HookWindow(ctrl);
}

AAcadDrawingSwitch::~AAcadDrawingSwitch()
{
    delete m_pHook;
}

CWnd* AAcadDrawingSwitch::GetCtrl() const
{
    return m_pHook ? m_pHook->GetHookedWindow() : nullptr;
}

CWnd* AAcadDrawingSwitch::GetDlg() const
{
    CWnd* ctrl = GetCtrl();
    return ctrl ? ctrl->GetParent() : nullptr;
}
