// The cell of the page grid: an ordinary cell that marks the focused row with light blue bands
// at its top and bottom.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class CPageGridCtrl;

class UICONTROLS_API CPageCell : public CGridCell
{
    DECLARE_DYNCREATE(CPageCell)

public:
    using CGridCell::operator=;

    void SetGridPointer(CPageGridCtrl* grid) { m_pPageGrid = grid; }
    void SetRow(int row) { m_nRow = row; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

private:
    CPageGridCtrl* m_pPageGrid = nullptr;
    int m_nRow = -1;
};
