/*
 * Forwards the cursor's two hooks to the graphics context it was built with, which must outlive
 * it.
 */
#include "gfxcontext/MyCursor.h"

#include "gfxcontext/DynamicGfxContext.h"

CMyCursor::CMyCursor(CDynamicGfxContext* gc) : m_pGC(gc) {}

void CMyCursor::hookDragModeDraw(CPoint const& point, CDC* dc, int hidden) const
{
    m_pGC->DragModeDraw(point, dc, hidden);
}

CRect CMyCursor::hookGetDeviceWindow() const
{
    return m_pGC->GetDeviceWindow();
}
