/*
 * Checks spatial curves, planes and transformation matrices against values worked out by hand, and
 * finally how an AcDbArc behaves under a transformation. Related shapes go through tables of named
 * cases, some holding base class references so that different curve types share one loop. The
 * tolerance kTol goes into the geometry calls, while EXPECT_POINT compares points to 1e-9. A
 * successful overlap hands over an object that the tests put under a unique_ptr.
 */
#include "host/AcDbArc.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"
#include "host/ge/AcGeRay3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace GeCurveTests
{
using std::numbers::pi;

namespace
{
AcGeTol Tol(double point)
{
    AcGeTol tol;
    tol.setEqualPoint(point);
    tol.setEqualVector(point);
    return tol;
}

const AcGeTol kTol = Tol(1e-4);

// The expression text goes into the message because a failure is reported at the line inside
// ExpectPoint, not at the caller. Commas inside parentheses are fine in an argument, but a braced
// list such as {1, 0, 0} would be split.
#define EXPECT_POINT(p, q) ExpectPoint((p), (q), #p)
void ExpectPoint(AcGePoint3d const& p, AcGePoint3d const& q, const char* what)
{
    EXPECT_LE(p.distanceTo(q), 1e-9) << what << ": (" << p.x << ", " << p.y << ", " << p.z << ") != (" << q.x
                                     << ", " << q.y << ", " << q.z << ")";
}

// Collinear segments that share just the end (4, 0, 0) meet here, while the planar test expects a
// miss for the same layout. Overlapping ones have no single common point.
TEST(AcGeLinear, IntersectionsOfLinesAndSegments)
{
    const AcGeLineSeg3d x(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    struct
    {
        const char* name;
        AcGeLineSeg3d other;
        bool found;
        AcGePoint3d p;
    } const cases[] = {
        {"crossing", AcGeLineSeg3d(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0)), true, AcGePoint3d(1, 0, 0)},
        {"skew within the tolerance", AcGeLineSeg3d(AcGePoint3d(1, -1, 5e-5), AcGePoint3d(1, 1, 5e-5)), true,
         AcGePoint3d(1, 0, 0)},
        {"skew", AcGeLineSeg3d(AcGePoint3d(1, -1, 1), AcGePoint3d(1, 1, 1)), false, {}},
        {"short of this one", AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 2, 0)), false, {}},
        {"past its end", AcGeLineSeg3d(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0)), false, {}},
        {"collinear, end to end", AcGeLineSeg3d(AcGePoint3d(6, 0, 0), AcGePoint3d(4, 0, 0)), true,
         AcGePoint3d(4, 0, 0)},
        {"collinear, overlapping", AcGeLineSeg3d(AcGePoint3d(3, 0, 0), AcGePoint3d(6, 0, 0)), false, {}},
        {"parallel", AcGeLineSeg3d(AcGePoint3d(0, 1, 0), AcGePoint3d(4, 1, 0)), false, {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGePoint3d p(9, 9, 9);
        EXPECT_EQ(x.intersectWith(c.other, p, kTol), c.found);
        // Both orders must agree, and the point checked below comes from this second call.
        EXPECT_EQ(c.other.intersectWith(x, p, kTol), c.found);
        if (c.found)
        {
            EXPECT_LE(p.distanceTo(c.p), 1e-4);
        }
    }
    // A line is unbounded; collinear with a segment it has no single common point.
    AcGePoint3d p;
    EXPECT_TRUE(x.intersectWith(AcGeLine3d(AcGePoint3d(2, 5, 0), AcGeVector3d(0, 1, 0)), p, kTol));
    EXPECT_POINT(p, AcGePoint3d(2, 0, 0));
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 1, 0)), p, kTol));
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(AcGePoint3d(9, 0, 0), AcGeVector3d(1, 0, 0)), p, kTol));

    const AcGePlane z1(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 1));
    EXPECT_TRUE(AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 2)).intersectWith(z1, p, kTol));
    EXPECT_POINT(p, AcGePoint3d(1, 1, 1));
    EXPECT_FALSE(AcGeLineSeg3d(AcGePoint3d(1, 1, 2), AcGePoint3d(1, 1, 3)).intersectWith(z1, p, kTol));
    EXPECT_FALSE(x.intersectWith(z1, p, kTol));
    // From (0, 0, 5) the plane z = 1 is reached at t = -4, behind the given point, which puts x at
    // -4.
    EXPECT_TRUE(AcGeLine3d(AcGePoint3d(0, 0, 5), AcGeVector3d(1, 0, 1)).intersectWith(z1, p, kTol));
    EXPECT_POINT(p, AcGePoint3d(-4, 0, 1));
}

