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

void CExtGridCtrl::OnGridSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = (const NM_GRIDVIEW*)pNotifyStruct;
    SelectRow(nm->iRow, nm->iColumn);
    *pResult = 1;
}

void CExtGridCtrl::OnGridEndEdit(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = (const NM_GRIDVIEW*)pNotifyStruct;
    bool accepted = !m_pHandler || m_pHandler->GridEndEdit(GetDlgCtrlID(), nm->iRow, nm->iColumn,
                                                           GetItemText(nm->iRow, nm->iColumn));
    *pResult = accepted ? 0 : -1;
}

void CExtGridCtrl::OnGridRClick(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = (const NM_GRIDVIEW*)pNotifyStruct;
    int row = std::max(nm->iRow, GetFixedRowCount());
    if (m_pHandler && row < GetRowCount()) m_pHandler->GridRClick(GetDlgCtrlID(), row);
    *pResult = 1;
}
