/*
 * Keeps the formwork outlines of a section together with the dialog values that belong to them.
 * One setter stores the drawing, stirrups and outlines, the other the dialog values. Equality
 * reads only the first group, so records with different dialog values can still be equal.
 */
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/HostAppServices.h"

// Copies member by member, so a new field must be added here too or assignment would drop it.
CPodaciZaOplatu& CPodaciZaOplatu::operator=(const CPodaciZaOplatu& o)
{
    if (this == &o) return *this;
    m_nCrtez = o.m_nCrtez;
    m_nizUzengija = o.m_nizUzengija;
    m_nizObrisa = o.m_nizObrisa;
    m_nizRastojanjaSegmenata.Copy(o.m_nizRastojanjaSegmenata);
    m_dRastojanje = o.m_dRastojanje;
    m_bPloca = o.m_bPloca;
    m_dPlocaLevo = o.m_dPlocaLevo;
    m_dPlocaDesno = o.m_dPlocaDesno;
    m_nPolozajPloce = o.m_nPolozajPloce;
    m_nStranePloce = o.m_nStranePloce;
    m_strStilKote = o.m_strStilKote;
    return *this;
}

void CPodaciZaOplatu::PostaviOplate(const OCArray<CPodaciUzengijeRasporeda>& uzengije,
                                    const OCArray<CPoliLinija2d>& obrisi)
{
    // The serial is that of the drawing current at this call, and it keeps equal outlines of
    // different drawings apart.
    m_nCrtez = acdbHostApplicationServices()->workingDatabaseSerial();
    m_nizUzengija = uzengije;
    m_nizObrisa = obrisi;
    CGabarit2d unija;
    for (int i = 0; i < m_nizObrisa.GetSize(); ++i)
    {
        const CGabarit2d g = m_nizObrisa[i].GetGabarit();
        if (g.IsEmptyPoX()) continue;
        // The first box with extent is taken as it is; later ones only widen it.
        if (unija.IsEmptyPoX())
            unija = g;
        else
            unija.Prosiri(g);
    }
    // Without any extent there is no corner to shift from, and the outlines stay as given.
    if (unija.IsEmptyPoX()) return;
    CTransform2d uPocetak;
    // One common shift keeps the outlines' mutual places and makes comparison independent of where
    // the section lay. Lowest corners (5, 3) and (9, 1) give the union corner (5, 1) and move to
    // (0, 2) and (4, 0).
    uPocetak.Transliraj(CTacka2d(0, 0) - unija.GetMinTeme());
    for (int i = 0; i < m_nizObrisa.GetSize(); ++i)
        m_nizObrisa[i].Transformisi(uPocetak);
}

void CPodaciZaOplatu::PostaviPodatkeDijaloga(const CArray<double>& rastojanjaSegmenata, double rastojanje,
                                             int ploca, double plocaLevo, double plocaDesno, int polozajPloce,
                                             int stranePloce, const CString& stilKote)
{
    m_nizRastojanjaSegmenata.Copy(rastojanjaSegmenata);
    m_dRastojanje = rastojanje;
    m_bPloca = ploca;
    m_dPlocaLevo = plocaLevo;
    m_dPlocaDesno = plocaDesno;
    m_nPolozajPloce = polozajPloce;
    m_nStranePloce = stranePloce;
    m_strStilKote = stilKote;
}

// Stirrups may come in any order, but outlines are compared index by index, so the same outlines
// listed differently are unequal. The size test first keeps the index valid in both arrays.
int CPodaciZaOplatu::operator==(const CPodaciZaOplatu& o) const
{
    if (m_nCrtez != o.m_nCrtez || m_nizObrisa.GetSize() != o.m_nizObrisa.GetSize()) return 0;
    if (!CPodaciUzengijeRasporeda::IstiSkupovi(m_nizUzengija, o.m_nizUzengija)) return 0;
    for (int i = 0; i < m_nizObrisa.GetSize(); ++i)
        if (!(m_nizObrisa[i] == o.m_nizObrisa[i])) return 0;
    return 1;
}
