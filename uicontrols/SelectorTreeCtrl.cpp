/*
 * Gives a dialog tree its style, its Enter key handling and its own selection handler; all other
 * messages and notifications go on to CTreeCtrl.
 */
#include "uicontrols/SelectorTreeCtrl.h"
#include "uicontrols/UiControlsUtil.h"

BOOL CSelectorTreeCtrl::PreTranslateMessage(MSG* msg)
{
    gfnEnterActsAsTab(msg);
    return CTreeCtrl::PreTranslateMessage(msg);
}

void CSelectorTreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
    gfnSetSelectorTreeStyle(*this);
}

BOOL CSelectorTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // lParam points to an NMHDR for WM_NOTIFY, so the message is tested first.
    if (message != WM_NOTIFY || ((NMHDR*)lParam)->code != TVN_SELCHANGED)
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    const NMTREEVIEW* change = (const NMTREEVIEW*)lParam;
    OnSelectionChanged(change->itemNew.hItem, change->itemOld.hItem);
    *result = 0;
    return TRUE;
}
