/*
 * Checks the sloping straight segment, which labels its two projections at a corner and its length
 * along the part. The fixture supplies a raster and a segment on it; a test picks one of 84
 * places, takes the outline and compares points, text corners, exclusion or raster changes with
 * values worked out by hand. The raster lines decide where things are drawn, while the measures
 * given to the segment decide the texts and how wide they are set. Taking the outline also fills
 * the text corners, so it comes before they are read. StretchRaster changes the shared raster, so
 * its tests set the lines anew.
 */
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "testkit/Odbija.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace
{
class CKosiSegmentTest : public CSegmentTest
{
protected:
    // x lines 0, 100; y lines 0, 15, 50. Text height 5; widths 20, 13 and 30.
    CKosiSegment Kosi(int xStart, int yStart, int xEnd, int yEnd, double projX = 100, double projY = 50)
    {
        // The length is sqrt(100 * 100 + 50 * 50) = 111.8. It stays the same when a test passes
        // other projections.
        CKosiSegment s(111.8, projX, projY, xStart, yStart, xEnd, yEnd, STextSize{30, 5}, STextSize{20, 5},
                       STextSize{13, 5});
        s.m_pRaster = &m_kosi;
        return s;
    }
    // Leaves the place set in the segment, so extra lines, labels or a clone taken afterwards
    // belong to the same place.
    AcGePoint3dArray Outline(CKosiSegment& s, int place)
    {
        s.m_nPlace = place;
        AcGePoint3dArray points;
        s.GetLabelOutline(points);
        return points;
    }
    CXYRaster m_kosi = Raster({0, 100}, {0, 15, 50});
};
} // namespace

TEST_F(CKosiSegmentTest, PlaceZeroCornerBoxesAndFrames)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    const AcGePoint3dArray o = Outline(s, 0);
    // Four leg points and three closed boxes of 8 points, in the order horizontal projection,
    // vertical projection, length.
    ASSERT_EQ(28, o.length());
    // The legs leave the corner (100, 0) and make room for both texts inside it: 20 + 5 + 0.5 =
    // 25.5 and 13 + 5 + 0.5 = 18.5, where 0.5 is a tenth of the text height.
    EXPECT_NEAR_POINT(o[0], P(74.5, 0));
    EXPECT_NEAR_POINT(o[1], P(100, 0));
    EXPECT_NEAR_POINT(o[2], P(100, 0));
    EXPECT_NEAR_POINT(o[3], P(100, 18.5));
    // Each box closed, edge after edge.
    for (int box = 0; box < 3; ++box)
        for (int e = 0; e < 4; ++e)
            EXPECT_NEAR_POINT(o[4 + 8 * box + 2 * e + 1], o[4 + 8 * box + (2 * e + 2) % 8]);
    // Label 0's box x 74.5 ... 94.5, y 0.5 ... 5.5; label 1's x 94.5 ... 99.5, y 5.5 ... 18.5.
    for (int k = 4; k < 12; ++k)
    {
        EXPECT_TRUE(o[k].x == 74.5 || o[k].x == 94.5) << k;
        EXPECT_TRUE(std::fabs(o[k].y - 0.5) < 1e-12 || std::fabs(o[k].y - 5.5) < 1e-12) << k;
    }
    for (int k = 12; k < 20; ++k)
    {
        EXPECT_TRUE(std::fabs(o[k].x - 94.5) < 1e-12 || std::fabs(o[k].x - 99.5) < 1e-12) << k;
        EXPECT_TRUE(std::fabs(o[k].y - 5.5) < 1e-12 || std::fabs(o[k].y - 18.5) < 1e-12) << k;
    }
    EXPECT_NEAR_POINT(s.m_aTextBL[0], P(74.5, 0.5));
    EXPECT_NEAR_POINT(s.m_aTextBR[0], P(94.5, 0.5));
    EXPECT_NEAR_POINT(s.m_aTextTL[0], P(74.5, 5.5));
    // The vertical text reads upwards: its baseline is the right edge at x 99.5, running from
    // bottom to top, and its top side faces left.
    EXPECT_NEAR_POINT(s.m_aTextBL[1], P(99.5, 5.5));
    EXPECT_NEAR_POINT(s.m_aTextBR[1], P(99.5, 18.5));
    EXPECT_NEAR_POINT(s.m_aTextTL[1], P(94.5, 5.5));
    // The length box is centred over the middle of the part. Its centre is (50, 25) plus 3 along
    // the left normal, about (48.66, 27.68); half the width of 30 back along the part and half the
    // height down give (36.36, 18.74).
    EXPECT_NEAR_XY(o[20], 36.36, 18.74, 0.01);
    EXPECT_NEAR_XY(o[22], 63.19, 32.16, 0.01);
    EXPECT_NEAR_XY(o[24], 60.96, 36.63, 0.01);
    EXPECT_NEAR_XY(o[26], 34.12, 23.21, 0.01);
    EXPECT_NEAR_POINT(s.m_aTextBL[2], o[20]);
    EXPECT_NEAR_POINT(s.m_aTextBR[2], o[22]);
    EXPECT_NEAR_POINT(s.m_aTextTL[2], o[26]);

    AcGePoint3dArray lines;
    s.GetExtraLines(lines);
    ASSERT_EQ(4, lines.length());
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR_POINT(lines[k], o[k]);
}

