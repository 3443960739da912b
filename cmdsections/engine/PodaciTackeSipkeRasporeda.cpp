/*
 * Fills a place record and compares two of them in separate halves, where the place lies and which
 * bar it holds; the label group counts in neither.
 */
#include "cmdsections/engine/PodaciTackeSipkeRasporeda.h"
#include "geometryzvx/primitives/Toler.h"

void CPodaciTackeSipkeRasporeda::PostaviPodatke(int tip, double ofset, int oplata, int pozicija,
                                                const CString& celik, const CString& oblik, int skupina)
{
    m_nTip = tip;
    m_dOfset = ofset;
    m_nOplata = oplata;
    m_nPozicija = pozicija;
    m_strCelik = celik;
    m_strOblik = oblik;
    m_nSkupina = skupina;
}

// Tolerance makes this non-transitive: a may match b and b match c while a and c differ.
int CPodaciTackeSipkeRasporeda::Uporedivi(const CPodaciTackeSipkeRasporeda& o) const
{
    return m_nTip == o.m_nTip && !CToler::Razliciti(m_dOfset, o.m_dOfset, CToler::gDefltTol);
}

// Empty places get no special treatment: their other fields must agree too.
int CPodaciTackeSipkeRasporeda::IstiPodaciSipke(const CPodaciTackeSipkeRasporeda& o) const
{
    return m_nOplata == o.m_nOplata && m_nPozicija == o.m_nPozicija && m_strCelik == o.m_strCelik &&
           m_strOblik == o.m_strOblik;
}
