#include "gfx/Gdi.h"
#include "gfx/DeviceContext.h"
#include "gfx/Fonts.h"
#include "os/CodePage.h"

#include <cstring>
#include <cwchar>
#include <mutex>

using gfx::CDeviceContext;
using gfx::CHandleTable;
using gfx::CRegion;
using gfx::CSurface;
using gfx::SObject;

namespace
{
BYTE SystemCharset()
{
    switch (os::GetACP())
    {
    case 1250:
        return EASTEUROPE_CHARSET;
    case 1251:
        return RUSSIAN_CHARSET;
    case 1253:
        return GREEK_CHARSET;
    case 1254:
        return TURKISH_CHARSET;
    case 1257:
        return BALTIC_CHARSET;
    default:
        return ANSI_CHARSET;
    }
}

CHandleTable& Table()
{
    return CHandleTable::Instance();
}

// Runs f with the device context locked; the fallback for an unknown handle.
template <class R, class F> R WithDc(HDC handle, R fallback, F f)
{
    std::shared_ptr<CDeviceContext> dc = Table().FindDc(handle);
    if (!dc) return fallback;
    std::lock_guard lock(dc->Mutex());
    return f(*dc);
}

template <class T> int CopyOut(const T& value, int size, void* buffer)
{
    if (!buffer) return (int)sizeof(T);
    if (size < (int)sizeof(T)) return 0;
    std::memcpy(buffer, &value, sizeof(T));
    return (int)sizeof(T);
}

HBITMAP NewBitmap(int width, int height, gfx::EFormat format)
{
    auto surface = std::make_shared<CSurface>(width, height, format);
    if (!surface->IsValid()) return nullptr;
    return (HBITMAP)Table().Add(OBJ_BITMAP, surface);
}
} // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    if (!font) return nullptr;
    LOGFONTW copy = *font;
    copy.lfFaceName[LF_FACESIZE - 1] = 0;
    return (HFONT)Table().Add(OBJ_FONT, copy);
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    gfx::SPen pen;
    pen.style = (UINT)style;
    pen.width = width < 1 ? 1 : width;
    pen.geometric = width > 1;
    pen.colour = colour & 0xFFFFFF;
    // Wide pens draw solid.
    if (pen.geometric && style != PS_NULL && style != PS_INSIDEFRAME) pen.style = PS_SOLID;
    return (HPEN)Table().Add(OBJ_PEN, pen);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if (!brush || brush->lbStyle != BS_SOLID) return nullptr;
    gfx::SPen pen;
    pen.extended = true;
    pen.style = style & PS_STYLE_MASK;
    pen.geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
    pen.endCap = style & PS_ENDCAP_MASK;
    pen.join = style & PS_JOIN_MASK;
    pen.colour = brush->lbColor & 0xFFFFFF;
    if (pen.style > PS_USERSTYLE || width > 0x7FFF) return nullptr;
    if (!pen.geometric && width != 1) return nullptr;
    pen.width = width < 1 ? 1 : (int)width;
    if (pen.style == PS_USERSTYLE)
    {
        if (!styles || styleCount == 0 || styleCount > 16) return nullptr;
        pen.user.assign(styles, styles + styleCount);
        DWORD total = 0;
        for (DWORD entry : pen.user)
            total += entry;
        if (total == 0) return nullptr;
    }
    else if (styleCount != 0 || styles)
        return nullptr;
    return (HPEN)Table().Add(OBJ_PEN, pen);
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return (HBRUSH)Table().Add(OBJ_BRUSH, gfx::MakeBrush(BS_SOLID, colour & 0xFFFFFF));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    return (HBRUSH)Table().Add(OBJ_BRUSH, gfx::MakeBrush(BS_HATCHED, colour & 0xFFFFFF, hatch));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    std::shared_ptr<SObject> object = Table().Find(bitmap, OBJ_BITMAP);
    if (!object) return nullptr;
    // The brush keeps a copy: later drawing into the bitmap does not change it.
    const CSurface& from = *std::get<std::shared_ptr<CSurface>>(object->data);
    auto pattern = std::make_shared<CSurface>(from.Width(), from.Height(), from.Format());
    if (!pattern->IsValid()) return nullptr;
    from.BeginDirect();
    for (int y = 0; y < from.Height(); ++y)
        std::memcpy(pattern->Row(y), from.Row(y), cairo_image_surface_get_stride(from.Cairo()));
    pattern->EndDirect(0, 0, from.Width(), from.Height());
    gfx::SBrush brush = gfx::MakeBrush(BS_PATTERN, 0);
    brush.pattern = pattern;
    return (HBRUSH)Table().Add(OBJ_BRUSH, brush);
}

