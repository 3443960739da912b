// The overlay of two outlines into their differences and common part, and their union.
#include "GeosAreas.h"
#include "KernelTestHelpers.h"
#include "s3convert/kernel/Overlay.h"

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
struct Overlay
{
    ClCppArray<PolyLine> lists[3];
    int answer = -1;

    // Arcs are compared through their fine linearisation, within tolerance.
    Overlay(PolyLine const& first, PolyLine const& second, double tolerance = 1e-9)
    {
        BoundaryPieceList pieces;
        answer = OverlayOutlines(first, second, lists, pieces);
        if (answer != 1) return;
        // Each list by area against the outside library.
        Geos geos;
        const std::array<double, 4> expected = geos.Boolean(geos.Polygon(first), geos.Polygon(second));
        for (int l = 0; l < 3; ++l)
            EXPECT_NEAR(FineArea(lists[l]), expected[l], tolerance) << "list " << l;
    }

    // The areas of a list's polygons, each closed and simple.
    std::vector<double> Areas(int l) const
    {
        std::vector<double> areas;
        for (int i = 0; i < lists[l].GetSize(); ++i)
        {
            EXPECT_EQ(lists[l][i].IsValidOutline(), 1) << Show(lists[l][i]);
            areas.push_back(std::round(std::fabs(lists[l][i].GetSignedArea()) * 1e6) / 1e6);
        }
        return areas;
    }
};

// The union's area against the outside library's.
void ExpectGeosUnion(PolyLine const& first, PolyLine const& second, PolyLine const& merged)
{
    Geos geos;
    EXPECT_NEAR(FineArea(merged), geos.Boolean(geos.Polygon(first), geos.Polygon(second))[3], 1e-9)
        << Show(first) << "| " << Show(second);
}

bool HasVertex(PolyLine const& p, KernelPoint const& v)
{
    return p.FindVertex(v, 0) >= 0;
}
} // namespace

TEST(KernelOverlay, IdenticalOutlinesGiveOneCommonCopy)
{
    const Overlay o(Rectangle(0, 0, 2, 2), Rectangle(0, 0, 2, 2, true));
    EXPECT_EQ(o.answer, 1);
    EXPECT_EQ(o.lists[0].GetSize(), 0);
    EXPECT_EQ(o.lists[1].GetSize(), 0);
    ASSERT_EQ(o.lists[2].GetSize(), 1);
    EXPECT_TRUE(SamePolyLine(o.lists[2][0], Rectangle(0, 0, 2, 2)));
}

TEST(KernelOverlay, SquaresOverlappingInACornerInEitherOrder)
{
    const PolyLine a = Rectangle(0, 0, 2, 2), b = Rectangle(1, 1, 3, 3), big = Rectangle(1, 1, 4, 4, true);
    struct Case
    {
        const char* what;
        PolyLine const &first, &second;
        double firstOnly, secondOnly, common;
        KernelPoint farCorner; // of the first argument, in list 0
    };
    const Case cases[] = {
        {"a, b", a, b, 3, 3, 1, {0, 0}},
        {"b, a", b, a, 3, 3, 1, {3, 3}},
        {"the smaller first", a, big, 3, 8, 1, {0, 0}},
        {"the larger first", big, a, 8, 3, 1, {4, 4}},
    };
    for (Case const& c : cases)
    {
        const Overlay o(c.first, c.second);
        EXPECT_EQ(o.answer, 1) << c.what;
        EXPECT_EQ(o.Areas(0), std::vector<double>{c.firstOnly}) << c.what;
        EXPECT_EQ(o.Areas(1), std::vector<double>{c.secondOnly}) << c.what;
        EXPECT_EQ(o.Areas(2), std::vector<double>{c.common}) << c.what;
        ASSERT_EQ(o.lists[0].GetSize(), 1);
        EXPECT_TRUE(HasVertex(o.lists[0][0], c.farCorner)) << c.what;
    }
    // A disc about the square's corner: a quarter of it in common, the arcs cut at the crossings.
    const PolyLine disc = Poly({{1, 2}, Arc(1), {3, 2}, Arc(1), {1, 2}});
    for (bool discFirst : {false, true})
    {
        const Overlay o(discFirst ? disc : a, discFirst ? a : disc, 1e-4);
        EXPECT_EQ(o.answer, 1);
        ASSERT_EQ(o.lists[2].GetSize(), 1);
        EXPECT_NEAR(FineArea(o.lists[2][0]), kPi / 4, 1e-4);
        EXPECT_NEAR(FineArea(o.lists[discFirst ? 0 : 1][0]), 3 * kPi / 4, 1e-4);
    }
    // Apart: no overlay.
    EXPECT_EQ(Overlay(a, Rectangle(5, 5, 6, 6)).answer, 0);
}

