// Dimensioning of a series line: the numbers of its label.
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"

// Counts the bars that a segment's label shows and collects count, spacing and length for
// dimensioning, with the total summed from the same per-segment counts.
int CLinijaSerije::BrojSipki(CSegmentLinijeSerije const& s, int poslednjiNaKrugu)
{
    if (s.ImaNulaKomada()) return 0;
    // With 10 pieces, 1 bar excluded from the count and poslednjiNaKrugu equal to 1, the result is
    // 8.
    return s.GetBrojKomada() - s.GetBrojIskljucenihSipkiIzBroja() - poslednjiNaKrugu;
}

void CLinijaSerije::DajGeometrijskePodatkeZaKotiranja(CGeometrijskiPodaciZaKotiranjeSerije& out) const
{
    const int n = m_nizSegmenata.GetSize();
    out.m_nizRazmaka.SetSize(n);
    out.m_nizBrojaSipki.SetSize(n);
    out.m_nUkupnoSipki = 0;
    for (int i = 0; i < n; ++i)
    {
        const int c = BrojSipkiSegmenta(i);
        out.m_nUkupnoSipki += c;
        out.m_nizRazmaka[i] = m_nizSegmenata[i].GetRazmak();
        out.m_nizBrojaSipki[i] = c;
    }
    out.m_dDuzina = GetSumaL(CToler::gDefltTol, 0);
}