HGDIOBJ GetStockObject(int object)
{
    if ((object < WHITE_BRUSH || object > NULL_PEN) && object != DEFAULT_GUI_FONT) return nullptr;
    return CHandleTable::Stock(object);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1) return nullptr;
    const gfx::EFormat format = bitsPerPixel == 1 ? gfx::EFormat::Mono : gfx::EFormat::Rgb24;
    if (format == gfx::EFormat::Rgb24 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    HBITMAP bitmap = NewBitmap(width, height, format);
    if (!bitmap || !bits) return bitmap;
    // Rows of the given bits are padded to 2 bytes; monochrome bits run from the high bit.
    const CSurface& surface = *std::get<std::shared_ptr<CSurface>>(Table().Find(bitmap)->data);
    const BYTE* data = (const BYTE*)bits;
    const int bytesPerPixel = (int)bitsPerPixel / 8;
    const int rowBytes =
        format == gfx::EFormat::Mono ? (width + 15) / 16 * 2 : (width * bytesPerPixel + 1) / 2 * 2;
    surface.BeginDirect();
    for (int y = 0; y < height; ++y)
    {
        const BYTE* row = data + (size_t)y * rowBytes;
        for (int x = 0; x < width; ++x)
        {
            if (format == gfx::EFormat::Mono)
                surface.SetBit(x, y, row[x / 8] >> (7 - x % 8) & 1);
            else
            {
                const BYTE* p = row + x * bytesPerPixel; // blue, green, red
                surface.Row(y)[x] = (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
            }
        }
    }
    surface.EndDirect(0, 0, width, height);
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    std::shared_ptr<CDeviceContext> d = Table().FindDc(dc);
    if (!d) return nullptr;
    gfx::EFormat format;
    {
        std::lock_guard lock(d->Mutex());
        format = d->Surface().Format();
    }
    return NewBitmap(width, height, format);
}

int GetObjectW(HGDIOBJ handle, int size, void* buffer)
{
    std::shared_ptr<SObject> object = Table().Find(handle);
    if (!object) return 0;
    switch (object->type)
    {
    case OBJ_FONT:
        return CopyOut(std::get<LOGFONTW>(object->data), size, buffer);
    case OBJ_PEN:
    {
        const gfx::SPen& pen = std::get<gfx::SPen>(object->data);
        if (!pen.extended) return CopyOut(LOGPEN{pen.style, POINT{pen.width, 0}, pen.colour}, size, buffer);
        const int needed =
            (int)(offsetof(EXTLOGPEN, elpStyleEntry) + sizeof(DWORD) * std::max<size_t>(1, pen.user.size()));
        if (!buffer) return needed;
        if (size < needed) return 0;
        EXTLOGPEN* out = (EXTLOGPEN*)buffer;
        out->elpPenStyle = pen.style | pen.endCap | pen.join | (pen.geometric ? PS_GEOMETRIC : PS_COSMETIC);
        out->elpWidth = (DWORD)pen.width;
        out->elpBrushStyle = BS_SOLID;
        out->elpColor = pen.colour;
        out->elpHatch = 0;
        out->elpNumEntries = (DWORD)pen.user.size();
        for (size_t i = 0; i < pen.user.size(); ++i)
            out->elpStyleEntry[i] = pen.user[i];
        return needed;
    }
    case OBJ_BRUSH:
    {
        const gfx::SBrush& brush = std::get<gfx::SBrush>(object->data);
        return CopyOut(LOGBRUSH{brush.style, brush.colour, (ULONG_PTR)brush.hatch}, size, buffer);
    }
    case OBJ_BITMAP:
    {
        const CSurface& s = *std::get<std::shared_ptr<CSurface>>(object->data);
        const bool mono = s.Format() == gfx::EFormat::Mono;
        BITMAP bm{0,          s.Width(),
                  s.Height(), mono ? (s.Width() + 15) / 16 * 2 : s.Width() * 4,
                  1,          (WORD)(mono ? 1 : 32),
                  nullptr};
        return CopyOut(bm, size, buffer);
    }
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ handle)
{
    if (Table().FindDc((HDC)handle)) return OBJ_MEMDC;
    std::shared_ptr<SObject> object = Table().Find(handle);
    return object ? object->type : 0;
}

BOOL DeleteObject(HGDIOBJ object)
{
    return Table().Remove(object) ? TRUE : FALSE;
}

HDC CreateCompatibleDC(HDC)
{
    auto dc = std::make_shared<CDeviceContext>();
    dc->m_handle = Table().AddDc(dc);
    return dc->m_handle;
}

HDC gfx::CreateSurfaceDC(int width, int height)
{
    HBITMAP bitmap = NewBitmap(width, height, gfx::EFormat::Rgb24);
    if (!bitmap) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    // The surface belongs to the device context: it goes with DeleteDC.
    WithDc(dc, 0,
           [&](CDeviceContext& d)
           {
               d.m_ownedBitmap = bitmap;
               return 0;
           });
    FillRect(dc, CRect(0, 0, width, height), (HBRUSH)GetStockObject(WHITE_BRUSH));
    return dc;
}

BOOL DeleteDC(HDC handle)
{
    std::shared_ptr<CDeviceContext> dc = Table().RemoveDc(handle);
    if (!dc) return FALSE;
    HGDIOBJ owned = nullptr;
    {
        std::lock_guard lock(dc->Mutex());
        dc->ReleaseBitmap();
        owned = dc->m_ownedBitmap;
    }
    if (owned) Table().Remove(owned);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle)
{
    std::shared_ptr<SObject> object = Table().Find(handle);
    if (!object) return nullptr;
    if (object->type == OBJ_REGION) return (HGDIOBJ)(uintptr_t)SelectClipRgn(dc, (HRGN)handle);
    return WithDc(dc, (HGDIOBJ) nullptr, [&](CDeviceContext& d) { return d.Select(handle, object); });
}

int GetTextCharset(HDC dc)
{
    if (!Table().FindDc(dc)) return DEFAULT_CHARSET;
    LOGFONTW font;
    if (GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font)) return font.lfCharSet;
    return SystemCharset();
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    HGDIOBJ current = WithDc(dc, (HGDIOBJ) nullptr, [&](CDeviceContext& d) { return d.Current(type); });
    if (current || type != OBJ_FONT || !Table().FindDc(dc)) return current;
    // The default font follows the system's code page.
    LOGFONTW font{};
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = SystemCharset();
    wcscpy(font.lfFaceName, L"System");
    Table().Replace(CHandleTable::DefaultFont(), font);
    return CHandleTable::DefaultFont();
}

int GetDeviceCaps(HDC dc, int index)
{
    return WithDc(dc, 0,
                  [&](CDeviceContext& d)
                  {
                      switch (index)
                      {
                      case LOGPIXELSX:
                      case LOGPIXELSY:
                          return 96;
                      case BITSPIXEL:
                          return d.Surface().Format() == gfx::EFormat::Mono ? 1 : 32;
                      case PLANES:
                          return 1;
                      case TECHNOLOGY:
                          return DT_RASDISPLAY;
                      case HORZRES:
                          return d.Surface().Width();
                      case VERTRES:
                          return d.Surface().Height();
                      default:
                          return 0;
                      }
                  });
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const int64_t product = (int64_t)number * numerator;
    // Rounds half away from zero.
    int64_t result =
        (std::llabs(product) + std::llabs((int64_t)denominator) / 2) / std::llabs((int64_t)denominator);
    if ((product < 0) != (denominator < 0)) result = -result;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return (int)result;
}

BOOL GdiFlush()
{
    // What cairo still holds reaches the pixels (readers of pixels flush on their own too).
    for (const std::shared_ptr<CDeviceContext>& dc : Table().Dcs())
    {
        std::lock_guard lock(dc->Mutex());
        dc->Surface().BeginDirect();
    }
    return TRUE;
}

DWORD GdiSetBatchLimit(DWORD)
{
    return 1;
}

#define STATE_ACCESSORS(Set, Get, Type, member, fallback, valid)                                             \
    Type Set(HDC dc, Type value)                                                                             \
    {                                                                                                        \
        return WithDc(dc, (Type)(fallback),                                                                  \
                      [&](CDeviceContext& d)                                                                 \
                      {                                                                                      \
                          if (!(valid)) return (Type)(fallback);                                             \
                          Type old = d.member;                                                               \
                          d.member = value;                                                                  \
                          return old;                                                                        \
                      });                                                                                    \
    }                                                                                                        \
    Type Get(HDC dc)                                                                                         \
    {                                                                                                        \
        return WithDc(dc, (Type)(fallback), [&](CDeviceContext& d) { return d.member; });                    \
    }

STATE_ACCESSORS(SetBkMode, GetBkMode, int, m_bkMode, 0, value == TRANSPARENT || value == OPAQUE)
STATE_ACCESSORS(SetBkColor, GetBkColor, COLORREF, m_bkColour, CLR_INVALID, true)
STATE_ACCESSORS(SetTextColor, GetTextColor, COLORREF, m_textColour, CLR_INVALID, true)
STATE_ACCESSORS(SetROP2, GetROP2, int, m_rop2, 0, value >= R2_BLACK && value <= R2_WHITE)
STATE_ACCESSORS(SetPolyFillMode, GetPolyFillMode, int, m_fillMode, 0, value == ALTERNATE || value == WINDING)
STATE_ACCESSORS(SetArcDirection, GetArcDirection, int, m_arcDirection, 0,
                value == AD_COUNTERCLOCKWISE || value == AD_CLOCKWISE)
STATE_ACCESSORS(SetStretchBltMode, GetStretchBltMode, int, m_stretchMode, 0,
                value >= BLACKONWHITE && value <= HALFTONE)
#undef STATE_ACCESSORS

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (previous) *previous = d.m_position;
                      d.MoveTo(x, y);
                      return TRUE;
                  });
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (!position) return FALSE;
                      *position = d.m_position;
                      return TRUE;
                  });
}

