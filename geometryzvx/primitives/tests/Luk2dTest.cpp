/*
 * Tests the planar arc CLuk2d from construction through measures, points, tangents, intersections,
 * overlap and joining to editing. The helper Luk builds arcs from angles in degrees, so most
 * expectations reduce to angle arithmetic: a parameter along an arc is the angle walked divided by
 * the sweep. Direction matters throughout, since an arc walked backwards is a different arc for
 * IsEqual. Outputs are often preset to odd values to show whether a refused call left them alone.
 * The last test compares construction with an independently built AcGe arc over a grid of nearly
 * degenerate inputs.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace Luk2dTests
{
using std::numbers::pi;

namespace
{
CToler const& tol = CToler::gDefltTol;

// The arc of the circle about c with radius r from angle a0 to angle a1 (degrees); the
// direction follows the sign of a1 - a0.
CLuk2d Luk(double a0, double a1, CTacka2d c = CTacka2d(0, 0), double r = 1)
{
    const auto tacka = [&](double a)
    {
        a *= pi / 180;
        return CTacka2d(c.GetX() + r * std::cos(a), c.GetY() + r * std::sin(a));
    };
    // The middle point at (a0 + a1) / 2 is what settles which way round the arc goes and allows
    // sweeps above 180 degrees. The sweep must stay below a full circle, or the ends would
    // coincide. Angles may pass 360, as in 300 to 390.
    int err = 0;
    CLuk2d l(tacka(a0), tacka((a0 + a1) / 2), tacka(a1), err);
    // A non-fatal check is needed here, because the fatal gtest assertions work just in functions
    // returning void.
    EXPECT_EQ(err, 0);
    return l;
}

// Start, middle and end together fix both the shape and the direction of an arc. Comparison stops
// at the first point that differs, so the returned message describes that point.
testing::AssertionResult Tacke(CLuk2d const& l, CTacka2d const& p, CTacka2d const& m, CTacka2d const& q)
{
    testing::AssertionResult r = Blizu(l.GetTeme1(), p.GetX(), p.GetY());
    if (r) r = Blizu(l.SrednjaTacka(), m.GetX(), m.GetY());
    if (r) r = Blizu(l.GetTeme2(), q.GetX(), q.GetY());
    return r;
}

TEST(Luk2d, ConstructionFromThreePoints)
{
    // Starts at a nonzero value so that success has to write the 0.
    int err = 7;
    const CLuk2d l(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(l.GetSmer());
    EXPECT_NEAR(l.UgaonaDuzinaLuka(), pi, 1e-12);
    EXPECT_NEAR(l.Duzina(), pi, 1e-12);
    // The bulge is the tangent of a quarter of the sweep, tan(pi / 4) = 1 for a half circle, and
    // it is negative for counter-clockwise arcs.
    EXPECT_NEAR(l.GetZakrivljenost(), -1, 1e-12);
    EXPECT_TRUE(Blizu(l.GetCentar(), 0, 0));
    EXPECT_NEAR(l.GetRadius(), 1, 1e-12);
    EXPECT_EQ(l.tip(), CSegment2d::SG_LUK2D);

    // A middle point off the midpoint moves to it.
    const CLuk2d pomeren(CTacka2d(1, 0), CTacka2d(0.6, 0.8), CTacka2d(-1, 0), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(Tacke(pomeren, CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)));

    // These triples define no usable arc: no finite circle, a middle point 0.5e-4 off the chord, a
    // repeated point, or equal ends.
    const struct
    {
        const char* name;
        CTacka2d p, m, q;
    } neuspesni[] = {
        {"collinear", {0, 0}, {1, 1}, {2, 2}},
        {"nearly collinear", {0, 0}, {1, 0.00005}, {2, 0}},
        {"two equal points", {0, 0}, {0, 0}, {2, 2}},
        {"closed", {1, 0}, {-1, 0}, {1, 0}},
    };
    for (auto const& c : neuspesni)
    {
        SCOPED_TRACE(c.name);
        err = 0;
        const CLuk2d n(c.p, c.m, c.q, err);
        EXPECT_EQ(err, 1);
        // After a failed construction the object still holds a valid arc, the default upper half
        // of the unit circle.
        EXPECT_TRUE(Tacke(n, CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)));
        EXPECT_TRUE(n.GetSmer());
    }
}

TEST(Luk2d, ConstructionFromChordAndBulge)
{
    CLuk2d l;
    ASSERT_TRUE(l.Init(CTacka2d(1, 0), CTacka2d(-1, 0), 1));
    // A positive bulge goes clockwise: from (1, 0) through the bottom to (-1, 0).
    EXPECT_TRUE(Blizu(l.SrednjaTacka(), 0, -1));
    EXPECT_FALSE(l.GetSmer());
    EXPECT_NEAR(l.GetZakrivljenost(), 1, 1e-12);

    // The bulge comes back from the arc it built, for minor and major arcs both ways.
    for (double b : {0.2, -0.5, 2.0, -3.0, 1e-3})
    {
        SCOPED_TRACE(b);
        int err = 1;
        const CLuk2d k(CTacka2d(2, 1), CTacka2d(-1, 5), b, err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(k.GetZakrivljenost(), b, 1e-9);
        EXPECT_EQ(k.GetSmer(), b < 0);
        // For b = 2 this is 4 * atan(2), about 4.43 radians or 254 degrees. Magnitudes above 1
        // therefore give arcs longer than a half circle.
        EXPECT_NEAR(k.UgaonaDuzinaLuka(), 4 * std::atan(std::fabs(b)), 1e-9);
        EXPECT_TRUE(Blizu(k.GetTeme1(), 2, 1));
        EXPECT_TRUE(Blizu(k.GetTeme2(), -1, 5));
    }

    // Three reasons for refusal: a chord of 0.5e-4, no bulge at all, and a height above the chord
    // of 1 * 1e-5 / 2 = 0.5e-5.
    for (auto [p, q, b] :
         {std::tuple{CTacka2d(1, 1), CTacka2d(1.00005, 1), 1.0},
          std::tuple{CTacka2d(0, 0), CTacka2d(3, 0), 0.0},
          std::tuple{CTacka2d(0, 0), CTacka2d(1, 0), 1e-5}}) // within the tolerance of its chord
    {
        int err = 0;
        const CLuk2d n(p, q, b, err);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(Tacke(n, CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)));
    }
}

TEST(Luk2d, AnglesAndMeasures)
{
    // The start and end angles follow the walk and are brought into one turn, so -45 is reported
    // as 315 and -340 as 20. The sweep is unsigned: 350 to 10 runs clockwise through 340 degrees,
    // not through zero over 20.
    const struct
    {
        double a0, a1;
        double from, to, sweep;
    } cases[] = {
        {0, 90, 0, 90, 90},      {-45, 45, 315, 45, 90},  {90, 0, 90, 0, 90},
        {30, 330, 30, 330, 300}, {350, 10, 350, 10, 340}, {10, -340, 10, 20, 350},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a0 << " to " << c.a1);
        const CLuk2d l = Luk(c.a0, c.a1, CTacka2d(3, -2), 2);
        EXPECT_NEAR(l.GetFromAngle() * 180 / pi, c.from, 1e-9);
        EXPECT_NEAR(l.GetToAngle() * 180 / pi, c.to, 1e-9);
        EXPECT_NEAR(l.UgaonaDuzinaLuka() * 180 / pi, c.sweep, 1e-9);
        EXPECT_NEAR(l.Duzina(), 2 * c.sweep * pi / 180, 1e-9);
        EXPECT_EQ(l.GetSmer(), c.a1 > c.a0);
    }
    CDuz2d tetiva;
    Luk(0, 90).GetTetiva(tetiva);
    EXPECT_TRUE(tetiva.IsEqual(CDuz2d(CTacka2d(1, 0), CTacka2d(0, 1)), tol));
    CKrug2d krug;
    Luk(0, 90, CTacka2d(3, 4), 2).SadrzuciKrug(krug);
    EXPECT_TRUE(krug == CKrug2d(CTacka2d(3, 4), 2));
}

TEST(Luk2d, PointsAlongTheArc)
{
    const CLuk2d l = Luk(0, 180);
    EXPECT_TRUE(Blizu(l.Linear(0), 1, 0));
    EXPECT_TRUE(Blizu(l.Linear(0.5), 0, 1));
    EXPECT_TRUE(Blizu(l.GetTackaNaLuku(1), -1, 0));
    // Parameters outside 0 to 1 are not clamped but continue round the circle: 1.5 * 180 = 270
    // degrees.
    EXPECT_TRUE(Blizu(l.Linear(1.5), 0, -1));
    // The parameter runs in the arc's own direction, so a quarter of the way from 180 down to 0 is
    // at 135 degrees.
    EXPECT_TRUE(Blizu(Luk(180, 0).Linear(0.25), -std::sqrt(0.5), std::sqrt(0.5)));

    // ParamTacke writes a parameter even when it returns false. Points past an end get a value
    // 1e-8 inside the range, so they differ from a true end, while a point within tolerance of the
    // start gets 0 and not its own angle's 1.6e-5.
    const struct
    {
        const char* name;
        CTacka2d p;
        bool on;
        double t;
    } cases[] = {
        {"start", {1, 0}, true, 0},
        {"end", {-1, 0}, true, 1},
        {"near the start", {1, 0.00005}, true, 0},
        {"a quarter", {std::sqrt(0.5), std::sqrt(0.5)}, true, 0.25},
        {"off, nearest the start", {2, -1}, false, 1e-8},
        {"off, nearest the end", {-1.5, -0.5}, false, 0.99999999},
        {"off, above the middle", {0, 3}, false, 0.5},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An impossible parameter, so that a row in which nothing is written fails.
        double t = 99;
        EXPECT_EQ(l.ParamTacke(c.p, t, tol), c.on);
        EXPECT_NEAR(t, c.t, 1e-12);
    }
    EXPECT_TRUE(l.PripadaTacka(CTacka2d(0, 1.00005), tol));
    EXPECT_FALSE(l.PripadaTacka(CTacka2d(0, -1), tol));
    CTacka2d p;
    // The point lies past the start, so the nearest point is the start vertex and not a radial
    // projection, which would fall on the missing lower half.
    l.NajblizaTacka(CTacka2d(3, -1), p, tol);
    EXPECT_TRUE(Blizu(p, 1, 0));
    EXPECT_NEAR(l.OdstojanjeDoTacke(CTacka2d(0, 3), tol), 2, 1e-12);
}

TEST(Luk2d, TangentsAndNormals)
{
    const CLuk2d ccw = Luk(0, 180), cw = Luk(180, 0);
    const CTacka2d p(0, 1);
    // The tangent points along the walk, so the same point gives opposite vectors for the two
    // directions.
    EXPECT_TRUE(Blizu(ccw.TangentaNaTacku(p, tol), -1, 0));
    EXPECT_TRUE(Blizu(cw.TangentaNaTacku(p, tol), 1, 0));
    // The point need not lie on the arc: (0, -3) gives the unit vector from the centre towards it.
    EXPECT_TRUE(Blizu(cw.NormalaUTacki(CTacka2d(0, -3)), 0, -1));
    CPrava2d prava;
    ASSERT_TRUE(cw.Tangenta(p, prava, tol));
    EXPECT_TRUE(Blizu(prava.GetVektor(), 1, 0));
    EXPECT_NEAR(prava.OdstojanjeDoTacke(CTacka2d(5, 1), tol), 0, 1e-12);
    // (0, -1) is on the circle but not on this arc, which is enough for refusal.
    EXPECT_FALSE(cw.Tangenta(CTacka2d(0, -1), prava, tol));

    CTacka2d t1(9, 9), t2(9, 9);
    EXPECT_EQ(ccw.GetTangentneTacke(CTacka2d(0, 0), t1, t2, tol), 0u);
    // A point within tolerance of the circle is its own tangent point and is returned unchanged,
    // here even though the arc covers the opposite half.
    EXPECT_EQ(ccw.GetTangentneTacke(CTacka2d(0, -1.00005), t1, t2, tol), 1u);
    EXPECT_TRUE(Blizu(t1, 0, -1.00005));
    // From (2, 0) the tangents touch the circle at 60 degrees either side; only the upper one
    // lies on the upper half.
    const double s = std::sqrt(0.75);
    EXPECT_EQ(ccw.GetTangentneTacke(CTacka2d(2, 0), t1, t2, tol), 1u);
    EXPECT_TRUE(Blizu(t1, 0.5, s));
    EXPECT_EQ(Luk(-90, 90).GetTangentneTacke(CTacka2d(2, 0), t1, t2, tol), 2u);
    // Which of the two points comes first is not assumed, so they are told apart by the sign of y.
    EXPECT_TRUE(Blizu(t1.GetY() > 0 ? t1 : t2, 0.5, s));
    EXPECT_TRUE(Blizu(t1.GetY() > 0 ? t2 : t1, 0.5, -s));
}

TEST(Luk2d, PripadaTackaOdsecku)
{
    // The segment between a half circle and its vertical chord, right of the y axis.
    const CLuk2d desni = Luk(-90, 90, CTacka2d(0, 0), 2), gornji = Luk(0, 180, CTacka2d(0, 0), 2);
    // The result is 2 inside the region or on the arc, 1 on the chord and 0 outside. An end of the
    // arc is also on the chord and gives 1, as (-2, 0) does. In the last row the chord lies at y =
    // sqrt(2), so (0, 1) is below it.
    const struct
    {
        // A reference member: the temporary arc in the last row lives as long as the table because
        // it is bound within the braces of an aggregate.
        CLuk2d const& l;
        CTacka2d p;
        unsigned int u;
    } cases[] = {
        {desni, {1, 0.5}, 2},   {desni, {0, 0.5}, 1}, {desni, {-1, 0.5}, 0},
        {desni, {3, 0}, 0},     {desni, {2, 0}, 2},   {gornji, {0.5, 1}, 2},
        {gornji, {0.5, -1}, 0}, {gornji, {-2, 0}, 1}, {Luk(45, 135, {0, 0}, 2), {0, 1}, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.p.GetX() << ", " << c.p.GetY());
        EXPECT_EQ(c.l.PripadaTackaOdsecku(c.p, tol), c.u);
    }
}

TEST(Luk2d, CircularSegment)
{
    // The list mixes sweeps of 180, 90, 280 and 290 degrees, the last one clockwise, so that the
    // region larger than a half disc and the reversed direction are both covered.
    const struct
    {
        double a0, a1;
    } cases[] = {{0, 180}, {0, 90}, {20, 300}, {90, -200}};
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a0 << " to " << c.a1);
        const CLuk2d l = Luk(c.a0, c.a1, CTacka2d(1, 2), 3);
        // The area and centroid of the points of the disc on the arc's side of the chord.
        double povrsina = 0, sx = 0, sy = 0;
        // The grid covers the square around the circle, x from -2 to 4 and y from -1 to 5, and
        // samples the middle of each cell. Membership thus serves as an independent reference for
        // the closed formulas, to within the grid's error.
        const double h = 0.01;
        for (double x = -2 + h / 2; x < 4; x += h)
            for (double y = -1 + h / 2; y < 5; y += h)
                if (l.PripadaTackaOdsecku(CTacka2d(x, y), tol) == 2)
                    povrsina += h * h, sx += x * h * h, sy += y * h * h;
        EXPECT_NEAR(l.PovrsinaOdsecka(), povrsina, 0.05);
        EXPECT_TRUE(Blizu(l.GetTezisteOdsecka(tol), sx / povrsina, sy / povrsina, 0.01));
    }
    EXPECT_NEAR(Luk(0, 180).PovrsinaOdsecka(), pi / 2, 1e-12);
    // The centroid of a half disc of radius 1 lies 4 / (3 * pi), about 0.424, from its centre.
    EXPECT_TRUE(Blizu(Luk(0, 180).GetTezisteOdsecka(tol), 0, 4 / (3 * pi)));
}

TEST(Luk2d, Extents)
{
    // The ends alone do not bound an arc: 0 to 180 has both ends at y = 0 but reaches y = 1 at 90
    // degrees. From 30 to 60 no axis is crossed and the ends suffice, while -100 to 190 passes all
    // four axis points and fills the whole square.
    const struct
    {
        double a0, a1;
        double x0, x1, y0, y1;
    } cases[] = {
        {0, 90, 0, 1, 0, 1},       {90, 0, 0, 1, 0, 1},
        {0, 180, -1, 1, 0, 1},     {180, 0, -1, 1, 0, 1},
        {0, -180, -1, 1, -1, 0},   {30, 60, std::cos(pi / 3), std::cos(pi / 6), 0.5, std::sin(pi / 3)},
        {-100, 190, -1, 1, -1, 1},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a0 << " to " << c.a1);
        CGabarit2d g;
        Luk(c.a0, c.a1).GetGabarit(g);
        EXPECT_TRUE(Blizu(g.GetMinTeme(), c.x0, c.y0));
        EXPECT_TRUE(Blizu(g.GetMaxTeme(), c.x1, c.y1));
    }
}

TEST(Luk2d, IntersectionsWithLines)
{
    const CLuk2d l = Luk(0, 180);
    // The two parameters belong to the arc, but in these rows the points come in the order met
    // along the segment. The segment at y = 0.5 runs left to right and meets the arc at 150
    // degrees first, then at 30, giving 5/6 and 1/6.
    const struct
    {
        const char* name;
        CDuz2d d;
        int n;
        double t1, t2;
    } cases[] = {
        {"through both ends", CDuz2d(CTacka2d(-2, 0), CTacka2d(2, 0)), 2, 1, 0},
        {"through the middle", CDuz2d(CTacka2d(0, 0), CTacka2d(0, 3)), 1, 0.5, 0},
        {"crossing twice", CDuz2d(CTacka2d(-2, 0.5), CTacka2d(2, 0.5)), 2, 5.0 / 6, 1.0 / 6},
        {"touching at the top", CDuz2d(CTacka2d(-2, 1), CTacka2d(2, 1)), 1, 0.5, 0},
        {"under it", CDuz2d(CTacka2d(-2, -0.5), CTacka2d(2, -0.5)), 0, 0, 0},
        {"too short", CDuz2d(CTacka2d(-0.5, 0.5), CTacka2d(0.5, 0.5)), 0, 0, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka2d p1, p2;
        // The value -7 cannot be a parameter of a point on the arc, so it shows that t2 is not
        // touched when fewer than two points are found.
        double t1 = -7, t2 = -7;
        EXPECT_EQ(l.PreseciSaDuzi(c.d, p1, p2, t1, t2, tol), c.n);
        if (c.n >= 1)
        {
            EXPECT_NEAR(t1, c.t1, 1e-9);
        }
        if (c.n == 2)
        {
            EXPECT_NEAR(t2, c.t2, 1e-9);
        }
        if (c.n < 2)
        {
            EXPECT_EQ(t2, -7);
        }
        EXPECT_EQ(l.DaLiSeSeku(&c.d, tol), c.n > 0);
        CTacka2d q1, q2;
        // The infinite line can meet the arc where the segment does not reach, as in the "too
        // short" row, so the segment's count is just a lower bound.
        EXPECT_GE(l.PreseciSaPravom(c.d.GetPrava(tol), q1, q2, tol), c.n);
    }
    EXPECT_TRUE(l.DodirivanjeSaDuzi(CDuz2d(CTacka2d(-2, 1), CTacka2d(2, 1)), tol));
    // A segment that passes through the arc at a single point does not count as touching it.
    EXPECT_FALSE(l.DodirivanjeSaDuzi(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 3)), tol));
    int err = 0;
    // The line x = 1 touches the circle at (1, 0), the arc's start, so an end of the arc is enough
    // for tangency.
    EXPECT_TRUE(l.PravaTangenta(CPrava2d(CTacka2d(1, 5), CTacka2d(1, 6), err, tol), tol));
    EXPECT_FALSE(l.PravaTangenta(CPrava2d(CTacka2d(-2, 0.5), CTacka2d(2, 0.5), err, tol), tol));
    // The line y = -1 touches the circle where the arc is not.
    CTacka2d q1, q2;
    EXPECT_EQ(l.PreseciSaPravom(CPrava2d(CTacka2d(0, -1), CTacka2d(1, -1), err, tol), q1, q2, tol), 0);
}

TEST(Luk2d, IntersectionsOfArcs)
{
    const CLuk2d gornji = Luk(0, 180);
    // Arcs of the same circle report points just in the rows where both pairs of ends meet. An
    // overlap has no isolated points to give, and a single common end also yields 0. For different
    // circles a point must lie on both arcs: with the centre at (1, 0) the circles cross at (0.5,
    // sqrt(0.75)) and its mirror image, and the upper half holds just the first.
    const struct
    {
        const char* name;
        CLuk2d b;
        int n;
    } cases[] = {
        {"the lower half", Luk(180, 360), 2},
        {"the lower half walked back", Luk(0, -180), 2},
        {"itself", gornji, 0},
        {"itself reversed", Luk(180, 0), 0},
        {"overlapping on the circle", Luk(90, 270), 0},
        {"touching at an end on the circle", Luk(180, 270), 0},
        {"crossing circle", Luk(90, 270, CTacka2d(1, 0)), 1},
        {"crossing circle, one point on both arcs", Luk(0, 180, CTacka2d(1, 0)), 1},
        {"crossing circle, two points on both arcs", Luk(180, 360, CTacka2d(0, 1)), 2},
        {"another circle touching", Luk(0, 180, CTacka2d(3, 0), 2), 1},
        {"apart", Luk(0, 180, CTacka2d(5, 0)), 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka2d p1(9, 9), p2(9, 9);
        // The static call, the member taking any segment and the yes-or-no query must agree on
        // each row.
        EXPECT_EQ(CLuk2d::PreseciLukova(gornji, c.b, p1, p2, tol), c.n);
        EXPECT_EQ(gornji.PreseciSaSegmentom(c.b, p1, p2, tol), c.n);
        EXPECT_EQ(gornji.DaLiSeSeku(&c.b, tol), c.n > 0);
    }
    CTacka2d p1, p2;
    ASSERT_EQ(CLuk2d::PreseciLukova(gornji, Luk(180, 360), p1, p2, tol), 2);
    EXPECT_TRUE(Blizu(p1, 1, 0));
    EXPECT_TRUE(Blizu(p2, -1, 0));

    // With parameters, arcs of one circle give nothing at all.
    double t1 = -7, t2 = -7;
    // Reset because the call above wrote real points, which would hide a write by the next one.
    p1.Set(9, 9);
    EXPECT_EQ(CLuk2d::PreseciLukova(gornji, Luk(180, 360), p1, p2, t1, t2, tol), 0);
    EXPECT_TRUE(Blizu(p1, 9, 9));
    EXPECT_EQ(t1, -7);
    ASSERT_EQ(CLuk2d::PreseciLukova(gornji, Luk(90, 270, CTacka2d(1, 0)), p1, p2, t1, t2, tol), 1);
    EXPECT_TRUE(Blizu(p1, 0.5, std::sqrt(0.75)));
    // The crossing is at 60 degrees of a 180 degree sweep.
    EXPECT_NEAR(t1, 1.0 / 3, 1e-9);
    // The circles cross at (-1, 0) and (0, -1), and the upper half holds the first. It is the
    // arc's end, so the parameter is compared exactly with 1.
    ASSERT_EQ(CLuk2d::PreseciLukova(gornji, Luk(-90, 90, CTacka2d(-1, -1)), p1, p2, t1, t2, tol), 1);
    EXPECT_EQ(t1, 1);

    // Touching requires two different circles that are tangent. Crossing at two points does not
    // qualify, nor does sharing an end on the same circle.
    EXPECT_TRUE(gornji.DodirivanjeSaLukom(Luk(0, 180, CTacka2d(3, 0), 2), tol));
    EXPECT_FALSE(gornji.DodirivanjeSaLukom(Luk(180, 360, CTacka2d(0, 1)), tol));
    EXPECT_FALSE(gornji.DodirivanjeSaLukom(Luk(180, 270), tol));
}

TEST(Luk2d, SeceGabarit)
{
    const CLuk2d l = Luk(0, 90);
    // The box is tested against the arc itself, not its circle or its disc. The box on the other
    // side does cross the circle, but in a part that this arc leaves out. The box up to (0.5, 0.5)
    // stays about 0.71 from the centre and never reaches radius 1.
    const struct
    {
        const char* name;
        CGabarit2d g;
        bool sece;
    } cases[] = {
        {"around it", CGabarit2d(CTacka2d(-0.5, -0.5), CTacka2d(2, 2)), true},
        {"its own extents", CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 1)), true},
        {"across its middle", CGabarit2d(CTacka2d(0.6, 0.6), CTacka2d(2, 2)), true},
        {"inside the circle", CGabarit2d(CTacka2d(0.1, 0.1), CTacka2d(0.5, 0.5)), false},
        {"on the other side of the circle", CGabarit2d(CTacka2d(-2, -2), CTacka2d(-0.5, 0.5)), false},
        {"beyond it", CGabarit2d(CTacka2d(1.5, 1.5), CTacka2d(2, 2)), false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l.SeceGabarit(c.g, tol), c.sece);
    }
}

TEST(Luk2d, ComparisonsAndEditing)
{
    // IsEqual distinguishes the two directions; IsMathEqual compares the curve and ignores the way
    // it is walked.
    const CLuk2d l = Luk(0, 90), obrnut = Luk(90, 0);
    EXPECT_TRUE(l == Luk(0, 90));
    EXPECT_TRUE(l != obrnut);
    EXPECT_FALSE(l.IsEqual(obrnut, tol));
    EXPECT_TRUE(l.IsMathEqual(obrnut, tol));
    EXPECT_TRUE(l.IsNotMathEqual(Luk(0, 91), tol));

    CLuk2d k(l);
    k.Obrni();
    EXPECT_TRUE(k.IsEqual(obrnut, tol));
    EXPECT_FALSE(k.GetSmer());

    CTransform2d t;
    t.SetKoef(0, 0, -1); // the mirror in the y axis
    // The combined map is x to 5 - x, so the start (1, 0) goes to (4, 0) and the end (0, 1) to (5,
    // 1).
    t.Transliraj(CVektor2d(5, 0));
    k = l;
    k.Transformisi(t);
    // A mirror reverses orientation, so the counter-clockwise arc must come out clockwise while
    // its start remains its start.
    EXPECT_FALSE(k.GetSmer());
    EXPECT_TRUE(Tacke(k, CTacka2d(4, 0), CTacka2d(5 - std::sqrt(0.5), std::sqrt(0.5)), CTacka2d(5, 1)));
    EXPECT_TRUE(Blizu(k.GetCentar(), 5, 0));
}

TEST(Luk2d, ProduziSegment)
{
    // The amount d is a length along the arc, not an angle: on radius 2 a length of pi adds 90
    // degrees. Positive values lengthen and negative ones shorten, at the start when odPocetka is
    // 1 and at the end when it is 0. A request that would use up the whole arc or close the circle
    // returns 0 and leaves the arc as it was, while a zero amount succeeds.
    const struct
    {
        const char* name;
        CLuk2d l;
        double d;
        int odPocetka, rezultat;
        CLuk2d posle;
    } cases[] = {
        {"nothing", Luk(0, 90), 0, 1, 1, Luk(0, 90)},
        {"lengthen the start", Luk(0, 90), pi / 2, 1, 1, Luk(-90, 90)},
        {"lengthen the end", Luk(0, 90), pi / 2, 0, 1, Luk(0, 180)},
        {"lengthen a clockwise start", Luk(90, 0, CTacka2d(1, 1), 2), pi, 1, 1,
         Luk(180, 0, CTacka2d(1, 1), 2)},
        {"shorten the start", Luk(0, 90), -pi / 4, 1, 1, Luk(45, 90)},
        {"shorten the end", Luk(90, 0), -pi / 6, 0, 1, Luk(90, 30)},
        {"shorten by the length", Luk(0, 90), -pi / 2, 1, 0, Luk(0, 90)},
        {"shorten by more", Luk(0, 90), -2, 0, 0, Luk(0, 90)},
        {"close the circle", Luk(0, 350), 10 * pi / 180, 1, 0, Luk(0, 350)},
        {"beyond the circle", Luk(0, 350), pi, 0, 0, Luk(0, 350)},
    };
    // Copied by value because ProduziSegment changes the arc in place and the table is const.
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.l.ProduziSegment(c.d, c.odPocetka, tol), c.rezultat);
        EXPECT_TRUE(c.l.IsEqual(c.posle, CToler(1e-9, 1e-9, 1e-9, nullptr)));
    }
}

const double kS = std::sqrt(0.5);

TEST(Luk2d, Podela)
{
    const CLuk2d polukrug = Luk(0, 180);
    CLuk2d prvi, drugi;
    ASSERT_TRUE(polukrug.Podela(CTacka2d(0, 1), prvi, drugi, tol));
    EXPECT_TRUE(Tacke(prvi, CTacka2d(1, 0), CTacka2d(kS, kS), CTacka2d(0, 1)));
    EXPECT_TRUE(Tacke(drugi, CTacka2d(0, 1), CTacka2d(-kS, kS), CTacka2d(-1, 0)));

    // A clockwise arc keeps its direction in both pieces.
    ASSERT_TRUE(Luk(90, -90).Podela(CTacka2d(1, 0), prvi, drugi, tol));
    EXPECT_TRUE(prvi.IsEqual(Luk(90, 0), tol));
    EXPECT_TRUE(drugi.IsEqual(Luk(0, -90), tol));

    // At a vertex or off the arc: the outputs stay as they were.
    const CLuk2d a = Luk(10, 20), b = Luk(30, 40);
    for (CTacka2d const& p : {CTacka2d(1, 0), CTacka2d(-1, 0), CTacka2d(0, -1), CTacka2d(0, 0.5)})
    {
        // Refilled for each point, so an output changed by one refusal cannot pass or fail on
        // account of another.
        prvi = a, drugi = b;
        EXPECT_FALSE(polukrug.Podela(p, prvi, drugi, tol));
        EXPECT_TRUE(prvi.IsEqual(a, tol));
        EXPECT_TRUE(drugi.IsEqual(b, tol));
    }
}

// Arcs of one circle overlap when they share more than a point; UzajamnoPreklapanjeLukova
// gives where each is cut by the other's ends.
TEST(Luk2d, PreklapanjeLukova)
{
    // The lists hold the parameters at which an arc is cut by the other's ends. For 0 to 90
    // against 20 to 70 these are 20/90 and 70/90 on the first arc and none on the second. A
    // reversed copy overlaps completely but cuts nothing, since its ends coincide with the
    // other's.
    const struct
    {
        const char* ime;
        CLuk2d a, b;
        bool preklapanje, presecen;
        std::vector<double> ta, tb;
    } slucajevi[] = {
        {"touching", Luk(0, 90), Luk(90, 180), false, false, {}, {}},
        {"partly", Luk(0, 90), Luk(45, 135), true, true, {0.5}, {0.5}},
        {"reversed copy", Luk(0, 90), Luk(90, 0), true, false, {}, {}},
        {"inside", Luk(0, 90), Luk(20, 70), true, true, {2.0 / 9, 7.0 / 9}, {}},
        {"two ends in common", Luk(0, 180), Luk(180, 360), false, false, {}, {}},
        {"apart", Luk(0, 90), Luk(180, 270), false, false, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.a.PreklapanjeLukova(s.b, tol), s.preklapanje) << s.ime;
        // Counts start at -1, so a zero in the results must have been written by the call.
        int na = -1, nb = -1;
        double ta[2] = {}, tb[2] = {};
        EXPECT_EQ(CLuk2d::UzajamnoPreklapanjeLukova(s.a, s.b, na, nb, ta, tb, tol), s.presecen) << s.ime;
        // These size checks are fatal because the loops below index the expected lists with the
        // returned counts.
        ASSERT_EQ(na, (int)s.ta.size()) << s.ime;
        ASSERT_EQ(nb, (int)s.tb.size()) << s.ime;
        for (int i = 0; i < na; ++i)
            EXPECT_NEAR(ta[i], s.ta[i], 1e-9) << s.ime;
        for (int i = 0; i < nb; ++i)
            EXPECT_NEAR(tb[i], s.tb[i], 1e-9) << s.ime;
    }
    // Different circles: the counts stay as they were.
    const CLuk2d veci = Luk(0, 90, CTacka2d(0, 0), 2);
    EXPECT_FALSE(Luk(0, 90).PreklapanjeLukova(veci, tol));
    int na = -1, nb = -1;
    double ta[2], tb[2];
    EXPECT_FALSE(CLuk2d::UzajamnoPreklapanjeLukova(Luk(0, 90), veci, na, nb, ta, tb, tol));
    EXPECT_EQ(na, -1);
    EXPECT_EQ(nb, -1);
}

TEST(Luk2d, PresekIPreklapanje)
{
    // What is left of the first arc, what is left of the second, and what they share.
    struct SRezultat
    {
        std::vector<CLuk2d> ostatakOvog, ostatakDrugog, zajednicki;
    };
    const auto presek = [](CLuk2d const& a, CLuk2d const& b, bool& ok)
    {
        // Three counts go with six arcs taken in pairs: slots 0 and 1 for the rest of this arc, 2
        // and 3 for the rest of the other, 4 and 5 for the common part.
        int n[3] = {-1, -1, -1};
        CLuk2d l[6];
        ok = a.PresekIPreklapanje(b, n[0], l[0], l[1], n[1], l[2], l[3], n[2], l[4], l[5], tol);
        SRezultat r;
        std::vector<CLuk2d>* liste[3] = {&r.ostatakOvog, &r.ostatakDrugog, &r.zajednicki};
        // Two slots per list is the most that can be copied, whatever count comes back. The counts
        // have to be zero or more even on refusal, since they set the end of the copied range.
        for (int i = 0; i < 3; ++i)
            liste[i]->assign(l + 2 * i, l + 2 * i + std::min(n[i], 2));
        return r;
    };
    // Order and direction both count, so the expected pieces have to be listed along their own
    // arc.
    const auto jednaki = [](std::vector<CLuk2d> const& a, std::vector<CLuk2d> const& b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i].IsEqual(b[i], tol)) return false;
        return true;
    };
    // Leftover pieces keep the direction of the arc they come from, and common pieces take that of
    // the first. With 270 to 90 clockwise as the second arc, its leftover is 270 to 180, while the
    // common part runs 90 to 180. Arcs of one circle that lie apart still succeed, with an empty
    // common list.
    const struct
    {
        const char* ime;
        CLuk2d a, b;
        SRezultat r;
    } slucajevi[] = {
        {"partly", Luk(0, 180), Luk(90, 270), {{Luk(0, 90)}, {Luk(180, 270)}, {Luk(90, 180)}}},
        {"inside", Luk(0, 180), Luk(45, 90), {{Luk(0, 45), Luk(90, 180)}, {}, {Luk(45, 90)}}},
        {"reversed copy", Luk(0, 90), Luk(90, 0), {{}, {}, {Luk(0, 90)}}},
        {"opposite directions", Luk(0, 180), Luk(270, 90), {{Luk(0, 90)}, {Luk(270, 180)}, {Luk(90, 180)}}},
        {"apart", Luk(0, 90), Luk(180, 270), {{Luk(0, 90)}, {Luk(180, 270)}, {}}},
    };
    for (auto const& s : slucajevi)
    {
        bool ok = false;
        const SRezultat r = presek(s.a, s.b, ok);
        EXPECT_TRUE(ok) << s.ime;
        EXPECT_TRUE(jednaki(r.ostatakOvog, s.r.ostatakOvog)) << s.ime;
        EXPECT_TRUE(jednaki(r.ostatakDrugog, s.r.ostatakDrugog)) << s.ime;
        EXPECT_TRUE(jednaki(r.zajednicki, s.r.zajednicki)) << s.ime;
    }
    bool ok = true;
    // One centre but different radii: the call is refused and the lists come back empty.
    const SRezultat r = presek(Luk(0, 90), Luk(0, 90, CTacka2d(0, 0), 2), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(r.ostatakOvog.empty() && r.ostatakDrugog.empty() && r.zajednicki.empty());
}

// The first common point along this arc, crossing or on one circle.
TEST(Luk2d, PresekIpreklapanjeSaLukom)
{
    const double s3 = std::sqrt(3.0) / 2;
    // The parameter is measured on arc a, so reversing a changes which crossing is first: 30
    // degrees from the right, or 150 from the left, both at 30/180 = 1/6. On a common circle the
    // candidates are the other arc's ends, so 135 to 45 gives its end at 45 and a parameter of
    // 0.25.
    const struct
    {
        const char* ime;
        CLuk2d a, b;
        bool nadjena;
        double t, x, y;
    } slucajevi[] = {
        {"one crossing", Luk(0, 180), Luk(90, 270, CTacka2d(1, 0)), true, 1.0 / 3, 0.5, s3},
        {"two crossings", Luk(0, 180), Luk(180, 360, CTacka2d(0, 1)), true, 1.0 / 6, s3, 0.5},
        {"two crossings, reversed", Luk(180, 0), Luk(180, 360, CTacka2d(0, 1)), true, 1.0 / 6, -s3, 0.5},
        {"one circle, the other's start", Luk(0, 180), Luk(90, 270), true, 0.5, 0, 1},
        {"one circle, the earlier end", Luk(0, 180), Luk(135, 45), true, 0.25, kS, kS},
        {"one circle, apart", Luk(0, 90), Luk(180, 270), false, 0, 0, 0},
        {"one centre, another radius", Luk(0, 90), Luk(0, 90, CTacka2d(0, 0), 2), false, 0, 0, 0},
        {"no crossing", Luk(0, 90), Luk(0, 90, CTacka2d(5, 0)), false, 0, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        CTacka2d p(7, 7);
        double t = -1;
        EXPECT_EQ(s.a.PresekIpreklapanjeSaLukom(s.b, p, t, tol), s.nadjena) << s.ime;
        if (!s.nadjena)
        {
            // When nothing is found the parameter is left as the caller set it, and the point has
            // no expected value to compare.
            EXPECT_EQ(t, -1) << s.ime;
            continue;
        }
        EXPECT_NEAR(t, s.t, 1e-9) << s.ime;
        EXPECT_TRUE(Blizu(p, s.x, s.y)) << s.ime;
    }
}

TEST(Luk2d, SpojiLukove)
{
    // The joined arc keeps the direction of a: 180 to 90 joined with 0 to 90 gives 180 to 0,
    // clockwise. A union that covers the full circle is refused, as 0 to 270 with 180 to 450 would
    // be. In rows that are refused, the last column is a filler that is not read.
    const struct
    {
        const char* ime;
        CLuk2d a, b;
        bool spojeni;
        CLuk2d rezultat;
    } slucajevi[] = {
        {"end to start", Luk(0, 90), Luk(90, 180), true, Luk(0, 180)},
        {"start to end", Luk(90, 180), Luk(0, 90), true, Luk(0, 180)},
        {"clockwise with counter-clockwise", Luk(180, 90), Luk(0, 90), true, Luk(180, 0)},
        {"closing the circle", Luk(0, 180), Luk(180, 360), false, CLuk2d()},
        {"apart", Luk(0, 90), Luk(180, 270), false, CLuk2d()},
        {"reversed copy", Luk(0, 90), Luk(90, 0), true, Luk(0, 90)},
        {"inside", Luk(20, 70), Luk(0, 90), true, Luk(0, 90)},
        {"around", Luk(0, 90), Luk(20, 70), true, Luk(0, 90)},
        {"overlapping", Luk(0, 90), Luk(45, 135), true, Luk(0, 135)},
        {"over the zero angle", Luk(300, 390), Luk(0, 60), true, Luk(-60, 60)},
        {"overlapping all round", Luk(0, 270), Luk(180, 450), false, CLuk2d()},
        {"another circle", Luk(0, 90), Luk(90, 180, CTacka2d(0, 0), 2), false, CLuk2d()},
    };
    for (auto const& s : slucajevi)
    {
        // This short arc is not the expected result of a row, so finding it afterwards shows that
        // a refusal wrote nothing.
        CLuk2d out = Luk(200, 210);
        EXPECT_EQ(s.a.SpojiLukove(s.b, out, tol), s.spojeni) << s.ime;
        EXPECT_TRUE(out.IsEqual(s.spojeni ? s.rezultat : Luk(200, 210), tol)) << s.ime;
    }
}

TEST(Luk2d, KomplementIPoluprecnik)
{
    CLuk2d out;
    ASSERT_EQ(Luk(0, 180).GetKomplementarniLuk(out, tol), 1);
    EXPECT_TRUE(Tacke(out, CTacka2d(-1, 0), CTacka2d(0, -1), CTacka2d(1, 0)));
    // The complement starts where the arc ends and continues in the same direction, so together
    // they make one full turn.
    ASSERT_EQ(Luk(0, 90).GetKomplementarniLuk(out, tol), 1);
    EXPECT_TRUE(out.IsEqual(Luk(90, 360), tol));

    CLuk2d l = Luk(0, 180);
    // The centre, the angles and the direction stay, and the three points move along their radii.
    EXPECT_EQ(l.PostaviPoluprecnik(2, tol), 1);
    EXPECT_TRUE(Tacke(l, CTacka2d(2, 0), CTacka2d(0, 2), CTacka2d(-2, 0)));
    CLuk2d pomeren = Luk(90, 0, CTacka2d(3, 4), 5);
    EXPECT_EQ(pomeren.PostaviPoluprecnik(1, tol), 1);
    EXPECT_TRUE(pomeren.IsEqual(Luk(90, 0, CTacka2d(3, 4), 1), tol));
    // Zero, a radius below the tolerance and a negative one are all refused, and the arc keeps the
    // radius 2 set above.
    for (double r : {0.0, 1e-5, -3.0})
    {
        EXPECT_EQ(l.PostaviPoluprecnik(r, tol), 0);
        EXPECT_TRUE(Tacke(l, CTacka2d(2, 0), CTacka2d(0, 2), CTacka2d(-2, 0)));
    }
}
} // namespace

} // namespace Luk2dTests

namespace Luk2dTests
{
namespace
{
// Arcs about the point tolerance in chord and bulge, small and large, near and far from the
// origin, both ways: built exactly when the three points are not collinear and their circle's
// arc has ends, middle and bulge apart by more than the tolerance.
TEST(Luk2d, GradiSeKadaNijeIzrodjen)
{
    // The mismatches, the cases expected to be refused and the total are counted, so the whole
    // grid is judged at the end instead of stopping or reporting at single points.
    int razlicitih = 0, izrodjenih = 0, slucajeva = 0;
    // The grid has 2 * 7 * 11 * 2 = 308 cases. The chords cluster around small multiples of the
    // tolerance, where acceptance is decided, and the shift of 5e3 repeats them where rounding of
    // the coordinates is coarser.
    for (double pomak : {0.0, 5e3})
        for (double tetiva : {1e-4, 2e-4, 3.9e-4, 4.1e-4, 1e-3, 1.0, 300.0})
            for (double f : {0.0, 0.2, 0.5, 0.99, 1.0, 1.01, 2.0, 2.5, 10.0, 1e3, 1e5})
                for (int strana : {-1, 1})
                {
                    // The bulge in multiples of the tolerance, up to a half circle.
                    const double h = std::min(f * 1e-4, tetiva / 2) * strana;
                    // The middle point sits straight above or below the centre of the chord. Its
                    // height is capped at half the chord, so a chord of 1e-3 with f = 10 gets
                    // 5e-4, not 1e-3.
                    const CTacka2d p(pomak, -pomak), q(pomak + tetiva, -pomak),
                        m(pomak + tetiva / 2, -pomak + h);
                    // The reference arc is built by AcGe from the same points, passed as start,
                    // middle and end.
                    const AcGeCircArc2d krug =
                        AcGeCircArc2d().set(p.GetAcGePoint(), m.GetAcGePoint(), q.GetAcGePoint());
                    const bool ocekivano =
                        CTacka2d::Nekolinearne(p, m, q, tol) && !krug.isDegenerate(tol.GetAcGeTol());
                    CLuk2d l;
                    // The comparison is evaluated before the addition, so a disagreement adds 1
                    // and an agreement adds 0.
                    razlicitih += l.Init(p, m, q, tol) != ocekivano;
                    izrodjenih += !ocekivano;
                    slucajeva++;
                }
    EXPECT_EQ(0, razlicitih);
    // Both outcomes must occur in the grid; otherwise an Init that gives the same answer for any
    // input could pass.
    EXPECT_GT(izrodjenih, 0);
    EXPECT_LT(izrodjenih, slucajeva);
}
} // namespace
} // namespace Luk2dTests
