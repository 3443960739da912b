// Points, segments and polylines against closed kernel polylines and areas with holes.
#include "KernelTestHelpers.h"

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// A 10 x 10 square with two 2 x 2 holes side by side, 2 apart.
EntPov TwoHoles()
{
    EntPov a;
    a.Outline() = Rectangle(0, 0, 10, 10);
    EXPECT_EQ(a.AddHole(Rectangle(2, 4, 4, 6)), 1);
    EXPECT_EQ(a.AddHole(Rectangle(6, 4, 8, 6, true)), 1);
    return a;
}
} // namespace

TEST(KernelContainment, AngleDifferences)
{
    EXPECT_DOUBLE_EQ(NormalizeAngleDifference(0.5, 1), 0.5);
    EXPECT_NEAR(NormalizeAngleDifference(0.1, 6.2), 6.1 - 2 * kPi, 1e-12);
    EXPECT_NEAR(NormalizeAngleDifference(6.2, 0.1), 2 * kPi - 6.1, 1e-12);
    EXPECT_DOUBLE_EQ(NormalizeAngleDifference(0, kPi), kPi);
    EXPECT_DOUBLE_EQ(NormalizeAngleDifference(kPi, 0), -kPi);
}

TEST(KernelContainment, ClassifyPoint)
{
    const PolyLine ccw = Rectangle(0, 0, 1, 1), cw = Rectangle(0, 0, 1, 1, true);
    // The lower edge an outward arc (down to y = -1), and an inward one (up to y = 1).
    const PolyLine outward = Poly({{0, 0}, Arc(-1), {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    const PolyLine inward = Poly({{0, 0}, Arc(1), {2, 0}, {2, 3}, {0, 3}, {0, 0}});
    struct Case
    {
        const char* what;
        PolyLine const& p;
        KernelPoint point;
        int expected;
    };
    const Case cases[] = {
        {"centre, counter-clockwise", ccw, {0.5, 0.5}, 1},
        {"centre, clockwise", cw, {0.5, 0.5}, 1},
        {"corner", ccw, {1, 1}, 2},
        {"on an edge", cw, {0.5, 0}, 2},
        {"within the tolerance of an edge", ccw, {1.00005, 0.5}, 2},
        {"0.5 beyond an edge", ccw, {1.5, 0.5}, 0},
        {"just past the box and its margins", ccw, {1.0003, 0.5}, 0},
        {"past the box's corner, within the point tolerance of the vertex", ccw, {1.005, 1.005}, 2},
        {"past the box's corner, beyond the point tolerance", ccw, {1.008, 1.008}, 0},
        {"inside the segment of an outward arc", outward, {1, -0.5}, 1},
        {"below the outward arc", outward, {1, -1.2}, 0},
        {"on the outward arc", outward, {1, -1}, 2},
        {"in the notch of an inward arc", inward, {1, 0.5}, 0},
        {"above the inward arc", inward, {1, 1.5}, 1},
        {"inside, clockwise with the arc",
         Poly({{0, 0}, {0, 2}, {2, 2}, {2, 0}, Arc(1), {0, 0}}),
         {1, -0.5},
         1},
        {"an empty polyline", PolyLine(), {0, 0}, 0},
        {"a leading marker", Poly({Arc(1), {0, 0}, {1, 0}, {1, 1}, {0, 0}}), {0.7, 0.3}, 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.p.ClassifyPoint(c.point), c.expected) << c.what;
}

TEST(KernelContainment, SegmentsAndPolylines)
{
    // An L: the segment from one arm to the other leaves it through the notch.
    const PolyLine l = Poly({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 0}});
    const PolyLineLine across{{3, 0.5}, {0.5, 3}};
    EXPECT_EQ(l.ClassifyPoint(across.start), 1);
    EXPECT_EQ(l.ClassifyPoint(across.end), 1);
    EXPECT_EQ(across.IsInside(l), 0);
    EXPECT_EQ(PolyLineLine({{0.2, 0.2}, {0.8, 3.5}}).IsInside(l), 1);
    const PolyLine square = Rectangle(0, 0, 4, 4);
    EXPECT_EQ(across.IsInside(square), 1) << "a chord of a convex outline";
    EXPECT_EQ(PolyLineLine({{0, 0}, {4, 4}}).IsInside(square), 1);
    EXPECT_EQ(PolyLineLine({{1, 0}, {3, 0}}).IsInside(square), 1) << "along the boundary";
    EXPECT_EQ(PolyLineLine({{1, 0}, {5, 0}}).IsInside(square), 0);

    PolyLineArc arc;
    int error = 0;
    ArcFromBulge({1, 1}, {3, 1}, 1, arc, error);
    EXPECT_EQ(arc.IsInside(square), 1);
    ArcFromBulge({1, 3}, {3, 3}, 1.5, arc, error); // up past the top edge
    EXPECT_EQ(arc.IsInside(square), 0);

    EXPECT_EQ(Poly({{7, 7}}).IsInside(square), 1) << "one vertex: no segment";
    EXPECT_EQ(Rectangle(1, 1, 2, 2).IsInside(square), 1);
    EXPECT_EQ(Rectangle(0, 0, 4, 4, true).IsInside(square), 1);
    EXPECT_EQ(Rectangle(1, 1, 5, 2).IsInside(square), 0);
    EXPECT_EQ(Poly({{1, 1}, {2, 2}, Arc(1)}).IsInside(square), 0) << "a broken encoding is refused";
}

TEST(KernelContainment, AreasWithHoles)
{
    const EntPov a = TwoHoles();
    struct Case
    {
        const char* what;
        PolyLineLine line;
        bool inside;
    };
    const Case lines[] = {
        {"along a hole's edge", {{2, 4}, {4, 4}}, true},
        {"inside a hole", {{2.5, 5}, {3.5, 5}}, false},
        {"between the holes", {{5, 1}, {5, 9}}, true},
        // Not wholly in a hole: its callers split it at the boundaries first.
        {"through a hole", {{1, 5}, {5, 5}}, true},
        {"out of the outline", {{9, 5}, {11, 5}}, false},
    };
    for (Case const& c : lines)
        EXPECT_EQ(a.ContainsLine(c.line), c.inside) << c.what;

    struct Polyline
    {
        const char* what;
        PolyLine p;
        int inside;
    };
    const Polyline polylines[] = {
        {"enclosing a hole", Rectangle(1, 3, 5, 7), 0},
        {"inside a hole", Rectangle(2.5, 4.5, 3.5, 5.5), 0},
        {"touching a hole from outside", Rectangle(4, 4, 5, 5), 1},
        {"open, between the holes", Poly({{5, 1}, {5, 9}}), 1},
        {"open, across a hole", Poly({{1, 5}, {5, 5}}), 0},
        {"the outline itself, around the holes", Rectangle(0, 0, 10, 10), 0},
        {"open, along the outline", Poly({{0, 0}, {10, 0}, {10, 10}}), 1},
    };
    for (Polyline const& c : polylines)
        EXPECT_EQ(c.p.IsInsideArea(a), c.inside) << c.what;

    // Holes are refused unless closed, simple and inside the outline.
    EntPov b;
    b.Outline() = Rectangle(0, 0, 10, 10);
    EXPECT_EQ(b.AddHole(Poly({{1, 1}, {2, 1}, {2, 2}})), 0);
    EXPECT_EQ(b.AddHole(Poly({{1, 1}, {3, 3}, {3, 1}, {1, 3}, {1, 1}})), 0);
    EXPECT_EQ(b.AddHole(Rectangle(8, 8, 12, 9)), 0);
    EXPECT_EQ(b.AddHole(PolyLine()), 0);
    EXPECT_EQ(b.AddHole(Poly({{1, 1}, {2, 1}, {2, 2}, {1, 1}, Arc(1)})), 0);
    EXPECT_EQ(b.Holes().GetSize(), 0);
    EXPECT_EQ(b.AddHole(Rectangle(1, 1, 9, 9)), 1);
    EXPECT_EQ(b.AddHole(Rectangle(2, 2, 3, 3)), 1) << "other holes are not consulted";
    EXPECT_EQ(b.Holes().GetSize(), 2);

    // Splitting at the boundaries: a line across the area takes the crossings as vertices.
    PolyLine p = Poly({{-1, 5}, {11, 5}});
    a.SplitAtBoundary(p);
    EXPECT_TRUE(SamePolyLine(p, Poly({{-1, 5}, {0, 5}, {2, 5}, {4, 5}, {6, 5}, {8, 5}, {10, 5}, {11, 5}})))
        << Show(p);
}