TEST(AcGeLinear, OverlapAndNearestPoints)
{
    const AcGeLineSeg3d x(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    AcGeLinearEnt3d* o = nullptr;
    ASSERT_TRUE(x.overlap(AcGeLineSeg3d(AcGePoint3d(6, 0, 0), AcGePoint3d(3, 0, 0)), o, kTol));
    std::unique_ptr<AcGeLinearEnt3d> owned(o);
    ASSERT_TRUE(o->isBounded());
    EXPECT_POINT(static_cast<AcGeLineSeg3d*>(o)->startPoint(), AcGePoint3d(3, 0, 0));
    EXPECT_POINT(static_cast<AcGeLineSeg3d*>(o)->endPoint(), AcGePoint3d(4, 0, 0));
    ASSERT_TRUE(x.overlap(AcGeLine3d(AcGePoint3d(7, 0, 0), AcGeVector3d(-1, 0, 0)), o, kTol));
    owned.reset(o);
    EXPECT_POINT(static_cast<AcGeLineSeg3d*>(o)->endPoint(), AcGePoint3d(4, 0, 0));
    ASSERT_TRUE(AcGeLine3d().overlap(AcGeLine3d(AcGePoint3d(3, 0, 0), AcGeVector3d(2, 0, 0)), o, kTol));
    owned.reset(o);
    EXPECT_FALSE(o->isBounded());
    // The object stays with owned; null lets the failed calls below show that they write nothing.
    o = nullptr;
    // Segments with only an end in common don't overlap here, though intersectWith finds that
    // point. The planar overlap gives a zero-length segment instead.
    EXPECT_FALSE(x.overlap(AcGeLineSeg3d(AcGePoint3d(4, 0, 0), AcGePoint3d(6, 0, 0)), o, kTol));
    EXPECT_FALSE(x.overlap(AcGeLineSeg3d(AcGePoint3d(0, 1, 0), AcGePoint3d(4, 1, 0)), o, kTol));
    EXPECT_EQ(o, nullptr);

    struct
    {
        const char* name;
        AcGeLineSeg3d other;
        // The nearest pair of points. Past the end, x = 6 is clamped to 4 on this segment, so the
        // distance from (4, 0, 0) to (6, 0, 2) is sqrt(4 + 4).
        AcGePoint3d onThis, onOther;
    } const cases[] = {
        {"skew, inside both", AcGeLineSeg3d(AcGePoint3d(1, -1, 2), AcGePoint3d(1, 1, 2)),
         AcGePoint3d(1, 0, 0), AcGePoint3d(1, 0, 2)},
        {"past this one's end", AcGeLineSeg3d(AcGePoint3d(6, -1, 2), AcGePoint3d(6, 1, 2)),
         AcGePoint3d(4, 0, 0), AcGePoint3d(6, 0, 2)},
        {"parallel", AcGeLineSeg3d(AcGePoint3d(5, 1, 0), AcGePoint3d(9, 1, 0)), AcGePoint3d(4, 0, 0),
         AcGePoint3d(5, 1, 0)},
        {"a point", AcGeLineSeg3d(AcGePoint3d(2, 3, 0), AcGePoint3d(2, 3, 0)), AcGePoint3d(2, 0, 0),
         AcGePoint3d(2, 3, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGePoint3d onOther;
        EXPECT_POINT(x.closestPointTo(c.other, onOther, kTol), c.onThis);
        EXPECT_POINT(onOther, c.onOther);
        EXPECT_NEAR(x.distanceTo(c.other, kTol), c.onThis.distanceTo(c.onOther), 1e-12);
    }
}

TEST(AcGeLinear, Rays)
{
    const AcGeRay3d x(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    AcGePoint3d p;
    EXPECT_TRUE(x.intersectWith(AcGeLineSeg3d(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0)), p, kTol));
    EXPECT_POINT(p, AcGePoint3d(2, 0, 0));
    EXPECT_FALSE(x.intersectWith(AcGeLineSeg3d(AcGePoint3d(-2, -1, 0), AcGePoint3d(-2, 1, 0)), p, kTol));
    EXPECT_FALSE(x.isOn(AcGePoint3d(-1, 0, 0), kTol));
    EXPECT_POINT(x.closestPointTo(AcGePoint3d(-3, 1, 0), kTol), AcGePoint3d(0, 0, 0));
    // Collinear: one point only where they touch end to end.
    EXPECT_TRUE(x.intersectWith(AcGeLineSeg3d(AcGePoint3d(-3, 0, 0), AcGePoint3d(0, 0, 0)), p, kTol));
    EXPECT_POINT(p, AcGePoint3d(0, 0, 0));
    // Two rays back to back share just their start. A segment reaching on to x = 1, or a line
    // along the ray, has endless points in common with it, so no single one can be given.
    EXPECT_TRUE(x.intersectWith(AcGeRay3d(AcGePoint3d(0, 0, 0), AcGeVector3d(-2, 0, 0)), p, kTol));
    EXPECT_POINT(p, AcGePoint3d(0, 0, 0));
    EXPECT_FALSE(x.intersectWith(AcGeLineSeg3d(AcGePoint3d(-3, 0, 0), AcGePoint3d(1, 0, 0)), p, kTol));
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(), p, kTol));

    // The common piece is a line, a ray or a segment.
    const AcGeLine3d line;
    const AcGeRay3d back(AcGePoint3d(5, 0, 0), AcGeVector3d(-1, 0, 0));
    const AcGeLineSeg3d seg(AcGePoint3d(-2, 0, 0), AcGePoint3d(3, 0, 0));
    const AcGeRay3d ahead(AcGePoint3d(2, 0, 0), AcGeVector3d(3, 0, 0));
    const struct
    {
        const char* name;
        // References, since the operands have different derived types. The temporary line in the
        // last case lives as long as the array, because brace initialization of an aggregate
        // extends its life.
        const AcGeLinearEnt3d& one;
        const AcGeLinearEnt3d& other;
        AcGe::EntityId kind;
        AcGePoint3d start;
        // The step from the start to evalPoint(1): for a segment its whole length, such as 5 for
        // the facing rays, otherwise a unit vector, even where a ray was given (3, 0, 0).
        AcGeVector3d along;
    } cases[] = {
        {"a ray and a line", x, line, AcGe::kRay3d, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)},
        {"a line and a ray pointing back", line, back, AcGe::kRay3d, AcGePoint3d(5, 0, 0),
         AcGeVector3d(-1, 0, 0)},
        {"two rays the same way", x, ahead, AcGe::kRay3d, AcGePoint3d(2, 0, 0), AcGeVector3d(1, 0, 0)},
        {"two rays facing", x, back, AcGe::kLineSeg3d, AcGePoint3d(0, 0, 0), AcGeVector3d(5, 0, 0)},
        {"a ray and a segment", x, seg, AcGe::kLineSeg3d, AcGePoint3d(0, 0, 0), AcGeVector3d(3, 0, 0)},
        {"two lines", line, AcGeLine3d(AcGePoint3d(9, 0, 0), AcGeVector3d(-1, 0, 0)), AcGe::kLine3d,
         AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGeLinearEnt3d* o = nullptr;
        ASSERT_TRUE(c.one.overlap(c.other, o, kTol));
        const std::unique_ptr<AcGeLinearEnt3d> owned(o);
        EXPECT_EQ(o->type(), c.kind);
        EXPECT_POINT(o->pointOnLine(), c.start);
        EXPECT_POINT(o->evalPoint(1), c.start + c.along);
    }
    AcGeLinearEnt3d* o = nullptr;
    EXPECT_FALSE(x.overlap(AcGeRay3d(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0)), o, kTol));
    EXPECT_FALSE(x.overlap(AcGeLineSeg3d(AcGePoint3d(-3, 0, 0), AcGePoint3d(-1, 0, 0)), o, kTol));
    EXPECT_EQ(o, nullptr);
}

