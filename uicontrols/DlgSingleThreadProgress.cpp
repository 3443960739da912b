#include "uicontrols/DlgSingleThreadProgress.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "os/MessageBox.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

void RegisterProgressTemplates(HINSTANCE module)
{
    ui::DialogTemplate templates[2];
    for (ui::DialogTemplate& t : templates)
    {
        t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION;
        t.fontName = L"Tahoma";
        t.fontSize = 8;
        t.items = {{L"msctls_progress32", L"", CDlgSingleThreadProgress::kProgressBar, WS_CHILD | WS_VISIBLE,
                    0, RECT{8, 9, 192, 13}}};
    }
    templates[0].id = CDlgSingleThreadProgress::IDD_CANCEL;
    templates[0].rect = {0, 0, 208, 55};
    templates[0].items.push_back({L"Button", L"Cancel", IDCANCEL,
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0,
                                  RECT{77, 33, 54, 16}});
    templates[1].id = CDlgSingleThreadProgress::IDD_NO_CANCEL;
    templates[1].rect = {0, 0, 208, 31};
    ui::RegisterDialogTemplates(module, templates, 2);
}

CDlgSingleThreadProgress::CDlgSingleThreadProgress(const CString& title, bool canCancel)
    : CDialog(canCancel ? IDD_CANCEL : IDD_NO_CANCEL), m_strTitle(title), m_bCanCancel(canCancel)
{
}

void CDlgSingleThreadProgress::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kProgressBar, m_progress);
    if (m_bCanCancel) DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgSingleThreadProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    m_progress.SetFont(GetFont());
    if (m_bCanCancel)
    {
        m_btnCancel.SetWindowText(gPyLang.Do(L"Cancel"));
        m_btnCancel.SetIcon(CButtonST::hIconCancel);
    }
    return TRUE;
}

void CDlgSingleThreadProgress::OnCancel()
{
    if (!m_bCanCancel || m_bCancelled) return;
    CString caption;
    GetWindowText(caption);
    if (CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Prekidanje procesa?"), L"$$" + caption,
                                        MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        m_bCancelled = true;
}

void CDlgSingleThreadProgress::PostNcDestroy()
{
    delete this;
}
