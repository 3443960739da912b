#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "host/ge/AcGeCircArc3d.h"
#include "testkit/Odbija.h"

#include <cmath>
#include <memory>
#include <string>

namespace KrugSegmentTests
{
namespace
{
const double kPi = 3.14159265358979323846;

// A ring of diameter 100 about (100, 100): top (100, 150), bottom (100, 50). Diameter text 20 x 6,
// lap text 30 x 5, hook text 25 x 10 (t 10, gap 1).
class CKrugTest : public CSegmentTest
{
protected:
    CKrugSegment Ring(double lap, int startHook = 0, int endHook = 0, STextSize diameterText = {20, 6},
                      STextSize lapText = {30, 5}, STextSize hookText = {25, 10})
    {
        CKrugSegment ring(100, lap, 75, 1, 2, 1, 1, startHook, endHook, 0, 0, kPi, diameterText, lapText,
                          hookText);
        ring.m_pRaster = &m_ring;
        return ring;
    }
    std::wstring Label(const CKrugSegment& ring, int k)
    {
        TLabelText texts[3] = {};
        int xs[3] = {}, ys[3] = {}, angles[3] = {};
        ring.GetLabels(texts, xs, ys, angles, m_mapping);
        return texts[k];
    }

    CXYRaster m_ring = Raster({0, 100, 200}, {0, 50, 150});
    const CSketchMapping m_mapping{CRect(0, 0, 800, 800),
                                   AcGeLineSeg3d(AcGePoint3d(-100, -100, 0), AcGePoint3d(300, 300, 0))};
};

TEST_F(CKrugTest, ClosedRingDimensionsItsDiameter)
{
    CKrugSegment ring = Ring(0);
    AcGePoint3dArray points;
    ring.GetLabelOutline(points);
    ASSERT_EQ(26, points.length());
    // The dimension line 2t left of the circle, its extension lines at the top and the bottom.
    const AcGePoint3d dimension[6] = {{25, 50, 0},  {50, 50, 0}, {25, 150, 0},
                                      {50, 150, 0}, {30, 50, 0}, {30, 150, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR_POINT(points[i], dimension[i]);
    EXPECT_NEAR_POINT(ring.m_aTextBR[0], AcGePoint3d(29, 97, 0));
    EXPECT_NEAR_POINT(ring.m_aTextBL[0], AcGePoint3d(9, 97, 0));
    EXPECT_NEAR_POINT(ring.m_aTextTL[0], AcGePoint3d(9, 107, 0));
    // Without a lap the ticks meet at the rightmost point and the lap label still takes its room.
    EXPECT_NEAR_POINT(points[14], AcGePoint3d(152, 100, 0));
    EXPECT_NEAR_POINT(points[15], AcGePoint3d(166, 100, 0));
    EXPECT_NEAR_POINT(points[18], AcGePoint3d(161, 85, 0));
    EXPECT_NEAR_POINT(points[19], AcGePoint3d(161, 115, 0));
    EXPECT_NEAR_POINT(ring.m_aTextBL[1], AcGePoint3d(171, 85, 0));
    EXPECT_NEAR_POINT(ring.m_aTextBR[1], AcGePoint3d(171, 115, 0));
    EXPECT_NEAR_POINT(ring.m_aTextTL[1], AcGePoint3d(161, 85, 0));

    AcGePoint3dArray lines, arcs;
    arcs.append(AcGePoint3d());
    ring.GetExtraLines(lines);
    ring.GetExtraArcs(arcs);
    ASSERT_EQ(6, lines.length());
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR_POINT(lines[i], dimension[i]);
    EXPECT_EQ(0, arcs.length());
    EXPECT_EQ(1, ring.GetLabelCount());
    EXPECT_EQ(L"100", Label(ring, 0));
    EXPECT_EQ(5, ring.GetKind());
    int i[6] = {};
    EXPECT_EQ(1, ring.GetGridIndices(i[0], i[1], i[2], i[3], i[4], i[5]));
    EXPECT_EQ(1, i[0]);
    EXPECT_EQ(2, i[1]);
    EXPECT_EQ(-1, i[2]);
    EXPECT_EQ(-1, i[3]);
    EXPECT_EQ(1, i[4]);
    EXPECT_EQ(1, i[5]);
}

TEST_F(CKrugTest, LapShareIsKeptBetweenItsBounds)
{
    const double circumference = 100 * kPi;
    const struct
    {
        double lap, ratio;
        int labels;
    } cases[] = {
        {0.1 * circumference, 0.2, 2},   {0.2 * circumference, 0.2, 2},
        {0.3 * circumference, 0.3, 2},   {0.45 * circumference, 0.45, 2},
        {0.6 * circumference, 0.45, 2},  {2e-4, 0.2, 2},
        {1e-4, 1e-4 / circumference, 1}, {0, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lap);
        const CKrugSegment ring = Ring(c.lap);
        EXPECT_NEAR(c.ratio, ring.m_dRatio, 1e-12);
        EXPECT_EQ(c.labels, ring.GetLabelCount());
    }
}

TEST_F(CKrugTest, LapIsMarkedByTicksAndAnArc)
{
    m_ring.m_decimals = 2;
    CKrugSegment ring = Ring(0.1 * 100 * kPi);
    AcGePoint3dArray lines, arcs;
    ring.GetExtraLines(lines);
    ring.GetExtraArcs(arcs);
    ASSERT_EQ(10, lines.length());
    // The overlap is drawn over 0.4 pi, 0.2 pi on either side of the rightmost point.
    const double a = 0.2 * kPi;
    const AcGePoint3d C(100, 100, 0);
    const auto onRay = [&](double angle, double r)
    { return C + r * AcGeVector3d(std::cos(angle), std::sin(angle), 0); };
    EXPECT_NEAR_POINT(lines[6], onRay(a, 52));
    EXPECT_NEAR_POINT(lines[7], onRay(a, 66));
    EXPECT_NEAR_POINT(lines[8], onRay(-a, 52));
    EXPECT_NEAR_POINT(lines[9], onRay(-a, 66));
    ASSERT_EQ(3, arcs.length());
    EXPECT_NEAR_POINT(arcs[0], onRay(a, 62));
    EXPECT_NEAR_POINT(arcs[1], AcGePoint3d(160, 100, 0));
    EXPECT_NEAR_POINT(arcs[2], onRay(-a, 62));
    EXPECT_EQ(2, ring.GetLabelCount());
    EXPECT_EQ(L"31.42", Label(ring, 1));
}

TEST_F(CKrugTest, HookLabelLiesBesideTheTailOnItsInnerSide)
{
    for (int reversed : {0, 1})
    {
        SCOPED_TRACE(reversed);
        CKrugSegment ring = Ring(0, 0, 1);
        ring.m_bEndHookReversed = reversed;
        AcGePoint3dArray points;
        ring.GetLabelOutline(points);
        ASSERT_EQ(34, points.length());
        EXPECT_EQ(2, ring.GetLabelCount());
        EXPECT_EQ(L"75", Label(ring, 1));

        // The tail of the same hook on the drawn circle, from its free end to the bend.
        ClGePolyline3d circle, hooked;
        circle.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(150, 100, 0), AcGePoint3d(100, 150, 0), AcGePoint3d(50, 100, 0)));
        circle.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(50, 100, 0), AcGePoint3d(100, 50, 0), AcGePoint3d(150, 100, 0)));
        ASSERT_EQ(1, circle.AddHook(hooked, 0, 5, kPi, kPi / 2 * 5 + 25, 0, reversed));
        AcGePoint3d bend, free;
        ASSERT_EQ(1, hooked.SGetAt(hooked.GetSegmentCount() - 1, bend, free));
        const AcGeVector3d d = (bend - free).normal();
        const AcGeVector3d n(d.y, -d.x, 0);
        const AcGePoint3d inner = free + 1 * n, outer = free - 1 * n;
        const double side = (inner + 5 * n).distanceTo(AcGePoint3d(100, 100, 0)) <
                                    (outer - 5 * n).distanceTo(AcGePoint3d(100, 100, 0))
                                ? 1
                                : -1;
        const AcGePoint3d c0 = free + side * n, c1 = c0 + 25 * d, c2 = c1 + side * 10 * n;
        EXPECT_NEAR_POINT(points[26], c0);
        EXPECT_NEAR_POINT(points[27], c1);
        EXPECT_NEAR_POINT(points[29], c2);
        // The nearer candidate is the one chosen, and the text's base runs towards the free end.
        const AcGePoint3d mid = c0 + (c2 - c0) / 2, other = mid - side * 12 * n;
        EXPECT_LT(mid.distanceTo(AcGePoint3d(100, 100, 0)), other.distanceTo(AcGePoint3d(100, 100, 0)));
        EXPECT_LE(((ring.m_aTextBR[2] - ring.m_aTextBL[2]).normal() + d).length(), 1e-9);
    }
    // With a lap as well the hook label comes third.
    CKrugSegment both = Ring(50, 1, 1);
    AcGePoint3dArray points;
    both.GetLabelOutline(points);
    EXPECT_EQ(34, points.length());
    EXPECT_EQ(3, both.GetLabelCount());
    EXPECT_EQ(L"75", Label(both, 2));
}

