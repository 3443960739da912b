// The legacy polyline answering the host's curve questions and drawing itself.
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/ScreenMapping.h"
#include "testkit/GdiFixture.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace LegacyCurveTests
{
namespace
{
using s3poly::ClGePolyline3d;
using Prim = AcGiWorldGeometry::Primitive;

// gLegacyTol is one global shared by the whole test process. The fixture saves it, sets the legacy
// values for the test and puts the old ones back, so the order in which suites run has no effect
// on the tolerance other tests see.
class LegacyCurveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stara = gLegacyTol;
        SetUpLegacyTol();
    }
    void TearDown() override { gLegacyTol = m_stara; }
    AcGeTol m_stara;
};

// A 3 long segment along X, then a 4 long one along Y.
ClGePolyline3d Ugao()
{
    // The uneven lengths keep results apart: the corner lies at distance 3, the end at distance 7,
    // and a derivative of length 3 or 4 tells which segment answered.
    ClGePolyline3d p;
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0)));
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(3, 0, 0), AcGePoint3d(3, 4, 0)));
    return p;
}

ClGePolyline3d Duz(double duzina)
{
    ClGePolyline3d p;
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(duzina, 0, 0)));
    return p;
}

// A line, a half circle of radius 2 and a line.
ClGePolyline3d SaLukom()
{
    // The arc has its centre at (6, 0, 0). By distance the first line covers 0 to 4, the arc 4 to
    // 4 + 2 pi and the last line the 3 units after it, which the tests below use to place their
    // points.
    ClGePolyline3d p;
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    p.AppendSegment(AcGeCircArc3d(AcGePoint3d(4, 0, 0), AcGePoint3d(6, 2, 0), AcGePoint3d(8, 0, 0)));
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(8, 0, 0), AcGePoint3d(8, -3, 0)));
    return p;
}

// The three coordinates are compared one by one, so a failure shows which axis is off.
void ExpectPoint(const AcGePoint3d& expected, const AcGePoint3d& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
    EXPECT_NEAR(expected.z, actual.z, 1e-9);
}

TEST_F(LegacyCurveTest, ParametersAreDistancesAlongThePolyline)
{
    const ClGePolyline3d p = Ugao();
    // Starting from -1 makes a call that reports success but writes nothing show up.
    double start = -1, end = -1;
    EXPECT_EQ(Acad::eOk, p.GetStartParam(start));
    EXPECT_EQ(Acad::eOk, p.GetEndParam(end));
    EXPECT_EQ(0.0, start);
    EXPECT_DOUBLE_EQ(7.0, end);

    struct Row
    {
        double dist;
        int status;
        AcGePoint3d point;
    };
    // Distance 5 is 2 past the corner at 3, hence (3, 2). Distance 7 is the end itself and still
    // valid, while 7.5 and -1 lie outside the range and are refused with status 3 instead of being
    // clamped to an end.
    const Row rows[] = {
        {0.0, 0, AcGePoint3d(0, 0, 0)}, {3.0, 0, AcGePoint3d(3, 0, 0)}, {5.0, 0, AcGePoint3d(3, 2, 0)},
        {7.0, 0, AcGePoint3d(3, 4, 0)}, {7.5, 3, AcGePoint3d()},        {-1.0, 3, AcGePoint3d()},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.dist);
        // The 99s are a marker: on a refused distance the caller's point must keep them.
        AcGePoint3d q(99, 99, 99);
        EXPECT_EQ(r.status, p.GetPointAtDistance(r.dist, q));
        if (r.status == 0) ExpectPoint(r.point, q);
        if (r.status != 0) ExpectPoint(AcGePoint3d(99, 99, 99), q);
    }

    // The corner is the end of segment 0, which is counted whole.
    struct DistRow
    {
        AcGePoint3d point;
        int status;
        double dist;
    };
    const DistRow dists[] = {
        {AcGePoint3d(3, 0, 0), 0, 3.0},
        {AcGePoint3d(3, 2, 0), 0, 5.0},
        {AcGePoint3d(0, 0, 0), 0, 0.0},
        // On no segment: a bad point, the distance left as passed.
        {AcGePoint3d(1, 1, 0), 3, -5.0},
    };
    for (const DistRow& r : dists)
    {
        // Both distances start from -5, the value the last row expects back, since a point on no
        // segment must leave the output alone.
        double d = -5.0;
        EXPECT_EQ(r.status, p.DistAtPoint(r.point, d));
        EXPECT_NEAR(r.dist, d, 1e-9);
        double g = -5.0;
        EXPECT_EQ(r.status, p.GetDistAtPoint(r.point, g));
        // The comparison is exact: both methods must give the same double, also when they fail and
        // leave -5 in place.
        EXPECT_EQ(d, g);
    }
}

