/*
 * Keeps one segment record and its four controls in step; the record holds metres, and shares
 * exist only in the length edit. DoDataExchange has to attach the controls before InitControls
 * sets their formats, ranges and values. User input arrives in the two handlers at the end of this
 * path, which drop unchanged values, write the record and then notify the owner. The setters work
 * the other way, moving limits, units or values into the controls without calling the owner.
 */
#include "elementwizards/footing/ui/SerijaCtrlGroup.h"
#include "coresvc/ComplexUnit.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CDialog.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr unsigned int kSledeciId = 11000;
// The unit "%" of the percent category.
constexpr int kProcenat = 1;
constexpr int kKategorijaProcenata = 6;

// Lengths may come from a share multiplied by the total, so zero is tested within the tolerance,
// not exactly.
bool Nula(double d)
{
    return CToler::Jednaki(d, 0.0, CToler::gDefltTol);
}
} // namespace

// The segment pointer is kept and used unchecked, so the record must exist and outlive the group;
// a null handler only silences notifications. The drawing's units are read once, here.
CSerijaCtrlGroup::CSerijaCtrlGroup(double ukupno, double min, double max, int idDuzina, int idPrecnik,
                                   int idRazmak, int idBroj, CPodaciSegmentaSerije* segment,
                                   ASerijaCtrlGroupNotificationHandler* handler)
    : m_pHandler(handler), m_pSegment(segment), m_idDuzina(idDuzina), m_idPrecnik(idPrecnik),
      m_idRazmak(idRazmak), m_idBroj(idBroj), m_edDuzina(this, kSledeciId, kSledeciId), m_cbPrecnik(this),
      m_edRazmak(this, kSledeciId, kSledeciId), m_edBroj(this), m_jedinice(SJediniceCrteza::IzDokumenta()),
      m_dMin(min), m_dMax(max), m_dUkupno(ukupno)
{
}

void CSerijaCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idDuzina, m_edDuzina);
    DDX_Control(dx, m_idPrecnik, m_cbPrecnik);
    DDX_Control(dx, m_idRazmak, m_edRazmak);
    DDX_Control(dx, m_idBroj, m_edBroj);
}

int CSerijaCtrlGroup::InitControls(const CString& celik)
{
    m_bUProcentima = m_pSegment->m_bProcentualno;
    if (m_bUProcentima)
    {
        m_edDuzina.SetFormat(CEditDoubleWithRange::Fixed, 2);
        m_edDuzina.SetComplexUnit(CComplexUnit(CMeasurementUnit(kProcenat, kKategorijaProcenata)));
    }
    else
        m_jedinice.PostaviDuzinu(m_edDuzina);
    // Needs m_bUProcentima already set, because UPrikaz scales the limits by it.
    PostaviOpsegDuzine();
    // A maximum of 0 leaves no length to enter, so the edit is locked.
    m_edDuzina.EnableWindow(!Nula(m_dMax));
    m_jedinice.PostaviDuzinu(m_edRazmak);
    FillDiameters(celik);
    Refresh();
    return 1;
}

void CSerijaCtrlGroup::SetCelik(const CString& celik)
{
    FillDiameters(celik);
}

void CSerijaCtrlGroup::FillDiameters(const CString& celik)
{
    NapuniPrecnike(m_cbPrecnik, m_arrPrecnici, celik, m_pSegment->m_strOznaka, m_pSegment->m_dPrecnik);
}

void CSerijaCtrlGroup::SetPercent(bool procentualno)
{
    // Stored before the early return, since the record's flag and the mode shown are separate and
    // may differ.
    m_pSegment->m_bProcentualno = procentualno;
    if (procentualno == m_bUProcentima) return;
    m_bUProcentima = procentualno;
    if (procentualno)
    {
        m_edDuzina.SetFormat(CEditDoubleWithRange::Fixed, 2);
        m_edDuzina.SetComplexUnit(CComplexUnit(CMeasurementUnit(kProcenat, kKategorijaProcenata)));
    }
    else
        m_jedinice.PostaviDuzinu(m_edDuzina);
    // Limits and value both go in again in the new mode: 1.5 m of a 6 m total is handed over as
    // 0.25.
    PostaviOpsegDuzine();
    // From the stored length, so that a direction without length loses none.
    m_edDuzina.SetValue(UPrikaz(m_pSegment->m_dDuzina), true);
}

void CSerijaCtrlGroup::SetMinimum(double x)
{
    // The minimum wins over the maximum: limits 0.5..2 with x = 3 become 3..3.
    if (x > m_dMax) m_dMax = x;
    m_dMin = x;
    PostaviOpsegDuzine();
    Refresh();
}

// m_dMin stays as it is even above x, since only the edit's range is lowered; a later, larger
// maximum brings the old minimum back.
void CSerijaCtrlGroup::SetMaximum(double x)
{
    m_dMax = x;
    PostaviOpsegDuzine();
    m_edDuzina.EnableWindow(!Nula(x));
    Refresh();
}

