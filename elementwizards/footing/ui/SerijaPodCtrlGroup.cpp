/*
 * Ties the controls of one longitudinal bar set to its record, which takes each accepted entry at
 * once. DoDataExchange attaches the windows, and InitControls then formats and fills them. Edits
 * and combo notify the owner only when a value really differs. The anchorage button is a second
 * source of the length: it starts a dialog with the remembered grade and the record's bar, then
 * converts the answer to metres.
 */
#include "elementwizards/footing/ui/SerijaPodCtrlGroup.h"
#include "command/splicing/KomandaSidrenje.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CDialog.h"

namespace
{
constexpr unsigned int kSledeciId = 11000;
} // namespace

// The set's record is referenced, not copied, and must live as long as the group.
CSerijaPodCtrlGroup::CSerijaPodCtrlGroup(int idDuzina, int idSidrenje, int idPrecnik, int idRazmak,
                                         int idBroj, CPodaciSerijePoduzne* serija,
                                         ASerijaPodCtrlGroupNotificationHandler* handler)
    : m_pHandler(handler), m_pSerija(serija), m_idDuzina(idDuzina), m_idSidrenje(idSidrenje),
      m_idPrecnik(idPrecnik), m_idRazmak(idRazmak), m_idBroj(idBroj),
      m_edDuzina(this, kSledeciId, kSledeciId), m_btnSidrenje(this), m_cbPrecnik(this),
      m_edRazmak(this, kSledeciId, kSledeciId), m_edBroj(this), m_jedinice(SJediniceCrteza::IzDokumenta())
{
}

void CSerijaPodCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idDuzina, m_edDuzina);
    DDX_Control(dx, m_idSidrenje, m_btnSidrenje);
    DDX_Control(dx, m_idPrecnik, m_cbPrecnik);
    DDX_Control(dx, m_idRazmak, m_edRazmak);
    DDX_Control(dx, m_idBroj, m_edBroj);
}

int CSerijaPodCtrlGroup::InitControls(const CString& celik)
{
    // Kept for OnButtonClicked, which passes the grade to the dialog.
    m_strCelik = celik;
    m_btnSidrenje.SetIcon(CButtonST::hIconSidrenje);
    m_jedinice.PostaviDuzinu(m_edDuzina);
    m_edDuzina.SetRange(0.0, 1000000.0);
    m_jedinice.PostaviDuzinu(m_edRazmak);
    m_edRazmak.SetRange(0.02, 1000000.0);
    m_edBroj.SetRange(2, 10000);
    FillDiameters(celik);
    UpdateControls();
    return 1;
}

// Use this for a change of grade: FillDiameters alone refills the combo but leaves m_strCelik, and
// so the dialog, on the former grade.
void CSerijaPodCtrlGroup::SetCelik(const CString& celik)
{
    m_strCelik = celik;
    FillDiameters(celik);
}

// May replace the record's bar name and diameter when the grade lacks that bar, without calling
// Javi; whatever depends on them is the caller's to update.
void CSerijaPodCtrlGroup::FillDiameters(const CString& celik)
{
    NapuniPrecnike(m_cbPrecnik, m_arrPrecnici, celik, m_pSerija->m_strOblArm, m_pSerija->m_dPrecnik);
}

// One way, from record to edits; needed after the record is changed from outside.
void CSerijaPodCtrlGroup::UpdateControls()
{
    m_edDuzina.SetValue(m_pSerija->m_dLs, true);
    m_edRazmak.SetValue(m_pSerija->m_dRazmak, true);
    m_edBroj.SetValue(m_pSerija->m_nBrojKomada, true);
}

// The flags are independent: false with true leaves just the length and its button visible.
void CSerijaPodCtrlGroup::ShowControls(bool serija, bool duzina)
{
    const int prikaz = serija ? SW_SHOW : SW_HIDE;
    m_cbPrecnik.ShowWindow(prikaz);
    m_edRazmak.ShowWindow(prikaz);
    m_edBroj.ShowWindow(prikaz);
    ShowLength(duzina);
}

void CSerijaPodCtrlGroup::ShowLength(bool duzina)
{
    m_edDuzina.ShowWindow(duzina ? SW_SHOW : SW_HIDE);
    m_btnSidrenje.ShowWindow(duzina ? SW_SHOW : SW_HIDE);
}

void CSerijaPodCtrlGroup::OnEditNKillFocus(int id)
{
    CPodaciSerijePoduzne& s = *m_pSerija;
    const CToler& tol = CToler::gDefltTol;
    if (id == m_idDuzina)
    {
        const double v = m_edDuzina.GetValue();
        // A difference within the tolerance counts as no change, so the stored length is kept and
        // the owner not called.
        if (CToler::Jednaki(v, s.m_dLs, tol)) return;
        s.m_dLs = v;
        Javi(ASerijaPodCtrlGroupNotificationHandler::kDuzina);
    }
    else if (id == m_idRazmak)
    {
        const double v = m_edRazmak.GetValue();
        if (CToler::Jednaki(v, s.m_dRazmak, tol)) return;
        s.m_dRazmak = v;
        Javi(ASerijaPodCtrlGroupNotificationHandler::kRazmak);
    }
    else if (id == m_idBroj)
    {
        const int n = m_edBroj.GetValue();
        if (n == s.m_nBrojKomada) return;
        s.m_nBrojKomada = n;
        Javi(ASerijaPodCtrlGroupNotificationHandler::kBroj);
    }
}

void CSerijaPodCtrlGroup::OnExtComboBoxSelChanged(int, int index)
{
    if (PreuzmiPrecnik(m_cbPrecnik, m_arrPrecnici, index, m_pSerija->m_strOblArm, m_pSerija->m_dPrecnik))
        Javi(ASerijaPodCtrlGroupNotificationHandler::kPrecnik);
}

void CSerijaPodCtrlGroup::OnButtonClicked(int id)
{
    if (id != m_idSidrenje) return;
    CPodaciZaDlgTipSidrenja podaci;
    podaci.m_strCelik = m_strCelik;
    podaci.m_strOblArm = m_pSerija->m_strOblArm;
    podaci.m_nBrojPozicije = -1;
    podaci.m_nKolicina = -1;
    podaci.m_bUzengija = 0;
    podaci.m_nMod = CPodaciZaDlgTipSidrenja::kDuzina;
    podaci.m_bNaPocetku = 0;
    podaci.m_bPrikaziCeluPoziciju = 0;
    // A false result leaves record and edit untouched.
    if (!gfnStartDlgTipSidrenjaArmature(podaci)) return;
    // The dialog's length is in drawing units, the record's in metres: 500 units of 0.001 m are
    // stored as 0.5.
    m_pSerija->m_dLs = podaci.m_dDuzina * m_jedinice.m_dMetaraPoJedinici;
    // Without this the edit would keep its old value, and the next time it lost focus
    // OnEditNKillFocus would write that over the new length.
    m_edDuzina.SetValue(m_pSerija->m_dLs, true);
    // Reported like a typed length, so the owner needs no separate case.
    Javi(ASerijaPodCtrlGroupNotificationHandler::kDuzina);
}

void CSerijaPodCtrlGroup::Javi(int sta)
{
    if (m_pHandler) m_pHandler->OnSeriesChanged(this, sta);
}
