// The platform's classic file dialog with its caption, buttons and labels in the user's
// language.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "ui/CFileDialog.h"

class UICONTROLS_API CTranslatedFileDialog : public CFileDialog
{
public:
    // open: 1 opens, 0 saves; title: the caption, or null for the translated default (the text
    // must outlive the dialog); filterIndex: when not null, the filter shown first.
    CTranslatedFileDialog(int open, const wchar_t* defExt, const wchar_t* fileName, DWORD flags,
                          const wchar_t* filter, CWnd* parent, const wchar_t* title, DWORD* filterIndex);

    BOOL OnInitDialog() override;
    // The buttons and the labels of a file dialog in the user's language.
    static void PrevediDugmadIOznake(CWnd& dialog, int open);

private:
    int m_bOpen;
    const wchar_t* m_pTitle;
};

// Shows the dialog with the library's resources on top: path gets the dialog's path whatever
// the answer (after Cancel the initial name), the filter index the chosen filter unless it was
// cancelled. Returns the dialog's answer.
UICONTROLS_API int gfnStartTranslatedFileDialog(CString& path, int open, const wchar_t* defExt,
                                                const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                                                HWND parent, const wchar_t* title, DWORD* filterIndex);
