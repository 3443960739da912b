/*
 * Checks that device-independent bitmaps travel correctly between byte buffers and GDI bitmaps or
 * surfaces. Each test builds a header with Header, hands rows of bytes to SetDIBits or
 * StretchDIBits, and reads the result back through GetDIBits or as single pixels through
 * gfx::Image. The two sides count rows in opposite directions: a buffer starts with the bottom
 * row, while Image::At takes y from the top, so in a picture two rows high the first buffer row is
 * y 1. Refused input is told by the return value alone.
 */
#include "testkit/GdiFixture.h"

#include <cstring>

namespace GdiDibTests
{
namespace
{
class GdiDibTest : public CGdiFixture
{
protected:
    // A positive height makes the rows run bottom-up. biSizeImage stays 0, which BI_RGB permits,
    // and the colour table has room for one entry only, so the 1-bit tests copy bmiHeader into a
    // larger struct.
    static BITMAPINFO Header(int width, int height, int bits)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = (WORD)bits;
        info.bmiHeader.biCompression = BI_RGB;
        return info;
    }
};

TEST_F(GdiDibTest, BitsGoInAndComeBackInTheirFormat)
{
    HDC dc = Colour(4, 4);
    HBITMAP bitmap = Keep(CreateCompatibleBitmap(dc, 3, 2));
    BITMAPINFO info = Header(3, 2, 24);
    // Two rows of 3 pixels (9 bytes) padded to 12; the first row is the bottom one.
    BYTE bits[24];
    // Bytes 9 to 11 and 21 to 23 are the row padding and stay 0; the others run from 10 to 150
    // without wrapping, so a swapped channel or row shows.
    for (int i = 0; i < 24; ++i)
        bits[i] = (BYTE)(i % 12 < 9 ? 10 + i * 7 : 0);
    ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    BYTE back[24];
    // The filler differs from each byte of bits, so a byte GetDIBits leaves unwritten, padding
    // included, fails the comparison.
    std::memset(back, 0xEE, sizeof back);
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, back, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(std::memcmp(bits, back, sizeof bits), 0);
    // Blue, green, red of the first pixel of the bottom row.
    EXPECT_EQ(gfx::Image(bitmap).At(0, 1), RGB(bits[2], bits[1], bits[0]));

    // 16 bits of 5-5-5: 0x7C00 is red.
    BITMAPINFO info16 = Header(3, 2, 16);
    // Pixels are little-endian words: 00 7C is 0x7C00 and 1F 00 is 0x001F, blue. Three of them
    // take 6 bytes, padded to 8, so the bottom row is red and the top row blue.
    const BYTE red[16] = {0x00, 0x7C, 0x00, 0x7C, 0x00, 0x7C, 0, 0, 0x1F, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0, 0};
    ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, red, &info16, DIB_RGB_COLORS), 2);
    EXPECT_EQ(gfx::Image(bitmap).At(2, 1), RGB(255, 0, 0));
    EXPECT_EQ(gfx::Image(bitmap).At(2, 0), RGB(0, 0, 255));
    BYTE back16[16];
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, back16, &info16, DIB_RGB_COLORS), 2);
    EXPECT_EQ(back16[0] | back16[1] << 8, 0x7C00);

    // 1 bit through the colour table.
    struct SInfo1
    {
        BITMAPINFOHEADER header;
        // RGBQUAD stores blue, green, red, so index 1 is green here.
        RGBQUAD colours[2];
    } info1{Header(3, 2, 1).bmiHeader, {{0, 0, 0, 0}, {0, 255, 0, 0}}};
    // The highest bit is the leftmost pixel: 0xA0 is 1010 0000, setting pixels 0 and 2 of the
    // bottom row, and 0x40 sets pixel 1 of the top row. Each row fills 4 bytes.
    const BYTE mono[8] = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};
    ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, mono, (BITMAPINFO*)&info1, DIB_RGB_COLORS), 2);
    const gfx::Image image(bitmap);
    EXPECT_EQ(image.At(0, 1), RGB(0, 255, 0));
    EXPECT_EQ(image.At(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(image.At(1, 0), RGB(0, 255, 0));
}

TEST_F(GdiDibTest, MonochromeBitmapsGoThroughOneBit)
{
    HDC dc = Colour(4, 4);
    // Nine pixels need a second byte per row, so pixel 8 tests the step over the byte boundary.
    HBITMAP bitmap = Keep(CreateBitmap(9, 2, 1, 1, nullptr));
    struct SInfo1
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info{Header(9, 2, 1).bmiHeader, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
    // Bottom row: pixels 0 and 8 set; top row: pixel 1.
    const BYTE bits[8] = {0x80, 0x80, 0, 0, 0x40, 0, 0, 0};
    ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, (BITMAPINFO*)&info, DIB_RGB_COLORS), 2);
    const gfx::Image image(bitmap);
    EXPECT_EQ(image.At(0, 1), RGB(255, 255, 255));
    EXPECT_EQ(image.At(8, 1), RGB(255, 255, 255));
    EXPECT_EQ(image.At(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(image.At(0, 0), RGB(0, 0, 0));
    // The table starts as zeros, so the white entry checked below must have been written by
    // GetDIBits.
    SInfo1 out{Header(9, 2, 1).bmiHeader, {}};
    BYTE back[8];
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, 2, back, (BITMAPINFO*)&out, DIB_RGB_COLORS), 2);
    EXPECT_EQ(std::memcmp(bits, back, sizeof bits), 0);
    EXPECT_EQ(out.colours[1].rgbGreen, 255);
}

