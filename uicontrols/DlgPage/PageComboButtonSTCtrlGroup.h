// The page combo box with a toggle button: state 0 shows an item's top-level page, state 1 its
// child page, each state with its own icon and text.
#pragma once

#include "uicontrols/DlgPage/PageComboCtrlGroup.h"

class UICONTROLS_API CPageComboButtonSTCtrlGroup : public CPageComboCtrlGroup
{
public:
    CPageComboButtonSTCtrlGroup(int comboId, int buttonId);

    // The value for state 1, then the one for state 0.
    void SetStateTexts(CString state1, CString state0);
    void SetStateIcons(HICON state1, HICON state0);
    // While the list is dropped down, the item read when it was last closed.
    CPage* GetCurrentPage() const override;

protected:
    CPage* GetPage(int item, int buttonVisible, int state) const override;
    CWnd& SwitchControl() override { return m_button; }
    int ClickedState() override;
    int CurrentChildFlag() const override { return m_nCurrentChildFlag; }
    bool IsSwitchShownFor(int item, int) const override { return HasChildPage(item); }
    void ShowCurrentLevel(bool show, int childFlag) override;
    int SwitchState() const override { return m_nButtonState; }

private:
    // Sets the state with its icon and text.
    void SetButtonState(int state);

    CButtonST m_button;
    HICON m_hIconState1;
    HICON m_hIconState0;
    CString m_strState1;
    CString m_strState0;
    int m_nButtonState = 0;
    // Kept per group, so that one group's open list never answers for another.
    mutable int m_nClosedSelection = -1;
};
