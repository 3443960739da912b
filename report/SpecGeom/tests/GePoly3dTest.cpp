#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SketchPolyline.h"

#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeRay3d.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace GePoly3dTests
{
using std::numbers::pi;

namespace
{

class GePoly3d : public CSketchPolylineTest
{
protected:
    // A half-circle arc from (0,0,0) over (5,5,0) to (10,0,0), then a line to (10,10,0):
    // flags 0, 1, 0, 0.
    static CTestPolyline ArcThenLine()
    {
        CTestPolyline p;
        p.Add(0, 0, 0).Arc(AcGePoint3d(5, 5, 0), AcGePoint3d(10, 0, 0)).Add(10, 10, 0);
        return p;
    }
};

TEST_F(GePoly3d, SegmentsOfAnArcThenALine)
{
    const CTestPolyline p = ArcThenLine();
    EXPECT_EQ(p.GetVertexCount(), 4);
    ASSERT_EQ(p.GetSegmentCount(), 2);
    EXPECT_EQ(p.IsArcSegment(0), 1);
    EXPECT_EQ(p.IsArcSegment(1), 0);

    AcGePoint3d s, m, e;
    ASSERT_EQ(p.SGetAtArc(0, s, m, e), 1);
    EXPECT_POINT(s, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(m, AcGePoint3d(5, 5, 0));
    EXPECT_POINT(e, AcGePoint3d(10, 0, 0));
    ASSERT_EQ(p.SGetAt(1, s, e), 1);
    EXPECT_POINT(s, AcGePoint3d(10, 0, 0));
    EXPECT_POINT(e, AcGePoint3d(10, 10, 0));
    int flag = -1;
    ASSERT_EQ(p.PGetAt(1, s, &flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(Warnings().empty());

    // The other kind, or the index equal to the count: 0 without a word.
    EXPECT_EQ(p.SGetAt(0, s, e), 0);
    EXPECT_EQ(p.SGetAtArc(1, s, m, e), 0);
    EXPECT_EQ(p.SGetAt(2, s, e), 0);
    EXPECT_EQ(p.SGetAtArc(2, s, m, e), 0);
    EXPECT_TRUE(Warnings().empty());

    // Beyond: a warning, then 0 (the user goes on).
    EXPECT_EQ(p.SGetAt(3, s, e), 0);
    EXPECT_EQ(p.SGetAt(-1, s, e), 0);
    EXPECT_EQ(p.SGetAtArc(3, s, m, e), 0);
    EXPECT_EQ(Warnings(), Texts(3, L"Polyline::SGetAt Error"));
}

TEST_F(GePoly3d, VertexIndexOutsideTheVertices)
{
    const AcGePoint3d untouched(7, 7, 7);
    AcGePoint3d p = untouched;
    const ClGePolyline3d empty;
    EXPECT_EQ(empty.GetVertexCount(), 0);
    EXPECT_EQ(empty.GetSegmentCount(), 0);
    EXPECT_EQ(empty.PGetAt(0, p), 0);
    const CTestPolyline line = CTestPolyline().Add(1, 2, 3).Add(4, 5, 6);
    EXPECT_EQ(line.PGetAt(2, p), 0);
    EXPECT_EQ(line.PGetAt(-1, p), 0);
    EXPECT_POINT(p, untouched);
    EXPECT_EQ(Warnings(), Texts(3, L"Polyline::PGetAt Error"));
    EXPECT_EQ(CTestPolyline().Add(1, 2, 3).GetSegmentCount(), 0);
}

TEST_F(GePoly3d, ZeroLengthSegments)
{
    AcGePoint3d s, m, e;
    // An arc that closes on itself, its points handed out.
    CTestPolyline closed;
    closed.Add(0, 0, 0).Arc(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(closed.SGetAtArc(0, s, m, e), 0);
    EXPECT_POINT(m, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(closed.IsArcSegment(0), 0);
    // Ends closer than the default tolerance.
    const CTestPolyline point = CTestPolyline().Add(1, 1, 1).Add(1, 1, 1 + 5e-5);
    EXPECT_EQ(point.SGetAt(0, s, e), 0);
    EXPECT_POINT(e, AcGePoint3d(1, 1, 1 + 5e-5));
    EXPECT_EQ(Warnings(), Texts(3, L"Polyline::SGetAt Zero Length Error"));
}

TEST_F(GePoly3d, SegmentsAsHostCurves)
{
    const CTestPolyline p = ArcThenLine();
    AcGeCircArc3d arc;
    AcGeLineSeg3d line;
    AcGeRay3d ray;
    ASSERT_EQ(p.GetSegment(0, arc), 1);
    EXPECT_POINT(arc.center(), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(p.GetSegment(0, line), 0);
    ASSERT_EQ(p.GetSegment(1, line), 1);
    EXPECT_POINT(line.endPoint(), AcGePoint3d(10, 10, 0));
    EXPECT_EQ(p.GetSegment(1, ray), 0);

    AcGeCurve3d* c = nullptr;
    ASSERT_EQ(p.SGetAt(0, c), 1);
    std::unique_ptr<AcGeCurve3d> owned(c);
    EXPECT_EQ(c->type(), AcGe::kCircArc3d);
    ASSERT_EQ(p.SGetAt(1, c), 1);
    owned.reset(c);
    EXPECT_EQ(c->type(), AcGe::kLineSeg3d);
    c = nullptr;
    EXPECT_EQ(p.SGetAt(2, c), 0);
    EXPECT_EQ(p.SGetAt(-1, c), 0);
    EXPECT_TRUE(Warnings().empty());

    // A segment that cannot be read hands out no curve.
    CTestPolyline closed;
    closed.Add(0, 0, 0).Arc(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(closed.SGetAt(0, c), 0);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(Warnings(), (Texts{L"Polyline::SGetAt Zero Length Error", L"ClGePolyline3d::SGetAt"}));
}

TEST_F(GePoly3d, LocalCoordinateSystem)
{
    CTestPolyline p = ArcThenLine();
    p.SetLCS(Translation(1, 2, 3));
    AcGePoint3d q;
    ASSERT_EQ(p.PGetAt(3, q), 1);
    EXPECT_POINT(q, AcGePoint3d(11, 12, 3));
    EXPECT_POINT(p.Stored()[3], AcGePoint3d(10, 10, 0));
    EXPECT_EQ(p.transformBy(Translation(0, 0, 10)), 0);
    ASSERT_EQ(p.PGetAt(3, q), 1);
    EXPECT_POINT(q, AcGePoint3d(11, 12, 13));
    EXPECT_POINT(p.Stored()[3], AcGePoint3d(10, 10, 0));

    // A rotated LCS turns the reference directions with it; SetAxes takes world directions.
    CTestPolyline r = ArcThenLine();
    r.SetLCS(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(0, 0, 1)));
    AcGeVector3d first, second;
    r.GetAxes(&first, &second);
    EXPECT_TRUE(first.isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(second.isEqualTo(AcGeVector3d(-1, 0, 0)));
    ASSERT_EQ(r.SetAxes(AcGeVector3d(0, 0, 5), AcGeVector3d(2, 0, 0)), 1);
    r.GetAxes(&first, nullptr);
    r.GetAxes(nullptr, &second);
    EXPECT_TRUE(first.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(second.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(r.GetNormal().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(ClGePolyline3d().GetNormal().isEqualTo(AcGeVector3d(0, 0, 1)));

    // A direction too short, or not a number, changes neither.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const AcGeVector3d& bad : {AcGeVector3d(), AcGeVector3d(nan, 0, 0)})
    {
        EXPECT_EQ(r.SetAxes(bad, AcGeVector3d(0, 1, 0)), 0);
        EXPECT_EQ(r.SetAxes(AcGeVector3d(0, 1, 0), bad), 0);
    }
    r.GetAxes(&first, &second);
    EXPECT_TRUE(first.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(second.isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3d, SingularMatricesAreRefused)
{
    AcGeMatrix3d flat;
    flat(2, 2) = 0;
    AcGeMatrix3d nan;
    nan(0, 1) = std::numeric_limits<double>::quiet_NaN();
    AcGeMatrix3d collapsed = flat;
    collapsed(2, 0) = 1;
    collapsed(0, 0) = 0;
    for (const AcGeMatrix3d& m : {flat, nan, collapsed})
    {
        CTestPolyline p = ArcThenLine();
        p.SetLCS(Translation(1, 0, 0));
        p.SetLCS(m);
        EXPECT_EQ(p.transformBy(m), 3);
        EXPECT_TRUE(p.GetLCS().isEqualTo(Translation(1, 0, 0)));
        EXPECT_EQ(Warnings(), (Texts{L"SetLCS Singular Matrix Error", L"transformBy Singular Matrix Error"}));
    }
    // However small, a scaling is no singular matrix.
    CTestPolyline p = ArcThenLine();
    p.SetLCS(AcGeMatrix3d::scaling(1e-3));
    AcGePoint3d q;
    ASSERT_EQ(p.PGetAt(3, q), 1);
    EXPECT_POINT(q, AcGePoint3d(0.01, 0.01, 0));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3d, CopiesAreIndependentValues)
{
    CTestPolyline source = ArcThenLine();
    source.SetLCS(Translation(1, 2, 3));
    source.SetAxes(AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    source.Type(ClGePolyline3d::typeSpirala);

    CTestPolyline copy = source;
    copy.Add(20, 20, 0);
    copy.SetLCS(AcGeMatrix3d());
    EXPECT_EQ(source.GetVertexCount(), 4);
    EXPECT_TRUE(source.GetLCS().isEqualTo(Translation(1, 2, 3)));

    ClGePolyline3d assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetVertexCount(), 4);
    EXPECT_EQ(assigned.GetType(), ClGePolyline3d::typeSpirala);
    EXPECT_TRUE(assigned.GetNormal().isEqualTo(AcGeVector3d(1, 0, 0)));
    AcGePoint3d q;
    int flag = 0;
    ASSERT_EQ(assigned.PGetAt(1, q, &flag), 1);
    EXPECT_POINT(q, AcGePoint3d(6, 7, 3));
    EXPECT_EQ(flag, 1);

    // Assigning a polyline to itself keeps it.
    ClGePolyline3d& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.GetVertexCount(), 4);
    EXPECT_EQ(assigned.GetSegmentCount(), 2);
    EXPECT_EQ(assigned.GetType(), ClGePolyline3d::typeSpirala);
    EXPECT_TRUE(assigned.GetLCS().isEqualTo(Translation(1, 2, 3)));

    assigned.Clear();
    EXPECT_EQ(assigned.GetVertexCount(), 0);
    EXPECT_EQ(assigned.GetType(), ClGePolyline3d::typePoliLinija);
    EXPECT_TRUE(assigned.GetLCS().isEqualTo(AcGeMatrix3d()));
    EXPECT_TRUE(assigned.GetNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(source.GetVertexCount(), 4);
}

// Arcs of radius 10 about the origin in the XY plane, and one standing upright.
TEST(GePoly3dArcs, SagittaBulgeMiddleAndLength)
{
    const double s2 = std::sqrt(0.5) * 10;
    struct
    {
        const char* name;
        AcGeCircArc3d arc;
        AcGePoint3d mid;
        double length, sagitta, bulge;
    } const cases[] = {
        {"a quarter, counter-clockwise",
         AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(s2, s2, 0), AcGePoint3d(0, 10, 0)),
         AcGePoint3d(s2, s2, 0), 5 * pi, -(10 - 5 * std::sqrt(2.0)), -std::tan(pi / 8)},
        {"a quarter, clockwise",
         AcGeCircArc3d(AcGePoint3d(0, 10, 0), AcGePoint3d(s2, s2, 0), AcGePoint3d(10, 0, 0)),
         AcGePoint3d(s2, s2, 0), 5 * pi, 10 - 5 * std::sqrt(2.0), std::tan(pi / 8)},
        {"a half, counter-clockwise",
         AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0)),
         AcGePoint3d(0, 10, 0), 10 * pi, -10, -1},
        {"a quarter from 90 degrees",
         AcGeCircArc3d(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 10, pi / 2, pi),
         AcGePoint3d(-s2, s2, 0), 5 * pi, -(10 - 5 * std::sqrt(2.0)), -std::tan(pi / 8)},
        {"a quarter in the XZ plane",
         AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(s2, 0, s2), AcGePoint3d(0, 0, 10)),
         AcGePoint3d(s2, 0, s2), 5 * pi, -(10 - 5 * std::sqrt(2.0)), -std::tan(pi / 8)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_POINT(GetArcMidPoint(c.arc), c.mid);
        EXPECT_POINT(GetArcPointAtParam(c.arc, (c.arc.startAng() + c.arc.endAng()) / 2), c.mid);
        EXPECT_NEAR(GetArcLength(c.arc), c.length, 1e-9);
        EXPECT_NEAR(GetArcSagitta(c.arc), c.sagitta, 1e-9);
        EXPECT_NEAR(GetArcBulge(c.arc), c.bulge, 1e-9);
    }
    EXPECT_NEAR(std::fabs(GetArcBulge(cases[0].arc)), 0.4142, 1e-4);
}

TEST(GePoly3dArcs, RoundToDecimals)
{
    const double huge = 1e300;
    struct
    {
        double x;
        int d;
        double rounded;
    } const cases[] = {
        {1.26, 1, 1.3},
        {1.24, 1, 1.2},
        {-1.5, 0, -1},
        {2.5, 0, 3},
        {-2.51, 0, -3},
        {0.125, 2, 0.13},
        {1234, -1, 1230},
        {1260, -2, 1300},
        {1234.5678, 38, 1234.5678},
        {1234.5678, 39, 1234.5678},
        {huge, 20, huge},
        {1234, -38, 0},
        {1234, -39, 0},
        {1234, INT_MAX, 1234},
        {1234, INT_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RoundToDecimals(c.x, c.d), c.rounded, 1e-7 * std::fabs(c.rounded))
            << c.x << " to " << c.d;
    // The factor 10^-2 in single precision.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1234, -2), 12.0 / static_cast<double>(1.0f / 100.0f));
    EXPECT_NEAR(RoundToDecimals(1234, -2), 1200, 1e-4);
}
} // namespace
} // namespace GePoly3dTests
