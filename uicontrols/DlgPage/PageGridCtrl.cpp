/*
 * Shows each page as one row whose number is the page's index in m_aPages. The grid's focus cell
 * says what is selected now, while m_pCurrentPage remembers the page last set or reported, which
 * SelchangeNotification uses to drop repeats and to name the old page. PageAdded appends rows and
 * FillGrid rebuilds them all with current marks.
 */
#include "uicontrols/DlgPage/PageGridCtrl.h"
#include "uicontrols/DlgPage/ClientList.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageCell.h"
#include "uicontrols/ResourceScope.h"

#include "os/System.h"

namespace
{
constexpr int kRowHeight = 32;
}

void CPageGridCtrl::Init()
{
    // Without fixed rows, grid row 0 is page 0.
    SetFixedRowCount(0);
    SetFixedColumnCount(0);
    SetEditable(FALSE);
    CResourceScope scope(AfxGetInstanceHandle());
    m_imageList.Create(kPageMarksBitmapId, 16, 1, RGB(192, 192, 192));
    SetImageList(&m_imageList);
}

void CPageGridCtrl::InitLayout()
{
    CRect client;
    GetClientRect(&client);
    SetColumnWidth(0, client.Width());
}

void CPageGridCtrl::PageAdded(CPage* page, CPage*)
{
    SetColumnCount(1);
    const int row = GetRowCount();
    SetRowCount(row + 1);
    // The page must be in the array before MakePageCell, which reads its name from there.
    m_aPages.Add(page);
    MakePageCell(row);
    CGridCellBase* cell = GetCell(row, 0);
    // Font and image are set after MakePageCell, since setting the cell type comes first there and
    // they belong to the new cell.
    LOGFONTW font = *cell->GetFont();
    font.lfHeight = -14;
    cell->SetFont(&font);
    cell->SetImage(1);
}

void CPageGridCtrl::FillGrid()
{
    SetRedraw(FALSE);
    SetRowCount(0);
    SetRowCount((int)m_aPages.GetSize());
    for (int row = 0; row < m_aPages.GetSize(); ++row)
    {
        MakePageCell(row);
        int mark = -1;
        const int marked = m_aPages[row]->GetSelectedMark(mark);
        SetItemImage(row, 0, mark);
        SetItemBkColour(row, 0, marked ? RGB(232, 232, 236) : RGB(255, 255, 255));
    }
    // Rebuilding from zero rows discards the old cells, so the focus is put back on the current
    // page's row.
    const int current = FindRow(m_pCurrentPage);
    if (current >= 0) SetFocusCell(current, 0);
    SetRedraw(TRUE);
}

void CPageGridCtrl::GetCurrentSelectedMarks(CArray<int, int const&>& marks) const
{
    marks.SetSize(m_aPages.GetSize());
    for (INT_PTR i = 0; i < m_aPages.GetSize(); ++i)
    {
        int mark = -1;
        m_aPages[i]->GetSelectedMark(mark);
        marks[i] = mark;
    }
}

void CPageGridCtrl::RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aSelectClients, client, add);
}

void CPageGridCtrl::SetCurrentPage(CPage* page)
{
    const int row = FindRow(page);
    // An unknown or null page leaves the selection as it was.
    if (row < 0) return;
    SetFocusCell(row, 0);
    m_pCurrentPage = page;
}

CPage* CPageGridCtrl::GetCurrentPage() const
{
    const int row = GetFocusCell().row;
    return row >= 0 && row < m_aPages.GetSize() ? m_aPages[row] : nullptr;
}

void CPageGridCtrl::SelchangeNotification(int nRow, int)
{
    if (nRow < 0 || nRow >= m_aPages.GetSize() || m_aPages[nRow] == m_pCurrentPage) return;
    for (INT_PTR i = 0; i < m_aSelectClients.GetSize(); ++i)
        m_aSelectClients[i]->PageSelected(m_aPages[nRow], m_pCurrentPage);
    // Updated after the loop, so that every client gets the same old page.
    m_pCurrentPage = m_aPages[nRow];
    // Takes the keyboard focus back, as a client that shows the page through
    // CPage::ChangeVisibility moves it into the page's dialog.
    SetFocus();
}

void CPageGridCtrl::MakePageCell(int row)
{
    // Has to come first: the cast below relies on the cell being a CPageCell.
    SetCellType(row, 0, RUNTIME_CLASS(CPageCell));
    CPageCell* cell = static_cast<CPageCell*>(GetCell(row, 0));
    cell->SetGridPointer(this);
    // The cell compares this stored number with the focused row, so rows must not be reordered
    // without setting it again.
    cell->SetRow(row);
    cell->SetText(m_aPages[row]->GetTreeItemName());
    cell->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    cell->SetIgnoreFocus(1);
    cell->SetTopOffset(5);
    SetRowHeight(row, kRowHeight);
}

int CPageGridCtrl::FindRow(const CPage* page) const
{
    // Compares pointers, so a different object with the same page id is not found.
    for (INT_PTR i = 0; page && i < m_aPages.GetSize(); ++i)
        if (m_aPages[i] == page) return (int)i;
    return -1;
}
