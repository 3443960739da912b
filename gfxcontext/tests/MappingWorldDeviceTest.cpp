// The world-device mapping, the zoom-all extents and the turning of a device context.
#include "gfxcontext/DCTransformator.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfxcontext/ZoomAllGabarit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MappingWorldDeviceTests
{
namespace
{
// The window is 100 units wide and 50 high and lies off centre from the origin, so a lost offset
// or a swapped axis shows up in the results.
const double kXLo = 10.0, kXHi = 110.0, kYLo = -20.0, kYHi = 30.0;

CGabarit2d Prozor()
{
    // Corners given crosswise: the mapping sorts them.
    return CGabarit2d(CTacka2d(kXHi, kYLo), CTacka2d(kXLo, kYHi));
}

void ExpectPoint(CPoint p, int x, int y)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

void ExpectBox(CGabarit2d const& g, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(g.GetMinTeme().GetX(), x0, 1e-9);
    EXPECT_NEAR(g.GetMinTeme().GetY(), y0, 1e-9);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), x1, 1e-9);
    EXPECT_NEAR(g.GetMaxTeme().GetY(), y1, 1e-9);
}

TEST(MappingWorldDevice, FitsTheWindowCentredWithOneScale)
{
    CMappingWorldDevice m;
    EXPECT_EQ(m.IsReady(), 0);
    ASSERT_EQ(m.Initialize(Prozor(), CRect(0, 0, 200, 200), 0, CPoint(0, 0)), 1);
    EXPECT_EQ(m.IsReady(), 1);
    // The scale is the smaller of 200 / 100 and 200 / 50, which is 2. The picture is then 200 by
    // 100 pixels, centred with 50 free rows above and below, so the top edge y 30 lands on row 50
    // and the bottom edge on row 150.
    ExpectPoint(m.ToDisplayDevice(CTacka2d(kXLo, kYHi)), 0, 50);
    ExpectPoint(m.ToDisplayDevice(CTacka2d(kXHi, kYLo)), 200, 150);
    ExpectPoint(m.ToDevice(CTacka2d(kXLo, kYHi)), 0, 50);
    CTacka2d w = m.ToWorld(CPoint(200, 150));
    EXPECT_DOUBLE_EQ(w.GetX(), kXHi);
    EXPECT_DOUBLE_EQ(w.GetY(), kYLo);
    // A rectangle given inside out maps as the normalised one.
    CMappingWorldDevice inverted;
    ASSERT_EQ(inverted.Initialize(Prozor(), CRect(200, 200, 0, 0), 0, CPoint(0, 0)), 1);
    ExpectPoint(inverted.ToDisplayDevice(CTacka2d(kXHi, kYLo)), 200, 150);
}

TEST(MappingWorldDevice, BufferMarginShiftsBufferCoordinatesOnly)
{
    CMappingWorldDevice m;
    ASSERT_EQ(m.Initialize(Prozor(), CRect(0, 0, 200, 200), 10, CPoint(0, 0)), 1);
    // On this rectangle a margin argument of 10 moves buffer coordinates by 20 pixels both ways,
    // from (0, 50) to (20, 70). Display coordinates must not see the shift, and ToWorldFromMemDC
    // has to take it off again.
    ExpectPoint(m.ToDevice(CTacka2d(kXLo, kYHi)), 20, 70);
    ExpectPoint(m.ToDisplayDevice(CTacka2d(kXLo, kYHi)), 0, 50);
    CTacka2d w = m.ToWorldFromMemDC(CPoint(20, 70));
    EXPECT_DOUBLE_EQ(w.GetX(), kXLo);
    EXPECT_DOUBLE_EQ(w.GetY(), kYHi);
}

