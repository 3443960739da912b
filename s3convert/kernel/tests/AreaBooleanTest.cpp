// The boolean operation on two areas with holes.
#include "AreaPicture.h"
#include "GeosAreas.h"
#include "KernelTestHelpers.h"
#include "s3convert/kernel/Overlay.h"

#include <algorithm>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
EntPov Area(PolyLine const& outline, std::initializer_list<PolyLine> holes = {})
{
    EntPov a;
    a.Outline() = outline;
    for (PolyLine const& h : holes)
        EXPECT_EQ(a.AddHole(h), 1);
    return a;
}

// Net areas of a list, sorted, rounded to a millionth; and the hole counts beside them.
std::vector<double> NetAreas(TOblasti const& list)
{
    std::vector<double> areas;
    for (int i = 0; i < list.GetCount(); ++i)
        areas.push_back(std::round(list.ElementAt(i).GetNetArea() * 1e6) / 1e6);
    std::sort(areas.begin(), areas.end());
    return areas;
}

// The areas of the three lists against those the outside library gives; where the answer is 0,
// nothing was appended and the areas must not overlap.
void ExpectGeosAreas(EntPov const& a, EntPov const& b, int answer, TOblasti const out[3], const char* what)
{
    Geos geos;
    const std::array<double, 4> expected = geos.Boolean(geos.Polygon(a), geos.Polygon(b));
    if (answer == 0)
    {
        EXPECT_LE(expected[2], 1e-9) << what;
        return;
    }
    for (int l = 0; l < 3; ++l)
        EXPECT_NEAR(FineArea(out[l]), expected[l], 1e-9) << what << ", list " << l;
}

struct Result
{
    TOblasti out[3];
    int answer = -1;

    Result(EntPov const& a, EntPov const& b) { answer = AreaBoolean(a, b, out); }
};
} // namespace

TEST(KernelAreaBoolean, CaseTable)
{
    const PolyLine square = Rectangle(0, 0, 10, 10);
    struct Case
    {
        const char* what;
        const char* picture;
        EntPov a, b;
        int answer;
        std::vector<double> first, second, common;
    };
    const Case cases[] = {
        {"corner overlap",
         "corner_overlap",
         Area(Rectangle(0, 0, 2, 2)),
         Area(Rectangle(1, 1, 3, 3)),
         1,
         {3},
         {3},
         {1}},
        {"far apart", "far_apart", Area(Rectangle(0, 0, 2, 2)), Area(Rectangle(5, 5, 6, 6)), 0, {}, {}, {}},
        {"B inside A", "b_inside_a", Area(square), Area(Rectangle(2, 2, 4, 4)), 1, {96}, {}, {4}},
        {"A inside B", "a_inside_b", Area(Rectangle(2, 2, 4, 4)), Area(square), 1, {}, {96}, {4}},
        // Touching the other's outline at one vertex from inside: placed by containment.
        {"B inside A, touching its edge",
         "b_inside_a_touching",
         Area(square),
         Area(Poly({{5, 0}, {7, 3}, {3, 3}, {5, 0}})),
         1,
         {94},
         {},
         {6}},
        {"A inside B, touching its edge",
         "a_inside_b_touching",
         Area(Poly({{5, 0}, {7, 3}, {3, 3}, {5, 0}})),
         Area(square),
         1,
         {},
         {94},
         {6}},
        {"B inside a hole of A",
         "b_in_a_hole",
         Area(square, {Rectangle(1, 1, 5, 5)}),
         Area(Rectangle(2, 2, 3, 3)),
         0,
         {},
         {},
         {}},
        {"the same outline, A with a hole",
         "same_outline_hole",
         Area(square, {Rectangle(1, 1, 3, 3)}),
         Area(square),
         1,
         {},
         {4},
         {96}},
        {"B inside A crossing a hole",
         "b_crossing_a_hole",
         Area(square, {Rectangle(1, 1, 3, 3)}),
         Area(Rectangle(2, 2, 5, 5)),
         1,
         {88},
         {1},
         {8}},
    };
    for (Case const& c : cases)
    {
        const Result r(c.a, c.b);
        AreaPicture picture(c.a, c.b);
        for (int l = 0; l < 3; ++l)
            picture.Hatch(r.out[l], l);
        EXPECT_TRUE(picture.Save(std::string("boolean_") + c.picture)) << c.what;
        EXPECT_EQ(r.answer, c.answer) << c.what;
        EXPECT_EQ(NetAreas(r.out[0]), c.first) << c.what;
        EXPECT_EQ(NetAreas(r.out[1]), c.second) << c.what;
        EXPECT_EQ(NetAreas(r.out[2]), c.common) << c.what;
        ExpectGeosAreas(c.a, c.b, r.answer, r.out, c.what);
    }
}

