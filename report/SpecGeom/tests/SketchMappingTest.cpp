#include "report/SpecGeom/SketchMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SketchMappingTests
{
namespace
{
// Rectangle (0, 0, 1000, 1000) over the sketch (0, 0)-(2000, 500): 2 units per pixel, the
// sketch centred vertically.
CSketchMapping Wide()
{
    return CSketchMapping(CRect(0, 0, 1000, 1000),
                          AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 500, 0)));
}

CPoint Device(const CSketchMapping& m, double x, double y)
{
    AcGePoint3d p(x, y, 0);
    return m.ToDevice(p);
}

TEST(SketchMapping, FitsTheSketchCentredIntoTheRectangle)
{
    const CSketchMapping m = Wide();
    EXPECT_EQ(2.0, m.m_unitsPerPixel);
    EXPECT_EQ(CPoint(500, 500), m.m_centerDevice);
    EXPECT_TRUE(m.m_centerWorld.isEqualTo(AcGePoint3d(1000, 250, 0)));
    EXPECT_EQ(0, m.m_originX);
    EXPECT_EQ(375, m.m_originY);
    EXPECT_EQ(CPoint(0, 625), Device(m, 0, 0));
    EXPECT_EQ(CPoint(1000, 375), Device(m, 2000, 500));
    EXPECT_EQ(CPoint(500, 500), Device(m, 1000, 250));

    // The extents may be given by any two opposite corners.
    const CSketchMapping r(CRect(0, 0, 1000, 1000),
                           AcGeLineSeg3d(AcGePoint3d(2000, 0, 7), AcGePoint3d(0, 500, -3)));
    EXPECT_TRUE(r.m_extents.startPoint().isEqualTo(AcGePoint3d(0, 0, -3)));
    EXPECT_TRUE(r.m_extents.endPoint().isEqualTo(AcGePoint3d(2000, 500, 7)));
    EXPECT_EQ(CPoint(0, 625), Device(r, 0, 0));

    // A rectangle away from the origin, taller than wide: the height decides.
    const CSketchMapping t(CRect(100, 50, 300, 850),
                           AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 1600, 0)));
    EXPECT_EQ(2.0, t.m_unitsPerPixel);
    EXPECT_EQ(CPoint(175, 850), Device(t, 0, 0));
    EXPECT_EQ(CPoint(225, 50), Device(t, 100, 1600));
}

TEST(SketchMapping, DeviceCoordinatesAreClampedAndRoundedHalfDown)
{
    const CSketchMapping m = Wide();
    // World x is twice the device x; world y 250 lands on device y 500.
    struct SCase
    {
        double worldX;
        int deviceX;
    } cases[] = {
        {80000, 32667}, {65334, 32667}, {65333.8, 32667}, {-80000, -32668}, {-65336, -32668},
        {21, 10},       {21.02, 11},    {20.98, 10},      {-21, -11},       {-20.98, -10},
        {-21.02, -11},  {1e300, 32667}, {-1e300, -32668},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CPoint(c.deviceX, 500), Device(m, c.worldX, 250)) << c.worldX;
    // Vertically the same clamp.
    EXPECT_EQ(32667, Device(m, 0, -80000).y);
    EXPECT_EQ(-32668, Device(m, 0, 80000).y);
}

TEST(SketchMapping, StretchMovesAboutTheCentreAndToWorldUndoesIt)
{
    CSketchMapping m = Wide();
    m.SetStretchX(0.5);
    AcGePoint3d p(1500, 100, 3);
    EXPECT_EQ(CPoint(625, 575), m.ToDevice(p));
    // The argument receives the stretched point.
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1250, 100, 3)));
    EXPECT_EQ(40.0, m.DeviceWidthToWorld(10));

    m.SetStretchY(2);
    for (const AcGePoint3d& q :
         {AcGePoint3d(1234.5, 321.7, 0), AcGePoint3d(-77.3, 12.9, 0), AcGePoint3d(1999.9, 499.1, 0)})
    {
        AcGePoint3d copy = q;
        const CPoint d = m.ToDevice(copy);
        const AcGePoint3d back = m.ToWorld(d.x, d.y);
        EXPECT_LE(std::fabs(back.x - q.x), m.DeviceWidthToWorld(1)) << q.x;
        EXPECT_LE(std::fabs(back.y - q.y), m.m_unitsPerPixel / 2) << q.y;
        EXPECT_EQ(0, back.z);
    }
    // Without a stretch a device point comes back exactly.
    const CSketchMapping plain = Wide();
    EXPECT_TRUE(plain.ToWorld(0, 625).isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(plain.ToWorld(1000, 375).isEqualTo(AcGePoint3d(2000, 500, 0)));
    EXPECT_EQ(6.0, plain.DeviceWidthToWorld(-3));
}

TEST(SketchMapping, DegenerateRectangleOrSketch)
{
    // A rectangle without width or height counts one pixel per axis.
    const AcGeLineSeg3d box(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 20, 0));
    for (const CRect& r : {CRect(10, 10, 10, 10), CRect(10, 10, 5, 0)})
        EXPECT_EQ(50.0, CSketchMapping(r, box).m_unitsPerPixel);
    EXPECT_EQ(20.0,
              CSketchMapping(CRect(0, 0, 0, 100), AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 20, 0)))
                  .m_unitsPerPixel);

    // A sketch without extent: one unit per pixel, and it lands in the centre.
    const CSketchMapping point(CRect(0, 0, 100, 100),
                               AcGeLineSeg3d(AcGePoint3d(3, 3, 0), AcGePoint3d(3, 3, 0)));
    EXPECT_EQ(1.0, point.m_unitsPerPixel);
    EXPECT_EQ(CPoint(50, 50), Device(point, 3, 3));
    // Below the point tolerance counts as none.
    EXPECT_EQ(1.0, CSketchMapping(CRect(0, 0, 100, 100),
                                  AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(5e-3, 0, 0)))
                       .m_unitsPerPixel);
    EXPECT_DOUBLE_EQ(2e-3, CSketchMapping(CRect(0, 0, 100, 100),
                                          AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0.2, 0, 0)))
                               .m_unitsPerPixel);
}
} // namespace
} // namespace SketchMappingTests
