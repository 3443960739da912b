// A tree in which the user picks a page or a layout of a dialog: Enter moves the focus on as
// Tab does, and a change of the selection goes to OnSelectionChanged, not to the parent.
#pragma once

#include "ui/CTreeCtrl.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CSelectorTreeCtrl : public CTreeCtrl
{
public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Either item may be null.
    virtual void OnSelectionChanged(HTREEITEM newItem, HTREEITEM oldItem) = 0;
};
