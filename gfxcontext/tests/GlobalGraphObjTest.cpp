// Generalized polylines and the global graphic objects drawn over previews.
#include "gfxcontext/SeededPen.h"
#include "testkit/CmndPreview.h"
#include "gfx/CBitmap.h"
#include "gfx/CPen.h"
#include "ui/CClientDC.h"
#include "settings/DialogDrawSettings.h"

#include <gtest/gtest.h>

namespace GlobalGraphObjTests
{
using namespace cmnd_preview;

// Chains the segments: a segment holds only its end and, for an arc, a point on the way, so it
// starts where the one before it ends, the first one at start.
CGeneralizedPolyline Polyline(CTacka const& start, std::vector<CGeneralizedSegment> const& segments)
{
    CGeneralizedPolyline p(start);
    for (CGeneralizedSegment const& s : segments)
        p.AddNewSegment(s);
    return p;
}

// IsValid takes the start point because a segment does not know its own. All rows are judged from
// o: a line must leave it, an arc needs three different points, and an undefined segment passes.
TEST(GeneralizedSegment, Validity)
{
    const CTacka o(0, 0, 0), a(1, 0, 0), b(2, 1, 0);
    struct Row
    {
        char const* name;
        CGeneralizedSegment segment;
        int valid;
    } const rows[] = {
        {"undefined", CGeneralizedSegment(), 1},
        {"line", CGeneralizedSegment(a), 1},
        {"line back to its start", CGeneralizedSegment(o), 0},
        {"arc", CGeneralizedSegment(b, a), 1},
        {"arc point at the start", CGeneralizedSegment(b, o), 0},
        {"arc point at the end", CGeneralizedSegment(b, b), 0},
        {"arc ending at its start", CGeneralizedSegment(o, a), 0},
    };
    for (Row const& row : rows)
        EXPECT_EQ(row.segment.IsValid(o), row.valid) << row.name;
}

TEST(GeneralizedPolyline, ClosingIterationAndCopies)
{
    const CTacka o(0, 0, 0);
    EXPECT_FALSE(Polyline(o, {CGeneralizedSegment(CTacka(1, 0, 0))}).MozeDaSeZatvori());
    // One arc can be closed by its chord, while a single line would only be retraced; two lines
    // can be closed by a third.
    EXPECT_TRUE(Polyline(o, {CGeneralizedSegment(CTacka(2, 0, 0), CTacka(1, 1, 0))}).MozeDaSeZatvori());
    EXPECT_TRUE(Polyline(o, {CGeneralizedSegment(CTacka(1, 0, 0)), CGeneralizedSegment(CTacka(1, 1, 0))})
                    .MozeDaSeZatvori());

    CGeneralizedPolyline empty(o);
    CTacka start;
    CGeneralizedSegment segment;
    empty.LoopInit();
    // LoopGetNext gives 0 when no segment is left, which on an empty polyline is at once.
    EXPECT_EQ(empty.LoopGetNext(start, segment), 0);
    EXPECT_FALSE(empty.MozeDaSeZatvori());

    CGeneralizedPolyline p =
        Polyline(o, {CGeneralizedSegment(CTacka(1, 0, 0)), CGeneralizedSegment(CTacka(1, 1, 0))});
    p.LoopInit();
    ASSERT_TRUE(p.LoopGetNext(start, segment));
    // A copy starts over; the original goes on where it was.
    CGeneralizedPolyline copy(p);
    // The copy has the segments but no loop under way, so it gives nothing until its own LoopInit,
    // although p still has one segment to go.
    EXPECT_EQ(copy.LoopGetNext(start, segment), 0);
    copy.LoopInit();
    ASSERT_TRUE(copy.LoopGetNext(start, segment));
    EXPECT_TRUE(start == o);
    ASSERT_TRUE(p.LoopGetNext(start, segment));
    // The second segment starts at the end of the first, (1, 0, 0).
    EXPECT_TRUE(start == CTacka(1, 0, 0));
    EXPECT_TRUE(segment.GetEndPoint() == CTacka(1, 1, 0));
    EXPECT_EQ(p.LoopGetNext(start, segment), 0);

    EXPECT_TRUE(p.AreAllSegmentsValid());
    // The polyline already ends at (1, 1, 0), so this line has no length and makes the whole
    // polyline invalid until it is removed.
    p.AddNewSegment(CGeneralizedSegment(CTacka(1, 1, 0)));
    EXPECT_FALSE(p.AreAllSegmentsValid());
    EXPECT_TRUE(p.RemoveLastSegment().GetEndPoint() == CTacka(1, 1, 0));
    EXPECT_EQ(p.GetNumSegments(), 2);
    EXPECT_TRUE(p.GetSegment(0).GetEndPoint() == CTacka(1, 0, 0));
}

TEST(GlobalGraphObj, ConvertJoinsSplitsAtGapsAndSeparates)
{
    // Line, arc, line; then an arc of three points on one line (no arc) leaves a gap.
    const CGeneralizedPolyline p = Polyline(
        CTacka(0, 0, 0),
        {CGeneralizedSegment(CTacka(10, 0, 0)), CGeneralizedSegment(CTacka(20, 0, 0), CTacka(15, 5, 0)),
         CGeneralizedSegment(CTacka(20, 10, 0)), CGeneralizedSegment(CTacka(20, 30, 0), CTacka(20, 20, 0)),
         CGeneralizedSegment(CTacka(30, 30, 0))});
    OCArray<CPoliLinija3d> out;
    // The first three segments make out[0]. The arc from (20, 10) over (20, 20) to (20, 30) is
    // dropped, so the last line, starting at (20, 30), does not meet the end of out[0] and begins
    // out[1].
    CGlobalGraphObj::Convert(p, out, 0, 0);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out[0].BrojSegmenata(), 3);
    EXPECT_EQ(out[0].BrojLukova(), 1);
    EXPECT_EQ(out[1].BrojSegmenata(), 1);

