#include "uicontrols/ExtButton.h"

BOOL CExtButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        if (m_pNotificationHandler) m_pNotificationHandler->OnButtonClicked(GetDlgCtrlID());
        return FALSE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