TEST(MappingWorldDevice, OriginPlacesTheRectangleInTheTarget)
{
    CMappingWorldDevice m;
    ASSERT_EQ(m.Initialize(Prozor(), CRect(100, 40, 300, 240), 0, CPoint(7, 3)), 1);
    // The rectangle's own corner (100, 40) does not appear in the result; only its 200 by 200 size
    // counts. The usual (0, 50) is moved by the given origin to (7, 53).
    ExpectPoint(m.ToDisplayDevice(CTacka2d(kXLo, kYHi)), 7, 53);
}

TEST(MappingWorldDevice, OddWidthTruncatesHalfWidthAndCentre)
{
    // Width 201: half width 100, centre 100; the world 200 x 10 fills 200 pixels from x 0.
    CMappingWorldDevice m;
    ASSERT_EQ(m.Initialize(CGabarit2d(CTacka2d(0, 0), CTacka2d(200, 10)), CRect(0, 0, 201, 201), 0, CPoint()),
              1);
    // Half the width over half the world width gives a scale of 100 / 100 = 1. World y 10 is 5
    // above the middle, so it lands at 100 - 5 = 95.
    ExpectPoint(m.ToDisplayDevice(CTacka2d(0, 10)), 0, 95);
    ExpectPoint(m.ToDisplayDevice(CTacka2d(200, 0)), 200, 105);
}

TEST(MappingWorldDevice, RoundsDeviceValuesHalfUp)
{
    // One pixel per unit, world x 0 at device x 0.
    CMappingWorldDevice m;
    ASSERT_EQ(
        m.Initialize(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100)), CRect(0, 0, 100, 100), 0, CPoint()), 1);
    struct Case
    {
        double x;
        int device;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {2.49, 2}, {-2.51, -3}};
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2. The point conversion and
    // the length conversion have to round alike, or a shape and its measured size could differ by
    // a pixel.
    for (const Case& c : cases)
    {
        EXPECT_EQ(m.ToDisplayDevice(CTacka2d(c.x, 50)).x, c.device) << c.x;
        EXPECT_EQ(m.ToDevice(c.x, 1), c.device) << c.x;
    }
}

TEST(MappingWorldDevice, LengthsAndSizesKeepTheirSign)
{
    CMappingWorldDevice m;
    ASSERT_EQ(m.Initialize(Prozor(), CRect(0, 0, 200, 200), 0, CPoint()), 1);
    // The scale is 2 pixels per unit, so 10 pixels are 5 units whichever value the second argument
    // has.
    EXPECT_DOUBLE_EQ(m.ToWorld(10, 0), 5.0);
    EXPECT_DOUBLE_EQ(m.ToWorld(10, 1), 5.0);
    EXPECT_DOUBLE_EQ(m.ToWorld(-10, 0), -5.0);
    EXPECT_EQ(m.ToDevice(5.0, 0), 10);
    EXPECT_EQ(m.ToDevice(-5.0, 1), -10);
    // Sizes and vectors are scaled without the vertical flip that points get: (4, 10) pixels
    // become (2, 5) with both signs kept.
    CVektor2d v = m.ToWorld(CSize(4, 10));
    EXPECT_DOUBLE_EQ(v.GetX(), 2.0);
    EXPECT_DOUBLE_EQ(v.GetY(), 5.0);
    CSize s = m.ToDevice(CVektor2d(2.0, 5.0));
    EXPECT_EQ(s.cx, 4);
    EXPECT_EQ(s.cy, 10);
}