TEST_F(CKosiSegmentTest, PlaceTwoLabelsOutside)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    const AcGePoint3dArray o = Outline(s, 2);
    // With the labels outside, the legs are the bare text widths: 100 - 20 = 80 and 13.
    EXPECT_NEAR_POINT(o[0], P(80, 0));
    EXPECT_NEAR_POINT(o[3], P(100, 13));
    for (int k = 4; k < 12; ++k)
        EXPECT_TRUE(std::fabs(o[k].y + 5.5) < 1e-12 || std::fabs(o[k].y + 0.5) < 1e-12) << k;
    for (int k = 12; k < 20; ++k)
        EXPECT_TRUE(std::fabs(o[k].x - 100.5) < 1e-12 || std::fabs(o[k].x - 105.5) < 1e-12) << k;
}

// A moved corner forms a small triangle with the part. The vertical text needs 13 + 0.5 = 13.5,
// which at this slope means 27 in x, more than the 20.5 of the horizontal text. Centred on (50,
// 25) the corner is (50 - 13.5, 25 + 6.75) = (36.5, 31.75). Places 10 to 13 shift it by half the
// remaining room, 36.5 / 2 = 18.25 in x, towards one end or the other.
TEST_F(CKosiSegmentTest, MovedCorners)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    const struct
    {
        int place;
        double x, y;
    } cases[] = {{8, 36.5, 31.75},    {10, 54.75, 40.875}, {12, 18.25, 22.625}, {9, 63.5, 18.25},
                 {11, 81.75, 27.375}, {13, 45.25, 9.125},  {22, 36.5, 31.75},   {83, 45.25, 9.125}};
    // Places go in groups of 14: the remainder picks the corner, the quotient the length label. So
    // 22 = 14 + 8 has the corner of 8 and 83 = 5 * 14 + 13 that of 13.
    for (const auto& c : cases)
    {
        const AcGePoint3dArray o = Outline(s, c.place);
        EXPECT_NEAR_XY(o[1], c.x, c.y, 1e-9) << c.place;
    }
    const AcGePoint3dArray o = Outline(s, 8);
    EXPECT_NEAR_POINT(o[0], P(56.5, 31.75));
    EXPECT_NEAR_POINT(o[3], P(36.5, 18.75));

    // Labels larger than the box: the cut misses an edge, the corner stays at the box corner.
    s.m_dTextWidthY = 60;
    // A text of 60 needs 60.5 in y, more than the 50 there are.
    EXPECT_NEAR_POINT(Outline(s, 8)[1], P(0, 50));
    EXPECT_NEAR_POINT(Outline(s, 9)[1], P(100, 0));
}

