/*
 * Checks the arc segment that labels the two projections of its chord besides the arc's own
 * measures, in a sagitta style and a radius style. The fixture puts one arc from (0, 0) to (20,
 * 12) on a small raster; a test builds a segment over it, picks a label place and compares
 * outline, texts, exclusion or the stretched raster with numbers worked out by hand or with
 * CArcSegment. The outline is taken before the labels are read, since it depends on the chosen
 * place. Segments point to the fixture's raster, so a stretch changes it for the whole test and
 * the lines are set anew between cases.
 */
#include "report/SpecGeom/KosiArcSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "host/ge/AcGeCircArc3d.h"
#include "testkit/Odbija.h"

#include <cmath>
#include <memory>

namespace KosiArcSegmentTests
{
namespace
{
// S (0, 0), E (20, 12), C (10, 6), M = C + 3 n with n the left normal of S-E.
const AcGeVector3d kNormal = AcGeVector3d(-12, 20, 0).normal();
const AcGePoint3d kM = P(10, 6) + kNormal * 3;

class CKosiArcSegmentTest : public CSegmentTest
{
protected:
    // Texts 1 high; projections 3 and 2 wide, sagitta 3, length 4, chord 2, radius 3.
    CKosiArcSegment Arc(bool radius, STextSize projY = STextSize{2, 1}, STextSize length = STextSize{4, 1})
    {
        // The measures fit the raster: the chord is sqrt(400 + 144) = 23.3 and the radius (136 +
        // 9) / 6 = 24.2.
        CKosiArcSegment s(25.1, 3, 20, 12, 23.3, 24.2, 0, 0, 1, 2, 3, 3, 2, 1, STextSize{3, 1}, projY,
                          STextSize{3, 1}, length, STextSize{2, 1}, STextSize{3, 1});
        // The segment is returned by value but keeps pointing to the fixture's raster, which
        // outlives it.
        s.m_pRaster = &m_arc;
        s.m_bRadius = radius;
        return s;
    }
    // The place stays set in the segment afterwards; later calls on the same segment work with it.
    static AcGePoint3dArray Outline(CKosiArcSegment& s, int place)
    {
        s.m_nPlace = place;
        AcGePoint3dArray points;
        s.GetLabelOutline(points);
        return points;
    }
    // x lines S, M, C, E; y lines S, C, M, E.
    CXYRaster m_arc = Raster({0, kM.x, 10, 20}, {0, 6, kM.y, 12});
    const CSketchMapping m_mapping{CRect(0, 0, 1000, 1000),
                                   AcGeLineSeg3d(AcGePoint3d(-5, -5, 0), AcGePoint3d(25, 25, 0))};
};
} // namespace

TEST_F(CKosiArcSegmentTest, ProjectionCornerPlaces)
{
    CKosiArcSegment s = Arc(false);
    AcGePoint3dArray o = Outline(s, 0);
    // Points 0 to 3 are the two legs, 4 to 11 and 12 to 19 the boxes of their labels. With both
    // labels inside the corner (20, 0), a leg is as long as its text plus the other text's height
    // and a gap of 0.1: 3 + 1 + 0.1 = 4.1 and 2 + 1 + 0.1 = 3.1.
    EXPECT_NEAR_XY(o[0], 15.9, 0, 1e-12);
    EXPECT_NEAR_XY(o[1], 20, 0, 1e-12);
    EXPECT_NEAR_XY(o[3], 20, 3.1, 1e-12);
    // Label 0's box x 15.9 ... 18.9, y 0.1 ... 1.1; label 1's x 18.9 ... 19.9, y 1.1 ... 3.1.
    EXPECT_NEAR_XY(o[4], 18.9, 0.1, 1e-12);
    EXPECT_NEAR_XY(o[8], 15.9, 1.1, 1e-12);
    EXPECT_NEAR_XY(o[12], 19.9, 1.1, 1e-12);
    EXPECT_NEAR_XY(o[16], 18.9, 3.1, 1e-12);

    o = Outline(s, 3);
    // Here the labels lie outside the corner (0, 12), so they don't get in each other's way and
    // the legs are just the text widths, 3 and 2.
    EXPECT_NEAR_XY(o[0], 3, 12, 1e-12);
    EXPECT_NEAR_XY(o[1], 0, 12, 1e-12);
    EXPECT_NEAR_XY(o[3], 0, 10, 1e-12);
    for (int k = 4; k < 12; ++k)
        EXPECT_TRUE(std::fabs(o[k].y - 12.1) < 1e-12 || std::fabs(o[k].y - 13.1) < 1e-12) << k;
    for (int k = 12; k < 20; ++k)
        EXPECT_TRUE(std::fabs(o[k].x + 1.1) < 1e-12 || std::fabs(o[k].x + 0.1) < 1e-12) << k;

    // Moved corners: the y shift 2.1 beats the x shift 3.1.
    o = Outline(s, 8);
    // The chord rises 0.6 per unit, so a y shift of 2.1 means 2.1 / 0.6 = 3.5 in x, more than the
    // 3.1 needed there. Centred on C this gives x = 10 - 1.75 = 8.25 and y = 6 + 1.05 = 7.05.
    EXPECT_NEAR_XY(o[1], 8.25, 7.05, 1e-9);
    EXPECT_NEAR_XY(o[3], 8.25, 5.05, 1e-9);
    // The same corner triangle on the other side of the chord, moved half of the remaining 8.25
    // towards E: its centre is at x = 14.125 and its corner at 14.125 + 1.75 = 15.875.
    EXPECT_NEAR_XY(Outline(s, 11)[1], 15.875, 7.425, 1e-9);
    // The projection widths are used as measured, however flat the chord.
    s.m_dProjY = 1;
    EXPECT_NEAR_XY(Outline(s, 0)[3], 20, 3.1, 1e-12);
}

// The sagitta style has 4 leg points, five boxes of 8 and a chord line of 2, together 46. The
// radius style has 4, four boxes of 8 and an arrow of 8, together 44.
TEST_F(CKosiArcSegmentTest, OutlinesAndCountsByStyle)
{
    const struct
    {
        bool radius;
        int points, labels, minFree;
    } cases[] = {{false, 46, 5, 4}, {true, 44, 4, 3}};
    for (const auto& c : cases)
    {
        CKosiArcSegment s = Arc(c.radius);
        for (int place = 0; place < 14; ++place)
            EXPECT_EQ(c.points, Outline(s, place).length()) << c.radius << " " << place;
        EXPECT_EQ(c.labels, s.GetLabelCount());
        EXPECT_EQ(14, s.GetPlaceCount());
        EXPECT_EQ(c.minFree, s.GetMinFreePlaces());
        EXPECT_EQ(14, s.GetMinTestedPlaces());
        EXPECT_EQ(2, s.GetKind());
        // The legs, then the chord line (2 points) or the radius arrow (8).
        AcGePoint3dArray lines;
        s.m_nPlace = 5;
        s.GetExtraLines(lines);
        const AcGePoint3dArray o = Outline(s, 5);
        ASSERT_EQ(c.radius ? 12 : 6, lines.length());
        for (int k = 0; k < 4; ++k)
            EXPECT_LE(lines[k].distanceTo(o[k]), 0);
        // The line or arrow closes the outline, so it is compared counting from the end: for 46
        // points and 6 lines, line point 4 is outline point 44.
        for (int k = 4; k < lines.length(); ++k)
            EXPECT_LE(lines[k].distanceTo(o[o.length() - lines.length() + k]), 0);
    }
    CKosiArcSegment s = Arc(false);
    AcGePoint3dArray points;
    EXPECT_TRUE(Odbija([&] { Outline(s, 14); }));
    EXPECT_TRUE(Odbija([&] { Outline(s, -1); }));
}

// The arc labels sit where an arc segment of the same arc puts them, in both styles.
TEST_F(CKosiArcSegmentTest, ArcLabelsAgreeWithTheArcSegment)
{
    for (bool radius : {false, true})
    {
        SCOPED_TRACE(radius ? "radius style" : "sagitta style");
        CKosiArcSegment kosi = Arc(radius);
        CArcSegment arc(25.1, 3, 23.3, 24.2, 0, 0, 1, 2, 3, 3, 2, 1, STextSize{2, 1}, STextSize{3, 1},
                        STextSize{4, 1}, STextSize{3, 1});
        arc.m_pRaster = &m_arc;
        arc.m_bRadius = radius;
        const AcGePoint3dArray k = Outline(kosi, 6);
        AcGePoint3dArray a;
        arc.GetLabelOutline(a);
        // The first 20 points are the legs and the two projection boxes, which the plain arc
        // segment doesn't have. For the same reason its label i is label 2 + i here.
        ASSERT_EQ(k.length(), 20 + a.length());
        for (int i = 0; i < a.length(); ++i)
            EXPECT_LE(k[20 + i].distanceTo(a[i]), 0) << i;

        TLabelText kt[5], at[3];
        int kx[5], ky[5], ka[5], ax[3], ay[3], aa[3];
        kosi.GetLabels(kt, kx, ky, ka, m_mapping);
        arc.GetLabels(at, ax, ay, aa, m_mapping);
        for (int i = 0; i < arc.GetLabelCount(); ++i)
        {
            EXPECT_EQ(CString(at[i]), CString(kt[2 + i])) << i;
            EXPECT_EQ(ax[i], kx[2 + i]) << i;
            EXPECT_EQ(ay[i], ky[2 + i]) << i;
            // The radius frame runs the other way round; its truncated escapement may differ by a
            // tenth of a degree.
            EXPECT_NEAR(aa[i], ka[2 + i], radius && i == 1 ? 1 : 0) << i;
        }
        EXPECT_EQ(CString(kt[0]), m_arc.FormatLength(20, -100));
        EXPECT_EQ(CString(kt[1]), m_arc.FormatLength(12, -100));
    }
}

TEST_F(CKosiArcSegmentTest, PlaceExcludedByTwoCrossingsNotByATouch)
{
    // Label 1's box at place 0 runs up x 18.9 ... 19.9 from y 1.1; the arc rises there towards E.
    const AcGeCircArc3d circle(P(0, 0), kM, P(20, 12));
    const AcGePoint3d c = circle.center();
    const double r = circle.radius();
    // The arc bulges to the upper left and its centre lies below it, so the positive root is the
    // one on the arc. At x = 18.9, the left edge of label 1's box, it gives about 11.93.
    const double yOnArc = c.y + std::sqrt(r * r - (18.9 - c.x) * (18.9 - c.x));
    const struct
    {
        const char* what;
        int place;
        double widthY;
        int excluded;
    } cases[] = {
        {"clear of the arc", 0, 2, 0},
        {"its corner on the arc", 0, yOnArc - 1.1, 0},
        {"the arc through the box", 0, yOnArc - 1.1 + 0.2, 1},
        {"reaching past the arc's end", 0, 12, 1},
    };
    // The text runs upwards, so its width sets the top of the box. A width of yOnArc - 1.1, about
    // 10.83, puts the upper left corner on the arc, one touch; 0.2 more and the arc enters and
    // leaves the box.
    for (const auto& t : cases)
    {
        CKosiArcSegment s = Arc(false, STextSize{t.widthY, 1});
        s.m_nPlace = t.place;
        EXPECT_EQ(t.excluded, s.IsPlaceExcluded()) << t.what;
    }
    CKosiArcSegment s = Arc(false, STextSize{12, 1});
    // This width is excluded in the table above, so the 0 comes from the suppression alone.
    s.m_bSuppressed = 1;
    EXPECT_EQ(0, s.IsPlaceExcluded());

    // The place search skips the excluded places and tests all 14.
    CKosiArcSegment search = Arc(false);
    const ClGePolyline3d empty;
    search.EvaluatePlaces(empty, empty, 1);
    for (int place = 0; place < 14; ++place)
    {
        search.m_nPlace = place;
        EXPECT_EQ(search.IsPlaceExcluded(), search.m_aPlaces[place].bNotTested) << place;
    }
}

TEST_F(CKosiArcSegmentTest, StretchRaster)
{
    // A factor of 0 in the table stands for no stretch. Result 1 means the texts fit, 0 that the
    // raster was stretched. In the radius style the two texts need 20 + 3 = 23 along the chord of
    // 23.32; 1.9 times that gives a factor of about 1.87, and beside a hook a tenth more, 2.06.
    const double c = std::hypot(20.0, 12.0);
    const struct
    {
        const char* what;
        bool radius;
        STextSize length;
        int flags, result;
        double chordFactor, sagittaFactor;
    } cases[] = {
        {"all fits", false, {4, 1}, 0, 1, 0, 0},
        // F = 3 * 0.2 + 2.1 * 2 = 4.8 over a sagitta of 3.
        {"a taller length text: the sagitta", false, {4, 2}, 0, 0, 0, 1.1 * 4.8 / 3},
        {"radius style: the length and sagitta widths", true, {20, 1}, 0, 0, 1.9 * 23 / c, 0},
        {"beside a hook", true, {20, 1}, CSegmentBase::sfLastBeforeHook, 0, 2.09 * 23 / c, 0},
    };
    for (const auto& t : cases)
    {
        SCOPED_TRACE(t.what);
        m_arc = Raster({0, kM.x, 10, 20}, {0, 6, kM.y, 12});
        CKosiArcSegment s = Arc(t.radius, STextSize{2, 1}, t.length);
        s.m_nFlags = t.flags;
        CXYRaster expected = m_arc;
        // The order counts, because a later stretch works on lines already moved: chord, then its
        // halves, then the sagitta between lines M and C.
        if (t.chordFactor > 0) expected.Stretch(0, 3, 0, 3, t.chordFactor);
        if (t.result == 0)
        {
            // The halves of the chord balanced about C: equal, so factors of 1.
            expected.Stretch(0, 2, 0, 0, 1);
            expected.Stretch(0, 0, 0, 1, 1);
        }
        if (t.sagittaFactor > 0) expected.Stretch(1, 2, 2, 1, t.sagittaFactor);
        EXPECT_EQ(t.result, s.StretchRaster());
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(expected.m_xs[i], m_arc.m_xs[i], 1e-12) << "x" << i;
            EXPECT_NEAR(expected.m_ys[i], m_arc.m_ys[i], 1e-12) << "y" << i;
        }
    }
    EXPECT_NEAR(1.76, 1.1 * 4.8 / 3, 1e-12);

