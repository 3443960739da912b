// The layout polyline of a bar sketch (hooks, flat arcs, rings and spirals, hook-bend marks) and
// the thread and coupler symbols at its ends, on sketches set up by hand.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/OrtoSegment.h"
#include "report/SpecGeom/SpiralaSegment.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "coresvc/UnitsConvertor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KarikiranaSipkaLinijeTests
{
namespace
{
const double kPi = std::numbers::pi;
const STextSize kText{40, 10};

ClGePolyline3d Line(std::initializer_list<AcGePoint3d> points)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& q : points)
        p.AppendPoint(q);
    return p;
}

AcGePoint3d Vertex(const ClGePolyline3d& p, int i)
{
    AcGePoint3d q;
    p.PGetAt(i, q);
    return q;
}

double TotalLength(const ClGePolyline3d& p)
{
    AcGeDoubleArray lengths;
    return p.GetLengths(lengths, nullptr);
}

CKukaSegment* Hook(int atStart, double angle)
{
    return new CKukaSegment(0, 0, 0, -1, -1, 1, 0, angle, 50, 0, atStart, 0, kText);
}

class KarikiranaSipkaLinije : public CSegmentTest
{
protected:
    void SetUp() override
    {
        CSegmentTest::SetUp();
        m_savedTolerance = gRasterTolerance.load();
    }
    void TearDown() override
    {
        gRasterTolerance.store(m_savedTolerance);
        CSegmentTest::TearDown();
    }

    // A straight bar 400 long on the raster x 0, 400 and y 0, 100, with hooks of the angle.
    void StraightBar(int startHook, int endHook)
    {
        m_sketch.SetPolyline(Line({P(0, 0), P(400, 0)}), startHook, endHook, 0, 0, 0, 50, 0, 1);
        m_uvid.Lines({0, 400}, {0, 100});
        CXYRaster& r = m_uvid.Raster();
        r.m_metersPerUnit = 0.001;
        r.m_unit = CComplexUnit(CMeasurementUnit(eLength_mm, 0));
    }

    ClKarikiranaSipka m_sketch;
    KarikiranaSipkaUvid m_uvid{m_sketch};
    double m_savedTolerance = 0;
};
} // namespace

TEST_F(KarikiranaSipkaLinije, HooksComeFromTheFirstTwoSlotsAndMatchTheirLabels)
{
    StraightBar(1, 1);
    const CKukaSegment* start =
        static_cast<CKukaSegment*>(m_uvid.Put(0, Hook(1, 0.75 * kPi), CSegmentBase::sfHook));
    const CKukaSegment* end =
        static_cast<CKukaSegment*>(m_uvid.Put(1, Hook(0, 0.75 * kPi), CSegmentBase::sfHook));
    m_uvid.Put(2, new COrtoSegment(400, 0, 0, 1, 0, kText), CSegmentBase::sfFirst | CSegmentBase::sfLast);
    m_uvid.HookBendDiameter() = 0.006;

    ClGePolyline3d plain;
    OCArray<CObelezavanjeOblikovanja> marks;
    const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
    ASSERT_EQ(1, plain.GetSegmentCount());
    EXPECT_NEAR_POINT(Vertex(plain, 0), P(0, 0));
    EXPECT_NEAR_POINT(Vertex(plain, 1), P(400, 0));

    // The tails drawn are those the hook labels were placed along.
    const int n = layout.GetSegmentCount();
    ASSERT_GT(n, 3);
    AcGePoint3d a, b;
    ASSERT_TRUE(layout.SGetAt(0, a, b));
    EXPECT_LE(a.distanceTo(start->GetTailLine().startPoint()), 1e-9);
    EXPECT_LE(b.distanceTo(start->GetTailLine().endPoint()), 1e-9);
    ASSERT_TRUE(layout.SGetAt(n - 1, a, b));
    EXPECT_LE(b.distanceTo(end->GetTailLine().startPoint()), 1e-9);
    EXPECT_LE(a.distanceTo(end->GetTailLine().endPoint()), 1e-9);

    // One hook-bend mark per hook, about the bend's centre: the bend of radius 6 (half the label
    // height and its gap) takes the bar's last 6. It points to the middle of the bend's quarter
    // next to the bar, 45 degrees off the bar.
    ASSERT_EQ(2, marks.GetSize());
    const double centreX[2] = {6, 394};
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_EQ(CObelezavanjeOblikovanja::kindHookBend, marks[k].GetKind());
        EXPECT_EQ(CString(L"6."), marks[k].GetText());
        EXPECT_NEAR(centreX[k], marks[k].m_point.x, 1e-9);
        EXPECT_NEAR(6, std::abs(marks[k].m_point.y), 1e-9);
        EXPECT_NEAR(6, marks[k].m_direction.length(), 1e-9);
        EXPECT_NEAR(std::abs(marks[k].m_direction.x), std::abs(marks[k].m_direction.y), 1e-9);
    }
}