// The start hook's label stands in its own frame beside the tail, on whichever side is inner:
// the base as long as the text, the top a text height above it at right angles.
TEST_F(CKrugTest, StartHookLabelFrameStandsSquareOnItsBase)
{
    for (int reversed : {0, 1})
    {
        SCOPED_TRACE(reversed);
        CKrugSegment ring = Ring(0, 1, 0);
        ring.m_bStartHookReversed = reversed;
        AcGePoint3dArray points;
        ring.GetLabelOutline(points);
        ASSERT_EQ(2, ring.GetLabelCount());
        const AcGePoint3d bl = ring.m_aTextBL[2], br = ring.m_aTextBR[2], tl = ring.m_aTextTL[2];
        const AcGeVector3d base = br - bl, up = tl - bl;
        EXPECT_NEAR(25, base.length(), 1e-9);
        EXPECT_NEAR(10, up.length(), 1e-9);
        EXPECT_NEAR(0, base.dotProduct(up), 1e-9);
        // Upright text: the top lies to the left of the base.
        EXPECT_GT(base.x * up.y - base.y * up.x, 0);
    }
}

TEST_F(CKrugTest, LetterModeReadsR)
{
    for (int letter : {0, 3, 25})
    {
        CKrugSegment ring = Ring(0);
        ring.m_bLetter = 1;
        ring.m_nLetter = letter;
        ring.m_nLetterAngle = 45;
        AcGePoint3dArray points;
        ring.GetLabelOutline(points);
        EXPECT_EQ(L"R", Label(ring, 0));
    }
}