TEST(KernelAreaBoolean, HolesOfTheResults)
{
    // B inside A: A's copy takes B's outline as a hole.
    const Result inside(Area(Rectangle(0, 0, 10, 10)), Area(Rectangle(2, 2, 4, 4)));
    ASSERT_EQ(inside.out[0].GetCount(), 1);
    ASSERT_EQ(inside.out[0].ElementAt(0).Holes().GetSize(), 1);
    EXPECT_TRUE(inside.out[0].ElementAt(0).Holes()[0].IsSameShape(Rectangle(2, 2, 4, 4)));
    // Crossing A's hole: the hole becomes the union of the hole and B.
    const Result crossing(Area(Rectangle(0, 0, 10, 10), {Rectangle(1, 1, 3, 3)}),
                          Area(Rectangle(2, 2, 5, 5)));
    ASSERT_EQ(crossing.out[0].GetCount(), 1);
    EntPov const& a = crossing.out[0].ElementAt(0);
    ASSERT_EQ(a.Holes().GetSize(), 1);
    EXPECT_NEAR(std::fabs(a.Holes()[0].GetSignedArea()), 4 + 9 - 1, 1e-9);
    // The same outline: the common piece keeps A's hole.
    const Result same(Area(Rectangle(0, 0, 10, 10), {Rectangle(1, 1, 3, 3)}), Area(Rectangle(0, 0, 10, 10)));
    ASSERT_EQ(same.out[2].GetCount(), 1);
    EXPECT_EQ(same.out[2].ElementAt(0).Holes().GetSize(), 1);
}

TEST(KernelAreaBoolean, ThinAreasAreDroppedFromEveryList)
{
    // A sliver thinner in area than the tolerance, already in the lists before the call.
    const EntPov sliver = Area(Rectangle(20, 20, 20.001, 20.05));
    ASSERT_LE(sliver.GetNetArea(), KernelTolerance());
    for (bool swapped : {false, true})
    {
        TOblasti out[3];
        for (TOblasti& list : out)
        {
            list.Add(sliver);
            list.Add(Area(Rectangle(30, 30, 31, 31)));
        }
        const EntPov big = Area(Rectangle(0, 0, 10, 10)), small = Area(Rectangle(2, 2, 4, 4));
        EXPECT_EQ(swapped ? AreaBoolean(small, big, out) : AreaBoolean(big, small, out), 1);
        for (TOblasti const& list : out)
            for (int i = 0; i < list.GetCount(); ++i)
                EXPECT_GT(list.ElementAt(i).GetNetArea(), KernelTolerance())
                    << (swapped ? "swapped" : "direct");
        EXPECT_EQ(out[1].GetCount(), 1 + (swapped ? 1 : 0));
    }
}

TEST(KernelAreaBoolean, TooManyHolesAreRefused)
{
    EntPov a;
    a.Outline() = Rectangle(0, 0, 2000, 10);
    for (int i = 0; i <= kMaxBooleanHoles; ++i)
        a.Holes().SetAtGrow(i, Rectangle(i * 2 + 0.5, 1, i * 2 + 1.5, 2));
    TOblasti out[3];
    out[0].Add(Area(Rectangle(30, 30, 31, 31)));
    EXPECT_EQ(AreaBoolean(a, Area(Rectangle(1, 0.5, 3, 5)), out), 0);
    EXPECT_EQ(out[0].GetCount(), 1);
    EXPECT_EQ(out[1].GetCount() + out[2].GetCount(), 0);
}

TEST(KernelAreaBoolean, OverlappingHolesOfBothBecomeOneHoleOfTheCommonPiece)
{
    const EntPov a = Area(Rectangle(0, 0, 10, 10), {Rectangle(2, 2, 5, 5)}),
                 b = Area(Rectangle(1, 1, 12, 9), {Rectangle(4, 4, 7, 7)});
    const Result r(a, b);
    EXPECT_EQ(r.answer, 1);
    ExpectGeosAreas(a, b, r.answer, r.out, "holes of both overlapping");
    ASSERT_EQ(r.out[2].GetCount(), 1);
    EntPov const& common = r.out[2].ElementAt(0);
    ASSERT_EQ(common.Holes().GetSize(), 1);
    EXPECT_NEAR(std::fabs(common.Holes()[0].GetSignedArea()), 9 + 9 - 1, 1e-9);
    EXPECT_NEAR(common.GetNetArea(), 9 * 8 - 17, 1e-9);
    // Each difference is its area less the common part.
    double first = 0, second = 0;
    for (int i = 0; i < r.out[0].GetCount(); ++i)
        first += r.out[0].ElementAt(i).GetNetArea();
    for (int i = 0; i < r.out[1].GetCount(); ++i)
        second += r.out[1].ElementAt(i).GetNetArea();
    EXPECT_NEAR(first, (100 - 9) - (72 - 17), 1e-9);
    EXPECT_NEAR(second, (88 - 9) - (72 - 17), 1e-9);
}
