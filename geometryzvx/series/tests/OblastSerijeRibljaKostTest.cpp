/*
 * Checks the strokes that GetGeometrijuZaRibljuKost draws where the bars of a series meet its
 * dimension line: ticks, slashes and circles. A fixture builds a tilted rectangular area, its
 * series line and its dimension line, and returns the strokes for a given symbol kind and size.
 * Each stroke is then carried back into the area's plane, so that expected positions can be given
 * as simple x and y values. Further cases cover a sparse bar set, a dimension line on the other
 * side, bars outside the area and a radial area.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace OblastSerijeRibljaKostTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// Side 0 along y = 0, side 2 along y = 6 (from x = 10 to 0); the bars run along y.
CPoliLinija2d Sest()
{
    return Poli({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
}

// A point of the output brought back into the area's plane.
CTacka2d UPlan(CTacka const& p)
{
    // The placement is inverted and applied to a copy of the point; the check on z catches a
    // stroke that leaves the area's plane before that coordinate is dropped.
    CTransform nazad = NagnutiPolozaj();
    nazad.InvertujTransformaciju();
    CTacka q = p;
    q.Transformisi(nazad);
    EXPECT_NEAR(0.0, q.GetZ(), 1e-9);
    return CTacka2d(q);
}

void OcekujTacku(CTacka2d const& ocekivana, CTacka const& p, double e = 1e-7)
{
    const CTacka2d q = UPlan(p);
    EXPECT_NEAR(ocekivana.GetX(), q.GetX(), e);
    EXPECT_NEAR(ocekivana.GetY(), q.GetY(), e);
}

// The rectangle with its series line across the bars in one segment of n bars, the
// dimension line 2 beyond side 2.
struct Pravougaona
{
    // Built before the constructor body runs, which makes the series line from it.
    COblastSerije o = NagnutaOblast(Sest());
    CLinijaSerije l;

    explicit Pravougaona(int n = 5)
    {
        // The line has to exist before Podeli can split it. Setting the dimension line last, at a
        // distance of 2, puts it at y = 6 + 2 = 8, the height the tests below expect.
        EXPECT_EQ(1, o.NapraviLinijuSerije(l, -1, tol, 0));
        Podeli(l, {0}, {n});
        o.PostaviPolozajKotneLinijeNaDefault(2, tol);
    }
    // The numbers select the drawing: simbol 0 gives nothing, 1 ticks, 2 slashes, 3 circles.
    // duzina is the tick length, velicina the slash length or the circle's diameter, and a size of
    // 0 drops that stroke.
    OCArray<CPoliLinija3d> Potezi(int simbol, double duzina, double velicina, int odTacke = 1, int retko = 0,
                                  int podrazumevano = 0) const
    {
        OCArray<CPoliLinija3d> out;
        // A leftover entry goes in, so the counts in the tests also prove that the call empties
        // the array first.
        out.Add(CPoliLinija3d());
        o.GetGeometrijuZaRibljuKost(l, retko, simbol, duzina, velicina, out, odTacke, tol, podrazumevano);
        return out;
    }
};

// The bar positions of the fixture: the series line runs from x = 10 to x = 0.
std::vector<double> XSipki(std::vector<double> const& parametri)
{
    // Parameters run against x: 0 gives x = 10, 0.25 gives 7.5 and 1 gives 0.
    std::vector<double> x;
    for (double p : parametri)
        x.push_back(10 - 10 * p);
    return x;
}

TEST(OblastSerijeRibljaKost, SymbolKindZeroGivesNothing)
{
    const Pravougaona r;
    for (int odTacke : {0, 1})
        for (int retko : {0, 1})
            EXPECT_EQ(0, r.Potezi(0, 1, 1, odTacke, retko, retko).GetSize());
}

TEST(OblastSerijeRibljaKost, TicksStartOnTheDimensionLineAndPointIntoTheArea)
{
    const Pravougaona r;
    const std::vector<double> x = XSipki({0, 0.25, 0.5, 0.75, 1});
    // A tick of length 1 either starts on the dimension line and runs from 8 to 7, or is centred
    // on it and runs from 8.5 to 7.5.
    const struct
    {
        int odTacke;
        double y0, y1;
    } slucajevi[] = {{1, 8, 7}, {0, 8.5, 7.5}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.odTacke);
        const OCArray<CPoliLinija3d> out = r.Potezi(1, 1, 0.4, s.odTacke);
        ASSERT_EQ(5, out.GetSize());
        for (int i = 0; i < 5; ++i)
        {
            ASSERT_EQ(2, out[i].BrojCvorova());
            OcekujTacku({x[i], s.y0}, out[i].GetCvor(0));
            OcekujTacku({x[i], s.y1}, out[i].GetCvor(1));
        }
    }
}

TEST(OblastSerijeRibljaKost, SlashesHalveTheAngleOfBarsAndDimensionLine)
{
    const Pravougaona r;
    const std::vector<double> x = XSipki({0, 0.25, 0.5, 0.75, 1});
    for (double duzina : {1.0, 0.0})
    {
        SCOPED_TRACE(duzina);
        const OCArray<CPoliLinija3d> out = r.Potezi(2, duzina, 2);
        // With a tick length above 0 each bar has two strokes, the tick first and then the slash;
        // without ticks the slash is the bar's one stroke.
        const int poBaru = duzina > 0 ? 2 : 1;
        ASSERT_EQ(5 * poBaru, out.GetSize());
        for (int i = 0; i < 5; ++i)
        {
            // The last stroke of bar i: for i = 1 with two strokes per bar that is index 1 * 2 + 2
            // - 1 = 3.
            CPoliLinija3d const& kosa = out[i * poBaru + poBaru - 1];
            const CTacka2d a = UPlan(kosa.GetCvor(0)), b = UPlan(kosa.GetCvor(1));
            // The slash is centred on the bar's foot, unlike the tick that starts there. Its
            // direction is left open: the equal x and y spans accept either diagonal.
            EXPECT_NEAR(2.0, CTacka2d::OdstojanjeTacaka(a, b), 1e-9);
            EXPECT_NEAR(x[i], (a.GetX() + b.GetX()) / 2, 1e-9);
            EXPECT_NEAR(8.0, (a.GetY() + b.GetY()) / 2, 1e-9);
            // 45 degrees to the bars (along y) and to the dimension line (along x).
            EXPECT_NEAR(std::fabs(a.GetX() - b.GetX()), std::fabs(a.GetY() - b.GetY()), 1e-9);
            if (poBaru == 2) OcekujTacku({x[i], 8}, out[i * 2].GetCvor(0));
        }
    }
}

TEST(OblastSerijeRibljaKost, CirclesAreClosedTwoArcsOnTheFeet)
{
    const Pravougaona r;
    const std::vector<double> x = XSipki({0, 0.25, 0.5, 0.75, 1});
    // Ten strokes for five bars: even indices are ticks, odd ones circles. The size 0.8 is a
    // diameter, hence the radius of 0.4 below.
    const OCArray<CPoliLinija3d> out = r.Potezi(3, 1, 0.8);
    ASSERT_EQ(10, out.GetSize());
    for (int i = 0; i < 5; ++i)
    {
        CPoliLinija3d const& krug = out[2 * i + 1];
        ASSERT_EQ(2, krug.BrojSegmenata());
        EXPECT_EQ(2, krug.BrojLukova());
        EXPECT_TRUE(krug.Zatvorena(tol));
        // Two arcs have three nodes, the third closing on the first, and each must lie on the
        // circle about the foot at (x[i], 8).
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(0.4, CTacka2d::OdstojanjeTacaka(UPlan(krug.GetCvor(k)), {x[i], 8}), 1e-9);
        CDuz d;
        CLuk luk;
        ASSERT_EQ(ASegment3d::SG_LUK3D, krug.GetSegment(0, d, luk, tol));
        EXPECT_NEAR(0.4, luk.GetRadius(), 1e-9);
    }
    // No circles of no size; the ticks stay.
    EXPECT_EQ(5, r.Potezi(3, 1, 0).GetSize());
    // Neither ticks nor circles.
    EXPECT_EQ(0, r.Potezi(3, 0, 0).GetSize());
}

TEST(OblastSerijeRibljaKost, DefaultSparseSetMarksOnlyItsBars)
{
    const Pravougaona r(11);
    CArray<double, double> retke;
    // The series line is asked for its default sparse parameters, and the strokes are compared
    // with them, so the test does not fix which bars are chosen. The bounds below make sure some
    // bars are left out, as otherwise the flag would show no effect.
    r.l.GetParametrePresekaZaCrtanjePodrazumevanoRetko(retke, nullptr);
    ASSERT_GT(retke.GetSize(), 0);
    ASSERT_LT(retke.GetSize(), 11);
    const std::vector<double> x = XSipki(Niz(retke));
    // The symbol size is 0 and the ticks still come, since they depend on duzina alone.
    const OCArray<CPoliLinija3d> out = r.Potezi(1, 1, 0, 1, 1, 1);
    ASSERT_EQ((int)x.size(), out.GetSize());
    for (int i = 0; i < out.GetSize(); ++i)
        OcekujTacku({x[i], 8}, out[i].GetCvor(0));
    // Without the sparse flag the default set is not taken.
    EXPECT_EQ(11, r.Potezi(1, 1, 0, 1, 0, 1).GetSize());
}

TEST(OblastSerijeRibljaKost, DimensionLineBeyondSide0)
{
    Pravougaona r;
    // The reference point 2 below side 0 moves the dimension line to y = -2.
    r.o.SetRefTackuKotneLinije(NagnutoUCrtez({0, -2}), 1, tol);
    const std::vector<double> x = XSipki({0, 0.25, 0.5, 0.75, 1});
    const OCArray<CPoliLinija3d> out = r.Potezi(1, 1, 0);
    ASSERT_EQ(5, out.GetSize());
    for (int i = 0; i < 5; ++i)
    {
        // The tick now climbs from -2 to -1: its direction follows the side on which the dimension
        // line lies, so that it still points at the area.
        OcekujTacku({x[i], -2}, out[i].GetCvor(0));
        OcekujTacku({x[i], -1}, out[i].GetCvor(1));
    }
}

TEST(OblastSerijeRibljaKost, BarsThatMissTheAreaGetNoTick)
{
    // The series line reaches 4 beyond side 1: the bar at x = 10.5 crosses neither long side.
    Pravougaona r;
    CVektor z(0, 0, 1);
    z.Transformisi(NagnutiPolozaj());
    ASSERT_EQ(1, r.l.SetDuz(CDuz(NagnutoUCrtez({14, 3}), NagnutoUCrtez({0, 3})), z, tol));
    // Five bars over a length of 14 stand 3.5 apart, at x = 14, 10.5, 7, 3.5 and 0.
    Podeli(r.l, {0}, {5});
    const OCArray<CPoliLinija3d> out = r.Potezi(1, 1, 0);
    ASSERT_EQ(4, out.GetSize());
    // The first bar, at parameter 0, is drawn on side 1 itself at x = 10 and not at 14. The one at
    // 10.5 lies off the area and is left out, so four remain.
    const double x[] = {10, 7, 3.5, 0};
    for (int i = 0; i < 4; ++i)
        OcekujTacku({x[i], 8}, out[i].GetCvor(0));
}

TEST(OblastSerijeRibljaKost, RadialTicksRunAlongTheBarRaysToTheCentre)
{
    // Both arcs are centred on (0, -10), with radii of 30 and 10.
    COblastSerije o = NagnutaOblast(Isecak(30, 10));
    CLinijaSerije l;
    ASSERT_EQ(1, o.NapraviLinijuSerije(l, -1, tol, 0));
    Podeli(l, {0}, {5});
    o.PostaviPolozajKotneLinijeNaDefault(2, tol);
    OCArray<CPoliLinija3d> out;
    o.GetGeometrijuZaRibljuKost(l, 0, 2, 1.5, 1, out, 1, tol, 0);
    ASSERT_EQ(10, out.GetSize());
    const CTacka2d c(0, -10);
    std::vector<double> uglovi;
    for (int i = 0; i < 5; ++i)
    {
        // The dimension line lies 2 outside the larger arc, at radius 30 + 2 = 32, and a tick of
        // 1.5 towards the centre ends at 30.5.
        const CTacka2d p = UPlan(out[2 * i].GetCvor(0)), q = UPlan(out[2 * i].GetCvor(1));
        EXPECT_NEAR(32.0, CTacka2d::OdstojanjeTacaka(c, p), 1e-7);
        EXPECT_NEAR(30.5, CTacka2d::OdstojanjeTacaka(c, q), 1e-7);
        // Adding 10 to y measures the angle about the centre (0, -10). Equal angles at both ends
        // mean that the tick lies along the ray.
        const double a = std::atan2(p.GetY() + 10, p.GetX()), b = std::atan2(q.GetY() + 10, q.GetX());
        EXPECT_NEAR(a, b, 1e-9);
        uglovi.push_back(a * 180 / kPi);
        // The slash at 45 degrees to the ray.
        const CTacka2d s0 = UPlan(out[2 * i + 1].GetCvor(0)), s1 = UPlan(out[2 * i + 1].GetCvor(1));
        const double ks = std::atan2(s1.GetY() - s0.GetY(), s1.GetX() - s0.GetX());
        // The squared sine is 0.5 at 45 degrees as well as at 135, so neither the lean of the
        // slash nor the order of its ends matters.
        EXPECT_NEAR(0.5, std::fabs(std::sin(ks - a)) * std::fabs(std::sin(ks - a)), 1e-9);
    }
    // Sorting frees the check from the direction in which the bars are numbered. Five bars over 60
    // degrees stand 15 degrees apart.
    std::sort(uglovi.begin(), uglovi.end());
    const double ocekivani[] = {60, 75, 90, 105, 120};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(ocekivani[i], uglovi[i], 1e-6);
}
} // namespace
} // namespace OblastSerijeRibljaKostTests
