// The parts of a preview control with a command context: a command bar along the control's
// bottom edge, a command manager, a global graphic object and the context itself, made, wired
// and freed alike for every kind of control.
#pragma once

#include "gfxcontext/GfxContext.h"

class CCmndBar;
class CCmndGfxContext;
class CCmndManager;
class CGlobalGraphObj;
class CWnd;

struct SCmndPreviewParts
{
    CCmndGfxContext*& gc;
    CCmndBar*& bar;
    CCmndManager*& manager;
    CGlobalGraphObj*& ggo;

    // New parts over the client area of wnd, the context with a buffered device of the type.
    void Create(CWnd* wnd, CGfxContext::Type type) const;
    // Deletes the parts and nulls the pointers; null parts are allowed.
    void Destroy() const;
};
