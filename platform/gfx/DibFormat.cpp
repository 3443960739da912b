/*
 * Handles the pixel layout of device-independent bitmaps in two separate ways. Read accepts or
 * refuses a header and keeps its size, stride, row direction and 1-bit colours; Get and Set then
 * address pixels within one row by those kept values, so Read must have succeeded first.
 * CheckPackedDib keeps no state: it measures a whole packed bitmap in raw bytes and accepts more
 * bit depths than Read does.
 */
#include "gfx/DibFormat.h"
#include "gfx/Surface.h"

#include <cstdlib>
#include <cstring>

namespace gfx
{
bool CDibFormat::Read(const BITMAPINFO* info, UINT usage)
{
    if (!info || usage != DIB_RGB_COLORS) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB || h.biPlanes != 1) return false;
    if (h.biBitCount != 1 && h.biBitCount != 16 && h.biBitCount != 24 && h.biBitCount != 32) return false;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > CSurface::kMaxSide ||
        std::labs(h.biHeight) > CSurface::kMaxSide ||
        (int64_t)h.biWidth * std::labs(h.biHeight) > CSurface::kMaxArea)
        return false;
    m_width = (int)h.biWidth;
    m_height = (int)std::labs(h.biHeight);
    m_bottomUp = h.biHeight > 0;
    m_bits = h.biBitCount;
    // Rows are rounded up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, so 8 words or
    // 32 bytes.
    m_stride = ((size_t)m_width * m_bits + 31) / 32 * 4;
    m_infoSize = h.biSize + (m_bits == 1 ? 2 * sizeof(RGBQUAD) : 0);
    if (m_bits == 1)
        for (int i = 0; i < 2; ++i)
        {
            const RGBQUAD& q = info->bmiColors[i];
            m_palette[i] = (uint32_t)q.rgbRed << 16 | (uint32_t)q.rgbGreen << 8 | q.rgbBlue;
        }
    return true;
}

uint32_t CDibFormat::Get(const BYTE* row, int x) const
{
    switch (m_bits)
    {
    case 1:
        return m_palette[row[x / 8] >> (7 - x % 8) & 1];
    case 16:
    {
        const unsigned v = row[2 * x] | row[2 * x + 1] << 8;
        // Scales 0..31 to 0..255, so that 31 becomes a full 255 and 16 becomes 131. Set drops the
        // low three bits, which takes 131 back to 16, so a pixel read and written again keeps its
        // value.
        auto c = [&](int shift) { return (uint32_t)(((v >> shift) & 31) * 255 / 31); };
        return c(10) << 16 | c(5) << 8 | c(0);
    }
    default:
    {
        const BYTE* p = row + (size_t)x * (m_bits / 8); // blue, green, red
        return (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
    }
    }
}

void CDibFormat::Set(BYTE* row, int x, uint32_t pixel) const
{
    switch (m_bits)
    {
    case 1:
    {
        const BYTE bit = (BYTE)(0x80 >> (x % 8));
        row[x / 8] = MonoBit(pixel) ? row[x / 8] | bit : row[x / 8] & ~bit;
        break;
    }
    case 16:
    {
        auto c = [&](int shift) { return (unsigned)((pixel >> shift) & 0xFF) >> 3; };
        const unsigned v = c(16) << 10 | c(8) << 5 | c(0);
        row[2 * x] = (BYTE)v, row[2 * x + 1] = (BYTE)(v >> 8);
        break;
    }
    default:
    {
        BYTE* p = row + (size_t)x * (m_bits / 8);
        p[0] = (BYTE)pixel, p[1] = (BYTE)(pixel >> 8), p[2] = (BYTE)(pixel >> 16);
        if (m_bits == 32) p[3] = 0;
    }
    }
}

bool CheckPackedDib(const BYTE* bytes, size_t size, SPackedDibParts& parts, size_t bitsOffset)
{
    parts = SPackedDibParts{};
    if (!bytes || size < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, bytes, sizeof h);
    if (h.biSize != 40 && h.biSize != 52 && h.biSize != 56 && h.biSize != 108 && h.biSize != 124)
        return false;
    if (h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return false;
    const int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const bool maske = h.biCompression == 3; // BI_BITFIELDS
    if (h.biCompression != BI_RGB && !(maske && (bits == 16 || bits == 32))) return false;
    const uint64_t najviseBoja = bits <= 8 ? (uint64_t)1 << bits : 256;
    const uint64_t boja = h.biClrUsed ? h.biClrUsed : bits <= 8 ? najviseBoja : 0;
    if (boja > najviseBoja) return false;
    // Three masks follow a 40-byte header; the longer headers hold them.
    const uint64_t info = h.biSize + (maske && h.biSize == 40 ? 12 : 0) + boja * 4;
    const uint64_t stride = ((uint64_t)h.biWidth * bits + 31) / 32 * 4;
    // Tested before the multiplication by the height, so that an oversized width is refused before
    // the product is formed.
    if (stride > size) return false;
    const uint64_t piksela = stride * (uint64_t)std::llabs((long long)h.biHeight);
    const uint64_t odakle = bitsOffset ? bitsOffset : info;
    // The first two tests keep the subtraction from wrapping below zero. The pixels may start
    // after a gap, but not inside the header or colour table. A 2 x 2 bitmap of 24 bits has a
    // stride of 8, so 40 header bytes and 16 pixel bytes need a size of 56.
    if (odakle < info || odakle > size || piksela > size - odakle) return false;
    parts.infoSize = (size_t)info;
    parts.bitsSize = (size_t)piksela;
    return true;
}
} // namespace gfx