TEST(AcGeCurve, KindsAndBoxes)
{
    const double inf = std::numeric_limits<double>::infinity();
    const AcGeLineSeg3d seg(AcGePoint3d(1, 5, 0), AcGePoint3d(-1, 2, 3));
    // The direction is zero in x and z, and the box has to keep those at 1 and 0. Multiplying a
    // zero by infinity would give a value that is not a number.
    const AcGeLine3d line(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 2, 0));
    const AcGeRay3d ray(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, -1));
    // Radius 2 from pi / 2 to pi runs from (0, 2) to (-2, 0), so the box covers just that
    // quadrant.
    const AcGeCircArc3d arc(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2, pi / 2, pi);
    struct
    {
        const char* name;
        const AcGeCurve3d& curve;
        AcGe::EntityId kind;
        bool linear;
        AcGePoint3d min, max;
    } const cases[] = {
        {"a segment", seg, AcGe::kLineSeg3d, true, AcGePoint3d(-1, 2, 0), AcGePoint3d(1, 5, 3)},
        {"a line", line, AcGe::kLine3d, true, AcGePoint3d(1, -inf, 0), AcGePoint3d(1, inf, 0)},
        {"a ray", ray, AcGe::kRay3d, true, AcGePoint3d(1, 2, -inf), AcGePoint3d(inf, 2, 3)},
        {"an arc", arc, AcGe::kCircArc3d, false, AcGePoint3d(-2, 0, 0), AcGePoint3d(0, 2, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve.type(), c.kind);
        EXPECT_TRUE(c.curve.isKindOf(c.kind));
        EXPECT_EQ(c.curve.isKindOf(AcGe::kLinearEnt3d), c.linear);
        EXPECT_EQ(c.curve.isKindOf(AcGe::kCircArc3d), !c.linear);
        AcGePoint3d lo, hi;
        c.curve.orthoBoundBlock().getMinMaxPoints(lo, hi);
        const double got[6] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
        const double want[6] = {c.min.x, c.min.y, c.min.z, c.max.x, c.max.y, c.max.z};
        // Infinite bounds are compared for equality, sign included, since infinity minus infinity
        // is not a number and gives no usable difference.
        for (int i = 0; i < 6; ++i)
            if (std::isinf(want[i]))
                EXPECT_EQ(got[i], want[i]) << i;
            else
                EXPECT_NEAR(got[i], want[i], 1e-12) << i;
    }
    // The arc's length between two parameters, either way round.
    EXPECT_DOUBLE_EQ(arc.length(pi / 2, pi), pi);
    // Radius times angle, 2 * pi, with no sign for going backwards. Parameter 0 lies outside this
    // arc's own range and still counts.
    EXPECT_DOUBLE_EQ(arc.length(pi, 0), 2 * pi);
}

