// Progress of a long operation on the main thread: a small modeless window whose bar shows the
// per cent; with Cancel, Update also handles the window's pending messages and tells whether
// the user asked to stop.
#pragma once

#include "classlib/CString.h"
#include "uicontrols/UiControlsApi.h"

class CDlgSingleThreadProgress;

class UICONTROLS_API CSingleThreadProgress
{
public:
    // Opens the window with the title, centred on the parent window when one is given.
    CSingleThreadProgress(CString title, HWND parent, bool canCancel);
    // Closes the window.
    ~CSingleThreadProgress();
    CSingleThreadProgress(const CSingleThreadProgress&) = delete;
    CSingleThreadProgress& operator=(const CSingleThreadProgress&) = delete;

    // Shows the per cent when it passed a step; false once the user confirmed a cancel.
    bool Update(int percent);
    // At least 1.
    void SetStep(int step);
    // Handles the window's pending messages, up to a confirmed cancel; true when not cancelled.
    bool DispatchPendingWindowMessages();

    // For tests: told every per cent Update is given, with the window's title.
    static void (*s_pfnUpdateHook)(const CString& title, int percent);

private:
    int m_nLastPercent = -1000;
    CString m_strTitle;
    bool m_bCanCancel;
    // Deletes itself when its window is destroyed.
    CDlgSingleThreadProgress* m_pDlg = nullptr;
    int m_nStep = 2;
};