    // The third argument appends to what out holds, the fourth gives every segment a polyline of
    // its own: five segments less the dropped arc make 4, on top of the 2 from before. With 0 as
    // the third, out is emptied first.
    CGlobalGraphObj::Convert(p, out, 1, 1);
    EXPECT_EQ(out.GetSize(), 2 + 4);
    CGlobalGraphObj::Convert(p, out, 0, 1);
    ASSERT_EQ(out.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out[i].BrojSegmenata(), 1);

    CGeneralizedPolylineList list;
    list.AddTail(p);
    list.AddTail(Polyline(CTacka(0, 0, 0), {CGeneralizedSegment(CTacka(0, 5, 0))}));
    // Two polylines come from p, split at its gap, and one from the single line added after it.
    CGlobalGraphObj::Convert(list, out, 0, 0);
    EXPECT_EQ(out.GetSize(), 3);
}

TEST(GlobalGraphObj, RefreshList)
{
    CGlobalGraphObj ggo;
    // Made-up addresses do, since the test only adds, looks up and compares them.
    auto* a = reinterpret_cast<CCmndGfxContext*>(0x10);
    auto* b = reinterpret_cast<CCmndGfxContext*>(0x20);
    ggo.AddToRefreshList(a);
    ggo.AddToRefreshList(b);
    // The list keeps duplicates, and a deletion takes out only the first match, so a, b, a becomes
    // b, a.
    ggo.AddToRefreshList(a);
    EXPECT_EQ(ggo.DeleteFromRefreshList(reinterpret_cast<CCmndGfxContext*>(0x30)), 0);
    EXPECT_EQ(ggo.GetGCList().GetCount(), 3);
    EXPECT_EQ(ggo.DeleteFromRefreshList(a), 1);
    EXPECT_EQ(ggo.GetGCList().GetHead(), b);
    EXPECT_EQ(ggo.GetGCList().GetTail(), a);
    ggo.ResetRefreshList();
    EXPECT_TRUE(ggo.GetGCList().IsEmpty());
}

// A command that waits for points, so that the context is in its domain.
class GlobalGraphObjTest : public CmndPreviewTest
{
protected:
    void SetUp() override
    {
        CmndPreviewTest::SetUp();
        manager->NewCommand(new ScriptCmnd("wait", journal));
        // The tests below count on this: in another domain the context may not show the objects at
        // all.
        ASSERT_TRUE(Gc()->IsInDomain());
    }
};

