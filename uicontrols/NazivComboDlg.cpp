#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/NazivDlg.h"
#include "os/System.h"
#include "uicontrols/ResourceScope.h"

CNazivComboDlg::CNazivComboDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CNazivComboDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kCombo, m_comboNaziv);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CNazivComboDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gfnPripremiNazivDlg(*this, m_btnOk, m_btnCancel, m_strNaslov);
    m_comboNaziv.SetFocus();
    m_comboNaziv.SetWindowText(m_strNaziv);
    m_comboNaziv.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    for (int i = 0; i < m_nazivi.GetSize(); ++i)
        m_comboNaziv.AddString(m_nazivi[i]);
    return FALSE;
}

void CNazivComboDlg::OnOK()
{
    m_comboNaziv.GetWindowText(m_strNaziv);
    CDialog::OnOK();
}

int gfnStartNazivComboDlg(CString& name, const CStringArray& names, CString title, CWnd* parent)
{
    CResourceScope scope(AfxGetInstanceHandle());
    CNazivComboDlg dialog(parent);
    dialog.m_strNaziv = name;
    dialog.m_strNaslov = title;
    dialog.m_nazivi.Copy(names);
    const int result = (int)dialog.DoModal();
    if (result == IDOK) name = dialog.m_strNaziv;
    return result;
}
