/*
 * Checks how a COblastSerije yields its series line and which areas cannot yield one.
 * NapraviLinijuSerije takes a position t between sides 0 and 2 and rewrites the geometry of an
 * existing line: straight when sides 1 and 3 are parallel, an arc about their common centre when
 * the area is radial. GetParamLSodTacke goes the other way, from a point to t, so several tests
 * send a result back through it. The last test exchanges the roles of the line and the bars, which
 * renumbers the sides.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace OblastSerijeLinijaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A line of two segments, five and three pieces.
CLinijaSerije DvaSegmenta()
{
    CLinijaSerije l = Prava(80);
    Podeli(l, {0, 0.5}, {5, 3});
    return l;
}

CTacka TackaLuka(CLinijaSerije const& l, double t)
{
    CDuz d;
    CLuk luk;
    // Reads segment 0 only and takes it to be an arc, so this suits lines that an area made
    // radial. A t of 0 is the arc's start and 1 its end.
    l.GetPoli3d().GetSegment(0, d, luk, tol);
    return luk.Linear(t);
}

TEST(OblastSerijeLinija, RectangleGivesTheLineAcrossTheBarsAtT)
{
    const COblastSerije o = NagnutaOblast(Pravougaonik());
    const struct
    {
        double t;
        CTacka2d a, b;
    } slucajevi[] = {
        {-1, {100, 20}, {0, 20}},
        {0, {100, 0}, {0, 0}},
        {1, {100, 40}, {0, 40}},
        {0.25, {100, 10}, {0, 10}},
    };
    for (auto const& s : slucajevi)
    {
        // The line is rebuilt for each case so that its two segments do not come from an earlier
        // call.
        CLinijaSerije l = DvaSegmenta();
        ASSERT_EQ(1, o.NapraviLinijuSerije(l, s.t, tol, 0)) << s.t;
        EXPECT_EQ(CLinijaSerije::eDuz, l.GetTipGeomLinije());
        ASSERT_EQ(2, l.GetPoli3d().BrojCvorova());
        OcekujTacke(NagnutoUCrtez(s.a), l.GetPoli3d().GetCvor(0));
        OcekujTacke(NagnutoUCrtez(s.b), l.GetPoli3d().GetCvor(1));
        EXPECT_NEAR(kPi / 2, l.GetUgao(), 1e-12);
        // The segments stay; their lengths follow the new line.
        ASSERT_EQ(2, l.GetSegmenteLS().GetSize());
        EXPECT_NEAR(100.0, l.GetSumaL(tol, 1), 1e-9);
        // With -1 there is no t to get back, so the round trip is checked only for real positions.
        if (s.t >= 0)
        {
            EXPECT_NEAR(s.t, o.GetParamLSodTacke(l.GetPoli3d().GetCvor(0), tol), 1e-9);
        }
    }
}

TEST(OblastSerijeLinija, ShearedParallelogramWithoutOverlapGivesAnObliqueLine)
{
    // Sides 1 and 3 lie wholly beside each other along their common direction.
    const COblastSerije o = NagnutaOblast(Poli({{0, 0}, {100, 0}, {150, 10}, {50, 10}, {0, 0}}));
    CLinijaSerije l = DvaSegmenta();
    ASSERT_EQ(1, o.NapraviLinijuSerije(l, 0.5, tol, 0));
    OcekujTacke(NagnutoUCrtez({125, 5}), l.GetPoli3d().GetCvor(0));
    OcekujTacke(NagnutoUCrtez({25, 5}), l.GetPoli3d().GetCvor(1));
    // From the line's direction (-x) to the direction of side 1, counter-clockwise.
    EXPECT_NEAR(kPi + std::atan2(10.0, 50.0), l.GetUgao(), 1e-9);

    for (double t : {0.0, 0.3, 1.0})
    {
        ASSERT_EQ(1, o.NapraviLinijuSerije(l, t, tol, 0));
        // The middle of the line lies beside both sides, in the gap between them. At t = 0.3 the
        // ends are (115,3) and (15,3) and the middle is (65,3), which must still give 0.3.
        const CTacka sredina =
            l.GetPoli3d().GetCvor(0) + CVektor(l.GetPoli3d().GetCvor(0), l.GetPoli3d().GetCvor(1)) * 0.5;
        EXPECT_NEAR(t, o.GetParamLSodTacke(sredina, tol), 1e-9) << t;
    }
    // Along the line through the midpoints of sides 1 and 3, past the shorter side's ends.
    EXPECT_NEAR(0.5, o.GetParamLSodTacke(NagnutoUCrtez({200, 5}), tol), 1e-9);
    EXPECT_EQ(-1.0, o.GetParamLSodTacke(NagnutoUCrtez({200, 20}), tol));
}

TEST(OblastSerijeLinija, PointsOutsideTheOverlapHaveNoPosition)
{
    const COblastSerije o = NagnutaOblast(Pravougaonik());
    for (CTacka2d p : {CTacka2d(50, 41), CTacka2d(50, -1), CTacka2d(300, 60)})
        EXPECT_EQ(-1.0, o.GetParamLSodTacke(NagnutoUCrtez(p), tol)) << p.GetX() << "," << p.GetY();
    // Only the height counts, not the distance from the area: y = 30 of 40 gives 0.75 even at x =
    // -500.
    EXPECT_NEAR(0.75, o.GetParamLSodTacke(NagnutoUCrtez({-500, 30}), tol), 1e-12);
}

TEST(OblastSerijeLinija, ArcSideOfAParallelAreaAtMostHalfACircle)
{
    // A U shape: side 0 a half circle below the chord from (0,0) to (20,0).
    COblastSerije u = NagnutaOblast(Poli({{0, 0}, {20, 0}, {20, 30}, {0, 30}, {0, 0}}, {{0, {10, -10}}}));
    CLinijaSerije l = DvaSegmenta();
    EXPECT_EQ(1, u.NapraviLinijuSerije(l, -1, tol, 0));
    EXPECT_EQ(CLinijaSerije::eDuz, l.GetTipGeomLinije());

    COblastSerije vise =
        OblastBezProvere(Poli({{0, 0}, {20, 0}, {20, 30}, {0, 30}, {0, 0}}, {{0, {10, -15}}}));
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return vise.NapraviLinijuSerije(x, -1, tol, 0); }));
    COblastSerije gore =
        OblastBezProvere(Poli({{0, 0}, {20, 0}, {20, 30}, {0, 30}, {0, 0}}, {{2, {10, 45}}}));
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return gore.NapraviLinijuSerije(x, -1, tol, 0); }));
}

TEST(OblastSerijeLinija, AnnularSectorGivesARadialArc)
{
    const COblastSerije o = NagnutaOblast(Isecak());
    const struct
    {
        // In this radial area -1 gives the inner radius 10, unlike the rectangle, where it gives
        // the middle. Otherwise the radius is 10 + 20 t.
        double t, r;
    } slucajevi[] = {{-1, 10}, {0, 10}, {0.5, 20}, {1, 30}};
    for (auto const& s : slucajevi)
    {
        CLinijaSerije l = DvaSegmenta();
        ASSERT_EQ(1, o.NapraviLinijuSerije(l, s.t, tol, 1)) << s.t;
        EXPECT_EQ(CLinijaSerije::eLuk, l.GetTipGeomLinije());
        EXPECT_EQ(1, l.GetRadijalno());
        ASSERT_EQ(2, l.GetSegmenteLS().GetSize());
        // From side 1 (at 120 degrees) to side 3 (at 60).
        const double a[] = {120, 90, 60};
        for (int i = 0; i < 3; ++i)
        {
            // The centre of the sector is (0,-10), so radius 20 at 90 degrees gives (0,10). The
            // angles 120, 90 and 60 belong to the shares 0, 0.5 and 1 of the arc.
            const CTacka2d p(s.r * std::cos(Stepeni(a[i])), -10 + s.r * std::sin(Stepeni(a[i])));
            OcekujTacke(NagnutoUCrtez(p), TackaLuka(l, i / 2.0));
        }
        if (s.t >= 0)
        {
            // The point is taken away from the arc's middle on purpose: t depends on the radius
            // alone, so any share of the arc has to give the same value.
            EXPECT_NEAR(s.t, o.GetParamLSodTacke(TackaLuka(l, 0.3), tol), 1e-9);
        }
    }
}

TEST(OblastSerijeLinija, HalfAnnulusCentreInTheGap)
{
    // Sides 1 and 3 lie on one line through the origin, so intersecting their lines gives no
    // single centre; it has to be found in the gap between them.
    const COblastSerije o = NagnutaOblast(PoluPrsten());
    CLinijaSerije l = DvaSegmenta();
    ASSERT_EQ(1, o.NapraviLinijuSerije(l, 0.5, tol, 0));
    EXPECT_EQ(1, l.GetRadijalno());
    CDuz d;
    CLuk luk;
    l.GetPoli3d().GetSegment(0, d, luk, tol);
    // The sign of the angular length follows the direction of the arc, so only its size is
    // compared.
    EXPECT_NEAR(kPi, std::fabs(luk.UgaonaDuzina()), 1e-9);
    EXPECT_NEAR(7.5, luk.GetRadius(), 1e-9);
    OcekujTacke(NagnutoUCrtez({0, 0}), luk.GetCentar());
    OcekujTacke(NagnutoUCrtez({-7.5, 0}), luk.GetTeme1());
}

TEST(OblastSerijeLinija, RadialAreasWithoutACentreAreRefused)
{
    const struct
    {
        char const* sta;
        CPoliLinija2d kontura;
        bool proveren;
    } slucajevi[] = {
        // Side lines meet 250000 away for a size of 100.
        {"far centre", Poli({{0, 0}, {100, 0}, {99.99, 50}, {0.01, 50}, {0, 0}}), true},
        // Side lines meet at (5,5), inside the bulge of side 2.
        {"centre inside", Poli({{0, 0}, {10, 0}, {6, 4}, {4, 4}, {0, 0}}, {{2, {5, 6}}}), false},
        // Sides 1 and 3 point the same way on two lines.
        {"parallel sides apart",
         Poli({{10, 1}, {-10, 0}, {-5, 0}, {5, 1}, {10, 1}}, {{0, {0, 11}}, {2, {0, 6}}}), false},
    };
    for (auto const& s : slucajevi)
    {
        // The flag chooses the builder: contours marked false are made with OblastBezProvere, so
        // that the refusal tested is the one in NapraviLinijuSerije.
        COblastSerije o = s.proveren ? NagnutaOblast(s.kontura) : OblastBezProvere(s.kontura);
        CLinijaSerije l = DvaSegmenta();
        EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return o.NapraviLinijuSerije(x, -1, tol, 0); }))
            << s.sta;
    }
    // The same trapezoid less steep is a radial area.
    CLinijaSerije l = DvaSegmenta();
    // Here the width shrinks by 20 over 50, so the side lines already meet at a height of 250 and
    // the centre is usable.
    EXPECT_EQ(1, NagnutaOblast(Poli({{0, 0}, {100, 0}, {90, 50}, {10, 50}, {0, 0}}))
                     .NapraviLinijuSerije(l, -1, tol, 0));
    EXPECT_EQ(CLinijaSerije::eLuk, l.GetTipGeomLinije());
}

TEST(OblastSerijeLinija, SwapOfLineAndBars)
{
    const COblastSerije o = NagnutaOblast(Pravougaonik());
    COblastSerije zamenjena;
    // Filled with -1, which is no side number, so an entry left unwritten would show.
    int mapa[4] = {-1, -1, -1, -1};
    ASSERT_EQ(1, o.MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, tol));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((i + 3) % 4, mapa[i]) << i;
    CPoliLinija3d p, q;
    zamenjena.GetKaoPoli3d(p, tol);
    o.GetKaoPoli3d(q, tol);
    OcekujTacke(q.GetCvor(1), p.GetCvor(0));

    COblastSerije sLukom = NagnutaOblast(PoluPrsten());
    // A refusal must leave the map alone too. The 7 is no side number, so it can only be the value
    // set here.
    int mapa2[4] = {7, 7, 7, 7};
    EXPECT_TRUE(Nepromenjena(zamenjena, [&](COblastSerije& x)
                             { return sLukom.MoguSeZamenitiMestaLSiSipke(x, mapa2, tol); }));
    EXPECT_EQ(7, mapa2[0]);

    // A series without an area (as read) has no sides to swap.
    const COblastSerije bez;
    EXPECT_TRUE(Nepromenjena(zamenjena, [&](COblastSerije& x)
                             { return bez.MoguSeZamenitiMestaLSiSipke(x, mapa2, tol); }));
    EXPECT_EQ(7, mapa2[0]);
}
} // namespace
} // namespace OblastSerijeLinijaTests
