#include "uicontrols/grid/GridCellCheck.h"

#include "uicontrols/grid/GridCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

namespace
{
constexpr int kStranica = 13;
}

BOOL CGridCellCheck::SetCheck(BOOL bChecked)
{
    const BOOL stari = m_bChecked;
    m_bChecked = bChecked ? TRUE : FALSE;
    if (CGridCtrl* grid = GetGrid(); grid && stari != m_bChecked) grid->RedrawCell(m_nRow, m_nCol);
    return stari;
}

CRect CGridCellCheck::CheckBoxRect(CSize cell) const
{
    const int s = std::max(1, std::min<int>(kStranica, cell.cy - 2));
    const int m = (int)GetMargin();
    const DWORD format = GetFormat();
    int x = m;
    if (format & DT_RIGHT)
        x = cell.cx - m - s;
    else if (format & DT_CENTER)
        x = (cell.cx - s) / 2;
    const int y = (cell.cy - s) / 2;
    return CRect(x, y, x + s, y + s);
}

BOOL CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    m_Size = CSize(rect.Width(), rect.Height());
    if (!CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd) || !pDC) return FALSE;
    CRect kutija = CheckBoxRect(m_Size);
    kutija.OffsetRect(rect.left, rect.top);
    pDC->FillSolidRect(&kutija, RGB(255, 255, 255));
    const COLORREF crna = RGB(0, 0, 0);
    pDC->FillSolidRect(kutija.left, kutija.top, kutija.Width(), 1, crna);
    pDC->FillSolidRect(kutija.left, kutija.bottom - 1, kutija.Width(), 1, crna);
    pDC->FillSolidRect(kutija.left, kutija.top, 1, kutija.Height(), crna);
    pDC->FillSolidRect(kutija.right - 1, kutija.top, 1, kutija.Height(), crna);
    if (m_bChecked)
    {
        // A tick of two strokes, three pixels thick.
        const int x0 = kutija.left + 3, y0 = kutija.top + kutija.Height() / 2;
        for (int k = 0; k < 3; ++k)
        {
            pDC->FillSolidRect(x0 + k, y0 + k - 1, 1, 3, crna);
            for (int j = 0; j < kutija.Width() - 9; ++j)
                pDC->FillSolidRect(x0 + 3 + j, y0 + 1 - j, 1, 3, crna);
        }
    }
    return TRUE;
}

void CGridCellCheck::OnClick(CPoint pointCellRelative)
{
    if (m_Size.cx > 0 && !CheckBoxRect(m_Size).PtInRect(pointCellRelative)) return;
    SetCheck(!m_bChecked);
    CGridCtrl* grid = GetGrid();
    if (!grid || !grid->m_hWnd) return;
    NM_GRIDVIEW nm{};
    nm.hdr.hwndFrom = grid->m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)grid->GetDlgCtrlID();
    nm.hdr.code = GVN_CHECKCHANGED;
    nm.iRow = m_nRow;
    nm.iColumn = m_nCol;
    if (HWND parent = ::GetParent(grid->m_hWnd))
        ::SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm);
}
