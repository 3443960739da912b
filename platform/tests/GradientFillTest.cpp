/*
 * Fills rectangles with gradients and reads pixels back to pin where the colours start, how they
 * run and where painting stops. It then makes calls that must be refused without drawing. A
 * separate test loads the image library by name, expects its GradientFill to be the one linked
 * here, and makes the library look absent for a while.
 */
#include "testkit/GdiFixture.h"
#include "os/System.h"

namespace GradientFillTests
{
namespace
{
// Each 8-bit channel goes into the high byte of a 16-bit one, so 212 becomes 0xD400; alpha stays
// 0.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF c)
{
    return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8),
                     0};
}
} // namespace

class GradientFillTest : public CGdiFixture
{
};

TEST_F(GradientFillTest, ShadesFromTheUpperLeftColourToTheLowerRightOneInsideTheRectangle)
{
    struct Case
    {
        ULONG mode;
        // The right and bottom edges are exclusive: a vertex at (110, 15) makes (109, 14) the last
        // painted pixel, and x = 110 is already outside.
        POINT first, last, outside, middle;
        double along; // how far the middle point lies from the first to the last
    } cases[] = {
        {GRADIENT_FILL_RECT_H, {10, 5}, {109, 14}, {110, 5}, {60, 5}, 50.0 / 99},
        {GRADIENT_FILL_RECT_V, {10, 5}, {109, 14}, {10, 15}, {10, 10}, 5.0 / 9},
    };
    for (const Case& c : cases)
    {
        HDC dc = Colour(120, 20);
        // The vertices given lower-right first: the colours still run from the upper-left one.
        TRIVERTEX v[2] = {Vertex(110, 15, RGB(212, 208, 200)), Vertex(10, 5, RGB(64, 64, 64))};
        // Vertex 1 is the upper-left corner, vertex 0 the lower-right.
        GRADIENT_RECT r{1, 0};
        ASSERT_TRUE(GradientFill(dc, v, 2, &r, 1, c.mode)) << c.mode;
        EXPECT_EQ(GetPixel(dc, c.first.x, c.first.y), RGB(64, 64, 64)) << c.mode;
        EXPECT_EQ(GetPixel(dc, c.last.x, c.last.y), RGB(212, 208, 200)) << c.mode;
        EXPECT_EQ(GetPixel(dc, c.outside.x, c.outside.y), RGB(255, 255, 255)) << c.mode;
        EXPECT_EQ(GetPixel(dc, 9, 5), RGB(255, 255, 255)) << c.mode;
        // In between, the colour in proportion; every line is one colour.
        const COLORREF middle = GetPixel(dc, c.middle.x, c.middle.y);
        // In the horizontal case red is 64 + 148 * 50 / 99, about 138.7, so 138 and 139 both pass.
        EXPECT_NEAR(GetRValue(middle), 64 + (212 - 64) * c.along, 1) << c.mode;
        EXPECT_NEAR(GetGValue(middle), 64 + (208 - 64) * c.along, 1) << c.mode;
        if (c.mode == GRADIENT_FILL_RECT_H)
        {
            EXPECT_EQ(GetPixel(dc, 60, 14), middle);
        }
    }

    HDC dc = Colour(10, 10);
    TRIVERTEX v[2] = {Vertex(0, 0, 0), Vertex(5, 5, 0)};
    // Index 2 points past the two vertices, 0 and 1.
    GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(GradientFill(dc, v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
    GRADIENT_RECT good{0, 1};
    EXPECT_FALSE(GradientFill(dc, v, 2, &good, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_FALSE(GradientFill(nullptr, v, 2, &good, 1, GRADIENT_FILL_RECT_H));
    // This pixel lies inside the 5 x 5 rectangle, so a refused call that drew anyway would have
    // left it black.
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255));
}

TEST(BuiltinLibrary, TheImageLibraryLoadsByItsFileNameInAnyCaseUnlessMadeMissing)
{
    for (const wchar_t* path : {L"Msimg32.dll", L"C:\\Windows\\System32\\MSIMG32.DLL"})
    {
        HMODULE module = LoadLibraryW(path);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(GetProcAddress(module, "GradientFill"), (void*)&GradientFill);
        EXPECT_EQ(GetProcAddress(module, "AlphaBlend"), nullptr);
        wchar_t name[64];
        EXPECT_GT(GetModuleFileNameW(module, name, 64), 0u);
        EXPECT_TRUE(FreeLibrary(module));
    }
    os::SetBuiltinLibraryMissing(L"Msimg32.dll", true);
    EXPECT_EQ(LoadLibraryW(L"msimg32.dll"), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
    os::SetBuiltinLibraryMissing(L"Msimg32.dll", false);
    EXPECT_NE(LoadLibraryW(L"msimg32.dll"), nullptr);
}

} // namespace GradientFillTests
