// The kernel polyline's validity tests, intersections, editing, reversal and same-shape test.
#include "KernelTestHelpers.h"

#include <limits>
#include <random>
#include <vector>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
const char* const kFailure = "Fatal error in class ClCppArray";

bool SamePoints(std::vector<KernelPoint> const& got, std::vector<KernelPoint> const& expected)
{
    if (got.size() != expected.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (!Near(got[i], expected[i].x, expected[i].y, 1e-9)) return false;
    return true;
}

std::string Show(std::vector<KernelPoint> const& points)
{
    std::string s;
    for (KernelPoint const& p : points)
        s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
}

// A polygon about the origin of n corners at random radii, closed; with bulges, every fifth edge
// an arc.
PolyLine Star(std::mt19937& random, int n, double bulges)
{
    std::uniform_real_distribution<double> radius(5, 10), bulge(-bulges, bulges);
    PolyLine p;
    KernelPoint first;
    for (int k = 0; k < n; ++k)
    {
        const double a = 2 * kPi * k / n;
        const double r = radius(random);
        const KernelPoint v{r * std::cos(a), r * std::sin(a)};
        if (k == 0) first = v;
        p.AddPoint(v);
        if (bulges > 0 && k % 5 == 2) p.AddPoint(Arc(bulge(random)));
    }
    p.AddPoint(first);
    return p;
}

// Points anywhere in a small square, an arc now and then.
PolyLine Scribble(std::mt19937& random, int n)
{
    std::uniform_real_distribution<double> at(0, 10), bulge(-1.5, 1.5);
    std::uniform_int_distribution<int> coin(0, 3);
    PolyLine p;
    for (int k = 0; k < n; ++k)
    {
        if (k > 0 && coin(random) == 0) p.AddPoint(Arc(bulge(random)));
        p.AddPoint({at(random), at(random)});
    }
    return p;
}
} // namespace

TEST(KernelPolyLineValidity, ClosedSimpleAndValidOutlines)
{
    EXPECT_EQ(Poly({{1, 1}}).IsClosed(), 1);
    EXPECT_EQ(Failure([] { PolyLine().IsClosed(); }), kFailure);
    EXPECT_EQ(Failure([] { PolyLine().IsValidOutline(); }), kFailure);

    struct Case
    {
        const char* what;
        PolyLine p;
        int closed, selfIntersecting, valid;
    };
    const Case cases[] = {
        {"square of five points", Rectangle(0, 0, 2, 2), 1, 0, 1},
        {"bow-tie", Poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}), 1, 1, 0},
        {"collinear overlapping lines", Poly({{0, 0}, {3, 0}, {1, 0}}), 0, 0, 0},
        {"twice through one vertex", Poly({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}}), 1, 0, 0},
        {"open", Poly({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 0, 0, 0},
        {"closed of zero area", Poly({{0, 0}, {2, 0}, {0, 0}}), 1, 0, 0},
        {"square with an outward arc", Poly({{0, 0}, Arc(-0.5), {2, 0}, {2, 2}, {0, 2}, {0, 0}}), 1, 0, 1},
        {"square with an arc through its side", Poly({{0, 0}, Arc(1.2), {2, 0}, {2, 2}, {0, 2}, {0, 0}}), 1,
         1, 0},
        {"half disc", Poly({{-1, 0}, {1, 0}, Arc(-1), {-1, 0}}), 1, 0, 1},
        {"a crossing closed within the tolerance", Poly({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0.005}}), 1, 0,
         1},
        {"one vertex", Poly({{1, 1}}), 1, 0, 0},
        // Damaged encodings: a marker at an end, two markers side by side.
        {"leading marker", Poly({Arc(1), {0, 0}, {2, 0}, {2, 2}, {0, 0}}), 0, 0, 0},
        {"trailing marker", Poly({{0, 0}, {2, 0}, {2, 2}, {0, 0}, Arc(1)}), 0, 0, 0},
        {"adjacent markers", Poly({{0, 0}, Arc(1), Arc(1), {2, 0}, {2, 2}, {0, 0}}), 1, 0, 0},
    };
    for (Case const& c : cases)
    {
        EXPECT_EQ(c.p.IsClosed(), c.closed) << c.what;
        EXPECT_EQ(c.p.IsSelfIntersecting(), c.selfIntersecting) << c.what;
        EXPECT_EQ(c.p.IsSelfIntersectingPairwise(), c.selfIntersecting) << c.what;
        EXPECT_EQ(c.p.IsValidOutline(), c.valid) << c.what;
    }
}

