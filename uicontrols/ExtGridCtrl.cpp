#include "uicontrols/ExtGridCtrl.h"

#include <algorithm>

CExtGridCtrl::CExtGridCtrl(AExtGridCtrlNotificationHandler* handler) : m_pHandler(handler) {}

void CExtGridCtrl::SelectRowEx(int row, int col)
{
    SelectRow(row, col);
}

void CExtGridCtrl::SelectRow(int row, int col)
{
    row = std::max(row, GetFixedRowCount());
    if (row >= GetRowCount() || row == m_nSelectedRow) return;
    if (m_pHandler) m_pHandler->GridFocusChanged(GetDlgCtrlID(), row, m_nSelectedRow);
    SetRedraw(FALSE);
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
    {
        if (m_nSelectedRow >= 0) SetItemBkColour(m_nSelectedRow, c, RGB(255, 255, 255));
        SetItemBkColour(row, c, m_crHighlight);
    }
    EnsureVisible(row, col);
    SetRedraw(TRUE);
    m_nSelectedRow = row;
}

bool CExtGridCtrl::OnEndEdit(int row, int col)
{
    return !m_pHandler || m_pHandler->GridEndEdit(GetDlgCtrlID(), row, col, GetItemText(row, col));
}

void CExtGridCtrl::OnRightClick(int row, int)
{
    row = std::max(row, GetFixedRowCount());
    if (m_pHandler && row < GetRowCount()) m_pHandler->GridRClick(GetDlgCtrlID(), row);
}
