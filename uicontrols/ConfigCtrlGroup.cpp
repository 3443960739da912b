#include "uicontrols/ConfigCtrlGroup.h"
#include "coresvc/ZaPrevod.h"
#include "coresvc/Translator.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

#include "ui/CDialog.h"

CConfigCtrlGroup::CConfigCtrlGroup(unsigned int comboId, unsigned int saveId, unsigned int deleteId,
                                   AConfigSet* set, AConfigCtrlGroupNotificationHandler* handler)
    : m_pHandler(handler), m_pConfigSet(set), m_nComboId(comboId), m_nSnimiId(saveId), m_nObrisiId(deleteId),
      m_combo(this), m_btnSnimi(this), m_btnObrisi(this)
{
}

void CConfigCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, (int)m_nComboId, m_combo);
    DDX_Control(dx, (int)m_nSnimiId, m_btnSnimi);
    DDX_Control(dx, (int)m_nObrisiId, m_btnObrisi);
}

BOOL CConfigCtrlGroup::OnInitDialog()
{
    m_btnSnimi.SetIcon(CButtonST::hIconSnimi);
    m_btnObrisi.SetIcon(CButtonST::hIconBrisi);
    m_combo.ResetContent();
    m_combo.AddString(gPyLang.Do(L"Default"));
    CStringArray names;
    m_pConfigSet->CountDataSets(&names);
    for (int i = 0; i < names.GetSize(); ++i)
        m_combo.AddString(names[i]);
    Refresh();
    return TRUE;
}

void CConfigCtrlGroup::Refresh()
{
    if (m_pConfigSet->IsCurrentModified())
        m_combo.SetCurSel(-1);
    else
        m_combo.SetCurSel(m_pConfigSet->GetCurrentConfigIndex() + 1);
}

void CConfigCtrlGroup::OnExtComboBoxSelChanged(int, int)
{
    m_pConfigSet->SetCurrent(m_combo.GetCurSel() - 1);
    if (m_pHandler) m_pHandler->OnConfigChanged(this);
    m_combo.SetFocus();
}

void CConfigCtrlGroup::OnButtonClicked(int id)
{
    if (id == (int)m_nSnimiId)
        Snimi();
    else if (id == (int)m_nObrisiId)
        Obrisi();
}

void CConfigCtrlGroup::Snimi()
{
    CStringArray names;
    m_pConfigSet->CountDataSets(&names);
    CString name = m_pConfigSet->GetConfigName(m_pConfigSet->GetCurrentConfigIndex());
    for (;;)
    {
        if (gfnStartNazivComboDlg(name, names, L"", nullptr) != IDOK) return;
        if (!name.IsEmpty() && name != gPyLang.Do(L"Default")) break;
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Neodgovarajuci naziv"), ZA_PREVOD(L"Upozorenje"),
                                        MB_ICONWARNING);
    }
    bool stored = false;
    if (m_pConfigSet->ArrayAdd(name))
    {
        m_combo.AddString(name);
        stored = true;
    }
    else if (CStavrixMessageBox::MessageBoxW(
                 ZA_PREVOD(L"Da li zelite da prethodna konfiguracija bude prepisana?"),
                 ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        stored = m_pConfigSet->ArrayReplace(name);
    Refresh();
    if (stored && m_pHandler) m_pHandler->OnConfigSaved(this);
}

void CConfigCtrlGroup::Obrisi()
{
    const int index = m_pConfigSet->GetCurrentConfigIndex();
    if (index == -1)
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Ne mozete da obrisete Default konfiguraciju"), L"",
                                        MB_ICONWARNING);
        return;
    }
    if (CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Brisanje tekuce konfiguracije"), L"",
                                        MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pConfigSet->ArrayDelete(index);
    m_combo.DeleteString((UINT)(index + 1));
    m_combo.SetCurSel(m_pConfigSet->GetCurrentConfigIndex() + 1);
    if (m_pHandler) m_pHandler->OnConfigChanged(this);
}
