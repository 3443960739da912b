// Grid cell for a host colour index: a swatch of the colour, picked with the host's colour
// dialog on a click.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CGridCellColorCombo : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellColorCombo)

public:
    using CGridCell::operator=;

    int DajMastAci() const { return m_nColorIndex; }
    void PostaviMastAci(int index) { m_nColorIndex = index; }
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    void OnClick(CPoint point) override;

private:
    int m_nColorIndex = 252;
};
