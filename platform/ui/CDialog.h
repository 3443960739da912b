// Dialogs of the class library: built from a dialog template, modal (DoModal hands the live
// dialog to the driver) or modeless (Create).
#pragma once

#include "os/MessageBox.h"
#include "ui/CWnd.h"

#include <vector>

class CDialog;

// The data exchange of a dialog: from the variables to the controls (m_bSaveAndValidate
// FALSE) or back (TRUE).
class CDataExchange
{
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd)
    {
    }
    // The control of the id; null when the dialog has none.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Ends the exchange as failed (the focus goes to the last control prepared).
    void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bFailed = FALSE;
};

// Subclasses the member once with the dialog's control of the id.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}
    ~CDialog() override;

    // Runs the dialog modally: the value given to EndDialog, -1 when it has no template or
    // cannot be created.
    virtual INT_PTR DoModal();
    using CWnd::Create;
    // Creates the dialog modeless.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT GetTemplateId() const { return m_nIDHelp; }
    // A modal dialog that has ended (EndDialog) and is waiting to be destroyed.
    BOOL IsEnded() const { return m_bEnded; }
    BOOL IsModal() const { return m_bModal; }

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    int m_nModalResult = -1;

private:
    BOOL CreateFromTemplate(BOOL modal);
    bool m_bEnded = false;
    bool m_bModal = false;
};