    // A chord of zero length asks for nothing.
    m_arc = Raster({0, kM.x, 10, 20}, {0, 6, kM.y, 12});
    // Start and end share their raster lines. Even a length text 40 wide must not lead to a
    // stretch, as there is no chord to measure it against.
    CKosiArcSegment point(1, 1, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 2, 1, STextSize{3, 1}, STextSize{2, 1},
                          STextSize{3, 1}, STextSize{40, 1}, STextSize{2, 1}, STextSize{3, 1});
    point.m_pRaster = &m_arc;
    EXPECT_EQ(1, point.StretchRaster());
    EXPECT_EQ(20, m_arc.m_xs[3]);
}

TEST_F(CKosiArcSegmentTest, CloneAndSuppression)
{
    CKosiArcSegment s = Arc(false);
    // Taking the outline first gives the segment a place and text corners, so the clone is checked
    // for computed state and not just for what the constructor was given.
    Outline(s, 7);
    std::unique_ptr<CSegmentBase> copy(s.Clone());
    auto* kosi = dynamic_cast<CKosiArcSegment*>(copy.get());
    ASSERT_NE(nullptr, kosi);
    EXPECT_EQ(7, kosi->m_nPlace);
    EXPECT_EQ(0, kosi->m_bRadius);
    EXPECT_EQ(20, kosi->m_dProjX);
    EXPECT_EQ(12, kosi->m_dProjY);
    EXPECT_EQ(2, kosi->m_nChordMidX);
    EXPECT_EQ(2, kosi->m_szProjYText.width);
    for (int k = 0; k < 5; ++k)
        EXPECT_LE(kosi->m_aTextBL[k].distanceTo(s.m_aTextBL[k]), 0) << k;
    int xs, ys, xm, ym, xe, ye;
    EXPECT_EQ(2, s.GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(1, xm);
    EXPECT_EQ(2, ym);
    EXPECT_EQ(3, xe);

    s.m_bSuppressed = 1;
    EXPECT_EQ(0, s.GetPlaceCount());
    EXPECT_EQ(0, s.GetLabelCount());
    EXPECT_EQ(0, s.GetMinFreePlaces());
    EXPECT_EQ(0, s.GetMinTestedPlaces());
    AcGePoint3dArray lines;
    s.GetExtraLines(lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(1, s.StretchRaster());
}
} // namespace KosiArcSegmentTests