BOOL LineTo(HDC dc, int x, int y)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.LineTo(x, y); });
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Polyline(points, count); });
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Polygon(points, count); });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Rectangle(left, top, right, bottom); });
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Ellipse(left, top, right, bottom); });
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return WithDc(
        dc, FALSE,
        [&](CDeviceContext& d) {
            return (BOOL)d.Arc(RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
        });
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    return WithDc(dc, CLR_INVALID, [&](CDeviceContext& d) { return d.SetPixel(x, y, colour & 0xFFFFFF); });
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour)
{
    return SetPixel(dc, x, y, colour) != CLR_INVALID;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    return WithDc(dc, CLR_INVALID, [&](CDeviceContext& d) { return d.GetPixel(x, y); });
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    std::shared_ptr<SObject> object = Table().Find(brush, OBJ_BRUSH);
    if (!rect || !object) return FALSE;
    const gfx::SBrush& b = std::get<gfx::SBrush>(object->data);
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.FillRect(*rect, b); });
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    const RECT rect{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                    std::max(y, y + height)};
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.PatBlt(rect, rop); });
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    if (!rect) return FALSE;
    return PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop)
{
    if (width < 0 || height < 0 || widthSource < 0 || heightSource < 0) return FALSE;
    const RECT target{x, y, x + width, y + height};
    const RECT from{xSource, ySource, xSource + widthSource, ySource + heightSource};
    std::shared_ptr<CDeviceContext> d = Table().FindDc(dc);
    if (!d) return FALSE;
    std::shared_ptr<CDeviceContext> s = Table().FindDc(source);
    if (!s || s == d)
    {
        std::lock_guard lock(d->Mutex());
        return d->Blt(target, s ? d.get() : nullptr, from, rop);
    }
    std::scoped_lock lock(d->Mutex(), s->Mutex());
    return d->Blt(target, s.get(), from, rop);
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop)
{
    return StretchBlt(dc, x, y, width, height, source, xSource, ySource, width, height, rop);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return (HRGN)Table().Add(OBJ_REGION, CRegion::Rectangle(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return (HRGN)Table().Add(OBJ_REGION, CRegion::Ellipse(RECT{left, top, right, bottom}));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    std::shared_ptr<SObject> a = Table().Find(source1, OBJ_REGION);
    std::shared_ptr<SObject> b = Table().Find(source2, OBJ_REGION);
    if (!Table().Find(destination, OBJ_REGION) || !a) return ERROR;
    CRegion result;
    if (mode == RGN_COPY)
        result = std::get<CRegion>(a->data);
    else if (mode == RGN_AND && b)
        result = CRegion::Intersect(std::get<CRegion>(a->data), std::get<CRegion>(b->data));
    else
        return ERROR;
    const int type = result.Type();
    Table().Replace(destination, result);
    return type;
}

int GetRgnBox(HRGN region, RECT* box)
{
    std::shared_ptr<SObject> object = Table().Find(region, OBJ_REGION);
    if (!object || !box) return ERROR;
    const CRegion& r = std::get<CRegion>(object->data);
    *box = r.IsEmpty() ? RECT{0, 0, 0, 0} : r.Box();
    return r.Type();
}

int SelectClipRgn(HDC dc, HRGN region)
{
    std::shared_ptr<SObject> object = region ? Table().Find(region, OBJ_REGION) : nullptr;
    if (region && !object) return ERROR;
    return WithDc(dc, (int)ERROR,
                  [&](CDeviceContext& d)
                  { return d.SelectClip(object ? &std::get<CRegion>(object->data) : nullptr); });
}

int GetClipBox(HDC dc, RECT* box)
{
    return WithDc(dc, (int)ERROR,
                  [&](CDeviceContext& d)
                  {
                      if (!box) return (int)ERROR;
                      const CRegion& clip = d.Clip();
                      *box = clip.IsEmpty() ? RECT{0, 0, 0, 0} : clip.Box();
                      return clip.Type();
                  });
}

BOOL PtVisible(HDC dc, int x, int y)
{
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Clip().Contains(x, y); });
}

