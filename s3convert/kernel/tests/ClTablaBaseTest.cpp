// Mesh sheets: made as rectangles and clipped to areas.
#include "KernelTestHelpers.h"
#include "s3convert/kernel/ClTablaBase.h"

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
ClTablaBase Sheet(double x, double y, double w, double h)
{
    ClTablaBase s;
    s.SetRectangle(w, h, {x, y}, 3, 7);
    return s;
}
} // namespace

TEST(KernelSheet, SetRectangleLeavesTheFiveVertexOutline)
{
    ClTablaBase s;
    s.Outline() = Rectangle(0, 0, 9, 9);
    s.Holes().SetAtGrow(0, Rectangle(1, 1, 2, 2));
    s.SetCut(1);
    s.SetRectangle(4, 2, {1, 1}, 3, 7);
    EXPECT_TRUE(SamePolyLine(s.Outline(), Rectangle(1, 1, 5, 3)));
    EXPECT_EQ(s.Holes().GetSize(), 0);
    EXPECT_EQ(s.IsCut(), 0);
    EXPECT_EQ(s.GetColumn(), 3);
    EXPECT_EQ(s.GetRow(), 7);
    EXPECT_TRUE(Near(s.GetOrigin(), 1, 1));
}

TEST(KernelSheet, ClipToArea)
{
    // A 6 x 4 area with a hole that runs across the middle of a sheet.
    EntPov area;
    area.Outline() = Rectangle(-1, -1, 5, 3);
    ASSERT_EQ(area.AddHole(Rectangle(1.5, -0.5, 2.5, 2.5)), 1);
    struct Case
    {
        const char* what;
        ClTablaBase sheet;
        int result, appended;
        std::vector<double> areas;
    };
    ClTablaBase inside = Sheet(-0.5, -0.5, 1.5, 2);
    inside.SetCut(1);
    const Case cases[] = {
        {"wholly inside", inside, 1, 1, {3}},
        {"wholly outside", Sheet(7, 7, 2, 2), 0, 0, {}},
        {"cut in two by the hole", Sheet(0, 0, 4, 2), 1, 2, {3, 3}},
        {"over the edge", Sheet(4, 0, 2, 2), 1, 1, {2}},
    };
    for (Case const& c : cases)
    {
        ClTablaBase sheet = c.sheet;
        ClCppArray<ClTablaBase> list;
        EXPECT_EQ(sheet.ClipToArea(area, list), c.result) << c.what;
        ASSERT_EQ(list.GetSize(), c.appended) << c.what;
        for (int i = 0; i < list.GetSize(); ++i)
        {
            EXPECT_NEAR(list[i].GetNetArea(), c.areas[i], 1e-9) << c.what;
            EXPECT_EQ(list[i].GetColumn(), 3);
            EXPECT_EQ(list[i].GetRow(), 7);
            EXPECT_TRUE(Near(list[i].GetOrigin(), c.sheet.GetOrigin().x, c.sheet.GetOrigin().y));
            // The sheet inside was marked cut before and keeps it; every piece of a cut one is cut.
            EXPECT_EQ(list[i].IsCut(), 1) << c.what;
        }
    }
    // Inside, the sheet is appended as it is, its flag too.
    ClTablaBase whole = Sheet(-0.5, -0.5, 1, 1);
    ClCppArray<ClTablaBase> list;
    ASSERT_EQ(whole.ClipToArea(area, list), 1);
    EXPECT_EQ(list[0].IsCut(), 0);
    EXPECT_TRUE(SamePolyLine(list[0].Outline(), whole.Outline()));
}
