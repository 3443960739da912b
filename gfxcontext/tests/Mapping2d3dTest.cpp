// The mapping between a preview's drawing plane and model space.
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/Mapping2d3d.h"

#include <gtest/gtest.h>

namespace Mapping2d3dTests
{
void ExpectPoint(CTacka const& p, double x, double y, double z)
{
    EXPECT_NEAR(p.GetX(), x, 1e-12);
    EXPECT_NEAR(p.GetY(), y, 1e-12);
    EXPECT_NEAR(p.GetZ(), z, 1e-12);
}

// Builds the point result a command would deliver. A kbd of 1 marks a typed point and 0 a picked
// one; relative asks for an offset from the reference point, and changeRefPoint asks for the
// result to become the new reference point.
CCmndResult PointResult(CTacka const& p, int kbd, int relative, int changeRefPoint)
{
    CCmndResult r;
    r.SetResultType(CCmndResult::rtPoint);
    r.SetResult(p);
    r.SetKbd(kbd);
    r.SetRelative(relative);
    r.SetChangeRefPoint(changeRefPoint);
    return r;
}

TEST(Mapping2d3d, StandardViews)
{
    CGlobalGraphObj ggo;
    struct Row
    {
        CMapping2d3d::Pogled view;
        double depth;
        CTacka global;
    } const rows[] = {
        {CMapping2d3d::PogledXY, 0, CTacka(3, 4, 0)},
        {CMapping2d3d::PogledXZ, 5, CTacka(3, 5, 4)},
        {CMapping2d3d::PogledYZ, 5, CTacka(5, 3, 4)},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.view);
        CMapping2d3d m;
        m.Init(&ggo, row.view, row.depth);
        EXPECT_EQ(m.GetGlobalGraphObj(), &ggo);
        // The plane's own x and y fill the two axes named by the view and the depth fills the
        // third: for PogledXZ at depth 5, (3, 4) becomes (3, 5, 4).
        ExpectPoint(m.ToGlobal(CTacka2d(3, 4)), row.global.GetX(), row.global.GetY(), row.global.GetZ());
        // Back to the plane; z is the distance from it.
        ExpectPoint(m.ToDrawing(row.global), 3, 4, 0);
        // A point 7 off the plane must survive the trip to model space and back. This proves that
        // both directions agree on the sign of the distance without fixing which side of the plane
        // is positive.
        CTacka off = m.ToGlobal(CTacka(3, 4, 7));
        ExpectPoint(m.ToDrawing(off), 3, 4, 7);
        CTacka2d flat = m.ToDrawing2d(off);
        EXPECT_NEAR(flat.GetX(), 3, 1e-12);
        EXPECT_NEAR(flat.GetY(), 4, 1e-12);
    }
    CMapping2d3d plan;
    plan.Init(&ggo, CMapping2d3d::PogledXY, 0);
    // In the plan view at depth 0 the distance from the plane is simply the model z.
    ExpectPoint(plan.ToDrawing(CTacka(3, 4, 7)), 3, 4, 7);
}

TEST(Mapping2d3dDeathTest, UnknownView)
{
    CMapping2d3d m;
    // The cast makes a value outside the three views, which Init has to reject by ending the
    // program.
    EXPECT_DEATH(m.Init(nullptr, (CMapping2d3d::Pogled)3, 0), "CMapping2d3d::Init\nNepostojeci tip pogleda!");
}

