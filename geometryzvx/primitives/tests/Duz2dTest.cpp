/*
 * Exercises plane segments through their public calls, with a few cases for arcs and for the
 * infinite line clipped by a box. Most tests build small axis-aligned segments whose answers can
 * be worked out by hand, run a table of cases and compare within a tight numeric margin. One
 * shared tolerance is passed to the geometry calls, and offsets of 0.00005 are chosen to fall
 * inside it. Out-parameters are often preset to marker values, so that a call which must leave
 * them alone can be told from one that writes them. The death tests cover the checks that end the
 * process when a segment has no usable direction.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/primitives/tests/DnevnikGresaka.h"
#include "coresvc/Assert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Duz2dTests
{
using std::numbers::pi;

namespace
{
// The cases need a point tolerance above 0.00005 and below 0.001: a point 0.00005 past an end
// still belongs to a segment, while one 0.001 past it does not. Changing the default tolerance
// beyond that range breaks many expectations below.
CToler const& tol = CToler::gDefltTol;

// Builds a line through two points for use inside an expression. The error code is dropped, so a
// caller must pass two distinct points; coinciding ones would go unnoticed here.
CPrava2d Prava(CTacka2d const& a, CTacka2d const& b)
{
    int err = 0;
    return CPrava2d(a, b, err, tol);
}

TEST(Duz2d, VerticesByIndex)
{
    // A default segment runs from (0, 0) to (1, 0), not from a point to itself. Podela below
    // relies on this to see that its outputs were left untouched.
    CDuz2d d;
    EXPECT_TRUE(Blizu(d.GetTeme1(), 0, 0));
    EXPECT_TRUE(Blizu(d.GetTeme2(), 1, 0));
    // Index 0 means the first vertex and the other indexes tried, 7 and 3, mean the second.
    // Addresses are compared, which shows that the accessors return references to the same stored
    // vertex rather than copies.
    EXPECT_EQ(&d.GetTeme(7), &d.GetTeme2());
    EXPECT_EQ(&d.GetTeme(0), &d.GetTeme1());
    d.SetTeme(3, CTacka2d(5, 6));
    EXPECT_TRUE(Blizu(d.GetTeme2(), 5, 6));
    d.SetTeme(0, CTacka2d(1, 2));
    EXPECT_TRUE(Blizu(d.GetTeme1(), 1, 2));
    // The host segment follows every change of a vertex.
    EXPECT_NEAR(d.Duzina(), std::sqrt(32.0), 1e-12);
    EXPECT_TRUE(Blizu(d.SrednjaTacka(), 3, 4));
    // The parameter is not limited to 0..1: from (1, 2) with the vector (4, 4), parameter 2 gives
    // (1 + 8, 2 + 8) = (9, 10).
    EXPECT_TRUE(Blizu(d.Linear(2), 9, 10));

    CTacka2d p[2];
    // The second argument is an offset from the first vertex, not a position: (1, 1) + (2, -1) =
    // (3, 0).
    CDuz2d(CTacka2d(1, 1), CVektor2d(2, -1)).GetTemena(p);
    EXPECT_TRUE(Blizu(p[1], 3, 0));
    // Emptying collapses the segment onto its first vertex, so the second becomes (1, 2) and does
    // not return to the default.
    d.SetEmpty();
    EXPECT_TRUE(Blizu(d.GetTeme2(), 1, 2));
    EXPECT_TRUE(d.IsEmpty(tol));
    EXPECT_EQ(d.Duzina(), 0);
}

TEST(Duz2d, ParamTacke)
{
    // The parameter is that of the foot of the perpendicular and is not clamped: (2, 0) gives 2
    // and (0.5, 1) gives 0.5, both reported as off the segment. Within the tolerance of a vertex
    // it snaps, so x = 1.00005 gives 1. A segment without length gives 0 whether or not the point
    // lies on it.
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(1, 0)), prazna(CTacka2d(3, 3), CTacka2d(3, 3));
    const struct
    {
        CDuz2d const& d;
        CTacka2d p;
        bool on;
        double t;
    } cases[] = {
        {d, CTacka2d(2, 0), false, 2},      {d, CTacka2d(-1, 0), false, -1},
        {d, CTacka2d(0.25, 0), true, 0.25}, {d, CTacka2d(0.5, 1), false, 0.5},
        {d, CTacka2d(1.00005, 0), true, 1}, {d, CTacka2d(0, 0.00005), true, 0},
        {prazna, CTacka2d(3, 3), true, 0},  {prazna, CTacka2d(4, 3), false, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.p.GetX() << ", " << c.p.GetY());
        // The marker 99 shows that the parameter is written even when the answer is false. The
        // comparison below allows only rounding error, so an unsnapped 1.00005 would fail it.
        double t = 99;
        EXPECT_EQ(c.d.ParamTacke(c.p, t, tol), c.on);
        EXPECT_DOUBLE_EQ(t, c.t);
    }
}

TEST(Duz2d, ProduziSegment)
{
    // d is a change of length, negative to shorten, applied at the first vertex when odPocetka is
    // 1 and at the second when it is 0. Shortening by 0.25 from the start moves (0, 0) to (0.25,
    // 0). A cut that would use up the length or more is refused with 0 and the segment stays as it
    // was; a change of 0 counts as done.
    const struct
    {
        double d;
        int odPocetka, rezultat;
        CTacka2d p1, p2;
    } cases[] = {
        {0, 0, 1, {0, 0}, {1, 0}},        {1, 1, 1, {-1, 0}, {1, 0}}, {0.5, 0, 1, {0, 0}, {1.5, 0}},
        {-0.25, 1, 1, {0.25, 0}, {1, 0}}, {-1, 0, 0, {0, 0}, {1, 0}}, {-2, 1, 0, {0, 0}, {1, 0}},
        {-0.99995, 0, 0, {0, 0}, {1, 0}}, // what would be left is within the tolerance
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.d << " from start " << c.odPocetka);
        // The call alters the segment, so each case starts from a new one.
        CDuz2d d(CTacka2d(0, 0), CTacka2d(1, 0));
        EXPECT_EQ(d.ProduziSegment(c.d, c.odPocetka, tol), c.rezultat);
        EXPECT_TRUE(Blizu(d.GetTeme1(), c.p1.GetX(), c.p1.GetY()));
        EXPECT_TRUE(Blizu(d.GetTeme2(), c.p2.GetX(), c.p2.GetY()));
    }
    // An empty segment has no direction to grow along.
    CDuz2d prazna(CTacka2d(2, 2), CTacka2d(2, 2));
    EXPECT_EQ(prazna.ProduziSegment(1, 0, tol), 0);
    EXPECT_TRUE(Blizu(prazna.GetTeme2(), 2, 2));
}

TEST(Duz2d, DirectionsAndAngles)
{
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(2, 0));
    // For a straight segment the point passed in has no influence. The normal is the unit
    // direction turned 90 degrees to the left: (1, 0) gives (0, 1), and the downward segment below
    // gives (1, 0).
    EXPECT_TRUE(Blizu(d.NormalaUTacki(CTacka2d(50, -7)), 0, 1));
    EXPECT_TRUE(Blizu(d.TangentaNaTacku(CTacka2d(50, -7), tol), 1, 0));
    EXPECT_TRUE(Blizu(CDuz2d(CTacka2d(1, 1), CTacka2d(1, -2)).NormalaUTacki(CTacka2d()), 1, 0));
    EXPECT_TRUE(Blizu(d.GetVektor(), 2, 0));

    const CDuz2d suprotna(CTacka2d(5, 1), CTacka2d(3, 1));
    // Angles are between undirected lines and so fall in 0 to pi/2. Opposite directions give 0,
    // and (-1, 1), at 135 degrees to the segment, gives pi/4.
    EXPECT_NEAR(d.UgaoSaDuzi(suprotna), 0, 1e-12);
    EXPECT_NEAR(d.UgaoSaVektorom(CVektor2d(-1, 1)), pi / 4, 1e-12);
    EXPECT_NEAR(d.UgaoSaVektorom(CVektor2d(0, -3)), pi / 2, 1e-12);
    EXPECT_NEAR(d.UgaoSaPravom(Prava(CTacka2d(0, 0), CTacka2d(-1, -3))), std::atan(3.0), 1e-12);
    EXPECT_TRUE(d.ParalelanSaPravom(Prava(CTacka2d(0, 5), CTacka2d(-1, 5)), tol));
    EXPECT_FALSE(d.ParalelanSaPravom(Prava(CTacka2d(0, 5), CTacka2d(1, 6)), tol));
}

TEST(Duz2d, Comparisons)
{
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(1, 0)), obrnuta(CTacka2d(1, 0), CTacka2d(0, 0));
    // Both vertices are 0.00005 off, which the shared tolerance accepts and the 1e-6 one below
    // rejects. The operators take no tolerance and behave here like the shared one.
    const CDuz2d blizu(CTacka2d(0.00005, 0), CTacka2d(1, 0.00005));
    const CToler fina(1e-6, 1e-6, 1e-6, nullptr);
    EXPECT_TRUE(d == blizu);
    EXPECT_FALSE(d != blizu);
    EXPECT_FALSE(d.IsEqual(blizu, fina));
    EXPECT_TRUE(d.IsNotEqual(blizu, fina));
    // IsEqual compares vertices in order, so the reversed segment differs; IsMathEqual treats the
    // two directions as the same segment.
    EXPECT_FALSE(d.IsEqual(obrnuta, tol));
    EXPECT_TRUE(d.IsMathEqual(obrnuta, tol));
    EXPECT_FALSE(d.IsNotMathEqual(obrnuta, tol));
    EXPECT_TRUE(d != obrnuta);

    CDuz2d o(d);
    o.Obrni();
    EXPECT_TRUE(o.IsEqual(obrnuta, fina));
    // After the reversal parameters run from the old second vertex, so 0.25 lies at 1 - 0.25 =
    // 0.75.
    EXPECT_TRUE(Blizu(o.Linear(0.25), 0.75, 0));
}

TEST(Duz2d, PointsAndLines)
{
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(4, 0));
    CTacka2d p(9, 9);
    EXPECT_TRUE(d.ProjekcijaTacke(CTacka2d(1, 3), p));
    EXPECT_TRUE(Blizu(p, 1, 0));
    p.Set(9, 9);
    // The foot of (5, 3) is at x = 5, past the end at 4, so there is no projection and p keeps its
    // marker (9, 9).
    EXPECT_FALSE(d.ProjekcijaTacke(CTacka2d(5, 3), p));
    EXPECT_TRUE(Blizu(p, 9, 9));

    // Unlike the projection, the nearest point always exists: it stops at the end (4, 0). The
    // distance from (7, 4) is therefore measured to that end, as the 3-4-5 triangle gives 5.
    d.NajblizaTacka(CTacka2d(6, 3), p, tol);
    EXPECT_TRUE(Blizu(p, 4, 0));
    EXPECT_NEAR(d.OdstojanjeDoTacke(CTacka2d(7, 4), tol), 5, 1e-12);
    EXPECT_TRUE(d.PripadaTacka(CTacka2d(2, 0.00005), tol));
    EXPECT_FALSE(d.PripadaTacka(CTacka2d(4.001, 0), tol));

    EXPECT_TRUE(d.PripadaPravi(Prava(CTacka2d(-5, 0), CTacka2d(-6, 0)), tol));
    EXPECT_FALSE(d.PripadaPravi(Prava(CTacka2d(-5, 1), CTacka2d(-6, 1)), tol));

    // Against the infinite line: 0 when it crosses the segment, else from the nearer end.
    EXPECT_NEAR(d.OdstojanjeDoPrave(Prava(CTacka2d(2, -1), CTacka2d(3, 1))), 0, 1e-12);
    // The line is y = x - 6 and the nearer end is (4, 0), so the distance is |4 - 0 - 6| /
    // sqrt(2).
    EXPECT_NEAR(d.OdstojanjeDoPrave(Prava(CTacka2d(6, 0), CTacka2d(7, 1))), 2 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(d.OdstojanjeDoPrave(Prava(CTacka2d(0, 3), CTacka2d(1, 3))), 3, 1e-12);

    CDuz2d projekcija;
    // Both vertices are projected onto y = x: (4, 0) lands on (2, 2), as half of 4 goes to each
    // coordinate.
    d.ProjekcijaNaPravu(Prava(CTacka2d(0, 0), CTacka2d(1, 1)), projekcija, tol);
    EXPECT_TRUE(Blizu(projekcija.GetTeme1(), 0, 0));
    EXPECT_TRUE(Blizu(projekcija.GetTeme2(), 2, 2));

    // An empty segment has no direction of its own, so its line falls back to the x axis through
    // the origin. The result does not pass through the segment's own point (1, 1).
    EXPECT_TRUE(Blizu(CDuz2d(CTacka2d(1, 1), CTacka2d(1, 1)).GetPrava(tol).GetVektor(), 1, 0));
    EXPECT_TRUE(Blizu(CDuz2d(CTacka2d(1, 1), CTacka2d(1, 1)).GetPrava(tol).GetTacka(), 0, 0));
}

TEST(Duz2d, Podela)
{
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(4, 0));
    CDuz2d prvi, drugi;
    // A split is refused at a vertex, within the tolerance of one, and off the segment, so that
    // neither part can come out empty.
    EXPECT_FALSE(d.Podela(CTacka2d(0, 0), prvi, drugi, tol));
    EXPECT_FALSE(d.Podela(CTacka2d(4, 0.00005), prvi, drugi, tol));
    EXPECT_FALSE(d.Podela(CTacka2d(2, 1), prvi, drugi, tol));
    // The refusals above left the output alone: it still has the default second vertex.
    EXPECT_TRUE(Blizu(prvi.GetTeme2(), 1, 0));
    ASSERT_TRUE(d.Podela(CTacka2d(1, 0), prvi, drugi, tol));
    EXPECT_TRUE(prvi.IsEqual(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol));
    EXPECT_TRUE(drugi.IsEqual(CDuz2d(CTacka2d(1, 0), CTacka2d(4, 0)), tol));
}

TEST(Duz2d, IntersectionsAndShortestDistance)
{
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(2, 0));
    int err = 0;
    // The right half of the circle of radius 1 around (1, 0). It meets the segment only at (2, 0),
    // the segment's own end.
    const CLuk2d luk(CTacka2d(1, -1), CTacka2d(2, 0), CTacka2d(1, 1), err);
    const struct
    {
        const char* name;
        // The braced initialiser extends the life of the temporary segments bound here to that of
        // the array. Building the rows through a function or a constructor would leave these
        // references dangling.
        CSegment2d const& s;
        // A collinear overlap counts as 0 intersections, since it has no single common point;
        // DaLiSeSeku then answers false as well. Shared stretches are found by the overlap calls
        // tested further down.
        int n;
        CTacka2d p1;
    } cases[] = {
        {"crossing", CDuz2d(CTacka2d(1, -1), CTacka2d(1, 1)), 1, {1, 0}},
        {"touching at an end", CDuz2d(CTacka2d(2, 0), CTacka2d(3, 3)), 1, {2, 0}},
        {"apart", CDuz2d(CTacka2d(3, -1), CTacka2d(3, 1)), 0, {}},
        {"collinear and overlapping", CDuz2d(CTacka2d(1, 0), CTacka2d(3, 0)), 0, {}},
        {"an arc through the end", luk, 1, {2, 0}},
        {"an arc missing it", CLuk2d(CTacka2d(5, 0), CTacka2d(6, 1), CTacka2d(7, 0), err), 0, {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka2d p1, p2;
        EXPECT_EQ(d.PreseciSaSegmentom(c.s, p1, p2, tol), c.n);
        EXPECT_EQ(d.DaLiSeSeku(&c.s, tol), c.n > 0);
        if (c.n > 0)
        {
            EXPECT_TRUE(Blizu(p1, c.p1.GetX(), c.p1.GetY(), 1e-6));
        }
    }
    CTacka2d p1, p2;
    // The arc rises above the segment and comes back down. Its circle has centre (1, -1/3) and
    // radius 5/6, so it cuts y = 0 at x of about 0.24 and 1.76, both between the segment's ends 0
    // and 2.
    EXPECT_EQ(d.PreseciSaSegmentom(CLuk2d(CTacka2d(0.5, -1), CTacka2d(1, 0.5), CTacka2d(1.5, -1), err), p1,
                                   p2, tol),
              2);

    const struct
    {
        CDuz2d b;
        double d;
    } rastojanja[] = {
        {CDuz2d(CTacka2d(1, -1), CTacka2d(1, 1)), 0}, {CDuz2d(CTacka2d(0, 3), CTacka2d(2, 3)), 3},
        {CDuz2d(CTacka2d(1, 1), CTacka2d(1, 5)), 1},  {CDuz2d(CTacka2d(5, 4), CTacka2d(8, 4)), 5},
        {CDuz2d(CTacka2d(3, 0), CTacka2d(4, 0)), 1},
    };
    for (auto const& r : rastojanja)
    {
        EXPECT_NEAR(CDuz2d::NajkraceOdstojanjeDvejuDuzi(d, r.b, tol), r.d, 1e-12);
        // The distance must not depend on the order of the two segments.
        EXPECT_NEAR(CDuz2d::NajkraceOdstojanjeDvejuDuzi(r.b, d, tol), r.d, 1e-12);
    }
}

TEST(Duz2d, TransformAndExtents)
{
    CDuz2d d(CTacka2d(1, 0), CTacka2d(3, -2));
    CGabarit2d g;
    d.GetGabarit(g);
    EXPECT_TRUE(Blizu(g.GetMinTeme(), 1, -2));
    EXPECT_TRUE(Blizu(g.GetMaxTeme(), 3, 0));
    CTransform2d t;
    // Transformations act in the order of the calls, here the rotation first: (1, 0) turns to (0,
    // 1) and then moves to (1, 2). Translating first would give (-1, 2).
    t.Rotiraj(CTacka2d(0, 0), pi / 2);
    t.Transliraj(CVektor2d(1, 1));
    d.Transformisi(t);
    EXPECT_TRUE(Blizu(d.GetTeme1(), 1, 2));
    EXPECT_TRUE(Blizu(d.GetTeme2(), 3, 4));
    EXPECT_TRUE(Blizu(d.SrednjaTacka(), 2, 3));
}

// The checks of a segment that must not be empty end the process.
class Duz2dDeathTest : public CDnevnikGresakaTest
{
};

TEST_F(Duz2dDeathTest, EmptySegmentsHaveNoLine)
{
    // The length is 0.00005 rather than 0, so the segment is empty only by tolerance.
    const CDuz2d prazna(CTacka2d(1, 1), CTacka2d(1, 1.00005));
    const CPrava2d prava = Prava(CTacka2d(0, 0), CTacka2d(1, 0));
    // The statement runs in a child process, which the check ends, so this test goes on. The
    // pattern is matched against what the child wrote to its error stream.
    EXPECT_EXIT(prazna.PripadaPravi(prava, tol), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(!IsEmpty\\(tol\\)\\)");
    // Nothing the child changed in memory reaches this process; its log file does, which is why
    // the log is read from disk.
    EXPECT_NE(Log().find("FILE: Duz2d\n"), std::string::npos) << Log();
    EXPECT_EXIT(prazna.UgaoSaPravom(prava), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(!IsEmpty\\(\\)\\)");
    // The expected text is IsEmpty() without an argument, although this call is given a tolerance.
    EXPECT_EXIT(prazna.ParalelanSaPravom(prava, CToler()), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(!IsEmpty\\(\\)\\)");
}

TEST_F(Duz2dDeathTest, LineIntersectionNeedsASegment)
{
    const CDuz2d d(CTacka2d(0, 1), CTacka2d(2, 1)), prazna(CTacka2d(1, 1), CTacka2d(1, 1.00005));
    const CPrava2d prava = Prava(CTacka2d(1, 0), CTacka2d(1, 5));
    CTacka2d p;
    ASSERT_TRUE(d.PresekSaPravom(prava, p, tol));
    EXPECT_TRUE(Blizu(p, 1, 1));
    // The line y = 0 runs parallel to the segment at y = 1, so there is no intersection. That is
    // an ordinary false, not a failed check as for the empty segment below.
    EXPECT_FALSE(d.PresekSaPravom(Prava(CTacka2d(0, 0), CTacka2d(1, 0)), p, tol));
    EXPECT_EXIT(prazna.PresekSaPravom(prava, p, tol), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(!IsEmpty\\(tol\\)\\)");
}

CDuz2d D(double x1, double y1, double x2, double y2)
{
    return CDuz2d(CTacka2d(x1, y1), CTacka2d(x2, y2));
}

// Only a shared stretch overlaps; the parameter form also counts a common vertex.
TEST(Duz2d, PreklapanjeDuzi)
{
    const CDuz2d d = D(0, 0, 1, 0);
    const struct
    {
        const char* ime;
        CDuz2d a, b;
        bool preklapanje, uParametrima;
        // The parameters on a of the two ends of b, in ascending order whichever way b runs and
        // not clamped to 0..1. For b from (0, 0) to (3, 3) around a from (1, 1) to (2, 2) they are
        // -1 and 2.
        double t1, t2;
    } slucajevi[] = {
        {"touching", d, D(1, 0, 2, 0), false, true, 1, 2},
        {"partly", D(0, 0, 2, 0), D(1, 0, 3, 0), true, true, 0.5, 1.5},
        {"reversed copy", d, D(1, 0, 0, 0), true, true, 0, 1},
        {"inside, reversed", D(0, 0, 4, 0), D(3, 0, 1, 0), true, true, 0.25, 0.75},
        {"around", D(1, 1, 2, 2), D(0, 0, 3, 3), true, true, -1, 2},
        {"collinear apart", d, D(2, 0, 3, 0), false, false, 2, 3},
        {"parallel", d, D(0, 1, 1, 1), false, false, 0, 0},
        {"crossing", d, D(0.5, -1, 0.5, 1), false, false, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.a.PreklapanjeDuzi(s.b, tol), s.preklapanje) << s.ime;
        double t1 = -7, t2 = -7;
        EXPECT_EQ(s.a.PreklapanjeDuzi(s.b, t1, t2, tol), s.uParametrima) << s.ime;
        // Collinear segments that lie apart still get their parameters, 2 and 3, along with the
        // answer false, so that row is checked too. The rows with false and 0 are on different
        // lines and their parameters are not compared.
        if (s.uParametrima || s.t1 != 0)
        {
            EXPECT_NEAR(t1, s.t1, 1e-12) << s.ime;
            EXPECT_NEAR(t2, s.t2, 1e-12) << s.ime;
        }
    }
}

TEST(Duz2d, UzajamnoPreklapanjeDuzi)
{
    const struct
    {
        const char* ime;
        CDuz2d a, b;
        bool rezultat;
        // ta holds the parameters on a of those ends of b that fall strictly inside a, and tb the
        // reverse. For a over 0..2 and b over 1..3, the start of b is at 0.5 on a and the end of a
        // is at 0.5 on b. Coinciding ends are not listed, so equal segments give two empty lists.
        std::vector<double> ta, tb;
    } slucajevi[] = {
        {"partly", D(0, 0, 2, 0), D(1, 0, 3, 0), true, {0.5}, {0.5}},
        {"inside", D(0, 0, 4, 0), D(3, 0, 1, 0), true, {0.25, 0.75}, {}},
        {"around", D(1, 0, 3, 0), D(0, 0, 4, 0), true, {}, {0.25, 0.75}},
        {"equal", D(0, 0, 1, 0), D(1, 0, 0, 0), true, {}, {}},
        {"touching", D(0, 0, 1, 0), D(1, 0, 2, 0), false, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        // The markers show that the counts are set to 0 for collinear segments, even when the
        // answer is false because they only touch.
        int na = -1, nb = -1;
        // Two places suffice, since a segment has only two ends to put inside the other.
        double ta[2] = {}, tb[2] = {};
        EXPECT_EQ(CDuz2d::UzajamnoPreklapanjeDuzi(s.a, s.b, na, nb, ta, tb, tol), s.rezultat) << s.ime;
        // The counts are asserted before the loops, which index the expected vectors by them.
        ASSERT_EQ(na, (int)s.ta.size()) << s.ime;
        ASSERT_EQ(nb, (int)s.tb.size()) << s.ime;
        for (int i = 0; i < na; ++i)
            EXPECT_NEAR(ta[i], s.ta[i], 1e-12) << s.ime;
        for (int i = 0; i < nb; ++i)
            EXPECT_NEAR(tb[i], s.tb[i], 1e-12) << s.ime;
    }
    // Segments on different lines leave the counts as they were.
    int na = -1, nb = -1;
    double ta[2], tb[2];
    EXPECT_FALSE(CDuz2d::UzajamnoPreklapanjeDuzi(D(0, 0, 1, 0), D(0, 1, 1, 1), na, nb, ta, tb, tol));
    EXPECT_EQ(na, -1);
    EXPECT_EQ(nb, -1);
}

// The shared stretch of two segments of one kind, with its parameters on both.
TEST(Duz2d, PreklapanjeSegmenata)
{
    // Packs one result into v: the parameters of p1 on a and on b, the same two for p2, then the x
    // of both points.
    const auto preklapanje = [](CSegment2d const& a, CSegment2d const& b, double* v)
    {
        CTacka2d p1, p2;
        const int n = a.Preklapanje(b, p1, v[0], v[1], p2, v[2], v[3], tol);
        v[4] = p1.GetX(), v[5] = p2.GetX();
        return n;
    };
    double v[6];
    EXPECT_EQ(preklapanje(D(1, 0, 3, 0), D(0, 0, 4, 0), v), 1);
    // Exact comparison works because halves and quarters have exact binary forms.
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{0, 0.25, 1, 0.75, 1, 3}));
    EXPECT_EQ(preklapanje(D(0, 0, 2, 0), D(1, 0, 3, 0), v), 1);
    // The points do not follow the direction of a: in these results the ends of a that lie on b
    // come first, then those of b on a. Here that is x = 2, the end of a, before x = 1, the start
    // of b.
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{1, 0.5, 0.5, 0, 2, 1}));
    EXPECT_EQ(preklapanje(D(0, 0, 4, 0), D(3, 0, 1, 0), v), 1);
    EXPECT_EQ(std::vector<double>(v, v + 6), (std::vector<double>{0.75, 0, 0.25, 1, 3, 1}));
    EXPECT_EQ(preklapanje(D(0, 0, 1, 0), D(1, 0, 2, 0), v), 0);
    EXPECT_EQ(preklapanje(D(0, 0, 0, 1), D(-1, 0, 1, 0), v), 0);

    // Arcs of one circle; a line and an arc never share a stretch.
    int err = 0;
    const double s = std::sqrt(0.5);
    // On the unit circle a covers 0 to 90 degrees and b 45 to 135. They share 45 to 90: the end of
    // a is halfway along b, and the start of b is halfway along a.
    const CLuk2d a(CTacka2d(1, 0), CTacka2d(s, s), CTacka2d(0, 1), err);
    const CLuk2d b(CTacka2d(s, s), CTacka2d(0, 1), CTacka2d(-s, s), err);
    CTacka2d p1, p2;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    EXPECT_EQ(a.Preklapanje(b, p1, a1, b1, p2, a2, b2, tol), 1);
    EXPECT_TRUE(Blizu(p1, 0, 1));
    EXPECT_TRUE(Blizu(p2, s, s));
    EXPECT_NEAR(a1, 1, 1e-12);
    EXPECT_NEAR(b1, 0.5, 1e-9);
    EXPECT_NEAR(a2, 0.5, 1e-9);
    EXPECT_NEAR(b2, 0, 1e-12);
    // Same centre but radius 2, so the arcs cover common angles without sharing a point.
    const CLuk2d vece(CTacka2d(2, 0), CTacka2d(0, 2), CTacka2d(-2, 0), err);
    EXPECT_EQ(a.Preklapanje(vece, p1, a1, b1, p2, a2, b2, tol), 0);
    // The chord shares both ends of the arc, yet two common points do not make a stretch.
    EXPECT_EQ(a.Preklapanje(D(1, 0, 0, 1), p1, a1, b1, p2, a2, b2, tol), 0);
}

TEST(Duz2d, IntersectionParameters)
{
    // Along y for a steep segment, along x otherwise; exactly 0 and 1 at the vertices.
    const struct
    {
        CDuz2d a, b;
        double t, x, y;
    } slucajevi[] = {
        {D(0, 0, 1, 4), D(-1, 2, 2, 2), 0.5, 0.5, 2},
        {D(0, 0, 4, 1), D(1, -1, 1, 3), 0.25, 1, 0.25},
        {D(0, 0, 4, 1), D(0, 0, -1, 3), 0, 0, 0},
        {D(0, 0, 4, 1), D(4.00005, 1, 5, 0), 1, 4, 1},
    };
    for (auto const& s : slucajevi)
    {
        double t = -1;
        CTacka2d p;
        ASSERT_TRUE(s.a.PresekSaDuzi(s.b, t, p, tol));
        EXPECT_NEAR(t, s.t, 1e-12);
        // The margin is wider than for t because in the last row the segments meet at vertices
        // 0.00005 apart, and either may be the point returned.
        EXPECT_TRUE(Blizu(p, s.x, s.y, 1e-4));
    }
    double t = -1;
    CTacka2d p(7, 7);
    // Collinear segments have no single intersection, so both outputs keep their markers.
    EXPECT_FALSE(D(0, 0, 1, 0).PresekSaDuzi(D(0, 0, 2, 0), t, p, tol));
    EXPECT_EQ(t, -1);
    EXPECT_TRUE(Blizu(p, 7, 7));

    // Arc points: their parameters on the segment, snapped to its vertices.
    int err = 0;
    const CLuk2d polukrug(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0), err);
    CTacka2d p1, p2;
    double t1 = -1, t2 = -1;
    // The arc ends at (-1, 0), within the tolerance of the segment's start at x = -1.00005, so
    // that parameter is exactly 0. The other point, x = 1, lies 2.00005 along a length of 4.00005.
    // The smaller and larger values are taken so that the order of the two points does not matter.
    ASSERT_EQ(D(-1.00005, 0, 3, 0).PresekSaLukom(polukrug, p1, p2, t1, t2, tol), 2);
    EXPECT_EQ(std::min(t1, t2), 0);
    EXPECT_NEAR(std::max(t1, t2), 2.00005 / 4.00005, 1e-9);
    t1 = t2 = -1;
    ASSERT_EQ(D(0, 0.5, 0, 3).PresekSaLukom(polukrug, p1, p2, t1, t2, tol), 1);
    // The arc is met at y = 1, which is (1 - 0.5) / 2.5 = 0.2 of the way. With one point found,
    // the second parameter is not written.
    EXPECT_NEAR(t1, 0.2, 1e-9);
    EXPECT_EQ(t2, -1);
}

// The first common point walking along this segment, also over a collinear overlap.
TEST(Duz2d, PresekIpreklapanjeSaDuzi)
{
    const struct
    {
        const char* ime;
        CDuz2d a, b;
        bool nadjena;
        double t, x, y;
    } slucajevi[] = {
        {"crossing", D(0, 0, 4, 0), D(1, -1, 1, 1), true, 0.25, 1, 0},
        {"overlap", D(0, 0, 4, 0), D(3, 0, 1, 0), true, 0.25, 1, 0},
        {"overlap, this reversed", D(4, 0, 0, 0), D(1, 0, 3, 0), true, 0.25, 3, 0},
        {"overlap at the start", D(0, 0, 4, 0), D(-1, 0, 1, 0), true, 0, 0, 0},
        {"touching end to end", D(0, 0, 1, 0), D(1, 0, 2, 0), true, 1, 1, 0},
        {"collinear apart", D(0, 0, 1, 0), D(2, 0, 3, 0), false, 0, 0, 0},
        {"parallel", D(0, 0, 1, 0), D(0, 1, 1, 1), false, 0, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        CTacka2d p;
        double t = -1;
        EXPECT_EQ(s.a.PresekIpreklapanjeSaDuzi(s.b, p, t, tol), s.nadjena) << s.ime;
        if (!s.nadjena) continue;
        EXPECT_NEAR(t, s.t, 1e-12) << s.ime;
        EXPECT_TRUE(Blizu(p, s.x, s.y)) << s.ime;
    }
}

TEST(Duz2d, SeceGabarit)
{
    const CGabarit2d g(CTacka2d(0, 0), CTacka2d(1, 1));
    const struct
    {
        const char* ime;
        CDuz2d d;
        // Contact alone is not enough: a segment leaving from a corner does not cut the box, nor
        // does one that runs along an edge's line and past both its ends. One that coincides with
        // the edge does. Both ends may lie outside, as when the segment passes through (0, 0.75)
        // and out through the top.
        bool sece;
    } slucajevi[] = {
        {"corner from outside", D(1, 1, 2, 2), false},
        {"along the bottom edge's line", D(-1, 0, 2, 0), false},
        {"on the bottom edge", D(0, 0, 1, 0), true},
        {"from inside out", D(0.5, 0.5, 3, 0.5), true},
        {"across", D(0.5, -1, 0.5, 2), true},
        {"diagonally across", D(-0.5, 0, 0.5, 1.5), true},
        {"past a corner", D(0.5, 2, 2, 0.5), false},
        {"far away", D(5, 5, 6, 7), false},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.d.SeceGabarit(g, tol), s.sece) << s.ime;
}

TEST(Duz2d, PresekSaGabaritom)
{
    const CGabarit2d g(CTacka2d(0, 0), CTacka2d(1, 1));
    const struct
    {
        const char* ime;
        CDuz2d d;
        bool nadjen;
        // The clipped part keeps the direction of the segment, and IsEqual below checks that
        // order. Rows without a result carry a default segment only as filler. A contact at a
        // single corner and an empty segment inside the box both count as no result.
        CDuz2d rezultat;
    } slucajevi[] = {
        {"inside", D(0.2, 0.2, 0.8, 0.5), true, D(0.2, 0.2, 0.8, 0.5)},
        {"across", D(-1, 0.5, 2, 0.5), true, D(0, 0.5, 1, 0.5)},
        {"across, reversed", D(2, 0.5, -1, 0.5), true, D(1, 0.5, 0, 0.5)},
        {"from outside in", D(-1, -1, 0.5, 0.5), true, D(0, 0, 0.5, 0.5)},
        {"vertical, half in", D(0.5, -1, 0.5, 0.5), true, D(0.5, 0, 0.5, 0.5)},
        {"corner from outside", D(1, 1, 2, 2), false, CDuz2d()},
        {"before the box", D(-3, -1, -2, 0), false, CDuz2d()},
        {"past a corner", D(0.5, 2, 2, 0.5), false, CDuz2d()},
        {"empty inside", D(0.5, 0.5, 0.5, 0.5), false, CDuz2d()},
    };
    for (auto const& s : slucajevi)
    {
        CDuz2d out;
        EXPECT_EQ(s.d.PresekSaGabaritom(g, out, tol), s.nadjen) << s.ime;
        if (s.nadjen)
        {
            EXPECT_TRUE(out.IsEqual(s.rezultat, tol)) << s.ime;
        }
    }
}

// The part of a line inside a box, between two distinct points of its boundary.
TEST(Prava2d, PresekSaGabaritom)
{
    const CGabarit2d g(CTacka2d(0, 0), CTacka2d(2, 1));
    const struct
    {
        const char* ime;
        CPrava2d prava;
        bool nadjen;
        CDuz2d rezultat;
    } slucajevi[] = {
        {"horizontal", Prava(CTacka2d(5, 0.5), CTacka2d(-5, 0.5)), true, D(0, 0.5, 2, 0.5)},
        {"vertical", Prava(CTacka2d(1, 0), CTacka2d(1, 5)), true, D(1, 1, 1, 0)},
        {"along the top edge", Prava(CTacka2d(0, 1), CTacka2d(1, 1)), true, D(0, 1, 2, 1)},
        {"slanted", Prava(CTacka2d(0, 0), CTacka2d(2, 1)), true, D(0, 0, 2, 1)},
        {"steep", Prava(CTacka2d(0.5, 0), CTacka2d(1, 1)), true, D(0.5, 0, 1, 1)},
        {"through a corner only", Prava(CTacka2d(0, 0), CTacka2d(1, -1)), true, D(0, 0, 0, 0)},
        {"above", Prava(CTacka2d(0, 2), CTacka2d(1, 3)), false, CDuz2d()},
        {"horizontal below", Prava(CTacka2d(0, -1), CTacka2d(1, -1)), false, CDuz2d()},
    };
    for (auto const& s : slucajevi)
    {
        CDuz2d out;
        EXPECT_EQ(s.prava.PresekSaGabaritom(g, out, tol), s.nadjen) << s.ime;
        if (s.nadjen)
        {
            // IsMathEqual ignores the order of the ends, so this test fixes which part of the line
            // is inside but not the direction in which it is returned.
            EXPECT_TRUE(out.IsMathEqual(s.rezultat, tol)) << s.ime;
        }
    }
}
} // namespace

} // namespace Duz2dTests
