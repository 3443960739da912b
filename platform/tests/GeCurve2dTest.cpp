/*
 * Checks planar lines, segments and circular arcs against geometry worked out by hand:
 * intersections, distances, parameters, transformations and overlaps. Where one rule has many
 * cases, a table of named inputs runs through one loop. The shared kTol goes into the geometry
 * calls, while results are compared through Near or EXPECT_NEAR, often far more tightly. Some out
 * parameters are preset to values no correct answer has, so it shows whether a call wrote them.
 */
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeMatrix2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace GeCurve2dTests
{
using std::numbers::pi;

namespace
{
AcGeTol Tol(double e)
{
    AcGeTol tol;
    tol.setEqualPoint(e);
    tol.setEqualVector(e);
    return tol;
}

// The near-miss data is built around this value: an offset of 0.00005 has to count as touching and
// one of 0.001 as apart. Changing it turns those cases over.
const AcGeTol kTol = Tol(1e-4);

// The limit per coordinate is far below kTol, so a result merely within the geometric tolerance
// doesn't pass. Returning an AssertionResult lets a failed EXPECT_TRUE print the point.
testing::AssertionResult Near(const AcGePoint2d& p, double x, double y)
{
    if (std::fabs(p.x - x) <= 1e-9 && std::fabs(p.y - y) <= 1e-9) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ")";
}
} // namespace

// Linear entities meet in a point only when there is exactly one; segments within their
// bounds widened by the tolerance.
TEST(AcGeCurve2d, LinearIntersections)
{
    const AcGeLineSeg2d s(AcGePoint2d(0, 0), AcGePoint2d(2, 0));
    const struct
    {
        const char* name;
        AcGeLineSeg2d other;
        bool meets;
        double x;
    } cases[] = {
        {"crossing", AcGeLineSeg2d(AcGePoint2d(1, -1), AcGePoint2d(1, 1)), true, 1},
        {"ending on it", AcGeLineSeg2d(AcGePoint2d(1, 1), AcGePoint2d(1, 0.00005)), true, 1},
        {"short of it", AcGeLineSeg2d(AcGePoint2d(1, 1), AcGePoint2d(1, 0.001)), false, 0},
        {"beyond its end", AcGeLineSeg2d(AcGePoint2d(3, -1), AcGePoint2d(3, 1)), false, 0},
        {"collinear, overlapping", AcGeLineSeg2d(AcGePoint2d(1, 0), AcGePoint2d(3, 0)), false, 0},
        {"collinear, end to end", AcGeLineSeg2d(AcGePoint2d(2, 0), AcGePoint2d(3, 0)), false, 0},
        {"a point on it", AcGeLineSeg2d(AcGePoint2d(0.5, 0), AcGePoint2d(0.5, 0)), true, 0.5},
        {"a point off it", AcGeLineSeg2d(AcGePoint2d(0.5, 1), AcGePoint2d(0.5, 1)), false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A miss has to leave this start value alone, which the else branch checks after both
        // calls.
        AcGePoint2d p(9, 9);
        EXPECT_EQ(s.intersectWith(c.other, p, kTol), c.meets);
        EXPECT_EQ(c.other.intersectWith(s, p, kTol), c.meets);
        if (c.meets)
        {
            EXPECT_NEAR(p.x, c.x, 1e-4);
        }
        else
        {
            EXPECT_TRUE(Near(p, 9, 9));
        }
    }
    // A line is unbounded.
    AcGePoint2d p;
    // Through (3, 2) at 45 degrees the line reaches y = 0 at x = 3 - 2 = 1, inside the segment.
    EXPECT_TRUE(s.intersectWith(AcGeLine2d(AcGePoint2d(3, 2), AcGeVector2d(1, 1)), p, kTol));
    EXPECT_TRUE(Near(p, 1, 0));
    // Here y = 0 is reached at x = 5 - 1 = 4, past the segment's end at 2. The next check relies
    // on the default line being the x axis.
    EXPECT_FALSE(s.intersectWith(AcGeLine2d(AcGePoint2d(5, 1), AcGeVector2d(1, 1)), p, kTol));
    EXPECT_TRUE(AcGeLine2d(AcGePoint2d(5, 1), AcGeVector2d(1, 1)).intersectWith(AcGeLine2d(), p, kTol));
    EXPECT_TRUE(Near(p, 4, 0));
}

TEST(AcGeCurve2d, LinearMeasures)
{
    const AcGeLineSeg2d s(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
    EXPECT_TRUE(Near(s.closestPointTo(AcGePoint2d(6, 3)), 4, 0));
    EXPECT_NEAR(s.distanceTo(AcGePoint2d(-3, 4)), 5, 1e-12);
    // The parameter runs from 0 to 1 over the length, so this is 1 / 4; the offset of 5 across the
    // segment doesn't enter.
    EXPECT_NEAR(s.paramOf(AcGePoint2d(1, 5)), 0.25, 1e-12);
    EXPECT_TRUE(Near(s.baryComb(1.5), 6, 0));
    const AcGeLine2d l(AcGePoint2d(0, 3), AcGePoint2d(1, 3));
    EXPECT_TRUE(Near(l.closestPointTo(AcGePoint2d(-7, 0)), -7, 3));
    EXPECT_NEAR(s.distanceTo(l), 3, 1e-12);
    // The line cuts the axis at x = 5, outside the segment, so the end (4, 0) is nearest: 1 * sin
    // 45 degrees = sqrt(0.5).
    EXPECT_NEAR(s.distanceTo(AcGeLine2d(AcGePoint2d(5, 0), AcGeVector2d(1, 1))), std::sqrt(0.5), 1e-12);
    EXPECT_EQ(s.distanceTo(AcGeLine2d(AcGePoint2d(2, 5), AcGeVector2d(0, 1))), 0);
    EXPECT_TRUE(l.isColinearTo(AcGeLineSeg2d(AcGePoint2d(7, 3.00005), AcGePoint2d(9, 3)), kTol));
    EXPECT_FALSE(l.isColinearTo(s, kTol));
    EXPECT_TRUE(l.isParallelTo(s, kTol));
    AcGeLine2d normala;
    s.getPerpLine(AcGePoint2d(1, 7), normala);
    EXPECT_TRUE(normala.isOn(AcGePoint2d(1, -3), kTol));
}

// An arc's parameter is the angle swept from its start, either way round.
TEST(AcGeCurve2d, ArcThroughThreePoints)
{
    // Both arcs share start and end; only the middle point, (0, 1) or (0, -1), decides the turn.
    AcGeCircArc2d ccw, cw;
    ccw.set(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
    cw.set(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
    EXPECT_FALSE(ccw.isClockWise());
    EXPECT_TRUE(cw.isClockWise());
    for (const AcGeCircArc2d* a : {&ccw, &cw})
    {
        EXPECT_TRUE(Near(a->center(), 0, 0));
        EXPECT_NEAR(a->radius(), 1, 1e-12);
        AcGeInterval i;
        a->getInterval(i);
        EXPECT_EQ(i.lowerBound(), 0);
        EXPECT_NEAR(i.upperBound(), pi, 1e-12);
        EXPECT_TRUE(Near(a->evalPoint(0), 1, 0));
        EXPECT_TRUE(Near(a->evalPoint(pi), -1, 0));
        EXPECT_NEAR(a->paramOf(a->evalPoint(0.3)), 0.3, 1e-12);
        // Just before the start counts back from it.
        EXPECT_NEAR(a->paramOf(a->evalPoint(-0.01)), -0.01, 1e-12);
        // Preset so that the exact 0 below proves a write. The point lies 0.00005 before the
        // start, within kTol, and its parameter is pulled back onto the interval.
        double t = 9;
        EXPECT_TRUE(a->isOn(a->evalPoint(-0.00005), t, kTol));
        EXPECT_EQ(t, 0);
        EXPECT_FALSE(a->isOn(a->evalPoint(-0.001), t, kTol));
        // Parameter 4 is 0.86 past the end at pi but 2.28 short of a full turn back to the start,
        // so the end is nearest.
        EXPECT_TRUE(Near(a->closestPointTo(a->evalPoint(4), t, kTol), -1, 0));
        EXPECT_NEAR(t, pi, 1e-12);
    }
    EXPECT_TRUE(Near(cw.evalPoint(pi / 2), 0, -1));

    // The left half circle: its smallest x, -1, comes from the middle of the sweep, and its
    // largest stays 0 where a full circle would give 1.
    const AcGeBoundBlock2d b =
        AcGeCircArc2d().set(AcGePoint2d(0, 1), AcGePoint2d(-1, 0), AcGePoint2d(0, -1)).orthoBoundBlock();
    AcGePoint2d min, max;
    b.getMinMaxPoints(min, max);
    EXPECT_TRUE(Near(min, -1, -1));
    EXPECT_TRUE(Near(max, 0, 1));
}

// Setting an arc anew forgets its old turn: a clockwise arc set as a circle, or through three
// points in a line, turns counterclockwise from angle 0.
TEST(AcGeCurve2d, ArcSetAnewForgetsItsTurn)
{
    AcGeCircArc2d a;
    a.set(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
    ASSERT_TRUE(a.isClockWise());
    a.set(AcGePoint2d(2, 0), 1);
    EXPECT_FALSE(a.isClockWise());
    // A leftover clockwise turn would give (2, -1) here.
    EXPECT_TRUE(Near(a.evalPoint(pi / 2), 2, 1));
    AcGeInterval i;
    a.getInterval(i);
    EXPECT_NEAR(i.upperBound(), 2 * pi, 1e-12);

    a.set(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
    ASSERT_TRUE(a.isClockWise());
    a.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2));
    EXPECT_FALSE(a.isClockWise());
}

// Three points give a degenerate arc when they fix no circle or when the ends fall together. The
// third case rises 0.00005 over a chord of 2, a radius near 10000; in the fourth the ends are
// 0.00005 apart.
TEST(AcGeCurve2d, DegenerateArcs)
{
    const struct
    {
        const char* name;
        AcGePoint2d p1, p2, p3;
        bool degenerate;
    } cases[] = {
        {"collinear", {0, 0}, {1, 1}, {2, 2}, true},
        {"coincident", {0, 0}, {0, 0}, {1, 0}, true},
        {"flatter than the tolerance", {0, 0}, {1, 0.00005}, {2, 0}, true},
        {"ends within the tolerance", {1, 0}, {-1, 0}, {1, 0.00005}, true},
        {"a half circle", {1, 0}, {0, 1}, {-1, 0}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AcGeCircArc2d().set(c.p1, c.p2, c.p3).isDegenerate(kTol), c.degenerate);
    }
    // A full circle also starts and ends at one point, yet must not be caught by the rule for
    // coinciding ends.
    EXPECT_FALSE(AcGeCircArc2d(AcGePoint2d(), 1).isDegenerate(kTol));
}

TEST(AcGeCurve2d, ArcIntersections)
{
    const AcGeCircArc2d krug(AcGePoint2d(0, 0), 1);
    AcGeCircArc2d gornji;
    gornji.set(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
    int n = -1;
    AcGePoint2d p1, p2;
    EXPECT_TRUE(krug.intersectWith(AcGeLine2d(AcGePoint2d(0, 0.5), AcGeVector2d(1, 0)), n, p1, p2, kTol));
    EXPECT_EQ(n, 2);
    // x is -sqrt(1 - 0.25) and then +sqrt(1 - 0.25): the expected order follows the line's
    // direction, (1, 0).
    EXPECT_TRUE(Near(p1, -std::sqrt(0.75), 0.5));
    EXPECT_TRUE(Near(p2, std::sqrt(0.75), 0.5));
    // Within the tolerance of touching is one point.
    krug.intersectWith(AcGeLine2d(AcGePoint2d(0, 1.00005), AcGeVector2d(1, 0)), n, p1, p2, kTol);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(
        gornji.intersectWith(AcGeLineSeg2d(AcGePoint2d(-2, -0.5), AcGePoint2d(2, -0.5)), n, p1, p2, kTol));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(
        gornji.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 0.5), AcGePoint2d(2, 0.5)), n, p1, p2, kTol));
    EXPECT_EQ(n, 1);

    EXPECT_TRUE(krug.intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1), n, p1, p2, kTol));
    EXPECT_EQ(n, 2);
    // The circles cross at y = sqrt(0.75) and y = -sqrt(0.75); the upper half keeps one, and it
    // has to arrive in p1.
    EXPECT_TRUE(gornji.intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1), n, p1, p2, kTol));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Near(p1, 0.5, std::sqrt(0.75)));
    EXPECT_FALSE(krug.intersectWith(krug, n, p1, p2, kTol));
    EXPECT_TRUE(krug.intersectWith(AcGeCircArc2d(AcGePoint2d(3, 0), 2), n, p1, p2, kTol));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Near(p1, 1, 0));
}