TEST_F(GdiDibTest, BadHeadersAndShortBitsAreRefused)
{
    HDC dc = Colour(4, 4);
    HBITMAP bitmap = Keep(CreateCompatibleBitmap(dc, 3, 2));
    BYTE bits[64] = {};
    BITMAPINFO info = Header(3, 2, 24);
    info.bmiHeader.biSizeImage = 12; // one row where two are asked for
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 0);
    // A depth of 8 bits is among the refused formats.
    BITMAPINFO odd = Header(3, 2, 8);
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, &odd, DIB_RGB_COLORS), 0);
    // A row takes 3 x 1048576 = 3145728 bytes and the whole picture about 3.3 x 10^12, beyond 32
    // bits. As biSizeImage is 0, the refusal has to come from the dimensions, before bits is read.
    BITMAPINFO huge = Header(1 << 20, 1 << 20, 24);
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, &huge, DIB_RGB_COLORS), 0);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, bits, &huge, DIB_RGB_COLORS, SRCCOPY),
              (int)GDI_ERROR);
    BITMAPINFO good = Header(3, 2, 24);
    EXPECT_EQ(SetDIBits(dc, nullptr, 0, 2, bits, &good, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(dc, bitmap, 2, 1, bits, &good, DIB_RGB_COLORS), 0); // past the last row

    // A null buffer asks for the header.
    BITMAPINFO asked{};
    // biSize tells GetDIBits which header it gets, so it must be set even when the rest is only to
    // be filled in.
    asked.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    ASSERT_NE(GetDIBits(dc, bitmap, 0, 2, nullptr, &asked, DIB_RGB_COLORS), 0);
    EXPECT_EQ(asked.bmiHeader.biWidth, 3);
    EXPECT_EQ(asked.bmiHeader.biHeight, 2);
}

TEST_F(GdiDibTest, StretchDibitsFillsExactlyTheTarget)
{
    HDC dc = Patterned(40, 40);
    const gfx::Image before(dc);
    BITMAPINFO info = Header(1, 1, 24);
    const BYTE red[4] = {0, 0, 255, 0};
    // The result counts source rows, not target rows: one row is stretched over ten and the call
    // returns 1.
    ASSERT_EQ(StretchDIBits(dc, 10, 10, 10, 10, 0, 0, 1, 1, red, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    const gfx::Image after(dc);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
        {
            const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
            EXPECT_EQ(after.At(x, y), inside ? RGB(255, 0, 0) : before.At(x, y)) << x << "," << y;
            changed += inside;
        }
    EXPECT_EQ(changed, 100);

    // The source rectangle counts from the bottom row: row 0 of a 1 x 2 picture is its bottom.
    BITMAPINFO two = Header(1, 2, 24);
    const BYTE rows[8] = {255, 0, 0, 0, 0, 255, 0, 0}; // bottom blue, top green
    // Source y 0 with height 1 selects only the blue row, which then fills all 2 x 2 target
    // pixels.
    ASSERT_EQ(StretchDIBits(dc, 0, 0, 2, 2, 0, 0, 1, 1, rows, &two, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(gfx::Image(dc).At(1, 1), RGB(0, 0, 255));
}
} // namespace

} // namespace GdiDibTests
