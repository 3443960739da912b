// The kernel polyline: its arc encoding and segment walk, box, linearisation, signed area and
// transformation.
#include "KernelTestHelpers.h"

#include <numbers>
#include <vector>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// The walk as every caller runs it: the kinds in order.
std::vector<int> Walk(PolyLine const& p)
{
    std::vector<int> kinds;
    p.ForEachSegment([&](int kind, PolyLineLine const&, PolyLineArc const&, int) { kinds.push_back(kind); });
    return kinds;
}
} // namespace

TEST(KernelPolyLine, AddPointAnswersWhetherAVertexWasThere)
{
    PolyLine p;
    EXPECT_FALSE(p.AddPoint({0, 0}));
    EXPECT_TRUE(p.AddPoint({1, 0}));
    EXPECT_EQ(p.GetCount(), 2);
    const PolyLine copy(p);
    EXPECT_TRUE(SamePolyLine(copy, p));
    PolyLine const& same = p;
    EXPECT_EQ(Failure([&] { p = same; }), "Fatal error in class ClCppArray");
    EXPECT_EQ(p.GetCount(), 2);
}

TEST(KernelPolyLine, AnArcMarkerMakesTheWalkStepOntoIt)
{
    const PolyLine half = Poly({{0, 0}, Arc(1), {2, 0}});
    int i = 0;
    PolyLineLine line;
    PolyLineArc arc;
    ASSERT_EQ(half.GetNextSegment(i, line, arc), 2);
    EXPECT_TRUE(Near(arc.centre, 1, 0));
    EXPECT_NEAR(arc.radius, 1, 1e-12);
    EXPECT_EQ(arc.direction, 1);
    EXPECT_EQ(i, 1) << "i indexes the marker";
    KernelPoint mid;
    arc.GetMidPoint(mid);
    EXPECT_TRUE(Near(mid, 1, 1));
    EXPECT_EQ(Walk(half), std::vector<int>{2}) << "the walk then ends";
    EXPECT_EQ(half.GetSegmentCount(), 1);

    // Lines only: every segment once, in order.
    const PolyLine lines = Poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    std::vector<KernelPoint> starts;
    lines.ForEachSegment(
        [&](int kind, PolyLineLine const& l, PolyLineArc const&, int) {
            starts.push_back(kind == 1 ? l.start : KernelPoint{-1, -1});
        });
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_TRUE(Near(starts[0], 0, 0));
    EXPECT_TRUE(Near(starts[1], 1, 0));
    EXPECT_TRUE(Near(starts[2], 1, 1));
    EXPECT_TRUE(Near(starts[3], 0, 1));
    EXPECT_EQ(lines.GetSegmentCount(), 4);

    // An arc between lines, and arcs that cannot be formed (i still moves onto the marker, the
    // arc record stays as it was).
    EXPECT_EQ(Walk(Poly({{0, 0}, {1, 0}, Arc(0.5), {2, 1}, {2, 2}})), (std::vector<int>{1, 2, 1}));
    for (PolyLine const& p : {Poly({{0, 0}, Arc(0), {2, 0}}), Poly({{1, 1}, Arc(1), {1, 1}})})
    {
        int j = 0;
        PolyLineArc kept;
        kept.radius = 42;
        EXPECT_EQ(p.GetNextSegment(j, line, kept), 0);
        EXPECT_EQ(j, 1);
        EXPECT_EQ(kept.radius, 42);
    }
    EXPECT_TRUE(Walk(Poly({{3, 3}})).empty());
}

TEST(KernelPolyLine, AMissingVertexIsTheArrayFailure)
{
    PolyLineLine line;
    PolyLineArc arc;
    const PolyLine trailing = Poly({{0, 0}, {1, 0}, Arc(1)});
    int i = 1;
    EXPECT_EQ(Failure([&] { trailing.GetNextSegment(i, line, arc); }), "Fatal error in class ClCppArray");
    i = 2;
    EXPECT_EQ(Failure([&] { trailing.GetNextSegment(i, line, arc); }), "Fatal error in class ClCppArray");
    PolyLine out;
    EXPECT_EQ(Failure([&] { trailing.Linearize(out, 0.1); }), "Fatal error in class ClCppArray");
    const PolyLine leading = Poly({Arc(1), {0, 0}, {1, 0}});
    EXPECT_EQ(Failure([&] { leading.Linearize(out, 0.1); }), "Fatal error in class ClCppArray");
}

