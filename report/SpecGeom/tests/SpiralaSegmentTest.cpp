/*
 * Checks the drawing of a spiral segment on a raster of one cell: an end view at the left, the
 * side view beside it, and dimensions for diameter, length and pitch, plus a hook label when there
 * is an end hook. Label 0 is the diameter, 1 the length, 2 the pitch and 3 the hook. The segment
 * reads the raster through a pointer, so the tests change the fixture's raster and see the effect
 * in the segment, and StretchRaster changes that same raster.
 */
#include "report/SpecGeom/SpiralaSegment.h"
#include "report/SpecGeom/tests/SegmentFixture.h"

#include <memory>
#include <string>

namespace SpiralaSegmentTests
{
namespace
{
const double kPi = 3.14159265358979323846;

// A box from (0, 0) to (330, 50): H 50, W 330; hook text 25 x 10 (t 10, gap 1), so the side view
// runs from x0 = 60 over L = 270.
class CSpiralaTest : public CSegmentTest
{
protected:
    // The diameter is 50, the length 1000 and the hook 75, and the pitch text is always 16 x 10.
    // The segment points at m_box, so it must not outlive the fixture.
    CSpiralaSegment Spiral(double pitch, int endHook = 0, STextSize diameterText = {20, 10},
                           STextSize lengthText = {30, 10}, STextSize hookText = {25, 10})
    {
        CSpiralaSegment spiral(50, 1000, pitch, 75, 0, 0, 1, 1, 0, endHook, 0, 0, kPi, diameterText,
                               lengthText, {16, 10}, hookText);
        spiral.m_pRaster = &m_box;
        return spiral;
    }

