#include "gfxcontext/DynamicGfxContext.h"

#include "gfxcontext/DynamicPanZoomEngine.h"
#include "gfxcontext/WheelZoomEngine.h"
#include "coresvc/Assert.h"

CDynamicGfxContext::CDynamicGfxContext(CGabarit2d const& world, CGfxContext::Type type, CWnd* pDevice,
                                       long margin)
    : CGfxContext(world, type, pDevice, margin), m_pPanZoom(new CDynamicPanZoomEngine),
      m_pWheelZoom(new CWheelZoomEngine)
{
    S4_ASSERT(pDevice);
}

CDynamicGfxContext::~CDynamicGfxContext()
{
    delete m_pPanZoom;
    delete m_pWheelZoom;
}

void CDynamicGfxContext::OnMouseWheel(unsigned int flags, short delta, CPoint screen)
{
    m_pWheelZoom->OnMouseWheel(this, flags, delta, screen);
}

int CDynamicGfxContext::IsDynamicPanActive() const
{
    return m_pPanZoom->IsDynamicPanActive();
}

int CDynamicGfxContext::IsDynamicZoomActive() const
{
    return m_pPanZoom->IsDynamicZoomActive();
}