TEST_F(CKrugTest, StretchesUntilItsLabelsFit)
{
    const struct
    {
        const char* what;
        double lap;
        int hook;
        double h1, w2, wh, factor;
    } cases[] = {
        {"diameter text exactly a tenth", 0, 0, 10, 30, 25, 0},
        {"diameter text just over a tenth", 0, 0, 10.01, 30, 25, 1.1 * 1.001},
        {"lap text an eighth", 50, 0, 6, 12.5, 25, 0},
        {"lap text just over an eighth", 50, 0, 6, 12.51, 25, 1.1 * 1.0008},
        {"lap text ignored without a lap", 0, 0, 6, 50, 25, 0},
        {"hook text an eighth", 0, 1, 6, 30, 12.5, 0},
        {"hook text just over an eighth", 0, 1, 6, 30, 12.51, 1.1 * 1.0008},
        {"hook text ignored without a hook", 0, 0, 6, 30, 50, 0},
        {"the largest share counts", 50, 1, 20, 25, 50, 1.1 * 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ring = Raster({0, 100, 200}, {0, 50, 150});
        CKrugSegment ring = Ring(c.lap, c.hook, 0, {20, c.h1}, {c.w2, 5}, {c.wh, 10});
        CXYRaster expected = m_ring;
        if (c.factor > 0) expected.Stretch(1, 1, 2, 1, c.factor);
        EXPECT_EQ(c.factor > 0 ? 0 : 1, ring.StretchRaster());
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(expected.m_xs[i], m_ring.m_xs[i], 1e-9);
            EXPECT_NEAR(expected.m_ys[i], m_ring.m_ys[i], 1e-9);
        }
    }
    // A ring of no size asks for nothing.
    m_ring = Raster({0, 100, 200}, {0, 50, 150});
    CKrugSegment point(100, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, kPi, {20, 6}, {30, 5}, {25, 10});
    point.m_pRaster = &m_ring;
    EXPECT_EQ(1, point.StretchRaster());
}

