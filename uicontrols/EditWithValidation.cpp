#include "uicontrols/EditWithValidation.h"

void CEditWithValidation::HandlerOnCreate()
{
    UpdateGUIWithStoredData();
}

void CEditWithValidation::HandlerOnChange()
{
    if (CWnd::GetFocus() != this) SetFocus();
    ValidateAndStoreDataFromGUI();
    CEditN::HandlerOnChange();
}

void CEditWithValidation::HandlerOnKillFocus()
{
    if (m_bChanged) UpdateGUIWithStoredData();
    CEditN::HandlerOnKillFocus();
}
