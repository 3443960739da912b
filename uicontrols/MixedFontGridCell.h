// Grid cell whose text mixes runs of the Symbol font ("#g" marks) with the grid's font.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CMixedFontGridCell : public CGridCell
{
    DECLARE_DYNCREATE(CMixedFontGridCell)

public:
    using CGridCell::operator=;
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
};
