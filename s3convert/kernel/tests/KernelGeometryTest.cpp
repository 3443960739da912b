// The kernel's 2D helpers: tolerant comparisons, lines, circles, arcs and matrices.
#include "KernelTestHelpers.h"

#include <numbers>

using namespace s3kernel;
using namespace s3kernel::test;

TEST(KernelComparisons, PointsCoincideBelowTheToleranceItselfAndDifferAbove)
{
    struct Case
    {
        double dx, dy;
        int coincide, differ;
    };
    // The squared distance is held against the tolerance (1e-4), not its square.
    const Case cases[] = {
        {0.009, 0, 1, 0}, {0, -0.009, 1, 0}, {0.011, 0, 0, 1}, {0, 0.011, 0, 1}, {0, 0, 1, 0},
    };
    for (Case const& c : cases)
    {
        const KernelPoint p{3, 4}, q{3 + c.dx, 4 + c.dy};
        EXPECT_EQ(PointsCoincide(p, q), c.coincide) << c.dx << ", " << c.dy;
        EXPECT_EQ(PointsDiffer(p, q), c.differ) << c.dx << ", " << c.dy;
    }
    const KernelPoint o{0, 0}, exact{0.01, 0};
    ASSERT_EQ(0.01 * 0.01, 1e-4);
    EXPECT_FALSE(PointsCoincide(o, exact) || PointsDiffer(o, exact));
    // Numbers are equal strictly inside ± the tolerance.
    EXPECT_EQ(NearlyEqual(1.00009, 1), 1);
    EXPECT_EQ(NearlyEqual(1.00011, 1), 0);
    EXPECT_EQ(NearlyEqual(0.99989, 1), 0);
}

TEST(KernelComparisons, SetKernelToleranceStoresTheValueAndItsSquare)
{
    EXPECT_EQ(KernelTolerance(), 1e-4);
    EXPECT_EQ(KernelTolerance2(), 1e-8);
    {
        ToleranceScope scope(0.5);
        EXPECT_EQ(KernelTolerance(), 0.5);
        EXPECT_EQ(KernelTolerance2(), 0.25);
        EXPECT_EQ(PointsCoincide({0, 0}, {0.7, 0}), 1);
    }
    EXPECT_EQ(KernelTolerance(), 1e-4);
}

TEST(KernelLines, ThroughTwoPointsAndAtAnAngle)
{
    struct Case
    {
        KernelLine line, expected;
    };
    const Case cases[] = {
        // |dx| = |dy| takes the a = 1 form.
        {LineThroughPoints({0, 0}, {1, 1}), {1, -1, 0}},
        {LineThroughPoints({2, 3}, {2, 3}), {0, 1, -3}},
        {LineThroughPoints({1, 2}, {5, 2}), {0, 1, -2}},
        {LineThroughPoints({4, 1}, {4, 7}), {1, 0, -4}},
        {LineThroughPoints({0, 1}, {2, 2}), {-0.5, 1, -1}},
        {LineThroughPointAtAngle(3 * kPi, {0, 2}), {0, 1, -2}},
        {LineThroughPointAtAngle(-kPi / 2, {3, 0}), {1, 0, -3}},
        {LineThroughPointAtAngle(kPi / 2 + 4 * kPi, {3, 0}), {1, 0, -3}},
        {LineThroughPointAtAngle(kPi / 4, {1, 0}), {-1, 1, 1}},
    };
    for (Case const& c : cases)
    {
        EXPECT_NEAR(c.line.a, c.expected.a, 1e-12);
        EXPECT_NEAR(c.line.b, c.expected.b, 1e-12);
        EXPECT_NEAR(c.line.c, c.expected.c, 1e-12);
        // Axis-parallel lines carry an exact 0 and an exact 1.
        if (c.expected.a == 0)
        {
            EXPECT_TRUE(c.line.a == 0 && c.line.b == 1);
        }
        if (c.expected.b == 0)
        {
            EXPECT_TRUE(c.line.b == 0 && c.line.a == 1);
        }
    }
}

