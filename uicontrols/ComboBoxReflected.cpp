#include "uicontrols/ComboBoxReflected.h"

namespace
{
using Slot = void (CComboBoxReflectedNotificationHandler::*)(int);

// The handler operation of a combo box notification; null for another code.
Slot SlotOf(int code)
{
    switch (code)
    {
    case CBN_EDITCHANGE:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnEditchange;
    case CBN_CLOSEUP:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnCloseup;
    case CBN_DBLCLK:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnDblclk;
    case CBN_DROPDOWN:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnDropdown;
    case CBN_EDITUPDATE:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnEditupdate;
    case CBN_ERRSPACE:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnErrspace;
    case CBN_KILLFOCUS:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnKillfocus;
    case CBN_SELCHANGE:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnSelchange;
    case CBN_SELENDCANCEL:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnSelendcancel;
    case CBN_SELENDOK:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnSelendok;
    case CBN_SETFOCUS:
        return &CComboBoxReflectedNotificationHandler::ComboBoxReflectedOnSetfocus;
    default:
        return nullptr;
    }
}
} // namespace

BOOL CComboBoxReflected::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
        if (Slot slot = SlotOf((short)HIWORD(wParam)))
        {
            if (CComboBoxReflectedNotificationHandler* handler = GetNotificationHandler())
                (handler->*slot)(GetDlgCtrlID());
            *result = 0;
            return TRUE;
        }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}
