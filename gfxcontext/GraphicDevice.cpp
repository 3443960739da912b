/*
 * Forwards size and repaint requests to a window, or reports a fixed rectangle without one.
 */
#include "gfxcontext/GraphicDevice.h"
#include "ui/CWnd.h"

void CGraphicDevice::GetClientRect(RECT* rect) const
{
    if (m_pWnd)
        m_pWnd->GetClientRect(rect);
    else
        *rect = m_Rect;
}

void CGraphicDevice::Invalidate(int erase)
{
    if (m_pWnd) m_pWnd->Invalidate(erase);
}
