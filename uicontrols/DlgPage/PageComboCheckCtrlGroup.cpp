/*
 * Lets the check box itself hold the level, so the page is worked out from the combo box and the
 * check at each call.
 */
#include "uicontrols/DlgPage/PageComboCheckCtrlGroup.h"

CPageComboCheckCtrlGroup::CPageComboCheckCtrlGroup(int comboId, int checkId)
    : CPageComboCtrlGroup(comboId, checkId), m_check(this)
{
}

CPage* CPageComboCheckCtrlGroup::GetCurrentPage() const
{
    return GetPage(m_combo.GetCurSel(), IsSwitchVisible(), SwitchState());
}

CPage* CPageComboCheckCtrlGroup::GetPage(int item, int checkVisible, int check) const
{
    if (item < 0) return nullptr;
    return checkVisible && check ? ChildPage(item) : TopPage(item);
}

void CPageComboCheckCtrlGroup::ShowCurrentLevel(bool show, int childFlag)
{
    // A hidden check box keeps its old check, which GetPage ignores until the box is shown again.
    ShowSwitch(show);
    if (show) m_check.SetCheck(childFlag ? BST_CHECKED : BST_UNCHECKED);
}