TEST(KernelLines, IntersectionsOfLinesSegmentsAndCircles)
{
    KernelPoint p;
    ASSERT_EQ(IntersectLines({0, 1, -2}, {1, 0, -3}, p), 1);
    EXPECT_TRUE(Near(p, 3, 2));
    ASSERT_EQ(IntersectLines({1, 0, -3}, {0, 1, -2}, p), 1);
    EXPECT_TRUE(Near(p, 3, 2));
    ASSERT_EQ(IntersectLines(LineThroughPoints({0, 0}, {2, 1}), LineThroughPoints({0, 1}, {1, -1}), p), 1);
    EXPECT_TRUE(Near(p, 0.4, 0.2));
    p = {7, 7};
    EXPECT_EQ(IntersectLines({0, 1, -2}, {0, 1, -5}, p), 0);
    EXPECT_EQ(IntersectLines(LineThroughPoints({0, 0}, {1, 2}), LineThroughPoints({1, 0}, {2, 2}), p), 0);
    EXPECT_TRUE(Near(p, 7, 7)) << "a failing routine leaves its out-parameter";

    EXPECT_EQ(PointOnSegment({1, 1}, {{0, 0}, {2, 2}}), 1);
    EXPECT_EQ(PointOnSegment({3, 3}, {{0, 0}, {2, 2}}), 0);
    EXPECT_EQ(PointOnSegment({1, 1.02}, {{0, 0}, {2, 2}}), 0);
    EXPECT_EQ(PointOnSegment({1, 1.001}, {{0, 0}, {2, 2}}), 1) << "within the tolerance's root";
    ASSERT_EQ(IntersectSegments({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, p), 1);
    EXPECT_TRUE(Near(p, 1, 1));
    EXPECT_EQ(IntersectSegments({{0, 0}, {1, 1}}, {{0, 2}, {2, 2}}, p), 0);

    // A line at the radius ± half the tolerance is tangent: one point, the foot.
    const KernelCircle unit{{0, 0}, 1};
    KernelPoint q;
    for (double y : {1.00005, 0.99995})
    {
        ASSERT_EQ(IntersectLineCircle({0, 1, -y}, unit, p, q), 1) << y;
        EXPECT_TRUE(Near(p, 0, y));
    }
    ASSERT_EQ(IntersectLineCircle({0, 1, -0.6}, unit, p, q), 2);
    EXPECT_TRUE(Near(p, -0.8, 0.6) || Near(p, 0.8, 0.6));
    EXPECT_NEAR(p.x, -q.x, 1e-12);
    EXPECT_EQ(IntersectLineCircle({0, 1, -2}, unit, p, q), 0);

    // Two unit circles whose centres are 2 apart touch; 0.005 apart they share no point.
    ASSERT_EQ(IntersectCircles(unit, {{2, 0}, 1}, p, q), 1);
    EXPECT_TRUE(Near(p, 1, 0));
    EXPECT_EQ(IntersectCircles(unit, {{0.005, 0}, 1}, p, q), 0);
    // The first circle inside the second, touching: the point lies away from the second centre.
    ASSERT_EQ(IntersectCircles(unit, {{1, 0}, 2}, p, q), 1);
    EXPECT_TRUE(Near(p, -1, 0));
    ASSERT_EQ(IntersectCircles(unit, {{1, 0}, 1}, p, q), 2);
    EXPECT_TRUE(Near(p, 0.5, std::sqrt(0.75)));
    EXPECT_TRUE(Near(q, 0.5, -std::sqrt(0.75)));
}

TEST(KernelArcs, APositiveBulgeIsClockwise)
{
    PolyLineArc arc;
    int error = -1;
    ArcFromBulge({-1, 0}, {1, 0}, 1, arc, error);
    ASSERT_EQ(error, 0);
    EXPECT_TRUE(Near(arc.centre, 0, 0));
    EXPECT_NEAR(arc.radius, 1, 1e-12);
    EXPECT_EQ(arc.direction, 1);
    KernelPoint mid;
    arc.GetMidPoint(mid);
    EXPECT_TRUE(Near(mid, 0, 1)) << "the upper half circle";
    EXPECT_NEAR(arc.GetBulge(), 1, 1e-12);
    KernelPoint s, e;
    double bulge = 0;
    EXPECT_EQ(arc.GetEndsAndBulge(s, e, bulge), 1);
    EXPECT_TRUE(Near(s, -1, 0));
    EXPECT_TRUE(Near(e, 1, 0));
    EXPECT_NEAR(bulge, 1, 1e-12);

    ArcFromBulge({-1, 0}, {1, 0}, -1, arc, error);
    EXPECT_EQ(arc.direction, 0);
    arc.GetMidPoint(mid);
    EXPECT_TRUE(Near(mid, 0, -1));

    // No arc on a zero chord or a zero bulge.
    error = 0;
    ArcFromBulge({1, 1}, {1, 1.00001}, 1, arc, error);
    EXPECT_EQ(error, 1);
    error = 0;
    ArcFromBulge({0, 0}, {1, 0}, 0, arc, error);
    EXPECT_EQ(error, 1);
}

TEST(KernelArcs, PointsOfAQuarterArcInEachDirection)
{
    const KernelCircle circle{{1, 1}, 2};
    const double h = std::sqrt(2.0);
    struct Case
    {
        KernelPoint from, to;
        int direction;
        KernelPoint mid;
    };
    const Case cases[] = {
        {{3, 1}, {1, 3}, 0, {1 + h, 1 + h}},
        {{1, 3}, {3, 1}, 1, {1 + h, 1 + h}},
        // Across the zero angle: one end carries the extra 2π.
        {{1, -1}, {3, 1}, 0, {1 + h, 1 - h}},
        {{3, 1}, {1, -1}, 1, {1 + h, 1 - h}},
    };
    for (Case const& c : cases)
    {
        PolyLineArc arc;
        int error = -1;
        ArcFromCircle(circle, c.from, c.to, c.direction, arc, error);
        ASSERT_EQ(error, 0);
        EXPECT_TRUE(c.direction == 0 ? arc.end > arc.start : arc.start > arc.end);
        KernelPoint s, m, e;
        arc.GetStartPoint(s);
        arc.GetMidPoint(m);
        arc.GetEndPoint(e);
        EXPECT_TRUE(Near(s, c.from.x, c.from.y));
        EXPECT_TRUE(Near(m, c.mid.x, c.mid.y));
        EXPECT_TRUE(Near(e, c.to.x, c.to.y));
        EXPECT_NEAR(std::fabs(arc.end - arc.start), kPi / 2, 1e-12);
        EXPECT_NEAR(arc.GetBulge(), c.direction ? std::tan(kPi / 8) : -std::tan(kPi / 8), 1e-12);
    }
}

TEST(KernelArcs, BulgeIsTheQuarterSweepsTangentAndTwiceTheSagittaOverTheChord)
{
    for (double bulge : {0.3, 1.0, -2.5})
    {
        const KernelPoint p{1, 2}, q{4, 6};
        PolyLineArc arc;
        int error = -1;
        ArcFromBulge(p, q, bulge, arc, error);
        ASSERT_EQ(error, 0);
        KernelPoint mid;
        arc.GetMidPoint(mid);
        const double sagitta = Distance2d(mid, {2.5, 4});
        EXPECT_NEAR(2 * sagitta / Distance2d(p, q), std::fabs(bulge), 1e-9) << bulge;
        EXPECT_NEAR(std::tan(std::fabs(arc.end - arc.start) / 4), std::fabs(bulge), 1e-9) << bulge;
        EXPECT_NEAR(arc.GetBulge(), bulge, 1e-9);
        // Its middle lies left of p→q for a positive bulge.
        const double side = (q.x - p.x) * (mid.y - p.y) - (q.y - p.y) * (mid.x - p.x);
        EXPECT_EQ(side > 0, bulge > 0);
    }
}

TEST(KernelArcs, OnArcSplitAndBox)
{
    PolyLineArc arc;
    int error = 0;
    ArcFromBulge({-1, 0}, {1, 0}, 1, arc, error); // clockwise over the top
    EXPECT_EQ(PointOnArc({0, 1}, arc), 1);
    EXPECT_EQ(PointOnArc({0, -1}, arc), 0);
    // Just past an end by less than tolerance/radius of angle.
    EXPECT_EQ(PointOnArc({std::cos(-0.00005), std::sin(-0.00005)}, arc), 1);
    EXPECT_EQ(PointOnArc({std::cos(-0.001), std::sin(-0.001)}, arc), 0);

    PolyLineArc first, second;
    EXPECT_EQ(arc.Split({1, 0}, first, second), 0);
    ASSERT_EQ(arc.Split({0, 1}, first, second), 1);
    EXPECT_NEAR(first.start, arc.start, 1e-12);
    EXPECT_NEAR(first.end, kPi / 2, 1e-12);
    EXPECT_NEAR(second.start, kPi / 2, 1e-12);
    EXPECT_NEAR(second.end, arc.end, 1e-12);

    KernelBox2d box;
    arc.GetBoundingBox(box);
    EXPECT_NEAR(box.x1, -1, 1e-12);
    EXPECT_NEAR(box.x2, 1, 1e-12);
    EXPECT_NEAR(box.y1, 0, 1e-12);
    EXPECT_NEAR(box.y2, 1, 1e-12);

    EXPECT_EQ(arc.LocatePoint({0, 0}), 1);
    EXPECT_EQ(arc.LocatePoint({0, 0.5}), 2);
    EXPECT_EQ(arc.LocatePoint({0, -0.5}), 0);

    // A segment crossing the half circle twice; a line only once through the arc.
    KernelPoint p, q;
    ASSERT_EQ(IntersectSegmentArc(arc, {{-2, 0.5}, {2, 0.5}}, p, q), 2);
    EXPECT_NEAR(p.y, 0.5, 1e-12);
    EXPECT_NEAR(q.y, 0.5, 1e-12);
    ASSERT_EQ(IntersectLineArc(LineThroughPoints({0, -2}, {0, 2}), arc, p, q), 1);
    EXPECT_TRUE(Near(p, 0, 1));
}

TEST(KernelMatrices, ColumnMajorAndTheFirstFactorAppliesFirst)
{
    KernelMatrix m;
    m.m[4] = 2;  // row 0, column 1: x takes 2·y
    m.m[12] = 5; // row 0, column 3: the translation in x
    const KernelVector p = m.TransformPoint({1, 3, 0});
    EXPECT_EQ(p.x, 1 + 2 * 3 + 5);
    EXPECT_EQ(p.y, 3);

    KernelMatrix move, turn, out;
    move.Translate({1, 0, 0});
    RotateMatrixAboutZ(turn, kPi / 2);
    MultiplyMatrices(move, out, turn);
    KernelVector r = out.TransformPoint({0, 0, 0});
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12) << "moved, then turned";
    MultiplyMatrices(turn, out, move);
    r = out.TransformPoint({0, 0, 0});
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_NEAR(r.y, 0, 1e-12) << "turned, then moved";
    // The rotation applies after what the matrix held.
    KernelMatrix both = move;
    RotateMatrixAboutZ(both, kPi / 2);
    r = both.TransformPoint({0, 0, 0});
    EXPECT_NEAR(r.y, 1, 1e-12);
}

