/*
 * Draws edges on small surfaces and reads single pixels back, to pin which system colour each
 * ring, side and corner takes and which DrawEdge calls are refused. It also checks that RestoreDC
 * undoes what was selected and set after SaveDC, and that a typed pointer list keeps its order
 * when another list is appended. The drawing tests get their device contexts from the shared
 * fixture; the list test needs none.
 */
#include "testkit/GdiFixture.h"
#include "classlib/CTypedPtrList.h"
#include "gfx/CDC.h"
#include "ui/System.h"

#include <gtest/gtest.h>

namespace DrawEdgeTests
{
namespace
{
class DrawEdgeTest : public CGdiFixture
{
};
} // namespace

TEST_F(DrawEdgeTest, RingsTakeTheClassicColours)
{
    const COLORREF light = GetSysColor(COLOR_3DLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW),
                   shadow = GetSysColor(COLOR_3DSHADOW), hilight = GetSysColor(COLOR_3DHILIGHT);
    struct
    {
        UINT edge;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    } const slucajevi[] = {
        {EDGE_BUMP, light, dark, dark, light},
        {EDGE_RAISED, light, dark, hilight, shadow},
        {EDGE_SUNKEN, shadow, hilight, dark, light},
        {EDGE_ETCHED, shadow, hilight, hilight, shadow},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.edge);
        HDC dc = Colour(20, 20);
        // Right and bottom are exclusive, so the edge covers columns 2 to 11 and rows 3 to 10. The
        // outer ring is therefore sampled at x 2 and 11 and y 3 and 10, the inner one at y 4 and x
        // 10.
        RECT r{2, 3, 12, 11};
        ASSERT_TRUE(DrawEdge(dc, &r, s.edge, BF_RECT));
        EXPECT_EQ(s.outerTopLeft, GetPixel(dc, 5, 3));
        EXPECT_EQ(s.outerTopLeft, GetPixel(dc, 2, 6));
        EXPECT_EQ(s.outerBottomRight, GetPixel(dc, 5, 10));
        EXPECT_EQ(s.outerBottomRight, GetPixel(dc, 11, 6));
        // The bottom and right sides take the corners they share with the others.
        EXPECT_EQ(s.outerBottomRight, GetPixel(dc, 11, 3));
        EXPECT_EQ(s.outerBottomRight, GetPixel(dc, 2, 10));
        EXPECT_EQ(s.innerTopLeft, GetPixel(dc, 5, 4));
        EXPECT_EQ(s.innerBottomRight, GetPixel(dc, 10, 6));
        // Nothing inside, nothing outside.
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 6, 7));
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 12, 6));
        EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 5, 2));
        Save(dc, "draw_edge_" + std::to_string(s.edge));
    }
}

TEST_F(DrawEdgeTest, SidesMiddleAdjustAndRefusals)
{
    HDC dc = Colour(20, 20);
    RECT r{2, 2, 10, 10};
    ASSERT_TRUE(DrawEdge(dc, &r, BDR_RAISEDOUTER, BF_LEFT | BF_MIDDLE | BF_ADJUST));
    // A single outer ring is one pixel wide and only the left side is asked for, so BF_ADJUST
    // moves left from 2 to 3.
    EXPECT_EQ(CRect(3, 2, 10, 10), CRect(r));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), GetPixel(dc, 2, 5));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 9, 9));
    RECT bad{0, 0, 5, 5};
    EXPECT_FALSE(DrawEdge(dc, &bad, BDR_RAISEDOUTER | BDR_SUNKENOUTER, BF_RECT));
    EXPECT_FALSE(DrawEdge(dc, &bad, EDGE_BUMP, BF_RECT | 0x0010)); // diagonal
    EXPECT_FALSE(DrawEdge(dc, nullptr, EDGE_BUMP, BF_RECT));
}

TEST_F(DrawEdgeTest, SaveAndRestoreBringBackPenBrushAndModes)
{
    CDC dc;
    dc.Attach(Colour(10, 10));
    HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN), brush = ::GetCurrentObject(dc, OBJ_BRUSH);
    const int level = dc.SaveDC();
    ASSERT_NE(0, level);
    CPen dotted(PS_DOT, 0, RGB(1, 2, 3));
    dc.SelectObject(&dotted);
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    // The restore also takes dotted out of the context before the pen goes out of scope; GDI does
    // not delete a pen that is still selected.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(pen, ::GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(brush, ::GetCurrentObject(dc, OBJ_BRUSH));
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    // Detach takes the handle from the wrapper, so the CDC destructor has none to delete.
    dc.Detach();
}

TEST(TypedPtrListTest, KeepsOrderAndAppendsAnotherList)
{
    int a = 1, b = 2, c = 3;
    CTypedPtrList<CPtrList, int*> prva, druga;
    prva.AddTail(&a);
    druga.AddTail(&b);
    druga.AddTail(&c);
    // This overload appends the elements of druga, not a pointer to the list: 1 + 2 gives 3.
    prva.AddTail(&druga);
    ASSERT_EQ(3, prva.GetCount());
    POSITION pos = prva.GetHeadPosition();
    for (int* ocekivan : {&a, &b, &c})
        EXPECT_EQ(ocekivan, prva.GetNext(pos));
    EXPECT_NE(nullptr, prva.Find(&c));
    EXPECT_EQ(nullptr, druga.Find(&a));
    EXPECT_EQ(&a, prva.RemoveHead());
    EXPECT_EQ(&b, prva.GetHead());
}
} // namespace DrawEdgeTests
