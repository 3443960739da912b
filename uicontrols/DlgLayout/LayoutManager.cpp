#include "uicontrols/DlgLayout/LayoutManager.h"
#include "coresvc/Assert.h"
#include "uicontrols/DlgPage/ClientList.h"

CLayoutManager::~CLayoutManager()
{
    for (INT_PTR i = 0; i < m_aLayouts.GetSize(); ++i)
        delete m_aLayouts[i];
}

// The checks report the lines the assertion records have always named.
void CLayoutManager::AddCtrlGroup(const CCtrlGroup& group)
{
    for (INT_PTR i = 0; i < m_aGroups.GetSize(); ++i)
        if (m_aGroups[i] == group) gfnAssertFailed("!bNasao", __FILE__, 63);
    m_aGroups.Add(group);
}

void CLayoutManager::AddLayout(CLayout* layout, CLayout* parent)
{
    if (!layout) gfnAssertFailed("pLayout", __FILE__, 69);
    if (parent)
    {
        bool bNasao = false;
        for (INT_PTR i = 0; i < m_aLayouts.GetSize() && !bNasao; ++i)
            bNasao = m_aLayouts[i] == parent;
        if (!bNasao) gfnAssertFailed("bNasao", __FILE__, 77);
    }
    m_aLayouts.Add(layout);
    m_aParents.Add(parent);
    for (INT_PTR i = 0; i < m_aAddLayoutClients.GetSize(); ++i)
        m_aAddLayoutClients[i]->LayoutAdded(layout, parent);
}

CLayout* CLayoutManager::GetLayout(CLayout::ELayoutID id) const
{
    for (INT_PTR i = 0; i < m_aLayouts.GetSize(); ++i)
        if (m_aLayouts[i]->GetLayoutID() == id) return m_aLayouts[i];
    return nullptr;
}

void CLayoutManager::RegisterAddLayoutNotification(AAddLayoutNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aAddLayoutClients, client, add);
}

void CLayoutManager::RegisterAttributeChangedNotification(AAttributeChangeNotificationClient* client,
                                                          bool add)
{
    gfnRegisterClient(m_aAttributeClients, client, add);
}

void CLayoutManager::LayoutSelected(CLayout* newLayout, CLayout* oldLayout)
{
    if (oldLayout)
    {
        oldLayout->SendFocusedControlKillFocusMessage();
        oldLayout->SwitchLayout(m_aGroups, false);
    }
    if (newLayout) newLayout->SwitchLayout(m_aGroups, true);
}

void CLayoutManager::UpdateCurrentLayout(ACurrentLayoutProvider& provider, bool toControls)
{
    if (CLayout* current = provider.GetCurrentLayout()) current->UpdateGroups(m_aGroups, toControls);
}

void CLayoutManager::AttributeChangedUsingGUI()
{
    for (INT_PTR i = 0; i < m_aAttributeClients.GetSize(); ++i)
        m_aAttributeClients[i]->AttributeChangedUsingGUI();
}
