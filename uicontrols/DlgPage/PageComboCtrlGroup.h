// A combo box listing the top-level pages of a frame, with a second control that switches an
// item between its top-level page and its one child page. The button and check-box groups
// derive from it.
#pragma once

#include "coresvc/OCArray.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/AddPageNotificationClient.h"
#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;

class UICONTROLS_API CPageComboCtrlGroup : public AAddPageNotificationClient,
                                           public ACurrentPageProvider,
                                           public AExtComboBoxNotificationHandler,
                                           public AButtonSTNotificationHandler
{
public:
    // The dialog control ids of the combo box and of the switching control.
    CPageComboCtrlGroup(int comboId, int switchId);

    // Subclasses the two controls by their ids.
    void DoDataExchange(CDataExchange* dx);
    // true appends the client, false removes it.
    void RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add);
    // Selects the page's item and level; null or a page not held clears the selection.
    void SetCurrentPage(CPage* page);
    void SetFocus();
    void PageAdded(CPage* page, CPage* parent) override;

    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnButtonClicked(int id) override;

protected:
    // The page of the item at the level the switch shows: null for no item or no such page.
    virtual CPage* GetPage(int item, int switchVisible, int state) const = 0;
    virtual CWnd& SwitchControl() = 0;
    // The state after a click: the button toggles its own, the check box reads its check.
    virtual int ClickedState() = 0;
    // The child flag that SetCurrentPage takes for the page shown before.
    virtual int CurrentChildFlag() const = 0;
    // Whether SetCurrentPage shows the switch for the item at that level.
    virtual bool IsSwitchShownFor(int item, int childFlag) const = 0;
    // SetCurrentPage ends with the switch shown or hidden and the page's child flag.
    virtual void ShowCurrentLevel(bool show, int childFlag) = 0;
    virtual int SwitchState() const = 0;

    bool IsSwitchVisible() const;
    void ShowSwitch(bool show);
    bool HasChildPage(int item) const;
    CPage* TopPage(int item) const;
    CPage* ChildPage(int item) const;
    void Notify(CPage* newPage, CPage* oldPage);

    int m_nComboId;
    int m_nSwitchId;
    CExtComboBox m_combo;
    OCArray<ASelectPageNotificationClient*> m_aSelectClients;
    OCArray<CPage*> m_aPages;
    OCArray<CPage*> m_aParents;
    OCArray<int> m_aItemOfPage;
    OCArray<int> m_aIsTopLevel;
    OCArray<int> m_aTopPageOfItem;
    OCArray<int> m_aChildPageOfItem;
    int m_nCurrentItem = -1;
    int m_nCurrentChildFlag = 0;

private:
    // The index of the first page with the page's id; -1 for none.
    int FindPage(const CPage* page) const;
    CPage* PageAt(const OCArray<int>& table, int item) const;
    CWnd& SwitchWindow() const { return const_cast<CPageComboCtrlGroup*>(this)->SwitchControl(); }
};
