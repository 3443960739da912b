#include "report/SpecGeom/tests/SketchPolyline.h"
#include "geometryzvx/bars/GeometrijaSipke.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace GePoly3dShapesTests
{
namespace
{
const double kPi = std::numbers::pi;

class GePoly3dShapesTest : public CSketchPolylineTest
{
};

std::vector<AcGePoint3d> Vertices(const ClGePolyline3d& p)
{
    std::vector<AcGePoint3d> points(p.GetVertexCount());
    for (int i = 0; i < p.GetVertexCount(); ++i)
        p.PGetAt(i, points[i]);
    return points;
}

void ExpectSame(const ClGePolyline3d& a, const ClGePolyline3d& b)
{
    ASSERT_EQ(a.GetVertexCount(), b.GetVertexCount());
    EXPECT_EQ(a.GetType(), b.GetType());
    const std::vector<AcGePoint3d> pa = Vertices(a), pb = Vertices(b);
    for (size_t i = 0; i < pa.size(); ++i)
        EXPECT_POINT(pa[i], pb[i]);
}

bool Finite(const ClGePolyline3d& p)
{
    for (const AcGePoint3d& q : Vertices(p))
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return false;
    return true;
}

CTestPolyline Leg()
{
    CTestPolyline p;
    return p.Add(0, 0, 0).Add(100, 0, 0);
}

TEST_F(GePoly3dShapesTest, SpiralIsCrossLinesAndHalfPitchStrokesCutAtTheAxisEnd)
{
    ClGePolyline3d p;
    ASSERT_EQ(1, p.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), 10, 20, AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(ClGePolyline3d::typeSpirala, p.GetType());
    ASSERT_EQ(12, p.GetSegmentCount());
    std::vector<AcGePoint3d> expected = {{10, 0, 0}, {-10, 0, 0}};
    for (int k = 1; k <= 9; ++k)
        expected.push_back(AcGePoint3d(k % 2 ? 10 : -10, 10.0 * k, 0));
    expected.push_back({-10, 100, 0});
    expected.push_back({10, 100, 0});
    const std::vector<AcGePoint3d> got = Vertices(p);
    ASSERT_EQ(expected.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_POINT(got[i], expected[i]);
    EXPECT_EQ(0, p.IsArcSegment(0));
    // It reads back as the spiral it was made of.
    AcGePoint3d start, end;
    double radius = 0, pitch = 0;
    AcGeVector3d normal;
    ASSERT_EQ(1, p.GetSpiralData(start, end, radius, pitch, normal));
    EXPECT_POINT(start, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(end, AcGePoint3d(0, 100, 0));
    EXPECT_NEAR(10, radius, 1e-9);
    EXPECT_NEAR(20, pitch, 1e-9);
    EXPECT_TRUE(normal.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dShapesTest, SpiralKeepsTheLcs)
{
    CTestPolyline p;
    p.SetLCS(Translation(0, 0, 5));
    ASSERT_EQ(1, p.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), 10, 20, AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(p.GetLCS().isEqualTo(Translation(0, 0, 5)));
    AcGePoint3d first;
    p.PGetAt(0, first);
    EXPECT_POINT(first, AcGePoint3d(10, 0, 0));
    EXPECT_POINT(p.Stored()[0], AcGePoint3d(10, 0, -5));
}

TEST_F(GePoly3dShapesTest, CircleIsTwoArcsWithTheLapCentredOnTheSeam)
{
    ClGePolyline3d p;
    ASSERT_EQ(1, p.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(ClGePolyline3d::typeKrug, p.GetType());
    ASSERT_EQ(2, p.GetSegmentCount());
    AcGePoint3d s, m, e;
    ASSERT_EQ(1, p.SGetAtArc(0, s, m, e));
    EXPECT_POINT(s, AcGePoint3d(10, 0, 0));
    EXPECT_POINT(m, AcGePoint3d(0, 10, 0));
    EXPECT_POINT(e, AcGePoint3d(-10, 0, 0));
    ASSERT_EQ(1, p.SGetAtArc(1, s, m, e));
    EXPECT_POINT(s, AcGePoint3d(-10, 0, 0));
    EXPECT_POINT(m, AcGePoint3d(0, -10, 0));
    EXPECT_POINT(e, AcGePoint3d(10, 0, 0));

    // A lap of a quarter turn starts an eighth before the seam and ends an eighth after it;
    // the circle data gives it back.
    const double lap = 10 * kPi / 2;
    ASSERT_EQ(1, p.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), lap, AcGeVector3d(0, 0, 1)));
    p.PGetAt(0, s);
    p.PGetAt(p.GetVertexCount() - 1, e);
    EXPECT_POINT(s, OnCircle(10, -kPi / 4));
    EXPECT_POINT(e, OnCircle(10, kPi / 4));
    AcGePoint3d centre, seam;
    double gotLap = 0;
    AcGeVector3d normal;
    ASSERT_EQ(1, p.GetCircleData(centre, seam, gotLap, normal));
    EXPECT_POINT(seam, AcGePoint3d(10, 0, 0));
    EXPECT_NEAR(lap, gotLap, 1e-6);
    EXPECT_TRUE(normal.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST_F(GePoly3dShapesTest, ShapesOutsideTheirBoundsAreRefusedAndChangeNothing)
{
    const AcGePoint3d o(0, 0, 0), seam(10, 0, 0), top(0, 100, 0);
    const AcGeVector3d z(0, 0, 1);
    const double r = 10;
    struct SCase
    {
        const char* what;
        int circle; // 1: MakeCircle(centre, point, lap), 0: MakeSpiral(o, point, radius, pitch)
        AcGePoint3d point;
        double a, b;
        int result;
    } cases[] = {
        {"lap a full turn", 1, seam, 2 * kPi * r, 0, 0},
        {"lap just below the full turn", 1, seam, (2 * kPi - 2e-4) * r, 0, 1},
        {"lap just above the full turn's bound", 1, seam, (2 * kPi - 0.5e-4) * r, 0, 0},
        {"negative lap within the bound", 1, seam, -0.5e-4 * r, 0, 1},
        {"negative lap past the bound", 1, seam, -2e-4 * r, 0, 0},
        {"radius below 1e-4", 1, AcGePoint3d(0.5e-4, 0, 0), 0, 0, 0},
        {"radius 1e-4", 1, AcGePoint3d(1e-4, 0, 0), 0, 0, 1},
        {"lap not a number", 1, seam, NAN, 0, 0},
        {"spiral radius below 1e-4", 0, top, 0.5e-4, 20, 0},
        {"spiral pitch below 1e-4", 0, top, 10, 0.5e-4, 0},
        {"spiral radius 1e-4", 0, top, 1e-4, 20, 1},
        {"spiral radius not a number", 0, top, NAN, 20, 0},
        {"spiral normal along its axis", 0, top, 10, 20, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestPolyline before = Leg();
        CTestPolyline p = before;
        const AcGeVector3d normal =
            std::string(c.what) == "spiral normal along its axis" ? AcGeVector3d(0, 1, 0) : z;
        const int result =
            c.circle ? p.MakeCircle(o, c.point, c.a, normal) : p.MakeSpiral(o, c.point, c.a, c.b, normal);
        EXPECT_EQ(c.result, result);
        if (!result) ExpectSame(before, p);
    }
}

TEST_F(GePoly3dShapesTest, BarGeometryGivesItsCircleSpiralOrSegments)
{
    CGeometrijaSipke circle;
    ASSERT_TRUE(circle.SetKrug(CTacka(AcGePoint3d(0, 0, 0)), CTacka(AcGePoint3d(10, 0, 0)), 0,
                               CVektor(AcGeVector3d(0, 0, 1))));
    const ClGePolyline3d c(circle);
    EXPECT_EQ(ClGePolyline3d::typeKrug, c.GetType());
    EXPECT_EQ(2, c.GetSegmentCount());

    CGeometrijaSipke spiral;
    ASSERT_TRUE(spiral.SetSpirala(CTacka(AcGePoint3d(0, 0, 0)), CTacka(AcGePoint3d(0, 100, 0)), 10, 20,
                                  CVektor(AcGeVector3d(0, 0, 1))));
    const ClGePolyline3d s(spiral);
    EXPECT_EQ(ClGePolyline3d::typeSpirala, s.GetType());
    EXPECT_EQ(12, s.GetSegmentCount());

    // A line and an arc round trip through the bar geometry.
    CTestPolyline p;
    p.Add(0, 0, 0).Add(10, 0, 0);
    ASSERT_EQ(1, p.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(10, 10, 0))));
    CGeometrijaSipke bar;
    ASSERT_EQ(1, p.GetBarGeometry(bar));
    const ClGePolyline3d back(bar);
    EXPECT_EQ(ClGePolyline3d::typePoliLinija, back.GetType());
    ExpectSame(p, back);
    EXPECT_EQ(1, back.IsArcSegment(1));
}

TEST_F(GePoly3dShapesTest, MergingJoinsCollinearLinesAndRecognisesTheCircle)
{
    CTestPolyline lines;
    lines.Add(0, 0, 0).Add(40, 0, 0).Add(100, 0, 0);
    const ClGePolyline3d one = lines.MergeSegments();
    ASSERT_EQ(1, one.GetSegmentCount());
    AcGePoint3d s, e;
    ASSERT_EQ(1, one.SGetAt(0, s, e));
    EXPECT_POINT(s, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(e, AcGePoint3d(100, 0, 0));

    // Two quarters and a half of one circle: two arcs after merging, together the full circle.
    CTestPolyline arcs;
    arcs.Add(OnCircle(10, 0)).Arc(OnCircle(10, kPi / 4), OnCircle(10, kPi / 2));
    arcs.Arc(OnCircle(10, 3 * kPi / 4), OnCircle(10, kPi));
    arcs.Arc(OnCircle(10, 3 * kPi / 2), OnCircle(10, 0));
    const ClGePolyline3d circle = arcs.MergeSegments();
    EXPECT_EQ(ClGePolyline3d::typeKrug, circle.GetType());
    AcGePoint3d centre, seam;
    double lap = -1;
    AcGeVector3d normal;
    ASSERT_EQ(1, circle.GetCircleData(centre, seam, lap, normal));
    EXPECT_POINT(centre, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(seam, AcGePoint3d(10, 0, 0));
    EXPECT_NEAR(0, lap, 1e-9);

    // Past the full circle by a quarter: the lapped circle starts where the arcs start.
    CTestPolyline lapped;
    lapped.Add(OnCircle(10, 0)).Arc(OnCircle(10, kPi / 2), OnCircle(10, kPi));
    lapped.Arc(OnCircle(10, 7 * kPi / 4), OnCircle(10, kPi / 2));
    const ClGePolyline3d l = lapped.MergeSegments();
    ASSERT_EQ(ClGePolyline3d::typeKrug, l.GetType());
    ASSERT_EQ(1, l.GetCircleData(centre, seam, lap, normal));
    EXPECT_NEAR(10 * kPi / 2, lap, 1e-6);
    l.PGetAt(0, s);
    l.PGetAt(l.GetVertexCount() - 1, e);
    EXPECT_POINT(s, OnCircle(10, 0));
    EXPECT_POINT(e, OnCircle(10, kPi / 2));

    // A constant bar folded back on itself keeps both legs.
    CTestPolyline fold;
    fold.Add(0, 0, 0).Add(100, 0, 0).Add(50, 0, 0);
    EXPECT_EQ(2, fold.MergeSegments().GetSegmentCount());
    // Two arcs short of the circle stay a polyline; one segment is copied.
    CTestPolyline half;
    half.Add(OnCircle(10, 0)).Arc(OnCircle(10, kPi / 2), OnCircle(10, kPi));
    half.Add(-10, -20, 0);
    EXPECT_EQ(ClGePolyline3d::typePoliLinija, half.MergeSegments().GetType());
    EXPECT_EQ(2, half.MergeSegments().GetSegmentCount());
    ExpectSame(Leg(), Leg().MergeSegments());
}

TEST_F(GePoly3dShapesTest, HookAtTheStartBendsBackWithItsTail)
{
    const double t = std::abs(20 - 5 * kPi / 2);
    ClGePolyline3d hooked;
    ASSERT_EQ(1, Leg().AddHook(hooked, 1, 5, kPi, 20, 0, 0));
    ASSERT_EQ(4, hooked.GetSegmentCount());
    AcGePoint3d s, m, e;
    ASSERT_EQ(1, hooked.SGetAt(0, s, e));
    EXPECT_POINT(s, AcGePoint3d(5 + t, 10, 0));
    EXPECT_POINT(e, AcGePoint3d(5, 10, 0));
    ASSERT_EQ(1, hooked.SGetAtArc(1, s, m, e));
    EXPECT_POINT(s, AcGePoint3d(5, 10, 0));
    EXPECT_POINT(m, AcGePoint3d(5, 5, 0) + 5 * AcGeVector3d(-1, 1, 0).normal());
    EXPECT_POINT(e, AcGePoint3d(0, 5, 0));
    ASSERT_EQ(1, hooked.SGetAtArc(2, s, m, e));
    EXPECT_POINT(e, AcGePoint3d(5, 0, 0));
    ASSERT_EQ(1, hooked.SGetAt(3, s, e));
    EXPECT_POINT(s, AcGePoint3d(5, 0, 0));
    EXPECT_POINT(e, AcGePoint3d(100, 0, 0));

    // The other side mirrors it to negative y.
    ASSERT_EQ(1, Leg().AddHook(hooked, 1, 5, kPi, 20, 0, 1));
    hooked.PGetAt(0, s);
    EXPECT_POINT(s, AcGePoint3d(5 + t, -10, 0));
    ASSERT_EQ(1, hooked.SGetAtArc(1, s, m, e));
    EXPECT_POINT(e, AcGePoint3d(0, -5, 0));

    // At the end: the same hook, the path running from the leg into it.
    ASSERT_EQ(1, Leg().AddHook(hooked, 0, 5, kPi, 20, 0, 0));
    ASSERT_EQ(4, hooked.GetSegmentCount());
    hooked.PGetAt(0, s);
    hooked.PGetAt(hooked.GetVertexCount() - 1, e);
    EXPECT_POINT(s, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(e, AcGePoint3d(95 - t, 10, 0));

    // A hook exactly as long as its bend has no tail.
    ASSERT_EQ(1, Leg().AddHook(hooked, 1, 5, kPi, 5 * kPi / 2, 0, 0));
    EXPECT_EQ(3, hooked.GetSegmentCount());
    EXPECT_TRUE(Warnings().empty());
}

// A hook of a right angle or more, at either end of a line or an arc: a connected path of its
// tail, its bend (a quarter next to the bar and, beyond a quarter, the rest) and the bar.
TEST_F(GePoly3dShapesTest, HooksFromARightAngleOnLinesAndArcs)
{
    CTestPolyline arc;
    arc.Add(OnCircle(50, 0)).Arc(OnCircle(50, kPi / 2), OnCircle(50, kPi));
    const struct
    {
        const char* what;
        ClGePolyline3d bar;
    } bars[] = {{"line", Leg()}, {"arc", arc}};
    for (const auto& b : bars)
        for (double degrees : {90.0, 90.0 + 1e-9, 100.0, 135.0, 180.0})
            for (int atStart : {1, 0})
            {
                SCOPED_TRACE(testing::Message() << b.what << " " << degrees << " " << atStart);
                const double angle = degrees * kPi / 180;
                ClGePolyline3d hooked;
                ASSERT_EQ(1, b.bar.AddHook(hooked, atStart, 5, angle, 20, 0, 0));
                EXPECT_TRUE(Finite(hooked));
                const int added = hooked.GetSegmentCount() - b.bar.GetSegmentCount();
                ASSERT_EQ(degrees < 90.5 ? 2 : 3, added);
                std::vector<AcGePoint3d> s(hooked.GetSegmentCount()), e(s.size());
                for (int i = 0; i < hooked.GetSegmentCount(); ++i)
                {
                    AcGePoint3d m;
                    if (hooked.IsArcSegment(i))
                        hooked.SGetAtArc(i, s[i], m, e[i]);
                    else
                        hooked.SGetAt(i, s[i], e[i]);
                    if (i > 0) EXPECT_POINT(s[i], e[i - 1]);
                }
                // The tail, then the quarter that meets the bar.
                const int tail = atStart ? 0 : hooked.GetSegmentCount() - 1;
                const int quarter = atStart ? added - 1 : b.bar.GetSegmentCount();
                ASSERT_FALSE(hooked.IsArcSegment(tail));
                EXPECT_NEAR(std::abs(20 - (angle - kPi / 2) * 5), s[tail].distanceTo(e[tail]), 1e-6);
                AcGeCircArc3d bend;
                ASSERT_EQ(1, hooked.GetSegment(quarter, bend));
                EXPECT_NEAR(5, bend.radius(), 1e-6);
                EXPECT_NEAR(kPi / 2, bend.endAng() - bend.startAng(), 1e-6);
            }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dShapesTest, HookRefusalsGiveACopy)
{
    CTestPolyline arc;
    arc.Add(OnCircle(8, 0)).Arc(OnCircle(8, kPi / 2), OnCircle(8, kPi));
    CTestPolyline shortLeg;
    shortLeg.Add(0, 0, 0).Add(3, 0, 0);
    struct SCase
    {
        const char* what;
        ClGePolyline3d input;
        double radius, angle;
        int result;
    } cases[] = {
        {"angle 80 degrees", Leg(), 5, 80 * kPi / 180, 0},
        {"angle not a number", Leg(), 5, NAN, 0},
        {"bend longer than the leg", shortLeg, 5, kPi, 0},
        // (R - o)^2 - o^2 is negative: the bend circle cannot touch the arc.
        {"arc too tight for the bend", arc, 5, kPi, 0},
        {"spiral", Spiral(20, 20, 100), 5, 80 * kPi / 180, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (int atStart : {1, 0})
        {
            ClGePolyline3d result = Leg();
            result.SetLCS(Translation(1, 2, 3));
            EXPECT_EQ(c.result, c.input.AddHook(result, atStart, c.radius, c.angle, 20, 0, 0));
            ExpectSame(c.input, result);
            EXPECT_TRUE(result.GetLCS().isEqualTo(c.input.GetLCS()));
            EXPECT_TRUE(Finite(result));
        }
    }
    ClGePolyline3d result = Leg();
    EXPECT_EQ(1, ClGePolyline3d().AddHook(result, 1, 5, kPi, 20, 0, 0));
    EXPECT_EQ(0, result.GetVertexCount());
}

TEST_F(GePoly3dShapesTest, HookOnAnArcTouchesItFromInside)
{
    // A half circle of radius 50 turning counter-clockwise: the bend of radius 5 lies inside it,
    // touching it where its centre is 45 from the arc's centre.
    CTestPolyline arc;
    arc.Add(OnCircle(50, 0)).Arc(OnCircle(50, kPi / 2), OnCircle(50, kPi));
    ClGePolyline3d hooked;
    ASSERT_EQ(1, arc.AddHook(hooked, 1, 5, kPi, 20, 0, 0));
    EXPECT_TRUE(Finite(hooked));
    ASSERT_EQ(4, hooked.GetSegmentCount());
    AcGePoint3d s, m, e;
    ASSERT_EQ(1, hooked.SGetAtArc(2, s, m, e));
    EXPECT_NEAR(50, e.distanceTo(AcGePoint3d(0, 0, 0)), 1e-6);
    ASSERT_EQ(1, hooked.SGetAtArc(3, s, m, e));
    EXPECT_NEAR(50, s.distanceTo(AcGePoint3d(0, 0, 0)), 1e-6);
    EXPECT_POINT(e, OnCircle(50, kPi));
    AcGeCircArc3d bend;
    ASSERT_EQ(1, hooked.GetSegment(2, bend));
    EXPECT_NEAR(45, bend.center().distanceTo(AcGePoint3d(0, 0, 0)), 1e-6);
}
} // namespace
} // namespace GePoly3dShapesTests