BOOL RectVisible(HDC dc, const RECT* rect)
{
    if (!rect) return FALSE;
    const RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Clip().Intersects(r); });
}

namespace
{
// The description of the font selected into the device context.
bool CurrentFont(HDC dc, LOGFONTW& font)
{
    return dc && GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font) != 0;
}
} // namespace

int EnumFontsW(HDC, LPCWSTR face, FONTENUMPROCW proc, LPARAM lParam)
{
    if (!proc) return 0;
    return gfx::EnumerateFonts(face, proc, lParam);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics)
{
    LOGFONTW font;
    if (!metrics || !CurrentFont(dc, font)) return FALSE;
    gfx::FontMetrics(font, *metrics);
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size)
{
    LOGFONTW font;
    if (!size || count < 0 || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    TEXTMETRICW metrics;
    gfx::FontMetrics(font, metrics);
    size->cx = gfx::TextWidth(font, text, count);
    size->cy = metrics.tmHeight;
    return TRUE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* advances)
{
    LOGFONTW font;
    if (count > 0x7FFFFFFF || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    return WithDc(
        dc, FALSE,
        [&](CDeviceContext& d)
        {
            gfx::SOutputCall call;
            call.name = "TextOut";
            call.points.push_back(POINT{x, y});
            call.text = gfx::STextOut{x, y, std::wstring(text ? text : L"", count), font, d.m_textAlign};
            d.m_log.push_back(std::move(call));
            return (BOOL)d.Text(x, y, font, text, (int)count, advances, options, rect);
        });
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count)
{
    if (count < 0) return FALSE;
    return ExtTextOutW(dc, x, y, 0, nullptr, text, (UINT)count, nullptr);
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, int* widths)
{
    LOGFONTW font;
    if (!widths || last < first || last - first > 0xFFFF || !CurrentFont(dc, font)) return FALSE;
    std::wstring text;
    for (UINT c = first; c <= last; ++c)
        text.push_back((wchar_t)c);
    gfx::CharWidths(font, text.data(), (int)text.size(), widths);
    return TRUE;
}

UINT GetTextAlign(HDC dc)
{
    return WithDc(dc, GDI_ERROR, [&](CDeviceContext& d) { return d.m_textAlign; });
}

UINT SetTextAlign(HDC dc, UINT align)
{
    return WithDc(dc, GDI_ERROR,
                  [&](CDeviceContext& d)
                  {
                      UINT old = d.m_textAlign;
                      d.m_textAlign = align;
                      return old;
                  });
}

std::vector<gfx::STextOut> gfx::TextOutCalls(HDC dc)
{
    std::vector<gfx::STextOut> texts;
    for (const gfx::SOutputCall& call : OutputCalls(dc))
        if (call.name == "TextOut") texts.push_back(call.text);
    return texts;
}

void gfx::LogOutputCalls(HDC dc, BOOL on)
{
    WithDc(dc, 0,
           [&](CDeviceContext& d)
           {
               d.m_logAll = on != FALSE;
               return 0;
           });
}

std::vector<gfx::SOutputCall> gfx::OutputCalls(HDC dc)
{
    return WithDc(dc, std::vector<gfx::SOutputCall>(), [](CDeviceContext& d) { return d.m_log; });
}

bool gfx::WritePng(HDC dc, const std::string& path)
{
    return WithDc(dc, false, [&](CDeviceContext& d) { return d.Surface().WritePng(path.c_str()); });
}

bool gfx::WritePng(HBITMAP bitmap, const std::string& path)
{
    std::shared_ptr<SObject> object = Table().Find(bitmap, OBJ_BITMAP);
    return object && std::get<std::shared_ptr<CSurface>>(object->data)->WritePng(path.c_str());
}
