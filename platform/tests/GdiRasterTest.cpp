/*
 * Checks which pixels the GDI drawing calls touch and how raster operations combine them with what
 * is there. A test takes a surface from Colour or Patterned, selects pens and brushes into it,
 * draws, and then copies the pixels into a gfx::Image to compare them with computed values or with
 * a second drawing. Colour also leaves its device context in m_dc, and some tests draw through
 * that member instead of the returned handle. Boxes from InkBox are half-open: right and bottom
 * lie one past the last inked pixel, and a blank picture gives an empty box.
 */
#include "testkit/GdiFixture.h"

#include <functional>

namespace GdiRasterTests
{
namespace
{
class GdiRasterTest : public CGdiFixture
{
};

// The pixels that differ between two images of one size.
int Changed(const gfx::Image& a, const gfx::Image& b)
{
    // The loops take their bounds from a, so b must be at least as large.
    int changed = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// The codes R2_BLACK to R2_WHITE run from 1 to 16, and code - 1 is a truth table of four bits,
// indexed by 2 * pen bit + destination bit. R2_XORPEN is 7, so its table is 6, binary 0110: the
// result is 1 for indexes 1 and 2, where the two bits differ. R2_COPYPEN is 13, table 1100: the
// result is the pen bit.
TEST_F(GdiRasterTest, EveryBinaryRasterOperationCombinesPenAndDestinationBitByBit)
{
    const COLORREF pen = 0x00F0CC;
    // All zeros and all ones already meet both 0 and 1 bits of the pen, which covers the four
    // table entries; the mixed values show that channels do not leak into each other.
    const COLORREF destinations[] = {0x000000, 0xFFFFFF, 0xAA55F0, 0x0FF00F};
    HDC dc = Colour(4, 1);
    HPEN colourPen = Keep(CreatePen(PS_SOLID, 1, pen));
    SelectObject(dc, colourPen);

    HDC mono = CreateCompatibleDC(nullptr);
    HBITMAP bits = Keep(CreateBitmap(4, 1, 1, 1, nullptr));
    // A new memory DC holds a bitmap of 1 x 1 pixel, so the 4 x 1 bitmap must be selected before
    // anything is drawn.
    SelectObject(mono, bits);
    HPEN white = Keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    HPEN black = Keep(CreatePen(PS_SOLID, 1, 0));

    for (int code = R2_BLACK; code <= R2_WHITE; ++code)
    {
        for (int x = 0; x < 4; ++x)
            SetPixelV(dc, x, 0, destinations[x]);
        SetROP2(dc, code);
        MoveToEx(dc, 0, 0, nullptr);
        // The end point is left out, so a line to x 4 covers x 0 to 3.
        LineTo(dc, 4, 0);
        // SetPixelV above follows the raster operation too, as the "pixel" case of the XOR test
        // shows. Without this reset the next round would start from combined colours instead of
        // the listed destinations.
        SetROP2(dc, R2_COPYPEN);
        for (int x = 0; x < 4; ++x)
        {
            COLORREF expected = 0;
            for (int bit = 0; bit < 24; ++bit)
            {
                const int p = pen >> bit & 1, d = destinations[x] >> bit & 1;
                expected |= (COLORREF)((code - 1) >> (2 * p + d) & 1) << bit;
            }
            EXPECT_EQ(GetPixel(dc, x, 0), expected) << "code " << code << " x " << x;
        }

        // On one bit: pixels 0 and 2 are 0, 1 and 3 are 1; pixels 0, 1 get the black pen, 2, 3 the white.
        for (int x = 0; x < 4; ++x)
            SetPixelV(mono, x, 0, x % 2 ? RGB(255, 255, 255) : 0);
        SetROP2(mono, code);
        SelectObject(mono, black);
        MoveToEx(mono, 0, 0, nullptr);
        // The line covers x 0 and 1 and leaves the current position at 2, where the white pen then
        // goes on without another MoveToEx.
        LineTo(mono, 2, 0);
        SelectObject(mono, white);
        LineTo(mono, 4, 0);
        SetROP2(mono, R2_COPYPEN);
        for (int x = 0; x < 4; ++x)
        {
            const int p = x >= 2, d = x % 2;
            const COLORREF expected = ((code - 1) >> (2 * p + d) & 1) ? 0xFFFFFF : 0;
            EXPECT_EQ(GetPixel(mono, x, 0), expected) << "mono code " << code << " x " << x;
        }
    }
    // A pen cannot be deleted while a DC has it selected, so mono lets go of white first.
    SelectObject(mono, GetStockObject(BLACK_PEN));
    DeleteDC(mono);
}

// XOR is its own inverse: a pixel becomes old ^ colour after one drawing and old again after the
// second. It holds only if both drawings touch the same pixels equally often.
TEST_F(GdiRasterTest, DrawingInXorOnceChangesPixelsByTheColourAndTwiceRestoresThem)
{
    const COLORREF colour = RGB(0x5A, 0xC3, 0x0F);
    LOGBRUSH solid{BS_SOLID, colour, 0};
    HPEN thin = Keep(CreatePen(PS_SOLID, 1, colour));
    HPEN wide =
        Keep(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 3, &solid, 0, nullptr));
    HBRUSH brush = Keep(CreateSolidBrush(colour));
    const POINT zigzag[] = {{3, 5}, {40, 33}, {12, 50}, {55, 8}, {3, 5}};
    const POINT star[] = {{30, 2}, {40, 58}, {2, 20}, {58, 20}, {20, 58}};

    struct SCase
    {
        const char* name;
        HGDIOBJ pen;
        HGDIOBJ brush;
        // The lambdas capture zigzag, star and colour by reference, so cases must not outlive this
        // test body.
        std::function<void(HDC)> draw;
    } cases[] = {
        {"line", thin, nullptr, [](HDC dc) { MoveToEx(dc, 2, 3, nullptr), LineTo(dc, 57, 41); }},
        {"polyline", thin, nullptr, [&](HDC dc) { Polyline(dc, zigzag, 5); }},
        {"rectangle", thin, GetStockObject(NULL_BRUSH), [](HDC dc) { Rectangle(dc, 5, 7, 50, 44); }},
        {"ellipse", thin, brush, [](HDC dc) { Ellipse(dc, 4, 6, 53, 47); }},
        {"polygon", GetStockObject(NULL_PEN), brush, [&](HDC dc) { Polygon(dc, star, 5); }},
        {"pixel", thin, nullptr, [&](HDC dc) { SetPixel(dc, 17, 23, colour); }},
        {"wide pen", wide, nullptr, [&](HDC dc) { Polyline(dc, zigzag, 5); }},
    };
    for (const SCase& c : cases)
    {
        HDC dc = Patterned(60, 60);
        SelectObject(dc, c.pen);
        // A null brush leaves the default one selected; that matters only to shapes that fill, and
        // the cases without a brush draw lines or a single pixel.
        if (c.brush) SelectObject(dc, c.brush);
        SetROP2(dc, R2_XORPEN);
        const gfx::Image before(dc);
        c.draw(dc);
        const gfx::Image once(dc);
        int changed = 0;
        // Only changed pixels are compared. Where a figure crosses itself, a pixel may be toggled
        // twice and come out unchanged, which is accepted here.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (once.At(x, y) != before.At(x, y))
                {
                    ++changed;
                    ASSERT_EQ(once.At(x, y), before.At(x, y) ^ colour) << c.name << " at " << x << "," << y;
                }
        // A call that drew nothing would pass both the loop above and the comparison below, so at
        // least one pixel has to change.
        EXPECT_GT(changed, 0) << c.name;
        c.draw(dc);
        EXPECT_TRUE(gfx::Image(dc) == before) << c.name;
    }
}

TEST_F(GdiRasterTest, CosmeticLinesLeaveOutTheirEndPoint)
{
    struct SCase
    {
        POINT from, to;
        std::vector<POINT> pixels;
    } cases[] = {
        {{0, 0}, {10, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {{0, 0}, {5, 5}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {{9, 3}, {9, 0}, {{9, 3}, {9, 2}, {9, 1}}},
        {{4, 4}, {4, 4}, {}},
    };
    for (const SCase& c : cases)
    {
        HDC dc = Colour(12, 12);
        MoveToEx(dc, c.from.x, c.from.y, nullptr);
        LineTo(dc, c.to.x, c.to.y);
        const gfx::Image image(dc);
        int black = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                black += image.At(x, y) == 0;
        // The count together with the list below pins down the exact set: as many black pixels as
        // listed, and each listed one black.
        EXPECT_EQ(black, (int)c.pixels.size()) << c.to.x << "," << c.to.y;
        for (POINT p : c.pixels)
            EXPECT_EQ(image.At(p.x, p.y), 0u) << p.x << "," << p.y;
        // The current position moves to the end point although that pixel is not drawn; this is
        // what lets the next LineTo begin there.
        POINT position;
        GetCurrentPositionEx(dc, &position);
        EXPECT_EQ(position.x, c.to.x);
    }
}

// White XOR-ed onto white gives black once and white again twice, so a corner drawn by both of its
// sides would show as a white gap. Each side leaves its end to the next one: four sides of 8
// pixels make the 32 pixels of the outline, and the last side leaves (1, 1) to the first.
TEST_F(GdiRasterTest, AClosedXorOutlineSetsEachCornerOnce)
{
    HDC dc = Colour(12, 12);
    SetROP2(dc, R2_XORPEN);
    HPEN pen = Keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    SelectObject(dc, pen);
    const POINT square[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}};
    Polyline(dc, square, 5);
    const gfx::Image image(dc);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
        {
            const bool onOutline =
                (x == 1 || x == 9) ? (y >= 1 && y <= 9) : (y == 1 || y == 9) && x >= 1 && x <= 9;
            EXPECT_EQ(image.At(x, y), onOutline ? 0u : 0xFFFFFFu) << x << "," << y;
        }
}

TEST_F(GdiRasterTest, RectangleAndEllipseStayInsideTheirBox)
{
    HDC dc = Colour(20, 20);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, 0, 10, 10);
    gfx::Image rect(dc);
    // Right and bottom are excluded from the rectangle itself, so the box 0 to 10 inks columns and
    // rows 0 to 9.
    EXPECT_EQ(CRect(rect.InkBox(0xFFFFFF)), CRect(0, 0, 10, 10));
    for (int i = 0; i < 10; ++i)
        for (POINT p : {POINT{i, 0}, POINT{i, 9}, POINT{0, i}, POINT{9, i}})
            EXPECT_EQ(rect.At(p.x, p.y), 0u);
    EXPECT_EQ(rect.At(5, 5), 0xFFFFFFu);

    // Filled with a brush inside the outline; without a pen one pixel smaller.
    Colour(20, 20);
    SelectObject(m_dc, GetStockObject(BLACK_BRUSH));
    SelectObject(m_dc, GetStockObject(NULL_PEN));
    // With the null pen the last column and row are lost: 2 to 12 and 3 to 13 ink only columns 2
    // to 10 and rows 3 to 11.
    Rectangle(m_dc, 2, 3, 12, 13);
    EXPECT_EQ(CRect(gfx::Image(m_dc).InkBox(0xFFFFFF)), CRect(2, 3, 11, 12));

    // The fresh surface brings back the default pen and brush, so the ellipse has a black outline
    // and a white inside.
    dc = Colour(20, 20);
    Ellipse(dc, 0, 0, 11, 11);
    gfx::Image ellipse(dc);
    EXPECT_EQ(CRect(ellipse.InkBox(0xFFFFFF)), CRect(0, 0, 11, 11));
    // Eleven columns have their middle at x 5, where the outline touches the top row; the corner
    // of the box stays untouched.
    EXPECT_EQ(ellipse.At(5, 0), 0u);
    EXPECT_EQ(ellipse.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(ellipse.At(5, 5), 0xFFFFFFu); // the white stock brush
    Save(dc, "ellipse");
}

// Row 1 is drawn with transparent gaps and row 2 with opaque ones, and both must split into the
// same runs. The runs of a style add up to 24 pixels, or 6 for PS_DOT, so the width of 120 holds
// whole patterns.
TEST_F(GdiRasterTest, StyledCosmeticPensRunInFixedLengthsAcrossLineToCalls)
{
    struct SCase
    {
        int style;
        std::vector<int> runs;
    } cases[] = {
        {PS_DASH, {18, 6}},
        {PS_DOT, {3, 3}},
        {PS_DASHDOT, {9, 6, 3, 6}},
        {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
    };
    for (const SCase& c : cases)
    {
        HDC dc = Colour(120, 4);
        HPEN pen = Keep(CreatePen(c.style, 1, 0));
        SelectObject(dc, pen);
        SetBkMode(dc, TRANSPARENT);
        MoveToEx(dc, 0, 1, nullptr);
        // x 13 lies inside the first dash of PS_DASH, which covers 0 to 17. If the second LineTo
        // began the pattern anew, that dash would be 13 + 18 = 31 pixels long.
        LineTo(dc, 13, 1); // the pattern goes on at x 13
        LineTo(dc, 120, 1);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(255, 0, 0));
        MoveToEx(dc, 0, 2, nullptr);
        LineTo(dc, 120, 2);

        const gfx::Image image(dc);
        std::vector<gfx::Image::SRun> transparent = image.Runs(1), opaque = image.Runs(2);
        int x = 0;
        for (size_t i = 0; x < 120; ++i) // the last run may reach the edge
        {
            const int length = std::min(c.runs[i % c.runs.size()], 120 - x);
            // Even runs are drawn in the pen's black and odd runs are gaps: white shows through in
            // row 1, while row 2 fills them with the background colour.
            const COLORREF gap = i % 2 ? 0xFFFFFF : 0;
            ASSERT_LT(i, transparent.size()) << c.style;
            EXPECT_EQ(transparent[i], (gfx::Image::SRun{x, length, gap}))
                << "style " << c.style << " run " << i;
            EXPECT_EQ(opaque[i], (gfx::Image::SRun{x, length, i % 2 ? RGB(255, 0, 0) : 0u}))
                << "style " << c.style << " run " << i;
            x += length;
        }
    }
}

TEST_F(GdiRasterTest, AlternateFillLeavesAHoleJoinedThroughTheFirstOuterPoint)
{
    // The hole first, bridged from the first outer point, then the outer contour.
    const POINT area[] = {{10, 10}, {20, 20}, {40, 20}, {40, 40}, {20, 40},
                          {20, 20}, {10, 10}, {50, 10}, {50, 50}, {10, 50}};
    HBRUSH brush = Keep(CreateSolidBrush(RGB(0, 0, 255)));
    for (int rop : {R2_COPYPEN, R2_XORPEN})
    {
        HDC dc = Colour(60, 60);
        SelectObject(dc, brush);
        SelectObject(dc, GetStockObject(NULL_PEN));
        SetROP2(dc, rop);
        Polygon(dc, area, 10);
        const gfx::Image image(dc);
        // XOR of blue, 0xFF0000 as a COLORREF, with white leaves 0x00FFFF, yellow.
        const COLORREF ink = rop == R2_COPYPEN ? RGB(0, 0, 255) : (0xFFFFFF ^ RGB(0, 0, 255));
        EXPECT_EQ(image.At(30, 30), 0xFFFFFFu) << rop;
        // This pixel lies just inside the corner where the bridge meets the hole, so a leftover of
        // the bridge would show here.
        EXPECT_EQ(image.At(21, 21), 0xFFFFFFu) << rop;
        EXPECT_EQ(image.At(15, 30), ink) << rop;
        EXPECT_EQ(image.At(45, 45), ink) << rop;
        EXPECT_EQ(CRect(image.InkBox(0xFFFFFF)), CRect(10, 10, 50, 50)) << rop;
        if (rop == R2_XORPEN) Save(dc, "polygon_hole_xor");
    }
}

// A polyline with a wide pen must be filled as one shape. If its segments were drawn one by one,
// the overlap at a join would be XOR-ed twice, turn white again and differ from the copy.
TEST_F(GdiRasterTest, WidePensCoverTheSamePixelsInCopyAndInXor)
{
    // Black copied and white XOR-ed onto white give the same black pixels.
    LOGBRUSH black{BS_SOLID, 0, 0}, white{BS_SOLID, 0xFFFFFF, 0};
    struct SCase
    {
        DWORD style;
        DWORD width;
    } cases[] = {
        {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 5},
        {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 4},
        {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 3},
    };
    const POINT path[] = {{5, 5}, {50, 12}, {30, 45}, {8, 30}};
    for (const SCase& c : cases)
    {
        HDC dc = Colour(60, 60);
        SelectObject(dc, Keep(ExtCreatePen(c.style, c.width, &black, 0, nullptr)));
        Polyline(dc, path, 4);
        const gfx::Image copy(dc);
        // The image copy holds its own pixels, so dc can be replaced by a fresh surface.
        dc = Colour(60, 60);
        SelectObject(dc, Keep(ExtCreatePen(c.style, c.width, &white, 0, nullptr)));
        SetROP2(dc, R2_XORPEN);
        Polyline(dc, path, 4);
        EXPECT_TRUE(gfx::Image(dc) == copy) << c.width;
        // Two blank pictures would be equal as well, so the copy is also compared with an
        // untouched surface.
        EXPECT_GT(Changed(copy, gfx::Image(Colour(60, 60))), 0);
    }
}

TEST_F(GdiRasterTest, AZeroLengthWideLineWithRoundCapsDrawsNothing)
{
    LOGBRUSH solid{BS_SOLID, 0, 0};
    HPEN pen = Keep(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, 7, &solid, 0, nullptr));
    for (int rop : {R2_COPYPEN, R2_XORPEN})
    {
        HDC dc = Colour(20, 20);
        SelectObject(dc, pen);
        SetROP2(dc, rop);
        MoveToEx(dc, 10, 10, nullptr);
        LineTo(dc, 10, 10);
        const POINT same[] = {{10, 10}, {10, 10}, {10, 10}};
        Polyline(dc, same, 3);
        // An empty box means no pixel was inked, neither by LineTo nor by the three equal points
        // of Polyline.
        EXPECT_EQ(CRect(gfx::Image(dc).InkBox(0xFFFFFF)), CRect()) << rop;
    }
}

TEST_F(GdiRasterTest, ArcFromAPointBackToItselfIsTheWholeEllipse)
{
    HDC dc = Colour(30, 30);
    // Start and end both lie at (25, 11), so they give the same direction from the centre, which
    // counts as a full turn and not as an empty arc.
    Arc(dc, 2, 2, 25, 21, 25, 11, 25, 11);
    const gfx::Image full(dc);
    dc = Colour(30, 30);
    // Arc never fills, so the ellipse is drawn without a brush to be comparable.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, 2, 2, 25, 21);
    EXPECT_TRUE(full == gfx::Image(dc));

    // A quarter counter-clockwise from the right to the top keeps to the upper right.
    dc = Colour(30, 30);
    Arc(dc, 2, 2, 25, 21, 25, 11, 13, 0);
    RECT box = gfx::Image(dc).InkBox(0xFFFFFF);
    EXPECT_GE(box.left, 12);
    EXPECT_LE(box.bottom, 13);
    Colour(30, 30);
    // The same two points now select the other three quarters, from the right through the bottom
    // and left to the top, and these touch all four sides of the box.
    SetArcDirection(m_dc, AD_CLOCKWISE);
    Arc(m_dc, 2, 2, 25, 21, 25, 11, 13, 0);
    box = gfx::Image(m_dc).InkBox(0xFFFFFF);
    EXPECT_EQ(CRect(box), CRect(2, 2, 25, 21));
}
} // namespace

namespace
{
TEST_F(GdiRasterTest, FarCoordinatesCostOnlyWhatIsVisible)
{
    HDC dc = Colour(16, 16);
    MoveToEx(dc, -2000000000, 5, nullptr);
    // The line is 4000000000 pixels long, more than a signed 32-bit difference can hold, yet row 5
    // must come out as one black run of 16 pixels.
    LineTo(dc, 2000000000, 5);
    EXPECT_EQ(gfx::Image(dc).Runs(5), (std::vector<gfx::Image::SRun>{{0, 16, 0}}));

    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, -1000000000, -1000000000, 1000000000, 1000000000);
    // Black is passed as the background here, so an empty box means that the ellipse covered the
    // whole surface.
    EXPECT_EQ(CRect(gfx::Image(dc).InkBox(0)), CRect());

