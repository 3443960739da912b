// A grid cell with a check box beside its text. A click on the box toggles it and tells the
// grid's parent (GVN_CHECKCHANGED with the cell), read-only cells too.
#pragma once

#include "uicontrols/grid/GridCell.h"

#define GVN_CHECKCHANGED (0u - 180u)

class UICONTROLS_API CGridCellCheck : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellCheck)

public:
    CGridCellCheck() = default;
    using CGridCell::operator=;

    // Returns the earlier state; the grid's cell is redrawn.
    BOOL SetCheck(BOOL bChecked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }

    void SetCoords(int nRow, int nCol) override
    {
        m_nRow = nRow;
        m_nCol = nCol;
    }
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    void OnClick(CPoint pointCellRelative) override;
    // No in-place editor: a check box is toggled only.
    BOOL Edit(int, int, CRect, CPoint, UINT, UINT) override { return FALSE; }

    // The box within a cell of the size, by the cell's horizontal alignment.
    CRect CheckBoxRect(CSize cell) const;

private:
    BOOL m_bChecked = FALSE;
    int m_nRow = -1;
    int m_nCol = -1;
    // The size of the cell when it was drawn last; none until then.
    CSize m_Size;
};
