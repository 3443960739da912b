// Grid cell that shows a star after its text while it is marked.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CMarkedTextCell : public CGridCell
{
    DECLARE_DYNCREATE(CMarkedTextCell)

public:
    using CGridCell::operator=;

    // A change repaints the whole grid.
    void Mark(bool marked);
    bool IsMarked() const { return m_bMarked; }
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

private:
    bool m_bMarked = false;
};
