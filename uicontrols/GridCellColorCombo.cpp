#include "uicontrols/GridCellColorCombo.h"

#include "gfx/CDC.h"
#include "host/ColorIndex.h"
#include "ui/Mouse.h"
#include "uicontrols/grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellColorCombo, CGridCell)

BOOL CGridCellColorCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    BOOL drawn = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    if (!drawn || rect.Width() <= 53 || rect.Height() <= 16) return drawn;
    const COLORREF black = RGB(0, 0, 0);
    const int left = rect.left, top = rect.top;
    CRect swatch(left + 7, top + 3, left + 48, top + 15);
    pDC->FillSolidRect(&swatch, black);
    swatch.DeflateRect(1, 1);
    pDC->FillSolidRect(&swatch, (COLORREF)acedGetRGB(m_nColorIndex));
    // The arrow pointing down.
    pDC->FillSolidRect(left + 57, top + 8, 5, 1, black);
    pDC->FillSolidRect(left + 58, top + 9, 3, 1, black);
    pDC->FillSolidRect(left + 59, top + 10, 1, 1, black);
    return drawn;
}

void CGridCellColorCombo::OnClick(CPoint point)
{
    if (point.x < 0 || point.y < 0) return;
    int index = m_nColorIndex;
    if (!acedSetColorDialog(index, false, 0) || index == m_nColorIndex) return;
    m_nColorIndex = index;
    if (!m_pGrid || !m_pGrid->m_hWnd) return;
    CPoint cursor;
    GetCursorPos(&cursor);
    m_pGrid->ScreenToClient(&cursor);
    m_pGrid->RedrawCell(m_pGrid->GetCellFromPt(cursor));
}
