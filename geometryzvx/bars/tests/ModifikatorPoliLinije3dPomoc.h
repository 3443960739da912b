// Modifier links, segment maps and arcs for the tests of the polyline modifiers.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

// A hook link; the angle in degrees, lengths in metres.
inline CSavijanjePoliLinije3d Kuke(int pocetak, int kraj, double stepeni, double duzina, double trn,
                                   double sipka, double metaraPoJedinici,
                                   AModifikatorPoliLinije3d const* unutrasnji = nullptr)
{
    CSavijanjePoliLinije3d s(unutrasnji);
    s.m_eKukaPocetak = pocetak;
    s.m_eKukaKraj = kraj;
    s.m_dUgaoKuke = stepeni * std::numbers::pi / 180;
    s.m_dDuzinaKuke = duzina;
    s.m_dPrecnikTrna = trn;
    s.m_dPrecnikSipke = sipka;
    s.m_dMetaraPoJedinici = metaraPoJedinici;
    return s;
}

inline OCArray<int> Mapa(std::vector<int> const& v)
{
    OCArray<int> m;
    for (int i : v)
        m.Add(i);
    return m;
}

inline testing::AssertionResult JednakaMapa(OCArray<int> const& m, std::vector<int> const& v)
{
    std::ostringstream s;
    bool jednaka = m.GetSize() == (int)v.size();
    for (int i = 0; i < m.GetSize(); i++)
    {
        s << (i ? ", " : "") << m[i];
        if (jednaka && m[i] != v[i]) jednaka = false;
    }
    if (jednaka) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the map is {" << s.str() << "}";
}

// The arc of the circle of radius r about c in the XY plane from angle a to angle b, in degrees.
inline CLuk KruzniLukStepeni(double a, double b, double r, CTacka const& c = CTacka(0, 0, 0))
{
    const double k = std::numbers::pi / 180, m = (a + b) / 2;
    auto tacka = [&](double u) { return c + CVektor(r * std::cos(u * k), r * std::sin(u * k), 0); };
    return Luk3(tacka(a), tacka(m), tacka(b));
}

// Segment i of p as a line or an arc.
inline CDuz DuzSegmenta(CPoliLinija3d const& p, int i)
{
    CDuz d;
    CLuk l;
    EXPECT_EQ(ASegment3d::SG_DUZ3D, p.GetSegment(i, d, l, CToler::gDefltTol)) << "segment " << i;
    return d;
}

inline CLuk LukSegmenta(CPoliLinija3d const& p, int i)
{
    CDuz d;
    CLuk l;
    EXPECT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(i, d, l, CToler::gDefltTol)) << "segment " << i;
    return l;
}
