// Shared utilities of the controls: work areas of monitors.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CUiControlsUtil
{
public:
    // Work area of the monitor nearest to the window; the primary work area when its monitor
    // cannot be read.
    static CRect GetWorkAreaRect(HWND window);
    // Work area of the monitor holding the point; the primary work area when none holds it or
    // it cannot be read.
    static CRect GetWorkAreaRect(CPoint point);
    // Moves the rectangle's top-left corner to the anchor and then back onto the work area of
    // the anchor's monitor; a rectangle larger than the work area ends at its top-left corner.
    static void GetWorkArearRectAroundAnchorPoint(CPoint anchor, CRect& rect);
};
