/*
 * Checks a segment that runs along one raster axis: where its label frame lands, when it stretches
 * the raster, and which text and device position it gives out. A segment holds raster indices, not
 * coordinates, so the tests pick nodes, set flags or a place on the segment, and compare with
 * numbers worked out from the raster. Asking for the outline or the extra lines also stores the
 * label's frame in the segment, which is why the frame members are read after such a call. The
 * last tests cover a suppressed label and the errors for bad indices and places.
 */
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "report/SpecGeom/GePoly3d.h"
#include "testkit/Odbija.h"

#include <cwchar>
#include <memory>
#include <string>

namespace OrtoSegmentTests
{
namespace
{
typedef CSegmentBase B;

struct SFrameCase
{
    const char* what;
    // Raster indices, not lengths: xEnd 2 means x 400, yEnd 2 means y 300.
    int xStart, yStart, xEnd, yEnd, flags, place;
    // Three corners fix the frame; bl to br is the reading direction along the segment, and tl
    // lies on the upper side of the text.
    AcGePoint3d bl, br, tl;
};

// Label 40 wide, 10 high, gap 1; raster x 0, 100, 400 and y 0, 50, 300.
TEST_F(CSegmentTest, LabelFramesAtThePlaces)
{
    const int both = B::sfFirstAfterHook | B::sfLastBeforeHook;
    // Place 0 is centred at 0.5 * 400 = 200, so a width of 40 gives x 180 ... 220, and gap 1 plus
    // height 10 gives y 1 ... 11. Odd places lie to the right of the running direction with the
    // base line on the far edge, hence -11 for place 1. Ratios count from the start node:
    // downwards from 300, place 3 is centred at 300 - 0.3666 * 300 = 190.02. Places 6 and 8 move
    // towards the middle when both hook flags are set; one flag alone leaves them at 0.2333 and
    // 0.7666.
    const SFrameCase cases[] = {
        {"left to right, place 0 above", 0, 0, 2, 0, 0, 0, {180, 1, 0}, {220, 1, 0}, {180, 11, 0}},
        {"left to right, place 1 below", 0, 0, 2, 0, 0, 1, {180, -11, 0}, {220, -11, 0}, {180, -1, 0}},
        {"right to left, place 0 below", 2, 0, 0, 0, 0, 0, {220, -1, 0}, {180, -1, 0}, {220, -11, 0}},
        {"upwards, place 0 on the left", 0, 0, 0, 2, 0, 0, {-1, 130, 0}, {-1, 170, 0}, {-11, 130, 0}},
        {"upwards, place 1 on the right", 0, 0, 0, 2, 0, 1, {11, 130, 0}, {11, 170, 0}, {1, 130, 0}},
        {"downwards from y 300, place 3",
         1,
         2,
         1,
         0,
         0,
         3,
         {89, 300 - 0.3666 * 300 + 20, 0},
         {89, 300 - 0.3666 * 300 - 20, 0},
         {99, 300 - 0.3666 * 300 + 20, 0}},
        {"between hooks, place 6",
         0,
         0,
         2,
         0,
         both,
         6,
         {0.3666 * 400 - 20, 1, 0},
         {0.3666 * 400 + 20, 1, 0},
         {0.3666 * 400 - 20, 11, 0}},
        {"between hooks, place 8",
         0,
         0,
         2,
         0,
         both,
         8,
         {0.613336 * 400 - 20, 1, 0},
         {0.613336 * 400 + 20, 1, 0},
         {0.613336 * 400 - 20, 11, 0}},
        {"after a start hook only, place 6",
         0,
         0,
         2,
         0,
         B::sfFirstAfterHook,
         6,
         {0.2333 * 400 - 20, 1, 0},
         {0.2333 * 400 + 20, 1, 0},
         {0.2333 * 400 - 20, 11, 0}},
        {"before an end hook only, place 9",
         0,
         0,
         2,
         0,
         B::sfLastBeforeHook,
         9,
         {0.7666 * 400 - 20, -11, 0},
         {0.7666 * 400 + 20, -11, 0},
         {0.7666 * 400 - 20, -1, 0}},
        {"first and last flags, place 8",
         0,
         0,
         2,
         0,
         B::sfFirst | B::sfLast | B::sfHook,
         8,
         {0.7666 * 400 - 20, 1, 0},
         {0.7666 * 400 + 20, 1, 0},
         {0.7666 * 400 - 20, 11, 0}},
    };
    for (const SFrameCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        COrtoSegment s = Segment(c.xStart, c.yStart, c.xEnd, c.yEnd, c.flags);
        s.m_nPlace = c.place;
        AcGePoint3dArray outline;
        s.GetLabelOutline(outline);
        EXPECT_NEAR_POINT(s.m_ptTextBL, c.bl);
        EXPECT_NEAR_POINT(s.m_ptTextBR, c.br);
        EXPECT_NEAR_POINT(s.m_ptTextTL, c.tl);
        // Four edges, closed, round the frame's corners.
        ASSERT_EQ(8, outline.length());
        // The outline is a list of point pairs, one pair per edge, so the end of a pair must equal
        // the start of the next; % 8 ties the last edge to the first.
        for (int k = 0; k < 8; k += 2)
            EXPECT_NEAR_POINT(outline[k + 1], outline[(k + 2) % 8]);
        // The frame stores no top-right corner; it follows from the other three as in a
        // parallelogram.
        const AcGePoint3d top = s.m_ptTextTL + (s.m_ptTextBR - s.m_ptTextBL);
        // The four corners are distinct, so an edge start matches at most one of them; a total of
        // 4 means that no edge starts anywhere else.
        int corners = 0;
        for (const AcGePoint3d& p : {s.m_ptTextBL, s.m_ptTextBR, s.m_ptTextTL, top})
            for (int k = 0; k < 8; k += 2)
                corners += p.distanceTo(outline[k]) < 1e-9;
        EXPECT_EQ(4, corners);
    }
}

TEST_F(CSegmentTest, PlacesRunAlongTheSegmentOnEitherSide)
{
    // Places come in pairs with one ratio: the even one lies above this segment, the odd one below
    // it.
    const double ratios[10] = {0.5, 0.5, 0.3666, 0.3666, 0.6333, 0.6333, 0.2333, 0.2333, 0.7666, 0.7666};
    COrtoSegment s = Segment(0, 0, 2, 0);
    AcGePoint3dArray outline;
    for (int p = 0; p < 10; ++p)
    {
        s.m_nPlace = p;
        s.GetLabelOutline(outline);
        EXPECT_NEAR(ratios[p] * 400, (s.m_ptTextBL.x + s.m_ptTextBR.x) / 2, 1e-9) << p;
        // Above, the base line is the near edge, one gap away; below, it is the far edge, gap 1 +
        // height 10 away.
        EXPECT_NEAR(p % 2 ? -11 : 1, s.m_ptTextBL.y, 1e-9) << p;
    }
    // The extra lines are none, but they store the frame of the current place.
    s.m_nPlace = 0;
    AcGePoint3dArray lines;
    // A leftover point, so that length 0 shows the call empties the array and does not just append
    // nothing.
    lines.append(AcGePoint3d());
    s.GetExtraLines(lines);
    EXPECT_EQ(0, lines.length());
    // The loop ended at place 9 with the base line at -11, so 1 here proves the frame was computed
    // anew.
    EXPECT_NEAR(1, s.m_ptTextBL.y, 1e-9);
    s.GetExtraArcs(lines);
    EXPECT_EQ(0, lines.length());

    int xs, ys, xm, ym, xe, ye;
    EXPECT_EQ(1, s.GetGridIndices(xs, ys, xm, ym, xe, ye));
    EXPECT_EQ(0, xs);
    EXPECT_EQ(0, ys);
    // A straight segment has no middle node, which is reported as -1.
    EXPECT_EQ(-1, xm);
    EXPECT_EQ(-1, ym);
    EXPECT_EQ(2, xe);
    EXPECT_EQ(0, ye);
}

struct SStretchCase
{
    const char* what;
    double end;
    int flags;
    // Multiple of the label width below which the segment counts as too short; the stretch factor
    // is built from it as well.
    double c;
    bool stretched;
};

// The limit itself still stretches: 1.9 * 10 = 19 does, 19.001 does not. Next to a hook the limit
// rises to 2.09 * 10 = 20.9, so a length of 20 stretches there, while a hook itself of the same
// length stays as it is.
TEST_F(CSegmentTest, StretchesWhenShorterThanItsLabels)
{
    // A label 10 wide on a segment from 0 to end, to the right and upwards.
    const SStretchCase cases[] = {
        {"exactly 1.9 widths", 19, 0, 1.9, true},
        {"a little longer", 19.001, 0, 1.9, false},
        {"half a width", 5, 0, 1.9, true},
        {"after a start hook, 2 widths", 20, B::sfFirstAfterHook, 2.09, true},
        {"before an end hook, 2 widths", 20, B::sfLastBeforeHook, 2.09, true},
        {"beside a hook, a little over 2.09 widths", 20.901, B::sfLastBeforeHook, 2.09, false},
        {"a hook itself, 2 widths", 20, B::sfHook, 1.9, false},
        {"no length", 0, 0, 1.9, false},
    };
    for (const SStretchCase& c : cases)
        for (int vertical = 0; vertical < 2; ++vertical)
        {
            SCOPED_TRACE(std::string(c.what) + (vertical ? ", upwards" : ", to the right"));
            // The third coordinate, 100, lies beyond the segment, so the comparison also covers
            // what the stretch does to the rest of the axis.
            CXYRaster raster = vertical ? Raster({0, 50}, {0, c.end, 100}) : Raster({0, c.end, 100}, {0, 50});
            COrtoSegment s(19, 0, 0, vertical ? 0 : 1, vertical ? 1 : 0, STextSize{10, 3});
            s.m_pRaster = &raster;
            s.m_nFlags = c.flags;
            // Copied before StretchRaster changes the raster through the segment's pointer.
            CXYRaster expected = raster;
            // The factor brings the length to the limit and adds a tenth: for end 5 it is 1.9 * 10
            // / 5 * 1.1 = 4.18. The zero length case is not stretched, so the division by c.end is
            // not reached with 0.
            if (c.stretched) expected.Stretch(0, s.m_nEndX, 0, s.m_nEndY, c.c * 10 / c.end * 1.1);
            // The return value is 0 when the raster was changed and 1 when it could stay.
            EXPECT_EQ(c.stretched ? 0 : 1, s.StretchRaster());
            for (int i = 0; i < raster.m_xs.GetSize(); ++i)
                EXPECT_DOUBLE_EQ(expected.m_xs[i], raster.m_xs[i]) << i;
            for (int i = 0; i < raster.m_ys.GetSize(); ++i)
                EXPECT_DOUBLE_EQ(expected.m_ys[i], raster.m_ys[i]) << i;
            if (c.stretched)
            {
                // Without this check the test would pass if neither the expected raster nor the
                // real one had moved.
                EXPECT_NE(c.end, vertical ? raster.m_ys[1] : raster.m_xs[1]);
            }
        }
}

TEST_F(CSegmentTest, LabelTexts)
{
    const CSketchMapping mapping(CRect(0, 0, 800, 800),
                                 AcGeLineSeg3d(AcGePoint3d(-100, -100, 0), AcGePoint3d(500, 400, 0)));
    const auto device = [&mapping](AcGePoint3d p) { return mapping.ToDevice(p); };
    struct SCase
    {
        const char* what;
        // The letter index counts from 0, so 2 gives "c"; an angle of 0 leaves out the bracket.
        int letter, letterIndex, angle, decimals;
        const wchar_t* text;
    } cases[] = {
        {"length", 0, -1, 0, 2, L"123.4"},
        {"length, no decimals", 0, -1, 0, 0, L"123"},
        {"letter with an angle", 1, 2, 45, 2, L"c(<45\u00b0)"},
        {"letter", 1, 2, 0, 2, L"c"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The number of decimals belongs to the raster, not to the segment.
        m_raster.m_decimals = c.decimals;
        COrtoSegment s = Segment(0, 0, 2, 0);
        s.m_bLetter = c.letter;
        s.m_nLetter = c.letterIndex;
        s.m_nLetterAngle = c.angle;
        AcGePoint3dArray lines;
        // Called for its side effect: it fills the frame whose corner is compared below.
        s.GetExtraLines(lines);
        ASSERT_EQ(1, s.GetLabelCount());
        TLabelText texts[10] = {};
        int xs[10] = {}, ys[10] = {}, angles[10] = {};
        s.GetLabels(texts, xs, ys, angles, mapping);
        EXPECT_EQ(std::wstring(c.text), texts[0]);
        EXPECT_EQ(device(s.m_ptTextTL), CPoint(xs[0], ys[0]));
        EXPECT_EQ(0, angles[0]);
    }

    // Right to left: the label below is turned to read from the left, with its corner at BR.
    COrtoSegment back = Segment(2, 0, 0, 0);
    AcGePoint3dArray lines;
    back.GetExtraLines(lines);
    TLabelText texts[10] = {};
    int xs[10] = {}, ys[10] = {}, angles[10] = {};
    back.GetLabels(texts, xs, ys, angles, mapping);
    EXPECT_EQ(device(back.m_ptTextBR), CPoint(xs[0], ys[0]));
    EXPECT_EQ(0, angles[0]);

    // Upwards and downwards: both read up the page.
    for (int up = 0; up < 2; ++up)
    {
        COrtoSegment v = up ? Segment(0, 0, 0, 2) : Segment(0, 2, 0, 0);
        v.GetExtraLines(lines);
        v.GetLabels(texts, xs, ys, angles, mapping);
        // Angles are in tenths of a degree, so 900 is a quarter turn.
        EXPECT_EQ(900, angles[0]) << up;
        // The downward text is turned by half a circle to read up the page, which makes the
        // frame's bottom-right corner the top-left one of the text.
        EXPECT_EQ(device(up ? v.m_ptTextTL : v.m_ptTextBR), CPoint(xs[0], ys[0])) << up;
    }
}

TEST_F(CSegmentTest, LongTextIsCutToItsBuffer)
{
    // 1e300 without decimals is 301 characters.
    COrtoSegment s = Segment(0, 0, 2, 0);
    s.m_dValue = 1e300;
    // Makes sure that the text is really longer than the buffer, or the cut below would prove
    // nothing.
    ASSERT_EQ(301, m_raster.FormatLength(1e300, -100).GetLength());
    const CSketchMapping mapping(CRect(0, 0, 100, 100),
                                 AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 300, 0)));
    AcGePoint3dArray lines;
    s.GetExtraLines(lines);
    // Alone on the heap, so an overrun is caught by the address sanitizer too.
    const std::unique_ptr<TLabelText[]> one(new TLabelText[1]);
    int x = 0, y = 0, angle = 0;
    s.GetLabels(one.get(), &x, &y, &angle, mapping);
    // 255 characters and the terminating zero.
    EXPECT_EQ(255u, std::wcslen(one[0]));
    EXPECT_EQ(L'1', one[0][0]);

