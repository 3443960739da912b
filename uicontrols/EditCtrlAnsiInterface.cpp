#include "uicontrols/EditCtrlAnsiInterface.h"

#include "coresvc/Translator.h"
#include "os/CodePage.h"
#include "ui/CEdit.h"

CEditCtrlAnsiInterface::CEditCtrlAnsiInterface(CEdit& edit)
    : CEditCtrlAnsiInterface(static_cast<CWnd*>(&edit))
{
}

CEditCtrlAnsiInterface::CEditCtrlAnsiInterface(CWnd* edit)
    : m_pEdit(edit), m_nCodePage((UINT)gPySubLang.GetCurrentCodePage())
{
}

CString CEditCtrlAnsiInterface::InCodePage(const CString& text) const
{
    return CString(
        os::CodePageToWide(os::WideToCodePage(text.GetString(), m_nCodePage), m_nCodePage).c_str());
}

void CEditCtrlAnsiInterface::SetText(const CString& text)
{
    HWND edit = m_pEdit->m_hWnd;
    m_pEdit->SetRedraw(FALSE);
    DWORD start = 0, end = 0;
    ::SendMessageW(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // The whole text replaced as a paste would, without the clipboard.
    CString held = InCodePage(text);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, EM_REPLACESEL, FALSE, (LPARAM)held.GetString());
    ::SendMessageW(edit, EM_SETSEL, start, end);
    m_pEdit->SetRedraw(TRUE);
    m_pEdit->Invalidate();
    m_pEdit->UpdateWindow();
}

CString CEditCtrlAnsiInterface::GetText(bool redraw)
{
    m_pEdit->SetRedraw(FALSE);
    CString text;
    m_pEdit->GetWindowText(text);
    m_pEdit->SetRedraw(TRUE);
    if (redraw)
    {
        m_pEdit->Invalidate();
        m_pEdit->UpdateWindow();
    }
    return InCodePage(text);
}
