#include "uicontrols/MarkedTextCell.h"

#include "uicontrols/grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CMarkedTextCell, CGridCell)

void CMarkedTextCell::Mark(bool marked)
{
    if (marked == m_bMarked) return;
    m_bMarked = marked;
    if (m_pGrid && m_pGrid->m_hWnd) m_pGrid->Invalidate(FALSE);
}

BOOL CMarkedTextCell::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    if (!m_bMarked) return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    CString text = m_strText;
    m_strText += L"*";
    BOOL drawn = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    m_strText = text;
    return drawn;
}
