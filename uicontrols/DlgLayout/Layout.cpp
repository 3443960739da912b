#include "uicontrols/DlgLayout/Layout.h"

void CLayout::SwitchLayout(OCArray<CCtrlGroup>& groups, bool show)
{
    if (show)
    {
        ShowGroups(groups, true);
        UpdateGroups(groups, true);
    }
    else
    {
        UpdateGroups(groups, false);
        ShowGroups(groups, false);
    }
}