// From a right angle on, every hook draws with its tail where its label lies and one bend mark
// on the quarter next to the bar.
TEST_F(KarikiranaSipkaLinije, EveryHookFromARightAngleHasItsTailAndOneMark)
{
    for (double degrees : {90.0, 90.0 + 1e-9, 100.0, 135.0, 180.0})
        for (int atStart : {1, 0})
        {
            SCOPED_TRACE(testing::Message() << degrees << (atStart ? " at the start" : " at the end"));
            StraightBar(atStart, !atStart);
            const auto* hook = static_cast<CKukaSegment*>(
                m_uvid.Put(0, Hook(atStart, degrees * kPi / 180), CSegmentBase::sfHook));
            m_uvid.Put(1, new COrtoSegment(400, 0, 0, 1, 0, kText),
                       CSegmentBase::sfFirst | CSegmentBase::sfLast);
            m_uvid.HookBendDiameter() = 0.006;
            ClGePolyline3d plain;
            OCArray<CObelezavanjeOblikovanja> marks;
            const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
            const int n = layout.GetSegmentCount();
            ASSERT_GE(n, 3);
            // Each segment starts where the one before ends.
            for (int i = 1; i < n; ++i)
            {
                AcGePoint3d a, b, c, d, m;
                if (layout.IsArcSegment(i - 1))
                    layout.SGetAtArc(i - 1, a, m, b);
                else
                    layout.SGetAt(i - 1, a, b);
                if (layout.IsArcSegment(i))
                    layout.SGetAtArc(i, c, m, d);
                else
                    layout.SGetAt(i, c, d);
                EXPECT_LE(b.distanceTo(c), 1e-9) << i;
            }
            AcGePoint3d a, b;
            const int tail = atStart ? 0 : n - 1;
            ASSERT_FALSE(layout.IsArcSegment(tail));
            ASSERT_TRUE(layout.SGetAt(tail, a, b));
            const AcGeLineSeg3d label = hook->GetTailLine();
            EXPECT_LE((atStart ? a : b).distanceTo(label.startPoint()), 1e-9);
            EXPECT_LE((atStart ? b : a).distanceTo(label.endPoint()), 1e-9);
            EXPECT_GT(label.length(), 1);
            ASSERT_EQ(1, marks.GetSize());
            EXPECT_NEAR(atStart ? 6 : 394, marks[0].m_point.x, 1e-9);
            EXPECT_NEAR(6, std::abs(marks[0].m_point.y), 1e-9);
            EXPECT_NEAR(std::abs(marks[0].m_direction.x), std::abs(marks[0].m_direction.y), 1e-9);
        }
}

