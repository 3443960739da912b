// The pages of a frame as a tree: one item per page under its parent page's item; the user's
// choice goes to the select-page clients.
#pragma once

#include "classlib/CMap.h"
#include "coresvc/OCArray.h"
#include "uicontrols/SelectorTreeCtrl.h"
#include "uicontrols/DlgPage/AddPageNotificationClient.h"
#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"

class UICONTROLS_API CPageTreeCtrl : public CSelectorTreeCtrl,
                                     public AAddPageNotificationClient,
                                     public ACurrentPageProvider
{
public:
    CPageTreeCtrl();

    // true appends the client, false removes it.
    void RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add);
    // Moves the caret to the page's item; nothing for null or a page without an item.
    void SetCurrentPage(CPage* page);
    CPage* GetCurrentPage() const override;
    void PageAdded(CPage* page, CPage* parent) override;

protected:
    void OnSelectionChanged(HTREEITEM newItem, HTREEITEM oldItem) override;

private:
    // The page of the item; null for none.
    CPage* ItemToPage(HTREEITEM item) const;

    CMap<CPage*, CPage*, HTREEITEM, HTREEITEM> m_mapPageToItem;
    OCArray<ASelectPageNotificationClient*> m_aSelectClients;
};
