// Grid cell whose own background is hatched in the pattern's colour darkened by the background.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CPatternBkgndGridCell : public CGridCell
{
    DECLARE_DYNCREATE(CPatternBkgndGridCell)

public:
    using CGridCell::operator=;

    // The pattern is drawn only with both set; -1 is none.
    void SetPatternColor(COLORREF colour) { m_crPattern = colour; }
    COLORREF GetPatternColor() const { return m_crPattern; }
    // A hatch style (HS_*).
    void SetPatternStyle(int style) { m_nPatternStyle = style; }
    int GetPatternStyle() const { return m_nPatternStyle; }
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

private:
    COLORREF m_crPattern = (COLORREF)-1;
    int m_nPatternStyle = -1;
};
