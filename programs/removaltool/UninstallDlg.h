// The removal tool's progress dialog: the removal runs once, 50 ms after it opened, and the
// dialog then shows the result until OK.
#pragma once

#include "programs/removaltool/RemovalToolApp.h"
#include "ui/CDialog.h"
#include "ui/CProgressCtrl.h"

class CUninstallDlg : public CDialog, private removaltool::IProgress
{
public:
    enum
    {
        IDD = 142,
        kOverall = 1030,
        kTask = 1031,
        kTaskText = 1032,
        kStatusText = 1033,
        kIcon = 135,
        kBitmap = 136,
        kTimer = 100
    };
    CUninstallDlg(std::string folder, std::string desktop, removaltool::IRemoval& removal);
    ~CUninstallDlg() override;
    const removaltool::SOutcome& Outcome() const { return m_outcome; }
    // The icon the dialog shows (its small one).
    HICON Icon() const { return m_icon; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;

private:
    void Range(int upper) override;
    void Step() override;

    CProgressCtrl m_overall;
    CProgressCtrl m_task;
    CString m_status;
    CString m_taskText;
    HICON m_icon = nullptr;
    HBITMAP m_bitmap = nullptr;
    std::string m_folder;
    std::string m_desktop;
    removaltool::IRemoval& m_removal;
    removaltool::SOutcome m_outcome;
};

namespace removaltool
{
// The dialog's template, its picture and its icon, registered once.
void RegisterDialogResources();
} // namespace removaltool
