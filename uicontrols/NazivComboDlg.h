// The dialog that asks for a name, typed or chosen from the offered ones.
#pragma once

#include "classlib/CStringArray.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class UICONTROLS_API CNazivComboDlg : public CDialog
{
public:
    enum
    {
        IDD = 15137,
        kCombo = 15007
    };
    explicit CNazivComboDlg(CWnd* parent = nullptr);

    CString m_strNaziv;
    CString m_strNaslov;
    CStringArray m_nazivi;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox m_comboNaziv;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
};

// Shows the name dialog with the offered names; on IDOK the name holds what the user entered.
UICONTROLS_API int gfnStartNazivComboDlg(CString& name, const CStringArray& names, CString title,
                                         CWnd* parent = nullptr);