    CXYRaster m_box = Raster({0, 330}, {0, 50});
};

TEST_F(CSpiralaTest, PitchDimensionSpansTheWholePitchNearestTheMiddle)
{
    const double L = 270, x0 = 60;
    // The drawn pitch is the share pitch / length of the side view, kept within 0.1 to 0.47, and K
    // counts the whole pitches before the dimension. For pitch 200 the share is 0.2, so p = 54 and
    // the dimension runs from 60 + 2 * 54 = 168 to 222, about the middle 195. When two pitches lie
    // equally near, as for 0.1 and 0.25, the later one is taken.
    const struct
    {
        double pitch, ratio;
        int K;
    } cases[] = {
        {200, 0.2, 2},  {50, 0.1, 5},   {100, 0.1, 5},  {99, 0.1, 5},
        {470, 0.47, 1}, {600, 0.47, 1}, {250, 0.25, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pitch);
        CSpiralaSegment spiral = Spiral(c.pitch);
        EXPECT_NEAR(c.ratio, spiral.m_dRatio, 1e-12);
        AcGePoint3dArray points;
        spiral.GetLabelOutline(points);
        // Each of the three labels takes 14 points: six for the ends of its three dimension lines,
        // then eight for the four sides of its text frame. The pitch label therefore starts at 28.
        ASSERT_EQ(42, points.length());
        const double p = c.ratio * L, xa = x0 + c.K * p;
        EXPECT_NEAR_POINT(points[28], AcGePoint3d(xa, 53, 0));
        EXPECT_NEAR_POINT(points[29], AcGePoint3d(xa, 63, 0));
        EXPECT_NEAR_POINT(points[30], AcGePoint3d(xa + p, 53, 0));
        EXPECT_NEAR_POINT(points[33], AcGePoint3d(xa + p, 58, 0));
        EXPECT_NEAR_POINT(spiral.m_aTextBL[2], AcGePoint3d(xa + p / 2 - 8, 59, 0));
        EXPECT_NEAR_POINT(spiral.m_aTextTL[2], AcGePoint3d(xa + p / 2 - 8, 69, 0));
    }
    // A spiral of no length is drawn at the smallest share.
    CSpiralaSegment none(50, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, kPi, {}, {}, {}, {});
    EXPECT_EQ(0.1, none.m_dRatio);
}

TEST_F(CSpiralaTest, DiameterAndLengthDimensions)
{
    CSpiralaSegment spiral = Spiral(200);
    AcGePoint3dArray lines;
    spiral.GetExtraLines(lines);
    ASSERT_EQ(18, lines.length());
    // Two extension lines and the dimension line for the diameter, then the same for the length.
    // The last six points belong to the pitch, which has its own test.
    const AcGePoint3d expected[12] = {{-15, 0, 0},  {0, 0, 0},     {-15, 50, 0}, {0, 50, 0},
                                      {-10, 0, 0},  {-10, 50, 0},  {60, -2, 0},  {60, -12, 0},
                                      {330, -2, 0}, {330, -12, 0}, {60, -7, 0},  {330, -7, 0}};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR_POINT(lines[i], expected[i]);
    EXPECT_NEAR_POINT(spiral.m_aTextBR[0], AcGePoint3d(-12, 20, 0));
    EXPECT_NEAR_POINT(spiral.m_aTextBL[0], AcGePoint3d(-32, 20, 0));
    EXPECT_NEAR_POINT(spiral.m_aTextTL[1], AcGePoint3d(180, -8, 0));
    EXPECT_NEAR_POINT(spiral.m_aTextBL[1], AcGePoint3d(180, -18, 0));
    EXPECT_NEAR_POINT(spiral.m_aTextBR[1], AcGePoint3d(210, -18, 0));

    AcGePoint3dArray arcs;
    // The point put in beforehand must be gone, so GetExtraArcs empties the array.
    arcs.append(AcGePoint3d());
    spiral.GetExtraArcs(arcs);
    EXPECT_EQ(0, arcs.length());
    EXPECT_EQ(7, spiral.GetKind());
    EXPECT_EQ(3, spiral.GetLabelCount());
    // A spiral reports no grid indices and leaves the arguments as they were.
    int i[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(0, spiral.GetGridIndices(i[0], i[1], i[2], i[3], i[4], i[5]));
    for (int k : i)
        EXPECT_EQ(9, k);

    m_box.m_decimals = 0;
    const CSketchMapping mapping(CRect(0, 0, 800, 800),
                                 AcGeLineSeg3d(AcGePoint3d(-100, -100, 0), AcGePoint3d(400, 400, 0)));
    TLabelText texts[4] = {};
    int xs[4] = {}, ys[4] = {}, angles[4] = {};
    spiral.GetLabels(texts, xs, ys, angles, mapping);
    EXPECT_EQ(std::wstring(L"50"), texts[0]);
    EXPECT_EQ(std::wstring(L"1000"), texts[1]);
    EXPECT_EQ(std::wstring(L"200"), texts[2]);
    // Without a hook the fourth text is left untouched.
    EXPECT_EQ(std::wstring(L""), texts[3]);
}

TEST_F(CSpiralaTest, HookAddsAFourthLabelOnTheEndView)
{
    CSpiralaSegment spiral = Spiral(200, 1);
    // Suppressing the segment takes away neither the hook label nor its outline.
    spiral.m_bSuppressed = 1;
    AcGePoint3dArray points;
    spiral.GetLabelOutline(points);
    ASSERT_EQ(50, points.length());
    EXPECT_EQ(4, spiral.GetLabelCount());
    // The rectangle lies beside the tail, which starts near the end view.
    const AcGePoint3d P(25, 25, 0);
    const AcGePoint3d c1 = points[43], c2 = points[45];
    // Points 42 and 45 are opposite corners of the frame, so this is its centre. The limit below
    // is the end view's radius 25 plus the text's width and height.
    const AcGePoint3d mid = points[42] + (c2 - points[42]) / 2;
    EXPECT_LT(mid.distanceTo(P), 25 + 25 + 10);
    EXPECT_NEAR(25, points[42].distanceTo(c1), 1e-9);
    EXPECT_NEAR(10, c1.distanceTo(c2), 1e-9);
    // The base line runs along the tail: its frame corners are c1 and c2 either way round.
    const bool a = spiral.m_aTextBL[3].distanceTo(c1) < 1e-9 && spiral.m_aTextTL[3].distanceTo(c2) < 1e-9;
    const bool b = spiral.m_aTextBL[3].distanceTo(c2) < 1e-9 && spiral.m_aTextTL[3].distanceTo(c1) < 1e-9;
    EXPECT_TRUE(a || b);

    m_box.m_decimals = 0;
    const CSketchMapping mapping(CRect(0, 0, 800, 800),
                                 AcGeLineSeg3d(AcGePoint3d(-100, -100, 0), AcGePoint3d(400, 400, 0)));
    TLabelText texts[4] = {};
    int xs[4] = {}, ys[4] = {}, angles[4] = {};
    spiral.GetLabels(texts, xs, ys, angles, mapping);
    EXPECT_EQ(std::wstring(L"75"), texts[3]);
}

TEST_F(CSpiralaTest, StretchesUntilTheBoxHoldsItsLabels)
{
    // The limits are four diameter text widths within the height, eleven length text widths within
    // the width and, with a hook, eight hook text widths within the height. Reaching a limit
    // exactly still fits. Beyond it the factor is the overrun times 1.1: 30.03 * 11 / 330 = 1.001
    // gives 1.1011. A factor of 0 stands for no stretch.
    const struct
    {
        const char* what;
        int hook;
        double w1, w2, wh, factor;
    } cases[] = {
        {"length text an eleventh of the width", 0, 12.5, 30, 6.25, 0},
        {"length text just over", 0, 12.5, 30.03, 6.25, 1.1 * 1.001},
        {"diameter text a quarter of the height", 0, 12.5, 30, 6.25, 0},
        {"diameter text just over", 0, 12.5125, 30, 6.25, 1.1 * 1.001},
        {"hook text an eighth of the height", 1, 12.5, 30, 6.25, 0},
        {"hook text just over", 1, 12.5, 30, 6.26, 1.1 * 8 * 6.26 / 50},
        {"hook text ignored without a hook", 0, 12.5, 30, 50, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The previous case may have stretched the raster, so each one starts from a fresh box.
        m_box = Raster({0, 330}, {0, 50});
        CSpiralaSegment spiral = Spiral(200, c.hook, {c.w1, 10}, {c.w2, 10}, {c.wh, 10});
        CXYRaster expected = m_box;
        if (c.factor > 0) expected.Stretch(0, 1, 0, 1, c.factor);
        // The result is 1 when the raster already holds the labels and 0 when it had to be
        // stretched.
        EXPECT_EQ(c.factor > 0 ? 0 : 1, spiral.StretchRaster());
        EXPECT_NEAR(expected.m_xs[1], m_box.m_xs[1], 1e-9);
        EXPECT_NEAR(expected.m_ys[1], m_box.m_ys[1], 1e-9);
    }
    // A box without height is left alone and counts as fitting.
    m_box = Raster({0, 330}, {0, 0});
    EXPECT_EQ(1, Spiral(200).StretchRaster());
}

TEST_F(CSpiralaTest, CloneIsIndependentAndFollowsItsRaster)
{
    CSpiralaSegment spiral = Spiral(200, 1);
    std::unique_ptr<CSegmentBase> clone(spiral.Clone());
    auto* copy = dynamic_cast<CSpiralaSegment*>(clone.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(200, copy->m_dPitch);
    EXPECT_EQ(16, copy->m_szPitchText.width);
    EXPECT_EQ(1, copy->m_bEndHook);
    EXPECT_EQ(0.2, copy->m_dRatio);
    spiral.m_dPitch = 1;
    EXPECT_EQ(200, copy->m_dPitch);
    // The clone keeps its own pitch but shares the raster, so its length dimension moves with the
    // stretched right edge.
    m_box.Stretch(0, 1, 0, 1, 2);
    AcGePoint3dArray points;
    copy->GetLabelOutline(points);
    EXPECT_NEAR_POINT(points[16], AcGePoint3d(m_box.m_xs[1], -2, 0));
}
} // namespace
} // namespace SpiralaSegmentTests