TEST(KernelMatrices, InverseOfARegularAndOfANearlySingularMatrix)
{
    KernelMatrix m;
    RotateMatrixAboutZ(m, 0.3);
    m.Translate({2, -1, 4});
    m.m[10] = 3;
    KernelMatrix inverse, product;
    InverseMatrix(m, inverse);
    MultiplyMatrices(m, product, inverse);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product.m[i], i % 5 == 0 ? 1 : 0, 1e-12) << i;
    EXPECT_NEAR(Determinant4(m), 3, 1e-12);

    KernelMatrix small;
    small.SetScaledIdentity(1);
    small.m[0] = 1e-5;
    EXPECT_NEAR(Determinant4(small), 1e-5, 1e-18);
    KernelMatrix untouched;
    untouched.m[3] = 9;
    EXPECT_EQ(InvertMatrix(small, untouched), 0);
    EXPECT_EQ(untouched.m[3], 9);
    InverseMatrix(small, inverse);
    for (double v : inverse.m)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(inverse.sign, 1);
}

TEST(KernelMatrices, VerticalProjectionBetweenPlanes)
{
    KernelMatrix m;
    KernelPlane xy, raised{0, 0, 1, -5}, tilted{1, 0, 1, 0}, wall{1, 0, 0, -2};
    PlaneInitXY(xy);
    m.m[7] = 3;
    m.SetVerticalProjection(raised, xy);
    KernelVector p = m.TransformPoint({2, 3, 0});
    EXPECT_NEAR(p.z, 5, 1e-12);
    m.SetVerticalProjection(tilted, xy);
    p = m.TransformPoint({2, 3, 0});
    EXPECT_NEAR(p.z, -2, 1e-12) << "onto z = -x";
    // Equal planes, and a vertical plane that has no point above each (x, y): the identity, no
    // signal let out.
    for (KernelPlane const& to : {xy, wall})
    {
        EXPECT_NO_THROW(m.SetVerticalProjection(to, xy));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(m.m[i], i % 5 == 0 ? 1 : 0);
    }
    EXPECT_EQ(PlanesEqual({0, 0, 2, -4}, {0, 0, -1, 2}), 1);
    EXPECT_EQ(PlanesEqual({0, 0, 1, -4}, {0, 0, 1, -4.01}), 0);
}
