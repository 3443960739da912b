#include "uicontrols/ExtGridCtrl2.h"

#include <algorithm>

CExtGridCtrl2::CExtGridCtrl2(AExtGridCtrl2NotificationHandler* handler,
                             AExtGridCtrl2ExtraHeaderSupport* support)
    : m_pHandler(handler), m_pSupport(support)
{
}

void CExtGridCtrl2::SelectCellEx(int row, int col)
{
    if (row == m_nSelectedRow && col == m_nSelectedCol) m_nSelectedRow = m_nSelectedCol = -1;
    SelectCell(row, col);
}

void CExtGridCtrl2::SelectCell(int row, int col)
{
    const int fixedRows = GetFixedRowCount(), fixedCols = GetFixedColumnCount();
    row = std::max(row, fixedRows);
    col = std::max(col, fixedCols);
    if (row >= GetRowCount() || col >= GetColumnCount()) return;
    if (row == m_nSelectedRow && col == m_nSelectedCol) return;
    if (m_pHandler)
        m_pHandler->GridFocusChanged(GetDlgCtrlID(), CCellID(row, col),
                                     CCellID(m_nSelectedRow, m_nSelectedCol));

    COLORREF header = RGB(255, 255, 255), plain = RGB(255, 255, 255);
    int headerRows = 0;
    if (m_pSupport)
    {
        header = m_pSupport->GetExtraHeaderColor();
        headerRows = m_pSupport->GetExtraHeaderRowCount();
        plain = m_pSupport->GetRowColor();
    }
    auto base = [&](int r) { return r - fixedRows < headerRows ? header : plain; };

    SetRedraw(FALSE);
    if (m_nSelectedRow >= 0)
        for (int c = fixedCols; c < GetColumnCount(); ++c)
            SetItemBkColour(m_nSelectedRow, c, base(m_nSelectedRow));
    if (m_nSelectedCol >= 0)
        for (int r = fixedRows; r < GetRowCount(); ++r)
            SetItemBkColour(r, m_nSelectedCol, base(r));
    for (int c = fixedCols; c < GetColumnCount(); ++c)
        SetItemBkColour(row, c, extgrid::Darken(m_crHighlight, base(row)));
    for (int r = fixedRows; r < GetRowCount(); ++r)
        SetItemBkColour(r, col, extgrid::Darken(m_crHighlight, base(r)));
    EnsureVisible(row, col);
    SetRedraw(TRUE);
    m_nSelectedRow = row;
    m_nSelectedCol = col;
}

bool CExtGridCtrl2::OnEndEdit(int row, int col)
{
    return !m_pHandler || m_pHandler->GridEndEdit(GetDlgCtrlID(), CCellID(row, col), GetItemText(row, col));
}

void CExtGridCtrl2::OnRightClick(int row, int col)
{
    CCellID cell(std::max(row, GetFixedRowCount()), std::max(col, GetFixedColumnCount()));
    if (m_pHandler && cell.row < GetRowCount() && cell.col < GetColumnCount())
        m_pHandler->GridRClick(GetDlgCtrlID(), cell);
}