TEST_F(LegacyCurveTest, AlongAnArcTheDistanceFollowsTheArc)
{
    const ClGePolyline3d p = SaLukom();
    const double pi = std::numbers::pi;
    double end = 0;
    ASSERT_EQ(Acad::eOk, p.GetEndParam(end));
    // The lengths add up as 4 + 2 pi + 3, the half circle of radius 2 being 2 pi long.
    EXPECT_NEAR(7 + 2 * pi, end, 1e-9);
    AcGePoint3d top;
    // pi is half of the arc's 2 pi, so this distance is the top of the arc.
    ASSERT_EQ(Acad::eOk, p.GetPointAtDistance(4 + pi, top));
    ExpectPoint(AcGePoint3d(6, 2, 0), top);
    double d = 0;
    // The point sits at 45 degrees on the circle. The arc runs clockwise from 180 degrees, so it
    // has turned 135 degrees, 0.75 pi, which at radius 2 is 1.5 pi of length after the line's 4.
    ASSERT_EQ(Acad::eOk, p.DistAtPoint(AcGePoint3d(6 + std::sqrt(2.0), std::sqrt(2.0), 0), d));
    EXPECT_NEAR(4 + 1.5 * pi, d, 1e-9);
    // The derivatives of the arc by its angle: a tangent as long as the radius, the second one
    // pointing to the centre.
    AcGeVector3d t, n;
    // The position is given as a distance but the derivative is taken by the angle, so its length
    // is the radius 2 and not 1. At the top the tangent is level and the centre lies straight
    // below.
    ASSERT_EQ(Acad::eOk, p.GetFirstDeriv(4 + pi, t));
    ASSERT_EQ(Acad::eOk, p.GetSecondDeriv(4 + pi, n));
    EXPECT_NEAR(2.0, t.length(), 1e-9);
    EXPECT_NEAR(0.0, t.y, 1e-9);
    EXPECT_NEAR(-2.0, n.y, 1e-9);
}