TEST(KernelPolyLine, SignedAreaWithoutAClosingTerm)
{
    struct Case
    {
        PolyLine p;
        double area;
    };
    const Case cases[] = {
        {Rectangle(0, 0, 1, 1), 1},
        {Rectangle(0, 0, 1, 1, true), -1},
        {Rectangle(2, 3, 5, 7), 12},
        // A doubled area below the tolerance counts as none.
        {Rectangle(0, 0, 0.001, 0.01), 0},
        // No closing term: an open polyline loses its closing segment.
        {Poly({{1, 1}, {2, 1}, {2, 2}, {1, 2}}), 1.5},
        // A half disc of radius 1 above its diameter, counter-clockwise, through ten-degree chords.
        {Poly({{-1, 0}, {1, 0}, Arc(-1), {-1, 0}}), 9 * std::sin(kPi / 18)},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(c.p.GetSignedArea(), c.area, 1e-12) << Show(c.p);
}

TEST(KernelPolyLine, LinearizeStepsAlongTheArcsOwnWay)
{
    for (double bulge : {1.0, -1.0})
    {
        const PolyLine half = Poly({{0, 0}, Arc(bulge), {2, 0}, {3, 0}});
        PolyLine flat;
        flat.AddPoint({9, 9}); // emptied first
        half.Linearize(flat, 0.1);
        // π / 0.1 = 31.4 steps, and 0.04 < 0.05 over: 30 points π/31 apart inside, the ends as
        // they stand.
        ASSERT_EQ(flat.GetCount(), 30 + 3);
        EXPECT_TRUE(Near(flat.Vertex(0), 0, 0));
        EXPECT_TRUE(Near(flat.Vertex(31), 2, 0));
        EXPECT_TRUE(Near(flat.Vertex(32), 3, 0));
        double previous = kPi;
        for (int k = 1; k <= 30; ++k)
        {
            const KernelPoint v = flat.Vertex(k);
            EXPECT_NEAR(Distance2d(v, {1, 0}), 1, 1e-12);
            const double angle = std::atan2(v.y, v.x - 1);
            const double step = bulge > 0 ? previous - angle : std::remainder(angle - previous, 2 * kPi);
            EXPECT_NEAR(std::fabs(step), kPi / 31, 1e-9) << k;
            // A positive bulge runs clockwise over the top, a negative one under the chord.
            EXPECT_EQ(v.y > 0, bulge > 0);
            previous = angle;
        }
    }
    // A step that leaves less than half a step over takes one point less.
    PolyLine flat;
    Poly({{0, 0}, Arc(1), {2, 0}}).Linearize(flat, kPi / 3.2);
    EXPECT_EQ(flat.GetCount(), 2 + 2);
    // An arc that cannot be formed: straight, or dropped with its end when its ends coincide.
    Poly({{0, 0}, Arc(0), {2, 0}}).Linearize(flat, 0.1);
    EXPECT_TRUE(SamePolyLine(flat, Poly({{0, 0}, {2, 0}})));
    Poly({{0, 0}, {1, 1}, Arc(1), {1, 1}, {2, 0}}).Linearize(flat, 0.1);
    EXPECT_TRUE(SamePolyLine(flat, Poly({{0, 0}, {1, 1}, {2, 0}})));
}

TEST(KernelPolyLine, TheBoxTakesInTheArcsBulge)
{
    // A square whose lower edge bulges outward, down to y = -1.
    const PolyLine p = Poly({{0, 0}, Arc(-1), {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    KernelBox2d box{7, 7, 7, 7};
    p.GetBox(box, false);
    EXPECT_NEAR(box.x1, 0, 1e-12);
    EXPECT_NEAR(box.y1, -1, 1e-12);
    EXPECT_NEAR(box.x2, 2, 1e-12);
    EXPECT_NEAR(box.y2, 2, 1e-12);
    // Inward, the bulge stays inside the square.
    Poly({{0, 0}, Arc(1), {2, 0}, {2, 2}, {0, 2}, {0, 0}}).GetBox(box, false);
    EXPECT_NEAR(box.y1, 0, 1e-12);
    KernelBox2d wide{-5, -5, 1, 1};
    p.GetBox(wide, true);
    EXPECT_EQ(wide.x1, -5);
    EXPECT_NEAR(wide.x2, 2, 1e-12);
    KernelBox2d untouched{7, 7, 7, 7};
    PolyLine().GetBox(untouched, false);
    EXPECT_EQ(untouched.x1, 7);
}

TEST(KernelPolyLine, AMirrorTurnsEveryBulge)
{
    PolyLine p = Poly({{1, 0}, Arc(0.5), {2, 1}, Arc(-0.25), {3, 0}});
    KernelMatrix mirror;
    mirror.m[0] = -1;
    mirror.sign = -1;
    PolyLine out;
    p.Transform(out, mirror);
    EXPECT_TRUE(SamePolyLine(out, Poly({{-1, 0}, Arc(-0.5), {-2, 1}, Arc(0.25), {-3, 0}})));
    // The arcs stay where the mirror puts them: the middle of each mirrored arc is the mirrored
    // middle.
    for (int i : {0, 2})
    {
        const KernelPoint m = ArcMiddle(p, i);
        EXPECT_TRUE(Near(ArcMiddle(out, i), -m.x, m.y, 1e-12));
    }
    p.TransformBy(mirror);
    EXPECT_TRUE(SamePolyLine(p, out));
}