TEST_F(GlobalGraphObjTest, ReferencePointMarkerMoves)
{
    // XOR of the marker colour over white.
    const COLORREF marked =
        kPaper ^ (COLORREF)Gc()->GetXORColor(CDialogDrawSettings::Instance().Get_RefTacka());
    // The marker is a pair of 3 by 3 squares at the edges of the view: one on the three bottom
    // rows centred on x, one in columns 1 to 3 centred on y.
    auto expectMarker = [&](int x, int y, bool on)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int row = kHeight - 3; row <= kHeight - 1; ++row)
                EXPECT_EQ(preview->Pixel(x + dx, row), on ? marked : kPaper) << x + dx << "," << row;
        for (int column = 1; column <= 3; ++column)
            for (int dy = -1; dy <= 1; ++dy)
                EXPECT_EQ(preview->Pixel(column, y + dy), on ? marked : kPaper) << column << "," << y + dy;
    };
    // World y points up and pixel rows go down: 30 lands on row 70, and the 60 further below on
    // row 40.
    ggo.SetRefPoint3d(CTacka(50, 30, 0));
    expectMarker(50, 70, true);
    // Beyond the squares, which end at columns 51 and 3, the paper is untouched.
    EXPECT_EQ(preview->Pixel(53, kHeight - 2), kPaper);
    EXPECT_EQ(preview->Pixel(4, 70), kPaper);

    // Moving the point has to take the old marker away as well as draw the new one.
    ggo.SetRefPoint3d(CTacka(120, 60, 0));
    expectMarker(50, 70, false);
    expectMarker(120, 40, true);
    EXPECT_TRUE(ggo.GetRefPoint3d() == CTacka(120, 60, 0));
}

