/*
 * Checks what ClGePolyline3d reports without changing it: lengths, extents, planarity, fit to its
 * type, circle and spiral data, bar geometry and intersections. The type number decides how the
 * stored vertices are read: 1 takes two arcs as one circle with an optional lap, and 2 takes a
 * flat zigzag as the side view of a spiral. Answers are in world coordinates, so several tests set
 * an LCS first. Output arrays and variables are often filled beforehand or reused, to show whether
 * a call replaces or keeps what they held. Reading Warnings() empties it, so each reading covers
 * the calls since the last one.
 */
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SketchPolyline.h"

#include "coresvc/Assert.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGePlane.h"
#include "host/ge/AcGeRay3d.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace GePoly3dMeasureTests
{
using std::numbers::pi;

namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Copies the host array into a standard vector, which can be compared as a whole and printed by a
// failing check.
std::vector<double> Values(const AcGeDoubleArray& a)
{
    std::vector<double> v;
    for (int i = 0; i < a.length(); ++i)
        v.push_back(a[i]);
    return v;
}

class GePoly3dMeasure : public CSketchPolylineTest
{
protected:
    // The legs measure 5, from 3 and 4, and 10, which makes 15 in all. The second leg leaves the
    // xy plane, and the planarity test below depends on that.
    static CTestPolyline Chain() { return CTestPolyline().Add(0, 0, 0).Add(3, 4, 0).Add(3, 4, 10); }
};

TEST_F(GePoly3dMeasure, LengthsOfPolylines)
{
    AcGeDoubleArray lengths;
    // A leftover value that must be gone afterwards: GetLengths replaces the contents and does not
    // append.
    lengths.append(99);
    EXPECT_DOUBLE_EQ(Chain().GetLengths(lengths, nullptr), 15);
    EXPECT_EQ(Values(lengths), (std::vector<double>{5, 10}));

    // World lengths, whatever the LCS.
    CTestPolyline turned = Chain();
    turned.SetLCS(AcGeMatrix3d::rotation(1, AcGeVector3d(1, 2, 3), AcGePoint3d(5, 5, 5)));
    EXPECT_NEAR(turned.GetLengths(lengths, nullptr), 15, 1e-12);

    // The second argument points to the number of decimals to round to, and null means no
    // rounding. Zero decimals turn 1.26 into 1.
    const int none = 0, one = 1;
    EXPECT_DOUBLE_EQ(CTestPolyline().Add(0, 0, 0).Add(1.26, 0, 0).GetLengths(lengths, &none), 1);
    EXPECT_EQ(Values(lengths), (std::vector<double>{1}));

    // A half circle of radius 5 and a line; the total is the sum of the rounded lengths.
    CTestPolyline arcLine;
    arcLine.Add(0, 0, 0).Arc(AcGePoint3d(5, 5, 0), AcGePoint3d(10, 0, 0)).Add(10, 10.26, 0);
    EXPECT_NEAR(arcLine.GetLengths(lengths, nullptr), 5 * pi + 10.26, 1e-9);
    // Each length is rounded before the sum: 15.708 becomes 15.7 and 10.26 becomes 10.3, together
    // 26.0. The total thus agrees with the listed parts.
    EXPECT_DOUBLE_EQ(arcLine.GetLengths(lengths, &one), 15.7 + 10.3);
    EXPECT_EQ(Values(lengths), (std::vector<double>{15.7, 10.3}));

    // Without a segment the total is 0 and the array is emptied; it still held the two lengths
    // from above.
    for (const CTestPolyline& p : {CTestPolyline(), CTestPolyline().Add(1, 1, 1)})
    {
        EXPECT_EQ(p.GetLengths(lengths, nullptr), 0);
        EXPECT_EQ(lengths.length(), 0);
    }
    // A straight segment of no length measures 0.
    EXPECT_DOUBLE_EQ(CTestPolyline().Add(0, 0, 0).Add(0, 0, 0).Add(0, 0, 2).GetLengths(lengths, nullptr), 2);
    // The segment without length keeps its place in the list, so entry i still belongs to segment
    // i. A straight one gives no warning either, unlike the unreadable arcs further down.
    EXPECT_EQ(Values(lengths), (std::vector<double>{0, 2}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dMeasure, LengthsOfCirclesAndSpirals)
{
    struct
    {
        const char* name;
        CTestPolyline p;
        // The ring is pi * 500 + 400 = 1970.80, where the lap is the angle 1.6 times the radius
        // 250. One turn of the spiral is the root of 100 squared plus (300 pi) squared, about
        // 947.77. An axis of 1000 has 10 turns and one of 1050 has 10.5. The last two polylines do
        // not fit their type and measure 0.
        double length;
    } const cases[] = {
        {"a closed circle of radius 10", Circle(10, 0), 20 * pi},
        {"a ring of D 500 with a lap of 400", Circle(250, 1.6), 1970.80},
        {"a spiral of D 300, pitch 100, axis 1000", Spiral(300, 100, 1000), 9477.68},
        {"the same with axis 1050", Spiral(300, 100, 1050), 9951.57},
        {"one turn", Spiral(300, 100, 100), std::sqrt(100 * 100 + (300 * pi) * (300 * pi))},
        {"a circle whose second segment is straight", BrokenCircle(), 0},
        {"a spiral with an arc", SpiralWithArc(), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGeDoubleArray lengths;
        EXPECT_NEAR(c.p.GetLengths(lengths, nullptr), c.length, 0.005);
        // A circle or spiral gives one entry for the whole, however many vertices are stored, and
        // an entry of 0 when it does not fit its type.
        ASSERT_EQ(lengths.length(), 1);
        EXPECT_NEAR(lengths[0], c.length, 0.005);
    }
    EXPECT_TRUE(Warnings().empty());

    // Rounded: the diameter and lap before the total, and the total.
    AcGeDoubleArray lengths;
    const int none = 0, one = 1;
    // The order of rounding shows here: the diameter 20.4 becomes 20, and pi * 20 = 62.83 gives
    // 63. Rounding just the result would give 64, from 64.09.
    EXPECT_DOUBLE_EQ(Circle(10.2, 0).GetLengths(lengths, &none), 63);
    EXPECT_DOUBLE_EQ(Circle(10, 0).GetLengths(lengths, &one), 62.8);
    // A pitch that rounds to nothing leaves no length.
    EXPECT_EQ(Spiral(3, 0.4, 4).GetLengths(lengths, &none), 0);
    // The pitch 0.4 becomes 0 with no decimals, and without a pitch there is no number of turns to
    // count.
    EXPECT_EQ(Values(lengths), (std::vector<double>{0}));
}

TEST_F(GePoly3dMeasure, DegenerateSegmentsMeasureNothing)
{
    // Each polyline starts with a good segment of length 5, from (-5, 0) to (0, 0), followed by
    // one that cannot be measured. The checks can then tell what is kept from what is dropped.
    struct
    {
        const char* name;
        CTestPolyline p;
    } const cases[] = {
        {"an arc closing on itself", CTestPolyline().Add(-5, 0, 0).Add(0, 0, 0).Arc({10, 0, 0}, {0, 0, 0})},
        {"an arc whose middle is its start",
         CTestPolyline().Add(-5, 0, 0).Add(0, 0, 0).Arc({0, 0, 0}, {10, 0, 0})},
        {"an arc of collinear points", CTestPolyline().Add(-5, 0, 0).Add(0, 0, 0).Arc({5, 0, 0}, {10, 0, 0})},
        {"an arc with a point that is not a number",
         CTestPolyline().Add(-5, 0, 0).Add(0, 0, 0).Arc({5, kNaN, 0}, {10, 0, 0})},
        {"a line to a point that is not a number",
         CTestPolyline().Add(-5, 0, 0).Add(0, 0, 0).Add(kNaN, 0, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGeDoubleArray lengths;
        // The total is 0 and not 5, although the list keeps the 5 measured before the failure. The
        // list alone does not show that the measuring broke off.
        EXPECT_EQ(c.p.GetLengths(lengths, nullptr), 0);
        // What was measured before stays.
        EXPECT_EQ(Values(lengths), (std::vector<double>{5}));
        EXPECT_EQ(Warnings(), Texts{L"Polyline::SGetAt Zero Length Error"});

        // Nothing else hands out what is not a number.
        const AcGeLineSeg3d box = c.p.GetExtents();
        // Empties the list without looking at it, so that the later check for no warnings covers
        // the intersections alone.
        Warnings();
        EXPECT_POINT(box.startPoint(), AcGePoint3d(-5, 0, 0));
        // The box ends at the start of the unreadable segment. Its far points, at x = 10 in
        // several rows, do not widen it.
        EXPECT_POINT(box.endPoint(), AcGePoint3d(0, 0, 0));
        AcGePoint3dArray points;
        // The line x = 5 would meet a straight run between (0, 0) and (10, 0). No point is
        // reported, so the unreadable segment is not replaced by its chord.
        EXPECT_EQ(c.p.IntersectWith(AcGeLine3d(AcGePoint3d(5, -5, 0), AcGeVector3d(0, 1, 0)), points), 0);
        EXPECT_EQ(c.p.IntersectWith(AcGeCircArc3d(AcGePoint3d(5, 0, 0), AcGeVector3d(0, 0, 1),
                                                  AcGeVector3d(1, 0, 0), 3, 0, 2 * pi),
                                    points),
                  0);
        // Intersecting skips the segment silently, whereas GetLengths and GetBarGeometry leave a
        // text about it.
        EXPECT_TRUE(Warnings().empty());
        CGeometrijaSipke bar;
        EXPECT_EQ(c.p.GetBarGeometry(bar), 0);
        EXPECT_EQ(Warnings(), Texts{L"Polyline::SGetAt Zero Length Error"});
    }
}

TEST(GePoly3dMeasureDeathTest, LengthsOfAnUnknownTypeEndTheProgram)
{
    const CScratchFolder folder;
    AcGeDoubleArray lengths;
    // The statement runs in a child process, so ending the program there does not end the test
    // run. Both the exit code and the name in the error output have to match.
    EXPECT_EXIT(CTestPolyline(Circle(10, 0)).Type(3).GetLengths(lengths, nullptr),
                testing::ExitedWithCode(kAssertExitCode), "ClGePolyline3d::GetLengths");
    // The polyline is empty here, so the type must be looked at before the number of vertices.
    EXPECT_EXIT(CTestPolyline().Type(-1).GetLengths(lengths, nullptr),
                testing::ExitedWithCode(kAssertExitCode), "ClGePolyline3d::GetLengths");
}

TEST_F(GePoly3dMeasure, Extents)
{
    // Without vertices both corners of the box are the origin.
    AcGeLineSeg3d box = ClGePolyline3d().GetExtents();
    EXPECT_POINT(box.startPoint(), AcGePoint3d());
    EXPECT_POINT(box.endPoint(), AcGePoint3d());
    box = Chain().GetExtents();
    EXPECT_POINT(box.startPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_POINT(box.endPoint(), AcGePoint3d(3, 4, 10));

    // A quarter arc over the top reaches y = 10, above its chord.
    CTestPolyline quarter;
    // The arc runs from 45 to 135 degrees. Its ends lie at y = 7.07, and the height of 10 is
    // reached in between, at 90 degrees, so the ends alone would give a box that is too low.
    quarter.Add(OnCircle(10, pi / 4)).Arc(OnCircle(10, pi / 2), OnCircle(10, 3 * pi / 4));
    box = quarter.GetExtents();
    EXPECT_POINT(box.startPoint(), AcGePoint3d(-std::sqrt(50.0), std::sqrt(50.0), 0));
    EXPECT_POINT(box.endPoint(), AcGePoint3d(std::sqrt(50.0), 10, 0));
    // Half a turn about z takes the top to y = -10. The lower corner must come from the turned
    // arc, since turning alone would swap which corner holds the smaller values.
    quarter.SetLCS(AcGeMatrix3d::rotation(pi, AcGeVector3d(0, 0, 1)));
    box = quarter.GetExtents();
    EXPECT_POINT(box.startPoint(), AcGePoint3d(-std::sqrt(50.0), -10, 0));
    EXPECT_POINT(box.endPoint(), AcGePoint3d(std::sqrt(50.0), -std::sqrt(50.0), 0));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dMeasure, PlaneAndPlanarity)
{
    AcGePlane plane;
    // Starts with a value that is neither answer, to show that GetPlane writes it.
    int planar = -1;
    CTestPolyline flat = CTestPolyline().Add(1, 1, 2).Add(5, 1, 2).Add(5, 7, 2);
    EXPECT_EQ(flat.GetPlane(plane, planar), Acad::eOk);
    EXPECT_EQ(planar, 1);
    EXPECT_TRUE(plane.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_NEAR(plane.distanceTo(AcGePoint3d(0, 0, 2)), 0, 1e-12);
    EXPECT_EQ(flat.IsPlanar(), 1);

    // Turned with its LCS, its reference directions turn too.
    flat.SetLCS(AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 0)));
    EXPECT_EQ(flat.IsPlanar(), 1);

    // Any three points lie in some plane, yet this chain is refused. Planarity is judged against
    // the plane of the reference directions, and no plane is fitted through the points.
    EXPECT_EQ(Chain().GetPlane(plane, planar), Acad::eNonPlanarEntity);
    EXPECT_EQ(planar, 0);
    EXPECT_EQ(Chain().IsPlanar(), 0);
    EXPECT_EQ(CTestPolyline().Add(0, 0, 0).Add(1, 0, kNaN).IsPlanar(), 0);

    // A spiral never is, though its side view is flat.
    planar = 1;
    // The flag was set to 1 just before, so the 0 proves that it is written on a refusal too. The
    // type decides here, since the stored vertices of a spiral do lie in one plane.
    EXPECT_EQ(Spiral(300, 100, 1000).GetPlane(plane, planar), Acad::eNonPlanarEntity);
    EXPECT_EQ(planar, 0);
    EXPECT_EQ(Spiral(300, 100, 1000).IsPlanar(), 0);
    EXPECT_EQ(ClGePolyline3d().IsPlanar(), 1);
}

TEST_F(GePoly3dMeasure, CheckType)
{
    CTestPolyline notRightAngled = Spiral(300, 100, 1000);
    struct
    {
        const char* name;
        CTestPolyline p;
        // A circle needs exactly two arcs about one centre that reach or pass the seam; the short
        // one stops at 1.8 pi, 0.2 pi before it. A spiral needs more than its first diameter, and
        // its crossings have to reach the edge: a third vertex at y = 140 does not suit a diameter
        // of 300.
        int fits;
    } const cases[] = {
        {"a chain", Chain(), 1},
        {"an empty polyline", CTestPolyline(), 1},
        {"a closed circle", Circle(10, 0), 1},
        {"a lapped circle", Circle(10, 1), 1},
        {"a circle whose second segment is straight", BrokenCircle(), 0},
        {"a circle of one arc",
         CTestPolyline().Add(10, 0, 0).Arc(AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0)).Type(1), 0},
        {"a circle of three arcs",
         CTestPolyline(Circle(10, 0)).Arc(OnCircle(10, pi / 4), OnCircle(10, pi / 2)), 0},
        {"a circle of two centres",
         CTestPolyline()
             .Add(10, 0, 0)
             .Arc(AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0))
             .Arc(AcGePoint3d(-5, -5, 0), AcGePoint3d(0, 0, 0))
             .Type(1),
         0},
        {"a circle falling short of its seam",
         CTestPolyline()
             .Add(OnCircle(10, 0))
             .Arc(OnCircle(10, pi / 2), OnCircle(10, pi))
             .Arc(OnCircle(10, 1.4 * pi), OnCircle(10, 1.8 * pi))
             .Type(1),
         0},
        {"a spiral", Spiral(300, 100, 1000), 1},
        {"a spiral of one diameter", CTestPolyline().Add(0, 150, 0).Add(0, -150, 0).Type(2), 0},
        {"a spiral with an arc", SpiralWithArc(), 0},
        {"a spiral whose first crossing is not half a pitch along",
         CTestPolyline().Add(0, 150, 0).Add(0, -150, 0).Add(50, 140, 0).Add(100, -150, 0).Type(2), 0},
        {"another type", CTestPolyline(Circle(10, 0)).Type(5), 0},
    };
    // An unknown type gives a plain 0 here, whereas GetLengths ends the program for one. An empty
    // polyline and a chain fit.
    for (const auto& c : cases)
        EXPECT_EQ(c.p.CheckType(), c.fits) << c.name;
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GePoly3dMeasure, CircleAndSpiralData)
{
    AcGePoint3d centre, seam;
    // Negative starting values cannot be mistaken for a lap, radius or pitch that was filled in.
    double lap = -1, radius = -1, pitch = -1;
    AcGeVector3d normal;
    ASSERT_EQ(Circle(10, 0).GetCircleData(centre, seam, lap, normal), 1);
    // The seam is the point where the circle starts, at angle 0, and the lap is measured on from
    // there.
    EXPECT_POINT(centre, AcGePoint3d(0, 0, 0));
    EXPECT_POINT(seam, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(lap, 0);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(0, 0, 1)));

    CTestPolyline ring = Circle(250, 1.6);
    ring.SetLCS(Translation(100, 0, 0));
    ASSERT_EQ(ring.GetCircleData(centre, seam, lap, normal), 1);
    // The LCS moves the centre and the seam by 100, while the lap, being a length, is not affected
    // by it.
    EXPECT_POINT(centre, AcGePoint3d(100, 0, 0));
    EXPECT_POINT(seam, AcGePoint3d(350, 0, 0));
    // The lap comes back as a length along the circle and not as an angle: 1.6 * 250 = 400.
    EXPECT_NEAR(lap, 400, 1e-9);
    EXPECT_EQ(Spiral(300, 100, 1000).GetCircleData(centre, seam, lap, normal), 0);

    AcGePoint3d axisEnd;
    ASSERT_EQ(Spiral(300, 100, 1050).GetSpiralData(centre, axisEnd, radius, pitch, normal), 1);
    EXPECT_POINT(centre, AcGePoint3d(0, 0, 0));
    // The axis end follows the full axis length of 1050, ten and a half turns, and is not cut to a
    // whole number of pitches.
    EXPECT_POINT(axisEnd, AcGePoint3d(1050, 0, 0));
    EXPECT_NEAR(radius, 150, 1e-9);
    EXPECT_NEAR(pitch, 100, 1e-9);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(Circle(10, 0).GetSpiralData(centre, axisEnd, radius, pitch, normal), 0);
    // A last vertex out of the spiral's plane: its cross line misses the axis.
    EXPECT_EQ(CTestPolyline(Spiral(300, 100, 1000))
                  .Add(1050, 150, 20)
                  .GetSpiralData(centre, axisEnd, radius, pitch, normal),
              0);
    EXPECT_TRUE(Warnings().empty());
}

// The polyline with parallel reference directions, so with a null normal.
CTestPolyline Flattened(CTestPolyline p)
{
    p.SetAxes(AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0));
    return p;
}

TEST_F(GePoly3dMeasure, BarGeometry)
{
    // One bar is reused for all the calls, so what the last success put into it is still there
    // when the refusals are tried.
    CGeometrijaSipke bar;
    CTestPolyline hooked;
    hooked.Add(0, 0, 0).Arc(AcGePoint3d(5, 5, 0), AcGePoint3d(10, 0, 0)).Add(10, -20, 0);
    ASSERT_EQ(hooked.GetBarGeometry(bar), 1);
    EXPECT_EQ(bar.GetTip(), tgsPoli);
    // The arc is handed over as one segment with a curve: two segments, one of them an arc, with a
    // length of 5 pi + 20.
    EXPECT_EQ(bar.GetPoliLinija3d().BrojSegmenata(), 2);
    EXPECT_EQ(bar.GetPoliLinija3d().BrojLukova(), 1);
    EXPECT_NEAR(bar.Duzina(), 5 * pi + 20, 1e-6);

    // A straight bar takes the polyline's normal.
    CTestPolyline straight = CTestPolyline().Add(0, 0, 0).Add(100, 0, 0);
    straight.SetAxes(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1));
    ASSERT_EQ(straight.GetBarGeometry(bar), 1);
    // A single straight segment does not define a plane, so the normal has to come from the
    // reference directions: x cross z is (0, -1, 0).
    EXPECT_TRUE(bar.GetNormala().GetAcGeVector().isEqualTo(AcGeVector3d(0, -1, 0)));

    // The circle's normal comes back reversed.
    ASSERT_EQ(Circle(250, 1.6).GetBarGeometry(bar), 1);
    EXPECT_EQ(bar.GetTip(), tgsKrug);
    CTacka centre, seam, axisEnd;
    double lap = 0, radius = 0, pitch = 0;
    CVektor normal;
    bar.GetKrug(centre, seam, lap, normal);
    EXPECT_POINT(centre.GetAcGePoint(), AcGePoint3d(0, 0, 0));
    EXPECT_POINT(seam.GetAcGePoint(), AcGePoint3d(250, 0, 0));
    EXPECT_NEAR(lap, 400, 1e-9);
    // GetCircleData reports +z for such a circle. The sign changes on the way into the bar, so
    // code that compares the two has to allow for it.
    EXPECT_TRUE(normal.GetAcGeVector().isEqualTo(AcGeVector3d(0, 0, -1)));

    ASSERT_EQ(Spiral(300, 100, 1000).GetBarGeometry(bar), 1);
    EXPECT_EQ(bar.GetTip(), tgsSpirala);
    bar.GetSpirala(centre, axisEnd, radius, pitch, normal);
    EXPECT_POINT(centre.GetAcGePoint(), AcGePoint3d(0, 0, 0));
    EXPECT_POINT(axisEnd.GetAcGePoint(), AcGePoint3d(1000, 0, 0));
    EXPECT_NEAR(radius, 150, 1e-9);
    EXPECT_NEAR(pitch, 100, 1e-9);
    // The spiral keeps its +z, so the reversal above applies to circles alone.
    EXPECT_TRUE(normal.GetAcGeVector().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(Warnings().empty());

    // Refusals leave the bar as it was.
    const struct
    {
        const char* name;
        CTestPolyline p;
        // Only the chain with a segment of no length leaves a text. GetLengths measures such a
        // segment as 0 without complaint, but a bar cannot be made from it.
        Texts warnings;
    } refused[] = {
        {"a zero-length straight segment",
         CTestPolyline().Add(0, 0, 0).Add(10, 0, 0).Add(10, 0, 0).Add(10, 5, 0),
         {L"Polyline::SGetAt Zero Length Error"}},
        {"a circle that does not fit its type", BrokenCircle(), {}},
        {"a circle without a normal", Flattened(Circle(10, 0)), {}},
        {"a spiral shorter than its pitch",
         CTestPolyline().Add(0, 150, 0).Add(0, -150, 0).Add(50, 150, 0).Type(2),
         {}},
        {"another type", CTestPolyline(Circle(10, 0)).Type(7), {}},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.p.GetBarGeometry(bar), 0);
        // The type is still that of the spiral set above, because a refused call must not touch
        // the bar. The check depends on the spiral being the last success.
        EXPECT_EQ(bar.GetTip(), tgsSpirala);
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(GePoly3dMeasure, IntersectionsWithLines)
{
    // A shared vertex is one point.
    const CTestPolyline corner = CTestPolyline().Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0);
    CTestPolyline arcLine;
    arcLine.Add(0, 0, 0).Arc(AcGePoint3d(5, 5, 0), AcGePoint3d(10, 0, 0)).Add(20, 0, 0);
    // A half circle of radius 10 about the origin over +y.
    CTestPolyline half;
    half.Add(10, 0, 0).Arc(AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0));
    // Half the distance between the crossings at y = 5 on a circle of radius 10: the root of 100 -
    // 25, about 8.66.
    const double r3 = std::sqrt(75.0);
    const AcGeLine3d diagonal(AcGePoint3d(5, -5, 0), AcGeVector3d(1, 1, 0));
    const AcGeLine3d upright(AcGePoint3d(10, -5, 0), AcGeVector3d(0, 1, 0));
    const AcGeRay3d towards(AcGePoint3d(15, 5, 0), AcGeVector3d(-1, -1, 0));
    const AcGeRay3d away(AcGePoint3d(15, 5, 0), AcGeVector3d(1, 1, 0));
    const AcGeLineSeg3d reaching(AcGePoint3d(15, 5, 0), AcGePoint3d(10, 0, 0));
    // Points at the corner (10, 0) but stops at (11, 1). An answer here would mean that the
    // segment was treated as an endless line.
    const AcGeLineSeg3d short_(AcGePoint3d(15, 5, 0), AcGePoint3d(11, 1, 0));
    const AcGeLine3d across(AcGePoint3d(-20, 5, 0), AcGeVector3d(1, 0, 0));
    const AcGeLine3d tangent(AcGePoint3d(-20, 10, 0), AcGeVector3d(1, 0, 0));
    const AcGeLine3d above(AcGePoint3d(-20, 11, 0), AcGeVector3d(1, 0, 0));
    // At y = -5 this line would cross the full circle twice, but the stored half lies over +y, so
    // a hit has to be on the arc itself.
    const AcGeLine3d below(AcGePoint3d(-20, -5, 0), AcGeVector3d(1, 0, 0));
    const AcGeLine3d through(AcGePoint3d(0, 10, -5), AcGeVector3d(0, 0, 1));
    struct
    {
        const char* name;
        const CTestPolyline& p;
        // A reference to the common base lets lines, rays and segments share the table. Holding it
        // by value would lose the bounds that tell them apart.
        const AcGeLinearEnt3d& line;
        std::vector<AcGePoint3d> points;
    } const cases[] = {
        {"a line through the corner", corner, diagonal, {{10, 0, 0}}},
        {"a line through the joint of an arc and a line", arcLine, upright, {{10, 0, 0}}},
        {"a ray towards the corner", corner, towards, {{10, 0, 0}}},
        {"a ray away from it", corner, away, {}},
        {"a segment reaching it", corner, reaching, {{10, 0, 0}}},
        {"a segment short of it", corner, short_, {}},
        {"a line across the arc: the second point first", half, across, {{r3, 5, 0}, {-r3, 5, 0}}},
        {"a tangent", half, tangent, {{0, 10, 0}}},
        {"a line above the arc", half, above, {}},
        {"a line across the arc's missing half", half, below, {}},
        {"a line through the arc's plane", half, through, {{0, 10, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray points;
        // This point has to disappear in every row, even in those without a hit, since
        // IntersectWith replaces the contents of the array.
        points.append(AcGePoint3d(99, 99, 99));
        // The result says whether there is at least one point; the number of points is in the
        // array.
        EXPECT_EQ(c.p.IntersectWith(c.line, points), c.points.empty() ? 0 : 1);
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        for (int i = 0; i < points.length(); ++i)
            EXPECT_POINT(points[i], c.points[static_cast<size_t>(i)]);
    }
}

// Segments near, on and far from a corner: the answers within the default tolerance
// (1e-4) and just outside it, in the plane and out of it.
TEST_F(GePoly3dMeasure, IntersectionsWithSegments)
{
    const CTestPolyline corner = CTestPolyline().Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0);
    CTestPolyline moved = corner;
    // The stored points stay the same and the world ones shift, so a hit at world (1005, -2000) is
    // the local (5, 0). Segments are passed in world coordinates.
    moved.SetLCS(Translation(1000, -2000, 0));
    const auto seg = [](double x0, double y0, double x1, double y1, double z0 = 0, double z1 = 0)
    { return AcGeLineSeg3d(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1)); };
    struct
    {
        const char* name;
        const CTestPolyline& p;
        AcGeLineSeg3d line;
        // A hit within the tolerance is placed on the leg: a segment ending at (5, 5e-5) gives (5,
        // 0). Two collinear segments with a gap of 5e-5 meet halfway, at -2.5e-5. Collinear
        // segments that overlap share more than one point and give none.
        std::vector<AcGePoint3d> points;
    } const cases[] = {
        {"crossing", corner, seg(5, -5, 5, 5), {{5, 0, 0}}},
        {"crossing both legs", corner, seg(4, -4, 14, 6), {{8, 0, 0}, {10, 2, 0}}},
        {"through the joint", corner, seg(5, 5, 15, -5), {{10, 0, 0}}},
        {"ending on a leg", corner, seg(5, 5, 5, 0), {{5, 0, 0}}},
        {"ending within the tolerance of a leg", corner, seg(5, 5, 5, 5e-5), {{5, 0, 0}}},
        {"ending just short of a leg", corner, seg(5, 5, 5, 1e-3), {}},
        {"ending on the far end", corner, seg(10, 10, 20, 20), {{10, 10, 0}}},
        {"parallel, apart", corner, seg(0, 1, 8, 1), {}},
        {"parallel, within the tolerance", corner, seg(12, 5e-5, 20, 5e-5), {}},
        {"collinear, end to end", corner, seg(-5, 0, 0, 0), {{0, 0, 0}}},
        {"collinear, a gap within the tolerance", corner, seg(-5, 0, -5e-5, 0), {{-2.5e-5, 0, 0}}},
        {"collinear, a gap outside it", corner, seg(-5, 0, -1e-3, 0), {}},
        {"collinear, overlapping", corner, seg(-5, 0, 5, 0), {}},
        {"collinear, inside", corner, seg(2, 0, 4, 0), {}},
        {"far away", corner, seg(100, 100, 200, 300), {}},
        {"a point on a leg", corner, seg(5, 0, 5, 0), {}},
        {"above the corner: the shadows cross", corner, seg(5, -5, 5, 5, 1, 1), {}},
        {"through the plane at a leg", corner, seg(5, 0, 5, 0, -1, 1), {{5, 0, 0}}},
        {"crossing a moved corner", moved, seg(1005, -2005, 1005, -1995), {{1005, -2000, 0}}},
        {"short of a moved corner", moved, seg(1005, -1995, 1005, -1999.999), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray points;
        EXPECT_EQ(c.p.IntersectWith(c.line, points), c.points.empty() ? 0 : 1);
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        // The limit is far below the 5e-5 used in the table, so an answer at the segment's own end
        // would not pass for the point on the leg.
        for (int i = 0; i < points.length(); ++i)
            EXPECT_LE(points[i].distanceTo(c.points[static_cast<size_t>(i)]), 1e-12);
    }
}

TEST_F(GePoly3dMeasure, IntersectionsWithArcsAndPolylines)
{
    CTestPolyline half;
    half.Add(10, 0, 0).Arc(AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0));
    const AcGeVector3d z(0, 0, 1), x(1, 0, 0);
    struct
    {
        const char* name;
        AcGeCircArc3d arc;
        // The circle of radius 5 about (0, 10) meets the half circle at y = 8.75 and x of about
        // 4.84 on either side. Both points are below y = 10, so its lower half has them and its
        // upper half has none.
        int count;
    } const arcs[] = {
        {"a circle over the top", AcGeCircArc3d(AcGePoint3d(0, 10, 0), z, x, 5, 0, 2 * pi), 2},
        {"a circle touching the top", AcGeCircArc3d(AcGePoint3d(0, 20, 0), z, x, 10, 0, 2 * pi), 1},
        {"a circle above", AcGeCircArc3d(AcGePoint3d(0, 30, 0), z, x, 10, 0, 2 * pi), 0},
        {"only the lower half of the circle over the top",
         AcGeCircArc3d(AcGePoint3d(0, 10, 0), z, x, 5, pi, 2 * pi), 2},
        {"only its upper half", AcGeCircArc3d(AcGePoint3d(0, 10, 0), z, x, 5, 0, pi), 0},
    };
    for (const auto& c : arcs)
    {
        AcGePoint3dArray points;
        EXPECT_EQ(half.IntersectWith(c.arc, points), c.count ? 1 : 0) << c.name;
        EXPECT_EQ(points.length(), c.count) << c.name;
    }

    // A zigzag and a straight polyline whose joint lies on the zigzag: three points.
    const CTestPolyline zigzag = CTestPolyline().Add(0, 0, 0).Add(10, 10, 0).Add(20, 0, 0).Add(30, 10, 0);
    CTestPolyline level = CTestPolyline().Add(0, 0, 0).Add(20, 0, 0).Add(40, 0, 0);
    // In world points it runs along y = 5 from -5 to 35 with its joint at (15, 5), which lies on
    // the second leg of the zigzag.
    level.SetLCS(Translation(-5, 5, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(zigzag.IntersectWith(level, points), 1);
    // The joint is met by two segments of the level polyline but counts once, which gives three
    // points and not four.
    ASSERT_EQ(points.length(), 3);
    EXPECT_POINT(points[0], AcGePoint3d(5, 5, 0));
    EXPECT_POINT(points[1], AcGePoint3d(15, 5, 0));
    EXPECT_POINT(points[2], AcGePoint3d(25, 5, 0));
    // The roles are swapped and the array is reused. The number of points must not depend on which
    // polyline is asked.
    ASSERT_EQ(level.IntersectWith(zigzag, points), 1);
    EXPECT_EQ(points.length(), 3);

    // Arc segments on both sides.
    CTestPolyline lower;
    // The arc belongs to the circle about (0, 5) with radius 10. The straight lead-in stops at x =
    // -10, short of the half circle, which has x = -8.66 at that height, so it adds no point.
    lower.Add(-20, 5, 0).Add(-10, 5, 0).Arc(AcGePoint3d(0, -5, 0), AcGePoint3d(10, 5, 0));
    ASSERT_EQ(half.IntersectWith(lower, points), 1);
    ASSERT_EQ(points.length(), 2);
    // The two circles cross at y = 2.5 with x of about 9.68 on either side. Checking the sum of
    // the x values leaves open which point comes first.
    EXPECT_NEAR(points[0].x + points[1].x, 0, 1e-6);
    EXPECT_NEAR(points[0].y, 2.5, 1e-6);
    EXPECT_NEAR(points[1].y, 2.5, 1e-6);
    ASSERT_EQ(lower.IntersectWith(half, points), 1);
    EXPECT_EQ(points.length(), 2);
    // An empty polyline on either side has no segment to meet, so the answer is 0 and no warning
    // is given.
    EXPECT_EQ(half.IntersectWith(ClGePolyline3d(), points), 0);
    EXPECT_EQ(ClGePolyline3d().IntersectWith(half, points), 0);
    EXPECT_TRUE(Warnings().empty());
}
} // namespace
} // namespace GePoly3dMeasureTests
