// The layout of the pixels of a device-independent bitmap: rows padded to 4 bytes, bottom-up
// for a positive height (inside the platform library).
#pragma once

#include "gfx/Gdi.h"

#include <cstddef>
#include <cstdint>

namespace gfx
{
class CDibFormat
{
public:
    // False for what is not an uncompressed bitmap of 1, 16, 24 or 32 bits with RGB colours, or
    // larger than a surface may be.
    bool Read(const BITMAPINFO* info, UINT usage);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitCount() const { return m_bits; }
    size_t Stride() const { return m_stride; }
    // The bytes the bits of that many rows take.
    size_t Size(int rows) const { return m_stride * (size_t)rows; }
    // The bytes of the header and colour table that Read took.
    DWORD InfoSize() const { return m_infoSize; }
    // The surface row (top-down) of the row of the bits.
    int SurfaceRow(int row) const { return m_bottomUp ? m_height - 1 - row : row; }

    // The pixel x of the row as 0x00RRGGBB.
    uint32_t Get(const BYTE* row, int x) const;
    // Writes the pixel (0x00RRGGBB; for 1 bit, whether it is the nearer to white).
    void Set(BYTE* row, int x, uint32_t pixel) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_bits = 0;
    bool m_bottomUp = true;
    size_t m_stride = 0;
    DWORD m_infoSize = 0;
    uint32_t m_palette[2] = {0, 0xFFFFFF};
};

// The parts of a packed bitmap (info header, colour table, pixels), each checked to lie in the
// bytes: a header of 40, 52, 56, 108 or 124 bytes, one plane, a positive width, a height not
// zero, 1, 4, 8, 16, 24 or 32 bits uncompressed (16 and 32 also with colour masks), at most
// 2^bits colours for up to 8 bits (256 otherwise) and every row of pixels present.
struct SPackedDibParts
{
    // The bytes of the header with its masks and colour table, and of the pixels.
    size_t infoSize = 0;
    size_t bitsSize = 0;
};
// False for what is not such a bitmap; the pixels looked for at bitsOffset (0: right after the
// colour table, which is then the packed form itself).
bool CheckPackedDib(const BYTE* bytes, size_t size, SPackedDibParts& parts, size_t bitsOffset = 0);
} // namespace gfx
