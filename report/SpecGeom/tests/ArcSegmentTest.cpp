/*
 * Checks one arc of a bar sketch in its two label styles: length, sagitta and chord texts (style
 * 0), or length and radius texts with an arrow (style 1). The fixture owns the raster and hands
 * its address to each arc, so a test changes the grid by assigning to m_arc or through
 * StretchRaster, and the arc works on the result. Expected coordinates follow from the grid, the
 * text sizes and the gap, not from the real lengths of the bar.
 */
#include "report/SpecGeom/ArcSegment.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "testkit/Odbija.h"

#include <memory>
#include <string>
#include <vector>

namespace ArcSegmentTests
{
namespace
{
// S (0, 0), E (10, 0), M (5, 2), chord middle (5, 0); length text 4 x 1, sagitta 3 x 1, chord
// 2 x 1, radius 3 x 1; gap 0.1.
class CArcTest : public CSegmentTest
{
protected:
    CArcSegment Arc(int radiusStyle)
    {
        // A 60 degree arc of radius 1000: length 1000 * pi / 3 = 1047.19755, sagitta 1000 * (1 -
        // cos 30) = 133.97460, chord 1000. The grid indices follow in x, y pairs: start (0, 0),
        // middle (1, 1), end (2, 0), chord middle (1, 0). The raster therefore needs three x lines
        // and two y lines.
        CArcSegment arc(1047.19755, 133.97460, 1000, 1000, 0, 0, 1, 1, 2, 0, 1, 0, {2, 1}, {3, 1}, {4, 1},
                        {3, 1});
        // The arc only points at the raster: it must not outlive the fixture, and its
        // StretchRaster moves the lines of m_arc itself.
        arc.m_pRaster = &m_arc;
        arc.m_bRadius = radiusStyle;
        return arc;
    }
    std::vector<std::wstring> Labels(CArcSegment& arc)
    {
        AcGePoint3dArray points;
        arc.GetLabelOutline(points);
        TLabelText texts[3] = {};
        int xs[3] = {}, ys[3] = {}, angles[3] = {};
        arc.GetLabels(texts, xs, ys, angles, m_mapping);
        return {texts[0], texts[1], texts[2]};
    }
    // Compares a run of points beginning at index from. It does not check the array's length, so
    // callers assert that first.
    static void ExpectPoints(const AcGePoint3dArray& points, std::initializer_list<AcGePoint3d> expected,
                             int from)
    {
        int i = from;
        for (const AcGePoint3d& p : expected)
        {
            SCOPED_TRACE(i);
            EXPECT_NEAR_POINT(points[i], p);
            ++i;
        }
    }

    CXYRaster m_arc = Raster({0, 5, 10}, {0, 2});
    const CSketchMapping m_mapping{CRect(0, 0, 800, 800),
                                   AcGeLineSeg3d(AcGePoint3d(-5, -5, 0), AcGePoint3d(15, 15, 0))};
};

TEST_F(CArcTest, SagittaStyleBoxesAndChordLine)
{
    CArcSegment arc = Arc(0);
    AcGePoint3dArray points;
    arc.GetLabelOutline(points);
    // Three boxes of 8 points, each side given by its two ends so that corners repeat, then the
    // chord line: 3 * 8 + 2 = 26.
    ASSERT_EQ(26, points.length());
    // The length box is 4 wide and centred on x = 5, hence 3 to 7, and stands one gap above the
    // arc middle: y = 2.1 to 3.1. The sagitta box stands on the chord in the same way.
    ExpectPoints(points, {{3, 2.1, 0}, {7, 2.1, 0}, {7, 2.1, 0}, {7, 3.1, 0}, {7, 3.1, 0}, {3, 3.1, 0}}, 0);
    ExpectPoints(points,
                 {{3.5, 0.1, 0}, {6.5, 0.1, 0}, {6.5, 0.1, 0}, {6.5, 1.1, 0}, {6.5, 1.1, 0}, {3.5, 1.1, 0}},
                 8);
    // The chord box hangs below the chord, so its outline starts at the upper edge. The text stays
    // upright all the same: (4, -0.1) is its top left corner and (4, -1.1) its bottom left.
    ExpectPoints(points, {{4, -0.1, 0}, {6, -0.1, 0}, {6, -0.1, 0}, {6, -1.1, 0}, {6, -1.1, 0}, {4, -1.1, 0}},
                 16);
    ExpectPoints(points, {{1, 0, 0}, {9, 0, 0}}, 24);
    EXPECT_NEAR_POINT(arc.m_aTextBL[0], AcGePoint3d(3, 2.1, 0));
    EXPECT_NEAR_POINT(arc.m_aTextTL[0], AcGePoint3d(3, 3.1, 0));
    EXPECT_NEAR_POINT(arc.m_aTextBL[2], AcGePoint3d(4, -1.1, 0));
    EXPECT_NEAR_POINT(arc.m_aTextBR[2], AcGePoint3d(6, -1.1, 0));
    EXPECT_NEAR_POINT(arc.m_aTextTL[2], AcGePoint3d(4, -0.1, 0));

    AcGePoint3dArray lines;
    arc.GetExtraLines(lines);
    ASSERT_EQ(2, lines.length());
    ExpectPoints(lines, {{1, 0, 0}, {9, 0, 0}}, 0);
    EXPECT_EQ(3, arc.GetLabelCount());
    EXPECT_EQ(1, arc.GetKind());
    int i[6] = {};
    EXPECT_EQ(2, arc.GetGridIndices(i[0], i[1], i[2], i[3], i[4], i[5]));
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 2, 0}), std::vector<int>(i, i + 6));
}

