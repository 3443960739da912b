// The layouts and control groups of one dialog: keeps the layouts with their parents and
// switches the groups from the old layout to the new one when the selection moves.
#pragma once

#include "coresvc/OCArray.h"
#include "uicontrols/DlgLayout/AddLayoutNotificationClient.h"
#include "uicontrols/DlgLayout/CtrlGroup.h"
#include "uicontrols/DlgLayout/CurrentLayoutProvider.h"
#include "uicontrols/DlgLayout/Layout.h"
#include "uicontrols/DlgLayout/SelectLayoutNotificationClient.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"

class UICONTROLS_API CLayoutManager : public ASelectLayoutNotificationClient,
                                      public AAttributeChangeNotificationClient
{
public:
    CLayoutManager() = default;
    CLayoutManager(const CLayoutManager&) = delete;
    CLayoutManager& operator=(const CLayoutManager&) = delete;
    // Deletes the layouts.
    ~CLayoutManager() override;

    // Keeps a copy; a group equal to one already added is a contract violation.
    void AddCtrlGroup(const CCtrlGroup& group);
    // Takes the layout; the parent (null: top level) must have been added before.
    void AddLayout(CLayout* layout, CLayout* parent);
    // The first layout with the id, or null.
    CLayout* GetLayout(CLayout::ELayoutID id) const;

    // true appends the client, false removes it.
    void RegisterAddLayoutNotification(AAddLayoutNotificationClient* client, bool add);
    void RegisterAttributeChangedNotification(AAttributeChangeNotificationClient* client, bool add);

    void LayoutSelected(CLayout* newLayout, CLayout* oldLayout) override;
    // Brings the groups of the provider's current layout up to date.
    void UpdateCurrentLayout(ACurrentLayoutProvider& provider, bool toControls);
    void AttributeChangedUsingGUI() override;

private:
    OCArray<CLayout*> m_aLayouts;
    OCArray<CLayout*> m_aParents;
    OCArray<CCtrlGroup> m_aGroups;
    OCArray<AAddLayoutNotificationClient*> m_aAddLayoutClients;
    OCArray<AAttributeChangeNotificationClient*> m_aAttributeClients;
};
