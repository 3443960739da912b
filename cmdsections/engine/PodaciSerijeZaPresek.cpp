/*
 * Shifts a set of series records together, so their offsets from each other do not change.
 */
#include "cmdsections/engine/PodaciSerijeZaPresek.h"

#include <algorithm>

void CPodaciSerijeZaPresek::NormalizujTranslacije(OCArray<CPodaciSerijeZaPresek>& podaci)
{
    if (podaci.IsEmpty()) return;
    double minX = 1e40, minY = 1e40;
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        // The two minima may come from different records: (3, 5) and (7, 2) give 3 and 2, and
        // become (0, 3) and (4, 0).
        minX = std::min(minX, podaci[i].m_translacija.GetX());
        minY = std::min(minY, podaci[i].m_translacija.GetY());
    }
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        CVektor& t = podaci[i].m_translacija;
        t = CVektor(t.GetX() - minX, t.GetY() - minY, t.GetZ());
    }
}
