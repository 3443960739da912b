// The layouts of a dialog as a tree: one item per layout under its parent's item, the layout
// kept in the item's data; the user's choice goes to the select-layout clients.
#pragma once

#include "classlib/CMap.h"
#include "coresvc/OCArray.h"
#include "uicontrols/SelectorTreeCtrl.h"
#include "uicontrols/DlgLayout/AddLayoutNotificationClient.h"
#include "uicontrols/DlgLayout/CurrentLayoutProvider.h"
#include "uicontrols/DlgLayout/SelectLayoutNotificationClient.h"

class UICONTROLS_API CLayoutTreeCtrl : public CSelectorTreeCtrl,
                                       public AAddLayoutNotificationClient,
                                       public ACurrentLayoutProvider
{
public:
    CLayoutTreeCtrl();

    // true appends the client, false removes it.
    void RegisterSelectLayoutNotification(ASelectLayoutNotificationClient* client, bool add);
    // Moves the caret to the layout's item; nothing for null or a layout without an item.
    void SetCurrentLayout(CLayout* layout);
    CLayout* GetCurrentLayout() const override;
    void LayoutAdded(CLayout* layout, CLayout* parent) override;

    CLayout* ItemToLayout(HTREEITEM item) const;
    // Null for a layout without an item.
    HTREEITEM LayoutToItem(CLayout* layout) const;

protected:
    void OnSelectionChanged(HTREEITEM newItem, HTREEITEM oldItem) override;

private:
    CMap<CLayout*, CLayout*, HTREEITEM, HTREEITEM> m_mapLayoutToItem;
    OCArray<ASelectLayoutNotificationClient*> m_aSelectClients;
};