TEST(AcGePlane, FormsAndRelations)
{
    // Three points: the first one is the origin, the others end the two axes.
    const AcGePlane p(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0));
    AcGePoint3d o;
    AcGeVector3d u, v;
    p.getCoordSystem(o, u, v);
    EXPECT_POINT(o, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(AcGePoint3d() + u, AcGePoint3d(1, 0, 0));
    EXPECT_POINT(AcGePoint3d() + p.normal(), AcGePoint3d(0, 0, 1));
    EXPECT_POINT(AcGePoint3d() +
                     AcGePlane(AcGePoint3d(), AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0)).normal(),
                 AcGePoint3d(0, 0, -1));
    const AcGePlane tri(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(1, 2, 0));
    tri.getCoordSystem(o, u, v);
    EXPECT_POINT(o, AcGePoint3d(1, 1, 0));
    EXPECT_POINT(AcGePoint3d() + tri.normal(), AcGePoint3d(0, 0, 1));
    // Points on one line span no plane; the normal then has to be exactly zero rather than not a
    // number.
    EXPECT_EQ(AcGePlane(AcGePoint3d(1, 1, 1), AcGePoint3d(), AcGePoint3d(2, 2, 2)).normal().length(), 0);

    // The normal is given with length 3 but has to act as a unit vector: otherwise the distance
    // from z = -1 to z = 2 would come out as 9 instead of 3.
    const AcGePlane n(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, -3));
    n.getCoordSystem(o, u, v);
    EXPECT_NEAR(u.dotProduct(n.normal()), 0, 1e-15);
    EXPECT_NEAR(u.crossProduct(v).normal().dotProduct(n.normal()), 1, 1e-15);
    // Opposite normals still count as parallel; the gap of 2 is what keeps the planes from being
    // coplanar.
    EXPECT_TRUE(n.isParallelTo(p, kTol));
    EXPECT_FALSE(n.isCoplanarTo(p, kTol));
    EXPECT_TRUE(p.isCoplanarTo(AcGePlane(AcGePoint3d(5, 5, 5e-5), AcGeVector3d(0, 0, 1)), kTol));
    EXPECT_DOUBLE_EQ(n.distanceTo(AcGePoint3d(1, 1, -1)), 3);
    EXPECT_POINT(n.closestPointTo(AcGePoint3d(1, 1, -1)), AcGePoint3d(1, 1, 2));
    // From z = 3, three steps of (0, 1, 1) are taken back: (1, 2 - 3, 3 - 3).
    EXPECT_POINT(AcGePoint3d(1, 2, 3).project(p, AcGeVector3d(0, 1, 1)), AcGePoint3d(1, -1, 0));
    // A direction parallel to the plane never reaches it, and the point comes back unchanged.
    EXPECT_POINT(AcGePoint3d(1, 2, 3).project(p, AcGeVector3d(1, 0, 0)), AcGePoint3d(1, 2, 3));
    EXPECT_POINT(AcGePoint3d(1, 2, 3).orthoProject(p), AcGePoint3d(1, 2, 0));

    AcGeLine3d l;
    EXPECT_FALSE(p.intersectWith(n, l, kTol));
    // The plane x + z = 1, which meets z = 0 in the line x = 1 along y.
    const AcGePlane kosa(AcGePoint3d(0, 0, 1), AcGeVector3d(1, 0, 1));
    ASSERT_TRUE(p.intersectWith(kosa, l, kTol));
    EXPECT_TRUE(l.direction().isParallelTo(AcGeVector3d(0, 1, 0), kTol));
    // The limit is far tighter than kTol. On kosa a second point, at parameter 7, is tested too,
    // so the direction has to fit as well.
    EXPECT_TRUE(p.isOn(l.pointOnLine(), Tol(1e-12)));
    EXPECT_TRUE(kosa.isOn(l.pointOnLine(), Tol(1e-12)));
    EXPECT_TRUE(kosa.isOn(l.evalPoint(7), Tol(1e-12)));
}