TEST_F(CKrugTest, SuppressedRingKeepsItsLabels)
{
    CKrugSegment ring = Ring(50, 0, 1);
    ring.m_bSuppressed = 1;
    AcGePoint3dArray points;
    ring.GetLabelOutline(points);
    EXPECT_EQ(34, points.length());
    EXPECT_EQ(1, ring.GetPlaceCount());
    EXPECT_EQ(1, ring.GetMinFreePlaces());
    EXPECT_EQ(1, ring.GetMinTestedPlaces());
    EXPECT_EQ(3, ring.GetLabelCount());
}

TEST_F(CKrugTest, CloneIsIndependentAndFollowsItsRaster)
{
    CKrugSegment ring = Ring(50, 1, 0);
    ring.m_bEndHookReversed = 1;
    AcGePoint3dArray points;
    ring.GetLabelOutline(points);
    std::unique_ptr<CSegmentBase> clone(ring.Clone());
    auto* copy = dynamic_cast<CKrugSegment*>(clone.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_NEAR_POINT(copy->m_aTextBL[2], ring.m_aTextBL[2]);
    EXPECT_NEAR_POINT(copy->m_aTextTL[3], ring.m_aTextTL[3]);
    EXPECT_EQ(ring.m_dRatio, copy->m_dRatio);
    EXPECT_EQ(1, copy->m_bStartHook);
    EXPECT_EQ(1, copy->m_bEndHookReversed);
    EXPECT_EQ(25, copy->m_szHookText.width);
    EXPECT_EQ(30, copy->m_szValue2Text.width);
    ring.m_dDiameter = 5;
    EXPECT_EQ(100, copy->m_dDiameter);

    // Stretching the raster moves the outline with it.
    m_ring.Stretch(1, 1, 2, 1, 2);
    AcGePoint3dArray moved;
    copy->GetLabelOutline(moved);
    EXPECT_NEAR_POINT(moved[5], AcGePoint3d(m_ring.m_xs[1] - (m_ring.m_ys[2] - m_ring.m_ys[1]) / 2 - 20,
                                            m_ring.m_ys[2], 0));
    EXPECT_GT(moved[5].y - moved[4].y, points[5].y - points[4].y);
}

TEST_F(CKrugTest, IndexOutsideTheRasterIsRefused)
{
    AcGePoint3dArray points;
    EXPECT_TRUE(Odbija(
        [&]
        {
            CKrugSegment ring = Ring(0);
            ring.m_nStartY = 3;
            ring.GetLabelOutline(points);
        }));
    EXPECT_TRUE(Odbija(
        [&]
        {
            CKrugSegment ring = Ring(0);
            ring.m_nEndX = -1;
            ring.StretchRaster();
        }));
}
} // namespace
} // namespace KrugSegmentTests
