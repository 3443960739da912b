/*
 * Binds three dialog controls to the column array of a table format. Refresh reads the first
 * column into the controls; the two notification handlers go the other way, write an accepted
 * value to the whole array and then call Javi, which passes the changed format to the receiver.
 * DoDataExchange has to attach the controls before OnInitDialog sets them up, and Refresh relies
 * on the combo box already being filled. Without a bound format the handlers and Refresh do
 * nothing.
 */
#include "report/ui/FormatPlanaSecenjaMrezeCtrlGroup.h"
#include "coresvc/ComplexUnit.h"
#include "settings/PodaciSpecifikacije.h"
#include "ui/CDialog.h"

namespace
{
constexpr int kJedinicaDuzine = 0;
constexpr int kBrojJedinicaDuzine = 6;
} // namespace

CFormatPlanaSecenjaMrezeCtrlGroup::CFormatPlanaSecenjaMrezeCtrlGroup(
    int brojKolona, int jedinica, int decimale, APrimalacObavestenjaOdPlanaSecenjaCtrl* primalac)
    : m_nBrojKolona(brojKolona), m_nJedinica(jedinica), m_nDecimale(decimale), m_edBrojKolona(this),
      m_cbJedinica(this), m_edDecimale(this), m_pPrimalac(primalac)
{
}

void CFormatPlanaSecenjaMrezeCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nBrojKolona, m_edBrojKolona);
    DDX_Control(dx, m_nJedinica, m_cbJedinica);
    DDX_Control(dx, m_nDecimale, m_edDecimale);
}

void CFormatPlanaSecenjaMrezeCtrlGroup::OnInitDialog()
{
    m_edBrojKolona.SetRange(1, 10);
    m_cbJedinica.ResetContent();
    // The list index doubles as the unit number: entry i stands for m_unit i, from 0 to 5. Refresh
    // and OnExtComboBoxSelChanged both rely on this order.
    for (int i = 0; i < kBrojJedinicaDuzine; ++i)
        m_cbJedinica.AddString(CComplexUnit(CMeasurementUnit(i, kJedinicaDuzine)).Symbol());
    m_edDecimale.SetRange(0, 8);
}

void CFormatPlanaSecenjaMrezeCtrlGroup::Refresh()
{
    if (!m_pFormat) return;
    if (m_pFormat->m_Kolone.GetSize() == 0)
    {
        m_edBrojKolona.SetEmpty(true);
        m_cbJedinica.SetCurSel(-1);
        m_edDecimale.SetEmpty(true);
        return;
    }
    const CFormatKolone& prva = m_pFormat->m_Kolone[0];
    m_edBrojKolona.SetValue((int)m_pFormat->m_Kolone.GetSize(), true);
    const CMeasurementUnit& j = prva.m_JedinicaMere.m_Jedinica.GetUp();
    // A first column whose unit is of another kind leaves the combo box without a selection.
    m_cbJedinica.SetCurSel(j.m_kind == kJedinicaDuzine ? j.m_unit : -1);
    m_edDecimale.SetValue(prva.m_nBrojDecimala, true);
}

void CFormatPlanaSecenjaMrezeCtrlGroup::Javi()
{
    if (m_pPrimalac) m_pPrimalac->Obavestenje_PromenjenFormatPlanaSecenja(m_pFormat);
}

void CFormatPlanaSecenjaMrezeCtrlGroup::OnExtComboBoxSelChanged(int id, int selection)
{
    if (id != m_nJedinica || !m_pFormat || selection < 0 || selection >= kBrojJedinicaDuzine) return;
    OCArray<CFormatKolone>& kolone = m_pFormat->m_Kolone;
    if (kolone.GetSize() == 0) return;
    const CMeasurementUnit& prva = kolone[0].m_JedinicaMere.m_Jedinica.GetUp();
    // Only the first column is compared, as it speaks for the rest; picking the unit it already
    // has sends no notification.
    if (prva.m_kind == kJedinicaDuzine && prva.m_unit == selection) return;
    for (int i = 0; i < kolone.GetSize(); ++i)
        kolone[i].m_JedinicaMere.m_Jedinica.SetUp(CMeasurementUnit(selection, kJedinicaDuzine));
    Javi();
}

void CFormatPlanaSecenjaMrezeCtrlGroup::OnEditNKillFocus(int id)
{
    if (!m_pFormat) return;
    OCArray<CFormatKolone>& kolone = m_pFormat->m_Kolone;
    // The columns are copies of the first: without one there is nothing to copy.
    if (kolone.GetSize() == 0)
    {
        Refresh();
        return;
    }
    if (id == m_nDecimale)
    {
        const int decimale = m_edDecimale.GetValue();
        if (m_edDecimale.IsEmpty() || decimale == kolone[0].m_nBrojDecimala) return;
        for (int i = 0; i < kolone.GetSize(); ++i)
            kolone[i].m_nBrojDecimala = decimale;
        Javi();
    }
    else if (id == m_nBrojKolona)
    {
        const int broj = m_edBrojKolona.GetValue();
        if (m_edBrojKolona.IsEmpty() || broj < 1 || broj == kolone.GetSize()) return;
        // A copy, not a reference: SetSize may move the elements, and the loop below also
        // overwrites element 0.
        CFormatKolone prva = kolone[0];
        // The width is reset in the copy, so it is reset in the whole array. Going from 3 columns
        // to 5 gives five copies of the first, each with m_dSirina -1; what set columns 2 and 3
        // apart is lost.
        prva.m_dSirina = -1;
        kolone.SetSize(broj);
        for (int i = 0; i < broj; ++i)
            kolone[i] = prva;
        Javi();
    }
}