// Two circles meet in their own planes wherever these lie: side by side in a plane off the
// origin, in two parallel planes (never), and across, one upright on the other's plane.
TEST(AcGeCircArc3d, CirclesMeetInTheirOwnPlanes)
{
    const double pi2 = 2 * std::numbers::pi;
    const AcGeVector3d z(0, 0, 1), x(1, 0, 0), y(0, 1, 0);
    const struct
    {
        const char* name;
        AcGeCircArc3d a, b;
        // Side by side, the hits lie at x = 3, half of 6, with y = 4 and -4 from sqrt(25 - 9). The
        // upright circle stands in the plane x = 2 and cuts z = 0 at y = 3 and -3, on the other
        // circle because 2 * 2 + 3 * 3 = 13.
        std::vector<AcGePoint3d> hits; // by rising y
    } cases[] = {
        {"side by side at z 5",
         AcGeCircArc3d(AcGePoint3d(0, 0, 5), z, x, 5, 0, pi2),
         AcGeCircArc3d(AcGePoint3d(6, 0, 5), z, x, 5, 0, pi2),
         {AcGePoint3d(3, -4, 5), AcGePoint3d(3, 4, 5)}},
        {"in parallel planes",
         AcGeCircArc3d(AcGePoint3d(0, 0, 5), z, x, 5, 0, pi2),
         AcGeCircArc3d(AcGePoint3d(6, 0, 0), z, x, 5, 0, pi2),
         {}},
        {"upright on the other's plane",
         AcGeCircArc3d(AcGePoint3d(2, 0, 0), x, y, 3, 0, pi2),
         AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, x, std::sqrt(13.0), 0, pi2),
         {AcGePoint3d(2, -3, 0), AcGePoint3d(2, 3, 0)}},
    };
    for (const auto& c : cases)
        for (const bool swapped : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (swapped ? " swapped" : ""));
            int n = -1;
            AcGePoint3d p1, p2;
            const bool any = (swapped ? c.b : c.a).intersectWith(swapped ? c.a : c.b, n, p1, p2, kTol);
            EXPECT_EQ(!c.hits.empty(), any);
            ASSERT_EQ((int)c.hits.size(), n);
            // The table has none or two hits per case, so beyond this line both points are filled.
            if (n < 2) continue;
            // The order of the hits isn't part of the check, so they are sorted to match the
            // table.
            if (p1.y > p2.y) std::swap(p1, p2);
            EXPECT_POINT(p1, c.hits[0]);
            EXPECT_POINT(p2, c.hits[1]);
        }
}

