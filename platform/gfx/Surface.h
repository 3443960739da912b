// Pixels of a bitmap or window: a cairo image surface of 24-bit RGB or of 1 bit per pixel
// (inside the platform library).
#pragma once

#include "classlib/Types.h"

#include <cairo.h>

#include <cstdint>

namespace gfx
{
enum class EFormat
{
    Rgb24,
    Mono
};

class CSurface
{
public:
    // Largest side and area of a surface.
    static constexpr int kMaxSide = 32767;
    static constexpr int64_t kMaxArea = 1 << 27;

    // A surface of black pixels (0 bits); IsValid is false when it cannot be made.
    CSurface(int width, int height, EFormat format);
    ~CSurface();
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    bool IsValid() const { return m_surface != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    EFormat Format() const { return m_format; }
    cairo_surface_t* Cairo() const { return m_surface; }

    // Finishes what cairo drew, before the pixels are read or written directly.
    void BeginDirect() const;
    // Tells cairo which pixels were written directly.
    void EndDirect(int left, int top, int right, int bottom) const;

    uint32_t* Row(int y) const { return (uint32_t*)(m_data + (ptrdiff_t)y * m_stride); }
    // The pixel as 0x00RRGGBB (white or black for a monochrome surface); no bounds check.
    uint32_t Get(int x, int y) const
    {
        if (m_format == EFormat::Rgb24) return Row(y)[x] & 0xFFFFFF;
        return (Row(y)[x >> 5] >> (x & 31)) & 1 ? 0xFFFFFF : 0;
    }
    bool Bit(int x, int y) const { return (Row(y)[x >> 5] >> (x & 31)) & 1; }
    void SetBit(int x, int y, bool on) const
    {
        uint32_t& word = Row(y)[x >> 5];
        word = on ? word | (1u << (x & 31)) : word & ~(1u << (x & 31));
    }

    // The surface as 24-bit RGB pixels in a PNG file, written through a temporary file.
    bool WritePng(const char* path) const;

private:
    int m_width;
    int m_height;
    EFormat m_format;
    cairo_surface_t* m_surface = nullptr;
    unsigned char* m_data = nullptr;
    int m_stride = 0;
};

// COLORREF (0x00BBGGRR) and the surface pixel (0x00RRGGBB) convert into each other.
inline uint32_t SwapRedBlue(uint32_t c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
// A colour drawn on a monochrome surface: the nearer of white (1) and black (0).
inline bool MonoBit(uint32_t colour)
{
    return (colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF) >= 383;
}
} // namespace gfx
