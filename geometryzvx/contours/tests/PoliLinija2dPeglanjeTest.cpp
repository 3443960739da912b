/*
 * Checks the two opposite ways of changing a polyline's nodes without changing its path:
 * smoothing, which drops joints between segments that continue each other, and division, which
 * adds nodes where another polyline meets it. Smoothing works in place and returns whether it
 * changed anything; when it returns false the polyline must be as it was. Division can work on
 * both polylines, on one, or on chosen segments only, and it keeps track of which old segment a
 * piece came from. The last test lists the meeting points as positions along both polylines
 * without dividing either.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"
#include "testkit/Odbija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija2dPeglanjeTests
{
namespace
{
using std::numbers::pi;
using S = PoliLinija2dStanje;
// The tolerance handed to the calls under test, in contrast to the much stricter one below.
CToler const& tol = CToler::gDefltTol;
// Used to prove that a refused call left its polyline alone: with tol, a small shift of a node
// would go unnoticed.
const CToler tacna(1e-12, 1e-12, 1e-12, nullptr);
// The sine and cosine of 45 degrees, so (r2, r2) is the middle of the first quarter of the unit
// circle.
const double r2 = std::sqrt(0.5);

// Takes degrees, counter-clockwise from (1, 0).
CTacka2d NaKrugu(double stepeni)
{
    return CTacka2d(std::cos(stepeni * pi / 180), std::sin(stepeni * pi / 180));
}

// Arcs of the unit circle between the given angles, each through its middle.
CPoliLinija2d Lukovi(std::vector<double> const& uglovi)
{
    // Needs at least two angles to yield a segment. Falling angles give a clockwise arc: 90
    // followed by 60 passes through 75 and runs back along an arc that came from 0.
    CPoliLinija2d p;
    for (size_t i = 1; i < uglovi.size(); i++)
        EXPECT_TRUE(p.DodajLukBezProvereSamopresec(
            Luk(NaKrugu(uglovi[i - 1]), NaKrugu((uglovi[i - 1] + uglovi[i]) / 2), NaKrugu(uglovi[i])), tol,
            false));
    return p;
}

void OcekujNiz(std::vector<double> const& ocekivani, CArray<double, double> const& a, const char* ime)
{
    // A fatal assertion leaves only this helper, not the calling test. It is needed so that the
    // loop does not read past the end of a shorter array.
    ASSERT_EQ(ocekivani.size(), (size_t)a.GetSize()) << ime;
    for (size_t i = 0; i < ocekivani.size(); i++)
        EXPECT_NEAR(ocekivani[i], a[(int)i], 1e-9) << ime << " " << i;
}
} // namespace

TEST(PoliLinija2dPeglanje, StraightRuns)
{
    // (0, 0) to (2, 0) stored as an arc entry through (1, 0), then on to (4, 0).
    const CPoliLinija2d kolinearan = IzZapisa({{0, 0}, {2, 0, true, 1, 0}, {4, 0}});
    // Both closed rows must end in these nodes. In one of them the superfluous node (5, 0) is the
    // start itself, so it is dropped at the closure and the contour begins at another corner.
    const std::vector<CTacka2d> kvadrat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        // Whether a node was removed. The run that turns back is collinear as well, but joining
        // its ends would lose the stretch from 2 to 5, so collinearity alone is not enough.
        bool uspeh;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"straight run", Linije({{0, 0}, {5, 0}, {10, 0}}), true, {{0, 0}, {10, 0}}},
        {"run that turns back", Linije({{0, 0}, {5, 0}, {2, 0}}), false, {{0, 0}, {5, 0}, {2, 0}}},
        {"one segment", Linije({{0, 0}, {5, 0}}), false, {{0, 0}, {5, 0}}},
        {"corner kept", Linije({{0, 0}, {5, 0}, {10, 0}, {10, 5}}), true, {{0, 0}, {10, 0}, {10, 5}}},
        // The first segment is so short that the next corner lies within the tolerance of the
        // line through it and the node after that corner.
        {"corner kept after a segment barely longer than the tolerance",
         Linije({{0, 0}, {1.5e-4, 0}, {5, 0}, {5, 2}}),
         true,
         {{0, 0}, {5, 0}, {5, 2}}},
        {"closed square starting inside an edge",
         Linije({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}), true, kvadrat},
        {"closed square with a node inside an edge",
         Linije({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), true, kvadrat},
        {"arc entry with collinear points", kolinearan, true, {{0, 0}, {4, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        // Smoothing works in place, so it gets a copy and the table row remains for the
        // comparison.
        CPoliLinija2d p(s.p);
        EXPECT_EQ(s.uspeh, p.Peglanje(tol)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        // The arc entry with collinear points has to become a plain line; no arc point may be left
        // behind for it.
        EXPECT_EQ(0, p.BrojLukova()) << s.ime;
        if (!s.uspeh)
        {
            EXPECT_EQ(1, p.Jednaki(s.p, tacna)) << s.ime;
        }
    }
}

TEST(PoliLinija2dPeglanje, ArcRuns)
{
    // The upper half of the unit circle started at its top: the last arc joins the first.
    CPoliLinija2d polukrug(Luk({0, 1}, {-r2, r2}, {-1, 0}), tol);
    polukrug.DodajSegment(CDuz2d(CTacka2d(-1, 0), CTacka2d(1, 0)), tol, false);
    // The order matters: the contour starts and ends at (0, 1), in the middle of the half circle,
    // so the joint to remove is the closure and the start has to move to (1, 0).
    polukrug.DodajSegment(Luk({1, 0}, {r2, r2}, {0, 1}), tol, false);
    ASSERT_TRUE(polukrug.Zatvoren(tol));
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        bool uspeh;
        std::vector<CTacka2d> cvorovi;
        // One entry per node, telling how the segment ending there is stored: -1 for a line and
        // for the first node of an open polyline, otherwise the position of the arc's point. The
        // contour gives {-1, 0, -1}, an arc followed by a line.
        std::vector<int> indeksi;
        // Four quarters become one arc of 270 degrees and the last quarter. The kept points lie at
        // 135 and 315 degrees, the middles of those two arcs.
        std::vector<CTacka2d> tackeLuka;
    } slucajevi[] = {
        // A run that ends at the last node keeps the last arc's point, which lies on the merged arc.
        {"two quarters", Lukovi({0, 90, 180}), true, {{1, 0}, {-1, 0}}, {-1, 0}, {{-r2, r2}}},
        {"circle of two halves", CPoliLinija2d(CKrug2d(CTacka2d(0, 0), 1), tol), false, {}, {}, {}},
        // The merged arc may not close the circle.
        {"circle of four quarters",
         Lukovi({0, 90, 180, 270, 360}),
         true,
         {{1, 0}, {0, -1}, {1, 0}},
         {-1, 0, 1},
         {{-r2, r2}, {r2, -r2}}},
        {"closure of a contour", polukrug, true, {{1, 0}, {-1, 0}, {1, 0}}, {-1, 0, -1}, {{0, 1}}},
        {"smooth arcs of two circles",
         []
         {
             // The arcs touch smoothly at (1, 0), but their centres are (0, 0) and (2, 0). A
             // common tangent does not make them one arc.
             CPoliLinija2d p(Luk({-1, 0}, {0, 1}, {1, 0}), tol);
             p.DodajSegment(Luk({1, 0}, {2, -1}, {3, 0}), tol, false);
             return p;
         }(),
         false,
         {},
         {},
         {}},
        // One circle, but the second arc turns back along the first.
        {"arc folding back", Lukovi({0, 90, 60}), false, {}, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        EXPECT_EQ(s.uspeh, p.Peglanje(tol)) << s.ime;
        if (!s.uspeh)
        {
            EXPECT_EQ(1, p.Jednaki(s.p, tacna)) << s.ime;
            // Refused rows have empty expectations, so the checks below apply only to merged
            // polylines.
            continue;
        }
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        EXPECT_EQ(s.indeksi, S::Indeksi(p)) << s.ime;
        // Fatal, because the loop below indexes the expected points by the number of arcs.
        ASSERT_EQ((int)s.tackeLuka.size(), p.BrojLukova()) << s.ime;
        for (int i = 0; i < p.BrojLukova(); i++)
            EXPECT_TRUE(Blizu(p.GetTackaSaLuka(i), s.tackeLuka[i].GetX(), s.tackeLuka[i].GetY())) << s.ime;
        // The nodes have changed, so the bit that marks the arc-free copy stale must be set, or a
        // later request could return chords of the old shape.
        EXPECT_EQ(0x8u, S::Bitovi(p) & 0x8u) << s.ime;
    }

    // The merged half arc of the two quarters.
    CPoliLinija2d p = Lukovi({0, 90, 180});
    ASSERT_TRUE(p.Peglanje(tol));
    CDuz2d duz;
    CLuk2d luk;
    // The kind is checked first, since only for an arc does the call fill luk.
    ASSERT_EQ(CSegment2d::SG_LUK2D, p.GetSegment(0, duz, luk, tol));
    EXPECT_NEAR(pi, luk.UgaonaDuzinaLuka(), 1e-9);
    // The stored point lies at 135 degrees, while the middle of the merged arc is at 90. The
    // middle therefore has to come from the arc's ends and circle, not from the stored point.
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), 0, 1));
}

// A polyline with one joint to smooth, first, last, at the closure or none, after joints that
// stay: each is found, and one with none is left exactly as it was.
TEST(PoliLinija2dPeglanje, OneJointAnywhere)
{
    // Two lines, then the quarters (1, 0) - (0, 1) - (-1, 0) of the unit circle.
    CPoliLinija2d cetvrtine = Linije({{3, 1}, {3, 0}, {1, 0}});
    // The joint from line to arc at (1, 0) has to stay, so only the one between the two quarters
    // goes: five nodes become four.
    cetvrtine.DodajSegment(Luk({1, 0}, {r2, r2}, {0, 1}), tol, false);
    cetvrtine.DodajSegment(Luk({0, 1}, {-r2, r2}, {-1, 0}), tol, false);
    // Two lines and a half circle back to the start: line to arc at the closure.
    CPoliLinija2d polukrug = Linije({{1, 0}, {0, -1}, {-1, 0}});
    polukrug.DodajSegment(Luk({-1, 0}, {0, 1}, {1, 0}), tol, false);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        // The expected node count also decides the expected return value: equal to the original
        // count means that nothing may be smoothed.
        int cvorova;
    } slucajevi[] = {
        {"the first joint", Linije({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {12, 7}}), 4},
        {"the last joint", Linije({{0, 0}, {0, 5}, {5, 5}, {10, 5}}), 3},
        {"arcs at the end", cetvrtine, 4},
        {"none", Linije({{0, 0}, {0, 5}, {5, 5}, {5, 0}}), 4},
        {"closed, back along the first segment at the closure",
         Linije({{5, 0}, {1, 0}, {1, 3}, {0, 3}, {0, 0}, {5, 0}}), 6},
        {"closed, line and arc at the closure", polukrug, 4},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        EXPECT_EQ(s.cvorova != s.p.BrojCvorova(), p.Peglanje(tol)) << s.ime;
        EXPECT_EQ(s.cvorova, p.BrojCvorova()) << s.ime;
        if (s.cvorova == s.p.BrojCvorova())
        {
            // An equal count is not enough, since a node could have been moved or the start
            // shifted.
            EXPECT_EQ(1, p.Jednaki(s.p, tacna)) << s.ime;
        }
    }
}

// A joint that bends by about the angle tolerance, within it, at it and beyond it, is
// smoothed exactly where its three nodes count as collinear.
TEST(PoliLinija2dPeglanje, BendNearTheTolerance)
{
    // Over the 5 units from b to c, a rise of h bends the line by about h / 5, so 5e-3 means
    // roughly 1e-3 radians. The steps are dense where the answer is expected to change.
    for (double h : {0.0, 1e-4, 2.5e-4, 4.9e-4, 5e-4, 5.1e-4, 1e-3, 1.1e-3, 2e-3, 2.1e-3, 5e-3})
        for (CToler const* t : {&tol, &tacna})
        {
            // The right angle at c towards (10, 5) is never smoothed, so the return value depends
            // on the joint at b alone.
            const CTacka2d a(0, 0), b(5, 0), c(10, h);
            CPoliLinija2d p = Linije({a, b, c, {10, 5}});
            // The expected answer comes from the point predicate itself, not from a table, which
            // ties the two together: changing the limit in one of them only makes this fail.
            EXPECT_EQ(!CTacka2d::Nekolinearne(a, b, c, *t), p.Peglanje(*t)) << h;
        }
}

TEST(PoliLinija2dPeglanje, UzajamnoUsitnjavanje)
{
    const CPoliLinija2d osa = Linije({{0, 0}, {10, 0}});
    // Half the width of the unit circle at height 0.5, since 0.75 + 0.25 = 1.
    const double x = std::sqrt(0.75);
    const struct
    {
        const char* ime;
        CPoliLinija2d a, b;
        // Either polyline gets a node only where the other meets it inside a segment. A line
        // touched at (5, 0) by the other's end is divided, while the other already has a node
        // there and stays whole.
        std::vector<CTacka2d> cvoroviA, cvoroviB;
    } slucajevi[] = {
        {"crossing lines",
         osa,
         Linije({{5, -5}, {5, 5}}),
         {{0, 0}, {5, 0}, {10, 0}},
         {{5, -5}, {5, 0}, {5, 5}}},
        {"touched at an end", osa, Linije({{5, 0}, {5, 5}}), {{0, 0}, {5, 0}, {10, 0}}, {{5, 0}, {5, 5}}},
        {"collinear overlap",
         osa,
         Linije({{5, 0}, {15, 0}}),
         {{0, 0}, {5, 0}, {10, 0}},
         {{5, 0}, {10, 0}, {15, 0}}},
        {"apart", osa, Linije({{0, 1}, {10, 1}}), {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}},
        {"later segments shift",
         Linije({{0, 0}, {10, 0}, {10, 10}}),
         Linije({{5, -5}, {5, 5}, {15, 5}}),
         {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}},
         {{5, -5}, {5, 0}, {5, 5}, {10, 5}, {15, 5}}},
        {"line across an arc",
         Linije({{-2, 0.5}, {2, 0.5}}),
         CPoliLinija2d(Luk({1, 0}, {0, 1}, {-1, 0}), tol),
         {{-2, 0.5}, {-x, 0.5}, {x, 0.5}, {2, 0.5}},
         {{1, 0}, {x, 0.5}, {-x, 0.5}, {-1, 0}}},
        {"overlapping arcs",
         Lukovi({0, 90}),
         Lukovi({45, 135}),
         {{1, 0}, {r2, r2}, {0, 1}},
         {{r2, r2}, {0, 1}, {-r2, r2}}},
    };
    for (auto const& s : slucajevi)
    {
        // Both arguments are changed by the call, so copies are divided.
        CPoliLinija2d a(s.a), b(s.b);
        CPoliLinija2d::UzajamnoUsitnjavanje(a, b, tol);
        EXPECT_TRUE(Cvorovi(a, s.cvoroviA)) << s.ime;
        EXPECT_TRUE(Cvorovi(b, s.cvoroviB)) << s.ime;
        // Divided arcs stay on their circle.
        for (CPoliLinija2d const* p : {&a, &b})
            for (int i = 0; i < p->BrojSegmenata(); i++)
            {
                CDuz2d duz;
                CLuk2d luk;
                if (p->GetSegment(i, duz, luk, tol) != CSegment2d::SG_LUK2D) continue;
                // The arcs in the table all lie on the unit circle, so the middle of each piece
                // must be at distance 1. A piece that became a chord or got a wrong point would
                // miss it.
                EXPECT_NEAR(1, CTacka2d::OdstojanjeTacaka(luk.SrednjaTacka(), CTacka2d(0, 0)), 1e-9) << s.ime;
            }
    }
}

TEST(PoliLinija2dPeglanje, UsitniSaKeepsTheParentMap)
{
    CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}});
    p.UsitniSa(Linije({{5, -5}, {5, 5}}), tol);
    EXPECT_TRUE(Cvorovi(p, {{0, 0}, {5, 0}, {10, 0}, {10, 10}}));
    // A second division of the same polyline: the edge cut at (10, 8) is now segment 2, but it was
    // segment 1 at the beginning.
    p.UsitniSa(Linije({{5, 8}, {15, 8}}), tol);
    ASSERT_TRUE(Cvorovi(p, {{0, 0}, {5, 0}, {10, 0}, {10, 8}, {10, 10}}));
    // The indices refer to the polyline before the first division. Counted from the state between
    // the two calls they would be 0, 1, 2, 2.
    const int roditelji[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(roditelji[i], p.GetParentSegmentIndex(i)) << i;

    // The other polyline only cuts: its own segments are left whole, and an overlap divides
    // at its ends.
    CPoliLinija2d q = Linije({{0, 0}, {10, 0}});
    const CPoliLinija2d druga = Linije({{5, 0}, {15, 0}});
    q.UsitniSa(druga, tol);
    // The overlap runs from 5 to 10. Its far end is already a node of q, so the only new node is
    // at 5, and the part of the other line beyond 10 adds nothing.
    EXPECT_TRUE(Cvorovi(q, {{0, 0}, {5, 0}, {10, 0}}));
    EXPECT_EQ(0, q.GetParentSegmentIndex(1));
}

TEST(PoliLinija2dPeglanje, UsitniOdredjeneSegmenteSa)
{
    const CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // A vertical line at x = 5 that crosses segments 0 and 2 and runs parallel to segment 1, which
    // therefore stays whole even when chosen.
    const CPoliLinija2d druga = Linije({{5, -5}, {5, 15}});
    const struct
    {
        const char* ime;
        std::vector<bool> odabrani;
        std::vector<CTacka2d> cvorovi;
        // Both lists grow along with the segments: each piece inherits the flag and the map value
        // of the segment it was cut from, so the entries still match by index.
        std::vector<bool> odabraniPosle;
        std::vector<int> mapaPosle;
    } slucajevi[] = {
        {"first",
         {true, false, false},
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
         {true, true, false, false},
         {7, 7, 8, 9}},
        {"last",
         {false, false, true},
         {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}},
         {false, false, true, true},
         {7, 8, 9, 9}},
        {"both",
         {true, true, true},
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}},
         {true, true, true, true, true},
         {7, 7, 8, 9, 9}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d q(p);
        CArray<bool, bool> odabrani;
        for (bool b : s.odabrani)
            odabrani.Add(b);
        CArray<int, int> mapa;
        // Values that are no segment indices here, so inherited entries cannot be mistaken for
        // freshly numbered ones.
        for (int m : {7, 8, 9})
            mapa.Add(m);
        q.UsitniOdredjeneSegmenteSa(druga, odabrani, mapa, tol);
        EXPECT_TRUE(Cvorovi(q, s.cvorovi)) << s.ime;
        EXPECT_EQ(s.odabraniPosle, std::vector<bool>(odabrani.begin(), odabrani.end())) << s.ime;
        EXPECT_EQ(s.mapaPosle, std::vector<int>(mapa.begin(), mapa.end())) << s.ime;
    }
    CPoliLinija2d q(p);
    // One flag for three segments: the call has to refuse lists that are too short instead of
    // reading past their end.
    CArray<bool, bool> kratak;
    kratak.Add(false);
    CArray<int, int> mapa;
    EXPECT_TRUE(Odbija([&] { q.UsitniOdredjeneSegmenteSa(druga, kratak, mapa, tol); }));
}

TEST(PoliLinija2dPeglanje, Preseci)
{
    const CPoliLinija2d ugao = Linije({{0, 0}, {10, 0}, {10, 10}});
    const struct
    {
        const char* ime;
        CPoliLinija2d a, b;
        // Positions are fractions of the total length. On the corner of length 20, a crossing 5
        // from the start is 0.25.
        std::vector<double> pa, pb;
    } slucajevi[] = {
        {"crossing", ugao, Linije({{5, -5}, {5, 5}}), {0.25}, {0.5}},
        // Found on both segments at the node, listed once.
        {"through a node", ugao, Linije({{12, -2}, {8, 2}}), {0.5}, {0.5}},
        {"in the order of a",
         Linije({{0, 0}, {10, 0}}),
         Linije({{8, -1}, {8, 1}, {2, 1}, {2, -1}}),
         {0.2, 0.8},
         {0.9, 0.1}},
        {"overlap", Linije({{0, 0}, {10, 0}}), Linije({{5, 0}, {15, 0}}), {0.5, 1}, {0, 0.5}},
        {"apart", ugao, Linije({{20, 0}, {20, 10}}), {}, {}},
        {"without segments", ugao, CPoliLinija2d(), {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        CArray<double, double> pa, pb;
        // Old contents must disappear even when no crossing is found, as in the last two rows.
        pa.Add(7);
        pb.Add(7);
        CPoliLinija2d::Preseci(s.a, s.b, pa, pb, tol);
        OcekujNiz(s.pa, pa, s.ime);
        OcekujNiz(s.pb, pb, s.ime);
    }
}

} // namespace PoliLinija2dPeglanjeTests
