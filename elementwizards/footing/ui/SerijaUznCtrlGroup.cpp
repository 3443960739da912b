/*
 * Ties the controls of one transverse bar set to its record. DoDataExchange attaches the windows
 * before InitControls gives them units, ranges and values. The two end distances share one
 * routine, which checks a new value against the other edit and either stores it or puts the old
 * one back. Spacing and count are compared with the record alone. Accepted changes are written
 * first and reported through Javi afterwards.
 */
#include "elementwizards/footing/ui/SerijaUznCtrlGroup.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CDialog.h"

#include <initializer_list>

namespace
{
constexpr unsigned int kSledeciId = 11000;
} // namespace

// No method changes maxRastojanje later, so another maximum needs a new group.
CSerijaUznCtrlGroup::CSerijaUznCtrlGroup(double maxRastojanje, int idPocetak, int idKraj, int idPrecnik,
                                         int idRazmak, int idBroj, CPodaciSerijeUzn* serija,
                                         ASerijaUznCtrlGroupNotificationHandler* handler)
    : m_pHandler(handler), m_pSerija(serija), m_idPocetak(idPocetak), m_idKraj(idKraj),
      m_idPrecnik(idPrecnik), m_idRazmak(idRazmak), m_idBroj(idBroj),
      m_edPocetak(this, kSledeciId, kSledeciId), m_edKraj(this, kSledeciId, kSledeciId), m_cbPrecnik(this),
      m_edRazmak(this, kSledeciId, kSledeciId), m_edBroj(this), m_dMaxRastojanje(maxRastojanje),
      m_jedinice(SJediniceCrteza::IzDokumenta())
{
}

void CSerijaUznCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idPocetak, m_edPocetak);
    DDX_Control(dx, m_idKraj, m_edKraj);
    DDX_Control(dx, m_idPrecnik, m_cbPrecnik);
    DDX_Control(dx, m_idRazmak, m_edRazmak);
    DDX_Control(dx, m_idBroj, m_edBroj);
}

int CSerijaUznCtrlGroup::InitControls(const CString& celik)
{
    for (CEditDoubleWithRange* e : {&m_edPocetak, &m_edKraj})
    {
        m_jedinice.PostaviDuzinu(*e);
        // Limits each distance alone; the limit on the sum is tested in Rastojanje.
        e->SetRange(0.0, m_dMaxRastojanje);
    }
    m_jedinice.PostaviDuzinu(m_edRazmak);
    m_edRazmak.SetRange(0.02, 1000000.0);
    m_edBroj.SetRange(2, 10000);
    FillDiameters(celik);
    UpdateControls();
    return 1;
}

void CSerijaUznCtrlGroup::SetCelik(const CString& celik)
{
    FillDiameters(celik);
}

// A grade without the record's bar moves the record to the grade's first item, and Javi is not
// called for it.
void CSerijaUznCtrlGroup::FillDiameters(const CString& celik)
{
    NapuniPrecnike(m_cbPrecnik, m_arrPrecnici, celik, m_pSerija->m_strOblArm, m_pSerija->m_dPrecnik);
}

// Shows the stored distances as they are; their sum is tested only when one of the edits is left.
void CSerijaUznCtrlGroup::UpdateControls()
{
    m_edPocetak.SetValue(m_pSerija->m_dRastojanjePocetak, true);
    m_edKraj.SetValue(m_pSerija->m_dRastojanjeKraj, true);
    m_edRazmak.SetValue(m_pSerija->m_dRazmak, true);
    m_edBroj.SetValue(m_pSerija->m_nBrojKomada, true);
}

// Touches the windows only; the record keeps its values while they are disabled.
void CSerijaUznCtrlGroup::EnableControls(bool omoguci)
{
    m_edPocetak.EnableWindow(omoguci);
    m_edKraj.EnableWindow(omoguci);
    m_cbPrecnik.EnableWindow(omoguci);
    m_edRazmak.EnableWindow(omoguci);
    m_edBroj.EnableWindow(omoguci);
}

void CSerijaUznCtrlGroup::OnEditNKillFocus(int id)
{
    CPodaciSerijeUzn& s = *m_pSerija;
    // The same routine serves both ends with the edits swapped, and the field goes by reference so
    // that it can be written there.
    if (id == m_idPocetak)
        Rastojanje(m_edPocetak, m_edKraj, s.m_dRastojanjePocetak,
                   ASerijaUznCtrlGroupNotificationHandler::kPocetak);
    else if (id == m_idKraj)
        Rastojanje(m_edKraj, m_edPocetak, s.m_dRastojanjeKraj, ASerijaUznCtrlGroupNotificationHandler::kKraj);
    else if (id == m_idRazmak)
    {
        const double v = m_edRazmak.GetValue();
        if (CToler::Jednaki(v, s.m_dRazmak, CToler::gDefltTol)) return;
        s.m_dRazmak = v;
        Javi(ASerijaUznCtrlGroupNotificationHandler::kRazmak);
    }
    else if (id == m_idBroj)
    {
        const int n = m_edBroj.GetValue();
        if (n == s.m_nBrojKomada) return;
        s.m_nBrojKomada = n;
        Javi(ASerijaUznCtrlGroupNotificationHandler::kBroj);
    }
}

// The other distance is read from its edit, not from the record, so the sum is tested on what the
// two edits hold.
void CSerijaUznCtrlGroup::Rastojanje(CEditDoubleWithRange& edit, const CEditDoubleWithRange& drugi,
                                     double& polje, int sta)
{
    const double v = edit.GetValue();
    if (CToler::Jednaki(v, polje, CToler::gDefltTol)) return;
    // With each distance held to the maximum, the sum gets here only when both are at it: for a
    // maximum of 3, 3 + 3 is refused and 3 + 2.9 passes.
    if (v + drugi.GetValue() >= 2 * m_dMaxRastojanje)
    {
        // polje still holds the last accepted distance, so the edit returns to it and the owner
        // hears nothing.
        edit.SetValue(polje, true);
        return;
    }
    polje = v;
    Javi(sta);
}

// Choosing the bar already stored returns false and stays silent.
void CSerijaUznCtrlGroup::OnExtComboBoxSelChanged(int, int index)
{
    if (PreuzmiPrecnik(m_cbPrecnik, m_arrPrecnici, index, m_pSerija->m_strOblArm, m_pSerija->m_dPrecnik))
        Javi(ASerijaUznCtrlGroupNotificationHandler::kPrecnik);
}

// The handler is optional; the record is already up to date when it is called.
void CSerijaUznCtrlGroup::Javi(int sta)
{
    if (m_pHandler) m_pHandler->OnSeriesChanged(this, sta);
}
