#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "report/SpecGeom/GePoly3d.h"
#include "testkit/Odbija.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace KukaSegmentTests
{
namespace
{
constexpr double kPi = std::numbers::pi;

// A hook on the bottom line (0, 0)-(400, 0) of the fixture's raster, label 40 x 10, gap 1: the
// bend radius is 6, so a 180 degree hook's tail runs 12 above the line.
class CKukaTest : public CSegmentTest
{
protected:
    CKukaSegment Hook(int atStart, int reversed, double angle = kPi, int stirrup = 0)
    {
        CKukaSegment hook(0, 0, 0, -1, -1, 2, 0, angle, 0.25, reversed, atStart, stirrup, STextSize{40, 10});
        hook.m_pRaster = &m_raster;
        return hook;
    }
};

struct SPlaceCase
{
    const char* what;
    int atStart, reversed, place;
    AcGePoint3d bl, br, tl;
};

TEST_F(CKukaTest, LabelFramesAtThePlaces)
{
    const SPlaceCase cases[] = {
        // Tail from the free end (46, 12) to the bend at (6, 12).
        {"start, along the tail outside", 1, 0, 0, P(46, 13), P(6, 13), P(46, 23)},
        {"start, along the tail inside", 1, 0, 1, P(46, 11), P(6, 11), P(46, 1)},
        {"start, beyond the free end", 1, 0, 2, P(47, 17), P(87, 17), P(47, 7)},
        // Tail from (354, 12) to (394, 12); places 0 and 1 swap sides.
        {"end, place 0 outside", 0, 0, 0, P(354, 13), P(394, 13), P(354, 23)},
        {"end, place 1 inside", 0, 0, 1, P(354, 11), P(394, 11), P(354, 1)},
        {"end, beyond the free end", 0, 0, 2, P(353, 7), P(313, 7), P(353, 17)},
        // Reversed: the hook hangs below, tail from (354, -12); no swap.
        {"end reversed, place 0 outside", 0, 1, 0, P(354, -13), P(394, -13), P(354, -23)},
        {"end reversed, place 1 inside", 0, 1, 1, P(354, -11), P(394, -11), P(354, -1)},
        {"start reversed, place 0", 1, 1, 0, P(46, -11), P(6, -11), P(46, -1)},
    };
    for (const SPlaceCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKukaSegment hook = Hook(c.atStart, c.reversed);
        hook.m_nPlace = c.place;
        AcGePoint3dArray outline;
        hook.GetLabelOutline(outline);
        ASSERT_EQ(8, outline.length());
        EXPECT_NEAR_POINT(hook.m_ptTextBL, c.bl);
        EXPECT_NEAR_POINT(hook.m_ptTextBR, c.br);
        EXPECT_NEAR_POINT(hook.m_ptTextTL, c.tl);
        // Four closed edges from the frame's corner.
        EXPECT_NEAR_POINT(outline[0], c.bl);
        EXPECT_NEAR_POINT(outline[7], c.bl);
    }
}

TEST_F(CKukaTest, TheTailIsAsLongAsTheLabel)
{
    const struct
    {
        double angle;
        int stirrup, atStart;
        double tail;
    } cases[] = {
        {kPi * 100 / 180, 0, 1, 40},
        {3 * kPi / 4, 0, 1, 40},
        {kPi, 0, 1, 40},
        {kPi, 0, 0, 40},
        {kPi, 1, 1, 60},
        {3 * kPi / 4, 1, 0, 60},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.stirrup << " " << c.atStart);
        const CKukaSegment hook = Hook(c.atStart, 0, c.angle, c.stirrup);
        const AcGeLineSeg3d tail = hook.GetTailLine();
        EXPECT_NEAR(c.tail, tail.length(), 1e-6);
        // From the free end towards the bend, which lies beside the bar's end.
        const AcGePoint3d end = c.atStart ? P(0, 0) : P(400, 0);
        EXPECT_LT(tail.endPoint().distanceTo(end), tail.startPoint().distanceTo(end));
    }
}

TEST_F(CKukaTest, AHookBelowARightAngleLabelsAlongTheBarPart)
{
    // No hook is built, so the label runs along the part from its free end.
    const AcGeLineSeg3d start = Hook(1, 0, kPi / 3).GetTailLine();
    EXPECT_NEAR_POINT(start.startPoint(), P(0, 0));
    EXPECT_NEAR_POINT(start.endPoint(), P(400, 0));
    const AcGeLineSeg3d end = Hook(0, 0, kPi / 3).GetTailLine();
    EXPECT_NEAR_POINT(end.startPoint(), P(400, 0));
    EXPECT_NEAR_POINT(end.endPoint(), P(0, 0));
    CKukaSegment hook = Hook(1, 0, kPi / 3);
    AcGePoint3dArray outline;
    hook.GetLabelOutline(outline);
    EXPECT_EQ(8, outline.length());
}

TEST_F(CKukaTest, AHookOnAnArc)
{
    // The half circle from (0, 0) over (100, 100) to (200, 0).
    CXYRaster arc = Raster({0, 100, 200}, {0, 100});
    CKukaSegment hook(1, 0, 0, 1, 1, 2, 0, kPi, 0.25, 0, 1, 0, STextSize{40, 10});
    hook.m_pRaster = &arc;
    int xs, ys, xm, ym, xe, ye;
    EXPECT_EQ(2, hook.GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(1, xm);
    EXPECT_EQ(1, ym);
    EXPECT_NEAR(40, hook.GetTailLine().length(), 1e-6);
    EXPECT_EQ(1, Hook(1, 0).GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(-1, xm);
    EXPECT_EQ(-1, ym);
}

TEST_F(CKukaTest, CoincidingEndsGiveNoTailAndNoOutline)
{
    CKukaSegment hook(0, 1, 1, -1, -1, 1, 1, kPi, 0.25, 0, 1, 0, STextSize{40, 10});
    hook.m_pRaster = &m_raster;
    hook.m_ptTextBL = P(7, 7);
    const AcGeLineSeg3d tail = hook.GetTailLine(), standard;
    EXPECT_TRUE(tail.startPoint().isEqualTo(standard.startPoint()));
    EXPECT_TRUE(tail.endPoint().isEqualTo(standard.endPoint()));
    AcGePoint3dArray outline;
    outline.append(P(1, 1));
    hook.GetLabelOutline(outline);
    EXPECT_EQ(0, outline.length());
    EXPECT_NEAR_POINT(hook.m_ptTextBL, P(7, 7));
}

TEST_F(CKukaTest, PlacesCountsAndStretch)
{
    CKukaSegment hook = Hook(1, 0);
    EXPECT_EQ(6, hook.GetKind());
    EXPECT_EQ(3, hook.GetPlaceCount());
    EXPECT_EQ(2, hook.GetMinFreePlaces());
    EXPECT_EQ(2, hook.GetMinTestedPlaces());
    EXPECT_EQ(1, hook.GetLabelCount());
    EXPECT_EQ(1, hook.StretchRaster());
    hook.m_nPlace = 3;
    AcGePoint3dArray outline;
    EXPECT_TRUE(Odbija([&] { hook.GetLabelOutline(outline); }));
    hook.m_nPlace = -1;
    EXPECT_TRUE(Odbija([&] { hook.GetLabelOutline(outline); }));
    // However short the part, the hook never asks the raster for room.
    CKukaSegment kratka(0, 0, 0, -1, -1, 1, 0, kPi, 0.25, 0, 1, 0, STextSize{400, 10});
    kratka.m_pRaster = &m_raster;
    EXPECT_EQ(1, kratka.StretchRaster());
    hook.m_bSuppressed = 1;
    EXPECT_EQ(0, hook.GetPlaceCount());
    EXPECT_EQ(0, hook.GetMinFreePlaces());
    EXPECT_EQ(0, hook.GetMinTestedPlaces());
    EXPECT_EQ(0, hook.GetLabelCount());
    hook.m_nPlace = 0;
    hook.GetLabelOutline(outline);
    EXPECT_EQ(0, outline.length());
}

TEST_F(CKukaTest, TheLabelIsTheLengthAndTheCloneIsEqual)
{
    CKukaSegment hook = Hook(0, 1, 3 * kPi / 4, 1);
    hook.m_nPlace = 2;
    hook.m_bLetter = 1;
    hook.m_nLetter = 0;
    AcGePoint3dArray outline;
    hook.GetLabelOutline(outline);
    const CSketchMapping mapping{CRect(0, 0, 400, 400),
                                 AcGeLineSeg3d(AcGePoint3d(-100, -100, 0), AcGePoint3d(500, 500, 0))};
    TLabelText texts[1] = {};
    int xs[1] = {}, ys[1] = {}, angles[1] = {};
    hook.GetLabels(texts, xs, ys, angles, mapping);
    // No letter form: the hook length in the raster's unit.
    EXPECT_EQ(std::wstring(m_raster.FormatLength(0.25, -100)), std::wstring(texts[0]));
    EXPECT_NE(0, texts[0][0]);

    const std::unique_ptr<CSegmentBase> copy(hook.Clone());
    const auto* c = dynamic_cast<const CKukaSegment*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(hook.m_bStirrup, c->m_bStirrup);
    EXPECT_EQ(hook.m_bReversed, c->m_bReversed);
    EXPECT_EQ(hook.m_bAtStart, c->m_bAtStart);
    EXPECT_EQ(hook.m_dAngle, c->m_dAngle);
    EXPECT_EQ(hook.m_nPlace, c->m_nPlace);
    EXPECT_NEAR_POINT(c->m_ptTextBL, hook.m_ptTextBL);
    EXPECT_NEAR_POINT(c->m_ptTextTL, hook.m_ptTextTL);
    EXPECT_NEAR(hook.GetTailLine().length(), c->GetTailLine().length(), 1e-12);
}

TEST_F(CKukaTest, QuickEvaluationSkipsThePlaceBeyondTheEnd)
{
    CKukaSegment hook = Hook(1, 0);
    // A layout polyline far from every place.
    ClGePolyline3d far;
    far.AppendSegment(AcGeLineSeg3d(P(1000, 1000), P(1100, 1000)));
    hook.EvaluatePlaces(far, far, 1);
    EXPECT_EQ(0, hook.m_aPlaces[0].bNotTested);
    EXPECT_EQ(0, hook.m_aPlaces[1].bNotTested);
    EXPECT_EQ(1, hook.m_aPlaces[2].bNotTested);
    hook.EvaluatePlaces(far, far, 0);
    EXPECT_EQ(0, hook.m_aPlaces[2].bNotTested);
}
} // namespace
} // namespace KukaSegmentTests
