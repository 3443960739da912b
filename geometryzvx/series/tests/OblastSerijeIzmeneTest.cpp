/*
 * Exercises the two ways of reshaping a COblastSerije: Ofsetuj, which shifts one side, and Gripuj,
 * which moves selected nodes or bends a side. Contours are written as flat coordinates, placed in
 * the drawing by NagnutaOblast, changed, and read back with GetKaoPoli3d, so expected points go
 * through NagnutoUCrtez before they are compared. Displacements need the same treatment and come
 * from NagnutVektor. The cases that must be refused run the call through Nepromenjena instead of
 * comparing nodes.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OblastSerijeIzmeneTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The placed nodes 0..3 of the area.
void OcekujCvorove(COblastSerije const& o, std::vector<CTacka2d> const& cvorovi, std::string const& sta)
{
    CPoliLinija3d p;
    o.GetKaoPoli3d(p, tol);
    // The closing node repeats node 0, so four corners read back as 5 nodes. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(5, p.BrojCvorova()) << sta;
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(sta + ", node " + std::to_string(i));
        OcekujTacke(NagnutoUCrtez(cvorovi[i]), p.GetCvor(i));
    }
}

// A vector of the area's plane in the drawing.
CVektor NagnutVektor(double x, double y)
{
    // The difference of two placed points drops the origin of the placement and keeps its
    // directions, so the result is a displacement and not a position.
    return CVektor(NagnutoUCrtez({0, 0}), NagnutoUCrtez({x, y}));
}

TEST(OblastSerijeIzmene, OffsetMovesOneSideInwardsForAPositiveDistance)
{
    const std::vector<CTacka2d> levo = {{0, 0}, {100, 0}, {100, 40}, {0, 40}};
    const std::vector<CTacka2d> desno = {{0, 0}, {0, 40}, {100, 40}, {100, 0}};
    for (auto const& cvorovi : {levo, desno})
    {
        // Both contours start at (0,0). Node 1 is (100,0) in the counter-clockwise one and (0,40)
        // in the clockwise one, so its x tells them apart.
        const bool ccw = cvorovi[1].GetX() > 0;
        for (int strana = 0; strana < 4; ++strana)
            for (double d : {10.0, -10.0})
            {
                const std::string sta = std::string(ccw ? "ccw" : "cw") + " side " + std::to_string(strana) +
                                        " by " + std::to_string(d);
                // A new area for each side and distance keeps the offsets from adding up.
                COblastSerije o =
                    NagnutaOblast(Poli({cvorovi[0], cvorovi[1], cvorovi[2], cvorovi[3], cvorovi[0]}));
                ASSERT_EQ(1, o.Ofsetuj(strana, d, tol)) << sta;
                // Inwards is to the left of a counter-clockwise side.
                CVektor2d n(cvorovi[strana], cvorovi[(strana + 1) % 4]);
                n.Normalizuj(tol);
                // A quarter turn makes the side's direction the inward normal. Counter-clockwise
                // side 0 has direction (1,0), which becomes (0,1), so d = 10 lifts it to y = 10.
                // Clockwise side 0 has direction (0,1), which becomes (1,0).
                n = ccw ? CVektor2d(-n.GetY(), n.GetX()) : CVektor2d(n.GetY(), -n.GetX());
                std::vector<CTacka2d> ocekivani = cvorovi;
                ocekivani[strana] += n * d;
                // The remainder wraps side 3 round to node 0. Both ends may move by the same
                // vector only because the neighbouring sides of a rectangle are perpendicular to
                // the moved one.
                ocekivani[(strana + 1) % 4] += n * d;
                OcekujCvorove(o, ocekivani, sta);
            }
    }
}

TEST(OblastSerijeIzmene, OffsetNodesSlideAlongTheNeighbouringSides)
{
    // Sides 1 and 3 slanted: side 0 moved 10 out keeps them on their lines.
    COblastSerije o = NagnutaOblast(Poli({{0, 0}, {100, 0}, {80, 40}, {20, 40}, {0, 0}}));
    // A negative distance goes outwards. Side 1 gains 20 in x over 40 in y on its way down to
    // (100,0), so 10 further down it reaches x = 105; side 3 likewise reaches -5.
    ASSERT_EQ(1, o.Ofsetuj(0, -10, tol));
    OcekujCvorove(o, {{-5, -10}, {105, -10}, {80, 40}, {20, 40}}, "side 0");
}

TEST(OblastSerijeIzmene, OffsetKeepsTheDimensionLineAndRefusesWhatCannotBe)
{
    COblastSerije o = NagnutaOblast(Pravougaonik());
    o.PostaviPolozajKotneLinijeNaDefault(5, tol);
    // The reference point is taken before any offset. It has to stay put even when side 3, which
    // the line's position is measured along, moves itself.
    const CTacka ref = o.GetRefTackuKotneLinije(tol);
    ASSERT_EQ(1, o.Ofsetuj(1, 10, tol));
    OcekujTacke(ref, o.GetRefTackuKotneLinije(tol));
    ASSERT_EQ(1, o.Ofsetuj(3, -7, tol));
    OcekujTacke(ref, o.GetRefTackuKotneLinije(tol));

    EXPECT_TRUE(Nepromenjena(
        o, [](COblastSerije& x) { return x.Ofsetuj(1, 5e-5, tol); }, 1));
    // The two offsets above left the area 100 - 10 + 7 = 97 wide, so moving side 1 inwards by 120
    // would carry it past side 3.
    EXPECT_TRUE(Nepromenjena(o, [](COblastSerije& x) { return x.Ofsetuj(1, 120, tol); }));
    // Sides are numbered 0 to 3, so 4 and -1 are the nearest indices outside the range.
    EXPECT_TRUE(Nepromenjena(o, [](COblastSerije& x) { return x.Ofsetuj(4, 10, tol); }));
    EXPECT_TRUE(Nepromenjena(o, [](COblastSerije& x) { return x.Ofsetuj(-1, 10, tol); }));
}

TEST(OblastSerijeIzmene, GripsMoveNodesAndBendSides)
{
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        // Flags 0 to 3 select the nodes with those numbers; flag 4, used below, takes the middle
        // of side 0.
        const int g[7] = {0, 1, 0, 0, 0, 0, 0};
        ASSERT_EQ(1, o.Gripuj(g, NagnutVektor(0, 10), tol));
        OcekujCvorove(o, {{0, 0}, {100, 10}, {100, 40}, {0, 40}}, "node 1 along side 1");
        CLinijaSerije l;
        // Node 1 slid along side 1, so sides 1 and 3 are still parallel and the area must go on
        // giving a straight series line.
        ASSERT_EQ(1, o.NapraviLinijuSerije(l, -1, tol, 0));
        EXPECT_EQ(CLinijaSerije::eDuz, l.GetTipGeomLinije());
    }
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        const int g[7] = {0, 0, 0, 0, 1, 0, 0};
        // The middle of side 0 goes from (50,0) to (50,-10) while its ends stay, which turns the
        // side into an arc.
        ASSERT_EQ(1, o.Gripuj(g, NagnutVektor(0, -10), tol));
        ASSERT_EQ(1, o.GetPoli2d().BrojLukova());
        EXPECT_FALSE(o.GetPoli2d().SegmentDuz(0));
        CPoliLinija3d p;
        o.GetKaoPoli3d(p, tol);
        CDuz d;
        CLuk luk;
        p.GetSegment(0, d, luk, tol);
        OcekujTacke(NagnutoUCrtez({50, -10}), luk.SrednjaTacka());
        // The opposite displacement puts the middle back on the chord. The side must become a
        // straight segment again, not an arc without height.
        ASSERT_EQ(1, o.Gripuj(g, NagnutVektor(0, 10), tol));
        EXPECT_EQ(0, o.GetPoli2d().BrojLukova());
        OcekujCvorove(o, {{0, 0}, {100, 0}, {100, 40}, {0, 40}}, "straightened");
    }
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        const int g[7] = {1, 1, 1, 1, 0, 0, 0};
        ASSERT_EQ(1, o.Gripuj(g, NagnutVektor(7, -3), tol));
        OcekujCvorove(o, {{7, -3}, {107, -3}, {107, 37}, {7, 37}}, "all nodes");
    }
}

TEST(OblastSerijeIzmene, GripsKeepTheirContourPlacementAndDimensionLine)
{
    // Sides 0 and 2 parallel: a trial area with the preference would renumber this contour.
    COblastSerije o = NagnutaOblast(Poli({{0, 0}, {100, 0}, {80, 40}, {20, 40}, {0, 0}}));
    // Two unlike values that no default would give by chance. They are compared exactly below,
    // because a grip has to carry them over and not compute them again.
    OblastSerijeStanje::Parametri(o, 1.25, -3.5);
    const COblastSerije pre = o;
    const int g[7] = {0, 0, 1, 0, 0, 0, 0};
    ASSERT_EQ(1, o.Gripuj(g, NagnutVektor(5, 0), tol));
    OcekujCvorove(o, {{0, 0}, {100, 0}, {85, 40}, {20, 40}}, "node 2");
    EXPECT_TRUE(o.GetTransform() == pre.GetTransform());
    EXPECT_EQ(1.25, OblastSerijeStanje::ParamKL1(o));
    EXPECT_EQ(-3.5, o.GetParamKL2());
}

TEST(OblastSerijeIzmene, GripsThatSpoilTheAreaAreRefused)
{
    const struct
    {
        char const* sta;
        int g[7];
        CVektor2d v;
    } slucajevi[] = {
        {"no displacement", {1, 0, 0, 0, 0, 0, 0}, {0, 0}},
        {"reflex corner", {0, 1, 0, 0, 0, 0, 0}, {-50, 20}},
        {"arc over half a circle", {0, 0, 0, 0, 1, 0, 0}, {0, -80}},
        {"crossing", {0, 0, 1, 0, 0, 0, 0}, {-150, 0}},
    };
    for (auto const& s : slucajevi)
    {
        COblastSerije o = NagnutaOblast(Pravougaonik());
        o.PostaviPolozajKotneLinijeNaDefault(3, tol);
        EXPECT_TRUE(Nepromenjena(o, [&](COblastSerije& x)
                                 { return x.Gripuj(s.g, NagnutVektor(s.v.GetX(), s.v.GetY()), tol); }))
            << s.sta;
    }
}
} // namespace
} // namespace OblastSerijeIzmeneTests