TEST_F(KarikiranaSipkaLinije, OnlySlotsZeroAndOneHook)
{
    // An L with one start hook: the hook in slot 0, 1 or 2, the legs in the other two.
    for (int hookSlot : {0, 1, 2})
    {
        m_sketch.SetPolyline(Line({P(0, 0), P(400, 0), P(400, 100)}), 1, 0, 0, 0, 0, 50, 0, 1);
        m_uvid.Lines({0, 400}, {0, 100});
        m_uvid.Raster().m_metersPerUnit = 0.001;
        int leg = 0;
        for (int slot = 0; slot < 3; ++slot)
            if (slot == hookSlot)
                m_uvid.Put(slot, Hook(1, 0.75 * kPi), CSegmentBase::sfHook);
            else
            {
                m_uvid.Put(slot, new COrtoSegment(100, leg, 0, 1, leg, kText),
                           leg == 0 ? CSegmentBase::sfFirst : 0);
                ++leg;
            }
        ClGePolyline3d plain;
        OCArray<CObelezavanjeOblikovanja> marks;
        const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
        EXPECT_EQ(2, plain.GetSegmentCount()) << hookSlot;
        const bool hooked = hookSlot < 2;
        EXPECT_EQ(hooked, layout.GetSegmentCount() > 2) << hookSlot;
        EXPECT_EQ(hooked ? 1 : 0, marks.GetSize()) << hookSlot;
        EXPECT_EQ(hooked, Vertex(layout, 0).distanceTo(P(0, 0)) > 1) << hookSlot;
    }
}

TEST_F(KarikiranaSipkaLinije, AnEndHookAloneSitsInSlotZero)
{
    StraightBar(0, 1);
    m_uvid.Put(0, Hook(0, 0.75 * kPi), CSegmentBase::sfHook);
    m_uvid.Put(1, new COrtoSegment(400, 0, 0, 1, 0, kText), CSegmentBase::sfFirst | CSegmentBase::sfLast);
    m_uvid.HookBendDiameter() = 0.048;
    ClGePolyline3d plain;
    OCArray<CObelezavanjeOblikovanja> marks;
    const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
    EXPECT_NEAR_POINT(Vertex(layout, 0), P(0, 0));
    EXPECT_GT(Vertex(layout, layout.GetVertexCount() - 1).distanceTo(P(400, 0)), 1);
    ASSERT_EQ(1, marks.GetSize());
    EXPECT_NEAR(394, marks[0].m_point.x, 1e-9);
    EXPECT_EQ(CString(L"48"), marks[0].GetText());
}

TEST_F(KarikiranaSipkaLinije, MarkTextsAreTheHookBendDiameters)
{
    // The built-in standard bends Ø12 on 4d and Ø20 on 7d: 48 and 140 mm, the usual mandrels.
    struct SCase
    {
        double diameter;
        double metersPerUnit;
        int unit;
        const wchar_t* text;
    };
    const SCase cases[] = {
        {0.006, 0.001, eLength_mm, L"6."}, {0.009, 0.001, eLength_mm, L"9."},
        {0.048, 0.001, eLength_mm, L"48"}, {0.14, 0.001, eLength_mm, L"140"},
        {0.14, 1, eLength_cm, L"14"},      {0.048, 0.01, eLength_mm, L"48"},
        {0.048, 0, eLength_mm, L""},
    };
    for (const SCase& c : cases)
    {
        StraightBar(1, 0);
        m_uvid.Put(0, Hook(1, kPi), CSegmentBase::sfHook);
        m_uvid.Put(1, new COrtoSegment(400, 0, 0, 1, 0, kText), CSegmentBase::sfFirst);
        m_uvid.Raster().m_metersPerUnit = c.metersPerUnit;
        m_uvid.Raster().m_unit = CComplexUnit(CMeasurementUnit(c.unit, 0));
        m_uvid.HookBendDiameter() = c.diameter;
        ClGePolyline3d plain;
        OCArray<CObelezavanjeOblikovanja> marks;
        m_sketch.BuildLayoutPolyline(plain, &marks);
        ASSERT_EQ(1, marks.GetSize()) << c.diameter;
        EXPECT_EQ(CString(c.text), marks[0].GetText()) << c.diameter << " " << c.metersPerUnit;
    }
}

