/*
 * Works on one direction's bars and on the carpets that name those bars by index into the same
 * list. New bars come in through PostaviSipke, which clears the computed flag and drops the
 * carpets whose indexes no longer fit. The weighing and centroid methods only read that state, and
 * they skip indexes that point past the end of a list instead of failing. The mass of one carpet
 * goes through the same sum as the mass of all the bars, so both follow one rule.
 */
#include "entitystore/DobijeneSipkePravca.h"
#include "entitystore/NizkaOsaPravca.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>

void CDobijeneSipkePravca::PostaviSipke(const OCArray<SSipka>& sipke)
{
    // Both temporaries have no carpets and a flag of 0, so comparing them compares the bars alone,
    // in order. Equal bars return early and leave the carpets and the flag as they were.
    CDobijeneSipkePravca nove, stare;
    nove.m_sipke = sipke;
    stare.m_sipke = m_sipke;
    if (nove == stare) return;
    m_sipke = sipke;
    // The new bars must already be in place here, because the loop below checks the carpets
    // against their count. It runs from the end so that RemoveAt does not shift carpets still to
    // be checked.
    m_bSracunatiBamTeci = 0;
    // A carpet never names a bar the direction no longer has.
    for (int i = m_bamteci.GetSize() - 1; i >= 0; --i)
        if (!m_bamteci[i].ImenujeSamoSipkeDo(m_sipke.GetSize())) m_bamteci.RemoveAt(i);
}

double CDobijeneSipkePravca::DajMasuSipaka(const CPropis& propis, const OCArray<CNizkaOsaPravca>& nizke,
                                           double u) const
{
    double masa = 0;
    for (int i = 0; i < m_sipke.GetSize(); ++i)
    {
        const SSipka& s = m_sipke[i];
        if (s.nizka >= nizke.GetSize()) continue;
        // With u = 0.01 a bar 500 units long is 5 m, and at 0.8 kg/m it adds 4 kg.
        masa += (s.kraj - s.pocetak).Duzina() * u * DajMasuPoMetru(propis, nizke[s.nizka]);
    }
    return masa;
}

double CDobijeneSipkePravca::DajMasuPoMetru(const CPropis& propis, const CNizkaOsaPravca& nizka)
{
    const CCelikItem* c = propis.GetCelik(nizka.DajStrCelik());
    // A missing steel gives a null item without a lookup, so both gaps end in the same 0.
    const COblikovanjeArmatureItem* o = c ? c->GetOblArm(nizka.DajStrFiArm()) : nullptr;
    return o ? o->GetMasa() : 0.0;
}

bool CDobijeneSipkePravca::operator==(const CDobijeneSipkePravca& d) const
{
    // The counts are compared first because the loops below index both objects with one counter.
    if (m_bSracunatiBamTeci != d.m_bSracunatiBamTeci || m_sipke.GetSize() != d.m_sipke.GetSize() ||
        m_bamteci.GetSize() != d.m_bamteci.GetSize())
        return false;
    for (int i = 0; i < m_sipke.GetSize(); ++i)
        if (!(m_sipke[i] == d.m_sipke[i])) return false;
    for (int i = 0; i < m_bamteci.GetSize(); ++i)
        if (m_bamteci[i] != d.m_bamteci[i]) return false;
    return true;
}

bool CDobijeneSipkePravca::PostaviDobijeniBamTec(int i, const CBamTecProstirka& b)
{
    if (i < 0 || i >= m_bamteci.GetSize()) return false;
    m_bamteci[i] = b;
    return true;
}

void CDobijeneSipkePravca::DajTezistaBamTecov(OCArray<CTacka2d>& tezista) const
{
    tezista.RemoveAll();
    for (int b = 0; b < m_bamteci.GetSize(); ++b)
    {
        const CArray<int, int>& indeksi = m_bamteci[b].DajNizIndeksovSipaka();
        double x = 0, y = 0;
        int n = 0;
        for (int k = 0; k < indeksi.GetSize(); ++k)
        {
            // An index past the bars is left out of the sum and of n, so it does not pull the
            // mean.
            if (indeksi[k] >= m_sipke.GetSize()) continue;
            const SSipka& s = m_sipke[indeksi[k]];
            x += (s.pocetak.GetX() + s.kraj.GetX()) / 2;
            y += (s.pocetak.GetY() + s.kraj.GetY()) / 2;
            ++n;
        }
        // A carpet without a usable bar still adds a point, the origin, so that tezista[b] belongs
        // to carpet b. Lengths carry no weight: midpoints (50, 0) and (30, 20) give (40, 10).
        tezista.Add(n ? CTacka2d(x / n, y / n) : CTacka2d(0, 0));
    }
}

double CDobijeneSipkePravca::DajMasuSipakaBamTeca(int i, const CPropis& propis,
                                                  const OCArray<CNizkaOsaPravca>& nizke, double u) const
{
    if (i < 0 || i >= m_bamteci.GetSize()) return 0;
    // A temporary direction holding just this carpet's bars lets DajMasuSipaka do the weighing. An
    // index listed twice is added, and weighed, twice.
    CDobijeneSipkePravca deo;
    const CArray<int, int>& indeksi = m_bamteci[i].DajNizIndeksovSipaka();
    for (int k = 0; k < indeksi.GetSize(); ++k)
        if (indeksi[k] < m_sipke.GetSize()) deo.m_sipke.Add(m_sipke[indeksi[k]]);
    return deo.DajMasuSipaka(propis, nizke, u);
}

bool CDobijeneSipkePravca::ObrniSmerBamTeca(int i, double, const CToler&)
{
    if (i < 0 || i >= m_bamteci.GetSize()) return false;
    // Only the flag flips, so a second call restores the carpet. The computed flag stays as it is.
    m_bamteci[i].PostaviPocetnaTackaDole(!m_bamteci[i].DajPocetnaTackaDole());
    return true;
}

CTransform2d CDobijeneSipkePravca::DajNormalizacionuZaOblast(const CTransform2d& uOsnovu) const
{
    CTransform2d t(uOsnovu);
    if (m_sipke.GetSize() == 0) return t;
    double x = 0, y = 0;
    for (int i = 0; i < m_sipke.GetSize(); ++i)
    {
        CTacka2d a = m_sipke[i].pocetak, b = m_sipke[i].kraj;
        a.Transformisi(uOsnovu);
        b.Transformisi(uOsnovu);
        const double xi = std::min(a.GetX(), b.GetX()), yi = std::min(a.GetY(), b.GetY());
        // The first bar sets both minimums. Starting from 0 would hide a row whose coordinates are
        // all positive.
        if (i == 0 || xi < x) x = xi;
        if (i == 0 || yi < y) y = yi;
    }
    t.Transliraj(CVektor2d(-x, -y));
    return t;
}
