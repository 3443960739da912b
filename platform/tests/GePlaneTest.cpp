#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GePlaneTests
{
namespace
{
void ExpectPoint(const AcGePoint3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

void ExpectVector(const AcGeVector3d& v, double x, double y, double z)
{
    ExpectPoint(AcGePoint3d() + v, x, y, z);
}

TEST(AcGePlane, CoefficientForm)
{
    const AcGePlane p(0, 0, 2, -4);
    ExpectPoint(p.pointOnPlane(), 0, 0, 2);
    ExpectVector(p.normal(), 0, 0, 1);
    double a, b, c, d;
    p.getCoefficients(a, b, c, d);
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(c, 1, 1e-12);
    EXPECT_NEAR(d, -2, 1e-12);
    // The axes follow the point-normal rule: unit, perpendicular, right-handed with the normal.
    AcGePoint3d o;
    AcGeVector3d u, v;
    p.getCoordSystem(o, u, v);
    EXPECT_NEAR(u.length(), 1, 1e-12);
    EXPECT_NEAR(u.dotProduct(v), 0, 1e-12);
    ExpectVector(u.crossProduct(v), 0, 0, 1);

    const AcGePlane nula(0, 0, 0, 5);
    ExpectPoint(nula.pointOnPlane(), 0, 0, 0);
    EXPECT_TRUE(nula.normal().isZeroLength());
}

// A point-normal plane's first axis is the coordinate axis least parallel to the normal crossed
// with it (x before y before z on a tie); the second completes the right-handed set.
TEST(AcGePlane, PointNormalAxesFollowTheLeastParallelCoordinateAxis)
{
    const double r = std::sqrt(0.5);
    const struct
    {
        AcGeVector3d normal, axis1, axis2;
    } cases[] = {
        {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
        {{0, 0, -4}, {0, 1, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-2, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -3, 0}, {0, 0, -1}, {1, 0, 0}},
        // y smallest, z not: the y axis.
        {{1, 0, 1}, {r, 0, -r}, {0, 1, 0}},
        // z smallest: the z axis.
        {{1, 1, 0}, {-r, r, 0}, {0, 0, 1}},
        // x smallest: the x axis.
        {{0, 1, 1}, {0, -r, r}, {1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        AcGePoint3d o;
        AcGeVector3d u, v;
        AcGePlane(AcGePoint3d(1, 2, 3), c.normal).getCoordSystem(o, u, v);
        SCOPED_TRACE(testing::Message() << c.normal.x << "," << c.normal.y << "," << c.normal.z);
        ExpectPoint(o, 1, 2, 3);
        ExpectVector(u, c.axis1.x, c.axis1.y, c.axis1.z);
        ExpectVector(v, c.axis2.x, c.axis2.y, c.axis2.z);
    }
}

TEST(AcGePlane, TransformAndLineCrossing)
{
    AcGePlane p;
    // A mirror turns the normal over: the first axis is reversed, the second kept.
    p.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(), AcGeVector3d(1, 0, 0))));
    ExpectVector(p.normal(), 0, 0, -1);
    p.transformBy(AcGeMatrix3d::rotation(std::acos(-1.0) / 2, AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 1)));
    EXPECT_TRUE(p.isOn(AcGePoint3d(5, 1, 3)));

    AcGePoint3d x;
    EXPECT_TRUE(AcGePlane().intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 1), AcGeVector3d(1, 0, -1)), x));
    ExpectPoint(x, 2, 1, 0);
    EXPECT_FALSE(AcGePlane().intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 1), AcGeVector3d(1, 0, 0)), x));
}

TEST(AcGeVector3d, ProjectAlongDirection)
{
    ExpectVector(AcGeVector3d(1, 2, 3).project(AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 1)), 1, -1, 0);
    ExpectVector(AcGeVector3d(1, 2, 3).project(AcGeVector3d(0, 0, 5), AcGeVector3d(0, 0, 1)), 1, 2, 0);
    // A direction in the plane moves nothing.
    ExpectVector(AcGeVector3d(1, 2, 3).project(AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)), 1, 2, 3);
}

TEST(AcGeMatrix3d, MirroringInLinesAndPlanes)
{
    const AcGeMatrix3d ravan =
        AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 3)));
    EXPECT_NEAR(ravan.det(), -1, 1e-12);
    AcGePoint3d p(1, 2, 3);
    ExpectPoint(p.transformBy(ravan), 1, 2, -1);

    const AcGeMatrix3d prava =
        AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 1, 0), AcGeVector3d(0, 0, 2)));
    EXPECT_NEAR(prava.det(), 1, 1e-12);
    AcGePoint3d q(1, 0, 5);
    ExpectPoint(q.transformBy(prava), -1, 2, 5);

    const AcGePlane r(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    AcGeMatrix3d m;
    m.setToPlaneToWorld(r);
    AcGePoint3d a(2, 3, 4);
    ExpectPoint(a.transformBy(m), 1 + 4, 2 + 2, 3 + 3);
    EXPECT_TRUE(AcGeMatrix3d::planeToWorld(r).isEqualTo(m));
}
} // namespace

} // namespace GePlaneTests
