/*
 * Empties the drawing cache and appends frames to it, writing to four parallel arrays together so
 * that one index refers to the same frame in all of them.
 */
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"

void CKeshZaCrtanjeLinijeSerije::Reset()
{
    m_nizOkvira.RemoveAll();
    m_nizSegmentOkvira.RemoveAll();
    m_nizSusedniSegmentOkvira.RemoveAll();
    m_nizSkrivenOkvir.RemoveAll();
    m_nizSipki.RemoveAll();
    m_nizRetkihSipki.RemoveAll();
    m_nizPreseka.RemoveAll();
    m_nizRetkihPreseka.RemoveAll();
    m_nizOfsetnihLinija.RemoveAll();
    m_nizPocetakSegmenta.RemoveAll();
    m_nizKrajSegmenta.RemoveAll();
    m_LinijaSerije2d = CPoliLinija2d();
    // The flags return to their initial values in the class, which are 0 and 1.
    m_bRadijalno = 0;
    m_bSredinaLukaIznad = 1;
}

void CKeshZaCrtanjeLinijeSerije::DodajPoliOkvir(CPoliLinija2d const& okvir, int segment, int drugi,
                                                int skriven)
{
    m_nizOkvira.Add(okvir);
    m_nizSegmentOkvira.Add(segment);
    m_nizSusedniSegmentOkvira.Add(drugi);
    m_nizSkrivenOkvir.Add(skriven);
}