    HRGN huge = Keep(CreateEllipticRgn(-1000000000, -1000000000, 1000000000, 1000000000));
    SelectClipRgn(dc, huge);
    EXPECT_TRUE(PtVisible(dc, 8, 8));
}

TEST_F(GdiRasterTest, AFarLargerWideArcIsDrawnWhereItCrossesThePicture)
{
    // The top of a circle of radius 4 000 000 runs through the picture: across 16 pixels it is a
    // straight band of the pen's width. An arc that ends before the top draws nothing.
    const int r = 4000000;
    LOGBRUSH red{BS_SOLID, RGB(200, 30, 30), 0};
    struct SCase
    {
        POINT end;
        CRect ink;
    } cases[] = {
        {{8 - r, 8 + r}, CRect(0, 6, 16, 11)},
        {{8 + 1000, 8 + r - 2000000}, CRect()},
    };
    for (const SCase& c : cases)
    {
        HDC dc = Colour(16, 16);
        const COLORREF background = gfx::Image(dc).At(0, 0);
        SelectObject(dc, Keep(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, &red, 0, nullptr)));
        // The arc starts at the rightmost point and runs counter-clockwise, so the first case
        // passes over the top to the leftmost point.
        Arc(dc, 8 - r, 8, 8 + r, 8 + 2 * r, 8 + r, 8 + r, c.end.x, c.end.y);
        const CRect ink(gfx::Image(dc).InkBox(background));
        EXPECT_EQ(ink, c.ink) << c.end.x << ": " << ink.left << "," << ink.top << "," << ink.right << ","
                              << ink.bottom;
    }
}
} // namespace

} // namespace GdiRasterTests
