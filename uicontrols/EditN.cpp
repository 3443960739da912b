#include "uicontrols/EditN.h"
#include "uicontrols/UiControlsUtil.h"
#include "ui/Cursor.h"

BOOL CEditN::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                      int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    m_bCreating = true;
    BOOL ok =
        CEdit::CreateEx(exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu, param);
    m_bCreating = false;
    return ok;
}

void CEditN::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    // A window being created runs the step from WM_CREATE, once it is complete.
    if (!m_bCreating) HandlerOnCreate();
}

int CEditN::OnCreate(LPCREATESTRUCT cs)
{
    int result = CEdit::OnCreate(cs);
    if (result != -1) HandlerOnCreate();
    return result;
}

void CEditN::SafeSetWindowText(const wchar_t* text)
{
    m_bSettingText = true;
    SetWindowText(text);
    m_bSettingText = false;
}

bool CEditN::IsReadOnly() const
{
    return (GetStyle() & ES_READONLY) != 0;
}

CEditNNotificationHandler* CEditN::GetSafeNotificationHandler() const
{
    if (m_pHandler) return m_pHandler;
    if (!m_hWnd) return nullptr;
    return dynamic_cast<CEditNNotificationHandler*>(GetParent());
}

BOOL CEditN::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The change report is the edit's own: the parent's command handling never sees it.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
    {
        if (!m_bSettingText) HandlerOnChange();
        *result = 0;
        return TRUE;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, result);
}

void CEditN::HandlerOnChange()
{
    m_bChanged = true;
    if (CEditNNotificationHandler* handler = GetSafeNotificationHandler())
        handler->OnEditNChange(GetDlgCtrlID());
}

void CEditN::HandlerOnSetFocus()
{
    m_bChanged = false;
    if (CEditNNotificationHandler* handler = GetSafeNotificationHandler())
        handler->OnEditNSetFocus(GetDlgCtrlID());
}

void CEditN::HandlerOnKillFocus()
{
    if (CEditNNotificationHandler* handler = GetSafeNotificationHandler())
        handler->OnEditNKillFocus(GetDlgCtrlID());
}

void CEditN::OnSetFocus(CWnd* oldWnd)
{
    CEdit::OnSetFocus(oldWnd);
    HandlerOnSetFocus();
}

void CEditN::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    HandlerOnKillFocus();
}

UINT CEditN::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CEditN::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (!gfnMoveFocusOnKeyDown(*this, ch)) CEdit::OnKeyDown(ch, repeat, flags);
}

BOOL CEditN::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (IsReadOnly()) return CEdit::OnSetCursor(wnd, hitTest, message);
    ::SetCursor(LoadCursor(nullptr, IDC_IBEAM));
    return TRUE;
}

void CEditN::OnChar(UINT ch, UINT repeat, UINT flags)
{
    if (gfnIsFocusKeyChar(ch)) return;
    CEdit::OnChar(ch, repeat, flags);
}