TEST(AcGeCircArc, ThroughThreePoints)
{
    const AcGeCircArc3d a(AcGePoint3d(3, 1, 0), AcGePoint3d(1, 3, 0), AcGePoint3d(-1, 1, 0));
    EXPECT_POINT(a.center(), AcGePoint3d(1, 1, 0));
    EXPECT_DOUBLE_EQ(a.radius(), 2);
    EXPECT_POINT(AcGePoint3d() + a.normal(), AcGePoint3d(0, 0, 1));
    EXPECT_EQ(a.startAng(), 0);
    EXPECT_NEAR(a.endAng(), pi, 1e-12);
    EXPECT_POINT(a.startPoint(), AcGePoint3d(3, 1, 0));
    EXPECT_POINT(a.evalPoint(pi / 2), AcGePoint3d(1, 3, 0));
    // The point is off the plane and far outside the circle; only its direction from the centre
    // counts, (0, 8) after dropping z, which is pi / 2.
    EXPECT_NEAR(a.paramOf(AcGePoint3d(1, 9, 4)), pi / 2, 1e-12);
    // Nearest the interval: a point a little before the start has a negative parameter.
    EXPECT_NEAR(a.paramOf(AcGePoint3d(3, 0.9, 0)), -std::atan(0.05), 1e-12);
    // From the centre the offset is (-2, -0.1), just past the end at pi. The result goes beyond
    // the interval instead of being clamped or wrapped to a negative angle.
    EXPECT_NEAR(a.paramOf(AcGePoint3d(-1, 0.9, 0)), pi + std::atan(0.05), 1e-12);

    // Clockwise points turn the normal over.
    const AcGeCircArc3d b(AcGePoint3d(-1, 1, 0), AcGePoint3d(1, 3, 0), AcGePoint3d(3, 1, 0));
    EXPECT_POINT(AcGePoint3d() + b.normal(), AcGePoint3d(0, 0, -1));
    EXPECT_NEAR(b.endAng(), pi, 1e-12);

    struct
    {
        const char* name;
        AcGeCircArc3d arc;
        bool degenerate;
    } const cases[] = {
        {"a half circle", a, false},
        {"collinear", AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)), true},
        {"nearly collinear",
         AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1e-5, 0), AcGePoint3d(2, 0, 0)), true},
        {"start on end", AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0)),
         true},
        {"a tiny circle",
         AcGeCircArc3d(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 1e-5, 0, pi), true},
        {"a full circle", AcGeCircArc3d(), true},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.arc.isDegenerate(kTol), c.degenerate);
    }
}

