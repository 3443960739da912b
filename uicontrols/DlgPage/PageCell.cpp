/*
 * Draws the ordinary cell first and then lays the focus bands over it, so the base class cannot
 * paint them out.
 */
#include "uicontrols/DlgPage/PageCell.h"
#include "uicontrols/DlgPage/PageGridCtrl.h"

#include "gfx/CDC.h"

IMPLEMENT_DYNCREATE(CPageCell, CGridCell)

BOOL CPageCell::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    if (!CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd)) return FALSE;
    if (!m_pPageGrid || m_pPageGrid->GetFocusCell().row != m_nRow) return TRUE;
    // Inside the grid lines, which take the right and bottom pixel.
    const COLORREF band = RGB(128, 222, 255);
    const int width = rect.Width() - 1;
    // For a cell from 0 to 32 the bands fill pixel rows 0 to 2 and row 30.
    pDC->FillSolidRect(rect.left, rect.top, width, 3, band);
    pDC->FillSolidRect(rect.left, rect.bottom - 2, width, 1, band);
    return TRUE;
}
