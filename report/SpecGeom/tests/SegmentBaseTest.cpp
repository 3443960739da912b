/*
 * Checks what segments share: the placement of a text on the device, the label gap, and the choice
 * among label places. EvaluatePlaces fills the places with blocked and free marks and with the
 * joint extents of label and sketch, and resets the order. SortPlaces then ranks the order by
 * these values, and NextPlace steps through it, starting over after the last. The remaining test
 * makes sure that copies carry the shared members over and do not stay tied to their source.
 */
#include "report/SpecGeom/tests/SegmentFixture.h"
#include "report/SpecGeom/tests/SketchPolyline.h"

#include <memory>

namespace SegmentBaseTests
{
namespace
{
struct SPlacementCase
{
    const char* what;
    // With P1 at the origin, p2 is the end of the base line and p3 the corner above its start.
    CPoint p2, p3;
    CPoint origin;
    int escapement;
};

TEST(TextPlacement, TurnsTextsThatWouldReadUpsideDown)
{
    // P1 is the origin; P3 lies on the top side of the base line unless the case says otherwise.
    const SPlacementCase cases[] = {
        {"to the right", CPoint(1000, 0), CPoint(0, -10), CPoint(0, -10), 0},
        {"to the right, frame mirrored", CPoint(1000, 0), CPoint(0, 10), CPoint(0, 0), 0},
        {"down the screen, exactly pi/2", CPoint(0, 1000), CPoint(10, 0), CPoint(0, 1000), 900},
        {"just before pi/2", CPoint(1, 1000), CPoint(10, 0), CPoint(10, 0), 2700},
        {"to the left", CPoint(-1000, 0), CPoint(0, 10), CPoint(-1000, 0), 0},
        {"4.5 rad, turned", CPoint(-211, -978), CPoint(-978, 211), CPoint(-211, -978), 2822},
        {"4.6 rad, not turned", CPoint(-112, -994), CPoint(-994, 112), CPoint(-994, 112), 964},
        {"up the screen", CPoint(0, -1000), CPoint(-10, 0), CPoint(-10, 0), 900},
    };
    for (const SPlacementCase& c : cases)
    {
        // Start values that no case expects, so an output left unset fails the comparison.
        CPoint origin(-7, -7);
        int escapement = -1;
        TextPlacement(CPoint(0, 0), c.p2, c.p3, origin, escapement);
        EXPECT_EQ(c.origin, origin) << c.what << ": " << origin.x << ", " << origin.y;
        EXPECT_EQ(c.escapement, escapement) << c.what;
    }
}

TEST_F(CSegmentTest, LabelGapIsTheRatioOfTheTextHeight)
{
    // The ratio before any change is 0.1: 0.1 * 15 = 1.5.
    EXPECT_DOUBLE_EQ(1.5, LabelGap(15));
    gLabelGapRatio.store(0.2, std::memory_order_relaxed);
    EXPECT_DOUBLE_EQ(3.0, LabelGap(15));
    // The segments read it at every call: place 0 of a horizontal segment moves out.
    COrtoSegment s = Segment(0, 0, 2, 0);
    AcGePoint3dArray outline;
    s.GetLabelOutline(outline);
    // 0.2 times the text height of 10; with the ratio of 0.1 the base line would be at 1.
    EXPECT_DOUBLE_EQ(2.0, s.m_ptTextBL.y);
}

// A vertical line through the label of place 0 of the segment from (0, 0) to (400, 0), whose
// label there spans x 180 ... 220 and y 1 ... 11.
CTestPolyline ThroughPlaceZero()
{
    CTestPolyline p;
    // It starts inside the label, at y 5, and leaves through the top. It stays clear of the
    // segment at y 0, of the places below and of the neighbours, so place 0 is the only one it
    // blocks.
    p.Add(200, 5, 0).Add(200, 20, 0);
    return p;
}

TEST_F(CSegmentTest, QuickEvaluationStopsOnceTwoPlacesAreFree)
{
    COrtoSegment s = Segment(0, 0, 2, 0);
    const CTestPolyline empty;
    // The last argument asks for the quick evaluation, which stops testing once enough places are
    // free.
    s.EvaluatePlaces(empty, empty, 1);
    for (int i = 0; i < 10; ++i)
    {
        const SLabelPlace& p = s.m_aPlaces[i];
        const bool tested = i < 2;
        EXPECT_EQ(tested ? 0 : 1, p.bNotTested) << i;
        // A skipped place counts as blocked, so it cannot be taken for a free one; bNotTested
        // tells it from a place that was really hit.
        EXPECT_EQ(tested ? 0 : 1, p.bBlocked) << i;
        EXPECT_EQ(tested ? 1 : 0, p.bFree) << i;
        EXPECT_EQ(i, s.m_aOrder[i]);
        // The extents of the empty polyline are at the origin.
        EXPECT_NEAR(11, p.dHeight, 1e-9) << i;
    }
    EXPECT_NEAR(220, s.m_aPlaces[0].dWidth, 1e-9);
    // The extents are computed for skipped places too: the label at place 9 ends at 306.64 + 20 =
    // 326.64, measured from the origin.
    EXPECT_NEAR(0.7666 * 400 + 20, s.m_aPlaces[9].dWidth, 1e-9);
    // Evaluation leaves the index on the last place, so the next NextPlace wraps to the first.
    EXPECT_EQ(9, s.m_nPlace);

    // A blocked place does not count: places 0 to 2 are tested, 3 to 9 skipped.
    const CTestPolyline line = ThroughPlaceZero();
    s.EvaluatePlaces(line, empty, 1);
    EXPECT_EQ(1, s.m_aPlaces[0].bBlocked);
    EXPECT_EQ(0, s.m_aPlaces[0].bNotTested);
    EXPECT_EQ(0, s.m_aPlaces[0].bFree);
    EXPECT_EQ(1, s.m_aPlaces[1].bFree);
    EXPECT_EQ(1, s.m_aPlaces[2].bFree);
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(1, s.m_aPlaces[i].bNotTested) << i;
    // Joint extents: the line reaches y 20, place 0 lies within x 180 ... 220 beside it.
    EXPECT_NEAR(19, s.m_aPlaces[0].dHeight, 1e-9);
    EXPECT_NEAR(40, s.m_aPlaces[0].dWidth, 1e-9);
    // Place 9 (below, at 0.7666) still gets its extents.
    EXPECT_NEAR(31, s.m_aPlaces[9].dHeight, 1e-9);
    // The label reaches x 326.64 and the line stands at 200, which gives 126.64.
    EXPECT_NEAR(0.7666 * 400 + 20 - 200, s.m_aPlaces[9].dWidth, 1e-9);

    // Without quick every place is tested; only place 0 is blocked.
    s.EvaluatePlaces(line, empty, 0);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(0, s.m_aPlaces[i].bNotTested) << i;
        EXPECT_EQ(i == 0 ? 0 : 1, s.m_aPlaces[i].bFree) << i;
    }
    EXPECT_EQ(9, s.m_nPlace);
}

TEST_F(CSegmentTest, SuppressedLabelHasNoPlaces)
{
    COrtoSegment s = Segment(0, 0, 2, 0);
    s.m_bSuppressed = 1;
    // A value the identity order would not have here, to show that neither evaluation nor sorting
    // touches the order.
    s.m_aOrder[0] = 5;
    const CTestPolyline empty;
    s.EvaluatePlaces(empty, empty, 1);
    // Without places the index is -1, and NextPlace takes it from there to 0.
    EXPECT_EQ(-1, s.m_nPlace);
    s.SortPlaces();
    EXPECT_EQ(5, s.m_aOrder[0]);
    s.NextPlace();
    EXPECT_EQ(0, s.m_nPlace);
}

struct SSortCase
{
    const char* what;
    SLabelPlace first, second;
    // True when the second place must come before the first after sorting.
    bool exchanged;
};

SLabelPlace Place(int free, double height, double width)
{
    SLabelPlace p;
    p.bFree = free;
    // Blocked is set as the opposite of free, as for a tested place.
    p.bBlocked = !free;
    p.dHeight = height;
    p.dWidth = width;
    return p;
}

TEST_F(CSegmentTest, SortPutsFreeThenTallerThenWiderPlacesFirst)
{
    // Width counts only when the heights differ by less than 1e-4. At a difference of exactly 1e-4
    // the heights are neither equal nor is one taller, so the pair keeps its order even if the
    // second is much wider. Two blocked places are not compared by size at all.
    const SSortCase cases[] = {
        {"free after a taller blocked one", Place(0, 9, 9), Place(1, 1, 1), true},
        {"blocked after a free one", Place(1, 1, 1), Place(0, 9, 9), false},
        {"taller second", Place(1, 1, 5), Place(1, 1 + 1.01e-4, 1), true},
        {"taller first", Place(1, 2, 1), Place(1, 1, 5), false},
        {"heights within 1e-4, wider second", Place(1, 1, 1), Place(1, 1 + 0.5e-4, 1 + 1.01e-4), true},
        {"heights within 1e-4, widths within 1e-4", Place(1, 1, 1), Place(1, 1, 1 + 0.5e-4), false},
        {"heights exactly 1e-4 apart, wider second", Place(1, 0, 1), Place(1, 1e-4, 5), false},
        {"heights exactly 1e-4 apart the other way", Place(1, 1e-4, 1), Place(1, 0, 5), false},
        {"both blocked", Place(0, 1, 1), Place(0, 9, 9), false},
    };
    for (const SSortCase& c : cases)
    {
        COrtoSegment s = Segment(0, 0, 2, 0);
        for (int i = 0; i < 10; ++i)
        {
            // The other eight places are blocked and have no size, so the first two entries are
            // decided by the two places under test.
            s.m_aPlaces[i] = Place(0, 0, 0);
            s.m_aOrder[i] = i;
        }
        s.m_aPlaces[0] = c.first;
        s.m_aPlaces[1] = c.second;
        s.SortPlaces();
        EXPECT_EQ(c.exchanged ? 1 : 0, s.m_aOrder[0]) << c.what;
        EXPECT_EQ(c.exchanged ? 0 : 1, s.m_aOrder[1]) << c.what;
    }

    // The order after a full evaluation: among free places of one height the wider first.
    COrtoSegment s = Segment(0, 0, 2, 0);
    const CTestPolyline line = ThroughPlaceZero();
    s.EvaluatePlaces(line, line, 0);
    s.SortPlaces();
    // The places below are taller; of them 7 (at 0.2333) is the widest, 9 (at 0.7666) next.
    EXPECT_EQ(7, s.m_aOrder[0]);
    EXPECT_EQ(9, s.m_aOrder[1]);
    // Place 0 is the only blocked one, so it comes last.
    EXPECT_EQ(0, s.m_aOrder[9]);
    // Stops before the pair with the last entry, since the blocked place there is ranked by being
    // blocked and not by its height.
    for (int k = 0; k + 2 < 10; ++k)
        EXPECT_GE(s.m_aPlaces[s.m_aOrder[k]].dHeight + 1e-4, s.m_aPlaces[s.m_aOrder[k + 1]].dHeight) << k;
}

TEST_F(CSegmentTest, NextPlaceWrapsToTheFirst)
{
    COrtoSegment s = Segment(0, 0, 2, 0);
    s.m_nPlace = 3;
    s.NextPlace();
    EXPECT_EQ(4, s.m_nPlace);
    s.m_nPlace = 9;
    s.NextPlace();
    EXPECT_EQ(0, s.m_nPlace);
}

TEST_F(CSegmentTest, AssignAndCloneCopyEveryMember)
{
    COrtoSegment s = Segment(1, 0, 2, 1, CSegmentBase::sfFirst | CSegmentBase::sfLastBeforeHook);
    s.m_bSuppressed = 1;
    s.m_nPlace = 7;
    s.m_bLetter = 1;
    s.m_nLetter = 3;
    s.m_nLetterAngle = 30;
    // Fills all slots, well beyond the ten places this segment uses, so that a copy of just the
    // used ones would be noticed.
    for (int i = 0; i < CSegmentBase::kMaxPlaces; ++i)
    {
        // Multiples of 1.5 and 0.25 are exact in binary, so the copies can be compared with ==.
        s.m_aPlaces[i] = Place(i % 2, i * 1.5, i * 0.25);
        s.m_aPlaces[i].bNotTested = i % 3 == 0;
        s.m_aOrder[i] = CSegmentBase::kMaxPlaces - 1 - i;
    }
    s.m_ptTextBL = AcGePoint3d(1, 2, 3);
    s.m_ptTextBR = AcGePoint3d(4, 5, 6);
    s.m_ptTextTL = AcGePoint3d(7, 8, 9);

    // Compares the shared members; the text frame belongs to the derived class and is checked
    // separately. The raster pointer must be equal, as a copy refers to the same raster and does
    // not own a new one.
    const auto same = [](const CSegmentBase& a, const CSegmentBase& b)
    {
        bool places = true;
        for (int i = 0; i < CSegmentBase::kMaxPlaces; ++i)
        {
            const SLabelPlace &p = a.m_aPlaces[i], &q = b.m_aPlaces[i];
            places = places && p.bNotTested == q.bNotTested && p.bBlocked == q.bBlocked &&
                     p.bFree == q.bFree && p.dHeight == q.dHeight && p.dWidth == q.dWidth;
        }
        return places && a.m_aOrder == b.m_aOrder && a.m_pRaster == b.m_pRaster &&
               a.m_bSuppressed == b.m_bSuppressed && a.m_nFlags == b.m_nFlags && a.m_nPlace == b.m_nPlace &&
               a.m_nStartX == b.m_nStartX && a.m_nStartY == b.m_nStartY && a.m_nEndX == b.m_nEndX &&
               a.m_nEndY == b.m_nEndY && a.m_dValue == b.m_dValue && a.m_bLetter == b.m_bLetter &&
               a.m_nLetter == b.m_nLetter && a.m_nLetterAngle == b.m_nLetterAngle;
    };

    COrtoSegment assigned;
    assigned.Assign(s);
    EXPECT_TRUE(same(s, assigned));

    std::unique_ptr<CSegmentBase> clone(s.Clone());
    ASSERT_EQ(4, clone->GetKind());
    EXPECT_TRUE(same(s, *clone));
    // A cast to a reference throws when the clone has another class, so the frame is not read from
    // a wrong type.
    const COrtoSegment& c = dynamic_cast<const COrtoSegment&>(*clone);
    EXPECT_TRUE(c.m_ptTextBL.isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(c.m_ptTextBR.isEqualTo(AcGePoint3d(4, 5, 6)));
    EXPECT_TRUE(c.m_ptTextTL.isEqualTo(AcGePoint3d(7, 8, 9)));
    EXPECT_EQ(40, c.m_dTextWidth);
    EXPECT_EQ(10, c.m_dTextHeight);

    // Independent of the source; re-pointed, it follows its own raster.
    clone->m_aPlaces[150].dHeight = -1;
    clone->m_aOrder[199] = 42;
    EXPECT_EQ(150 * 1.5, s.m_aPlaces[150].dHeight);
    // The source held kMaxPlaces - 1 - 199 = 0 in this slot.
    EXPECT_EQ(0, s.m_aOrder[199]);
    CXYRaster other = Raster({0, 10, 20}, {0, 5, 50});
    clone->m_pRaster = &other;
    // The flag was copied as set, and a suppressed label gives an empty outline, so both segments
    // need it cleared before a[0] and b[0] can be read.
    clone->m_bSuppressed = 0;
    clone->m_nPlace = 0;
    s.m_bSuppressed = 0;
    s.m_nPlace = 0;
    AcGePoint3dArray a, b;
    clone->GetLabelOutline(a);
    s.GetLabelOutline(b);
    // Same indices and same place, so the difference can come only from the raster that each one
    // points to.
    EXPECT_FALSE(a[0].isEqualTo(b[0]));
}
} // namespace
} // namespace SegmentBaseTests