// The six groups put the length label at the middle or off it towards one end, and on either side
// of the part. The shift is smaller when both ends have a hook, 0.4133 in place of 0.3666; a hook
// at one end changes nothing.
TEST_F(CKosiSegmentTest, LengthLabelGroups)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    const AcGeVector3d n = AcGeVector3d(-50, 100, 0).normal();
    const struct
    {
        int place, flags;
        double r, side;
    } cases[] = {
        {0, 0, 0.5, 1},
        {14, 0, 0.5, -1},
        {28, 0, 0.3666, 1},
        {42, 0, 0.3666, -1},
        {56, 0, 0.6333, 1},
        {70, 0, 0.6333, -1},
        {83, 0, 0.6333, -1},
        {28, CSegmentBase::sfFirstAfterHook | CSegmentBase::sfLastBeforeHook, 0.4133, 1},
        {70, CSegmentBase::sfFirstAfterHook | CSegmentBase::sfLastBeforeHook, 0.5666, -1},
        {28, CSegmentBase::sfFirstAfterHook, 0.3666, 1},
    };
    for (const auto& c : cases)
    {
        s.m_nFlags = c.flags;
        const AcGePoint3dArray o = Outline(s, c.place);
        // Points 20 and 24 are opposite corners of the length box, so halfway between them is its
        // centre.
        const AcGePoint3d centre = o[20] + (o[24] - o[20]) * 0.5;
        // The centre lies 3 off the part: the gap of 0.5 and half the text height, 2.5.
        const AcGePoint3d expected = P(100 * c.r, 50 * c.r) + n * (c.side * 3);
        EXPECT_NEAR_POINT(centre, expected) << c.place << " flags " << c.flags;
    }
    s.m_nFlags = 0;
    EXPECT_NEAR_XY(Outline(s, 14)[20] + (Outline(s, 14)[24] - Outline(s, 14)[20]) * 0.5, 51.34, 22.32, 0.01);
}

// At place 2 a leg is as long as its text, so the legs show the width used. At a ratio of 5 to 1
// the text of the short projection is narrowed to 0.6, 13 to 7.8 or 20 to 12; at 3 to 1 it keeps
// its full width, whichever projection is the longer.
TEST_F(CKosiSegmentTest, NarrowingOfFlatAndSteepParts)
{
    const struct
    {
        double projX, projY, horizontal, vertical;
    } cases[] = {
        {100, 20, 20, 7.8}, {10, 50, 12, 13}, {150, 50, 20, 13}, {50, 150, 20, 13}, {100, 50, 20, 13},
    };
    for (const auto& c : cases)
    {
        CKosiSegment s = Kosi(0, 0, 1, 2, c.projX, c.projY);
        const AcGePoint3dArray o = Outline(s, 2);
        EXPECT_NEAR(c.horizontal, o[0].distanceTo(o[1]), 1e-12) << c.projX << "/" << c.projY;
        EXPECT_NEAR(c.vertical, o[2].distanceTo(o[3]), 1e-12) << c.projX << "/" << c.projY;
    }
}

TEST_F(CKosiSegmentTest, ReversedPartMirrorsEveryPlace)
{
    CKosiSegment forward = Kosi(0, 0, 1, 2), reversed = Kosi(1, 2, 0, 0);
    // Swapping start and end equals half a turn about the middle of the box, (50, 25). Points keep
    // their index, so the order of the outline is checked too.
    const auto mirror = [](const AcGePoint3d& p) { return P(100 - p.x, 50 - p.y); };
    for (int place = 0; place < 84; ++place)
    {
        const AcGePoint3dArray a = Outline(forward, place), b = Outline(reversed, place);
        ASSERT_EQ(28, b.length());
        for (int k = 0; k < 28; ++k)
            EXPECT_NEAR_POINT(b[k], mirror(a[k])) << "place " << place << " point " << k;
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_NEAR_POINT(reversed.m_aTextBL[k], mirror(forward.m_aTextBL[k])) << place;
            EXPECT_NEAR_POINT(reversed.m_aTextBR[k], mirror(forward.m_aTextBR[k])) << place;
            EXPECT_NEAR_POINT(reversed.m_aTextTL[k], mirror(forward.m_aTextTL[k])) << place;
        }
    }
    const AcGePoint3dArray o = Outline(reversed, 0);
    EXPECT_NEAR_POINT(o[1], P(0, 50));
    EXPECT_NEAR_POINT(o[0], P(25.5, 50));
    EXPECT_NEAR_POINT(o[3], P(0, 31.5));
}