TEST(KernelPolyLineValidity, TheSortedSweepAnswersAsEveryPair)
{
    std::mt19937 random(7);
    int crossing = 0, simple = 0;
    for (int k = 0; k < 300; ++k)
    {
        const PolyLine p = k % 3 == 0   ? Scribble(random, 3 + k % 9)
                           : k % 3 == 1 ? Star(random, 5 + k % 40, 0)
                                        : Star(random, 5 + k % 40, 1.2);
        const int pairwise = p.IsSelfIntersectingPairwise();
        EXPECT_EQ(p.IsSelfIntersecting(), pairwise) << Show(p);
        (pairwise ? crossing : simple)++;
    }
    EXPECT_GT(crossing, 50);
    EXPECT_GT(simple, 50);
    // Coordinates that do not order: every pair is tested.
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    for (PolyLine const& p : {Poly({{0, 0}, {2, 2}, {nan, 1}, {2, 0}, {0, 2}, {0, 0}}),
                              Poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {inf, 0}, {0, 0}}),
                              Poly({{0, 0}, {nan, nan}, {2, 0}, {2, 2}, {0, 0}})})
        EXPECT_EQ(p.IsSelfIntersecting(), p.IsSelfIntersectingPairwise()) << Show(p);
}

TEST(KernelPolyLineValidity, AnAreaTakesAnOutlineUnlessOpenAndSelfIntersecting)
{
    struct Case
    {
        PolyLine p;
        int status;
    };
    const Case cases[] = {
        {Poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 1}, {Poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}), 0},
        {Poly({{0, 0}, {2, 0}, {2, 2}}), 0},         {PolyLine(), 0},
        {Poly({{0, 0}, {2, 0}, Arc(1)}), 0},
    };
    for (Case const& c : cases)
    {
        int status = -1;
        const EntPov a(c.p, status);
        EXPECT_EQ(status, c.status) << Show(c.p);
        EXPECT_TRUE(SamePolyLine(a.Outline(), c.status ? PolyLine() : c.p));
    }
}

TEST(KernelPolyLineIntersections, PointsInOrderEachOnce)
{
    // Collinear overlapping segments: the one contact point.
    EXPECT_TRUE(SamePoints(Poly({{0, 0}, {2, 0}}).IntersectPolyLine(Poly({{1, 0}, {3, 0}})), {{2, 0}}));
    EXPECT_TRUE(SamePoints(Poly({{0, 0}, {2, 0}}).IntersectLine({{1, 0}, {3, 0}}), {}));

    // A segment crossing a half circle twice: both, in the circle routine's order.
    const PolyLine half = Poly({{-1, 0}, Arc(1), {1, 0}});
    const PolyLineLine across{{-2, 0.5}, {2, 0.5}};
    PolyLineArc arc;
    int error = 0;
    ArcFromBulge({-1, 0}, {1, 0}, 1, arc, error);
    KernelPoint p1, p2;
    ASSERT_EQ(IntersectSegmentArc(arc, across, p1, p2), 2);
    const std::vector<KernelPoint> twice = half.IntersectLine(across);
    EXPECT_TRUE(SamePoints(twice, {p1, p2})) << Show(twice);
    EXPECT_TRUE(SamePoints(half.IntersectPolyLine(Poly({across.start, across.end})), {p1, p2}));

    // Two overlapping arcs of one circle: the ends lying on the other arc.
    const double s = std::sqrt(0.75), b = -std::tan(kPi / 6);
    const PolyLine first = Poly({{1, 0}, Arc(b), {-0.5, s}});
    const PolyLine second = Poly({{0.5, s}, Arc(b), {-1, 0}});
    const std::vector<KernelPoint> ends = first.IntersectPolyLine(second);
    EXPECT_TRUE(SamePoints(ends, {{-0.5, s}, {0.5, s}})) << Show(ends);
    const std::vector<KernelPoint> same = first.IntersectPolyLine(first);
    EXPECT_TRUE(SamePoints(same, {{1, 0}, {-0.5, s}})) << Show(same);
    ArcFromBulge({0.5, s}, {-1, 0}, b, arc, error);
    EXPECT_TRUE(first.IntersectArc(arc).empty()) << "an arc query takes only the circle routine's points";

    // A line through a square's diagonal: two corners, each once.
    const std::vector<KernelPoint> corners =
        Rectangle(0, 0, 2, 2).IntersectInfiniteLine(LineThroughPoints({0, 0}, {1, 1}));
    EXPECT_TRUE(SamePoints(corners, {{0, 0}, {2, 2}})) << Show(corners);

    // A damaged polyline has no points.
    EXPECT_TRUE(Poly({Arc(1), {0, 0}, {2, 0}}).IntersectLine({{1, -1}, {1, 1}}).empty());
    EXPECT_TRUE(Poly({{0, 0}, {2, 0}, Arc(1)}).IntersectPolyLine(Rectangle(0, 0, 2, 2)).empty());
    EXPECT_TRUE(Rectangle(0, 0, 2, 2).IntersectPolyLine(Poly({{1, -1}, {1, 1}, Arc(1)})).empty());
}