TEST_F(KarikiranaSipkaLinije, AHookBelowARightAngleIsLeftOut)
{
    for (double degrees : {80.0, 89.9})
    {
        StraightBar(1, 0);
        m_uvid.Put(0, Hook(1, degrees * kPi / 180), CSegmentBase::sfHook);
        m_uvid.Put(1, new COrtoSegment(400, 0, 0, 1, 0, kText), CSegmentBase::sfFirst);
        ClGePolyline3d plain;
        OCArray<CObelezavanjeOblikovanja> marks;
        const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
        EXPECT_EQ(1, layout.GetSegmentCount()) << degrees;
        EXPECT_EQ(0, marks.GetSize()) << degrees;
    }
}

TEST_F(KarikiranaSipkaLinije, AMiddleOnItsChordBulgesLeft)
{
    struct SCase
    {
        int xStart, xMid, yMid, xEnd;
        AcGePoint3d middle;
    };
    const SCase cases[] = {
        {0, 1, 0, 2, P(50, 1)},  // left of +x is +y: 1 % of the chord 100
        {2, 1, 0, 0, P(50, -1)}, // running back, left is -y
        {0, 1, 1, 2, P(50, 10)}, // off the chord: kept
    };
    for (const SCase& c : cases)
    {
        m_sketch.SetPolyline(Line({P(0, 0), P(100, 0)}), 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({0, 50, 100}, {0, 10});
        m_uvid.Put(0, new CProbniSegment(c.xStart, 0, c.xEnd, 0, c.xMid, c.yMid), CSegmentBase::sfFirst);
        ClGePolyline3d plain;
        const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, nullptr);
        ASSERT_EQ(1, layout.GetSegmentCount());
        ASSERT_TRUE(layout.IsArcSegment(0));
        EXPECT_NEAR_POINT(Vertex(layout, 1), c.middle);
    }
}

TEST_F(KarikiranaSipkaLinije, ACircleIsTwoArcsOverlappingByItsLap)
{
    // A ring of diameter 100 about (50, 50): top (50, 100), bottom (50, 0).
    for (double ratio : {0.0, 0.3})
    {
        ClGePolyline3d circle;
        ASSERT_TRUE(circle.MakeCircle(P(0, 0), P(50, 0), 0, AcGeVector3d(0, 0, 1)));
        m_sketch.SetPolyline(circle, 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({0, 50, 100}, {0, 50, 100});
        m_uvid.Put(
            0, new CKrugSegment(100, ratio * 100 * kPi, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, kText, kText, kText),
            0);
        ClGePolyline3d plain;
        const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, nullptr);
        EXPECT_EQ(0, plain.GetVertexCount());
        ASSERT_EQ(2, layout.GetSegmentCount()) << ratio;
        EXPECT_TRUE(layout.IsArcSegment(0) && layout.IsArcSegment(1));
        const double a = ratio * kPi;
        EXPECT_NEAR_XY(Vertex(layout, 0), 50 + 50 * std::cos(a), 50 - 50 * std::sin(a), 1e-9);
        EXPECT_NEAR_XY(Vertex(layout, 4), 50 + 50 * std::cos(a), 50 + 50 * std::sin(a), 1e-9);
        EXPECT_NEAR_XY(Vertex(layout, 2), 0, 50, 1e-9);
        EXPECT_NEAR(50 * (2 * kPi + 2 * a), TotalLength(layout), 1e-6) << ratio;
    }
}

TEST_F(KarikiranaSipkaLinije, ACircleTakesItsHooksWithoutMarks)
{
    ClGePolyline3d circle;
    ASSERT_TRUE(circle.MakeCircle(P(0, 0), P(50, 0), 0, AcGeVector3d(0, 0, 1)));
    m_sketch.SetPolyline(circle, 1, 0, 0, 0, 0.75 * kPi, 0, 0, 1);
    m_uvid.Lines({0, 50, 100}, {0, 50, 100});
    m_uvid.Put(0, new CKrugSegment(100, 0, 30, 1, 2, 1, 0, 1, 0, 0, 0, 0.75 * kPi, kText, kText, kText), 0);
    ClGePolyline3d plain;
    OCArray<CObelezavanjeOblikovanja> marks;
    const ClGePolyline3d layout = m_sketch.BuildLayoutPolyline(plain, &marks);
    EXPECT_GT(layout.GetSegmentCount(), 2);
    EXPECT_GT(Vertex(layout, 0).distanceTo(P(100, 50)), 1);
    EXPECT_NEAR_POINT(Vertex(layout, layout.GetVertexCount() - 1), P(100, 50));
    EXPECT_EQ(0, marks.GetSize());
}

