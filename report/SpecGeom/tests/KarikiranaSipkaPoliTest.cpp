// The polyline a bar sketch is laid out from: the most readable view of a bar in space and the
// separation of overlapping straight segments.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/XYRaster.h"
#include "report/SpecGeom/tests/SketchPolyline.h"

#include <numbers>

namespace KarikiranaSipkaPoliTests
{
namespace
{
constexpr double kDeg = std::numbers::pi / 180;

AcGePoint3d Vertex(const ClGePolyline3d& p, int i)
{
    AcGePoint3d t;
    p.PGetAt(i, t);
    return t;
}

void ExpectSameMatrix(const AcGeMatrix3d& a, const AcGeMatrix3d& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a(r, c), b(r, c), 1e-12) << r << "," << c;
}
} // namespace

TEST(KarikiranaSipkaPoliTest, BarsInAnAxisPlaneGetNoView)
{
    // An L in each of the xy, yz and xz planes, off the origin.
    const CTestPolyline ravni[] = {
        CTestPolyline().Add(1, 2, 5).Add(101, 2, 5).Add(101, 52, 5),
        CTestPolyline().Add(7, 0, 0).Add(7, 80, 0).Add(7, 80, 30),
        CTestPolyline().Add(0, 3, 0).Add(60, 3, 0).Add(60, 3, 90),
    };
    for (const CTestPolyline& p : ravni)
    {
        AcGeMatrix3d m = AcGeMatrix3d::rotation(1, AcGeVector3d(0, 0, 1));
        EXPECT_EQ(0, ClKarikiranaSipka::GetBest3DViewMatrix(p, m));
        ExpectSameMatrix(AcGeMatrix3d(), m);
    }
}

TEST(KarikiranaSipkaPoliTest, ACornerInSpaceIsTurnedAsFarAsTheGridGoes)
{
    // Legs along x, y and z: the z leg is the most shortened and gains most from the largest
    // turns, 29 degrees about x and 39 about y; the other legs stay longer at those turns.
    const CTestPolyline uglovi[] = {
        CTestPolyline().Add(0, 0, 0).Add(100, 0, 0).Add(100, 100, 0).Add(100, 100, 100),
        CTestPolyline().Add(0, 0, 0).Add(100, 0, 0).Add(100, 100, 0).Add(100, 100, -40),
        CTestPolyline().Add(0, 0, 0).Add(0, 0, 50).Add(0, 70, 50).Add(30, 70, 50),
    };
    const AcGeMatrix3d ocekivana = AcGeMatrix3d::rotation(29 * kDeg, AcGeVector3d(1, 0, 0)) *
                                   AcGeMatrix3d::rotation(39 * kDeg, AcGeVector3d(0, 1, 0));
    for (const CTestPolyline& p : uglovi)
    {
        AcGeMatrix3d m;
        EXPECT_EQ(1, ClKarikiranaSipka::GetBest3DViewMatrix(p, m));
        ExpectSameMatrix(ocekivana, m);
    }
}

TEST(KarikiranaSipkaPoliTest, ABarInSpaceIsShownTurnedUnlessItsOrientationIsKept)
{
    const CTestPolyline p = CTestPolyline().Add(0, 0, 0).Add(100, 0, 0).Add(100, 100, 0).Add(100, 100, 100);
    ClKarikiranaSipka okrenuta;
    ClGePolyline3d r;
    okrenuta.BuildSketchPolyline(r, p, 0);
    EXPECT_EQ(1, okrenuta.Is3D());
    AcGeMatrix3d m;
    ClKarikiranaSipka::GetBest3DViewMatrix(p, m);
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(Vertex(r, i).distanceTo(Vertex(p, i).transformBy(m)), 1e-9) << i;

    ClKarikiranaSipka zadrzana;
    zadrzana.BuildSketchPolyline(r, p, 1);
    EXPECT_EQ(1, zadrzana.Is3D());
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(Vertex(r, i).distanceTo(Vertex(p, i)), 1e-9) << i;

    // A flat bar stays flat and unturned.
    ClKarikiranaSipka ravna;
    const CTestPolyline l = CTestPolyline().Add(0, 0, 0).Add(100, 0, 0).Add(100, 50, 0);
    ravna.BuildSketchPolyline(r, l, 0);
    EXPECT_EQ(0, ravna.Is3D());
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(Vertex(r, i).distanceTo(Vertex(l, i)), 1e-12) << i;
}

TEST(KarikiranaSipkaPoliTest, OnlyTheFirstOverlappingPairIsSetApart)
{
    // Back over itself: 0-100, back to 40, on again to 90. A hundredth of the shortest segment
    // is 0.5, less than twice the raster tolerance, which is the move then; along -y (the
    // perpendicular of -x), both sides being as far from the middle.
    const double t = 2 * gRasterTolerance.load();
    ASSERT_GT(t, 0.5);
    const CTestPolyline p = CTestPolyline().Add(0, 0, 0).Add(100, 0, 0).Add(40, 0, 0).Add(90, 0, 0);
    ClKarikiranaSipka s;
    ClGePolyline3d r;
    s.BuildSketchPolyline(r, p, 0);
    EXPECT_LE(Vertex(r, 0).distanceTo(AcGePoint3d(0, 0, 0)), 1e-9);
    EXPECT_LE(Vertex(r, 1).distanceTo(AcGePoint3d(100, -t, 0)), 1e-9);
    EXPECT_LE(Vertex(r, 2).distanceTo(AcGePoint3d(40, -t, 0)), 1e-9);
    // The third segment overlaps too but is left for the next call.
    EXPECT_LE(Vertex(r, 3).distanceTo(AcGePoint3d(90, 0, 0)), 1e-9);
    EXPECT_EQ(0, s.Is3D());
}

TEST(KarikiranaSipkaPoliTest, ParallelLegsStayAndAnOverlapMovesAwayFromTheMiddle)
{
    // A U bar in the yz plane: legs 10 apart.
    const CTestPolyline p = CTestPolyline().Add(0, 100, 0).Add(0, 0, 0).Add(0, 0, 10).Add(0, 100, 10);
    ClKarikiranaSipka s;
    ClGePolyline3d r;
    s.BuildSketchPolyline(r, p, 1);
    // Flat in the yz plane: no view. Legs 0 and 2 are parallel but 10 apart: not collinear, so
    // nothing moves.
    EXPECT_EQ(0, s.Is3D());
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(Vertex(r, i).distanceTo(Vertex(p, i)), 1e-12) << i;

    // Back over the bottom, then down: the middle of the extents, (50, -25), lies below the
    // line, so the second segment moves up, by a hundredth of the shortest (5000).
    const CTestPolyline h = CTestPolyline().Add(0, 0, 0).Add(10000, 0, 0).Add(4000, 0, 0).Add(4000, -5000, 0);
    s.BuildSketchPolyline(r, h, 0);
    EXPECT_LE(Vertex(r, 1).distanceTo(AcGePoint3d(10000, 50, 0)), 1e-9);
    EXPECT_LE(Vertex(r, 2).distanceTo(AcGePoint3d(4000, 50, 0)), 1e-9);
    EXPECT_LE(Vertex(r, 3).distanceTo(AcGePoint3d(4000, -5000, 0)), 1e-9);
}
} // namespace KarikiranaSipkaPoliTests