TEST(KernelOverlay, APolygonTouchingItselfComesOutAsSimpleLoops)
{
    PolyLine eight = Poly({{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}});
    ClCppArray<PolyLine> loops;
    eight.SplitAtRepeatedVertices(loops);
    ASSERT_EQ(loops.GetSize(), 2);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(loops[i].IsValidOutline(), 1) << Show(loops[i]);
        EXPECT_NEAR(std::fabs(loops[i].GetSignedArea()), 1, 1e-12);
    }
    // A valid outline stays whole, its collinear vertex merged.
    PolyLine square = Poly({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    square.SplitAtRepeatedVertices(loops);
    EXPECT_EQ(loops.GetSize(), 2) << "left alone";
    EXPECT_EQ(square.GetCount(), 5);
}

TEST(KernelOverlay, MergeOutlines)
{
    BoundaryPieceList pieces;
    PolyLine out;
    ASSERT_EQ(MergeOutlines(Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), out, pieces), 1);
    ExpectGeosUnion(Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), out);
    EXPECT_EQ(out.IsValidOutline(), 1) << Show(out);
    EXPECT_NEAR(std::fabs(out.GetSignedArea()), 7, 1e-12);
    for (KernelPoint corner : {KernelPoint{0, 0}, KernelPoint{3, 3}, KernelPoint{2, 1}, KernelPoint{1, 2}})
        EXPECT_TRUE(HasVertex(out, corner));
    ASSERT_EQ(MergeOutlines(Rectangle(0, 0, 4, 4), Rectangle(1, 1, 2, 2), out, pieces), 1);
    ExpectGeosUnion(Rectangle(0, 0, 4, 4), Rectangle(1, 1, 2, 2), out);
    EXPECT_TRUE(SamePolyLine(out, Rectangle(0, 0, 4, 4)));
    ASSERT_EQ(MergeOutlines(Rectangle(1, 1, 2, 2), Rectangle(0, 0, 4, 4), out, pieces), 1);
    ExpectGeosUnion(Rectangle(1, 1, 2, 2), Rectangle(0, 0, 4, 4), out);
    EXPECT_TRUE(SamePolyLine(out, Rectangle(0, 0, 4, 4)));
    EXPECT_EQ(MergeOutlines(Rectangle(0, 0, 1, 1), Rectangle(3, 3, 4, 4), out, pieces), 0);
    // Whatever the pieces, an answer of 1 is a closed outline: an open one that cannot close
    // answers 0.
    const PolyLine open[] = {Poly({{1, 1}, {3, 1}, {3, 3}}), Poly({{1, -1}, {1, 3}}),
                             Poly({{1, 1}, {3, 1}, {3, 3}, {1, 3}})};
    for (PolyLine const& p : open)
    {
        PolyLine merged;
        if (MergeOutlines(Rectangle(0, 0, 2, 2), p, merged, pieces))
        {
            EXPECT_EQ(merged.IsClosed(), 1) << Show(p);
        }
    }
}
