#include "uicontrols/TranslatedFileDialog.h"

#include "coresvc/Translator.h"
#include "host/DocManager.h"
#include "os/System.h"

CTranslatedFileDialog::CTranslatedFileDialog(int open, const wchar_t* defExt, const wchar_t* fileName,
                                             DWORD flags, const wchar_t* filter, CWnd* parent,
                                             const wchar_t* title, DWORD* filterIndex)
    : CFileDialog(open, defExt, fileName, flags, filter, parent, 0, FALSE), m_bOpen(open), m_pTitle(title)
{
    if (filterIndex) m_ofn.nFilterIndex = *filterIndex;
}

BOOL CTranslatedFileDialog::OnInitDialog()
{
    BOOL result = CFileDialog::OnInitDialog();
    SetWindowText(m_pTitle ? m_pTitle : gPyLang.Do(m_bOpen ? L"Ucitaj" : L"Snimi kao..."));
    PrevediDugmadIOznake(*this, m_bOpen);
    return result;
}

void CTranslatedFileDialog::PrevediDugmadIOznake(CWnd& dialog, int open)
{
    dialog.SetDlgItemText(IDOK, gPyLang.Do(open ? L"Ucitaj" : L"Snimi"));
    dialog.SetDlgItemText(IDCANCEL, gPyLang.Do(L"Cancel"));
    dialog.SetDlgItemText(ui::kFolderLabel, gPyLang.Do(L"Lokacija"));
    dialog.SetDlgItemText(ui::kFileNameLabel, gPyLang.Do(L"Ime fajla"));
    dialog.SetDlgItemText(ui::kFileTypeLabel, gPyLang.Do(L"Tip fajla"));
}

int gfnStartTranslatedFileDialog(CString& path, int open, const wchar_t* defExt, const wchar_t* fileName,
                                 DWORD flags, const wchar_t* filter, HWND parent, const wchar_t* title,
                                 DWORD* filterIndex)
{
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    int answer = IDCANCEL;
    {
        CTranslatedFileDialog dialog(open, defExt, fileName, flags, filter,
                                     parent ? CWnd::FromHandle(parent) : nullptr, title, filterIndex);
        answer = (int)dialog.DoModal();
        path = dialog.GetPathName();
        if (filterIndex && answer != IDCANCEL) *filterIndex = dialog.m_ofn.nFilterIndex;
    }
    acDocManager->popResourceHandle();
    return answer;
}