TEST(Mapping2d3d, RelativeTypedPointsByDomain)
{
    CGlobalGraphObj ggo;
    ggo.SetRefPoint3d(CTacka(10, 10, 0));
    CMapping2d3d m;
    m.Init(&ggo, CMapping2d3d::PogledXZ, 5);
    const CCmndResult typed = PointResult(CTacka(1, 0, 0), 1, 1, 0);
    CTacka p;

    // The 3D view: already a model point.
    m.SetDomain(cd3d);
    ASSERT_EQ(m.ToGlobal(typed, p), 1);
    // Plain addition in model space: (10, 10, 0) + (1, 0, 0).
    ExpectPoint(p, 11, 10, 0);

    // The plane view: offset by the reference point in drawing coordinates (10, 0), then lifted.
    m.SetDomain(cdPlane);
    ASSERT_EQ(m.ToGlobal(typed, p), 1);
    // The reference point's y of 10 has no effect here. The XZ plane drops it, and the result
    // takes its y from the depth 5.
    ExpectPoint(p, 11, 5, 0);
    // Both conversions ran with changeRefPoint 0, so the reference point has not moved.
    ExpectPoint(ggo.GetRefPoint3d(), 10, 10, 0);

    CCmndResult text;
    text.SetResultType(CCmndResult::rtText);
    p = CTacka(7, 7, 7);
    // A result that is not a point is refused with 0, so callers have to test the return value
    // before using p.
    EXPECT_EQ(m.ToGlobal(text, p), 0);
}

TEST(Mapping2d3d, PickedPointsOrthoAndReferencePoint)
{
    CGlobalGraphObj ggo;
    CMapping2d3d m;
    m.Init(&ggo, CMapping2d3d::PogledXY, 2);
    m.SetDomain(cdPlane);
    CTacka p;

    CCmndResult picked = PointResult(CTacka(1, 2, 0), 0, 0, 1);
    ASSERT_EQ(m.ToGlobal(picked, p), 1);
    // The plane point (1, 2) is lifted to the depth 2. The reference point receives this lifted
    // model point, not the flat one that was picked.
    ExpectPoint(p, 1, 2, 2);
    ExpectPoint(ggo.GetRefPoint3d(), 1, 2, 2);

    // A picked point with an ortho-mode point takes that model point.
    picked.SetOrthoModePoint(CTacka(5, 6, 7));
    ASSERT_EQ(m.ToGlobal(picked, p), 1);
    // The ortho point is taken as it stands: z remains 7 and is not replaced by the depth 2.
    ExpectPoint(p, 5, 6, 7);
    ExpectPoint(ggo.GetRefPoint3d(), 5, 6, 7);

    // A typed one ignores it.
    CCmndResult typed = PointResult(CTacka(1, 1, 0), 1, 0, 0);
    typed.SetOrthoModePoint(CTacka(5, 6, 7));
    ASSERT_EQ(m.ToGlobal(typed, p), 1);
    // Typed coordinates are exact input, so ortho mode must not override them; the point is only
    // lifted to z 2. With changeRefPoint 0 the reference point keeps the value from the previous
    // step.
    ExpectPoint(p, 1, 1, 2);
    ExpectPoint(ggo.GetRefPoint3d(), 5, 6, 7);
}

TEST(Mapping2d3d, CopiesAndSelfAssignment)
{
    CGlobalGraphObj ggo;
    CMapping2d3d m;
    m.Init(&ggo, CMapping2d3d::PogledYZ, 5);
    m.SetDomain(cdEveryClick);
    // Assigning through a second name for the same object exercises self-assignment, which must
    // keep the view, the depth, the domain and the object pointer.
    CMapping2d3d& same = m;
    m = same;
    ExpectPoint(m.ToGlobal(CTacka2d(3, 4)), 5, 3, 4);
    ExpectPoint(m.ToDrawing(CTacka(5, 3, 4)), 3, 4, 0);
    EXPECT_EQ(m.GetDomain(), cdEveryClick);
    EXPECT_EQ(m.GetGlobalGraphObj(), &ggo);

    CMapping2d3d copy(m);
    CMapping2d3d assigned;
    assigned = m;
    // Copy construction and assignment must give the same result. The pointer to the global object
    // is shared, so ggo has to outlive all three mappings.
    for (CMapping2d3d const* c : {&copy, &assigned})
    {
        ExpectPoint(c->ToGlobal(CTacka2d(3, 4)), 5, 3, 4);
        EXPECT_EQ(c->GetDomain(), cdEveryClick);
        EXPECT_EQ(c->GetGlobalGraphObj(), &ggo);
    }
}
} // namespace Mapping2d3dTests
