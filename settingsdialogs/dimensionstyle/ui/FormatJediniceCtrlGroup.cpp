/*
 * Moves a length format between its three controls and the CFormatJedinice bound by
 * SetFormatSource, which is held by pointer and so must outlive the binding. A unit or check-box
 * event writes its one field into the format and then tells the handler through Javi; the decimals
 * are told while typed but written only when the edit loses the focus.
 */
#include "settingsdialogs/dimensionstyle/ui/FormatJediniceCtrlGroup.h"
#include "coresvc/ComplexUnit.h"
#include "ui/CDialog.h"

CFormatJediniceCtrlGroup::CFormatJediniceCtrlGroup(int idCombo, int idSimbol, int idDecimala,
                                                   AFormatJediniceCtrlGroupNotificationHandler* handler)
    : m_comboJedinica(this), m_chkSimbol(this), m_editDecimala(this), m_nIdCombo(idCombo),
      m_nIdSimbol(idSimbol), m_nIdDecimala(idDecimala), m_pHandler(handler)
{
    m_editDecimala.SetRange(0, 9);
}

void CFormatJediniceCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdCombo, m_comboJedinica);
    DDX_Control(dx, m_nIdSimbol, m_chkSimbol);
    DDX_Control(dx, m_nIdDecimala, m_editDecimala);
}

void CFormatJediniceCtrlGroup::FillUnitCombo(CComboBox& combo, int izbor)
{
    combo.ResetContent();
    for (int i = 0; i < kBrojJedinica; ++i)
        combo.AddString(CComplexUnit(CMeasurementUnit(i, 0)).Symbol());
    combo.SetCurSel(izbor);
}

void CFormatJediniceCtrlGroup::SetFormatSource(CFormatJedinice* izvor)
{
    m_pFormatSource = izvor;
    // The source may be bound before the combo has a window; then just the pointer is kept and the
    // list is not filled.
    if (!HWND(m_comboJedinica)) return;
    if (izvor)
        FillUnitCombo(m_comboJedinica, (int)izvor->m_eJedinica);
    else
        m_comboJedinica.ResetContent();
}

void CFormatJediniceCtrlGroup::Update(bool uKontrole)
{
    if (!m_pFormatSource) return;
    if (uKontrole)
    {
        m_comboJedinica.SetCurSel((int)m_pFormatSource->m_eJedinica);
        m_chkSimbol.SetCheck(m_pFormatSource->m_bPrikazSimbola == 1 ? BST_CHECKED : BST_UNCHECKED);
        m_editDecimala.SetValue(m_pFormatSource->m_iBrojDecimala, true);
    }
    else
        *m_pFormatSource = DajFormat();
}

CFormatJedinice CFormatJediniceCtrlGroup::DajFormat() const
{
    CFormatJedinice format;
    const int jedinica = m_comboJedinica.GetCurSel();
    // GetCurSel gives CB_ERR (-1) with nothing selected; the unit then stays the one a default
    // CFormatJedinice has.
    if (jedinica >= 0 && jedinica < kBrojJedinica) format.m_eJedinica = (ELengthUnit)jedinica;
    format.m_bPrikazSimbola = m_chkSimbol.GetCheck() != 0;
    format.m_iBrojDecimala = m_editDecimala.GetValue();
    return format;
}

void CFormatJediniceCtrlGroup::Display(bool prikazi)
{
    for (CWnd* kontrola : {(CWnd*)&m_comboJedinica, (CWnd*)&m_chkSimbol, (CWnd*)&m_editDecimala})
        if (HWND(*kontrola))
        {
            kontrola->EnableWindow(prikazi);
            kontrola->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
        }
}

void CFormatJediniceCtrlGroup::Javi()
{
    if (m_pHandler && m_pFormatSource) m_pHandler->OnFormatJediniceChanged(this, *m_pFormatSource);
}

void CFormatJediniceCtrlGroup::OnExtComboBoxSelChanged(int id, int)
{
    if (id != m_nIdCombo || !m_pFormatSource) return;
    const int jedinica = m_comboJedinica.GetCurSel();
    if (jedinica < 0 || jedinica >= kBrojJedinica) return;
    m_pFormatSource->m_eJedinica = (ELengthUnit)jedinica;
    Javi();
}

void CFormatJediniceCtrlGroup::OnButtonClicked(int id)
{
    if (id != m_nIdSimbol || !m_pFormatSource) return;
    m_pFormatSource->m_bPrikazSimbola = m_chkSimbol.GetCheck() != 0;
    Javi();
}

void CFormatJediniceCtrlGroup::OnEditNChange(int id)
{
    // Tells the handler without storing: the format it receives still has the old decimals. After
    // typing 3 over 2 the bound format says 2 until the focus is lost, so a handler that wants the
    // typed number must call DajFormat.
    if (id == m_nIdDecimala) Javi();
}

void CFormatJediniceCtrlGroup::OnEditNKillFocus(int id)
{
    if (id != m_nIdDecimala || !m_pFormatSource) return;
    m_pFormatSource->m_iBrojDecimala = m_editDecimala.GetValue();
    Javi();
}
