/*
 * Turns the notifications a parent reflects to its button into calls on a handler object. Both
 * button classes pass each message first to gfnReflectButtonNotification and go on to their own
 * handling only when it returns false. Clicks and parent notifications count as dealt with even
 * without a handler.
 */
#include "uicontrols/ButtonReflected.h"
#include "ui/Controls.h"
#include "ui/WindowProc.h"

bool gfnReflectButtonNotification(CButtonReflectedNotificationHandler* handler, CWnd& button, UINT message,
                                  WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const int id = button.GetDlgCtrlID();
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED))
    {
        if (handler && HIWORD(wParam) == BN_CLICKED) handler->ButtonReflectedOnClicked(id);
        if (handler && HIWORD(wParam) == BN_DOUBLECLICKED) handler->ButtonReflectedOnDoubleclicked(id);
        *result = 0;
        return true;
    }
    if (message == WM_PARENTNOTIFY)
    {
        if (handler) handler->ButtonReflectedOnParentNotify(id, LOWORD(wParam), lParam);
        *result = 0;
        return true;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    {
        if (!handler) return false;
        CDC dc;
        dc.m_hDC = dc.m_hAttribDC = (HDC)wParam;
        // The kind is the distance from the first colour message: WM_CTLCOLORBTN (0x0135) less
        // WM_CTLCOLORMSGBOX (0x0132) gives 3, which is CTLCOLOR_BTN.
        HBRUSH brush = handler->ButtonReflectedOnCtlColor(id, &dc, message - WM_CTLCOLORMSGBOX);
        // The device context belongs to the sender of the message, so it is detached before the
        // wrapper's destructor could delete it.
        dc.Detach();
        // No brush: the platform's default colours.
        if (!brush) return false;
        *result = (LRESULT)brush;
        return true;
    }
    return false;
}

BOOL CButtonReflected::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (gfnReflectButtonNotification(GetNotificationHandler(), *this, message, wParam, lParam, result))
        return TRUE;
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

BOOL CButtonSTReflected::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A click taken here does not reach the kit's OnChildNotify, so its focus change and check
    // toggle do not run.
    if (gfnReflectButtonNotification(GetNotificationHandler(), *this, message, wParam, lParam, result))
        return TRUE;
    // Colours the handler does not give fall to the platform, not to the kit.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return FALSE;
    return CButtonST::OnChildNotify(message, wParam, lParam, result);
}
