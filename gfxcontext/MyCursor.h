// The cursor of a dynamic context: its drawing area is the context's device window, and the
// context draws its drag graphics each time the cursor is drawn or erased.
#pragma once

#include "gfxcontext/UniversalCursor.h"

class CDynamicGfxContext;

class GFXCONTEXT_API CMyCursor : public CUniversalCursor
{
public:
    explicit CMyCursor(CDynamicGfxContext* gc);

    void hookDragModeDraw(CPoint const& point, CDC* dc, int hidden) const override;
    CRect hookGetDeviceWindow() const override;

private:
    CDynamicGfxContext* m_pGC;
};
