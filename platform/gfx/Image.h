// The pixels of a device context or bitmap, read once, for tests to look at.
#pragma once

#include "gfx/Gdi.h"

#include <vector>

namespace gfx
{
class Image
{
public:
    // The pixels of the bitmap selected into the device context; empty for a bad handle.
    explicit Image(HDC dc);
    // A monochrome bitmap reads as black (0 bits) and white (1 bits).
    explicit Image(HBITMAP bitmap);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The colour at the point; CLR_INVALID outside.
    COLORREF At(int x, int y) const;
    // The bounding box (right and bottom outside) of the pixels unlike the colour; empty when
    // there are none.
    RECT InkBox(COLORREF background) const;

    // Pixels of one colour next to each other along a row.
    struct SRun
    {
        int x;
        int length;
        COLORREF colour;
        friend bool operator==(const SRun& a, const SRun& b)
        {
            return a.x == b.x && a.length == b.length && a.colour == b.colour;
        }
    };
    std::vector<SRun> Runs(int y) const;

    // Equal size and equal pixels.
    friend bool operator==(const Image& a, const Image& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_pixels == b.m_pixels;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};
} // namespace gfx