// One call makes one stretch. The flat part needs (0.25 + 13 + 2.5) * 1.2 = 18.9 in y and has 15.
// With the long text the length decides: 1.9 * 60 = 114 over a part of 101.1 gives the factor
// 1.168 for x and y alike. That brings y to 17.5, still short of 18.9, and the result is 0. Beside
// a hook the demands grow by a tenth, 1.9 to 2.09 and 1.2 to 1.32.
TEST_F(CKosiSegmentTest, StretchRaster)
{
    const int hooks = CSegmentBase::sfFirstAfterHook;
    const struct
    {
        const char* what;
        int endY, flags;
        double lengthWidth;
        int result, x2, y1, y2;
        double factor;
    } cases[] = {
        {"all fit", 2, 0, 30, 1, 0, 0, 0, 0},
        {"flat: y only", 1, 0, 30, 0, 0, 0, 1, 1.1 * std::sqrt(18.9 / 15)},
        {"long text: both", 1, 0, 60, 0, 1, 0, 1, 1.1 * std::sqrt(1.9 * 60 / std::sqrt(10225.0))},
        {"long text beside a hook", 1, hooks, 60, 0, 1, 0, 1,
         1.1 * std::sqrt(2.09 * 60 / std::sqrt(10225.0))},
        {"beside a hook y needs 1.32", 1, CSegmentBase::sfLastBeforeHook, 30, 0, 0, 0, 1,
         1.1 * std::sqrt((0.25 + 13 + 2.5) * 1.32 / 15)},
    };
    for (const auto& c : cases)
    {
        m_kosi = Raster({0, 100}, {0, 15, 50});
        CKosiSegment s = Kosi(0, 0, 1, c.endY);
        s.m_nFlags = c.flags;
        s.m_dTextWidth = c.lengthWidth;
        CXYRaster expected = m_kosi;
        // Where x2 is 0 the x range is empty and y alone is stretched. The expected lines come
        // from the raster's own Stretch, so the test checks the chosen range and factor, not the
        // stretching.
        if (c.result == 0) expected.Stretch(0, c.x2, c.y1, c.y2, c.factor);
        EXPECT_EQ(c.result, s.StretchRaster()) << c.what;
        for (int i = 0; i < m_kosi.m_xs.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(expected.m_xs[i], m_kosi.m_xs[i]) << c.what << " x" << i;
        for (int i = 0; i < m_kosi.m_ys.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(expected.m_ys[i], m_kosi.m_ys[i]) << c.what << " y" << i;
    }
    EXPECT_NEAR(1.234, 1.1 * std::sqrt(18.9 / 15), 1e-3);
    EXPECT_NEAR(1.168, 1.1 * std::sqrt(1.9 * 60 / std::sqrt(10225.0)), 1e-3);
    EXPECT_NEAR(1.225, 1.1 * std::sqrt(2.09 * 60 / std::sqrt(10225.0)), 1e-3);

    // A part of zero length asks for nothing.
    m_kosi = Raster({0, 100}, {0, 15, 50});
    CKosiSegment point = Kosi(0, 0, 0, 0);
    EXPECT_EQ(1, point.StretchRaster());
    // The text is 30 wide and the part has no length, yet the lines stay where they were.
    EXPECT_EQ(100, m_kosi.m_xs[1]);
}

// The left edge of label 1's box is at x 94.5, where the part is at y 47.25. The box starts at y
// 5.5, so a width of 41.75 brings its corner exactly onto the part, one touch; one unit more and
// the part crosses the left and the top edge.
TEST_F(CKosiSegmentTest, PlaceExcludedByTwoCrossingsNotByATouch)
{
    const struct
    {
        int place;
        double widthY;
        int excluded;
    } cases[] = {
        {0, 13, 0},    // clear of the part
        {0, 41.75, 0}, // the corner of label 1's box touches the part
        {0, 42.75, 1}, // the part runs through the box
        {1, 13, 0},    //
        {1, 50, 1},    // label 1 at the far corner reaching across the part
    };
    for (const auto& c : cases)
    {
        CKosiSegment s = Kosi(0, 0, 1, 2);
        s.m_dTextWidthY = c.widthY;
        s.m_nPlace = c.place;
        EXPECT_EQ(c.excluded, s.IsPlaceExcluded()) << c.place << " " << c.widthY;
    }
}

TEST_F(CKosiSegmentTest, EvaluatesTheFirst28Places)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    const ClGePolyline3d empty;
    s.EvaluatePlaces(empty, empty, 1);
    // Nothing else in the sketch: the first 28 are free unless excluded, then testing stops.
    CKosiSegment probe = Kosi(0, 0, 1, 2);
    // The probe works out the exclusion separately, so the stored results of the evaluated segment
    // aren't compared with themselves.
    int free = 0;
    for (int k = 0; k < 28; ++k)
    {
        probe.m_nPlace = k;
        const int excluded = probe.IsPlaceExcluded();
        EXPECT_EQ(excluded, s.m_aPlaces[k].bNotTested) << k;
        EXPECT_EQ(!excluded, s.m_aPlaces[k].bFree) << k;
        free += s.m_aPlaces[k].bFree;
        if (!excluded)
        {
            // The joint extents hold the whole 28-point outline.
            const AcGePoint3dArray o = Outline(probe, k);
            double low = o[0].x, high = o[0].x;
            for (int i = 0; i < o.length(); ++i)
                low = std::min(low, o[i].x), high = std::max(high, o[i].x);
            EXPECT_GE(s.m_aPlaces[k].dWidth + 1e-9, high - low) << k;
        }
    }
    // Six free places are the minimum the segment asks for. The first 28 supply them, so the
    // search has no reason to go on and the other 56 stay untested.
    EXPECT_GE(free, 6);
    for (int k = 28; k < 84; ++k)
        EXPECT_EQ(1, s.m_aPlaces[k].bNotTested) << k;
}

TEST_F(CKosiSegmentTest, LabelsCountsCloneAndSuppression)
{
    CKosiSegment s = Kosi(0, 0, 1, 2);
    EXPECT_EQ(3, s.GetKind());
    EXPECT_EQ(84, s.GetPlaceCount());
    EXPECT_EQ(6, s.GetMinFreePlaces());
    EXPECT_EQ(28, s.GetMinTestedPlaces());
    EXPECT_EQ(3, s.GetLabelCount());
    int xs, ys, xm, ym, xe, ye;
    EXPECT_EQ(1, s.GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(0, xs);
    EXPECT_EQ(0, ys);
    // A straight part has no middle point: the return value is 1 and both middle indices are -1.
    EXPECT_EQ(-1, xm);
    EXPECT_EQ(-1, ym);
    EXPECT_EQ(1, xe);
    EXPECT_EQ(2, ye);

    Outline(s, 5);
    const CSketchMapping mapping(CRect(0, 0, 800, 800),
                                 AcGeLineSeg3d(AcGePoint3d(-10, -10, 0), AcGePoint3d(110, 60, 0)));
    TLabelText texts[3];
    int x[3], y[3], angles[3];
    s.GetLabels(texts, x, y, angles, mapping);
    EXPECT_EQ(CString(texts[0]), m_kosi.FormatLength(100, -100));
    EXPECT_EQ(CString(texts[1]), m_kosi.FormatLength(50, -100));
    EXPECT_EQ(CString(texts[2]), m_kosi.FormatLength(111.8, -100));
    EXPECT_EQ(0, angles[0]);
    // Angles are in tenths of a degree, so 900 is a text turned upright.
    EXPECT_EQ(900, angles[1]);

    std::unique_ptr<CSegmentBase> copy(s.Clone());
    auto* kosi = dynamic_cast<CKosiSegment*>(copy.get());
    ASSERT_NE(nullptr, kosi);
    // The place, the projections, the widths and the corners filled by the outline all have to
    // come along, or the copy would draw its labels elsewhere.
    EXPECT_EQ(5, kosi->m_nPlace);
    EXPECT_EQ(50, kosi->m_dProjY);
    EXPECT_EQ(13, kosi->m_dTextWidthY);
    EXPECT_EQ(30, kosi->m_dTextWidth);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR_POINT(s.m_aTextBL[k], kosi->m_aTextBL[k]);
    AcGePoint3dArray a, b;
    s.GetLabelOutline(a);
    kosi->GetLabelOutline(b);
    ASSERT_EQ(a.length(), b.length());

    s.m_bSuppressed = 1;
    EXPECT_EQ(0, s.GetPlaceCount());
    EXPECT_EQ(0, s.GetLabelCount());
    EXPECT_EQ(0, s.GetMinFreePlaces());
    EXPECT_EQ(0, s.GetMinTestedPlaces());
    EXPECT_EQ(0, s.IsPlaceExcluded());
    AcGePoint3dArray points;
    s.GetLabelOutline(points);
    EXPECT_TRUE(points.isEmpty());
    s.GetExtraLines(points);
    EXPECT_TRUE(points.isEmpty());
    m_kosi.m_xs[1] = 1;
    EXPECT_EQ(1, s.StretchRaster());
    EXPECT_EQ(1, m_kosi.m_xs[1]);
}

TEST_F(CKosiSegmentTest, BadIndicesThrow)
{
    AcGePoint3dArray points;
    EXPECT_TRUE(Odbija([&] { Kosi(0, 0, 2, 2).GetLabelOutline(points); }));
    EXPECT_TRUE(Odbija([&] { Kosi(0, 0, 1, 3).StretchRaster(); }));
    // The nearest values outside the valid places 0 to 83.
    for (int place : {-1, 84})
        EXPECT_TRUE(Odbija(
            [&]
            {
                CKosiSegment s = Kosi(0, 0, 1, 2);
                Outline(s, place);
            }))
            << place;
}

// The three texts of a measured piece: the length agrees with its projections within the rounding.
TEST_F(CKosiSegmentTest, ProjectionsAgreeWithTheLength)
{
    // With two decimals the length sqrt(5184 + 484) = 75.286 reads 75.29, while whole numbers show
    // no zeros: 72 and 22. The raster box is still 100 by 50, so the texts must come from the
    // measures and not from the drawn size.
    m_kosi.m_decimals = 2;
    CKosiSegment s(std::hypot(72.0, 22.0), 72, 22, 0, 0, 1, 2, STextSize{30, 5}, STextSize{20, 5},
                   STextSize{13, 5});
    s.m_pRaster = &m_kosi;
    Outline(s, 0);
    const CSketchMapping mapping(CRect(0, 0, 800, 800),
                                 AcGeLineSeg3d(AcGePoint3d(-10, -10, 0), AcGePoint3d(110, 60, 0)));
    TLabelText texts[3];
    int x[3], y[3], angles[3];
    s.GetLabels(texts, x, y, angles, mapping);
    EXPECT_EQ(CString(L"72"), CString(texts[0]));
    EXPECT_EQ(CString(L"22"), CString(texts[1]));
    EXPECT_EQ(CString(L"75.29"), CString(texts[2]));
}