TEST_F(CArcTest, RadiusStyleBoxAndArrow)
{
    CArcSegment arc = Arc(1);
    AcGePoint3dArray points;
    arc.GetLabelOutline(points);
    ASSERT_EQ(24, points.length());
    // The radius text is turned a quarter to the left: its baseline climbs x = 5 from -1.6 to 1.4,
    // the text width of 3, and its height of 1 reaches to x = 4.
    ExpectPoints(points, {{5, 1.4, 0}, {5, -1.6, 0}, {5, -1.6, 0}, {4, -1.6, 0}, {4, -1.6, 0}, {4, 1.4, 0}},
                 8);
    EXPECT_NEAR_POINT(arc.m_aTextBL[1], AcGePoint3d(5, -1.6, 0));
    EXPECT_NEAR_POINT(arc.m_aTextBR[1], AcGePoint3d(5, 1.4, 0));
    EXPECT_NEAR_POINT(arc.m_aTextTL[1], AcGePoint3d(4, -1.6, 0));
    AcGePoint3dArray lines;
    arc.GetExtraLines(lines);
    ASSERT_EQ(8, lines.length());
    // The shaft comes first, then the three sides of the arrowhead, with its tip at y = 1.8 and
    // its base 0.1 to either side at y = 1.5.
    ExpectPoints(lines,
                 {{5, 1.5, 0},
                  {5, -1.8, 0},
                  {5, 1.8, 0},
                  {5.1, 1.5, 0},
                  {5.1, 1.5, 0},
                  {4.9, 1.5, 0},
                  {4.9, 1.5, 0},
                  {5, 1.8, 0}},
                 0);
    EXPECT_EQ(2, arc.GetLabelCount());
}

TEST_F(CArcTest, LabelTexts)
{
    // Two decimals turn 1047.19755 into 1047.20, and the trailing zero is trimmed.
    m_arc.m_decimals = 2;
    CArcSegment sagitta = Arc(0), radius = Arc(1);
    EXPECT_EQ((std::vector<std::wstring>{L"1047.2", L"f=133.97", L"s=1000"}), Labels(sagitta));
    // The layout passes the inner radius.
    radius.m_dRadius = 94;
    EXPECT_EQ((std::vector<std::wstring>{L"1047.2", L"r=94", L""}), Labels(radius));

    for (CArcSegment* arc : {&sagitta, &radius})
    {
        // In letter mode the sagitta value is shown as a factor of the letter, so 0.25 gives
        // "f=0.25 X a"; letter number 0 is shown as a.
        arc->m_bLetter = 1;
        arc->m_nLetter = 0;
        arc->m_dSagitta = 0.25;
    }
    EXPECT_EQ((std::vector<std::wstring>{L"lga", L"f=0.25 X a", L"a"}), Labels(sagitta));
    sagitta.m_nLetterAngle = 45;
    EXPECT_EQ((std::vector<std::wstring>{L"lga", L"f=0.25 X a", L"a(<45\u00b0)"}), Labels(sagitta));
    EXPECT_EQ((std::vector<std::wstring>{L"lga", L"ra", L""}), Labels(radius));
}

