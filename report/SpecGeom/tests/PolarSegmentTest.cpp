/*
 * Checks an inclined segment that also marks the bend between the previous part and itself. The
 * outline holds the four edges of the length label first, as eight points, and then the lines of
 * the mark: two strokes, or a square when the angle reads 90. The extra lines repeat only the
 * mark, and the small labels give the angle text. Tests set a place through a helper that fetches
 * the outline, and this also refreshes the stored frames read afterwards. Expected positions come
 * from the geometry of a bend at (100, 0).
 */
#include "report/SpecGeom/PolarSegment.h"
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "testkit/Odbija.h"

#include <cmath>
#include <memory>

namespace PolarSegmentTests
{
namespace
{
class CPolarSegmentTest : public CSegmentTest
{
protected:
    // The previous part (0, 0)-(100, 0), this one (100, 0)-(200, 50); length text 30 x 5, angle
    // text 12 x 3.
    CPolarSegment Polar(double angle = 153.43, STextSize angleText = STextSize{12, 3})
    {
        // The indices name the start and end node of this part, then those of the previous one.
        // The values fit the geometry: hypot(100, 50) = 111.8, and the angle between the parts is
        // 180 - 26.57 = 153.43.
        CPolarSegment s(111.8, angle, 1, 0, 2, 1, 0, 0, 1, 0, STextSize{30, 5}, angleText);
        // The segment keeps a pointer to the fixture's raster. Tests that assign new values to
        // m_polar keep its address, so the pointer stays valid.
        s.m_pRaster = &m_polar;
        return s;
    }
    // The previous part (0, 0)-(100, 0), this one (100, 0)-(100, 50).
    CPolarSegment Upright(double angle)
    {
        // The angle is passed on its own and not derived from the nodes, so this upright part can
        // carry 89.5 while its geometry stays at 90.
        CPolarSegment s(50, angle, 1, 0, 1, 1, 0, 0, 1, 0, STextSize{30, 5}, STextSize{12, 3});
        s.m_pRaster = &m_polar;
        return s;
    }
    static AcGePoint3dArray Outline(CPolarSegment& s, int place)
    {
        // The place has to be set before the outline is asked for, as it decides where the box
        // goes; the segment keeps both the place and the new frame.
        s.m_nPlace = place;
        AcGePoint3dArray points;
        s.GetLabelOutline(points);
        return points;
    }
    CXYRaster m_polar = Raster({0, 100, 200}, {0, 50});
    // 200 by 100 world units on 2000 by 1000 pixels, so one unit is 10 pixels on both axes.
    const CSketchMapping m_mapping{CRect(0, 0, 2000, 1000),
                                   AcGeLineSeg3d(AcGePoint3d(0, -50, 0), AcGePoint3d(200, 50, 0))};
};
} // namespace

TEST_F(CPolarSegmentTest, LengthBoxesOnBothSides)
{
    CPolarSegment s = Polar();
    AcGePoint3dArray o = Outline(s, 0);
    // Eight points for the box and four for the two strokes; the even points below 8 are the box
    // corners.
    ASSERT_EQ(12, o.length());
    // From the middle (150, 25) go back 15 along (0.894, 0.447) and 0.5 to the left: 150 - 13.42 -
    // 0.22 = 136.36 and 25 - 6.71 + 0.45 = 18.74.
    EXPECT_NEAR_XY(o[0], 136.36, 18.74, 0.01);
    EXPECT_NEAR_XY(o[2], 163.19, 32.16, 0.01);
    EXPECT_NEAR_XY(o[4], 160.96, 36.63, 0.01);
    EXPECT_NEAR_XY(o[6], 134.12, 23.21, 0.01);
    EXPECT_NEAR_XY(s.m_aTextBL[0], 136.36, 18.74, 0.01);
    EXPECT_NEAR_XY(s.m_aTextBR[0], 163.19, 32.16, 0.01);
    EXPECT_NEAR_XY(s.m_aTextTL[0], 134.12, 23.21, 0.01);

    o = Outline(s, 1);
    // On the other side the outline starts at the near edge while the base line is the far one, so
    // o[0] is the top-left corner of the text and o[6] its bottom-left.
    EXPECT_NEAR_XY(o[0], 136.81, 17.84, 0.01);
    EXPECT_NEAR_XY(o[2], 163.64, 31.26, 0.01);
    EXPECT_NEAR_XY(o[4], 165.88, 26.79, 0.01);
    EXPECT_NEAR_XY(o[6], 139.04, 13.37, 0.01);
    EXPECT_NEAR_XY(s.m_aTextBL[0], 139.04, 13.37, 0.01);
    EXPECT_NEAR_XY(s.m_aTextBR[0], 165.88, 26.79, 0.01);
    EXPECT_NEAR_XY(s.m_aTextTL[0], 136.81, 17.84, 0.01);

    // Places 2 ... 5 before and after the middle; between two hooks nearer it.
    const struct
    {
        int place, flags;
        // r is the position of the label's middle along the segment, side is 1 for the left of the
        // running direction and -1 for the right.
        double r, side;
    } cases[] = {
        {2, 0, 0.3666, 1},
        {3, 0, 0.3666, -1},
        {4, 0, 0.6333, 1},
        {5, 0, 0.6333, -1},
        {2, CSegmentBase::sfFirstAfterHook | CSegmentBase::sfLastBeforeHook, 0.4133, 1},
        {5, CSegmentBase::sfFirstAfterHook | CSegmentBase::sfLastBeforeHook, 0.5666, -1},
    };
    const AcGeVector3d n = AcGeVector3d(-50, 100, 0).normal();
    for (const auto& c : cases)
    {
        s.m_nFlags = c.flags;
        o = Outline(s, c.place);
        // o[0] and o[4] are opposite corners, so halfway between them is the middle of the box,
        // whichever edge the outline starts with.
        const AcGePoint3d centre = o[0] + (o[4] - o[0]) * 0.5;
        // The middle lies 3 from the segment: gap 0.5 and half the text height, 2.5.
        EXPECT_LE(centre.distanceTo(P(100 + 100 * c.r, 50 * c.r) + n * (c.side * 3)), 1e-9) << c.place;
    }
}

TEST_F(CPolarSegmentTest, AngleMarkAndLabel)
{
    CPolarSegment s = Polar();
    const AcGePoint3dArray o = Outline(s, 0);
    ASSERT_EQ(12, o.length());
    // The strokes continue both parts beyond the vertex (100, 0), from 0.75 to 2.75 away from it.
    // This part runs on backwards to the lower left, the previous one forwards along x.
    EXPECT_NEAR_XY(o[8], 99.33, -0.34, 0.01);
    EXPECT_NEAR_XY(o[9], 97.54, -1.23, 0.01);
    EXPECT_NEAR_XY(o[10], 100.75, 0, 1e-9);
    EXPECT_NEAR_XY(o[11], 102.75, 0, 1e-9);
    AcGePoint3dArray lines;
    s.GetExtraLines(lines);
    ASSERT_EQ(4, lines.length());
    for (int k = 0; k < 4; ++k)
        EXPECT_LE(lines[k].distanceTo(o[8 + k]), 1e-12);

    // Not upright: on a device context 0.5 from the vertex, in model space 2.0.
    const AcGeVector3d v(0.2297, -0.9733, 0), w(-0.9733, -0.2297, 0);
    for (int forDevice : {1, 0})
    {
        const double D = forDevice ? 0.5 : 2.0;
        TLabelText texts[1];
        int x[1], y[1], angles[1];
        ASSERT_EQ(1, s.GetSmallLabels(texts, x, y, angles, m_mapping, 0.55, forDevice));
        EXPECT_EQ(CString(L"153\u00b0"), CString(texts[0]));
        const AcGePoint3d Q = P(100, 0) + v * D;
        // The base line is centred on Q, 6 to either side for the width of 12, and the height of 3
        // goes further out along v.
        AcGePoint3d bl = Q - w * 6, br = Q + w * 6, tl = bl + v * 3;
        if (forDevice)
        {
            EXPECT_NEAR_XY(bl, 105.95, 0.89, 0.01);
            EXPECT_NEAR_XY(br, 94.27, -1.86, 0.01);
            EXPECT_NEAR_XY(tl, 106.64, -2.03, 0.01);
        }
        CPoint origin;
        int escapement = 0;
        // The expected corners pass through the same upside-down rule as other texts, so the
        // result may start at a different corner than tl.
        TextPlacement(m_mapping.ToDevice(bl), m_mapping.ToDevice(br), m_mapping.ToDevice(tl), origin,
                      escapement);
        // v and w are rounded to four digits and device points are whole pixels, so a pixel and
        // two tenths of a degree are allowed.
        EXPECT_NEAR(origin.x, x[0], 1) << forDevice;
        EXPECT_NEAR(origin.y, y[0], 1) << forDevice;
        EXPECT_NEAR(escapement, angles[0], 2) << forDevice;
    }
}

TEST_F(CPolarSegmentTest, StrokeLengthByAngle)
{
    // o = 5; the range ends on both sides.
    const struct
    {
        // The lower end belongs to its range: 60 gives 1.5, 99 gives 1.65 and 120 gives 2.0. Zero
        // is the exception, with 2.0 where 0.01 gives 1.25.
        double angle, stroke;
    } cases[] = {
        {0, 2.0},   {0.01, 1.25},  {30, 1.25}, {59.99, 1.25}, {60, 1.5},  {98.99, 1.5},
        {99, 1.65}, {119.9, 1.65}, {120, 2.0}, {153.43, 2.0}, {359, 2.0},
    };
    for (const auto& c : cases)
    {
        // The nodes stay the same in all cases; the stroke length follows the angle passed in, not
        // the drawn geometry.
        CPolarSegment s = Polar(c.angle);
        const AcGePoint3dArray o = Outline(s, 0);
        ASSERT_EQ(12, o.length()) << c.angle;
        EXPECT_NEAR(c.stroke, o[8].distanceTo(o[9]), 1e-9) << c.angle;
        EXPECT_NEAR(c.stroke, o[10].distanceTo(o[11]), 1e-9) << c.angle;
    }
}

TEST_F(CPolarSegmentTest, RightAngleGetsASquare)
{
    // All three read as 90 in whole degrees, and that decides on the square, not an exact 90.
    for (double angle : {90.0, 89.6, 90.49})
    {
        CPolarSegment s = Upright(angle);
        const AcGePoint3dArray o = Outline(s, 0);
        ASSERT_EQ(16, o.length()) << angle;
        // Two lines close a square of side 1.5 with the extensions of both parts, and two more cut
        // a square of half that side from its outer corner. Four lines of two points make the
        // eight points after the box.
        const AcGePoint3d square[8] = {P(100, -1.5),    P(101.5, -1.5),   P(101.5, -1.5),   P(101.5, 0),
                                       P(100.75, -1.5), P(100.75, -0.75), P(100.75, -0.75), P(101.5, -0.75)};
        for (int k = 0; k < 8; ++k)
            EXPECT_LE(o[8 + k].distanceTo(square[k]), 1e-9) << angle << " point " << k;
        TLabelText texts[1];
        int x[1], y[1], angles[1];
        // The square stands in for the number, so there is no angle text.
        EXPECT_EQ(0, s.GetSmallLabels(texts, x, y, angles, m_mapping, 0.55, 1)) << angle;
    }
    // 89.5 reads "89": strokes and a label.
    CPolarSegment s = Upright(89.5);
    EXPECT_EQ(12, Outline(s, 0).length());
    TLabelText texts[1];
    int x[1], y[1], angles[1];
    EXPECT_EQ(1, s.GetSmallLabels(texts, x, y, angles, m_mapping, 0.55, 1));
    EXPECT_EQ(CString(L"89\u00b0"), CString(texts[0]));
}

TEST_F(CPolarSegmentTest, NoMarkForTheFirstPartOrNoAngleText)
{
    // Indices of -1 say that there is no previous part, hence no bend to mark.
    CPolarSegment first(111.8, 153.43, 1, 0, 2, 1, -1, -1, -1, -1, STextSize{30, 5}, STextSize{12, 3});
    first.m_pRaster = &m_polar;
    CPolarSegment noText = Polar(153.43, STextSize{0, 0});
    for (CPolarSegment* s : {&first, &noText})
    {
        EXPECT_EQ(8, Outline(*s, 0).length());
        AcGePoint3dArray lines;
        s->GetExtraLines(lines);
        EXPECT_TRUE(lines.isEmpty());
        TLabelText texts[1];
        int x[1], y[1], angles[1];
        EXPECT_EQ(0, s->GetSmallLabels(texts, x, y, angles, m_mapping, 0.55, 1));
    }
}

TEST_F(CPolarSegmentTest, StretchRaster)
{
    m_polar = Raster({0, 100}, {0, 15, 50});
    CPolarSegment flat(101.1, 150, 0, 0, 1, 1, -1, -1, -1, -1, STextSize{60, 5}, STextSize{12, 3});
    flat.m_pRaster = &m_polar;
    CXYRaster expected = m_polar;
    // The length is measured between the raster nodes: hypot(100, 15) = 101.12 is below 1.9 * 60 =
    // 114, so the factor is 114 / 101.12 * 1.1 = 1.240.
    const double factor = 1.9 * 60 / std::hypot(100.0, 15.0) * 1.1;
    EXPECT_NEAR(1.240, factor, 1e-3);
    // Both axes are stretched by one factor. The y value at index 2 lies outside the segment but
    // is compared as well.
    expected.Stretch(0, 1, 0, 1, factor);
    EXPECT_EQ(0, flat.StretchRaster());
    for (int i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(expected.m_xs[i], m_polar.m_xs[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(expected.m_ys[i], m_polar.m_ys[i]);

    m_polar = Raster({0, 100, 200}, {0, 50});
    CPolarSegment fits = Polar();
    // 1.9 * 30 = 57 is less than the length of 111.8, so nothing changes.
    EXPECT_EQ(1, fits.StretchRaster());
    EXPECT_EQ(100, m_polar.m_xs[1]);
}

TEST_F(CPolarSegmentTest, KindCountsCloneAndSuppression)
{
    CPolarSegment s = Polar();
    EXPECT_EQ(3, s.GetKind());
    EXPECT_EQ(6, s.GetPlaceCount());
    EXPECT_EQ(6, s.GetMinFreePlaces());
    EXPECT_EQ(4, s.GetMinTestedPlaces());
    EXPECT_EQ(1, s.GetLabelCount());
    int xs, ys, xm, ym, xe, ye;
    EXPECT_EQ(1, s.GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(-1, xm);
    EXPECT_EQ(2, xe);

    // Told apart from the inclined segment by class, not by kind.
    std::unique_ptr<CSegmentBase> copy(s.Clone());
    EXPECT_NE(nullptr, dynamic_cast<CPolarSegment*>(copy.get()));
    EXPECT_EQ(nullptr, dynamic_cast<CKosiSegment*>(copy.get()));
    // Gives the segment a place and a frame that differ from a new one, so the next clone has
    // something to copy.
    Outline(s, 3);
    auto* polar = dynamic_cast<CPolarSegment*>(s.Clone());
    std::unique_ptr<CSegmentBase> owned(polar);
    EXPECT_EQ(3, polar->m_nPlace);
    EXPECT_EQ(153.43, polar->m_dAngleDeg);
    EXPECT_EQ(0, polar->m_nPrevStartX);
    EXPECT_EQ(12, polar->m_dAngleTextWidth);
    EXPECT_LE(polar->m_aTextBL[0].distanceTo(s.m_aTextBL[0]), 0);
    // A distance of at most 0 demands an exact match. Entry 0 is the frame of the length label;
    // entry 1 still sits at the vertex, as no angle label was asked for.
    EXPECT_LE(polar->m_aTextTL[1].distanceTo(P(100, 0)), 0);

    TLabelText texts[1];
    int x[1], y[1], angles[1];
    s.GetLabels(texts, x, y, angles, m_mapping);
    EXPECT_EQ(CString(texts[0]), m_polar.FormatLength(111.8, -100));

    s.m_bSuppressed = 1;
    EXPECT_EQ(0, s.GetPlaceCount());
    EXPECT_EQ(0, s.GetLabelCount());
    EXPECT_EQ(0, s.GetMinFreePlaces());
    EXPECT_EQ(0, s.GetMinTestedPlaces());
    AcGePoint3dArray points;
    s.GetLabelOutline(points);
    EXPECT_TRUE(points.isEmpty());
    s.GetExtraLines(points);
    EXPECT_TRUE(points.isEmpty());
    EXPECT_EQ(0, s.GetSmallLabels(texts, x, y, angles, m_mapping, 0.55, 1));
    EXPECT_EQ(1, s.StretchRaster());

    CPolarSegment bad = Polar();
    // Places run from 0 to 5, so 6 is the first invalid one.
    EXPECT_TRUE(Odbija([&] { Outline(bad, 6); }));
}
} // namespace PolarSegmentTests