TEST_F(KarikiranaSipkaLinije, ASpiralIsASideViewAndARing)
{
    ClGePolyline3d spiral;
    ASSERT_TRUE(spiral.MakeSpiral(P(0, 0), P(1000, 0), 50, 200, AcGeVector3d(0, 0, 1)));
    m_sketch.SetPolyline(spiral, 0, 0, 0, 0, 0, 0, 0, 1);
    m_uvid.Lines({0, 200}, {0, 40});
    const STextSize diameter{30, 8};
    // Pitch over length 0.2.
    m_uvid.Put(
        0, new CSpiralaSegment(100, 1000, 200, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, diameter, kText, kText, kText),
        0);
    ClGePolyline3d plain;
    const ClGePolyline3d ring = m_sketch.BuildLayoutPolyline(plain, nullptr);

    // Box 200 x 40: end view about (20, 20) of radius 20; the side view from 20 + 8 right of it
    // to the box's end, 152 long, pitch 0.2 of that.
    AcGePoint3d centre, axisEnd;
    double radius = 0, pitch = 0;
    AcGeVector3d normal;
    ASSERT_TRUE(plain.GetSpiralData(centre, axisEnd, radius, pitch, normal));
    EXPECT_NEAR_POINT(centre, P(48, 20));
    EXPECT_NEAR_POINT(axisEnd, P(200, 20));
    EXPECT_NEAR(20, radius, 1e-9);
    EXPECT_NEAR(30.4, pitch, 1e-9);

    ASSERT_EQ(2, ring.GetSegmentCount());
    EXPECT_NEAR_XY(Vertex(ring, 0), 20 + 20 * std::cos(1.2), 20 - 20 * std::sin(1.2), 1e-9);
    EXPECT_NEAR_XY(Vertex(ring, 4), 20 + 20 * std::cos(1.2), 20 + 20 * std::sin(1.2), 1e-9);
    EXPECT_NEAR(20 * (2 * kPi + 2.4), TotalLength(ring), 1e-6);
}

TEST_F(KarikiranaSipkaLinije, ASpiralsHookGoesOnItsRing)
{
    ClGePolyline3d spiral;
    ASSERT_TRUE(spiral.MakeSpiral(P(0, 0), P(1000, 0), 50, 200, AcGeVector3d(0, 0, 1)));
    m_sketch.SetPolyline(spiral, 0, 1, 0, 0, kPi, 0, 0, 1);
    m_uvid.Lines({0, 200}, {0, 40});
    m_uvid.Put(0,
               new CSpiralaSegment(100, 1000, 200, 30, 0, 0, 1, 1, 0, 1, 0, 0, kPi, STextSize{30, 8}, kText,
                                   kText, kText),
               0);
    ClGePolyline3d plain;
    OCArray<CObelezavanjeOblikovanja> marks;
    const ClGePolyline3d ring = m_sketch.BuildLayoutPolyline(plain, &marks);
    EXPECT_GT(ring.GetSegmentCount(), 2);
    EXPECT_NEAR_XY(Vertex(ring, 0), 20 + 20 * std::cos(1.2), 20 - 20 * std::sin(1.2), 1e-9);
    EXPECT_GT(Vertex(ring, ring.GetVertexCount() - 1)
                  .distanceTo(P(20 + 20 * std::cos(1.2), 20 + 20 * std::sin(1.2))),
              1);
    EXPECT_EQ(0, marks.GetSize());
}

