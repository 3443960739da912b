// The device-independent bitmap: data sizes, drawing through the lent DC, regions copied in and
// out, the BMP file and the one-DC rule.
#include "gfxcontext/DevIndBitmap.h"
#include "gfxcontext/ReferenceDC.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace DevIndBitmapTests
{
namespace
{
// Checks a small bitmap class by reading back its header, its raw data, its pixels and the file it
// saves. The fixture adds a white 40 x 30 screen surface to the temporary folder. Pixel values are
// read by copying the whole picture onto that surface, so each reading overwrites its top-left
// corner. Pictures are filled with one colour first, which makes a region that was wrongly touched
// or missed show up as another colour.
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

class DevIndBitmapTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_screen.Attach(gfx::CreateSurfaceDC(40, 30));
        m_screen.FillSolidRect(0, 0, 40, 30, kWhite);
    }

    // The picture's pixels, copied 1:1 onto the screen's top-left corner.
    COLORREF Pixel(CDevIndBitmap const& dib, int x, int y)
    {
        // The size serves as both source and target rectangle, so nothing is stretched. It has to
        // be positive and fit in the 40 x 30 surface for the reading to mean anything.
        const CSize size = dib.GetSize();
        dib.FlushRegionTo(&m_screen, CRect(0, 0, size.cx, size.cy), CRect(0, 0, size.cx, size.cy));
        return m_screen.GetPixel(x, y);
    }

    CReferenceDC m_ref;
    CDC m_screen;
};

TEST_F(DevIndBitmapTest, DataSizePadsRowsToFourBytes)
{
    // Bytes are the row length rounded up to a multiple of four, times the rows: 3 pixels of 16
    // bits take 6 bytes, padded to 8, and two rows give 16. The type value 7 is no named format
    // and is expected to act as 24 bits: 15 bytes padded to 16. A height of -3 counts as three
    // rows in the size, yet GetSize keeps the sign.
    const struct
    {
        int width, height;
        CDevIndBitmap::Type type;
        size_t bytes;
        WORD bits;
    } cases[] = {
        {1, 1, CDevIndBitmap::Type24, 4, 24},   {3, 2, CDevIndBitmap::Type16, 16, 16},
        {2, 2, CDevIndBitmap::Type24, 16, 24},  {4, 3, CDevIndBitmap::Type24, 36, 24},
        {5, 1, (CDevIndBitmap::Type)7, 16, 24}, {2, -3, CDevIndBitmap::Type24, 24, 24},
    };
    for (auto const& c : cases)
    {
        CDevIndBitmap dib(c.width, c.height, c.type);
        EXPECT_EQ(c.bytes, CDevIndBitmap::_CalcDataSize(*dib._GetHeader())) << c.width << "x" << c.height;
        EXPECT_EQ(c.bits, dib._GetHeader()->biBitCount);
        EXPECT_EQ(CSize(c.width, c.height), dib.GetSize());
        // A new picture must start with all its bytes zero, the padding included.
        for (size_t i = 0; i < c.bytes; ++i)
            ASSERT_EQ(0, dib._GetData()[i]);
    }
}

TEST_F(DevIndBitmapTest, ErasedPixelStretchesOverARectangle)
{
    for (auto type : {CDevIndBitmap::Type24, CDevIndBitmap::Type16})
    {
        CDevIndBitmap dot(1, 1, type);
        dot.Erase(kRed, &m_ref);
        // Wipes the first format's red, which would otherwise let the second pass without drawing.
        m_screen.FillSolidRect(0, 0, 40, 30, kWhite);
        dot.FlushRegionTo(&m_screen, CRect(10, 5, 30, 25), CRect(0, 0, 1, 1));
        // Right and bottom edges are exclusive: the rectangle (10, 5)-(30, 25) paints columns 10
        // to 29 and rows 5 to 24, so (29, 24) is red while (30, 24) and (10, 25) stay white.
        for (auto [x, y, colour] : {std::tuple{10, 5, kRed},
                                    {29, 24, kRed},
                                    {20, 15, kRed},
                                    {9, 5, kWhite},
                                    {30, 24, kWhite},
                                    {10, 25, kWhite},
                                    {10, 4, kWhite}})
            EXPECT_EQ(colour, m_screen.GetPixel(x, y)) << x << "," << y;
    }
}

