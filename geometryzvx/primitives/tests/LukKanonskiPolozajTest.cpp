/*
 * Checks with GoogleTest how an arc is carried into a standard frame and how points are addressed
 * relative to it. One test maps the centre, middle and ends of a tilted arc through the computed
 * transform; the others turn points into a position round the circle plus a radial offset, and
 * back. Positions 0 to 1 cover the arc, 1 to 2 the rest of its circle. Points are compared with
 * the tight tolerance.
 */
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace LukKanonskiPolozajTests
{
using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

CTacka Slika(CTransform const& t, CTacka p)
{
    p.Transformisi(t);
    return p;
}

// 120 degrees of a circle of radius 3 about (1, 2, 3) in a tilted plane.
CLuk Nagnut()
{
    int err = 0;
    CLuk l(CTacka(3, 0, 0), CTacka(3 * std::cos(pi / 3), 3 * std::sin(pi / 3), 0),
           CTacka(3 * std::cos(2 * pi / 3), 3 * std::sin(2 * pi / 3), 0), err);
    EXPECT_EQ(err, 0);
    CTransform t;
    // Rotating about the origin first leaves the centre there, so the translation alone puts it at
    // (1, 2, 3); the other order would swing the centre away.
    t.Rotiraj(CTacka(), CVektor(2, 1, -1), 1.1);
    t.Transliraj(CVektor(1, 2, 3));
    l.Transformisi(t);
    return l;
}

TEST(LukKanonskiPolozaj, CanonicalFrame)
{
    const CLuk l = Nagnut();
    // Half the sweep. Without a reference the start lands at 90 + 60 = 150 degrees and the end at
    // 30, so the chord points along +x.
    const double h = pi / 3;
    CTransform T;
    CLuk::GetTransformToKanonskiPolozaj(l, T, nullptr, kTol);
    EXPECT_TRUE(Slika(T, l.GetCentar()).IsEqual(CTacka(0, 0, 0), kFina));
    EXPECT_TRUE(Slika(T, l.SrednjaTacka()).IsEqual(CTacka(0, 3, 0), kFina));
    EXPECT_TRUE(
        Slika(T, l.GetTeme1()).IsEqual(CTacka(3 * std::cos(pi / 2 + h), 3 * std::sin(pi / 2 + h), 0), kFina));
    EXPECT_TRUE(
        Slika(T, l.GetTeme2()).IsEqual(CTacka(3 * std::cos(pi / 2 - h), 3 * std::sin(pi / 2 - h), 0), kFina));

    // With a reference the plane's normal turned towards it goes to +z: for the normal about
    // which the arc turns counter-clockwise the arc runs below its chord.
    const CVektor n = l.Normala(kTol);
    for (const double znak : {1.0, -1.0})
    {
        SCOPED_TRACE(znak);
        const CVektor ref = n * znak;
        CLuk::GetTransformToKanonskiPolozaj(l, T, &ref, kTol);
        EXPECT_TRUE(Slika(T, l.GetCentar()).IsEqual(CTacka(0, 0, 0), kFina));
        CVektor z = ref;
        z.Transformisi(T);
        EXPECT_TRUE(z.IsEqual(CVektor(0, 0, 1), kFina));
        const CTacka m = Slika(T, l.SrednjaTacka());
        EXPECT_NEAR(m.GetZ(), 0, 1e-9);
        // For znak = 1 the middle lands at y = -3, for znak = -1 at y = +3.
        EXPECT_NEAR(m.GetY(), -3 * znak, 1e-9);
        EXPECT_TRUE((Slika(T, l.GetTeme2()) - Slika(T, l.GetTeme1())).Istosmeran(CVektor(1, 0, 0), kFina));
    }
}

TEST(LukKanonskiPolozaj, GetParamTacke)
{
    // The default arc is the upper unit half circle from (1, 0, 0) to (-1, 0, 0), so 180 degrees
    // equal one unit of t: (-1, -1, 0) lies at 225 degrees and gives 1 + 45/180 = 1.25. Distance
    // from the centre and height above the plane do not count; the centre, which has no direction,
    // gives 0.5.
    const CLuk d;
    struct
    {
        const char* name;
        CTacka p;
        double t;
    } const cases[] = {
        {"start", CTacka(1, 0, 0), 0},
        {"end", CTacka(-1, 0, 0), 1},
        {"middle", CTacka(0, 1, 0), 0.5},
        {"a quarter, farther out", CTacka(3, 3, 0), 0.25},
        {"opposite the middle", CTacka(0, -1, 0), 1.5},
        {"opposite the middle, far and above", CTacka(0, -5, 2), 1.5},
        {"past the end", CTacka(-1, -1, 0), 1.25},
        {"before the start", CTacka(1, -1, 0), 1.75},
        {"the centre", CTacka(0, 0, 0), 0.5},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(d.GetParamTacke(c.p, kTol), c.t, 1e-12);
    }
}

TEST(LukKanonskiPolozaj, RelativeCoordinates)
{
    const CLuk d;
    double pos = 9, dr = 9;
    d.GetRelativneKoordinateTacke(CTacka(0, 0, 0), pos, dr, kTol);
    EXPECT_EQ(pos, 0.5);
    EXPECT_EQ(dr, -1);
    d.GetRelativneKoordinateTacke(CTacka(0, -1, 0), pos, dr, kTol);
    EXPECT_NEAR(pos, 1.5, 1e-12);
    EXPECT_EQ(dr, 0);
    EXPECT_TRUE(d.GetTackuRelativnihKoordinata(1.5, 0, kTol).IsEqual(CTacka(0, -1, 0), kFina));
    EXPECT_TRUE(d.GetTackuRelativnihKoordinata(0.5, -1, kTol).IsEqual(CTacka(0, 0, 0), kFina));
    // An offset below minus the radius passes through the centre: 1 - 3 = -2 puts the point two
    // units out on the far side.
    EXPECT_TRUE(d.GetTackuRelativnihKoordinata(0.5, -3, kTol).IsEqual(CTacka(0, -2, 0), kFina));
    // A position outside 0 .. 2 is the middle.
    EXPECT_TRUE(d.GetTackuRelativnihKoordinata(7, 1, kTol).IsEqual(CTacka(0, 2, 0), kFina));

    // On the arc: the arc's own parameter and no offset.
    const CLuk l = Nagnut();
    double t = 0;
    ASSERT_TRUE(l.ParamTacke(l.Linear(0.3), t, kTol));
    l.GetRelativneKoordinateTacke(l.Linear(0.3), pos, dr, kTol);
    EXPECT_NEAR(pos, t, 1e-12);
    EXPECT_EQ(dr, 0);

    // Points placed by position and offset are found there again, all round the circle.
    for (const double p : {0.0, 0.2, 0.5, 1.0, 1.1, 1.5, 1.8, 1.99})
        for (const double r : {-2.0, 0.5, 4.0})
        {
            SCOPED_TRACE(testing::Message() << p << ", " << r);
            const CTacka P = l.GetTackuRelativnihKoordinata(p, r, kTol);
            // The smallest distance tried is 3 - 2 = 1, so no point crosses the centre and each
            // pair can be recovered.
            EXPECT_NEAR(CTacka::OdstojanjeTacaka(P, l.GetCentar()), 3 + r, 1e-9);
            l.GetRelativneKoordinateTacke(P, pos, dr, kTol);
            EXPECT_NEAR(pos, p, 1e-9);
            EXPECT_NEAR(dr, r, 1e-9);
            EXPECT_NEAR(l.GetParamTacke(P, kTol), p == 0.0 && r != 0.0 ? 0.0 : p, 1e-9);
        }
    // With no offset the position runs along the arc and then along the rest of the circle.
    EXPECT_TRUE(l.GetTackuRelativnihKoordinata(0.3, 0, kTol).IsEqual(l.Linear(0.3), kFina));
    CLuk k;
    // The complement starts where l ends, hence position 1.3 on l is 0.3 on k.
    ASSERT_TRUE(l.GetKomplementarniLuk(k, kTol));
    EXPECT_TRUE(l.GetTackuRelativnihKoordinata(1.3, 0, kTol).IsEqual(k.Linear(0.3), kFina));
}
} // namespace

} // namespace LukKanonskiPolozajTests
