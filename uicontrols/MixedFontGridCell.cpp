#include "uicontrols/MixedFontGridCell.h"

#include "coresvc/MixedFont.h"
#include "gfx/CDC.h"
#include "uicontrols/grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CMixedFontGridCell, CGridCell)

BOOL CMixedFontGridCell::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CString text = m_strText;
    m_strText.Empty();
    BOOL drawn = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    m_strText = text;
    CGridCellBase* def = GetDefaultCell();
    if (!drawn || !def || !m_pGrid) return FALSE;

    int saved = ::SaveDC(pDC->m_hDC);
    CFont* font = m_pGrid->GetFont();
    pDC->SelectObject(font ? font : def->GetFontObject());
    CSize size = CMixedFont::GetTextExtent(pDC, text);
    DWORD format = GetFormat();
    int x = rect.left + 2;
    if (format & DT_RIGHT)
        x = rect.right - 2 - size.cx;
    else if (format & DT_CENTER)
        x = rect.left + (rect.Width() - size.cx) / 2;
    int y = rect.top + (rect.Height() - size.cy) / 2;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetTextClr() == CLR_DEFAULT ? def->GetTextClr() : GetTextClr());
    CMixedFont::TextOutW(pDC, CPoint(x, y), text);
    ::RestoreDC(pDC->m_hDC, saved);
    return TRUE;
}