TEST_F(LegacyCurveTest, DerivativesClosestPointsAndTheArea)
{
    const ClGePolyline3d p = Ugao();
    AcGeVector3d d(9, 9, 9);
    // Distance 5 falls on the second segment. A line's derivative is its whole start to end
    // vector, here (0, 4, 0), not a unit direction; callers that need a direction must normalise
    // it.
    EXPECT_EQ(Acad::eOk, p.GetFirstDeriv(5.0, d));
    EXPECT_TRUE(d.isEqualTo(AcGeVector3d(0, 4, 0)));
    EXPECT_EQ(Acad::eOk, p.GetTangentAt(AcGePoint3d(1, 0, 0), d));
    EXPECT_TRUE(d.isEqualTo(AcGeVector3d(3, 0, 0)));
    EXPECT_EQ(Acad::eOk, p.GetSecondDerivAtPoint(AcGePoint3d(1, 0, 0), d));
    EXPECT_TRUE(d.isEqualTo(AcGeVector3d(0, 0, 0)));
    // The vector is filled again because the call before left zeros in it; the 9s then show that a
    // point off the polyline leaves the output untouched.
    d = AcGeVector3d(9, 9, 9);
    EXPECT_EQ(Acad::eInvalidInput, p.GetTangentAt(AcGePoint3d(1, 1, 0), d));
    EXPECT_TRUE(d.isEqualTo(AcGeVector3d(9, 9, 9)));

    AcGePoint3d c, along;
    // The nearest point may lie inside a segment: (5, 2, 1) drops onto the second one at x 3,
    // losing its z.
    EXPECT_EQ(Acad::eOk, p.GetClosestPointTo(AcGePoint3d(5, 2, 1), c));
    ExpectPoint(AcGePoint3d(3, 2, 0), c);
    // The direction (0, 1, 7) is tilted away from the normal of the polyline's plane, yet the
    // answer equals the plain nearest point found above.
    EXPECT_EQ(Acad::eOk, p.GetClosestPointToAlong(AcGePoint3d(5, 2, 1), AcGeVector3d(0, 1, 7), along));
    ExpectPoint(c, along);
    // The point lies before the start, and the search stops at the vertex (0, 0, 0) instead of
    // following the line on to (-2, 0, 0).
    EXPECT_EQ(Acad::eOk, p.GetClosestPointTo(AcGePoint3d(-2, -1, 0), c));
    ExpectPoint(AcGePoint3d(0, 0, 0), c);

    // Closed by the chord: the right triangle 3 by 4.
    double area = 0;
    // The closing chord is not part of the polyline; it just completes the figure, giving 3 * 4 /
    // 2 = 6.
    EXPECT_EQ(Acad::eOk, p.GetArea(area));
    EXPECT_NEAR(6.0, area, 1e-9);
    // The half circle above the 4 long chord between x 4 and 8 adds its half disc.
    ClGePolyline3d luk;
    luk.AppendSegment(AcGeCircArc3d(AcGePoint3d(4, 0, 0), AcGePoint3d(6, 2, 0), AcGePoint3d(8, 0, 0)));
    // The arc is counted as a curve: half of pi * 2 * 2 is 2 pi, whereas the chord alone would
    // enclose nothing.
    EXPECT_EQ(Acad::eOk, luk.GetArea(area));
    EXPECT_NEAR(2 * std::numbers::pi, area, 1e-9);

    // Offsets come from the host polyline of it; one out of its plane has none.
    AcDbVoidPtrArray curves;
    ASSERT_EQ(Acad::eOk, p.GetOffsetCurves(1.0, curves));
    ASSERT_EQ(1, curves.length());
    // The array holds bare pointers and the new curve belongs to the caller, so it is deleted
    // below once its start has been read.
    auto* offset = static_cast<AcDbPolyline*>(curves[0]);
    AcGePoint3d first;
    offset->getStartPoint(first);
    // The absolute value accepts an offset to either side; the test fixes the distance of 1, not
    // the side.
    EXPECT_NEAR(1.0, std::fabs(first.y), 1e-9);
    delete offset;
    ClGePolyline3d kosa;
    kosa.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0)));
    // The last vertex rises to z 5. The offset is refused with the array left empty, and the area
    // is refused with a status of its own.
    kosa.AppendSegment(AcGeLineSeg3d(AcGePoint3d(3, 0, 0), AcGePoint3d(3, 4, 5)));
    AcDbVoidPtrArray none;
    EXPECT_EQ(Acad::eNotApplicable, kosa.GetOffsetCurves(1.0, none));
    EXPECT_EQ(0, none.length());
    EXPECT_EQ(Acad::eDegenerateGeometry, kosa.GetArea(area));

    ClGePolyline3d s;
    // Distance 10 is well inside this spiral's length, so the refusals below come from the kind of
    // shape and not from the range.
    ASSERT_EQ(1, s.MakeSpiral(AcGePoint3d(), AcGePoint3d(1000, 0, 0), 150, 100, AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(Acad::eNotApplicable, s.GetFirstDeriv(10, d));
    EXPECT_EQ(Acad::eNotApplicable, s.GetTangentAt(AcGePoint3d(), d));
    EXPECT_EQ(Acad::eDegenerateGeometry, s.GetArea(area));
}

// A damaged record may leave no vertex: every question fails, nothing is drawn.
TEST_F(LegacyCurveTest, AnEmptyPolylineFailsEveryQuestion)
{
    const ClGePolyline3d p;
    // The same variable goes through several failing calls and must still be -1 at the end, so
    // none of them may write to it.
    double v = -1;
    AcGePoint3d q;
    AcGeVector3d d;
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetEndParam(v));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetStartPoint(q));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetEndPoint(q));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetPointAtDistance(0, q));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.DistAtPoint(AcGePoint3d(), v));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetClosestPointTo(AcGePoint3d(), q));
    EXPECT_EQ(Acad::eDegenerateGeometry, p.GetArea(v));
    // The derivative answers eInvalidInput here, unlike the questions above, so a caller testing
    // for one particular status would miss it.
    EXPECT_EQ(Acad::eInvalidInput, p.GetFirstDeriv(0, d));
    EXPECT_EQ(-1.0, v);
    ClGePolyline3d e;
    // Extending has a third failure status, and the split below reports failure as 0 in the style
    // of the methods that return 1 on success.
    EXPECT_EQ(Acad::eCannotExtend, e.ExtendToParam(2));
    ClGePolyline3d a, b;
    EXPECT_EQ(0, p.SplitAtParam(0, a, b));

    AcGiWorldDraw wd;
    // The two drawing calls differ on an empty polyline: the plain one returns 1 and the one with
    // a width returns 0, though neither emits a primitive.
    EXPECT_EQ(1, p.WorldDraw(&wd, 10));
    EXPECT_EQ(0, p.WorldDrawWithWidth(&wd, 5.0, 10));
    EXPECT_TRUE(wd.geometry().primitives().empty());
}