TEST(AcGeCircArc, BoundBlockAndTangent)
{
    // A quarter circle tilted about x: its extents reach past the end points in z only.
    const double c = std::sqrt(0.5);
    // The axes in the arc's plane are (1, 0, 0) and (0, c, c), so a point is (cos t, c sin t, c
    // sin t). x reaches 1 at t = 0, inside the interval, while the start has only 0.71; y and z
    // run from -0.5 at the start to 0.71 at the end.
    const AcGeCircArc3d a(AcGePoint3d(), AcGeVector3d(0, -c, c), AcGeVector3d(1, 0, 0), 1, -pi / 4, pi / 2);
    AcGePoint3d lo, hi;
    a.boundBlock().getMinMaxPoints(lo, hi);
    const AcGePoint3d s = a.startPoint(), e = a.endPoint();
    EXPECT_POINT(lo, AcGePoint3d(0, std::min(s.y, e.y), std::min(s.z, e.z)));
    EXPECT_POINT(hi, AcGePoint3d(1, std::max(s.y, e.y), std::max(s.z, e.z)));

    AcGeLine3d t;
    ASSERT_TRUE(a.tangent(a.evalPoint(0), t, kTol));
    EXPECT_POINT(t.pointOnLine(), AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(t.direction().isCodirectionalTo(AcGeVector3d(0, c, c), kTol));
    EXPECT_FALSE(a.tangent(AcGePoint3d(), t, kTol));
}

TEST(AcGeMatrix, Singular)
{
    AcGeMatrix3d flat;
    flat(2, 2) = 0;
    AcGeMatrix3d twoEqualColumns;
    twoEqualColumns(0, 1) = 1, twoEqualColumns(1, 1) = 0;
    AcGeMatrix3d nearly;
    // The second column, (1, 1e-5, 0), leans only about 1e-5 radians away from the first.
    nearly(0, 1) = 1, nearly(1, 1) = 1e-5;
    AcGeMatrix3d nan, inf;
    nan(1, 2) = std::numeric_limits<double>::quiet_NaN();
    // This entry is in the translation column, which a test of the 3 by 3 part alone would pass
    // over.
    inf(0, 3) = std::numeric_limits<double>::infinity();
    struct
    {
        const char* name;
        // Size alone must not count as singular: scaling by 1e-6 has a determinant of 1e-18, but
        // its columns are perpendicular.
        AcGeMatrix3d m;
        bool singular;
    } const cases[] = {
        {"the identity", AcGeMatrix3d(), false},
        {"a small scaling", AcGeMatrix3d::scaling(1e-6), false},
        {"a rotation", AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3)), false},
        {"a mirroring", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), false},
        {"a projection", flat, true},
        {"two equal columns", twoEqualColumns, true},
        {"columns nearly parallel", nearly, true},
        {"not a number", nan, true},
        {"an infinite move", inf, true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.m.isSingular(kTol), c.singular) << c.name;
    // The same 1e-5 lean is above a tolerance of 1e-6, so the verdict has to follow the tolerance
    // passed in.
    EXPECT_FALSE(nearly.isSingular(Tol(1e-6)));
}

TEST(AcGeMatrix, AlignCoordSys)
{
    // Relative to the old origin the point is (1, 3, 4). The old x, y and z axes map to y, z and
    // x, so 1 adds to y, 3 to z and 4 to x.
    const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(5, 5, 5), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
    AcGePoint3d p(2, 3, 4);
    EXPECT_POINT(p.transformBy(m), AcGePoint3d(5 + 4, 5 + 1, 5 + 3));
}

TEST(AcDbArc, TransformKeepsTheImageOfTheArc)
{
    const AcGePoint3d c(1, 2, 3);
    struct
    {
        const char* name;
        AcGeMatrix3d m;
    } const cases[] = {
        {"turned", AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, -1), AcGePoint3d(3, 0, 0))},
        {"scaled", AcGeMatrix3d::scaling(2.5, AcGePoint3d(-1, 0, 0))},
        {"mirrored", AcGeMatrix3d::mirroring(AcGePoint3d(0, 1, 0))},
    };
    for (auto const& k : cases)
    {
        SCOPED_TRACE(k.name);
        // Built anew per case because transformBy changes it. The normal isn't of unit length, and
        // the sweep is 2.0 - 0.5 = 1.5 radians.
        AcDbArc arc(c, AcGeVector3d(0, 1, 1), 2, 0.5, 2.0);
        AcGePoint3d s, e;
        arc.getStartPoint(s);
        arc.getEndPoint(e);
        ASSERT_EQ(Acad::eOk, arc.transformBy(k.m));
        AcGePoint3d s2, e2;
        arc.getStartPoint(s2);
        arc.getEndPoint(e2);
        EXPECT_POINT(s2, s.transformBy(k.m));
        EXPECT_POINT(e2, e.transformBy(k.m));
        // Only the difference is compared, which leaves both angles free to shift together;
        // scaling and mirroring must keep the sweep too.
        EXPECT_NEAR(arc.endAngle() - arc.startAngle(), 1.5, 1e-12);
    }
    AcDbArc arc(c, 2, 0, 1);
    AcGeMatrix3d stretch;
    // Doubling x alone would make the circle an ellipse, which an arc can't hold, so the call is
    // refused and the centre has to stay where it was.
    stretch.entry[0][0] = 2;
    EXPECT_EQ(Acad::eInvalidInput, arc.transformBy(stretch));
    EXPECT_POINT(arc.center(), c);
}
} // namespace

} // namespace GeCurveTests
