// The page combo box with a check box: a set check shows an item's child page, a clear one
// its top-level page. The check box is shown for a child page only.
#pragma once

#include "uicontrols/DlgPage/PageComboCtrlGroup.h"
#include "uicontrols/ExtButton.h"

class UICONTROLS_API CPageComboCheckCtrlGroup : public CPageComboCtrlGroup
{
public:
    CPageComboCheckCtrlGroup(int comboId, int checkId);

    CPage* GetCurrentPage() const override;

protected:
    CPage* GetPage(int item, int checkVisible, int check) const override;
    CWnd& SwitchControl() override { return m_check; }
    // The check box toggles itself.
    int ClickedState() override { return SwitchState(); }
    int CurrentChildFlag() const override { return SwitchState(); }
    bool IsSwitchShownFor(int, int childFlag) const override { return childFlag != 0; }
    void ShowCurrentLevel(bool show, int childFlag) override;
    int SwitchState() const override { return m_check.GetCheck() == BST_CHECKED; }

private:
    CExtButton m_check;
};
