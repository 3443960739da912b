/*
 * Checks text, focus rectangles, frame controls and icons by drawing into device contexts and
 * reading single pixels back. The text tests use a face whose glyphs are filled cells of a given
 * size, so an expected box is simply glyph count times cell size. Ink finds the box of what was
 * drawn, taking white as the untouched ground. TestIcon gives the icon tests a picture with
 * opaque, transparent and half-transparent columns, so that blending, scaling and clipping each
 * leave a known colour.
 */
#include "testkit/GdiFixture.h"
#include "gfx/CDC.h"
#include "gfx/UserDraw.h"
#include "ui/System.h"

#include <vector>

namespace UserDrawTests
{
namespace
{
const COLORREF kWhite = RGB(255, 255, 255);

// A font of the fixed-metrics face: every glyph a filled cell of width x height.
HFONT Fixed(int width, int height)
{
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    return CreateFontIndirectW(&lf);
}

// The box of the pixels that are not white.
RECT Ink(HDC dc, int width, int height)
{
    // The box starts inside out, with left and top at the far edge and right and bottom at 0, so
    // the first inked pixel sets all four sides. On a blank surface it stays inside out, which is
    // how a caller can tell that nothing was drawn.
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (GetPixel(dc, x, y) != kWhite)
                box = RECT{std::min(box.left, (LONG)x), std::min(box.top, (LONG)y),
                           std::max(box.right, (LONG)x + 1), std::max(box.bottom, (LONG)y + 1)};
    return box;
}

// An icon of size x size: opaque red, a transparent first column and a half-transparent blue
// last column.
HICON TestIcon(int size)
{
    // The buffer starts as zeros, so a pixel that the loop skips has alpha 0 and is fully
    // transparent.
    std::vector<BYTE> rgba((size_t)size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Four bytes per pixel, row by row from the top, in the order red, green, blue, alpha.
            BYTE* p = &rgba[((size_t)y * size + x) * 4];
            if (x == 0) continue;
            if (x == size - 1)
                p[2] = 255, p[3] = 128;
            else
                p[0] = 255, p[3] = 255;
        }
    return gfx::CreateIconRgba(size, size, rgba.data());
}
} // namespace

class UserDrawTest : public CGdiFixture
{
};

TEST_F(UserDrawTest, DrawTextMeasuresWithTheFixedFont)
{
    HDC dc = Colour(10, 10);
    SelectObject(dc, Keep(Fixed(7, 10)));
    // The expected right and bottom follow from cells of 7 x 10. "ab cd" is 5 cells or 35 wide, so
    // at 30 it breaks into two lines of 14, 20 high in all. In "&ab&&c" the single & is a prefix
    // and the double one draws one &, leaving 4 cells or 28; with DT_NOPREFIX "&ab" counts all 3
    // cells, 21.
    struct Case
    {
        const wchar_t* text;
        int width;
        UINT format;
        int right, bottom;
    } cases[] = {
        {L"ab cd", 30, DT_WORDBREAK | DT_CALCRECT, 14, 20},    // two lines
        {L"ab cd", 35, DT_WORDBREAK | DT_CALCRECT, 35, 10},    // fits
        {L"ab cd", 30, DT_SINGLELINE | DT_CALCRECT, 35, 10},   // no break on one line
        {L"abcdefg", 30, DT_WORDBREAK | DT_CALCRECT, 49, 10},  // a long word stands alone
        {L"ab  cd  ", 30, DT_WORDBREAK | DT_CALCRECT, 14, 20}, // spaces at a break go
        {L"ab\ncd\r\ne", 100, DT_CALCRECT, 14, 30},            // line ends
        {L"&ab&&c", 100, DT_SINGLELINE | DT_CALCRECT, 28, 10}, // prefixes
        {L"&ab", 100, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT, 21, 10},
        {L"", 100, DT_CALCRECT, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The height of 5 matches no expected bottom, so a rectangle left unmeasured would fail.
        RECT r{0, 0, c.width, 5};
        int height = DrawTextW(dc, c.text, -1, &r, c.format);
        EXPECT_EQ(CRect(0, 0, c.right, c.bottom), CRect(r)) << c.width;
        EXPECT_EQ(c.bottom, height);
    }
}

// Measuring takes the font selected at the time, draws nothing and leaves the font selected.
TEST_F(UserDrawTest, DrawTextMeasuresWithTheFontSelectedAtTheTime)
{
    HDC dc = Colour(60, 40);
    struct Case
    {
        int width, height;
    } const cases[] = {{7, 10}, {14, 20}, {3, 10}, {1, 1}, {0, 12}};
    for (const Case& c : cases)
    {
        HFONT font = Keep(Fixed(c.width, c.height));
        SelectObject(dc, font);
        // The rectangle starts empty and away from the origin: measuring may move only its right
        // and bottom sides.
        RECT r{5, 5, 5, 5};
        EXPECT_EQ(c.height, DrawTextW(dc, L"88.8", 4, &r, DT_CALCRECT)) << c.width;
        // A font width of 0 leaves the width to the face, which takes half the height: 12 high
        // gives cells 6 wide, so the four characters measure 24.
        const int w = c.width ? c.width : c.height / 2;
        EXPECT_EQ(CRect(5, 5, 5 + 4 * w, 5 + c.height), CRect(r)) << c.width;
        EXPECT_EQ((HGDIOBJ)font, GetCurrentObject(dc, OBJ_FONT));
    }
    const RECT ink = Ink(dc, 60, 40);
    EXPECT_TRUE(ink.left == 60 && ink.right == 0) << "nothing is drawn";
}

TEST_F(UserDrawTest, DrawTextPlacesAndClipsLines)
{
    // "ab" is 14 x 10 in a rectangle 80 x 40 that starts at (10, 10). Centred, it begins at 10 +
    // (80 - 14) / 2 = 43, and right-aligned at 90 - 14 = 76. Vertically, the centre gives 10 + (40
    // - 10) / 2 = 25 and the bottom 50 - 10 = 40.
    struct Case
    {
        UINT format;
        RECT ink;
    } cases[] = {
        {DT_LEFT | DT_SINGLELINE, {10, 10, 24, 20}},
        {DT_CENTER | DT_SINGLELINE, {43, 10, 57, 20}},
        {DT_RIGHT | DT_SINGLELINE, {76, 10, 90, 20}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {43, 25, 57, 35}},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {76, 40, 90, 50}},
    };
    for (const Case& c : cases)
    {
        // A fresh surface for each case, since Ink would also count what an earlier case drew.
        HDC dc = Colour(100, 60);
        SelectObject(dc, Keep(Fixed(7, 10)));
        SetBkMode(dc, TRANSPARENT);
        RECT r{10, 10, 90, 50};
        DrawTextW(dc, L"ab", -1, &r, c.format);
        EXPECT_EQ(CRect(c.ink), CRect(Ink(dc, 100, 60))) << c.format;
    }
    HDC dc = Colour(100, 60);
    SelectObject(dc, Keep(Fixed(7, 10)));
    // The text needs 21 x 10 but the rectangle offers 10 x 5. Without clipping the ink reaches 10
    // + 21 = 31 and 10 + 10 = 20.
    RECT narrow{10, 10, 20, 15};
    DrawTextW(dc, L"abc", -1, &narrow, DT_LEFT);
    EXPECT_EQ(CRect(10, 10, 20, 15), CRect(Ink(dc, 100, 60))) << "clipped to the rectangle";
    DrawTextW(dc, L"abc", -1, &narrow, DT_LEFT | DT_NOCLIP);
    EXPECT_EQ(CRect(10, 10, 31, 20), CRect(Ink(dc, 100, 60)));
}

TEST_F(UserDrawTest, FocusRectangleTwiceRestoresThePixels)
{
    HDC dc = Patterned(40, 30);
    // An untouched twin of the surface, to compare against after each drawing.
    HDC copy = Patterned(40, 30);
    RECT r{5, 4, 30, 20};
    DrawFocusRect(dc, &r);
    int changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (GetPixel(dc, x, y) != GetPixel(copy, x, y))
            {
                ++changed;
                // Right and bottom are exclusive, so the outline's last column is 29 and its last
                // row 19.
                bool outline =
                    (x == 5 || x == 29 || y == 4 || y == 19) && x >= 5 && x < 30 && y >= 4 && y < 20;
                EXPECT_TRUE(outline) << x << "," << y;
            }
    // The outline of 25 x 16 has 2 * (25 + 16) - 4 = 78 pixels; every other one makes about 39.
    EXPECT_GT(changed, 30);
    EXPECT_LT(changed, 50) << "every other pixel";
    // Drawing inverts pixels, so the same rectangle drawn again inverts them back.
    DrawFocusRect(dc, &r);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(GetPixel(copy, x, y), GetPixel(dc, x, y)) << x << "," << y;
    // Rectangles of no size or of any size cost nothing to speak of.
    RECT empty{10, 10, 10, 40}, huge{-2000000000, -2000000000, 2000000000, 2000000000};
    EXPECT_TRUE(DrawFocusRect(dc, &empty));
    EXPECT_TRUE(DrawFocusRect(dc, &huge));
}

TEST_F(UserDrawTest, FillSolidRectFillsAndSetsTheBackground)
{
    CDC dc;
    dc.Attach(Colour(20, 20));
    m_dcs.pop_back(); // the object deletes it
    // Position and size, not corners: columns 2 to 6 and rows 3 to 6 are filled, so (7, 6) is the
    // first pixel outside.
    dc.FillSolidRect(2, 3, 5, 4, RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetPixel(2, 3));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetPixel(6, 6));
    EXPECT_EQ(kWhite, dc.GetPixel(7, 6));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetBkColor());
}

