// Turns mouse-wheel messages of a preview into zoom steps about the cursor, and hands wheel
// messages that arrive while the mouse is over another window of ours on to that window.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CPoint.h"

class CDynamicGfxContext;

class GFXCONTEXT_API CWheelZoomEngine
{
public:
    CWheelZoomEngine() : m_Ostatak(0) {}

    // flags and delta as the wheel message gives them; screen is the cursor in screen coordinates.
    void OnMouseWheel(CDynamicGfxContext* ctx, unsigned int flags, short delta, CPoint screen);

private:
    // The part of the accumulated delta that has not yet made a whole notch.
    int m_Ostatak;
};
