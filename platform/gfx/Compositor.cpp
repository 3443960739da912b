/*
 * Writes colour pixels and single bits under raster operations. Colours are first turned into
 * surface values, with 0 and 0xFFFFFF standing for the two states of a monochrome bit, so the same
 * bitwise formulas serve both formats. Fill takes its pixels from a coverage mask and its values
 * from a CPaint; Blit walks a target rectangle and adds a source surface, read on the way or
 * gathered beforehand. Both cut their work to the clip, and once they draw they bracket it with
 * BeginDirect and EndDirect, which gets the box they touched.
 */
#include "gfx/Compositor.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace gfx
{
namespace
{
// COLORREF keeps red in the low byte, surface pixels keep it in the high one: RGB(255, 128, 0) is
// 0x0080FF and becomes 0xFF8000. The mask drops the top byte before the swap.
uint32_t SurfaceValue(COLORREF colour, EFormat format)
{
    if (format == EFormat::Mono) return MonoBit(colour) ? 0xFFFFFF : 0;
    return SwapRedBlue(colour & 0xFFFFFF);
}

// Whether the hatch draws its line at the pixel; the hatch repeats every 8 pixels.
bool HatchLine(int hatch, int x, int y)
{
    // The mask also wraps negative coordinates correctly: -1 & 7 is 7, the pixel left of 0, so the
    // hatch runs on without a seam across the origin.
    const int u = x & 7, v = y & 7;
    switch (hatch)
    {
    case HS_HORIZONTAL:
        return v == 7;
    case HS_VERTICAL:
        return u == 7;
    case HS_FDIAGONAL:
        return u == v;
    case HS_BDIAGONAL:
        return u + v == 7;
    case HS_CROSS:
        return u == 7 || v == 7;
    default:
        // HS_DIAGCROSS ends here, as does any style the cases above do not name.
        return u == v || u + v == 7;
    }
}

// Lays the colour on the pixels [x0, x1) of the row under the binary raster operation.
void SolidRun(uint32_t* row, int x0, int x1, uint32_t p, int rop2)
{
    // Copy and exclusive-or get loops of their own, which spare a call to Rop2 per pixel; the
    // other codes go through it. The results are the same as Rop2 would give.
    if (rop2 == R2_COPYPEN)
        std::fill(row + x0, row + x1, p);
    else if (rop2 == R2_XORPEN)
        for (int x = x0; x < x1; ++x)
            row[x] = (row[x] ^ p) & 0xFFFFFF;
    else
        for (int x = x0; x < x1; ++x)
            row[x] = Rop2(rop2, p, row[x]);
}

// Collects the rectangle that direct writes touched.
struct SDirtyBox
{
    // The box starts inverted, so the first Add sets all four sides. If nothing is added it stays
    // inverted, and EndDirect receives it that way.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void Add(int y, int x0, int x1)
    {
        left = std::min(left, x0), right = std::max(right, x1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
};
} // namespace

CPaint CPaint::Solid(COLORREF colour, EFormat format)
{
    CPaint paint;
    paint.m_kind = EKind::Solid;
    paint.m_format = format;
    paint.m_solid = SurfaceValue(colour, format);
    return paint;
}

// The paint keeps a plain pointer to the brush's pattern surface and does not share ownership, so
// the brush must outlive the paint. Styles without a case, and a missing or invalid pattern, give
// the null paint, which lays nothing.
CPaint CPaint::Brush(const SBrush& brush, COLORREF text, COLORREF background, int backgroundMode,
                     EFormat format)
{
    CPaint paint;
    paint.m_format = format;
    switch (brush.style)
    {
    case BS_SOLID:
        return Solid(brush.colour, format);
    case BS_HATCHED:
        paint.m_kind = EKind::Hatch;
        paint.m_hatch = brush.hatch;
        paint.m_solid = SurfaceValue(brush.colour, format);
        paint.m_background = SurfaceValue(background, format);
        paint.m_transparent = backgroundMode == TRANSPARENT;
        return paint;
    case BS_PATTERN:
        if (!brush.pattern || !brush.pattern->IsValid()) return paint;
        paint.m_kind = EKind::Pattern;
        paint.m_pattern = brush.pattern.get();
        paint.m_foreground = SurfaceValue(text, format);
        paint.m_background = SurfaceValue(background, format);
        return paint;
    default:
        return paint;
    }
}

bool CPaint::At(int x, int y, uint32_t& value) const
{
    switch (m_kind)
    {
    case EKind::Solid:
        value = m_solid;
        return true;
    case EKind::Hatch:
        if (HatchLine(m_hatch, x, y))
            value = m_solid;
        else if (m_transparent)
            return false;
        else
            value = m_background;
        return true;
    case EKind::Pattern:
    {
        const int w = m_pattern->Width(), h = m_pattern->Height();
        // The remainder in C++ takes the sign of the dividend, so it is shifted and reduced again:
        // for x = -1 and w = 8, -1 becomes 7. The tile origin is therefore pixel (0, 0) of the
        // surface, on both sides of it.
        const int u = ((x % w) + w) % w, v = ((y % h) + h) % h;
        // In a monochrome pattern 1 bits show the background colour and 0 bits the text colour. A
        // colour pattern on a monochrome surface is turned back into a COLORREF first, because
        // MonoBit takes one.
        if (m_pattern->Format() == EFormat::Mono)
            value = m_pattern->Bit(u, v) ? m_background : m_foreground;
        else
            value = m_format == EFormat::Mono ? (MonoBit(SwapRedBlue(m_pattern->Get(u, v))) ? 0xFFFFFF : 0)
                                              : m_pattern->Get(u, v);
        return true;
    }
    default:
        return false;
    }
}

void CCompositor::Fill(const CSurface& surface, const CCoverageMask& mask, const CPaint& paint, int rop2,
                       const CRegion& clip)
{
    // These cases leave the surface as it is, so they return before direct access begins.
    if (paint.IsNull() || mask.Empty() || rop2 == R2_NOP) return;
    surface.BeginDirect();
    SDirtyBox dirty;
    const bool mono = surface.Format() == EFormat::Mono;
    if (!mono && paint.IsSolid() && clip.IsRectangle())
    {
        // A colour inside a rectangle: each span is cut to it and written.
        const RECT& box = clip.Box();
        for (const SSpan& span : mask.Spans())
        {
            const int x0 = std::max<int>(span.x0, box.left), x1 = std::min<int>(span.x1, box.right);
            // The clipped range may come out empty or reversed; it must be skipped before it
            // reaches the dirty box, which would otherwise grow by pixels nobody wrote.
            if (span.y < box.top || span.y >= box.bottom || x0 >= x1) continue;
            dirty.Add(span.y, x0, x1);
            SolidRun(surface.Row(span.y), x0, x1, paint.SolidValue(), rop2);
        }
        surface.EndDirect(dirty.left, dirty.top, dirty.right, dirty.bottom);
        return;
    }
    // The general way: the clip may split a span into several parts, and the callback gets each
    // part as a half-open range [x0, x1).
    for (const SSpan& span : mask.Spans())
        clip.ForEachPart(span.y, span.x0, span.x1,
                         [&](int x0, int x1)
                         {
                             dirty.Add(span.y, x0, x1);
                             if (mono)
                             {
                                 // The bit is widened to 0 or 0xFFFFFF so that Rop2 treats it like
                                 // a pixel; all result bits then agree and the lowest one is
                                 // stored. With R2_XORPEN, paint 0xFFFFFF over a set bit gives 0.
                                 for (int x = x0; x < x1; ++x)
                                 {
                                     uint32_t p;
                                     if (!paint.At(x, span.y, p)) continue;
                                     surface.SetBit(x, span.y,
                                                    Rop2(rop2, p, surface.Bit(x, span.y) ? 0xFFFFFF : 0) & 1);
                                 }
                                 return;
                             }
                             uint32_t* row = surface.Row(span.y);
                             if (paint.IsSolid())
                             {
                                 SolidRun(row, x0, x1, paint.SolidValue(), rop2);
                                 return;
                             }
                             for (int x = x0; x < x1; ++x)
                             {
                                 uint32_t p;
                                 if (paint.At(x, span.y, p)) row[x] = Rop2(rop2, p, row[x]);
                             }
                         });
    surface.EndDirect(dirty.left, dirty.top, dirty.right, dirty.bottom);
}

void CCompositor::Blit(const CSurface& surface, const RECT& target, const SBlitSource* source,
                       const CPaint& pattern, DWORD rop, const CRegion& clip)
{
    const int width = target.right - target.left, height = target.bottom - target.top;
    if (width <= 0 || height <= 0) return;
    const bool mono = surface.Format() == EFormat::Mono;
    const CSurface* from = source ? source->surface : nullptr;
    int sw = 0, sh = 0;
    if (from)
    {
        from->BeginDirect();
        sw = source->rect.right - source->rect.left, sh = source->rect.bottom - source->rect.top;
        if (sw <= 0 || sh <= 0) return;
    }
    surface.BeginDirect();

    // The source pixel for the destination pixel, as the destination format sees it.
    auto sourceValue = [&](int sx, int sy) -> uint32_t
    {
        // Four cases of source and destination format. A mono source on a colour surface picks one
        // of two given colours; a colour source on a mono surface gives 1 only where the pixel
        // equals colourOne exactly, and 0 for every other colour.
        if (from->Format() == EFormat::Mono)
        {
            const bool bit = from->Bit(sx, sy);
            if (mono) return bit ? 0xFFFFFF : 0;
            return bit ? source->monoOne : source->monoZero;
        }
        const uint32_t pixel = from->Get(sx, sy);
        if (mono) return pixel == source->colourOne ? 0xFFFFFF : 0;
        return pixel;
    };
    // In these two stretch modes, all source pixels that fall on one target pixel are combined
    // instead of one being picked.
    const bool merge = from && (source->stretchMode == BLACKONWHITE || source->stretchMode == WHITEONBLACK);
    // Source rows of the target rows first: the same surface may be read while it is written.
    std::vector<uint32_t> values;
    std::vector<char> present;
    const RECT& box = clip.Box();
    // Only the part of the target inside the clip's box is visited, which also bounds the size of
    // the gathered arrays.
    const int yFirst = std::max<int>(target.top, box.top), yLast = std::min<int>(target.bottom, box.bottom);
    const int xFirst = std::max<int>(target.left, box.left), xLast = std::min<int>(target.right, box.right);
    if (yFirst >= yLast || xFirst >= xLast) return;
    const int cols = xLast - xFirst;
    // An unscaled blit from another surface reads its source as it goes; otherwise the source
    // pixels are gathered first (the same surface may be read while it is written).
    const bool direct = from && sw == width && sh == height && from != &surface;
    // Each array has one entry per visited target pixel. present tells a pixel whose source lies
    // outside the surface from one whose value happens to be 0.
    if (from && !direct)
    {
        values.assign((size_t)cols * (yLast - yFirst), 0);
        present.assign(values.size(), 0);
        for (int y = yFirst; y < yLast; ++y)
        {
            const int64_t j = y - target.top;
            // Target row j covers source rows [sy0, sy1). With 10 source rows on 4 target rows, j
            // = 1 gives 10 / 4 = 2 to 20 / 4 = 5, thus rows 2 to 4, and the centre is 30 / 8 = 3.
            // The products are 64-bit so that large sizes do not overflow.
            int64_t sy0 = source->rect.top + j * sh / height, sy1 = source->rect.top + (j + 1) * sh / height;
            const int64_t syCentre = source->rect.top + ((2 * j + 1) * sh) / (2 * height);
            // Without merging, or when enlarging leaves the range empty, the single row at the
            // centre is used. The columns below follow the same rule.
            if (!merge || sy1 <= sy0) sy0 = syCentre, sy1 = syCentre + 1;
            for (int x = xFirst; x < xLast; ++x)
            {
                const int64_t i = x - target.left;
                int64_t sx0 = source->rect.left + i * sw / width,
                        sx1 = source->rect.left + (i + 1) * sw / width;
                const int64_t sxCentre = source->rect.left + ((2 * i + 1) * sw) / (2 * width);
                if (!merge || sx1 <= sx0) sx0 = sxCentre, sx1 = sxCentre + 1;
                bool any = false;
                // The neutral start of each combination: 0 for the OR of WHITEONBLACK, all ones
                // for the AND of BLACKONWHITE. In other modes the one sample replaces it.
                uint32_t v = source->stretchMode == WHITEONBLACK ? 0 : 0xFFFFFF;
                // The range is cut to the source surface; if nothing remains, any stays false and
                // the target pixel is later left untouched.
                for (int64_t sy = std::max<int64_t>(sy0, 0); sy < std::min<int64_t>(sy1, from->Height());
                     ++sy)
                    for (int64_t sx = std::max<int64_t>(sx0, 0); sx < std::min<int64_t>(sx1, from->Width());
                         ++sx)
                    {
                        const uint32_t s = sourceValue((int)sx, (int)sy);
                        v = source->stretchMode == WHITEONBLACK ? (v | s) : merge ? (v & s) : s;
                        any = true;
                    }
                const size_t k = (size_t)(y - yFirst) * cols + (x - xFirst);
                values[k] = v;
                present[k] = any;
            }
        }
    }

    SDirtyBox dirty;
    // Offsets from target to source coordinates, used by the direct way, where both rectangles
    // have the same size.
    const int dx = from ? source->rect.left - target.left : 0, dy = from ? source->rect.top - target.top : 0;
    auto apply = [&](auto op)
    {
        for (int y = yFirst; y < yLast; ++y)
            clip.ForEachPart(y, xFirst, xLast,
                             [&](int x0, int x1)
                             {
                                 dirty.Add(y, x0, x1);
                                 const int sy = y + dy;
                                 if (direct && (sy < 0 || sy >= from->Height())) return;
                                 for (int x = x0; x < x1; ++x)
                                 {
                                     uint32_t s = 0, p = 0;
                                     if (direct)
                                     {
                                         const int sx = x + dx;
                                         if (sx < 0 || sx >= from->Width()) continue;
                                         s = sourceValue(sx, sy);
                                     }
                                     else if (from)
                                     {
                                         // The same row and column index as in the gathering loop,
                                         // counted from (xFirst, yFirst) rather than from the
                                         // target's corner.
                                         const size_t k = (size_t)(y - yFirst) * cols + (x - xFirst);
                                         if (!present[k]) continue;
                                         s = values[k];
                                     }
                                     if (!pattern.IsNull() && !pattern.At(x, y, p)) continue;
                                     // An operation may set bits above the 24 of a pixel, as ~d
                                     // does, so the result is cut to one bit or to 0xFFFFFF.
                                     if (mono)
                                         surface.SetBit(x, y, op(p, s, surface.Bit(x, y) ? 0xFFFFFF : 0) & 1);
                                     else
                                         surface.Row(y)[x] = op(p, s, surface.Row(y)[x]) & 0xFFFFFF;
                                 }
                             });
    };
    // Frequent codes get a lambda of their own, compiled into the pixel loop; the rest are
    // evaluated bit by bit in Rop3, with the same result.
    switch (rop)
    {
    case SRCCOPY:
        apply([](uint32_t, uint32_t s, uint32_t) { return s; });
        break;
    case SRCINVERT:
        apply([](uint32_t, uint32_t s, uint32_t d) { return s ^ d; });
        break;
    case SRCAND:
        apply([](uint32_t, uint32_t s, uint32_t d) { return s & d; });
        break;
    case SRCPAINT:
        apply([](uint32_t, uint32_t s, uint32_t d) { return s | d; });
        break;
    case DSTINVERT:
        apply([](uint32_t, uint32_t, uint32_t d) { return ~d; });
        break;
    default:
        apply([rop](uint32_t p, uint32_t s, uint32_t d) { return Rop3(rop, p, s, d); });
        break;
    }
    surface.EndDirect(dirty.left, dirty.top, dirty.right, dirty.bottom);
}
} // namespace gfx