TEST_F(UserDrawTest, FrameControlsAreClassicBoxes)
{
    ui::System::Reset();
    HDC dc = Colour(60, 20);
    RECT check{0, 0, 13, 13}, radio{20, 0, 33, 13}, greyed{40, 0, 53, 13};
    DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    DrawFrameControl(dc, &radio, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    DrawFrameControl(dc, &greyed, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE);
    // The sunken edge is dark at the top left and light at the bottom right.
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), GetPixel(dc, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), GetPixel(dc, 12, 12));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), GetPixel(dc, 6, 8)) << "the tick";
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), GetPixel(dc, 3, 3));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), GetPixel(dc, 26, 6)) << "the dot";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 46, 6)) << "greyed inside, unticked";
    EXPECT_FALSE(DrawFrameControl(dc, &check, DFC_CAPTION, 0));
}

TEST_F(UserDrawTest, IconsBlendAndScale)
{
    HICON icon = TestIcon(16);
    HDC dc = Colour(80, 40);
    // A size of 0 without DI_DEFAULTSIZE means the icon's own size, so column 16 stays white.
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(kWhite, GetPixel(dc, 0, 5)) << "transparent";
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 1, 5));
    // Alpha 128 keeps 127/255 of the white below: red and green fall to 127, while blue is full in
    // both and stays 255.
    EXPECT_EQ(RGB(127, 127, 255), GetPixel(dc, 15, 5)) << "half blue over white";
    EXPECT_EQ(kWhite, GetPixel(dc, 16, 5));

    // The 16 pixel icon is doubled to 32. Its transparent column covers 40 and 41, red starts at
    // 42, and 72 lies just past the icon.
    ASSERT_TRUE(DrawIcon(dc, 40, 0, icon)); // at the default icon size
    EXPECT_EQ(kWhite, GetPixel(dc, 41, 5));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 42, 31));
    EXPECT_EQ(kWhite, GetPixel(dc, 72, 5));

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    // An icon, unlike a cursor, has its hot spot at the centre: 16 / 2.
    EXPECT_EQ(8u, info.xHotspot);
    EXPECT_EQ(8u, info.yHotspot);
    BITMAP bm{};
    GetObjectW(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(16, bm.bmWidth);
    GetObjectW(info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(1, bm.bmBitsPixel);
    // GetIconInfo makes new bitmaps for its caller, who has to delete them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(dc, 0, 0, icon));
    EXPECT_FALSE(GetIconInfo(icon, &info));
    EXPECT_EQ(nullptr, gfx::CreateIconRgba(0, 16, nullptr));
    // The buffer is large enough for the size, so the refusal comes from the dimensions alone.
    std::vector<BYTE> big((size_t)300 * 300 * 4);
    EXPECT_EQ(nullptr, gfx::CreateIconRgba(300, 300, big.data()));
}

TEST_F(UserDrawTest, DisabledIconStateIsEmbossed)
{
    ui::System::Reset();
    HICON icon = TestIcon(8);
    HDC dc = Colour(40, 20);
    CDC cdc;
    cdc.Attach(dc);
    EXPECT_TRUE(cdc.DrawState(CPoint(0, 0), CSize(0, 0), icon, DSS_NORMAL));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 1, 1));
    EXPECT_TRUE(cdc.DrawState(CPoint(20, 0), CSize(0, 0), icon, DSS_DISABLED));
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), GetPixel(dc, 21, 1));
    // The highlight is the same shape moved one pixel right and down. The icon covers 20 to 27 and
    // 0 to 7, so only the highlight can reach (28, 8).
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), GetPixel(dc, 28, 8)) << "the highlight shows past the shape";
    EXPECT_EQ(kWhite, GetPixel(dc, 20, 1));
    // Detached because the fixture still holds this device context; otherwise the CDC would delete
    // it too.
    cdc.Detach();
    DestroyIcon(icon);
}

