#include "gfx/DibFormat.h"
#include "gfx/Surface.h"

#include <cstdlib>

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
} // namespace gfx