TEST(AcGeCurve2d, ArcTransformationAndEquality)
{
    AcGeCircArc2d a;
    a.set(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
    AcGeMatrix2d zrcalo;
    // A default matrix is the identity, so this flips y, and mirroring has to reverse the turn.
    // Parameters follow their points: pi / 2 was (0, 1) and becomes (0, -2).
    zrcalo.entry[1][1] = -1;
    a.transformBy(AcGeMatrix2d::scaling(2) * zrcalo);
    EXPECT_TRUE(a.isClockWise());
    EXPECT_TRUE(Near(a.startPoint(), 2, 0));
    EXPECT_TRUE(Near(a.evalPoint(pi / 2), 0, -2));
    EXPECT_TRUE(Near(a.endPoint(), -2, 0));

    AcGeCircArc2d k(AcGePoint2d(1, 1), 1);
    // Turning a full circle about its own centre moves its start but not its set of points, and
    // equality has to ignore the start.
    k.transformBy(AcGeMatrix2d::rotation(1.0, AcGePoint2d(1, 1)));
    EXPECT_TRUE(k.isEqualTo(AcGeCircArc2d(AcGePoint2d(1, 1), 1), kTol));
    EXPECT_FALSE(k.isEqualTo(a, kTol));
    AcGeCircArc2d b;
    b.set(AcGePoint2d(2, 0), AcGePoint2d(0, -2), AcGePoint2d(-2, 0));
    EXPECT_TRUE(a.isEqualTo(b, kTol));
    b.set(AcGePoint2d(-2, 0), AcGePoint2d(0, -2), AcGePoint2d(2, 0));
    EXPECT_FALSE(a.isEqualTo(b, kTol));

    AcGeLine2d t;
    EXPECT_TRUE(a.tangent(AcGePoint2d(0, -2), t, kTol));
    // The tangent points the way the arc runs: clockwise from (2, 0), it passes (0, -2) heading
    // towards -x.
    EXPECT_NEAR(t.direction().x, -1, 1e-12);
    EXPECT_FALSE(a.tangent(AcGePoint2d(0, 2), t, kTol));
}

// The common part of collinear linear entities runs in the first one's direction; segments
// that only touch share a zero-length segment.
TEST(AcGeCurve2d, LinearOverlap)
{
    const AcGeLineSeg2d s(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
    const struct
    {
        const char* name;
        AcGeLineSeg2d other;
        bool found;
        // Expected start and end on the x axis, in the direction of s. The touching ends 4 and
        // 4.00005 give their midpoint, 4.000025.
        double x1, x2;
    } cases[] = {
        {"inside, reversed", AcGeLineSeg2d(AcGePoint2d(3, 0), AcGePoint2d(1, 0)), true, 1, 3},
        {"partly", AcGeLineSeg2d(AcGePoint2d(3, 0), AcGePoint2d(6, 0)), true, 3, 4},
        {"around", AcGeLineSeg2d(AcGePoint2d(-1, 0), AcGePoint2d(5, 0)), true, 0, 4},
        {"touching", AcGeLineSeg2d(AcGePoint2d(4.00005, 0), AcGePoint2d(6, 0)), true, 4.000025, 4.000025},
        {"apart", AcGeLineSeg2d(AcGePoint2d(5, 0), AcGePoint2d(6, 0)), false, 0, 0},
        {"parallel", AcGeLineSeg2d(AcGePoint2d(0, 1), AcGePoint2d(4, 1)), false, 0, 0},
        {"crossing", AcGeLineSeg2d(AcGePoint2d(1, -1), AcGePoint2d(1, 1)), false, 0, 0},
        {"point on it", AcGeLineSeg2d(AcGePoint2d(2, 0), AcGePoint2d(2, 0)), true, 2, 2},
    };
    for (const auto& c : cases)
    {
        AcGeLinearEnt2d* overlap = nullptr;
        EXPECT_EQ(s.overlap(c.other, overlap, kTol), c.found) << c.name;
        std::unique_ptr<AcGeLinearEnt2d> owned(overlap);
        if (!c.found)
        {
            EXPECT_EQ(overlap, nullptr) << c.name;
            continue;
        }
        auto* seg = dynamic_cast<AcGeLineSeg2d*>(overlap);
        ASSERT_NE(seg, nullptr) << c.name;
        EXPECT_TRUE(Near(seg->startPoint(), c.x1, 0)) << c.name;
        EXPECT_TRUE(Near(seg->endPoint(), c.x2, 0)) << c.name;
    }

    // A segment on a line gives the segment, two lines a line.
    AcGeLinearEnt2d* overlap = nullptr;
    // The line runs towards -x, so the segment given from 2 to 5 comes back from 5 to 2.
    ASSERT_TRUE(AcGeLine2d(AcGePoint2d(0, 1), AcGeVector2d(-1, 0))
                    .overlap(AcGeLineSeg2d(AcGePoint2d(2, 1), AcGePoint2d(5, 1)), overlap, kTol));
    std::unique_ptr<AcGeLinearEnt2d> owned(overlap);
    auto* seg = dynamic_cast<AcGeLineSeg2d*>(overlap);
    ASSERT_NE(seg, nullptr);
    EXPECT_TRUE(Near(seg->startPoint(), 5, 1));
    EXPECT_TRUE(Near(seg->endPoint(), 2, 1));
    ASSERT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1))
                    .overlap(AcGeLine2d(AcGePoint2d(3, 3), AcGeVector2d(-2, -2)), overlap, kTol));
    // The call above replaced only the raw pointer; owned still held the earlier segment, which is
    // freed here, so seg must not be used any more.
    owned.reset(overlap);
    EXPECT_NE(dynamic_cast<AcGeLine2d*>(overlap), nullptr);
}

} // namespace GeCurve2dTests
