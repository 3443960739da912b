// The dialog that asks for a name.
#pragma once

#include "classlib/CString.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "uicontrols/ButtonST.h"

class UICONTROLS_API CNazivDlg : public CDialog
{
public:
    enum
    {
        IDD = 15136
    };
    explicit CNazivDlg(CWnd* parent = nullptr);

    CString m_strNaziv;
    CString m_strNaslov;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CEdit m_editNaziv;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
};

// Shows the name dialog; on IDOK the name holds what the user entered. An empty title keeps
// the dialog's own caption.
UICONTROLS_API int gfnStartNazivDlg(CString& name, CString title, CWnd* parent = nullptr);

// Registers the templates of both name dialogs.
void RegisterNazivTemplates(HINSTANCE module);
// The common initialisation of the name dialogs: translated, OK and Cancel with their icons,
// the title (when there is one) as caption.
void gfnPripremiNazivDlg(CDialog& dialog, CButtonST& ok, CButtonST& cancel, const CString& title);
