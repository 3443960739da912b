#include "uicontrols/DlgLayout/LayoutTreeCtrl.h"
#include "uicontrols/DlgLayout/Layout.h"
#include "uicontrols/DlgPage/ClientList.h"

CLayoutTreeCtrl::CLayoutTreeCtrl() : m_mapLayoutToItem(10)
{
    m_mapLayoutToItem.InitHashTable(17);
}

void CLayoutTreeCtrl::RegisterSelectLayoutNotification(ASelectLayoutNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aSelectClients, client, add);
}

void CLayoutTreeCtrl::SetCurrentLayout(CLayout* layout)
{
    if (HTREEITEM item = layout ? LayoutToItem(layout) : nullptr) SelectItem(item);
}

CLayout* CLayoutTreeCtrl::GetCurrentLayout() const
{
    return ItemToLayout(GetSelectedItem());
}

void CLayoutTreeCtrl::LayoutAdded(CLayout* layout, CLayout* parent)
{
    HTREEITEM parentItem = parent ? LayoutToItem(parent) : nullptr;
    HTREEITEM item = InsertItem(layout->GetTreeItemName(), parentItem ? parentItem : TVI_ROOT, TVI_LAST);
    SetItemData(item, (DWORD_PTR)layout);
    m_mapLayoutToItem[layout] = item;
}

CLayout* CLayoutTreeCtrl::ItemToLayout(HTREEITEM item) const
{
    return item ? (CLayout*)GetItemData(item) : nullptr;
}

HTREEITEM CLayoutTreeCtrl::LayoutToItem(CLayout* layout) const
{
    HTREEITEM item = nullptr;
    m_mapLayoutToItem.Lookup(layout, item);
    return item;
}

// The focus stays where it is: a layout dialog keeps working in its controls.
void CLayoutTreeCtrl::OnSelectionChanged(HTREEITEM newItem, HTREEITEM oldItem)
{
    CLayout* newLayout = ItemToLayout(newItem);
    CLayout* oldLayout = ItemToLayout(oldItem);
    for (INT_PTR i = 0; i < m_aSelectClients.GetSize(); ++i)
        m_aSelectClients[i]->LayoutSelected(newLayout, oldLayout);
}