TEST_F(CArcTest, StretchMakesRoomForTheLabels)
{
    // Sagitta style: the chord is long enough, the sagitta is not (2.4 needed, 2 there).
    CArcSegment sagitta = Arc(0);
    CXYRaster expected = m_arc;
    // Factor 1 changes no gap here. In the next call both x indices are 1, so no x gap lies
    // between them and each grows by sqrt(1.2), from 5 to about 5.477, while the y gap goes from 2
    // to 2.4.
    expected.Stretch(0, 1, 0, 0, 1);
    expected.Stretch(1, 1, 1, 0, 1.2);
    // The result is 0 when the grid was stretched and 1 when the arc asked for nothing.
    EXPECT_EQ(0, sagitta.StretchRaster());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(expected.m_xs[i], m_arc.m_xs[i], 1e-9);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(expected.m_ys[i], m_arc.m_ys[i], 1e-9);
    EXPECT_NEAR(2.4, m_arc.m_ys[1] - m_arc.m_ys[0], 1e-9);

    // Radius style: the chord needs 1.9 times the length and sagitta widths.
    m_arc = Raster({0, 5, 10}, {0, 2});
    CArcSegment radius = Arc(1);
    expected = m_arc;
    // 1.9 * (4 + 3) = 13.3 against a chord of 10. The y gap lies outside the range and grows by
    // sqrt(1.33), from 2 to about 2.307.
    expected.Stretch(0, 2, 0, 0, 13.3 / 10);
    expected.Stretch(0, 1, 0, 0, 1);
    EXPECT_EQ(0, radius.StretchRaster());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(expected.m_xs[i], m_arc.m_xs[i], 1e-9);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(expected.m_ys[i], m_arc.m_ys[i], 1e-9);
    EXPECT_NEAR(13.3, m_arc.m_xs[2] - m_arc.m_xs[0], 1e-9);

    // A longer chord (beside a hook too) with room for the sagitta, or a flat one, asks for nothing.
    const struct
    {
        const char* what;
        std::initializer_list<double> xs, ys;
        int flags, style, result;
    } cases[] = {
        {"room everywhere", {0, 10, 20}, {0, 2.5}, 0, 0, 1},
        {"chord at 1.9 widths", {0, 3.8, 7.6}, {0, 2.5}, 0, 0, 0},
        {"beside a hook 2.09 widths", {0, 4, 8}, {0, 2.5}, CSegmentBase::sfFirstAfterHook, 0, 0},
        {"beside a hook a little more", {0, 4.2, 8.4}, {0, 2.5}, CSegmentBase::sfLastBeforeHook, 0, 1},
        {"middle on the chord", {0, 10, 20}, {0, 0.00005}, 0, 0, 1},
        {"no chord", {0, 0, 0}, {0, 2}, 0, 0, 1},
    };
    // For a length text 4 wide the limit is 1.9 * 4 = 7.6, and a chord exactly there still
    // stretches. Beside a hook it is 2.09 * 4 = 8.36, so 8 stretches and 8.4 does not.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // StretchRaster may have moved the lines, so each case starts from a fresh grid.
        m_arc = Raster(c.xs, c.ys);
        CArcSegment arc = Arc(c.style);
        arc.m_nFlags = c.flags;
        EXPECT_EQ(c.result, arc.StretchRaster());
    }
}

TEST_F(CArcTest, SuppressedArcHasNoLabels)
{
    CArcSegment arc = Arc(0);
    arc.m_bSuppressed = 1;
    AcGePoint3dArray points, lines;
    // A leftover point shows that GetLabelOutline empties the array it is given.
    points.append(AcGePoint3d());
    arc.GetLabelOutline(points);
    arc.GetExtraLines(lines);
    EXPECT_EQ(0, points.length());
    EXPECT_EQ(0, lines.length());
    EXPECT_EQ(0, arc.GetLabelCount());
    EXPECT_EQ(0, arc.GetPlaceCount());
    EXPECT_EQ(0, arc.GetMinFreePlaces());
    // On this same grid an arc that is not suppressed stretches for its sagitta, so the 1 comes
    // from the suppression.
    EXPECT_EQ(1, arc.StretchRaster());
    TLabelText texts[3] = {L"x"};
    int xs[3] = {7}, ys[3] = {}, angles[3] = {};
    arc.GetLabels(texts, xs, ys, angles, m_mapping);
    EXPECT_EQ(std::wstring(L"x"), texts[0]);
    EXPECT_EQ(7, xs[0]);
}

TEST_F(CArcTest, CloneIsIndependentAndFollowsItsRaster)
{
    CArcSegment arc = Arc(0);
    arc.m_nLetter = 2;
    AcGePoint3dArray points;
    // Fills the text corners before cloning, so that there are values for the clone to carry over.
    arc.GetLabelOutline(points);
    std::unique_ptr<CSegmentBase> clone(arc.Clone());
    auto* copy = dynamic_cast<CArcSegment*>(clone.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(0, copy->m_bRadius);
    EXPECT_EQ(2, copy->m_nLetter);
    EXPECT_EQ(1, copy->m_nChordMidX);
    EXPECT_EQ(4, copy->m_szLengthText.width);
    EXPECT_NEAR_POINT(copy->m_aTextTL[2], arc.m_aTextTL[2]);
    arc.m_dChord = 1;
    EXPECT_EQ(1000, copy->m_dChord);
    // The clone points at the same raster and follows it: the y gap goes from 2 to 4 and the x
    // gaps grow by sqrt(2), which puts the first corner at about (5.07, 4.1).
    m_arc.Stretch(1, 1, 1, 0, 2);
    AcGePoint3dArray moved;
    copy->GetLabelOutline(moved);
    EXPECT_NEAR_POINT(moved[0], AcGePoint3d(m_arc.m_xs[1] - 2, m_arc.m_ys[1] + 0.1, 0));
}

TEST_F(CArcTest, IndexOutsideTheRasterIsRefused)
{
    AcGePoint3dArray points;
    EXPECT_TRUE(Odbija(
        [&]
        {
            CArcSegment arc = Arc(0);
            arc.m_nMidY = 2;
            arc.GetLabelOutline(points);
        }));
    EXPECT_TRUE(Odbija(
        [&]
        {
            CArcSegment arc = Arc(1);
            arc.m_nChordMidX = -1;
            arc.StretchRaster();
        }));
}
} // namespace
} // namespace ArcSegmentTests