TEST_F(LegacyCurveTest, ExtendingToAParameterMovesTheNearerEnd)
{
    struct Row
    {
        double param;
        AcGePoint3d start, end;
    };
    // Inside 0 to 8 the end closer to the parameter is the one cut: 1 is one unit from the start,
    // 6 is two units from the end. Outside the range the end that was passed is moved out to it.
    const Row rows[] = {
        {1.0, AcGePoint3d(1, 0, 0), AcGePoint3d(8, 0, 0)},   // trims the start
        {6.0, AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0)},   // trims the end
        {10.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)}, // lengthens the end
        {-2.0, AcGePoint3d(-2, 0, 0), AcGePoint3d(8, 0, 0)}, // lengthens before the start
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.param);
        ClGePolyline3d p = Duz(8);
        ASSERT_EQ(Acad::eOk, p.ExtendToParam(r.param));
        // The end segment itself is stretched or cut; no extra segment is added.
        ASSERT_EQ(1, p.GetSegmentCount());
        AcGePoint3d s, e;
        ASSERT_EQ(Acad::eOk, p.GetStartPoint(s));
        ASSERT_EQ(Acad::eOk, p.GetEndPoint(e));
        ExpectPoint(r.start, s);
        ExpectPoint(r.end, e);
    }

    // An arc end segment goes on along its circle by the same share of the length.
    ClGePolyline3d luk;
    luk.AppendSegment(AcGeCircArc3d(AcGePoint3d(4, 0, 0), AcGePoint3d(6, 2, 0), AcGePoint3d(8, 0, 0)));
    const double l = 2 * std::numbers::pi;
    // A quarter more length turns the half circle into 225 degrees. Going clockwise from 180
    // degrees it ends at -45 degrees, which is (6 + sqrt 2, -sqrt 2).
    ASSERT_EQ(Acad::eOk, luk.ExtendToParam(1.25 * l));
    double end = 0;
    luk.GetEndParam(end);
    EXPECT_NEAR(1.25 * l, end, 1e-9);
    AcGePoint3d e;
    luk.GetEndPoint(e);
    ExpectPoint(AcGePoint3d(6 + std::sqrt(2.0), -std::sqrt(2.0), 0), e);

    ClGePolyline3d k;
    ASSERT_EQ(1, k.MakeCircle(AcGePoint3d(), AcGePoint3d(50, 0, 0), 12, AcGeVector3d(0, 0, 1)));
    // A copy is kept because the refused call must leave the circle equal to what it was, beyond
    // returning its status.
    const ClGePolyline3d before = k;
    EXPECT_EQ(Acad::eNotApplicable, k.ExtendToParam(400));
    EXPECT_EQ(1, k.IsEqual(before));
}

