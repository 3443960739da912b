// The context of an interactive preview window: between two full redraws it pans and zooms
// by dragging (showing the drawn buffer shifted or stretched) and zooms with the mouse wheel
// about the cursor.
#pragma once

#include "gfxcontext/GfxContext.h"
#include "classlib/CPoint.h"

class CDynamicPanZoomEngine;
class CWheelZoomEngine;

class GFXCONTEXT_API CDynamicGfxContext : public CGfxContext
{
public:
    CDynamicGfxContext(CGabarit2d const& world, CGfxContext::Type type, CWnd* pDevice, long margin);
    ~CDynamicGfxContext() override;

    // Key flags, wheel delta and the cursor in screen coordinates, as the wheel message gives them.
    virtual void OnMouseWheel(unsigned int flags, short delta, CPoint screen);

    int IsDynamicPanActive() const;
    int IsDynamicZoomActive() const;

private:
    CDynamicPanZoomEngine* m_pPanZoom;
    CWheelZoomEngine* m_pWheelZoom;
};