TEST_F(DevIndBitmapTest, RegionsFromADeviceContext)
{
    CDC source;
    source.Attach(gfx::CreateSurfaceDC(8, 8));
    source.FillSolidRect(0, 0, 8, 8, kGreen);
    // The one red pixel proves orientation: after the copy it must be at the top left, not at the
    // bottom left, although bitmap rows may be stored bottom up.
    source.FillSolidRect(0, 0, 1, 1, kRed);

    CDevIndBitmap dib(4, 4, CDevIndBitmap::Type24);
    dib.Erase(kBlue, &m_ref);
    // A smaller region keeps the picture around it.
    dib.FlushRegionFrom(&source, CRect(0, 0, 2, 2), CRect(0, 0, 2, 2));
    EXPECT_EQ(kRed, Pixel(dib, 0, 0));
    EXPECT_EQ(kGreen, Pixel(dib, 1, 1));
    EXPECT_EQ(kBlue, Pixel(dib, 2, 0));
    EXPECT_EQ(kBlue, Pixel(dib, 3, 3));
    EXPECT_EQ(kBlue, Pixel(dib, 0, 2));

    // The whole region overwrites everything.
    dib.FlushRegionFrom(&source, CRect(4, 4, 8, 8), CRect(0, 0, 4, 4));
    // The source region starts at (4, 4) and so misses the red pixel, leaving one expected colour.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(kGreen, Pixel(dib, x, y)) << x << "," << y;

    // A device bitmap of the picture's size replaces it whole.
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&m_ref, 4, 4);
    {
        CDC dc;
        dc.CreateCompatibleDC(&m_ref);
        CBitmap* old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 4, 4, kBlue);
        dc.SetPixelV(3, 0, kRed);
        // GDI needs a bitmap to be out of every DC before its bits are read, so the old one is
        // selected back before the bitmap is handed over.
        dc.SelectObject(old);
    }
    // Both rectangles are empty here, and the whole picture is still expected to be replaced.
    dib.FlushRegionFrom(&bitmap, &m_ref, CRect(), CRect());
    EXPECT_EQ(kRed, Pixel(dib, 3, 0));
    EXPECT_EQ(kBlue, Pixel(dib, 0, 3));
}

TEST_F(DevIndBitmapTest, DrawingOnTheLentDCAndCopies)
{
    CDevIndBitmap dib(3, 3, CDevIndBitmap::Type24);
    dib.Erase(kBlue, &m_ref);
    CDC* dc = dib.GetDibDC(&m_ref, 1);
    // This pixel reaches the picture's data when the DC is released, so the copy made before that
    // stays blue.
    dc->SetPixelV(1, 1, kRed);
    // A copy taken while the DC is out has the data only, and may lend a DC of its own.
    CDevIndBitmap copy(dib);
    CDC* other = copy.GetDibDC(&m_ref, 1);
    EXPECT_EQ(kBlue, other->GetPixel(1, 1));
    copy.ReleaseDibDC(other);
    EXPECT_EQ(nullptr, other);
    // The release takes the pointer by reference and clears it, so the caller can't go on drawing
    // on a DC that was given back.
    dib.ReleaseDibDC(dc);
    EXPECT_EQ(nullptr, dc);
    EXPECT_EQ(kRed, Pixel(dib, 1, 1));
    EXPECT_EQ(kBlue, Pixel(dib, 0, 1));
    EXPECT_EQ(kBlue, Pixel(copy, 1, 1));

    copy = dib;
    EXPECT_EQ(kRed, Pixel(copy, 1, 1));
    // Assigning through a reference makes this a self-assignment, which must not lose the data.
    CDevIndBitmap& same = copy;
    copy = same;
    EXPECT_EQ(kRed, Pixel(copy, 1, 1));
}

TEST_F(DevIndBitmapTest, ASecondDibDCDies)
{
    CDevIndBitmap dib(2, 2, CDevIndBitmap::Type24);
    // The block runs in a child process, so in this process the picture has lent no DC. The second
    // request has to stop on the check named in the pattern.
    EXPECT_DEATH(
        {
            dib.GetDibDC(&m_ref, 0);
            dib.GetDibDC(&m_ref, 0);
        },
        "m_pDdb == NULL");
}

TEST_F(DevIndBitmapTest, SavedFileAndFailedSaves)
{
    CDevIndBitmap dib(2, 2, CDevIndBitmap::Type24);
    dib.Erase(kRed, &m_ref);
    // An existing shorter file is put in the way, so the save must replace its content.
    WriteFile(Path("old.bmp"), "old");
    ASSERT_EQ(1, dib.Save(WidePath("old.bmp")));
    const std::string bytes = ReadFile(Path("old.bmp"));
    // 14 bytes of file header, 40 of bitmap header and 16 of pixels: two rows of 6 bytes, each
    // padded to 8.
    ASSERT_EQ(70u, bytes.size());
    EXPECT_EQ("BM", bytes.substr(0, 2));
    uint32_t fileSize = 0, offset = 0;
    // The file header keeps its size at byte 2 and the pixel offset at byte 10. Copying the bytes
    // avoids reading through a misaligned pointer.
    std::memcpy(&fileSize, bytes.data() + 2, 4);
    std::memcpy(&offset, bytes.data() + 10, 4);
    EXPECT_EQ(70u, fileSize);
    EXPECT_EQ(54u, offset);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 14, dib._GetHeader(), 40));
    EXPECT_EQ(0, std::memcmp(bytes.data() + 54, dib._GetData(), 16));
    // Blue, green, red of the first pixel.
    EXPECT_EQ(std::string("\x00\x00\xff", 3), bytes.substr(54, 3));

    // A folder bearing the target's name makes the save fail, and the folder must survive it.
    std::filesystem::create_directories(Path("folder.bmp"));
    EXPECT_EQ(0, dib.Save(WidePath("folder.bmp")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.bmp")));
    EXPECT_EQ(0, dib.Save(WidePath("missing/a.bmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
    // The folder then holds old.bmp and folder.bmp, so two entries less one: failed saves leave no
    // stray file behind.
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(m_dir), {}) - 1);
}
} // namespace
} // namespace DevIndBitmapTests
