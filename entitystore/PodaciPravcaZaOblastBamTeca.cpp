/*
 * Keeps the bands of a direction as an ordered list; an index outside it changes nothing, and two
 * directions are equal only with equal bands in the same order.
 */
#include "entitystore/PodaciPravcaZaOblastBamTeca.h"

bool CPodaciPravcaZaOblastBamTeca::PostaviNizku(int i, const CNizkaOsaPravca& nizka)
{
    if (i < 0 || i >= m_nizke.GetSize()) return false;
    m_nizke[i] = nizka;
    return true;
}

bool CPodaciPravcaZaOblastBamTeca::ObrisiNizku(int i)
{
    if (i < 0 || i >= m_nizke.GetSize()) return false;
    m_nizke.RemoveAt(i);
    return true;
}

bool CPodaciPravcaZaOblastBamTeca::OsveziNizkeZbogPromeneDuzineOpsega(double E, int, double tol)
{
    bool promena = false;
    // The call stands before || so that a change in an earlier band does not skip the refresh of
    // the later ones.
    for (int i = 0; i < m_nizke.GetSize(); ++i)
        promena = m_nizke[i].OsveziZbogPromeneDuzineOpsega(E, tol) || promena;
    return promena;
}

bool CPodaciPravcaZaOblastBamTeca::operator==(const CPodaciPravcaZaOblastBamTeca& p) const
{
    if (m_nizke.GetSize() != p.m_nizke.GetSize()) return false;
    for (int i = 0; i < m_nizke.GetSize(); ++i)
        if (m_nizke[i] != p.m_nizke[i]) return false;
    return true;
}
