// Lays colours, brushes and blitted pixels onto a surface under a raster operation, inside a
// clip region (inside the platform library).
#pragma once

#include "gfx/CoverageMask.h"
#include "gfx/HandleTable.h"
#include "gfx/Region.h"
#include "gfx/Surface.h"

#include <cstdint>

namespace gfx
{
// What a primitive lays at each pixel, as surface pixels (0x00RRGGBB; 0 or 0xFFFFFF on a
// monochrome surface).
class CPaint
{
public:
    // A colour (COLORREF) on a surface of the format.
    static CPaint Solid(COLORREF colour, EFormat format);
    // A brush as the device context's text colour, background colour and mode show it; a null
    // brush lays nothing.
    static CPaint Brush(const SBrush& brush, COLORREF text, COLORREF background, int backgroundMode,
                        EFormat format);

    bool IsNull() const { return m_kind == EKind::Null; }
    bool IsSolid() const { return m_kind == EKind::Solid; }
    uint32_t SolidValue() const { return m_solid; }
    // False where the paint lays nothing (the gaps of a transparent hatch).
    bool At(int x, int y, uint32_t& value) const;

private:
    enum class EKind
    {
        Null,
        Solid,
        Hatch,
        Pattern
    };
    EKind m_kind = EKind::Null;
    uint32_t m_solid = 0;      // solid colour, hatch line colour
    uint32_t m_background = 0; // hatch gaps, 1 bits of a monochrome pattern
    uint32_t m_foreground = 0; // 0 bits of a monochrome pattern
    bool m_transparent = false;
    int m_hatch = 0;
    const CSurface* m_pattern = nullptr;
    EFormat m_format = EFormat::Rgb24;
};

// The result of a binary raster operation (R2_BLACK ... R2_WHITE) on pen p and destination d.
inline uint32_t Rop2(int code, uint32_t p, uint32_t d)
{
    const unsigned bits = (unsigned)(code - 1);
    const uint32_t x = (bits & 8 ? p : 0) | (bits & 2 ? ~p : 0); // result where d is 1
    const uint32_t y = (bits & 4 ? p : 0) | (bits & 1 ? ~p : 0); // result where d is 0
    return (y ^ (d & (x ^ y))) & 0xFFFFFF;
}

// The result of a ternary raster operation (bits 16 to 23 of the code) on pattern, source and
// destination.
inline uint32_t Rop3(DWORD rop, uint32_t p, uint32_t s, uint32_t d)
{
    const unsigned code = (rop >> 16) & 0xFF;
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (code >> i & 1) r |= (i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d);
    return r & 0xFFFFFF;
}

// Whether a ternary raster operation reads the source, the pattern.
inline bool Rop3UsesSource(DWORD rop)
{
    const unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 2) & 0x33) != (code & 0x33);
}
inline bool Rop3UsesPattern(DWORD rop)
{
    const unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

// The source of a blit as the destination sees it.
struct SBlitSource
{
    const CSurface* surface = nullptr;
    RECT rect{};            // the source rectangle
    uint32_t monoZero = 0;  // the colour of 0 bits of a monochrome source on a colour destination
    uint32_t monoOne = 0;   // of 1 bits
    uint32_t colourOne = 0; // the source colour that becomes 1 bits on a monochrome destination
    int stretchMode = BLACKONWHITE;
};

class CCompositor
{
public:
    // Lays the paint on the pixels of the mask inside the clip under the binary raster operation.
    static void Fill(const CSurface& surface, const CCoverageMask& mask, const CPaint& paint, int rop2,
                     const CRegion& clip);
    // Combines the destination rectangle with the pattern and the source (scaled to the
    // rectangle by nearest neighbours) under the ternary raster operation.
    static void Blit(const CSurface& surface, const RECT& target, const SBlitSource* source,
                     const CPaint& pattern, DWORD rop, const CRegion& clip);
};
} // namespace gfx
