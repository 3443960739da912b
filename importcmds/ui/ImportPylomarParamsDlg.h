// The anchorage type of an imported beam: one of the drawing regulation's concretes, the last
// choice remembered as "Default sidrenje" of section "Init".
#pragma once

#include "classlib/CString.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class CImportPylomarParamsDlg : public CDialog
{
public:
    enum
    {
        IDD = 27000,
        kSidrenje = 27000,
    };
    // The texts of the stored choice are read up to this many characters.
    static const int kDuzinaImena = 200;

    explicit CImportPylomarParamsDlg(CWnd* parent = nullptr);
    // The chosen concrete after IDOK.
    CString DajTipSidrenja() const { return m_strTipSidrenja; }
    // The template, under the module's handle.
    static void RegistrujResurse(HINSTANCE module);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox m_comboSidrenje;
    CString m_strTipSidrenja;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
};
