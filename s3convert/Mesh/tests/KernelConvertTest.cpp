// The area kernel's matrices and polylines turned from and into the host's and the legacy
// polyline's.
#include "s3convert/Mesh/KernelConvert.h"
#include "host/AcDbPolyline.h"
#include "host/Arx.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace KernelConvertTests
{
namespace
{
using s3kernel::KernelMatrix;
using s3kernel::KernelPoint;
using s3kernel::PolyLine;
using s3poly::ClGePolyline3d;

// Entries go in as given, so an arc is written as a {kArcMarker, bulge} pair between its two end
// vertices.
PolyLine Kernel(std::initializer_list<KernelPoint> tacke)
{
    PolyLine p;
    for (const KernelPoint& t : tacke)
        p.AddPoint(t);
    return p;
}

TEST(KernelConvertTest, AHostMatrixIsTheSameMapInTheKernelsOrder)
{
    const AcGeMatrix3d pomak = AcGeMatrix3d().setCoordSystem(AcGePoint3d(5, 7, 0), AcGeVector3d(1, 0, 0),
                                                             AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    const AcGeMatrix3d okret = AcGeMatrix3d::rotation(0.7, AcGeVector3d(0, 0, 1), AcGePoint3d(3, -2, 0));
    // Reflection in the plane x = 1, which takes x = 2 to 0.
    const AcGeMatrix3d ogledalo =
        AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0)));
    ASSERT_LT(ogledalo.det(), 0);
    for (const AcGeMatrix3d& m : {pomak, okret, ogledalo})
    {
        KernelMatrix k;
        // Starts at the wrong value, so the check below passes only if the conversion sets the
        // sign itself.
        k.sign = -1;
        KernelMatrixFromHost(k, m);
        // The rule keeps the sign 1, a mirror too.
        EXPECT_EQ(1, k.sign);
        // Three different non-zero coordinates, so swapped axes or a transposed matrix would show.
        const AcGePoint3d p(2, 3, 4);
        AcGePoint3d ocekivana = p;
        ocekivana.transformBy(m);
        const s3kernel::KernelVector dobijena = k.TransformPoint({p.x, p.y, p.z});
        EXPECT_NEAR(ocekivana.x, dobijena.x, 1e-12);
        EXPECT_NEAR(ocekivana.y, dobijena.y, 1e-12);
        EXPECT_NEAR(ocekivana.z, dobijena.z, 1e-12);
    }
    KernelMatrix k;
    KernelMatrixFromHost(k, pomak);
    // The move by (5, 7, 0) sits in entries 12 and 13; a row-by-row layout would have it in 3 and
    // 7.
    EXPECT_EQ(5.0, k.m[12]);
    EXPECT_EQ(7.0, k.m[13]);
}

TEST(KernelConvertTest, KernelSegmentsBecomeLegacySegmentsInOrder)
{
    ClGePolyline3d prazna;
    EXPECT_EQ(0, PolyLineToGePolyline(prazna, PolyLine()).GetVertexCount());
    ClGePolyline3d jedna;
    // A lone vertex spans no segment, so not even its point is carried over.
    EXPECT_EQ(0, PolyLineToGePolyline(jedna, Kernel({{1, 2}})).GetVertexCount());

    ClGePolyline3d kvadrat;
    // The square closes by repeating its first vertex: five vertices give four segments, the last
    // from (0, 1) back to (0, 0).
    PolyLineToGePolyline(kvadrat, Kernel({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    ASSERT_EQ(4, kvadrat.GetSegmentCount());
    const AcGePoint3d temena[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
    {
        AcGePoint3d a, b;
        ASSERT_EQ(1, kvadrat.SGetAt(i, a, b));
        // isEqualTo allows a tolerance, so z is compared with zero separately and exactly.
        EXPECT_TRUE(temena[i].isEqualTo(a) && a.z == 0.0) << i;
        EXPECT_TRUE(temena[i + 1].isEqualTo(b) && b.z == 0.0) << i;
    }
}

TEST(KernelConvertTest, AKernelArcBecomesAnArcThroughItsMiddleWithTheHostsBulge)
{
    // Both turning directions and a half circle. The arc's height is the bulge times half the
    // chord: on the chord of 10, bulge 0.5 rises 2.5 and bulge 1.0 rises 5.
    for (double bulge : {0.5, -0.5, 1.0})
    {
        SCOPED_TRACE(bulge);
        const PolyLine kernel = Kernel({{0, 0}, {s3kernel::kArcMarker, bulge}, {10, 0}});
        s3kernel::PolyLineArc luk;
        int greska = 0;
        s3kernel::ArcFromBulge({0, 0}, {10, 0}, bulge, luk, greska);
        ASSERT_EQ(0, greska);
        ClGePolyline3d g;
        PolyLineToGePolyline(g, kernel);
        ASSERT_EQ(1, g.GetSegmentCount());
        AcGePoint3d a, m, b;
        ASSERT_EQ(1, g.SGetAtArc(0, a, m, b));
        // The mean of the end angles points at the arc's middle. For bulge 1.0 the centre is (5,
        // 0) and the radius 5, which puts the middle at (5, 5), above the chord since positive
        // kernel bulges run clockwise.
        const double srednji = (luk.start + luk.end) / 2;
        EXPECT_NEAR(luk.centre.x + luk.radius * std::cos(srednji), m.x, 1e-9);
        EXPECT_NEAR(luk.centre.y + luk.radius * std::sin(srednji), m.y, 1e-9);
        EXPECT_EQ(0.0, m.z);
        // Kernel bulges are clockwise-positive, the host's counter-clockwise-positive.
        AcDbPolyline host;
        // Going on to a host polyline checks the direction as well as the shape: 0.5 in the kernel
        // must arrive as -0.5.
        ASSERT_EQ(1, g.ToDbPolyline(host, 0.0));
        double hostBulge = 0;
        ASSERT_EQ(Acad::eOk, host.getBulgeAt(0, hostBulge));
        EXPECT_NEAR(-bulge, hostBulge, 1e-9);
    }
}

TEST(KernelConvertTest, APolylineTheKernelCannotWalkGivesNothingAndAWarning)
{
    // Emptied first, so that the warning found at the end comes from this conversion.
    host::ClearCommandLineOutput();
    ClGePolyline3d g;
    // The target starts with a segment, so a vertex count of 0 proves the failed conversion
    // empties it rather than leaving it alone.
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // An arc marker without its end vertex.
    PolyLineToGePolyline(g, Kernel({{0, 0}, {1, 0}, {s3kernel::kArcMarker, 0.5}}));
    // The sound piece from (0, 0) to (1, 0) ahead of the broken arc is not kept either: the result
    // is all or nothing.
    EXPECT_EQ(0, g.GetVertexCount());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Mesh\\KernelConvert"));
}
} // namespace
} // namespace KernelConvertTests
