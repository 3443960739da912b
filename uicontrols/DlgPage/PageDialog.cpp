/*
 * Filters the keys that would act on a whole dialog and passes the user's changes on to one
 * attached client. Enter handling and the forced storing of text both rest on FocusedEditIn, which
 * finds the edit being typed in.
 */
#include "uicontrols/DlgPage/PageDialog.h"
#include "coresvc/Assert.h"
#include "ui/Controls.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"

#include <cwchar>

IMPLEMENT_DYNCREATE(CPageDialog, CDialog)

namespace
{
// The focused window when it lies inside the dialog and is an edit.
HWND FocusedEditIn(HWND dialog)
{
    HWND focus = ::GetFocus();
    if (!focus || !::IsChild(dialog, focus)) return nullptr;
    wchar_t name[10] = {};
    ::GetClassNameW(focus, name, 10);
    // The system may report the class as "Edit", hence the comparison without case. Longer names
    // are cut to 9 characters and cannot match.
    return wcscasecmp(name, L"EDIT") == 0 ? focus : nullptr;
}
} // namespace

CPageDialog::CPageDialog()
{
    S4_FATAL(L"CPageDialog def c-tor !");
}

CPageDialog::CPageDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_nTemplateId(templateId)
{
}

BOOL CPageDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
    {
        HWND edit = FocusedEditIn(m_hWnd);
        if (edit && (::GetWindowLongPtrW(edit, GWL_STYLE) & ES_WANTRETURN))
        {
            ::SendMessageW(edit, WM_CHAR, msg->wParam, msg->lParam);
            // The key press is consumed here and never translated, which is why the WM_CHAR is
            // sent by hand.
            return TRUE;
        }
        return FALSE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CPageDialog::MyAttributeChanged()
{
    if (m_pAttributeChangeClient) m_pAttributeChangeClient->AttributeChangedUsingGUI();
}

void CPageDialog::SendFocusedControlKillFocusMessage()
{
    // The edit reacts as if it had lost the focus, though the focus does not move.
    if (HWND edit = FocusedEditIn(m_hWnd)) ::SendMessageW(edit, WM_KILLFOCUS, 0, 0);
}