TEST(MappingWorldDevice, RefusesThinWindowsAndEmptyRectangles)
{
    CMappingWorldDevice m;
    // Starting from a ready mapping shows that a refused Initialize also withdraws the earlier
    // setup instead of leaving it usable.
    ASSERT_EQ(m.Initialize(Prozor(), CRect(0, 0, 200, 200), 0, CPoint()), 1);
    struct Case
    {
        CGabarit2d window;
        CRect rect;
    } cases[] = {
        {CGabarit2d(CTacka2d(0, 0), CTacka2d(0.00005, 1)), CRect(0, 0, 200, 200)},
        {CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 0.0001)), CRect(0, 0, 200, 200)},
        {Prozor(), CRect(5, 0, 5, 200)},
        {Prozor(), CRect(0, 9, 200, 9)},
    };
    // The second window is exactly 0.0001 high and is refused as well, so a side has to be larger
    // than the tolerance, not merely equal to it.
    for (const Case& c : cases)
    {
        EXPECT_EQ(m.Initialize(c.window, c.rect, 0, CPoint()), 0);
        EXPECT_EQ(m.IsReady(), 0);
    }
    EXPECT_EQ(CMappingWorldDevice::GetZoomToler(), 0.0001);
}

TEST(ZoomAllGabarit, ComputesFromObjectsThenGlobalObjectsThenTheDefault)
{
    CGabarit2d defaultWindow(CTacka2d(1, 2), CTacka2d(3, 7));
    CZoomAllGabarit z;
    EXPECT_EQ(z.GetZoomAllMargin(), 1.05);
    z.ComputeZoomAllGabarit(defaultWindow);
    // The default window is used as given, without the margin.
    ExpectBox(z.GetZoomAllGabarit(), 1, 2, 3, 7);

    // A flat line is squared, then enlarged by the margin.
    z.UpdateObjectGabarit(CTacka2d(0, 0));
    z.UpdateObjectGabarit(CTacka2d(10, 0));
    z.ComputeZoomAllGabarit(defaultWindow);
    // The line is 10 wide and 0 high, so the height becomes 10 around y 0. The factor 1.05 then
    // adds 0.25 on each side: x from -0.25 to 10.25, y from -5.25 to 5.25.
    ExpectBox(z.GetZoomAllGabarit(), -0.25, -5.25, 10.25, 5.25);

    // Global objects alone: no squaring; the flat direction is widened when read.
    z.ClearObjectGabarit();
    z.UpdateGGOGabarit(CTacka2d(0, 1));
    z.UpdateGGOGabarit(CTacka2d(10, 1));
    z.ComputeZoomAllGabarit(defaultWindow);
    // The margin widens x by 0.25 each way but cannot widen a height of 0. Reading then moves y 1
    // out by 2 on both sides, to -1 and 3.
    ExpectBox(z.GetZoomAllGabarit(), -0.25, -1, 10.25, 3);
}

TEST(ZoomAllGabarit, SinglePointReadsBackWidenedByTwo)
{
    CZoomAllGabarit z;
    z.UpdateObjectGabarit(CTacka2d(4, 5));
    z.ComputeZoomAllGabarit(CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 1)));
    // A point has no side to square or enlarge, so the widening by 2 on read is all that acts: 4
    // becomes 2 to 6, and 5 becomes 3 to 7.
    ExpectBox(z.GetZoomAllGabarit(), 2, 3, 6, 7);
    // The fix-up stays: a second read gives the same.
    ExpectBox(z.GetZoomAllGabarit(), 2, 3, 6, 7);
}

TEST(ZoomAllGabarit, StatusesGateTheCollections)
{
    CZoomAllGabarit z;
    // The setter returns the previous status, so the 1 here also shows that collecting is on from
    // the start.
    EXPECT_EQ(z.SetObjectUpdateStatus(0), 1);
    EXPECT_EQ(z.GetObjectUpdateStatus(), 0);
    z.UpdateObjectGabarit(CTacka2d(100, 100));
    z.UpdateObjectGabarit(CGabarit2d(CTacka2d(-100, -100), CTacka2d(1, 1)));
    // The value overload widens whatever the status.
    z.UpdateObjectGabarit(0.0, 0);
    z.UpdateObjectGabarit(5.0, 1);
    z.UpdateObjectGabarit(-5.0, 1);
    EXPECT_EQ(z.SetGGOUpdateStatus(0), 1);
    z.UpdateGGOGabarit(CTacka2d(1000, 1000));
    z.ComputeZoomAllGabarit(CGabarit2d());
    // x flat at 0 and y -5..5: squared to x -5..5, then the margin.
    ExpectBox(z.GetZoomAllGabarit(), -5.25, -5.25, 5.25, 5.25);

    z.ClearObjectGabarit();
    // Clearing the extents also switches collecting back on; the global side shows the same
    // through the old status its setter returns.
    EXPECT_EQ(z.GetObjectUpdateStatus(), 1);
    z.ClearGGOGabarit();
    EXPECT_EQ(z.SetGGOUpdateStatus(1), 1);
}

