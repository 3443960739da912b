/*
 * Maps combo box items to pages through parallel index tables and tells the clients of each move.
 * PageAdded fills the tables; selection by code, by the list and by the switch each work out the
 * old and the new page with the derived class's GetPage and pass both to Notify. Because GetPage
 * depends on the switch's visibility and state, the old page has to be read before either changes.
 */
#include "uicontrols/DlgPage/PageComboCtrlGroup.h"
#include "uicontrols/DlgPage/ClientList.h"
#include "uicontrols/DlgPage/Page.h"

#include "ui/CDialog.h"

CPageComboCtrlGroup::CPageComboCtrlGroup(int comboId, int switchId)
    : m_nComboId(comboId), m_nSwitchId(switchId), m_combo(this)
{
}

void CPageComboCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nComboId, m_combo);
    DDX_Control(dx, m_nSwitchId, SwitchControl());
}

void CPageComboCtrlGroup::RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aSelectClients, client, add);
}

void CPageComboCtrlGroup::SetFocus()
{
    m_combo.SetFocus();
}

// Four tables run by page and two by item. Adding A, B and then A1 under A gives the pages items
// 0, 1, 0, and the child entry of item 0 becomes 2, the index of A1. A second child replaces the
// first in that entry; a child of an unknown parent is stored with item -1.
void CPageComboCtrlGroup::PageAdded(CPage* page, CPage* parent)
{
    if (!parent)
    {
        // The item tables grow by appending, so the list must be unsorted for AddString to return
        // the matching index.
        const int item = m_combo.AddString(page->GetTreeItemName());
        m_aItemOfPage.Add(item);
        m_aTopPageOfItem.Add((int)m_aPages.GetSize());
        m_aChildPageOfItem.Add(-1);
        m_aIsTopLevel.Add(1);
    }
    else
    {
        const int parentIndex = FindPage(parent);
        const int item = parentIndex < 0 ? -1 : m_aItemOfPage[parentIndex];
        m_aItemOfPage.Add(item);
        m_aIsTopLevel.Add(0);
        if (item >= 0 && item < m_aChildPageOfItem.GetSize())
            m_aChildPageOfItem[item] = (int)m_aPages.GetSize();
    }
    m_aPages.Add(page);
    m_aParents.Add(parent);
}

void CPageComboCtrlGroup::SetCurrentPage(CPage* page)
{
    const int index = FindPage(page);
    const int item = index < 0 ? -1 : m_aItemOfPage[index];
    bool show = false;
    int childFlag = 0;
    if (item >= 0)
    {
        CPage* oldPage = GetPage(m_nCurrentItem, IsSwitchVisible(), CurrentChildFlag());
        childFlag = m_aIsTopLevel[index] ? 0 : 1;
        m_nCurrentChildFlag = childFlag;
        show = IsSwitchShownFor(item, childFlag);
        // Clients are called before the combo box moves, so during the call they should rely on
        // the arguments, not on the group's current page.
        Notify(GetPage(item, show, childFlag), oldPage);
    }
    m_combo.SetCurSel(item);
    ShowCurrentLevel(show, childFlag);
    m_nCurrentItem = item;
}

void CPageComboCtrlGroup::OnExtComboBoxSelChanged(int id, int index)
{
    if (id != m_nComboId) return;
    CPage* oldPage = GetPage(m_nCurrentItem, IsSwitchVisible(), SwitchState());
    // The switch keeps its state here: going from a child level to another item with a child page
    // shows that item's child page.
    ShowSwitch(index >= 0 && HasChildPage(index));
    Notify(GetPage(index, IsSwitchVisible(), SwitchState()), oldPage);
    m_nCurrentItem = index;
}

void CPageComboCtrlGroup::OnButtonClicked(int id)
{
    if (id != m_nSwitchId) return;
    const int state = ClickedState();
    // Visibility is passed as 1 because a click implies a visible switch, and the old page is the
    // one at the opposite state.
    Notify(GetPage(m_nCurrentItem, 1, state), GetPage(m_nCurrentItem, 1, !state));
    m_nCurrentChildFlag = state;
}

bool CPageComboCtrlGroup::IsSwitchVisible() const
{
    // Tests the control's own style bit, which stays set while the parent dialog is hidden.
    return (SwitchWindow().GetStyle() & WS_VISIBLE) != 0;
}

void CPageComboCtrlGroup::ShowSwitch(bool show)
{
    CWnd& control = SwitchControl();
    control.EnableWindow(show);
    control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CPageComboCtrlGroup::HasChildPage(int item) const
{
    return ChildPage(item) != nullptr;
}

CPage* CPageComboCtrlGroup::TopPage(int item) const
{
    return PageAt(m_aTopPageOfItem, item);
}

CPage* CPageComboCtrlGroup::ChildPage(int item) const
{
    return PageAt(m_aChildPageOfItem, item);
}

void CPageComboCtrlGroup::Notify(CPage* newPage, CPage* oldPage)
{
    for (INT_PTR i = 0; i < m_aSelectClients.GetSize(); ++i)
        m_aSelectClients[i]->PageSelected(newPage, oldPage);
}

int CPageComboCtrlGroup::FindPage(const CPage* page) const
{
    if (!page) return -1;
    // Compares ids, not pointers, so another object with the same id finds the page held here.
    for (INT_PTR i = 0; i < m_aPages.GetSize(); ++i)
        if (m_aPages[i]->GetPageID() == page->GetPageID()) return (int)i;
    return -1;
}

CPage* CPageComboCtrlGroup::PageAt(const OCArray<int>& table, int item) const
{
    if (item < 0 || item >= table.GetSize()) return nullptr;
    const int index = table[item];
    return index >= 0 && index < m_aPages.GetSize() ? m_aPages[index] : nullptr;
}
