// The drawing cache as text, for the cache tests.
#pragma once

#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace KeshTekst
{
// Magnitudes below 1e-9 print as plain 0, so rounding noise or a negative zero cannot change a
// compared text: -3e-12 gives 0, not -3e-12. %g keeps six significant digits, so 1234567 comes out
// as 1.23457e+06.
inline std::string Broj(double x)
{
    char s[32];
    std::snprintf(s, sizeof s, "%g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return s;
}

inline std::string Tacka(CTacka2d const& p)
{
    return "(" + Broj(p.GetX()) + "," + Broj(p.GetY()) + ")";
}

// The nodes; an arc shows its middle point after a tilde.
inline std::string Crta(CPoliLinija2d const& p)
{
    std::string s;
    for (int i = 0; i < p.BrojCvorova(); ++i)
    {
        s += Tacka(p.GetCvor(i));
        CDuz2d d;
        CLuk2d l;
        // The index test must come first: the last node starts no segment. Only the arc l is read,
        // and only when the returned type says that it was filled; a half circle over (0,0) and
        // (2,0) reads (0,0)~(1,1)(2,0).
        if (i + 1 < p.BrojCvorova() && p.GetSegment(i, d, l, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
            s += "~" + Tacka(l.SrednjaTacka());
    }
    return s;
}

inline std::string Duzi(CArray<CDuz2d> const& niz)
{
    std::string s;
    for (int i = 0; i < niz.GetSize(); ++i)
        s += (i ? " " : "") + Tacka(niz[i].GetTeme1()) + Tacka(niz[i].GetTeme2());
    return s;
}

// The points run together without a separator, and an empty array gives an empty string.
inline std::string Tacke(CArray<CTacka2d> const& niz)
{
    std::string s;
    for (int i = 0; i < niz.GetSize(); ++i)
        s += Tacka(niz[i]);
    return s;
}

// Frames with their segment, second segment and hidden flag, one per line.
inline std::string Okviri(CKeshZaCrtanjeLinijeSerije const& k)
{
    std::string s;
    // The frame arrays are parallel: one index describes one frame, so they must have the same
    // size.
    for (int i = 0; i < k.m_nizOkvira.GetSize(); ++i)
        s += Crta(k.m_nizOkvira[i]) + " " + std::to_string(k.m_nizSegmentOkvira[i]) + "," +
             std::to_string(k.m_nizSusedniSegmentOkvira[i]) + "," + std::to_string(k.m_nizSkrivenOkvir[i]) +
             "\n";
    return s;
}

inline std::string Ofsetne(CKeshZaCrtanjeLinijeSerije const& k)
{
    std::string s;
    for (int i = 0; i < k.m_nizOfsetnihLinija.GetSize(); ++i)
        s += (i ? " " : "") + Crta(k.m_nizOfsetnihLinija[i]);
    return s;
}

inline std::string Opsezi(CKeshZaCrtanjeLinijeSerije const& k)
{
    std::string s;
    // The starts set the count, so there must be an end for every start.
    for (int i = 0; i < k.m_nizPocetakSegmenta.GetSize(); ++i)
        s += "[" + Broj(k.m_nizPocetakSegmenta[i]) + "," + Broj(k.m_nizKrajSegmenta[i]) + "]";
    return s;
}
} // namespace KeshTekst