    TLabelText texts[2];
    // The second element directly follows the first in memory, so a write past the end of texts[0]
    // would replace its first x.
    std::wmemset(texts[1], L'x', kLabelTextSize);
    s.GetLabels(texts, &x, &y, &angle, mapping);
    EXPECT_EQ(255u, std::wcslen(texts[0]));
    EXPECT_EQ(L'x', texts[1][0]);
}

TEST_F(CSegmentTest, SuppressedLabelGivesNothing)
{
    COrtoSegment s = Segment(0, 0, 2, 0);
    s.m_bSuppressed = 1;
    // A made-up frame; it must survive the calls below, which otherwise store a new one.
    s.m_ptTextBL = AcGePoint3d(5, 5, 0);
    EXPECT_EQ(0, s.GetPlaceCount());
    EXPECT_EQ(0, s.GetMinFreePlaces());
    EXPECT_EQ(0, s.GetMinTestedPlaces());
    EXPECT_EQ(0, s.GetLabelCount());
    AcGePoint3dArray points;
    points.append(AcGePoint3d());
    s.GetLabelOutline(points);
    EXPECT_EQ(0, points.length());
    s.GetExtraLines(points);
    EXPECT_EQ(0, points.length());
    EXPECT_TRUE(s.m_ptTextBL.isEqualTo(AcGePoint3d(5, 5, 0)));
    // The outputs start with recognisable values, because GetLabels must leave them alone and not
    // clear them.
    TLabelText texts[1] = {L"kept"};
    int x = 7, y = 7, angle = 7;
    s.GetLabels(texts, &x, &y, &angle, CSketchMapping(CRect(0, 0, 10, 10), AcGeLineSeg3d()));
    EXPECT_EQ(std::wstring(L"kept"), texts[0]);
    EXPECT_EQ(7, x);
    EXPECT_EQ(7, y);
    EXPECT_EQ(7, angle);
    // Shorter than its label, yet no stretch.
    s.m_dTextWidth = 1000;
    // A width of 1000 against a length of 400 would be far below the limit, so the result 1 comes
    // from the suppression.
    EXPECT_EQ(1, s.StretchRaster());
    EXPECT_EQ(400, m_raster.m_xs[2]);
}

TEST_F(CSegmentTest, IndicesOutsideTheRasterThrow)
{
    AcGePoint3dArray points;
    // The raster has three x values, so 3 is the first index past the end; the next line takes the
    // nearest one below 0.
    EXPECT_TRUE(Odbija([&] { Segment(0, 0, 3, 0).GetLabelOutline(points); }));
    EXPECT_TRUE(Odbija([&] { Segment(0, -1, 2, 0).GetLabelOutline(points); }));
    EXPECT_TRUE(Odbija([&] { Segment(0, 0, 2, 3).StretchRaster(); }));
    EXPECT_TRUE(Odbija(
        [&]
        {
            COrtoSegment s = Segment(0, 0, 2, 0);
            s.m_pRaster = nullptr;
            s.GetLabelOutline(points);
        }));
    // Places run from 0 to 9, so these are the nearest invalid values on both sides.
    for (int place : {-1, 10})
        EXPECT_TRUE(Odbija(
            [&]
            {
                COrtoSegment s = Segment(0, 0, 2, 0);
                s.m_nPlace = place;
                s.GetLabelOutline(points);
            }))
            << place;
    // Evaluation passes the error on.
    EXPECT_TRUE(Odbija(
        [&]
        {
            const ClGePolyline3d empty;
            Segment(0, 0, 5, 0).EvaluatePlaces(empty, empty, 1);
        }));
}
} // namespace
} // namespace OrtoSegmentTests