TEST_F(GlobalGraphObjTest, DistinctPointsInSeededPensAndXorReplacement)
{
    const std::vector<COLORREF> blank = preview->Buffer();
    OCArray<CTacka> points;
    points.Add(CTacka(40, 50, 0));
    points.Add(CTacka(100, 50, 0));
    points.Add(CTacka(160, 50, 0));
    const int invalidations = ui::test::Invalidations(preview->window.m_hWnd);
    // Reading the flag also clears it, so this call drops any change left from the setup, and the
    // two reads below give 1 and then 0.
    Gc()->IsGGOChanged();
    ggo.SetPointArray(points, 1);
    const std::vector<COLORREF> drawn = preview->Buffer();
    EXPECT_EQ(Gc()->IsGGOChanged(), 1);
    EXPECT_EQ(Gc()->IsGGOChanged(), 0);
    EXPECT_GT(ui::test::Invalidations(preview->window.m_hWnd), invalidations);
    EXPECT_FALSE(Gc()->IsFullRefresh());

    // The same circles drawn apart in the pens of seeds 0, 1 and 2.
    CClientDC screen(&preview->window);
    CDC reference;
    reference.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
    CBitmap* oldBitmap = reference.SelectObject(&bitmap);
    // White paper, XOR mode and no fill repeat the conditions of the preview, so that the two
    // pictures can be compared pixel by pixel.
    reference.PatBlt(0, 0, kWidth, kHeight, WHITENESS);
    reference.SetROP2(R2_XORPEN);
    reference.SelectStockObject(NULL_BRUSH);
    const COLORREF colour = (COLORREF)Gc()->GetXORColor(CDialogDrawSettings::Instance().Get_Drag());
    for (int k = 0; k < 3; ++k)
    {
        CPen pen;
        ASSERT_TRUE(CSeededPen::Create(pen, k, colour, 1, 0));
        CPen* old = reference.SelectObject(&pen);
        const int x = 40 + 60 * k, y = 50;
        reference.Ellipse(x - 4, y - 4, x + 4, y + 4);
        // The pen must be out of the context before its destructor deletes it at the end of the
        // round.
        reference.SelectObject(old);
    }
    int differ = 0;
    std::vector<int> perCircle(3, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const COLORREF pixel = drawn[y * kWidth + x];
            differ += pixel != reference.GetPixel(x, y);
            // The circles lie within columns 36 to 44, 96 to 104 and 156 to 164, so x / 67 gives
            // 0, 1 and 2. The index stays below 3 only while kWidth is at most 201.
            if (pixel != blank[y * kWidth + x]) ++perCircle[x / 67];
        }
    // The bitmap is declared after the context and so destroyed before it, which is why it has to
    // be deselected here.
    reference.SelectObject(oldBitmap);
    EXPECT_EQ(differ, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(perCircle[k], 0) << k;
    // The dashed circles leave gaps that the solid one does not.
    EXPECT_GT(perCircle[0], perCircle[1]);
    EXPECT_GT(perCircle[0], perCircle[2]);

    // Setting them again erases and redraws: the same buffer; no points: the blank one.
    ggo.SetPointArray(points, 1);
    EXPECT_EQ(preview->Buffer(), drawn);
    ggo.SetPointArray(OCArray<CTacka>(), 0);
    EXPECT_EQ(preview->Buffer(), blank);
}

TEST_F(GlobalGraphObjTest, PointsOffThePlaneAreLeftOutOfPlaneDrawing)
{
    const std::vector<COLORREF> blank = preview->Buffer();
    OCArray<CTacka> points;
    // The limit for lying in the plane is somewhere between the two heights tried: z = 2e-4 is
    // left out, 5e-5 is drawn.
    points.Add(CTacka(100, 50, 2e-4));
    ggo.SetPointArray(points, 0);
    EXPECT_EQ(preview->Buffer(), blank);

    points[0] = CTacka(100, 50, 5e-5);
    ggo.SetPointArray(points, 0);
    EXPECT_NE(preview->Buffer(), blank);

    // The 3D view projects every point.
    ggo.SetPointArray(OCArray<CTacka>(), 0);
    // The points were cleared before the domain changes, so the next drawing starts from the blank
    // buffer and a difference comes from the point at z = 3.
    Gc()->SetDomain(cd3d);
    points[0] = CTacka(100, 50, 3);
    ggo.SetPointArray(points, 0);
    EXPECT_NE(preview->Buffer(), blank);
}

TEST_F(GlobalGraphObjTest, DrawingTwiceErasesAndNothingOutsideTheDomain)
{
    const std::vector<COLORREF> blank = preview->Buffer();
    // Stored while the context does not show the object.
    ggo.ResetRefreshList();
    OCArray<CTacka> points;
    points.Add(CTacka(100, 50, 0));
    ggo.SetPointArray(points, 0);
    ggo.AddToRefreshList(Gc());
    EXPECT_EQ(preview->Buffer(), blank);

    // The steps are undone in the reverse of the order they were taken in, with the drawing
    // innermost.
    auto drawInBuffer = [&]()
    {
        Gc()->InitializeDC();
        // The objects ask the manager: its lock before the buffer's.
        manager->Lock();
        ggo.DrawGlobalGraphicObjects(Gc(), Gc()->GetSafeDC());
        Gc()->ReleaseSafeDC();
        manager->Unlock();
        Gc()->DeinitializeDC();
    };
    // The first drawing shows the stored point; the second XORs the same pixels and so restores
    // them.
    drawInBuffer();
    EXPECT_NE(preview->Buffer(), blank);
    drawInBuffer();
    EXPECT_EQ(preview->Buffer(), blank);

    // In this domain the same call leaves the buffer as it was.
    Gc()->SetDomain(cdEveryClick);
    drawInBuffer();
    EXPECT_EQ(preview->Buffer(), blank);
}

TEST_F(GlobalGraphObjTest, PolylinesAreStoredButNotDrawn)
{
    const std::vector<COLORREF> blank = preview->Buffer();
    ggo.SetPolyline(Polyline(CTacka(10, 10, 0), {CGeneralizedSegment(CTacka(150, 80, 0))}));
    CGeneralizedPolylineList list;
    list.AddTail(Polyline(CTacka(10, 80, 0), {CGeneralizedSegment(CTacka(150, 10, 0))}));
    ggo.SetMultiplePolylines(list, 1);
    EXPECT_EQ(preview->Buffer(), blank);
    EXPECT_EQ(ggo.GetPolyline().GetNumSegments(), 1);
    EXPECT_EQ(ggo.GetMultiplePolylines().GetCount(), 1);

    // The caches follow the polyline, projected into the context's plane.
    ASSERT_EQ(ggo.GetNizPoliLinija3d().GetSize(), 1);
    // Two polylines are stored by now, one alone and one in the list, yet each cache holds just
    // one.
    ASSERT_EQ(Gc()->GetNizPoliLinija2d().GetSize(), 1);
    OCArray<CPoliLinija2d> polylines2d;
    OCArray<CTacka2d> points2d;
    ggo.GetCache2dSafe(Gc(), polylines2d, points2d);
    ASSERT_EQ(polylines2d.GetSize(), 1);
    EXPECT_EQ(polylines2d[0].BrojSegmenata(), 1);
}
} // namespace GlobalGraphObjTests
