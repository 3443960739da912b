#include "testkit/GdiFixture.h"
#include "gfx/CDC.h"
#include "gfx/ScreenDpi.h"

#include <png.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

namespace GdiBlitTests
{
namespace
{
class GdiBlitTest : public CGdiFixture
{
};

TEST_F(GdiBlitTest, AFreshMemoryDcIsMonochromeUntilAColourBitmapIsSelected)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ initial = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP bm{};
    ASSERT_EQ(GetObjectW(initial, sizeof bm, &bm), (int)sizeof bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);

    HBITMAP mono = Keep(CreateCompatibleBitmap(dc, 30, 20));
    ASSERT_EQ(GetObjectW(mono, sizeof bm, &bm), (int)sizeof bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 30);

    HDC colour = Colour(8, 8);
    HBITMAP rgb = Keep(CreateCompatibleBitmap(colour, 5, 5));
    GetObjectW(rgb, sizeof bm, &bm);
    EXPECT_GT(bm.bmBitsPixel, 1);
    EXPECT_EQ(SelectObject(dc, rgb), initial);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), (HGDIOBJ)rgb);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), bm.bmBitsPixel);
    // A bitmap is selected into one device context at a time and is not deleted while selected.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, rgb), nullptr);
    EXPECT_FALSE(DeleteObject(rgb));
    SelectObject(dc, initial);
    EXPECT_NE(SelectObject(other, rgb), nullptr);
    DeleteDC(other);
    DeleteDC(dc);

    EXPECT_EQ(GetDeviceCaps(colour, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(colour, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(colour, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(colour, TECHNOLOGY), DT_RASDISPLAY);
}

TEST_F(GdiBlitTest, ADeviceContextTakesAResolutionOfItsOwnUnequalInXAndY)
{
    HDC dc = Colour(8, 8);
    HDC other = Colour(8, 8);
    struct Case
    {
        int x, y;
        bool taken;
        int answerX, answerY;
    } const cases[] = {{300, 600, true, 300, 600}, {600, 300, true, 600, 300}, {1, 1, true, 1, 1},
                       {0, 300, false, 1, 1},      {300, 0, false, 1, 1},      {-5, -5, false, 1, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.taken, gfx::SetDeviceLogPixels(dc, c.x, c.y)) << c.x << " " << c.y;
        EXPECT_EQ(c.answerX, GetDeviceCaps(dc, LOGPIXELSX));
        EXPECT_EQ(c.answerY, GetDeviceCaps(dc, LOGPIXELSY));
    }
    // The screen's other device contexts keep their resolution and size.
    EXPECT_EQ(96, GetDeviceCaps(other, LOGPIXELSX));
    EXPECT_EQ(96, GetDeviceCaps(other, LOGPIXELSY));
    EXPECT_EQ(GetDeviceCaps(other, HORZRES), GetDeviceCaps(dc, HORZRES));
    EXPECT_EQ(DT_RASDISPLAY, GetDeviceCaps(dc, TECHNOLOGY));
    EXPECT_FALSE(gfx::SetDeviceLogPixels(nullptr, 96, 96));
}

TEST_F(GdiBlitTest, BadHandlesAreRefusedWithoutHarm)
{
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(LineTo(dc, 5, 5));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_FALSE(DeleteObject(GetStockObject(NULL_PEN)));
    EXPECT_EQ(CreateBitmap(0, 5, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(100000, 100000, 1, 24, nullptr), nullptr);
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
    LOGBRUSH solid{BS_SOLID, 0, 0};
    const DWORD nine[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &solid, 0, nullptr), nullptr);
    EXPECT_NE(Keep(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &solid, 8, nine)), nullptr);
    const DWORD zero[2] = {0, 0};
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &solid, 2, zero), nullptr);

    // A pen deleted while selected goes on drawing until it is replaced; its handle is gone.
    HDC colour = Colour(8, 8);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(colour, red);
    EXPECT_TRUE(DeleteObject(red));
    LOGPEN log;
    EXPECT_EQ(GetObjectW(red, sizeof log, &log), 0);
    MoveToEx(colour, 0, 0, nullptr);
    LineTo(colour, 3, 0);
    EXPECT_EQ(GetPixel(colour, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(SelectObject(colour, GetStockObject(BLACK_PEN)), (HGDIOBJ)red);
}

TEST_F(GdiBlitTest, MulDivRoundsHalfAwayFromZero)
{
    struct SCase
    {
        int a, b, c, result;
    } cases[] = {
        {10, 96, 72, 13}, {7, 1, 2, 4}, {-7, 1, 2, -4}, {5, 3, -2, -8}, {1, 1, 0, -1}, {0x7FFFFFFF, 2, 1, -1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST_F(GdiBlitTest, AMonochromeBitmapBlitsInTheDestinationsTextAndBackgroundColours)
{
    HDC mono = CreateCompatibleDC(nullptr);
    HBITMAP bits = Keep(CreateCompatibleBitmap(mono, 40, 30));
    HGDIOBJ old = SelectObject(mono, bits);
    PatBlt(mono, 0, 0, 40, 30, BLACKNESS);
    HPEN white = Keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    SelectObject(mono, white);
    MoveToEx(mono, 2, 3, nullptr);
    LineTo(mono, 37, 25);
    Ellipse(mono, 10, 2, 30, 20);
    const gfx::Image set(bits == GetCurrentObject(mono, OBJ_BITMAP) ? gfx::Image(mono) : gfx::Image(bits));
    EXPECT_EQ(set.At(2, 3), 0xFFFFFFu);

    HDC dc = Patterned(40, 30);
    SetBkColor(dc, 0x404040);
    SetTextColor(dc, 0);
    const gfx::Image before(dc);
    BitBlt(dc, 0, 0, 40, 30, mono, 0, 0, SRCINVERT);
    const gfx::Image after(dc);
    int changed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
        {
            const bool bit = set.At(x, y) == 0xFFFFFF;
            changed += bit;
            EXPECT_EQ(after.At(x, y), bit ? before.At(x, y) ^ 0x404040 : before.At(x, y)) << x << "," << y;
        }
    EXPECT_GT(changed, 30);
    // Twice restores the picture.
    BitBlt(dc, 0, 0, 40, 30, mono, 0, 0, SRCINVERT);
    EXPECT_TRUE(gfx::Image(dc) == before);

    // Colour to monochrome: the source's background colour becomes 1 bits.
    HDC colour = Colour(40, 30);
    SelectObject(colour, GetStockObject(BLACK_BRUSH));
    Rectangle(colour, 5, 5, 15, 15);
    SetBkColor(colour, RGB(255, 255, 255));
    BitBlt(mono, 0, 0, 40, 30, colour, 0, 0, SRCCOPY);
    const gfx::Image back(mono);
    EXPECT_EQ(back.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(back.At(10, 10), 0u);
    EXPECT_EQ(CRect(back.InkBox(0xFFFFFF)), CRect(5, 5, 15, 15));
    SelectObject(mono, old);
    DeleteDC(mono);
}

TEST_F(GdiBlitTest, PatternAndHatchBrushesTakeTheColoursCurrentAtFillTime)
{
    // 8 x 8 rows: 0xF0 repeated; bits run from the high bit, rows padded to 2 bytes.
    const BYTE rows[16] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
    HBITMAP pattern = Keep(CreateBitmap(8, 8, 1, 1, rows));
    HBRUSH brush = Keep(CreatePatternBrush(pattern));
    HDC dc = Colour(16, 8);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    RECT all{0, 0, 16, 8};
    FillRect(dc, &all, brush);
    gfx::Image image(dc);
    EXPECT_EQ(image.At(0, 0), RGB(0, 0, 255)); // 1 bits: background colour
    EXPECT_EQ(image.At(5, 3), RGB(255, 0, 0)); // 0 bits: text colour
    EXPECT_EQ(image.At(9, 7), RGB(0, 0, 255)); // repeats every 8 pixels

    struct SCase
    {
        int mode;
        COLORREF gap;
    } cases[] = {{TRANSPARENT, 0x00FF00}, {OPAQUE, RGB(0, 0, 255)}};
    HBRUSH hatch = Keep(CreateHatchBrush(HS_CROSS, 0));
    for (const SCase& c : cases)
    {
        HDC dc = Colour(16, 16);
        RECT r{0, 0, 16, 16};
        HBRUSH green = CreateSolidBrush(0x00FF00);
        FillRect(dc, &r, green);
        DeleteObject(green);
        SetBkMode(dc, c.mode);
        SetBkColor(dc, RGB(0, 0, 255));
        SelectObject(dc, hatch);
        PatBlt(dc, 0, 0, 16, 16, PATCOPY);
        const gfx::Image hatched(dc);
        int lines = 0, gaps = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                lines += hatched.At(x, y) == 0;
                gaps += hatched.At(x, y) == c.gap;
            }
        EXPECT_EQ(lines + gaps, 256) << c.mode;
        EXPECT_GT(lines, 0);
        EXPECT_GT(gaps, lines);
    }
}

TEST_F(GdiBlitTest, XorLinesStayInsideAnEllipseTimesRectangleClip)
{
    HDC dc = Patterned(80, 60);
    HRGN ellipse = Keep(CreateEllipticRgn(5, 5, 70, 55));
    HRGN rect = Keep(CreateRectRgn(20, 0, 80, 40));
    HRGN both = Keep(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(both, ellipse, rect, RGN_AND), COMPLEXREGION);
    EXPECT_EQ(SelectClipRgn(dc, both), COMPLEXREGION);
    SetROP2(dc, R2_XORPEN);
    HPEN pen = Keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    SelectObject(dc, pen);
    const gfx::Image before(dc);
    for (int i = 0; i < 60; i += 3)
    {
        MoveToEx(dc, 0, i, nullptr);
        LineTo(dc, 80, 60 - i);
    }
    const gfx::Image after(dc);
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
        {
            const bool visible = PtVisible(dc, x, y);
            inside += visible;
            if (!visible)
            {
                ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 500);
    EXPECT_TRUE(PtVisible(dc, 40, 20));
    EXPECT_FALSE(PtVisible(dc, 10, 20)); // inside the ellipse, left of the rectangle
    EXPECT_FALSE(PtVisible(dc, 40, 50)); // below the rectangle
    EXPECT_FALSE(PtVisible(dc, 21, 6));  // in both boxes, outside the ellipse
    RECT visible{38, 18, 42, 22}, hidden{0, 0, 5, 5};
    EXPECT_TRUE(RectVisible(dc, &visible));
    EXPECT_FALSE(RectVisible(dc, &hidden));
    Save(dc, "clip_xor");

    SelectClipRgn(dc, nullptr);
    EXPECT_TRUE(PtVisible(dc, 10, 20));
}

TEST_F(GdiBlitTest, BlitsCopyExactlyAndStretchByNearestNeighbours)
{
    HDC source = CreateCompatibleDC(nullptr);
    HDC colour = Patterned(30, 20);
    HBITMAP bitmap = Keep(CreateCompatibleBitmap(colour, 30, 20));
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(source, 0, 0, 30, 20, colour, 0, 0, SRCCOPY);
    const gfx::Image original(colour);
    EXPECT_TRUE(gfx::Image(source) == original);

    // Offset copy, partly outside the source: only pixels the source has are copied.
    HDC dc = Colour(40, 40);
    BitBlt(dc, 5, 7, 30, 20, source, 3, 2, SRCCOPY);
    const gfx::Image moved(dc);
    EXPECT_EQ(moved.At(5, 7), original.At(3, 2));
    EXPECT_EQ(moved.At(31, 24), original.At(29, 19));
    EXPECT_EQ(moved.At(32, 7), 0xFFFFFFu);
    EXPECT_EQ(moved.At(4, 7), 0xFFFFFFu);

    // 2 x 2 onto 4 x 4 doubles each pixel, in every stretch mode.
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR})
    {
        dc = Colour(6, 6);
        SetStretchBltMode(dc, mode);
        StretchBlt(dc, 1, 1, 4, 4, colour, 0, 0, 2, 2, SRCCOPY);
        const gfx::Image doubled(dc);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(doubled.At(1 + x, 1 + y), original.At(x / 2, y / 2))
                    << mode << " " << x << "," << y;
        EXPECT_EQ(doubled.At(0, 0), 0xFFFFFFu);
        EXPECT_EQ(doubled.At(5, 5), 0xFFFFFFu);
    }

    // Shrinking black-on-white keeps the black pixels, white-on-black the white ones.
    HDC lines = Colour(4, 1);
    SetPixelV(lines, 1, 0, 0);
    for (auto [mode, expected] : {std::pair{BLACKONWHITE, 0u}, std::pair{WHITEONBLACK, 0xFFFFFFu}})
    {
        dc = Colour(2, 1);
        SetStretchBltMode(dc, mode);
        StretchBlt(dc, 0, 0, 2, 1, lines, 0, 0, 4, 1, SRCCOPY);
        EXPECT_EQ(GetPixel(dc, 0, 0), expected) << mode;
        EXPECT_EQ(GetPixel(dc, 1, 0), 0xFFFFFFu) << mode;
    }

    // A blit within one device context reads the source before it writes.
    BitBlt(colour, 2, 0, 28, 20, colour, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(colour, 2, 0), original.At(0, 0));
    EXPECT_EQ(GetPixel(colour, 29, 19), original.At(27, 19));

    InvertRect(colour, CRect(0, 0, 1, 1));
    EXPECT_EQ(GetPixel(colour, 0, 0), original.At(0, 0) ^ 0xFFFFFF);
    SelectObject(source, old);
    DeleteDC(source);
}

TEST_F(GdiBlitTest, TheCallLogKeepsOutputCallsWithTheirPenAndBrush)
{
    CDC dc;
    ASSERT_TRUE(dc.Attach(Colour(20, 20))); // the CDC deletes it first
    CPen pen(PS_DASH, 1, RGB(1, 2, 3));
    CBrush brush(HS_CROSS, RGB(4, 5, 6));
    dc.SelectObject(&pen);
    CBrush* previous = dc.SelectObject(&brush);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->m_hObject, GetStockObject(WHITE_BRUSH));
    dc.MoveTo(1, 1);
    dc.LineTo(5, 6); // not logged yet
    gfx::LogOutputCalls(dc, TRUE);
    dc.LineTo(7, 8);
    const POINT triangle[] = {{1, 1}, {9, 1}, {5, 7}};
    dc.Polygon(triangle, 3);
    dc.TextOut(3, 4, L"ab");
    // Font changes are logged with the font; selecting the current font again, pens and
    // brushes are not.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, gfx::kFixedMetricsFace));
    CFont* oldFont = dc.SelectObject(&font);
    dc.SelectObject(&font);
    dc.SelectObject(&pen);
    std::vector<gfx::SOutputCall> calls = gfx::OutputCalls(dc);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].name, "SelectObject");
    EXPECT_EQ(std::wstring(calls[3].text.font.lfFaceName), gfx::kFixedMetricsFace);
    EXPECT_TRUE(calls[3].points.empty());
    dc.SelectObject(oldFont);
    EXPECT_EQ(calls[0].name, "LineTo");
    EXPECT_EQ(calls[0].points.size(), 2u);
    EXPECT_EQ(calls[0].points[0].x, 5);
    EXPECT_EQ(calls[0].points[1].y, 8);
    EXPECT_EQ(calls[0].pen.lopnStyle, (UINT)PS_DASH);
    EXPECT_EQ(calls[0].pen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(calls[1].name, "Polygon");
    EXPECT_EQ(calls[1].brush.lbStyle, (UINT)BS_HATCHED);
    EXPECT_EQ(calls[1].brush.lbHatch, (ULONG_PTR)HS_CROSS);
    EXPECT_EQ(calls[2].name, "TextOut");
    ASSERT_EQ(gfx::TextOutCalls(dc).size(), 1u);
    EXPECT_EQ(gfx::TextOutCalls(dc)[0].text, L"ab");
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

TEST_F(GdiBlitTest, PngFilesShowColourAndMonochromePixels)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stv_png_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    HDC dc = Colour(7, 5);
    SetPixelV(dc, 1, 1, RGB(255, 0, 0));
    HBITMAP mono = Keep(CreateBitmap(9, 3, 1, 1, nullptr));
    for (auto [path, written] :
         {std::pair{folder / "colour.png", gfx::WritePng(dc, (folder / "colour.png").string())},
          std::pair{folder / "mono.png", gfx::WritePng(mono, (folder / "mono.png").string())}})
    {
        ASSERT_TRUE(written) << path;
        std::ifstream in(path, std::ios::binary);
        char header[24] = {};
        in.read(header, sizeof header);
        EXPECT_EQ(std::string(header + 1, 3), "PNG");
        // The width and height of the IHDR chunk, big-endian.
        EXPECT_EQ((unsigned char)header[19], path.filename() == "mono.png" ? 9u : 7u);
        EXPECT_EQ((unsigned char)header[23], path.filename() == "mono.png" ? 3u : 5u);
    }
    // Read back, the colour picture holds every pixel as drawn.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "colour.png").string().c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    ASSERT_EQ(7u, image.width);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
        {
            const png_byte* p = &pixels[(y * 7 + x) * 3];
            EXPECT_EQ(GetPixel(dc, x, y), RGB(p[0], p[1], p[2])) << x << "," << y;
        }
    EXPECT_FALSE(gfx::WritePng(dc, (folder / "missing" / "x.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // What is not a plain file (a pipe here, a device elsewhere) is never replaced by a picture.
    const std::filesystem::path pipe = folder / "pipe";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    EXPECT_FALSE(gfx::WritePng(dc, pipe.string()));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::filesystem::remove_all(folder);
}
} // namespace

} // namespace GdiBlitTests
