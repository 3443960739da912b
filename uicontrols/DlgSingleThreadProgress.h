// The modeless window of a single-thread progress: the bar with its per cent and, when the
// operation may be stopped, a Cancel button whose press is confirmed by a question.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ProgressCtrlEx.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CDlgSingleThreadProgress : public CDialog
{
public:
    enum
    {
        IDD_CANCEL = 15085,
        IDD_NO_CANCEL = 15083,
        kProgressBar = 15028
    };

    CDlgSingleThreadProgress(const CString& title, bool canCancel);

    bool IsCancelled() const { return m_bCancelled; }

    CProgressCtrlEx m_progress;
    CButtonST m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The window stays until its owner closes it.
    void OnOK() override {}
    // Asks whether to stop; OK marks the window cancelled.
    void OnCancel() override;
    // The window is gone: the object deletes itself.
    void PostNcDestroy() override;

private:
    CString m_strTitle;
    bool m_bCanCancel;
    bool m_bCancelled = false;
};

// Adds the two templates of the window to the module's resources.
void RegisterProgressTemplates(HINSTANCE module);
