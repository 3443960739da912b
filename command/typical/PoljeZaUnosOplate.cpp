/*
 * Carries one picked dimension of the formwork between the preview and an edit field. Povezi must
 * run first, as the other methods use its pointers unchecked. Init copies the pick and shows its
 * value, KillFocus writes the typed value into the preview's shape, and Ukloni ends the input.
 */
#include "command/typical/PoljeZaUnosOplate.h"

#include "command/typical/EditWithCmndGCTipskaOplata.h"
#include "command/typical/UnosTipskogOblika.h"
#include "ui/CStatic.h"
#include "uicontrols/EditN.h"

void PrikaziPoljeZaUnos(CStatic& labela, CEditN& unos, CString const& tekstLabele, CString const& vrednost)
{
    labela.SetWindowText(tekstLabele);
    unos.SetWindowText(vrednost);
    unos.SetSel(0, -1);
    // Enabled before SetFocus, because a disabled window cannot take the focus.
    unos.EnableWindow(TRUE);
    unos.SetFocus();
}

void CPoljeZaUnosOplate::Povezi(CEditWithCmndGCTipskaOplata* pregled, CEditN* unos, CStatic* labela)
{
    m_pPregled = pregled;
    m_pUnos = unos;
    m_pLabela = labela;
}

void CPoljeZaUnosOplate::Ukloni()
{
    // Cleared in the preview too, or the next Init would take the same pick over again.
    m_pPregled->m_nSelPoli = m_pPregled->m_nSelSegment = m_pPregled->m_nSelLabela = -1;
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
    m_pUnos->SetWindowText(L"");
    m_pUnos->EnableWindow(FALSE);
    m_pLabela->SetWindowText(L"");
}

void CPoljeZaUnosOplate::Init()
{
    m_nSelPoli = m_pPregled->m_nSelPoli;
    m_nSelSegment = m_pPregled->m_nSelSegment;
    m_nSelLabela = m_pPregled->m_nSelLabela;
    // A segment index alone does not count as a pick.
    if (m_nSelPoli == -1 && m_nSelLabela == -1)
    {
        Ukloni();
        return;
    }
    const CTipskiLinEnt& t = m_pPregled->GetTipskiLinEnt();
    CString labela, vrednost;
    UnosTipskogOblika::Tekstovi(
        t, UnosTipskogOblika::Odabrano(t, m_nSelPoli, m_nSelSegment, m_nSelLabela, false), labela, vrednost);
    PrikaziPoljeZaUnos(*m_pLabela, *m_pUnos, labela, vrednost);
}

void CPoljeZaUnosOplate::KillFocus()
{
    CString tekst;
    m_pUnos->GetWindowText(tekst);
    CTipskiLinEnt& t = m_pPregled->m_tipskiLinEnt;
    // Uses the indices copied by Init, so the value goes to the place whose label was shown, even
    // if the preview's pick has changed since.
    const SOdabranoMesto m = UnosTipskogOblika::Odabrano(t, m_nSelPoli, m_nSelSegment, m_nSelLabela, false);
    if (!UnosTipskogOblika::Primeni(t, m, UnosTipskogOblika::Procitaj(tekst, false))) return;
    m_pPregled->SetZoomAllGabarit(1);
    Ukloni();
}
