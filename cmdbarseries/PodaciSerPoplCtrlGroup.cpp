/*
 * Ties a combo box, two edits and a button to a bar record that the caller owns, so that a change
 * in the controls lands in the record at once. PoveziKontrole attaches the windows first, then
 * Inicijalizuj fills them from the record. The event handlers compare the new value with the
 * record, store it and report through Javi: code 0 for the bar, 1 for the spacing, 2 for the angle
 * or the button. Filling the bar list can change the record too, but that is not reported.
 */
#include "cmdbarseries/PodaciSerPoplCtrlGroup.h"
#include "cmdbarseries/APodaciSerPoplCtrlGroupNotificationHandler.h"
#include "command/tiling/PodaciArmatureSerZaPopl.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CDialog.h"

#include <numbers>

namespace
{
const unsigned int kOznakaJedinice = 11000;
const int kDuzina = 0;
} // namespace

CPodaciSerPoplCtrlGroup::CPodaciSerPoplCtrlGroup(int idSpisak, int idRazmak, int idUgao, int idDugme,
                                                 CPodaciArmatureSerZaPopl* armatura,
                                                 APodaciSerPoplCtrlGroupNotificationHandler* handler)
    : m_pHandler(handler), m_pArmatura(armatura), m_nIdSpisak(idSpisak), m_nIdRazmak(idRazmak),
      m_cbSpisak(this), m_edRazmak(this, kOznakaJedinice), m_nIdUgao(idUgao), m_nIdDugme(idDugme),
      m_edUgao(this, kOznakaJedinice), m_btnDugme(this)
{
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        m_nJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
        mgr.closeobj(d);
    }
    // Without a document the member defaults stay, so the decimals are worked out for 0.01 metres
    // per unit.
    m_nBrojDecimala = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
}

void CPodaciSerPoplCtrlGroup::PoveziKontrole(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdSpisak, m_cbSpisak);
    DDX_Control(dx, m_nIdRazmak, m_edRazmak);
    DDX_Control(dx, m_nIdUgao, m_edUgao);
    DDX_Control(dx, m_nIdDugme, m_btnDugme);
}

void CPodaciSerPoplCtrlGroup::Inicijalizuj(CString const& celik)
{
    m_strCelik = celik;
    NapuniSpisak();
    m_edRazmak.SetRange(0.02, 1000000.0);
    m_edRazmak.SetFormat(CEditDoubleWithRange::Fixed, m_nBrojDecimala);
    m_edRazmak.SetComplexUnit(CComplexUnit(CMeasurementUnit(m_nJedinicaDuzine, kDuzina)));
    m_edRazmak.SetValue(m_pArmatura->m_dRazmak);
    m_edUgao.SetRange(0.0, 360.0);
    m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, m_nBrojDecimala);
    OsveziUgao();
}

void CPodaciSerPoplCtrlGroup::PostaviCelik(CString const& celik)
{
    m_strCelik = celik;
    NapuniSpisak();
}

void CPodaciSerPoplCtrlGroup::OsveziUgao()
{
    // The record keeps radians while the edit shows degrees: pi/2 appears as 90.
    m_edUgao.SetValue(m_pArmatura->m_dUgao / std::numbers::pi * 180.0);
    if (m_edUgao.m_hWnd) m_edUgao.Invalidate();
}

// A standard without the grade lists nothing, as a grade without items.
void CPodaciSerPoplCtrlGroup::NapuniSpisak()
{
    CPropis propis;
    {
        CBaseManager mgr;
        if (CDokument* d = CDokument::getR(mgr))
        {
            propis = d->GetPropis();
            mgr.closeobj(d);
        }
    }
    // The list and m_arrFi are cleared and filled together, because a row number of the list is
    // used as an index into both.
    m_cbSpisak.ResetContent();
    m_arrFi.RemoveAll();
    CCelikItem const* celik = propis.GetCelik(m_strCelik);
    if (!celik) return;
    int izabran = 0;
    for (int i = 0; i < celik->m_oaiArr.GetSize(); ++i)
    {
        COblikovanjeArmatureItem const& item = celik->m_oaiArr[i];
        m_cbSpisak.AddString(item.GetNaziv());
        m_arrFi.Add(item.GetPrecnik());
        if (item.GetNaziv() == m_pArmatura->m_strOblArm) izabran = i;
    }
    if (m_arrFi.GetSize() == 0) return;
    m_cbSpisak.SetCurSel(izabran);
    // If the record's bar is not in this grade, izabran is still 0, and the name and diameter of
    // the first bar replace those in the record.
    m_pArmatura->m_strOblArm = celik->m_oaiArr[izabran].GetNaziv();
    m_pArmatura->PostaviFi(m_arrFi[izabran]);
}

void CPodaciSerPoplCtrlGroup::OnExtComboBoxSelChanged(int, int index)
{
    CString tekst;
    if (index >= 0 && index < m_arrFi.GetSize()) m_cbSpisak.GetLBText(index, tekst);
    // Choosing the bar that the record already holds reports nothing.
    if (tekst == m_pArmatura->m_strOblArm) return;
    m_pArmatura->m_strOblArm = tekst;
    if (index >= 0 && index < m_arrFi.GetSize()) m_pArmatura->PostaviFi(m_arrFi[index]);
    Javi(0);
}

void CPodaciSerPoplCtrlGroup::OnEditNKillFocus(int id)
{
    double vrednost = 0.0;
    double* polje = nullptr;
    int code = 0;
    if (id == m_nIdRazmak)
    {
        vrednost = m_edRazmak.GetValue();
        polje = &m_pArmatura->m_dRazmak;
        code = 1;
    }
    else if (id == m_nIdUgao)
    {
        vrednost = m_edUgao.GetValue() / 180.0 * std::numbers::pi;
        polje = &m_pArmatura->m_dUgao;
        code = 2;
    }
    else
        return;
    // Leaving the field without an edit ends here. The tolerance absorbs the small error of
    // converting between degrees and radians, which would otherwise count as a change.
    if (CToler::Jednaki(vrednost, *polje, CToler::gDefltTol)) return;
    *polje = vrednost;
    Javi(code);
}

void CPodaciSerPoplCtrlGroup::OnButtonClicked(int id)
{
    // The button leaves the record as it is and shares code 2 with the angle edit, so the handler
    // cannot tell the two apart by the code.
    if (id == m_nIdDugme) Javi(2);
}

void CPodaciSerPoplCtrlGroup::Javi(int code)
{
    if (m_pHandler) m_pHandler->OnPodaciSerPoplChanged(this, code);
}
