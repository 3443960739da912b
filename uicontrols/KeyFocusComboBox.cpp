#include "uicontrols/KeyFocusComboBox.h"
#include "uicontrols/UiControlsUtil.h"

UINT CKeyFocusComboBox::OnGetDlgCode()
{
    return CComboBox::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CKeyFocusComboBox::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (!gfnMoveFocusOnKeyDown(*this, ch)) CComboBox::OnKeyDown(ch, repeat, flags);
}

void CKeyFocusComboBox::OnChar(UINT ch, UINT repeat, UINT flags)
{
    if (!gfnIsFocusKeyChar(ch)) CComboBox::OnChar(ch, repeat, flags);
}
