/*
 * Checks how a series area takes on a new extent along its bars, through Prosiri and
 * ProsiriOblastZaSidrenje. Expected contours are written as plain 2D points in the area's own
 * plane; helpers tilt them into space and compare them with the polyline from GetKaoPoli3d.
 * Prosiri gets a bar shape with one flag per segment and takes its distance from the flagged part,
 * while the anchorage call gets placed bars and fits a new side 0 or 2 through their ends. Calls
 * that cannot give a valid area must leave the old one as it was.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace OblastSerijeProsirenjeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A bar shape through the points in the XY plane.
CPoliLinija3d Oblik(std::vector<CTacka2d> const& tacke)
{
    CPoliLinija3d p;
    // Comparing i + 1 with the size keeps an empty list from wrapping round in size_t. Three
    // points give two segments, and the flags passed with the shape must match that count.
    for (size_t i = 0; i + 1 < tacke.size(); ++i)
        EXPECT_TRUE(p.DodajSegment(CDuz(tacke[i].To3d(0), tacke[i + 1].To3d(0)), TPL_KRAJ, 0, tol));
    return p;
}

// One flag per segment, in the order of the shape: {0, 1} over the points 0, 40, 70 flags the
// stretch from 40 to 70.
CArray<int, int> Oznake(std::vector<int> const& o)
{
    CArray<int, int> a;
    for (int i : o)
        a.Add(i);
    return a;
}

// Compares the placed nodes with 2D points of the area's plane. ASSERT_EQ returns from this helper
// only, so the calling test goes on after a failure here.
void OcekujCvorove(COblastSerije const& o, std::vector<CTacka2d> const& cvorovi, std::string const& sta)
{
    CPoliLinija3d p;
    o.GetKaoPoli3d(p, tol);
    // The outline is closed: four corners and the first one repeated, which is why the loop stops
    // at 4.
    ASSERT_EQ(5, p.BrojCvorova()) << sta;
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(sta + ", node " + std::to_string(i));
        OcekujTacke(NagnutoUCrtez(cvorovi[i]), p.GetCvor(i));
    }
}

TEST(OblastSerijeProsirenje, FlaggedEndsBeyondTheMiddleMoveSides0And2OfAParallelArea)
{
    // 30 flagged beyond the 40 of the rest, at the high end.
    const CPoliLinija3d oblik = Oblik({{0, 0}, {40, 0}, {70, 0}});
    // The flagged stretch is 70 - 40 = 30 long. Growing takes side 2 from y = 40 to 70, the
    // mirrored shape takes side 0 from 0 to -30 instead, and shrinking brings side 2 down to 40 -
    // 30 = 10.
    const struct
    {
        char const* sta;
        int ogledalo, uvecaj;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"grow", 0, 1, {{0, 0}, {100, 0}, {100, 70}, {0, 70}}},
        {"grow mirrored", 1, 1, {{0, -30}, {100, -30}, {100, 40}, {0, 40}}},
        {"shrink", 0, 0, {{0, 0}, {100, 0}, {100, 10}, {0, 10}}},
    };
    for (auto const& s : slucajevi)
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        // A value other than 0 goes in, so that the check after the call can tell a kept parameter
        // from a cleared one.
        OblastSerijeStanje::Parametri(o, 1, -2);
        ASSERT_EQ(1, o.Prosiri(oblik, 0, s.ogledalo, Oznake({0, 1}), s.uvecaj, 0, tol)) << s.sta;
        OcekujCvorove(o, s.cvorovi, s.sta);
        EXPECT_EQ(-2, o.GetParamKL2());
    }

    // Hooks bent back over the straight part reach nowhere.
    COblastSerije o = NagnutaOblast(Pravougaonik());
    EXPECT_TRUE(Nepromenjena(
        o,
        [](COblastSerije& x) {
            // The outer points lie at x = 10 and 90, inside the straight part from 0 to 100, so
            // the flagged ends add no length.
            return x.Prosiri(Oblik({{10, 5}, {0, 0}, {100, 0}, {90, 5}}), 0, 0, Oznake({1, 0, 1}), 1, 0, tol);
        },
        1));
    // Shrinking by more than the bars' length turns side 1 over.
    EXPECT_TRUE(
        Nepromenjena(o,
                     [](COblastSerije& x) {
                         // The flagged 50 exceeds the 40 between the sides: side 2 would land at
                         // 40 - 50 = -10, past side 0.
                         return x.Prosiri(Oblik({{0, 0}, {40, 0}, {90, 0}}), 0, 0, Oznake({0, 1}), 0, 0, tol);
                     }));
}

TEST(OblastSerijeProsirenje, RadialAreaGrowsAnArcAboutItsCentre)
{
    // Side 2 the outer arc of radius 50 about (0, -10).
    COblastSerije o = NagnutaOblast(Isecak(20, 50));
    ASSERT_EQ(1, o.Prosiri(Oblik({{0, 0}, {40, 0}, {70, 0}}), 0, 0, Oznake({0, 1}), 0, 0, tol));
    CLinijaSerije l;
    ASSERT_EQ(1, o.NapraviLinijuSerije(l, 1, tol, 0));
    CDuz d;
    CLuk luk;
    l.GetPoli3d().GetSegment(0, d, luk, tol);
    // The flagged 30 adds to the radius, 50 + 30 = 80, while the centre stays where it was.
    EXPECT_NEAR(80.0, luk.GetRadius(), 1e-7);
    OcekujTacke(NagnutoUCrtez({0, -10}), luk.GetCentar());

    // A straight side 2 cannot grow about the centre.
    COblastSerije trapez = NagnutaOblast(Poli({{0, 0}, {100, 0}, {80, 40}, {20, 40}, {0, 0}}));
    // Sides 1 and 3 lean towards each other and would meet at (50, 100), so this area is not
    // parallel, yet its side 2 is no arc.
    EXPECT_TRUE(
        Nepromenjena(trapez,
                     [](COblastSerije& x) {
                         return x.Prosiri(Oblik({{0, 0}, {40, 0}, {70, 0}}), 0, 0, Oznake({0, 1}), 1, 0, tol);
                     }));
}

TEST(OblastSerijeProsirenje, TestFlagChecksThatFlaggedSegmentsLieBeyondTheMiddle)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    // The middle segment covers 20 to 80, with one segment of 20 on either side of it.
    const CPoliLinija3d oblik = Oblik({{0, 0}, {20, 0}, {80, 0}, {100, 0}});
    EXPECT_TRUE(Nepromenjena(
        o,
        [&](COblastSerije& x) {
            return x.Prosiri(oblik, 0, 0, Oznake({1, 0, 1}), 1, 1, tol);
        },
        1));
    EXPECT_TRUE(Nepromenjena(o,
                             [&](COblastSerije& x) {
                                 // Here the flagged segment is the middle one and the unflagged
                                 // ones lie outside it, the reverse of what the check asks for.
                                 return x.Prosiri(oblik, 0, 0, Oznake({0, 1, 0}), 1, 1, tol);
                             }));
}

TEST(OblastSerijeProsirenje, ShapesWithoutFlaggedOrUnflaggedSegmentsAreRefused)
{
    const CPoliLinija3d oblik = Oblik({{0, 0}, {40, 0}, {70, 0}});
    // Nothing flagged, nothing left unflagged, and one flag for a shape of two segments.
    for (auto const& oznake : {std::vector<int>{0, 0}, std::vector<int>{1, 1}, std::vector<int>{0}})
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        EXPECT_TRUE(Nepromenjena(o, [&](COblastSerije& x)
                                 { return x.Prosiri(oblik, 0, 0, Oznake(oznake), 1, 0, tol); }))
            << oznake.size() << " flags, first " << oznake[0];
    }
}

OCArray<CDuz> Sipke(std::vector<CTacka2d> const& pocetci)
{
    // Each bar runs along y from its given start up to side 2 at y = 40, so the start is the one
    // end that varies between cases.
    OCArray<CDuz> s;
    for (CTacka2d const& p : pocetci)
        s.Add(CDuz(NagnutoUCrtez(p), NagnutoUCrtez({p.GetX(), 40})));
    return s;
}

TEST(OblastSerijeProsirenje, AnchorageReplacesSide0ThroughTheBarStarts)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    OblastSerijeStanje::Parametri(o, 1, -2);
    // The first argument picks the side: 1 fits side 0 through the bar starts, 0 fits side 2
    // through the bar ends. All starts lie at y = -10, so side 0 drops there from 0.
    ASSERT_EQ(1, o.ProsiriOblastZaSidrenje(1, Sipke({{100, -10}, {50, -10}, {0, -10}}), tol));
    OcekujCvorove(o, {{0, -10}, {100, -10}, {100, 40}, {0, 40}}, "line");
    // Unlike Prosiri, which keeps KL2 above, fitting a new side clears both parameters.
    EXPECT_EQ(0, OblastSerijeStanje::ParamKL1(o));
    EXPECT_EQ(0, o.GetParamKL2());

    // On the circle of radius 130 about (50, 110).
    COblastSerije luk = NagnutaOblast(Pravougaonik());
    // The starts satisfy the circle: at x = 100 the depth is 110 - sqrt(16900 - 2500) = -10, at x
    // = 70 the root is that of 16900 - 400 = 16500, and at x = 50 it is 110 - 130 = -20.
    ASSERT_EQ(1, luk.ProsiriOblastZaSidrenje(
                     1, Sipke({{100, -10}, {70, 110 - std::sqrt(16500.0)}, {50, -20}, {0, -10}}), tol));
    // The corners are the same as in the straight case, so the arc count is what tells the two
    // apart.
    EXPECT_EQ(1, luk.GetPoli2d().BrojLukova());
    OcekujCvorove(luk, {{0, -10}, {100, -10}, {100, 40}, {0, 40}}, "arc");
}

TEST(OblastSerijeProsirenje, AnchorageReplacesSide2ThroughTheBarEnds)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    OCArray<CDuz> sipke;
    for (double x : {100.0, 0.0})
        sipke.Add(CDuz(NagnutoUCrtez({x, 0}), NagnutoUCrtez({x, 55})));
    ASSERT_EQ(1, o.ProsiriOblastZaSidrenje(0, sipke, tol));
    OcekujCvorove(o, {{0, 0}, {100, 0}, {100, 55}, {0, 55}}, "side 2");
}

TEST(OblastSerijeProsirenje, AnchorageRefusals)
{
    // A side needs two distinct ends and a line or arc through every start. With (60, -12) among
    // three points at y = -10 neither fits, a single bar gives one point, and coinciding starts
    // give a side of no length.
    const struct
    {
        char const* sta;
        std::vector<CTacka2d> pocetci;
    } slucajevi[] = {
        {"one end off the line", {{100, -10}, {60, -12}, {30, -10}, {0, -10}}},
        {"one bar", {{50, -10}}},
        {"no bars", {}},
        {"ends together", {{50, -10}, {50, -10}}},
    };
    for (auto const& s : slucajevi)
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        OblastSerijeStanje::Parametri(o, 1, -2);
        EXPECT_TRUE(Nepromenjena(o, [&](COblastSerije& x)
                                 { return x.ProsiriOblastZaSidrenje(1, Sipke(s.pocetci), tol); }))
            << s.sta;
    }
}
} // namespace
} // namespace OblastSerijeProsirenjeTests
