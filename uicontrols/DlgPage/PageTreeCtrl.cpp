#include "uicontrols/DlgPage/PageTreeCtrl.h"
#include "uicontrols/DlgPage/ClientList.h"
#include "uicontrols/DlgPage/Page.h"

CPageTreeCtrl::CPageTreeCtrl() : m_mapPageToItem(10)
{
    m_mapPageToItem.InitHashTable(17);
}

void CPageTreeCtrl::RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aSelectClients, client, add);
}

void CPageTreeCtrl::SetCurrentPage(CPage* page)
{
    HTREEITEM item = nullptr;
    if (page && m_mapPageToItem.Lookup(page, item)) SelectItem(item);
}

CPage* CPageTreeCtrl::GetCurrentPage() const
{
    return ItemToPage(GetSelectedItem());
}

void CPageTreeCtrl::PageAdded(CPage* page, CPage* parent)
{
    HTREEITEM parentItem = TVI_ROOT;
    if (parent) m_mapPageToItem.Lookup(parent, parentItem);
    m_mapPageToItem[page] = InsertItem(page->GetTreeItemName(), parentItem, TVI_LAST);
}

void CPageTreeCtrl::OnSelectionChanged(HTREEITEM newItem, HTREEITEM oldItem)
{
    CPage* newPage = ItemToPage(newItem);
    CPage* oldPage = ItemToPage(oldItem);
    for (INT_PTR i = 0; i < m_aSelectClients.GetSize(); ++i)
        m_aSelectClients[i]->PageSelected(newPage, oldPage);
    SetFocus();
}

CPage* CPageTreeCtrl::ItemToPage(HTREEITEM item) const
{
    if (!item) return nullptr;
    POSITION pos = m_mapPageToItem.GetStartPosition();
    while (pos)
    {
        CPage* page;
        HTREEITEM pageItem;
        m_mapPageToItem.GetNextAssoc(pos, page, pageItem);
        if (pageItem == item) return page;
    }
    return nullptr;
}