// Rescales the limits only; passing the length to the edit again is left to Refresh.
void CSerijaCtrlGroup::SetTotal(double ukupno)
{
    m_dUkupno = ukupno;
    PostaviOpsegDuzine();
}

void CSerijaCtrlGroup::Refresh()
{
    const CPodaciSegmentaSerije& s = *m_pSegment;
    m_edDuzina.SetValue(UPrikaz(s.m_dDuzina), true);
    if (Nula(s.m_dDuzina))
    {
        if (!Nula(m_dMax))
        {
            m_cbPrecnik.EnableWindow(FALSE);
            m_edRazmak.EnableWindow(FALSE);
            m_edBroj.EnableWindow(FALSE);
        }
        return;
    }
    // Ranges go before values, as both upper limits depend on the current length.
    PostaviOpsegeRazmakaIBroja(s.m_dDuzina);
    m_edRazmak.SetValue(s.m_dRazmak, true);
    m_edBroj.SetValue(s.m_nBrojSipki, true);
    m_cbPrecnik.EnableWindow(TRUE);
    m_edRazmak.EnableWindow(TRUE);
    m_edBroj.EnableWindow(TRUE);
}

void CSerijaCtrlGroup::OnEditNKillFocus(int id)
{
    CPodaciSegmentaSerije& s = *m_pSegment;
    const CToler& tol = CToler::gDefltTol;
    if (id == m_idDuzina)
    {
        // Back to metres first, so the comparison and the record never see a share.
        const double v = IzPrikaza(m_edDuzina.GetValue());
        if (CToler::Jednaki(v, s.m_dDuzina, tol)) return;
        // Spacing and count stay in the record, so a length entered later finds them again.
        if (Nula(v))
            s.m_dDuzina = 0.0;
        else
        {
            // A spacing longer than the segment is cut to half of it: length 0.3 with spacing 0.5
            // gives 0.15.
            if (v < s.m_dRazmak) s.m_dRazmak = v / 2;
            s.m_dDuzina = v;
            PostaviOpsegeRazmakaIBroja(v);
        }
        // A new length makes two calls, OnLengthChanged and then the general one, both after the
        // record is written.
        if (m_pHandler) m_pHandler->OnLengthChanged(this);
        Javi(ASerijaCtrlGroupNotificationHandler::kDuzina);
    }
    else if (id == m_idRazmak)
    {
        const double v = m_edRazmak.GetValue();
        if (CToler::Jednaki(v, s.m_dRazmak, tol)) return;
        s.m_dRazmak = v;
        Javi(ASerijaCtrlGroupNotificationHandler::kRazmak);
    }
    else if (id == m_idBroj)
    {
        const int n = m_edBroj.GetValue();
        if (n == s.m_nBrojSipki) return;
        s.m_nBrojSipki = n;
        Javi(ASerijaCtrlGroupNotificationHandler::kBroj);
    }
}

void CSerijaCtrlGroup::OnExtComboBoxSelChanged(int, int index)
{
    if (PreuzmiPrecnik(m_cbPrecnik, m_arrPrecnici, index, m_pSegment->m_strOznaka, m_pSegment->m_dPrecnik))
        Javi(ASerijaCtrlGroupNotificationHandler::kPrecnik);
}

// A total of 0 has no shares: they show as 0.
double CSerijaCtrlGroup::UPrikaz(double metri) const
{
    if (!m_bUProcentima) return metri;
    return Nula(m_dUkupno) ? 0.0 : metri / m_dUkupno;
}

// Inverse of UPrikaz: a share of 0.25 of 6 m gives 1.5 m, and with a total of 0 any share gives 0.
double CSerijaCtrlGroup::IzPrikaza(double prikaz) const
{
    return m_bUProcentima ? prikaz * m_dUkupno : prikaz;
}

// The range in what the edit shows; a maximum below the minimum takes the minimum down with it.
void CSerijaCtrlGroup::PostaviOpsegDuzine()
{
    m_edDuzina.SetRange(UPrikaz(std::min(m_dMin, m_dMax)), UPrikaz(m_dMax));
}

void CSerijaCtrlGroup::PostaviOpsegeRazmakaIBroja(double duzina)
{
    // The lower limits also bound the upper ones, so a tiny length cannot invert a range: 0.01
    // gives spacing 0.02..0.02 and count 2..2.
    m_edRazmak.SetRange(kMinRazmak, std::max(kMinRazmak, duzina));
    // The count of the smallest spacing, not lost to rounding (0.58 / 0.02 is 29).
    const int n = (int)std::floor(duzina / kMinRazmak + 1e-9);
    m_edBroj.SetRange(2, std::max(2, n));
}

void CSerijaCtrlGroup::Javi(int sta)
{
    if (m_pHandler) m_pHandler->OnSeriesChanged(this, sta);
}
