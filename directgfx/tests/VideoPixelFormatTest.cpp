#include "directgfx/VideoPixelFormat.h"

#include <gtest/gtest.h>

namespace VideoPixelFormatTests
{
namespace
{
struct Row
{
    const char* name;
    std::uint32_t r, g, b;
    std::uint32_t colorref;
    std::uint32_t pixel;
};

TEST(VideoPixelFormat, PixelOfKeepsTheTopBitsOfEachChannel)
{
    const Row rows[] = {
        {"rgb24 red", 0xFF0000, 0xFF00, 0xFF, 0x0000FF, 0x00FF0000},
        {"rgb24 green", 0xFF0000, 0xFF00, 0xFF, 0x00FF00, 0x0000FF00},
        {"rgb24 blue", 0xFF0000, 0xFF00, 0xFF, 0xFF0000, 0x000000FF},
        {"rgb24 mixed", 0xFF0000, 0xFF00, 0xFF, 0x123456, 0x00563412},
        {"565 red", 0xF800, 0x07E0, 0x001F, 0x0000FF, 0xF800},
        {"565 green", 0xF800, 0x07E0, 0x001F, 0x00FF00, 0x07E0},
        {"565 white", 0xF800, 0x07E0, 0x001F, 0xFFFFFF, 0xFFFF},
        {"565 low bits dropped", 0xF800, 0x07E0, 0x001F, 0x070307, 0x0000},
        {"zero red mask", 0, 0xFF00, 0xFF, 0xFFFFFF, 0x0000FFFF},
        {"all zero masks", 0, 0, 0, 0xFFFFFF, 0},
        {"top-bit mask", 0xFF000000, 0xFF00, 0xFF, 0x0000FF, 0xFF000000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VideoPixelFormat::FromMasks(row.r, row.g, row.b).PixelOf(row.colorref), row.pixel)
            << row.name;
}

TEST(VideoPixelFormat, MasksGiveShiftAndWidth)
{
    const VideoPixelFormat f = VideoPixelFormat::FromMasks(0xF800, 0x07E0, 0);
    EXPECT_EQ(f.red.shift, 11u);
    EXPECT_EQ(f.red.width, 5u);
    EXPECT_EQ(f.green.shift, 5u);
    EXPECT_EQ(f.green.width, 6u);
    EXPECT_EQ(f.blue.width, 0u);
}
} // namespace
} // namespace VideoPixelFormatTests
