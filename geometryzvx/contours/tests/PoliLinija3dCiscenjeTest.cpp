/*
 * Checks three operations that simplify a CPoliLinija3d in place: Peglanje joins segments that
 * continue each other, IzbaciPreklopljeneSegmente drops end segments that run back over others,
 * and IzbaciLukoveSavijanjaZaobl replaces bends by corners. Small builders make the input from
 * lines and unit circle arcs. Each table then runs the operation on its rows and compares the
 * remaining nodes, with arc counts or return values where nodes alone would not tell the outcome.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija3dCiscenjeTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

CTacka NaKrugu(double ugao)
{
    return CTacka(std::cos(ugao), std::sin(ugao), 0);
}

// Arcs of the unit circle between the angles in order.
CPoliLinija3d Lukovi(std::vector<double> const& uglovi)
{
    // The point halfway between two angles fixes which way the arc runs: 0 to pi / 2 passes
    // through pi / 4. Fewer than two angles give an empty polyline.
    CPoliLinija3d p;
    for (size_t i = 1; i < uglovi.size(); i++)
    {
        const double a = uglovi[i - 1], b = uglovi[i];
        EXPECT_EQ(1, p.DodajSegment(Luk3(NaKrugu(a), NaKrugu((a + b) / 2), NaKrugu(b)), TPL_KRAJ, 0, tol));
    }
    return p;
}

// The bends at (4,0,0)-(5,1,0) and (5,5,0)-(4,6,0) between lines.
CPoliLinija3d SaSavijanjima(bool drugo)
{
    // Both bends have radius 1, with centres (4, 1) and (4, 5), so their middle points lie s =
    // 0.7071 from the centre along each axis, for example (4.7071, 0.2929).
    const double s = std::sqrt(0.5);
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)});
    EXPECT_EQ(
        1, p.DodajSegment(Luk3(CTacka(4, 0, 0), CTacka(4 + s, 1 - s, 0), CTacka(5, 1, 0)), TPL_KRAJ, 0, tol));
    EXPECT_EQ(1, p.DodajSegment(CDuz(CTacka(5, 1, 0), CTacka(5, 5, 0)), TPL_KRAJ, 0, tol));
    if (!drugo) return p;
    EXPECT_EQ(
        1, p.DodajSegment(Luk3(CTacka(5, 5, 0), CTacka(4 + s, 5 + s, 0), CTacka(4, 6, 0)), TPL_KRAJ, 0, tol));
    EXPECT_EQ(1, p.DodajSegment(CDuz(CTacka(4, 6, 0), CTacka(0, 6, 0)), TPL_KRAJ, 0, tol));
    return p;
}
} // namespace

// Continuing segments merge: collinear lines, arcs of one circle below a full turn.
TEST(PoliLinija3dCiscenje, Peglanje)
{
    // The line runs up to (1, 0) in the tangent direction of the arc that follows. Even so they
    // stay two segments, being of different kinds.
    CPoliLinija3d linijaILuk = Linije({CTacka(1, -2, 0), CTacka(1, 0, 0)});
    linijaILuk.Nadovezi(Lukovi({0, pi / 2}), tol);
    // Collinear is not enough for a merge: a line that turns back keeps its node. Arcs stop short
    // of a full turn, where start and end would coincide, so four quarters become an arc of 3 * pi
    // / 2 and a last quarter, and two halves stay apart.
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        std::vector<CTacka> cvorovi;
        int lukova;
    } slucajevi[] = {
        {"collinear lines",
         Linije({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 2, 0}}),
         {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}},
         0},
        {"three in a row", Linije({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}}), {{0, 0, 0}, {5, 0, 0}}, 0},
        {"turning back", Linije({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}), {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 0},
        {"four quarters of a circle",
         Lukovi({0, pi / 2, pi, 3 * pi / 2, 2 * pi}),
         {NaKrugu(0), NaKrugu(3 * pi / 2), NaKrugu(0)},
         2},
        {"two halves of a circle", Lukovi({0, pi, 2 * pi}), {NaKrugu(0), NaKrugu(pi), NaKrugu(0)}, 2},
        {"two quarters", Lukovi({0, pi / 4, pi / 2}), {NaKrugu(0), NaKrugu(pi / 2)}, 1},
        {"line and tangent arc", linijaILuk, {{1, -2, 0}, {1, 0, 0}, {0, 1, 0}}, 1},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p(s.p);
        p.Peglanje(tol);
        EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.ime;
        EXPECT_EQ(s.lukova, p.BrojLukova()) << s.ime;
    }
    // Nodes and arc count do not show the path of the merged arc, so its middle point is checked
    // as well.
    CPoliLinija3d cetvrtine = Lukovi({0, pi / 4, pi / 2});
    cetvrtine.Peglanje(tol);
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_LUK3D, cetvrtine.GetSegment(0, duz, luk, tol));
    EXPECT_TRUE(luk.SrednjaTacka().IsEqual(NaKrugu(pi / 4), tol));
}

// End segments lying on other segments go; an overlap inside stays.
TEST(PoliLinija3dCiscenje, IzbaciPreklopljeneSegmente)
{
    // In the first row the segment from x = 4 back to 2 lies on the one from 0 to 4 and is
    // dropped. In the fourth row the same overlap is followed by a segment to (2, 5), so it is no
    // longer at an end and stays. The last row loses a segment at both ends.
    const struct
    {
        std::vector<CTacka> pocetna, cvorovi;
    } slucajevi[] = {
        {{{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {4, 0, 0}}},
        {{{2, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {{0, 0, 0}, {4, 0, 0}}},
        {{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, 1, 0}}, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
        {{{0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 5, 0}}, {{0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 5, 0}}},
        {{{1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {4, 0, 0}}},
    };
    for (size_t i = 0; i < std::size(slucajevi); i++)
    {
        CPoliLinija3d p = Linije(slucajevi[i].pocetna);
        p.IzbaciPreklopljeneSegmente(tol);
        EXPECT_TRUE(Cvorovi3d(p, slucajevi[i].cvorovi)) << i;
    }
    // An arc at the end running back over the previous one.
    CPoliLinija3d lukovi = Lukovi({0, pi / 2});
    lukovi.DodajSegment(Luk3(NaKrugu(pi / 2), NaKrugu(3 * pi / 8), NaKrugu(pi / 4)), TPL_KRAJ, 0, tol);
    lukovi.IzbaciPreklopljeneSegmente(tol);
    EXPECT_TRUE(Cvorovi3d(lukovi, {NaKrugu(0), NaKrugu(pi / 2)}));
}

// Arcs between lines give way to sharp corners; anything else is refused unchanged.
TEST(PoliLinija3dCiscenje, IzbaciLukoveSavijanjaZaobl)
{
    CPoliLinija3d krajLukom = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    krajLukom.Nadovezi(Lukovi({0, pi / 2}), tol);
    CPoliLinija3d dvaLuka = Linije({CTacka(1, -2, 0), CTacka(1, 0, 0)});
    dvaLuka.Nadovezi(Lukovi({0, pi / 2, pi}), tol);
    dvaLuka.DodajSegment(CDuz(NaKrugu(pi), CTacka(-1, -2, 0)), TPL_KRAJ, 0, tol);
    // The lines x = 1 and x = -1 on either side of the half circle never meet, so there is no
    // corner to put in place of the arc.
    CPoliLinija3d paralelne = Linije({CTacka(1, -2, 0), CTacka(1, 0, 0)});
    paralelne.Nadovezi(Lukovi({0, pi}), tol);
    paralelne.DodajSegment(CDuz(NaKrugu(pi), CTacka(-1, -2, 0)), TPL_KRAJ, 0, tol);
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        int rezultat;
        // The corner is where the neighbouring lines meet: y = 0 and x = 5 give (5, 0). Refused
        // rows leave this list empty, because they are compared with their own input instead.
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"one bend", SaSavijanjima(false), 1, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}},
        {"two bends", SaSavijanjima(true), 1, {{0, 0, 0}, {5, 0, 0}, {5, 6, 0}, {0, 6, 0}}},
        {"no arcs", Linije({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"empty", CPoliLinija3d(), 1, {}},
        {"ending with an arc", krajLukom, 0, {}},
        {"starting with an arc", Lukovi({0, pi / 2}), 0, {}},
        {"two arcs in a row", dvaLuka, 0, {}},
        {"parallel neighbours", paralelne, 0, {}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p(s.p);
        EXPECT_EQ(s.rezultat, p.IzbaciLukoveSavijanjaZaobl(tol)) << s.ime;
        if (s.rezultat)
        {
            EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.ime;
            EXPECT_EQ(0, p.BrojLukova()) << s.ime;
        }
        else
            EXPECT_TRUE(p == s.p) << s.ime;
    }
}

} // namespace PoliLinija3dCiscenjeTests
