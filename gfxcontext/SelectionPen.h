// Puts the selection line in place of a style's line around one drawing call of a selected
// object, and the style's own line back afterwards.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "settings/DrawPrimitives.h"

class CDC;
class CGraphicStyle;

class GFXCONTEXT_API CSelectionPen
{
public:
    CSelectionPen();

    // Kind 0 leaves the style alone, kind 1 switches the selection line on or off; any other
    // kind ends the program.
    void Select(int kind, int on, CGraphicStyle& style, CDC* pDC);

private:
    int m_bSelected = 0;
    pgLinija m_SavedLine;
    // Dotted black hairline for metafiles, which know nothing of the display settings.
    pgLinija m_MetafileLine;
};