TEST(ZoomAllGabarit, MarginBelowOneIsIgnored)
{
    CZoomAllGabarit z;
    z.SetZoomAllMargin(0.9);
    EXPECT_EQ(z.GetZoomAllMargin(), 1.05);
    z.SetZoomAllMargin(1.0);
    // A margin of exactly 1 is the smallest one accepted, and it leaves the 4 by 4 box unchanged.
    EXPECT_EQ(z.GetZoomAllMargin(), 1.0);
    z.UpdateObjectGabarit(CGabarit2d(CTacka2d(0, 0), CTacka2d(4, 4)));
    z.ComputeZoomAllGabarit(CGabarit2d());
    ExpectBox(z.GetZoomAllGabarit(), 0, 0, 4, 4);
}

TEST(ZoomAllGabarit, EmptyResultReadsAsTheUnitSquare)
{
    CZoomAllGabarit z;
    z.ComputeZoomAllGabarit(CGabarit2d());
    // With no objects and an empty default there is nothing to show, yet the caller still gets a
    // box with an area.
    ExpectBox(z.GetZoomAllGabarit(), 0, 0, 1, 1);
}

TEST(DCTransformator, TurnsTheDeviceContextAndRestoresIt)
{
    XFORM x;
    // With these elements x' = eM21 * y and y' = eM12 * x, so a turn by -M_PI / 2 sends (x, y) to
    // (y, -x). The cosine of the rounded angle is not exactly 0, hence the tolerance on eM11 and
    // eM22.
    CDCTransformator::_rotmatrix(x, -M_PI / 2);
    EXPECT_NEAR(x.eM11, 0.0, 1e-7);
    EXPECT_FLOAT_EQ(x.eM12, -1.0f);
    EXPECT_FLOAT_EQ(x.eM21, 1.0f);
    EXPECT_NEAR(x.eM22, 0.0, 1e-7);
    EXPECT_EQ(x.eDx, 0.0f);
    EXPECT_EQ(x.eDy, 0.0f);

    CDC dc;
    ASSERT_TRUE(dc.Attach(gfx::CreateSurfaceDC(40, 40)));
    ASSERT_EQ(GetGraphicsMode(dc), GM_COMPATIBLE);
    {
        CDCTransformator t(&dc);
        // GDI accepts a world transform only in GM_ADVANCED, so the mode has to be switched before
        // SetRotation is called.
        EXPECT_EQ(GetGraphicsMode(dc), GM_ADVANCED);
        t.SetRotation(-M_PI / 2);
        XFORM now;
        ASSERT_TRUE(GetWorldTransform(dc, &now));
        EXPECT_FLOAT_EQ(now.eM12, -1.0f);
        EXPECT_FLOAT_EQ(now.eM21, 1.0f);
    }
    // The transformator went out of scope with the block above, so from here on the checks see
    // what its destructor left behind.
    XFORM after;
    ASSERT_TRUE(GetWorldTransform(dc, &after));
    EXPECT_FLOAT_EQ(after.eM11, 1.0f);
    EXPECT_FLOAT_EQ(after.eM12, 0.0f);
    EXPECT_EQ(GetGraphicsMode(dc), GM_COMPATIBLE);
}
} // namespace

} // namespace MappingWorldDeviceTests