TEST_F(LegacyCurveTest, ExtendingToAPointKeepsToTheEndSegmentsLine)
{
    ClGePolyline3d p = Ugao();
    // The first argument picks the end: 1 moves the start, 0 the end. The start goes back 2, so
    // the length becomes 2 + 3 + 4 = 9.
    ASSERT_EQ(Acad::eOk, p.ExtendToPoint(1, AcGePoint3d(-2, 0, 0)));
    AcGePoint3d v;
    p.PGetAt(0, v);
    ExpectPoint(AcGePoint3d(-2, 0, 0), v);
    double end = 0;
    p.GetEndParam(end);
    EXPECT_DOUBLE_EQ(9.0, end);

    // Beyond the other end, off the line, or a spiral: refused, nothing changed.
    const ClGePolyline3d before = p;
    // (5, 0, 0) is on the line of the first segment but past its far vertex, and would turn the
    // segment round. (4, 6, 0) is off the last segment's line, and (3, -1, 0) lies behind that
    // segment's own start.
    EXPECT_EQ(Acad::eInvalidInput, p.ExtendToPoint(1, AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(Acad::eInvalidInput, p.ExtendToPoint(0, AcGePoint3d(4, 6, 0)));
    EXPECT_EQ(Acad::eInvalidInput, p.ExtendToPoint(0, AcGePoint3d(3, -1, 0)));
    EXPECT_EQ(1, p.IsEqual(before));
    // The refusals above left the polyline usable: a valid point beyond its end still extends it.
    ASSERT_EQ(Acad::eOk, p.ExtendToPoint(0, AcGePoint3d(3, 6, 0)));
    p.GetEndPoint(v);
    ExpectPoint(AcGePoint3d(3, 6, 0), v);

    ClGePolyline3d s;
    ASSERT_EQ(1, s.MakeSpiral(AcGePoint3d(), AcGePoint3d(1000, 0, 0), 150, 100, AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(Acad::eNotApplicable, s.ExtendToPoint(0, AcGePoint3d(2000, 0, 0)));
}

TEST_F(LegacyCurveTest, SplittingAndReplacingAStretchByItsChord)
{
    const ClGePolyline3d p = Ugao();
    ClGePolyline3d a, b;
    // At a vertex the segment ending there goes whole into the first part.
    ASSERT_EQ(1, p.SplitAtParam(3.0, a, b));
    EXPECT_EQ(1, a.GetSegmentCount());
    EXPECT_EQ(1, b.GetSegmentCount());
    EXPECT_DOUBLE_EQ(3.0, a.GetTotalLength());
    // The same two outputs are used again. The first part measuring exactly 5 shows that earlier
    // contents are replaced and not added to.
    ASSERT_EQ(1, p.SplitAtParam(5.0, a, b));
    EXPECT_DOUBLE_EQ(5.0, a.GetTotalLength());
    EXPECT_DOUBLE_EQ(2.0, b.GetTotalLength());
    // A parameter past the length of 7 is refused; it is not brought back to the end.
    EXPECT_EQ(0, p.SplitAtParam(8.0, a, b));

    const ClGePolyline3d l = SaLukom();
    // The cut falls in the middle of the arc. The first part measures 4 + pi, so its half of the
    // arc stays an arc; a chord there would add about 2.83 instead of 3.14.
    ASSERT_EQ(1, l.SplitAtParam(4 + std::numbers::pi, a, b));
    AcGePoint3d e;
    a.GetEndPoint(e);
    ExpectPoint(AcGePoint3d(6, 2, 0), e);
    EXPECT_NEAR(4 + std::numbers::pi, a.GetTotalLength(), 1e-9);

    // The stretch from 1 to 5 becomes the chord from (1, 0) to (3, 2), whichever order.
    for (const auto& [from, to] : {std::pair{1.0, 5.0}, std::pair{5.0, 1.0}})
    {
        ClGePolyline3d result, removed;
        ASSERT_EQ(1, p.ReplaceStretchByChord(from, to, result, removed));
        // The part taken out runs 2 along X and 2 along Y. What remains is 1 before the chord,
        // sqrt 8 for the chord and 2 after it, about 5.83 in place of 7.
        EXPECT_NEAR(4.0, removed.GetTotalLength(), 1e-9);
        EXPECT_NEAR(1 + std::sqrt(8.0) + 2, result.GetTotalLength(), 1e-9);
        AcGePoint3d q;
        ASSERT_EQ(Acad::eOk, result.GetPointAtDistance(1 + std::sqrt(8.0), q));
        ExpectPoint(AcGePoint3d(3, 2, 0), q);
    }
    ClGePolyline3d result, removed, s;
    // One end of the stretch, 9, lies past the length of 7, so the whole request is refused.
    EXPECT_EQ(0, p.ReplaceStretchByChord(1, 9, result, removed));
    ASSERT_EQ(1, s.MakeSpiral(AcGePoint3d(), AcGePoint3d(1000, 0, 0), 150, 100, AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(0, s.ReplaceStretchByChord(10, 20, result, removed));
}

TEST_F(LegacyCurveTest, WorldDrawingMarksEachSegment)
{
    const ClGePolyline3d p = SaLukom();
    AcGiWorldDraw wd;
    EXPECT_EQ(1, p.WorldDraw(&wd, 10));
    const std::vector<Prim>& prims = wd.geometry().primitives();
    ASSERT_EQ(3u, prims.size());
    // The lines come out as polylines and the arc as a true circular arc, one primitive a segment
    // in their own order, so with base 10 the markers are 10, 11 and 12.
    const Prim::Kind kinds[] = {Prim::kPolyline, Prim::kCircularArc, Prim::kPolyline};
    for (size_t i = 0; i < prims.size(); ++i)
    {
        EXPECT_EQ(kinds[i], prims[i].kind);
        EXPECT_EQ(Adesk::LongPtr(10 + i), prims[i].selectionMarker);
    }
    // The arc is handed over by three points, the second being its middle.
    ExpectPoint(AcGePoint3d(6, 2, 0), prims[1].points[1]);

    // Marker base 0 leaves the markers as they were.
    wd.clear();
    // The marker is set by the caller before drawing, and the primitives must carry this 4 instead
    // of numbers counted from a base.
    wd.subEntityTraits().setSelectionMarker(4);
    p.WorldDraw(&wd, 0);
    for (const Prim& prim : wd.geometry().primitives())
        EXPECT_EQ(4, prim.selectionMarker);
}

TEST_F(LegacyCurveTest, AWidthDrawsTheWideOutlineUnlessTooThinOrSaved)
{
    const ClGePolyline3d p = SaLukom();
    struct Row
    {
        double width;
        AcGiRegenType regen;
        bool wide;
    };
    // The first row fails on the width alone, the next two on the kind of drawing alone, and the
    // last one passes both conditions.
    const Row rows[] = {
        {0.00005, kAcGiStandardDisplay, false},
        {5.0, kAcGiSaveWorldDrawForProxy, false},
        {5.0, kAcGiForExplode, false},
        {5.0, kAcGiStandardDisplay, true},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.width);
        AcGiWorldDraw wd;
        wd.setRegenType(r.regen);
        EXPECT_EQ(1, p.WorldDrawWithWidth(&wd, r.width, 1));
        const std::vector<Prim>& prims = wd.geometry().primitives();
        // The thin segments are drawn in every case; the wide outline comes after them as a fourth
        // primitive, which is why it is read from the back.
        ASSERT_EQ(r.wide ? 4u : 3u, prims.size());
        if (!r.wide) continue;
        const Prim& wide = prims.back();
        EXPECT_EQ(Prim::kPline, wide.kind);
        // Three segments need four vertices. The arc is a bulge on the vertex where it starts,
        // index 1, and not a vertex at its top; a bulge of 0 there would flatten it into a
        // straight line.
        ASSERT_EQ(4u, wide.points.size());
        for (const auto& [from, to] : wide.widths)
        {
            EXPECT_DOUBLE_EQ(5.0, from);
            EXPECT_DOUBLE_EQ(5.0, to);
        }
        EXPECT_NE(0.0, wide.bulges[1]);
    }
}

TEST_F(LegacyCurveTest, SnapPointsComeFromTheMarkedSegment)
{
    const ClGePolyline3d p = SaLukom();
    struct Row
    {
        int mode, mark;
        std::vector<AcGePoint3d> points;
    };
    // Marks count segments from 1, as WorldDraw numbers them with base 1. Marks 0 and 4 fall
    // outside the three segments and give no points, and the centre mode gives none even on the
    // arc.
    const Row rows[] = {
        {AcDb::kOsModeEnd, 0, {}},
        {AcDb::kOsModeEnd, 4, {}},
        {AcDb::kOsModeEnd, 1, {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)}},
        {AcDb::kOsModeMid, 2, {AcGePoint3d(6, 2, 0)}},
        {AcDb::kOsModeEnd, 3, {AcGePoint3d(8, 0, 0), AcGePoint3d(8, -3, 0)}},
        {AcDb::kOsModeCen, 2, {}},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.mark);
        AcGePoint3dArray snaps;
        AcDbIntArray ids;
        // Finding nothing to snap to is no error: the status is eOk with an empty array.
        EXPECT_EQ(Acad::eOk, p.GetOsnapPoints(AcDb::OsnapMode(r.mode), r.mark, AcGePoint3d(), AcGePoint3d(),
                                              AcGeMatrix3d(), snaps, ids));
        ASSERT_EQ(int(r.points.size()), snaps.length());
        for (int i = 0; i < snaps.length(); ++i)
            EXPECT_TRUE(snaps[i].isEqualTo(r.points[size_t(i)], AcGeTol())) << i;
    }
}
// GoogleTest wants the tests of one suite to share one fixture class, so the device context tests
// get a name of their own and take everything from the GDI fixture.
class LegacySegmentDcTest : public CGdiFixture
{
};

// One segment drawn on a device context with its pen: the other segment stays blank; an index
// outside the segments draws nothing.
TEST_F(LegacySegmentDcTest, OnlyTheSegmentAskedForIsDrawn)
{
    HDC dc = Colour(100, 100);
    // Ten world units cover 100 pixels, with a unit of margin round the shape and y turned
    // upwards: (3, 2) lands on pixel (40, 70).
    const s3poly::ClScreenMapping m(CRect(0, 0, 100, 100),
                                    AcGeLineSeg3d(AcGePoint3d(-1, -1, 0), AcGePoint3d(9, 9, 0)));
    auto pixel = [&](double x, double y)
    {
        // WorldToScreen may change the point it is given, so it gets a local one.
        AcGePoint3d p(x, y, 0);
        const CPoint q = m.WorldToScreen(p);
        return GetPixel(dc, q.x, q.y);
    };
    const ClGePolyline3d p = Ugao();
    // The polyline has segments 0 and 1. Both bad indexes are tried before the real drawing, while
    // the canvas is still blank and a stray line would show.
    EXPECT_EQ(0, p.DrawSegmentWithPen(dc, 2, m, RGB(255, 0, 0), 0));
    EXPECT_EQ(0, p.DrawSegmentToDC(dc, -1, m));
    EXPECT_EQ(RGB(255, 255, 255), pixel(3, 2));
    EXPECT_EQ(1, p.DrawSegmentWithPen(dc, 1, m, RGB(255, 0, 0), 0));
    EXPECT_EQ(RGB(255, 0, 0), pixel(3, 2));
    // The middle of segment 0 must stay white after segment 1 is drawn.
    EXPECT_EQ(RGB(255, 255, 255), pixel(1.5, 0));
}
} // namespace
} // namespace LegacyCurveTests