TEST(KernelPolyLineEditing, InsertPoint)
{
    PolyLine p = Poly({{0, 0}, {2, 0}});
    EXPECT_EQ(p.InsertPoint({1, 0}), 1);
    EXPECT_TRUE(SamePolyLine(p, Poly({{0, 0}, {1, 0}, {2, 0}})));
    EXPECT_EQ(p.InsertPoint({1, 0}), 1);
    EXPECT_EQ(p.GetCount(), 3);
    EXPECT_EQ(p.InsertPoint({1, 1}), 0);
    EXPECT_EQ(p.InsertPointOnSegment({1, 0}), 0) << "an end of both segments";

    for (double bulge : {1.0, -1.0})
    {
        PolyLine half = Poly({{0, 0}, Arc(bulge), {2, 0}});
        const KernelPoint top{1, bulge};
        ASSERT_EQ(half.InsertPoint(top), 1);
        ASSERT_EQ(half.GetCount(), 5);
        EXPECT_TRUE(Near(half.Vertex(2), 1, bulge));
        for (int i : {1, 3})
        {
            EXPECT_TRUE(IsArcMarker(half.Vertex(i)));
            EXPECT_NEAR(half.Vertex(i).y, bulge * std::tan(kPi / 8), 1e-12);
        }
        EXPECT_NEAR(half.GetSignedArea(), Poly({{0, 0}, Arc(bulge), {2, 0}}).GetSignedArea(), 1e-9);
    }
    // A flat arc (sagitta 0.002) cut near its end: the short part's sagitta falls within the
    // tolerance, so it stays a straight line, not an arc no segment can be built from.
    PolyLine flat = Poly({{0, 0}, Arc(-0.0004), {10, 0}});
    KernelPoint nearEnd;
    {
        PolyLineLine line;
        PolyLineArc arc;
        int i = 0;
        ASSERT_EQ(flat.GetNextSegment(i, line, arc), 2);
        double angle = arc.end - 0.05 * (arc.end - arc.start);
        nearEnd = {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
    }
    ASSERT_EQ(flat.InsertPoint(nearEnd), 1);
    EXPECT_TRUE(SamePolyLine(flat, Poly({{0, 0}, Arc(flat.Vertex(1).y), nearEnd, {10, 0}}))) << Show(flat);
    for (int i = 0; i + 1 < flat.GetCount(); ++i)
    {
        PolyLineLine line;
        PolyLineArc arc;
        EXPECT_NE(flat.GetNextSegment(i, line, arc), 0) << "segment from vertex " << i;
    }

    PolyLine leading = Poly({Arc(1), {0, 0}, {2, 0}});
    EXPECT_EQ(leading.InsertPoint({1, 0}), 0);
    EXPECT_EQ(leading.GetCount(), 3);

    // The crossing of a bow-tie becomes a vertex of both its segments.
    PolyLine bow = Poly({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}});
    EXPECT_EQ(bow.InsertSelfIntersections(), 5);
    EXPECT_TRUE(SamePolyLine(bow, Poly({{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}, {0, 0}})))
        << Show(bow);
}

