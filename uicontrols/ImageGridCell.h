// Grid cell whose image is placed by the cell's format: centred or right, centred or bottom.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CImageGridCell : public CGridCell
{
    DECLARE_DYNCREATE(CImageGridCell)

public:
    using CGridCell::operator=;
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
};
