// Shared utilities of the controls: work areas of monitors, the keyboard of the edits and combo
// boxes that move the focus themselves.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "ui/CWnd.h"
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

// Key down in a control that wants all keys: Tab posts the parent WM_NEXTDLGCTL (1 with Shift,
// the previous control), Enter WM_NEXTDLGCTL 0, Escape the command of Cancel (2). True when the
// key was one of them.
bool gfnMoveFocusOnKeyDown(CWnd& control, UINT key);
// The characters of those keys, which the control swallows.
bool gfnIsFocusKeyChar(UINT ch);

// The styles of a tree that selects pages or layouts: scroll bars, buttons and lines also at
// the root, no dragging, the selection shown without the focus; the window stays where it is.
void gfnSetSelectorTreeStyle(CWnd& tree);
// Turns a key-down of Enter into one of Tab, so that Enter moves the focus on.
void gfnEnterActsAsTab(MSG* msg);
