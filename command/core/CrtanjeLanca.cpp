/*
 * Keeps three things in step while a chain is drawn: the chain itself, the temporary graphics and
 * the current point. A segment enters the chain first, and a refusal there leaves the graphics and
 * the current point untouched.
 */
#include "command/core/CrtanjeLanca.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCircArc3d.h"

bool CCrtanjeLanca::DodajDuz(const CTacka& p)
{
    const CDuz duz(m_tekuca, p);
    if (!m_lanac.DodajSegment(duz, TPL_BILO_KOJI, 1, CToler::gDefltTol)) return false;
    m_graf.AddLine(duz);
    m_tekuca = p;
    return true;
}

bool CCrtanjeLanca::DodajLuk(const AcGeCircArc3d& arc)
{
    int greska = 0;
    const CLuk luk(arc, greska);
    // The arc's conversion reports failure through greska, tested first so that an unusable arc
    // never reaches the chain.
    if (greska || !m_lanac.DodajSegment(luk, TPL_BILO_KOJI, 1, CToler::gDefltTol)) return false;
    m_graf.AddArc(luk);
    m_tekuca = CTacka(arc.endPoint());
    return true;
}

bool CCrtanjeLanca::Nazad()
{
    m_graf.RemoveLast();
    const int n = m_lanac.BrojSegmenata();
    if (n == 0) return false;
    // Read before the segment is removed: with three segments the nodes run from 0 to 3, and node
    // 2, where the last one joins, becomes current.
    m_tekuca = m_lanac.GetCvor(n - 1);
    m_lanac.IzbaciSegment(n - 1);
    return true;
}