TEST(KernelPolyLineEditing, Simplify)
{
    struct Case
    {
        const char* what;
        PolyLine p;
        int merges;
        PolyLine expected;
    };
    const double q = std::tan(kPi / 8);
    const Case cases[] = {
        {"a collinear vertex", Poly({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 0}}), 1,
         Poly({{0, 0}, {2, 0}, {2, 2}, {0, 0}})},
        {"two quarter arcs", Poly({{-1, 0}, Arc(q), {0, 1}, Arc(q), {1, 0}}), 1,
         Poly({{-1, 0}, Arc(1), {1, 0}})},
        {"a line doubling back", Poly({{0, 0}, {3, 0}, {1, 0}}), 1, Poly({{0, 0}, {1, 0}})},
        {"across the closing vertex", Poly({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0}}), 1,
         Poly({{2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}})},
        {"arcs across the closing vertex", Poly({{0, 1}, Arc(-q), {-1, 0}, {1, 0}, Arc(-q), {0, 1}}), 1,
         Poly({{-1, 0}, {1, 0}, Arc(-1), {-1, 0}})},
        {"arcs of one circle, then across the closing vertex none",
         Poly({{0, 1}, Arc(q), {1, 0}, Arc(1), {-1, 0}, Arc(q), {0, 1}}), 1,
         Poly({{0, 1}, Arc(std::tan(3 * kPi / 8)), {-1, 0}, Arc(q), {0, 1}})},
        {"a full circle of two halves", Poly({{1, 0}, Arc(1), {-1, 0}, Arc(1), {1, 0}}), 0,
         Poly({{1, 0}, Arc(1), {-1, 0}, Arc(1), {1, 0}})},
        {"arcs of two circles", Poly({{-1, 0}, Arc(q), {0, 1}, Arc(0.2), {1, 0}}), 0,
         Poly({{-1, 0}, Arc(q), {0, 1}, Arc(0.2), {1, 0}})},
        {"two vertices", Poly({{0, 0}, {1, 0}}), 0, Poly({{0, 0}, {1, 0}})},
    };
    for (Case const& c : cases)
    {
        PolyLine p = c.p;
        EXPECT_EQ(p.Simplify(), c.merges) << c.what;
        EXPECT_EQ(p.GetCount(), c.expected.GetCount()) << c.what << ": " << Show(p);
        for (int i = 0; i < std::min(p.GetCount(), c.expected.GetCount()); ++i)
            EXPECT_TRUE(Near(p.Vertex(i), c.expected.Vertex(i).x, c.expected.Vertex(i).y, 1e-9))
                << c.what << ", vertex " << i;
    }
}