TEST_F(UserDrawTest, IconStateKeepsTheIconsSizeInsideItsRoom)
{
    HICON icon = TestIcon(8);
    HDC dc = Colour(40, 20);
    CDC cdc;
    cdc.Attach(dc);
    // A larger room does not stretch it.
    EXPECT_TRUE(cdc.DrawState(CPoint(0, 0), CSize(30, 20), icon, DSS_NORMAL));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 1, 1));
    EXPECT_EQ(RGB(127, 127, 255), GetPixel(dc, 7, 1)) << "half blue over white";
    EXPECT_EQ(kWhite, GetPixel(dc, 8, 1));
    EXPECT_EQ(kWhite, GetPixel(dc, 1, 8));
    // A smaller room cuts it.
    EXPECT_TRUE(cdc.DrawState(CPoint(20, 0), CSize(4, 3), icon, DSS_NORMAL));
    // The room covers columns 20 to 23 and rows 0 to 2, so this is the last pixel inside it.
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 23, 2));
    EXPECT_EQ(kWhite, GetPixel(dc, 24, 2));
    EXPECT_EQ(kWhite, GetPixel(dc, 23, 3));
    EXPECT_TRUE(cdc.DrawState(CPoint(30, 10), CSize(4, 3), icon, DSS_DISABLED));
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), GetPixel(dc, 31, 11));
    // Within the icon's full 8 pixels but below the room, so the embossed form is cut as well.
    EXPECT_EQ(kWhite, GetPixel(dc, 31, 15));
    cdc.Detach();
    DestroyIcon(icon);
}

} // namespace UserDrawTests
