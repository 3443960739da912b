// The bitmap with its device context and its JPEG form.
#include "gfx/CImage.h"
#include "gfx/CDC.h"
#include "testkit/JpegDecode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace
{
// A red square in the top left quarter of a white picture reads back where it was drawn.
TEST(CImageTest, SavesWhatWasDrawnAsAJpegOfItsSize)
{
    // At 1 x 1 the halved sides are 0, so the red square there is empty.
    for (auto [w, h] : {std::pair{1280, 1024}, std::pair{64, 48}, std::pair{1, 1}})
    {
        CImage image;
        ASSERT_TRUE(image.Create(w, h, 32));
        EXPECT_EQ(32, image.GetBPP());
        CDC* dc = CDC::FromHandle(image.GetDC());
        ASSERT_TRUE(dc);
        dc->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
        dc->FillSolidRect(0, 0, w / 2, h / 2, RGB(255, 0, 0));
        image.ReleaseDC();
        // The byte put in first shows that SaveJpeg adds to the vector instead of replacing it; it
        // is cut off again before decoding.
        std::vector<unsigned char> bytes{0x42};
        ASSERT_TRUE(image.SaveJpeg(bytes));
        ASSERT_GT(bytes.size(), 5u);
        EXPECT_EQ(0x42, bytes[0]) << "appended";
        const std::vector<unsigned char> file(bytes.begin() + 1, bytes.end());
        // A JPEG stream opens with the marker FF D8 and closes with FF D9.
        EXPECT_EQ((std::vector<unsigned char>{0xFF, 0xD8}),
                  std::vector<unsigned char>(file.begin(), file.begin() + 2));
        EXPECT_EQ((std::vector<unsigned char>{0xFF, 0xD9}),
                  std::vector<unsigned char>(file.end() - 2, file.end()));
        const JpegDecode::SSlika s = JpegDecode::Procitaj(file);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(w, s.width);
        EXPECT_EQ(h, s.height);
        // A single pixel has no red quarter to sample, so the size check is enough there.
        if (w < 4) continue;
        // The samples lie well inside each area, away from the edge that lossy coding blurs. At 64
        // x 48 the red one is (8, 6) within a 32 x 24 square and the white one is (55, 41).
        const unsigned char* red = s.At(w / 8, h / 8);
        const unsigned char* white = s.At(w - 1 - w / 8, h - 1 - h / 8);
        // The limits are loose because JPEG does not give back exact colours.
        EXPECT_GT(red[0], 200);
        EXPECT_LT(red[1], 60);
        EXPECT_GT(white[1], 200);
        EXPECT_GT(white[2], 200);
    }
}

// The JPEG of a bitmap is the one libjpeg makes of its pixels as rows of RGB bytes, byte for byte,
// at widths whose rows need no padding and whose rows do, at two qualities.
TEST(CImageTest, TheJpegIsTheOneOfThePixelsAsRgbRows)
{
    // A row of 7 pixels is 21 bytes of RGB and one of 333 is 999, neither a multiple of 4; a row
    // of 640 is 1920, which is.
    for (auto [w, h, quality] : {std::tuple{7, 5, 75}, std::tuple{640, 480, 75}, std::tuple{333, 17, 95}})
    {
        CImage image;
        ASSERT_TRUE(image.Create(w, h, 32));
        CDC* dc = CDC::FromHandle(image.GetDC());
        ASSERT_TRUE(dc);
        // A fixed seed for each width makes the same picture on every run of a build, so a failure
        // can be repeated.
        std::srand(w);
        // The rectangles start inside the bitmap but may reach past its right or bottom edge, and
        // they overlap.
        for (int i = 0; i < 60; ++i)
            dc->FillSolidRect(std::rand() % w, std::rand() % h, 1 + std::rand() % 40, 1 + std::rand() % 40,
                              RGB(std::rand() % 256, std::rand() % 256, std::rand() % 256));
        std::vector<unsigned char> rgb;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The expected bytes come from the finished picture, so overlaps and clipping need
                // no modelling here. This has to happen while the device context is still held.
                const COLORREF c = dc->GetPixel(x, y);
                rgb.insert(rgb.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
            }
        image.ReleaseDC();
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(image.SaveJpeg(bytes, quality));

        jpeg_compress_struct info;
        jpeg_error_mgr error;
        // The error handler must be set before jpeg_create_compress, which may already report
        // through it.
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        // With a null buffer libjpeg allocates one itself and stores its final address and length
        // when compression finishes; the caller then has to free it.
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = (JDIMENSION)w;
        info.image_height = (JDIMENSION)h;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        // The defaults depend on the input colour space, so that is set first. They also set a
        // quality of their own, so the wanted quality comes after them.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height)
        {
            // The rows in rgb are packed without padding, so row y starts at y * w * 3.
            JSAMPROW row = rgb.data() + (size_t)info.next_scanline * w * 3;
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        // The vector was empty before SaveJpeg, so its whole content is compared; the copy is made
        // before the buffer is freed.
        EXPECT_TRUE(bytes == std::vector<unsigned char>(out, out + size)) << w << " x " << h;
        std::free(out);
    }
}

// One image goes through refusals before, during and after its creation. The failed calls for
// width 0, height -1 and depth 8 must leave it able to be made afterwards, and the refused
// qualities must add nothing to the vector.
TEST(CImageTest, RefusesWhatCannotBeMadeOrEncoded)
{
    CImage image;
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(image.SaveJpeg(bytes)) << "no bitmap";
    EXPECT_EQ(nullptr, image.GetDC());
    EXPECT_FALSE(image.Create(0, 10, 32));
    EXPECT_FALSE(image.Create(10, -1, 32));
    EXPECT_FALSE(image.Create(10, 10, 8));
    ASSERT_TRUE(image.Create(10, 10, 24));
    EXPECT_FALSE(image.Create(10, 10, 32)) << "already made";
    // 0 and 101 lie just outside the accepted qualities; 100 is accepted further down.
    EXPECT_FALSE(image.SaveJpeg(bytes, 0));
    EXPECT_FALSE(image.SaveJpeg(bytes, 101));
    EXPECT_TRUE(bytes.empty());
    // The device context is shared by nested calls and released by the last.
    HDC a = image.GetDC();
    // Two calls to GetDC are followed by three releases. The surplus one must do no harm, which
    // the save after it shows.
    EXPECT_EQ(a, image.GetDC());
    image.ReleaseDC();
    image.ReleaseDC();
    image.ReleaseDC();
    EXPECT_TRUE(image.SaveJpeg(bytes, 100));
}
// The digest tells pictures apart by their size and every pixel, the last one too, and is
// the same for pictures drawn alike.
TEST(CImageTest, TheDigestIsEqualForEqualPicturesOnly)
{
    // Draws a white picture, with one pixel of colour c unless x is negative, and returns its
    // digest. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    auto picture = [](int w, int h, int x, int y, COLORREF c)
    {
        CImage image;
        EXPECT_TRUE(image.Create(w, h, 32));
        CDC* dc = CDC::FromHandle(image.GetDC());
        EXPECT_TRUE(dc);
        if (dc)
        {
            dc->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
            if (x >= 0) dc->SetPixel(x, y, c);
        }
        image.ReleaseDC();
        return image.Digest();
    };
    const auto white = picture(333, 17, -1, 0, 0);
    EXPECT_EQ(white, picture(333, 17, -1, 0, 0));
    // 17 x 333 has just as many white pixels as 333 x 17, so the dimensions alone must change the
    // digest.
    EXPECT_NE(white, picture(17, 333, -1, 0, 0));
    EXPECT_NE(white, picture(334, 17, -1, 0, 0));
    // The points include the first pixel, the last one (332, 16) and one near the end of the first
    // row.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{332, 16}, std::pair{7, 9}, std::pair{330, 0}})
    {
        // The pixel differs from white by a single step of blue.
        EXPECT_NE(white, picture(333, 17, x, y, RGB(255, 255, 254))) << x << "," << y;
        EXPECT_EQ(picture(333, 17, x, y, RGB(0, 0, 0)), picture(333, 17, x, y, RGB(0, 0, 0)));
    }
    // An image without a bitmap has a digest too, a pair of zeros.
    EXPECT_EQ((std::array<uint64_t, 2>{0, 0}), CImage().Digest());
}

} // namespace