TEST(KernelPolyLineEditing, RectangleVertexSearchTailAndNeighbours)
{
    int status = -1;
    const PolyLine rectangle(KernelBox2d{3, 2, 0, 0}, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(SamePolyLine(rectangle, Poly({{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}})));
    EXPECT_EQ(rectangle.GetSignedArea(), -6) << "clockwise";
    const PolyLine point(KernelBox2d{1, 1, 1.005, 1}, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(point.GetCount(), 0);

    const PolyLine p = Poly({{0, 0}, Arc(2), {2, 0}, {2, 2}, {0, 0}});
    EXPECT_EQ(p.FindVertex({2.005, 2}, 0), 3);
    EXPECT_EQ(p.FindVertex({0, 0}, 1), 4);
    EXPECT_EQ(p.FindVertex({kArcMarker, 2}, 0), -1) << "markers never match";
    EXPECT_EQ(p.FindVertex({0, 0}, 5), -1);
    EXPECT_EQ(Failure([&] { p.FindVertex({0, 0}, -1); }), kFailure);

    PolyLine tail = Poly({{0, 0}, {1, 0}});
    tail.AppendTail(Poly({{1, 0}, Arc(0.5), {2, 0}, {3, 1}}));
    EXPECT_TRUE(SamePolyLine(tail, Poly({{0, 0}, {1, 0}, Arc(0.5), {2, 0}, {3, 1}})));

    int kinds[2];
    PolyLineLine lines[2];
    PolyLineArc arcs[2];
    p.GetNeighbourSegments(0, kinds, lines, arcs);
    EXPECT_EQ(kinds[0], 1);
    EXPECT_TRUE(Near(lines[0].start, 2, 2));
    EXPECT_EQ(kinds[1], 2);
    EXPECT_NEAR(arcs[1].GetBulge(), 2, 1e-12);
    p.GetNeighbourSegments(2, kinds, lines, arcs);
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[1], 1);
    EXPECT_TRUE(Near(lines[1].end, 2, 2));
    p.GetNeighbourSegments(4, kinds, lines, arcs);
    EXPECT_TRUE(Near(lines[0].start, 2, 2));
    EXPECT_EQ(kinds[1], 2) << "the last vertex wraps to the first segment";
    EXPECT_EQ(Failure([&] { p.GetNeighbourSegments(5, kinds, lines, arcs); }), kFailure);
    EXPECT_EQ(Failure([&] { Poly({{0, 0}}).GetNeighbourSegments(0, kinds, lines, arcs); }), kFailure);
}

TEST(KernelPolyLineShape, ReverseKeepsEveryArcBetweenItsPoints)
{
    const PolyLine p = Poly({{0, 0}, Arc(0.5), {2, 0}, {2, 2}, Arc(-0.3), {0, 2}});
    PolyLine r = p;
    r.Reverse();
    EXPECT_TRUE(SamePolyLine(r, Poly({{0, 2}, Arc(0.3), {2, 2}, {2, 0}, Arc(-0.5), {0, 0}})));
    // The same arcs: their middles stay.
    const KernelPoint m = ArcMiddle(r, 3);
    EXPECT_TRUE(Near(ArcMiddle(p, 0), m.x, m.y, 1e-12));
    r.Reverse();
    EXPECT_TRUE(SamePolyLine(r, p));
}

TEST(KernelPolyLineShape, SameShapeWhateverTheDirectionAndStart)
{
    const PolyLine ccw = Rectangle(0, 0, 2, 1);
    const PolyLine open = Poly({{0, 0}, {1, 0}, {1, 1}, {3, 1}});
    const PolyLine arc = Poly({{0, 0}, {1, 0}, Arc(0.5), {2, 1}, {2, 3}});
    PolyLine openReversed = open, arcReversed = arc;
    openReversed.Reverse();
    arcReversed.Reverse();
    struct Case
    {
        const char* what;
        PolyLine a, b;
        bool same;
    };
    const Case cases[] = {
        {"clockwise from another corner", ccw, Poly({{2, 1}, {2, 0}, {0, 0}, {0, 1}, {2, 1}}), true},
        {"counter-clockwise from another corner", ccw, Poly({{2, 0}, {2, 1}, {0, 1}, {0, 0}, {2, 0}}), true},
        {"one vertex moved by 0.02", ccw, Poly({{0, 0}, {2, 0}, {2.02, 1}, {0, 1}, {0, 0}}), false},
        {"one vertex moved by 0.005", ccw, Poly({{0, 0}, {2, 0}, {2.005, 1}, {0, 1}, {0, 0}}), true},
        {"open, reversed", open, openReversed, true},
        {"open, rotated", open, Poly({{1, 0}, {1, 1}, {3, 1}, {0, 0}}), false},
        {"an arc, reversed", arc, arcReversed, true},
        {"the mirrored arc", arc, Poly({{0, 0}, {1, 0}, Arc(-0.5), {2, 1}, {2, 3}}), false},
        {"a line, swapped", Poly({{0, 0}, {1, 1}}), Poly({{1, 1}, {0, 0}}), true},
        {"a single arc backwards, bulge negated", Poly({{0, 0}, Arc(0.4), {1, 1}}),
         Poly({{1, 1}, Arc(-0.4), {0, 0}}), true},
        {"a single arc backwards, bulge kept", Poly({{0, 0}, Arc(0.4), {1, 1}}),
         Poly({{1, 1}, Arc(0.4), {0, 0}}), false},
        {"a single arc of another bulge", Poly({{0, 0}, Arc(0.4), {1, 1}}), Poly({{0, 0}, Arc(0.5), {1, 1}}),
         false},
        {"one marker more", Poly({{0, 0}, {1, 0}, {1, 1}, {0, 0}}),
         Poly({{0, 0}, Arc(0.1), {1, 0}, {1, 1}, {0, 0}}), false},
        {"two empty polylines", PolyLine(), PolyLine(), true},
    };
    for (Case const& c : cases)
    {
        EXPECT_EQ(c.a.IsSameShape(c.b), c.same) << c.what;
        EXPECT_EQ(c.b.IsSameShape(c.a), c.same) << c.what;
    }

    // Areas: the same outline and holes in another order; a missing hole.
    EntPov a, b;
    a.Outline() = Rectangle(0, 0, 10, 10);
    b.Outline() = Rectangle(0, 0, 10, 10, true);
    a.Holes().SetAtGrow(0, Rectangle(1, 1, 2, 2));
    a.Holes().SetAtGrow(1, Rectangle(5, 5, 6, 7));
    b.Holes().SetAtGrow(0, Rectangle(5, 5, 6, 7, true));
    EXPECT_FALSE(a.IsSameShape(b));
    b.Holes().SetAtGrow(1, Rectangle(1, 1, 2, 2));
    EXPECT_TRUE(a.IsSameShape(b));
    b.Holes()[1] = Rectangle(1, 1, 2, 3);
    EXPECT_FALSE(a.IsSameShape(b));
}
