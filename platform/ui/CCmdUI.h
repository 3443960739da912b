// The update of a command's user interface: the state a handler gives the command (enabled,
// checked) goes to the control that stands for it.
#pragma once

#include "ui/CWnd.h"

class CCmdUI
{
public:
    virtual ~CCmdUI() = default;
    // Enables or disables the control.
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (a button's check).
    virtual void SetCheck(int check = 1);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    // The control of the command; null when there is none.
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
};
