// Channel shifts and widths of a surface's pixel format, and the pixel value of a colour.
#pragma once

#include <cstdint>

struct VideoPixelFormat
{
    struct Channel
    {
        unsigned shift = 0;
        unsigned width = 0;
    };
    Channel red;
    Channel green;
    Channel blue;

    // Shift and width of each mask; a zero mask gives a channel of width 0.
    static VideoPixelFormat FromMasks(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask);

    // The pixel value of a COLORREF (red in bits 0-7, green 8-15, blue 16-23): the top bits of each channel.
    std::uint32_t PixelOf(std::uint32_t colorref) const;
};
