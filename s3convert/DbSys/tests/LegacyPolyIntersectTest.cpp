// The legacy polyline entity meeting host entities: its whole shape, the one segment a
// selection marker names, an arc in a tilted plane, and the projection onto a plane.
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "host/AcDbLine.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <vector>

namespace LegacyPolyIntersectTests
{
namespace
{
class CPoly : public S3DbPoly
{
public:
    void SetArraysOwner() override {}
    void GetGeometry(s3poly::ClGePolyline3d& g) const override { GetStoredGeometry(g); }
};

// A line from 0 to 10 along x, a half circle over (15, 0) up to y 5, a line from 20 to 30.
void Oblik(CPoly& e, double z = 0)
{
    s3poly::ClGePolyline3d g;
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, z), AcGePoint3d(10, 0, z)));
    g.AppendSegment(AcGeCircArc3d(AcGePoint3d(10, 0, z), AcGePoint3d(15, 5, z), AcGePoint3d(20, 0, z)));
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(20, 0, z), AcGePoint3d(30, 0, z)));
    e.SetGeometry(g);
}

class LegacyPolyIntersectTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr)); }
    void TearDown() override { UnregisterLegacyClasses(); }
};

TEST_F(LegacyPolyIntersectTest, TheMarkerPicksTheWholeShapeOrOneSegment)
{
    CPoly e;
    Oblik(e);
    struct SSlucaj
    {
        double x; // the vertical host line crossing the shape
        Adesk::LongPtr marker;
        Acad::ErrorStatus status;
        std::vector<AcGePoint3d> tacke;
    };
    const SSlucaj slucajevi[] = {
        {5, 0, Acad::eOk, {AcGePoint3d(5, 0, 0)}},
        {5, -1, Acad::eOk, {AcGePoint3d(5, 0, 0)}},
        {5, 1, Acad::eOk, {AcGePoint3d(5, 0, 0)}},
        {5, 2, Acad::eOk, {}},
        {15, 0, Acad::eOk, {AcGePoint3d(15, 5, 0)}},
        {15, 1, Acad::eOk, {}},
        {15, 2, Acad::eOk, {AcGePoint3d(15, 5, 0)}},
        {25, 3, Acad::eOk, {AcGePoint3d(25, 0, 0)}},
        // Past the last segment.
        {25, 4, Acad::eInvalidInput, {}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "x " << s.x << ", marker " << s.marker);
        AcDbLine druga(AcGePoint3d(s.x, -10, 0), AcGePoint3d(s.x, 10, 0));
        AcGePoint3dArray tacke;
        EXPECT_EQ(s.status, e.intersectWith(&druga, AcDb::kOnBothOperands, tacke, s.marker, 0));
        ASSERT_EQ(s.tacke.size(), (size_t)tacke.length());
        for (size_t i = 0; i < s.tacke.size(); ++i)
            EXPECT_TRUE(tacke[(int)i].isEqualTo(s.tacke[i])) << tacke[(int)i].x << " " << tacke[(int)i].y;
        // Asked from the host line's side, the same points.
        if (s.marker == 0)
        {
            AcGePoint3dArray obratno;
            EXPECT_EQ(Acad::eOk, druga.intersectWith(&e, AcDb::kOnBothOperands, obratno));
            EXPECT_EQ(s.tacke.size(), (size_t)obratno.length());
        }
    }
}

TEST_F(LegacyPolyIntersectTest, AnArcOfATiltedPlaneMeetsAsTheArcItself)
{
    // An arc in the XZ plane (normal along y) and lines across it.
    const AcGePoint3d a(0, 0, 0), m(5, 0, 5), b(10, 0, 0);
    CPoly e;
    s3poly::ClGePolyline3d g;
    g.AppendSegment(AcGeCircArc3d(a, m, b));
    e.SetGeometry(g);
    const AcGeCircArc3d luk(a, m, b);
    ASSERT_FALSE(luk.normal().isParallelTo(AcGeVector3d(0, 0, 1)));
    const AcGeLineSeg3d preseci[] = {AcGeLineSeg3d(AcGePoint3d(5, 0, -10), AcGePoint3d(5, 0, 10)),
                                     AcGeLineSeg3d(AcGePoint3d(-5, 0, 3), AcGePoint3d(15, 0, 3))};
    for (const AcGeLineSeg3d& s : preseci)
    {
        int n = 0;
        AcGePoint3d p1, p2;
        luk.intersectWith(s, n, p1, p2);
        ASSERT_GT(n, 0);
        AcDbLine druga(s.startPoint(), s.endPoint());
        AcGePoint3dArray tacke;
        ASSERT_EQ(Acad::eOk, e.intersectWith(&druga, AcDb::kOnBothOperands, tacke, 1, 0));
        ASSERT_EQ(n, tacke.length());
        EXPECT_TRUE(tacke[0].isEqualTo(p1) || tacke[0].isEqualTo(p2));
        if (n == 2)
        {
            EXPECT_TRUE(tacke[1].isEqualTo(p1) || tacke[1].isEqualTo(p2));
        }
    }
}

TEST_F(LegacyPolyIntersectTest, ThePlaneFormMeetsTheProjections)
{
    // The shape lies 5 above the host line; seen along z they cross at x 5 and at the arc.
    CPoly e;
    Oblik(e, 5);
    AcDbLine druga(AcGePoint3d(5, -10, 0), AcGePoint3d(5, 10, 0));
    AcDbLine preko(AcGePoint3d(15, -10, 0), AcGePoint3d(15, 10, 0));
    const AcGePlane xy(AcGePoint3d(), AcGeVector3d(0, 0, 1));
    AcGePoint3dArray tacke;
    EXPECT_EQ(Acad::eOk, e.intersectWith(&druga, AcDb::kOnBothOperands, tacke, 0, 0));
    EXPECT_EQ(0, tacke.length());
    struct SSlucaj
    {
        const AcDbLine* druga;
        Adesk::LongPtr marker;
        AcGePoint3d tacka;
    };
    for (const SSlucaj& s :
         {SSlucaj{&druga, 0, AcGePoint3d(5, 0, 0)}, SSlucaj{&druga, 1, AcGePoint3d(5, 0, 0)},
          SSlucaj{&preko, 2, AcGePoint3d(15, 5, 0)}})
    {
        SCOPED_TRACE(testing::Message() << "marker " << s.marker);
        AcGePoint3dArray naRavni;
        ASSERT_EQ(Acad::eOk, e.intersectWith(s.druga, AcDb::kOnBothOperands, xy, naRavni, s.marker, 0));
        ASSERT_EQ(1, naRavni.length());
        EXPECT_TRUE(naRavni[0].isEqualTo(s.tacka));
    }
    AcGePoint3dArray nista;
    EXPECT_EQ(Acad::eInvalidInput, e.intersectWith(&druga, AcDb::kOnBothOperands, xy, nista, 9, 0));
    EXPECT_EQ(0, nista.length());
}
} // namespace
} // namespace LegacyPolyIntersectTests
