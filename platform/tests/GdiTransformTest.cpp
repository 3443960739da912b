/*
 * Checks how world transforms and map modes change what a device context draws and how it converts
 * coordinates. The drawing tests paint into contexts from the fixture's Colour, read them back
 * through gfx::Image and compare the ink box or single pixels with values worked out from the
 * matrix. The others read back the combined transform or the converted points. A transform is
 * accepted only in GM_ADVANCED, so the mode is switched before one is set.
 */
#include "testkit/FontFolder.h"
#include "testkit/GdiFixture.h"
#include "gfx/CDC.h"

#include <cmath>
#include <cwchar>

namespace GdiTransformTests
{
namespace
{
class GdiTransformTest : public CGdiFixture
{
protected:
    // A rotation by the angle (degrees, counter-clockwise on the screen) about the point.
    static XFORM Rotation(double degrees, double x, double y)
    {
        // XFORM maps x' = eM11*x + eM21*y + eDx and y' = eM12*x + eM22*y + eDy, and the offsets
        // are chosen so that the centre maps to itself. Rotation(-90, 50, 50) has c = 0 and s =
        // -1, which gives x' = 100 - y and y' = x.
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        // Device y grows downwards: counter-clockwise on the screen is (c, -s; s, c).
        return XFORM{
            (float)c, (float)-s, (float)s, (float)c, (float)(x - c * x - s * y), (float)(y + s * x - c * y)};
    }
};

TEST_F(GdiTransformTest, RotationTurnsLinesAndIdentityRestores)
{
    HDC dc = Colour(100, 100);
    ASSERT_EQ(SetGraphicsMode(dc, GM_ADVANCED), GM_COMPATIBLE);
    const XFORM turn = Rotation(-90, 50, 50);
    ASSERT_TRUE(SetWorldTransform(dc, &turn));
    // Leaving the advanced mode with a transform in force is refused.
    EXPECT_EQ(SetGraphicsMode(dc, GM_COMPATIBLE), 0);
    EXPECT_EQ(GetGraphicsMode(dc), GM_ADVANCED);

    // The turn takes 30,50 to 50,30 and 70,50 to 50,70, so the line stands upright at x = 50.
    // LineTo leaves out its end point, hence 40 pixels and not 41.
    MoveToEx(dc, 30, 50, nullptr);
    LineTo(dc, 70, 50);
    RECT ink = gfx::Image(dc).InkBox(0xFFFFFF);
    EXPECT_EQ(ink.right - ink.left, 1);
    EXPECT_EQ(ink.left, 50);
    EXPECT_NEAR(ink.top, 30, 1);
    EXPECT_EQ(ink.bottom - ink.top, 40);

    // A rectangle turned a quarter keeps its size, sides swapped.
    HDC boxes = Colour(100, 100);
    SetGraphicsMode(boxes, GM_ADVANCED);
    SetWorldTransform(boxes, &turn);
    SelectObject(boxes, GetStockObject(BLACK_BRUSH));
    // With x' = 100 - y and y' = x, the box 40..60 by 30..70 lands at 30..70 across and 40..60
    // down.
    Rectangle(boxes, 40, 30, 60, 70);
    ink = gfx::Image(boxes).InkBox(0xFFFFFF);
    EXPECT_NEAR(ink.right - ink.left, 40, 1);
    EXPECT_NEAR(ink.bottom - ink.top, 20, 1);
    HDC fills = Colour(100, 100);
    SetGraphicsMode(fills, GM_ADVANCED);
    SetWorldTransform(fills, &turn);
    const RECT area{40, 30, 60, 70};
    FillRect(fills, &area, (HBRUSH)GetStockObject(BLACK_BRUSH));
    const RECT filled = gfx::Image(fills).InkBox(0xFFFFFF);
    EXPECT_EQ(filled.right - filled.left, 40);
    EXPECT_EQ(filled.bottom - filled.top, 20);
    EXPECT_NEAR(filled.left, 30, 1);

    // The identity must be back before GM_COMPATIBLE is accepted; with the turn in force the same
    // call returned 0.
    ASSERT_TRUE(ModifyWorldTransform(dc, nullptr, MWT_IDENTITY));
    EXPECT_EQ(SetGraphicsMode(dc, GM_COMPATIBLE), GM_ADVANCED);
    HDC plain = Colour(100, 100);
    for (HDC d : {dc, plain})
    {
        MoveToEx(d, 10, 10, nullptr);
        LineTo(d, 90, 10);
        Ellipse(d, 20, 20, 60, 40);
    }
    HDC again = Colour(100, 100);
    SetGraphicsMode(again, GM_ADVANCED);
    const XFORM none{1, 0, 0, 1, 0, 0};
    EXPECT_TRUE(SetWorldTransform(again, &none));
    // A matrix without an inverse is refused, and so is one with an infinite offset.
    const XFORM singular{0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(SetWorldTransform(again, &singular));
    const XFORM endless{1, 0, 0, 1, INFINITY, 0};
    EXPECT_FALSE(SetWorldTransform(again, &endless));
    EXPECT_FALSE(SetWorldTransform(plain, &turn)); // only in the advanced mode

    // The same drawing after the identity comes back: the rotated line, then the plain shapes.
    HDC reference = Colour(100, 100);
    SetGraphicsMode(reference, GM_ADVANCED);
    SetWorldTransform(reference, &turn);
    MoveToEx(reference, 30, 50, nullptr);
    LineTo(reference, 70, 50);
    // The reference stays in the advanced mode while dc went back to the compatible one, so equal
    // images also show that both modes draw these shapes alike under the identity.
    ModifyWorldTransform(reference, nullptr, MWT_IDENTITY);
    MoveToEx(reference, 10, 10, nullptr);
    LineTo(reference, 90, 10);
    Ellipse(reference, 20, 20, 60, 40);
    EXPECT_TRUE(gfx::Image(reference) == gfx::Image(dc));
}

TEST_F(GdiTransformTest, BlitsFollowScalingAndRefuseTurning)
{
    HDC source = Patterned(2, 2);
    HDC dc = Colour(20, 20);
    SetGraphicsMode(dc, GM_ADVANCED);
    const XFORM scale{2, 0, 0, 2, 3, 4};
    ASSERT_TRUE(SetWorldTransform(dc, &scale));
    // The target goes through x' = 2x + 3 and y' = 2y + 4, so its corners 0,0 and 2,2 land at 3,4
    // and 7,8.
    ASSERT_TRUE(BitBlt(dc, 0, 0, 2, 2, source, 0, 0, SRCCOPY));
    const gfx::Image from(source), image(dc);
    EXPECT_EQ(CRect(image.InkBox(0xFFFFFF)), CRect(3, 4, 7, 8));
    // Each source pixel fills a 2 by 2 block: for x = 3, y = 1 the image pixel 6,5 must equal the
    // source pixel 1,0.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.At(3 + x, 4 + y), from.At(x / 2, y / 2)) << x << "," << y;

    // SetWorldTransform replaces the scale instead of adding to it. The new map is a quarter turn,
    // and a refused blit must leave every pixel as it was.
    const XFORM turn{0, 1, -1, 0, 10, 0};
    ASSERT_TRUE(SetWorldTransform(dc, &turn));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, source, 0, 0, SRCCOPY));
    EXPECT_TRUE(gfx::Image(dc) == image);
}

TEST_F(GdiTransformTest, TransformsCombine)
{
    HDC dc = Colour(10, 10);
    SetGraphicsMode(dc, GM_ADVANCED);
    const XFORM scale{2, 0, 0, 3, 0, 0}, shift{1, 0, 0, 1, 5, 7};
    ASSERT_TRUE(SetWorldTransform(dc, &scale));
    ASSERT_TRUE(ModifyWorldTransform(dc, &shift, MWT_RIGHTMULTIPLY)); // scale, then shift
    XFORM x;
    ASSERT_TRUE(GetWorldTransform(dc, &x));
    EXPECT_FLOAT_EQ(x.eDx, 5);
    EXPECT_FLOAT_EQ(x.eDy, 7);
    // The left factor acts first, so its shift is scaled before the old offset is added: 2 * 5 + 5
    // = 15 and 3 * 7 + 7 = 28.
    ASSERT_TRUE(ModifyWorldTransform(dc, &shift, MWT_LEFTMULTIPLY)); // shift, then the rest
    ASSERT_TRUE(GetWorldTransform(dc, &x));
    EXPECT_FLOAT_EQ(x.eDx, 5 + 2 * 5);
    EXPECT_FLOAT_EQ(x.eDy, 7 + 3 * 7);
    EXPECT_FLOAT_EQ(x.eM22, 3);
}

TEST_F(GdiTransformTest, TextTurnsWithTheWorld)
{
    // A fonts folder of its own for this test.
    std::string tmpl = (std::filesystem::temp_directory_path() / "stv_test_XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs the string's own buffer.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const char* old = std::getenv("STV_FOLDER_FONTS");
    // The value is copied because setenv may invalidate the text getenv points to; old then only
    // tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("STV_FOLDER_FONTS", tmpl.c_str(), 1);
    ASSERT_TRUE(test_fonts::Link(tmpl, "LiberationSans-Regular.ttf"));

    LOGFONTW lf{};
    lf.lfHeight = -30;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = Keep(CreateFontIndirectW(&lf));
    HDC flat = Colour(200, 200), turned = Colour(200, 200);
    for (HDC dc : {flat, turned})
    {
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
    }
    SetGraphicsMode(turned, GM_ADVANCED);
    // Here x' = y and y' = 200 - x: the start at 100,100 stays in place, the text runs upwards,
    // and the ink box swaps width and height.
    const XFORM turn = Rotation(90, 100, 100);
    SetWorldTransform(turned, &turn);
    TextOutW(flat, 100, 100, L"Stavrix", 7);
    TextOutW(turned, 100, 100, L"Stavrix", 7);
    const RECT a = gfx::Image(flat).InkBox(0xFFFFFF), b = gfx::Image(turned).InkBox(0xFFFFFF);
    EXPECT_NEAR(b.right - b.left, a.bottom - a.top, 2);
    EXPECT_NEAR(b.bottom - b.top, a.right - a.left, 2);
    EXPECT_LE(b.bottom, 101); // turned upwards from the point

    if (old)
        setenv("STV_FOLDER_FONTS", saved.c_str(), 1);
    else
        unsetenv("STV_FOLDER_FONTS");
    std::filesystem::remove_all(tmpl);
}

TEST_F(GdiTransformTest, HimetricConvertsWithYUp)
{
    HDC dc = Colour(10, 10);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    ASSERT_EQ(SetMapMode(dc, MM_HIMETRIC), MM_TEXT);
    // The expected values match 96 dots per inch: 100 * 2540 / 96 = 2645.8, rounded to 2646
    // hundredths of a millimetre.
    POINT points[2] = {{100, 100}, {0, 100}};
    ASSERT_TRUE(DPtoLP(dc, points, 2));
    EXPECT_EQ(points[0].x, 2646);
    EXPECT_EQ(points[1].x, 0);
    EXPECT_EQ(points[1].y, -2646);
    // Rounding does not build up on the way back: 2646 * 96 / 2540 = 100.006, which gives 100
    // again.
    ASSERT_TRUE(LPtoDP(dc, points, 2));
    EXPECT_EQ(points[0].x, 100);
    EXPECT_EQ(points[0].y, 100);
    EXPECT_EQ(points[1].y, 100);
    EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_HIMETRIC);
    POINT same{7, 9};
    ASSERT_TRUE(DPtoLP(dc, &same, 1));
    EXPECT_EQ(same.x, 7);
    EXPECT_EQ(same.y, 9);
    EXPECT_EQ(SetMapMode(dc, 99), 0);

    // Sizes through the class library are lengths.
    CDC wrapper;
    ASSERT_TRUE(wrapper.Attach(dc));
    wrapper.SetMapMode(MM_HIMETRIC);
    // A point at y = 100 became -2646 above; a size stays positive in both directions.
    CSize size(100, 100);
    wrapper.DPtoLP(&size);
    EXPECT_EQ(size, CSize(2646, 2646));
    wrapper.LPtoDP(&size);
    EXPECT_EQ(size, CSize(100, 100));
    wrapper.SetMapMode(MM_TEXT);
    // The handle is taken out of the wrapper before the wrapper's destructor runs.
    wrapper.Detach();
    EXPECT_FALSE(DPtoLP(nullptr, &same, 1));
}
} // namespace

} // namespace GdiTransformTests