TEST_F(KarikiranaSipkaLinije, EndSymbolsAtTheirEndsAndOfTheirSize)
{
    // A straight bar 1000 long; a box 1000 wide gives a = 1000: a large symbol 25 long and 20
    // across, a small one 20 by 7.69; a coupler is 0.9 as wide.
    struct SCase
    {
        int bits;
        int large;
        double boxWidth, boxHeight;
        bool atStart;
        double length, across;
    };
    const SCase cases[] = {
        {1, 1, 1000, 100, true, 25, 20},
        {2, 1, 1000, 100, false, 25, 20},
        {4, 1, 1000, 100, true, 25, 18},
        {8, 1, 1000, 100, false, 25, 18},
        {1, 0, 1000, 100, true, 20, 1000.0 / 130},
        {2, 0, 1000, 100, false, 20, 1000.0 / 130},
        {4, 0, 1000, 100, true, 20, 0.9 * 1000 / 130},
        {8, 0, 1000, 100, false, 20, 0.9 * 1000 / 130},
        // A thread wins over a coupler at the same end.
        {5, 1, 1000, 100, true, 25, 20},
        // A box taller than wide: a = 0.8 of the layout width 2000.
        {1, 1, 100, 200, true, 40, 32},
    };
    for (const SCase& c : cases)
    {
        m_sketch.SetPolyline(Line({P(0, 0), P(1000, 0)}), 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({0, 1000}, {0, 100});
        m_uvid.Put(0, new COrtoSegment(1000, 0, 0, 1, 0, kText),
                   CSegmentBase::sfFirst | CSegmentBase::sfLast);
        m_uvid.Box(c.boxWidth, c.boxHeight, 2000, 10);
        m_uvid.SpecialEnds() = c.bits;
        AcGePoint3dArray points;
        m_sketch.GetEndSymbolLines(points, c.large);
        ASSERT_GT(points.length(), 0) << c.bits;
        EXPECT_EQ(0, points.length() % 2);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (int i = 0; i < points.length(); ++i)
        {
            const AcGePoint3d q = points[i];
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        const double from = c.atStart ? 0 : 1000 - c.length;
        EXPECT_NEAR(from, x0, 1e-9) << c.bits << " " << c.large;
        EXPECT_NEAR(from + c.length, x1, 1e-9) << c.bits << " " << c.large;
        EXPECT_NEAR(-c.across / 2, y0, 1e-9) << c.bits << " " << c.large;
        EXPECT_NEAR(c.across / 2, y1, 1e-9) << c.bits << " " << c.large;
    }

    // Both ends: twice as many pieces as one.
    AcGePoint3dArray one, both;
    m_uvid.SpecialEnds() = 1;
    m_sketch.GetEndSymbolLines(one, 1);
    m_uvid.SpecialEnds() = 3;
    m_sketch.GetEndSymbolLines(both, 1);
    EXPECT_EQ(2 * one.length(), both.length());
}

TEST_F(KarikiranaSipkaLinije, NoSymbolsWithoutSpecialEndsOrOnRings)
{
    ClGePolyline3d circle, spiral;
    ASSERT_TRUE(circle.MakeCircle(P(0, 0), P(50, 0), 0, AcGeVector3d(0, 0, 1)));
    ASSERT_TRUE(spiral.MakeSpiral(P(0, 0), P(1000, 0), 50, 200, AcGeVector3d(0, 0, 1)));
    struct SCase
    {
        ClGePolyline3d bar;
        int bits;
    };
    const SCase cases[] = {{Line({P(0, 0), P(1000, 0)}), 0}, {circle, 15}, {spiral, 15}};
    for (const SCase& c : cases)
    {
        m_sketch.SetPolyline(c.bar, 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({0, 50, 100}, {0, 50, 100});
        m_uvid.Box(1000, 100, 2000, 10);
        m_uvid.SpecialEnds() = c.bits;
        AcGePoint3dArray points;
        points.append(P(1, 1)).append(P(2, 2));
        m_sketch.GetEndSymbolLines(points, 1);
        EXPECT_EQ(0, points.length()) << c.bits;
    }
}
} // namespace KarikiranaSipkaLinijeTests
