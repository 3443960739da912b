// A combo box that wants all keys and moves the focus on the dialog keys itself (see
// gfnMoveFocusOnKeyDown), swallowing their characters.
#pragma once

#include "ui/CComboBox.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CKeyFocusComboBox : public CComboBox
{
public:
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
};
