/*
 * Implements the GDI calls for bitmaps, pens, brushes, fonts, regions, text and coordinate mapping
 * on top of cairo surfaces held in memory. Handles resolve through one shared table, and WithDc
 * finds a device context there and holds its lock while the work runs. A device context may carry
 * a recorder: calls such as LineTo, Polygon and ExtTextOutW then append a metafile record and
 * widen the recorded bounds instead of drawing, while state setters change the device context and
 * also record the change. Failures are reported through return values, so callers have to check
 * for null, zero, FALSE or the error constant of each call.
 */
#include "gfx/Gdi.h"
#include "gfx/InfoContext.h"
#include "gfx/DeviceContext.h"
#include "gfx/DibFormat.h"
#include "gfx/EmfRecorder.h"
#include "gfx/Fonts.h"
#include "gfx/ScreenDpi.h"
#include "os/CodePage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cwchar>
#include <cstring>
#include <mutex>

using gfx::CDeviceContext;
using gfx::CEmfRecorder;
using gfx::CHandleTable;
using gfx::CRecordBytes;
using gfx::CRegion;
using gfx::CSurface;
using gfx::SObject;

namespace
{
// Turns the system's ANSI code page into the matching font charset: 1251 gives RUSSIAN_CHARSET,
// while 1252 and other unlisted pages fall through to ANSI_CHARSET. GetCurrentObject uses it for
// the default font, and GetTextCharset when no font description can be read.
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
    // The shared pointer keeps the device context alive until f returns, even if DeleteDC takes
    // the handle out of the table meanwhile. R is deduced from the fallback, which is why callers
    // cast it, as in (HGDIOBJ) nullptr: the result of f must convert to that type.
    std::shared_ptr<CDeviceContext> dc = Table().FindDc(handle);
    if (!dc) return fallback;
    std::lock_guard lock(dc->Mutex());
    return f(*dc);
}

// Follows the GetObject convention: a null buffer asks for the size needed, a buffer that is too
// small gets nothing and yields 0, and a larger one gets exactly sizeof(T) bytes with the rest
// left alone.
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
    // Checked before the table is touched, so dimensions that cairo cannot serve leave no handle
    // behind.
    if (!surface->IsValid()) return nullptr;
    return (HBITMAP)Table().Add(OBJ_BITMAP, surface);
}
} // namespace

namespace
{
// Counts successful and failed table insertions alike, as it is raised before the handle is made.
// Relaxed ordering is enough because no other data is published through the number.
std::atomic<long> g_nFontsCreated{0};
}

long gfx::FontsCreated()
{
    return g_nFontsCreated.load(std::memory_order_relaxed);
}

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    if (!font) return nullptr;
    LOGFONTW copy = *font;
    // The caller's name may fill the whole array without a terminator. Ending the copy here cuts
    // such a name to LF_FACESIZE - 1 characters, so that later code can read it as a string.
    copy.lfFaceName[LF_FACESIZE - 1] = 0;
    g_nFontsCreated.fetch_add(1, std::memory_order_relaxed);
    return (HFONT)Table().Add(OBJ_FONT, copy);
}

// Makes a simple pen, which GetObjectW later reports as a LOGPEN because extended stays unset. A
// dashed style survives only at width 1 or less: PS_DASH with width 1 stays dashed, with width 3
// it becomes PS_SOLID.
HPEN CreatePen(int style, int width, COLORREF colour)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    gfx::SPen pen;
    pen.style = (UINT)style;
    pen.width = width < 1 ? 1 : width;
    // Tests the width as it was given, not the corrected one: 0 and negative widths are stored as
    // 1 and count as cosmetic, and geometric pens start at 2.
    pen.geometric = width > 1;
    pen.colour = colour & 0xFFFFFF;
    // Wide pens draw solid.
    if (pen.geometric && style != PS_NULL && style != PS_INSIDEFRAME) pen.style = PS_SOLID;
    return (HPEN)Table().Add(OBJ_PEN, pen);
}

// Splits the packed style into its parts (line style, type, end cap, join), which GetObjectW puts
// together again. Only solid brushes are taken; a hatched or patterned one gives a null handle.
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
    // The style mask lets through values above PS_USERSTYLE, and those are refused here. The width
    // limit also keeps the later conversion from DWORD to int positive.
    if (pen.style > PS_USERSTYLE || width > 0x7FFF) return nullptr;
    // A cosmetic pen must be exactly one pixel wide. A geometric pen of width 0 passes this test
    // and is raised to 1 on the next line.
    if (!pen.geometric && width != 1) return nullptr;
    pen.width = width < 1 ? 1 : (int)width;
    if (pen.style == PS_USERSTYLE)
    {
        // A user style needs between 1 and 16 dash lengths. The entries are copied into the pen,
        // so the caller's array may go away after the call.
        if (!styles || styleCount == 0 || styleCount > 16) return nullptr;
        pen.user.assign(styles, styles + styleCount);
        DWORD total = 0;
        for (DWORD entry : pen.user)
            total += entry;
        // At least one dash or gap must have a length, because a pattern made of zeros would never
        // advance along the line. Pens of other styles must come with no dash array and a count of
        // 0.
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
    // The hatch constants run without gaps from HS_HORIZONTAL to HS_DIAGCROSS, so a range check is
    // enough.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    return (HBRUSH)Table().Add(OBJ_BRUSH, gfx::MakeBrush(BS_HATCHED, colour & 0xFFFFFF, hatch));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    // Asking the table for OBJ_BITMAP makes a handle of another type look the same as an unknown
    // one, so the std::get on the data below cannot meet a different alternative.
    std::shared_ptr<SObject> object = Table().Find(bitmap, OBJ_BITMAP);
    if (!object) return nullptr;
    // The brush keeps a copy: later drawing into the bitmap does not change it.
    const CSurface& from = *std::get<std::shared_ptr<CSurface>>(object->data);
    // The copy has the size and format of the source. Both therefore have the same cairo stride,
    // and whole rows can be copied without looking at pixels.
    auto pattern = std::make_shared<CSurface>(from.Width(), from.Height(), from.Format());
    if (!pattern->IsValid()) return nullptr;
    // Drawing that cairo still holds back must reach the memory before the rows are read, or the
    // brush would miss the latest strokes.
    from.BeginDirect();
    for (int y = 0; y < from.Height(); ++y)
        std::memcpy(pattern->Row(y), from.Row(y), cairo_image_surface_get_stride(from.Cairo()));
    pattern->EndDirect(0, 0, from.Width(), from.Height());
    gfx::SBrush brush = gfx::MakeBrush(BS_PATTERN, 0);
    brush.pattern = pattern;
    return (HBRUSH)Table().Add(OBJ_BRUSH, brush);
}

// Brushes and pens occupy the unbroken range from WHITE_BRUSH to NULL_PEN. Beyond it just the two
// fonts and the palette named here exist; other stock numbers, OEM_FIXED_FONT for instance, give
// null.
HGDIOBJ GetStockObject(int object)
{
    if ((object < WHITE_BRUSH || object > NULL_PEN) && object != DEFAULT_GUI_FONT && object != SYSTEM_FONT &&
        object != DEFAULT_PALETTE)
        return nullptr;
    return CHandleTable::Stock(object);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1) return nullptr;
    // One bit per pixel gives a monochrome surface and everything else is first taken as colour.
    // The next line then refuses depths other than 24 and 32, so 4, 8 and 16 bits fail.
    const gfx::EFormat format = bitsPerPixel == 1 ? gfx::EFormat::Mono : gfx::EFormat::Rgb24;
    if (format == gfx::EFormat::Rgb24 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    HBITMAP bitmap = NewBitmap(width, height, format);
    // Without initial bits the new bitmap is returned as it is; a null handle from NewBitmap
    // leaves by the same way.
    if (!bitmap || !bits) return bitmap;
    // Rows of the given bits are padded to 2 bytes; monochrome bits run from the high bit.
    const CSurface& surface = *std::get<std::shared_ptr<CSurface>>(Table().Find(bitmap)->data);
    const BYTE* data = (const BYTE*)bits;
    const int bytesPerPixel = (int)bitsPerPixel / 8;
    // Worked sizes: 10 monochrome pixels take (10 + 15) / 16 * 2 = 2 bytes, 3 pixels of 24 bits
    // take (9 + 1) / 2 * 2 = 10 bytes, and 3 pixels of 32 bits take 12. This differs from
    // device-independent bitmaps, whose rows are padded to 4 bytes.
    const int rowBytes =
        format == gfx::EFormat::Mono ? (width + 15) / 16 * 2 : (width * bytesPerPixel + 1) / 2 * 2;
    surface.BeginDirect();
    for (int y = 0; y < height; ++y)
    {
        // The given rows run from the top down, so row y of the data is row y of the surface. The
        // cast makes the offset a size_t product, as a large bitmap can exceed the range of int.
        const BYTE* row = data + (size_t)y * rowBytes;
        for (int x = 0; x < width; ++x)
        {
            if (format == gfx::EFormat::Mono)
                surface.SetBit(x, y, row[x / 8] >> (7 - x % 8) & 1);
            else
            {
                // With 32 bits per pixel the fourth byte is passed over; the surface stores just
                // the three colours, red in the highest of them.
                const BYTE* p = row + x * bytesPerPixel; // blue, green, red
                surface.Row(y)[x] = (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
            }
        }
    }
    surface.EndDirect(0, 0, width, height);
    return bitmap;
}

// The format follows the surface that the device context draws on at this moment: while a
// monochrome bitmap is selected, the result is monochrome too.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    std::shared_ptr<CDeviceContext> d = Table().FindDc(dc);
    if (!d) return nullptr;
    gfx::EFormat format;
    {
        // The lock covers just the reading of the format and is released before the new surface is
        // allocated.
        std::lock_guard lock(d->Mutex());
        format = d->Surface().Format();
    }
    return NewBitmap(width, height, format);
}

// Describes an object in the structure that belongs to its type. It returns the bytes written, the
// bytes needed when buffer is null, and 0 for an unknown handle, a type not listed here or a
// buffer that is too small.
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
        // The structure ends in a style array declared with one element, so one entry is counted
        // even for a pen without dashes. Three dashes need the offset of the array plus 12 bytes;
        // none or one needs the offset plus 4.
        const int needed =
            (int)(offsetof(EXTLOGPEN, elpStyleEntry) + sizeof(DWORD) * std::max<size_t>(1, pen.user.size()));
        if (!buffer) return needed;
        if (size < needed) return 0;
        EXTLOGPEN* out = (EXTLOGPEN*)buffer;
        // Joins the parts that ExtCreatePen took apart, so the value can be passed to ExtCreatePen
        // again.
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
        // The row size is padded to 2 bytes for monochrome: 17 pixels give (17 + 15) / 16 * 2 = 4
        // bytes. Colour is reported as 32 bits, 4 bytes a pixel, even for a bitmap created with
        // 24. The bits pointer stays null; pixels are read through GetDIBits.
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
    // Device contexts live in the table apart from other objects, so they are looked up first.
    // Each one is reported as a memory device context, including those from CreateDCW.
    if (Table().FindDc((HDC)handle)) return OBJ_MEMDC;
    std::shared_ptr<SObject> object = Table().Find(handle);
    return object ? object->type : 0;
}

BOOL DeleteObject(HGDIOBJ object)
{
    // If the table does not remove the object, the recorders are not told, and their slots go on
    // referring to a live handle.
    if (!Table().Remove(object)) return FALSE;
    // Recordings that made the object free its slot.
    for (const std::shared_ptr<CDeviceContext>& dc : Table().Dcs())
    {
        // Device contexts are locked one after another, and each lock ends with its turn of the
        // loop, so two are not held together here.
        std::lock_guard lock(dc->Mutex());
        if (dc->m_recorder) dc->m_recorder->Deleted(object);
    }
    return TRUE;
}

// The reference device context is ignored; the new one does not take over its surface, resolution
// or state.
HDC CreateCompatibleDC(HDC)
{
    auto dc = std::make_shared<CDeviceContext>();
    // The table hands out the handle, so the device context can learn its own only after it has
    // been added.
    dc->m_handle = Table().AddDc(dc);
    return dc->m_handle;
}

namespace
{
// A memory device context holding the bitmap, which goes with it at DeleteDC.
HDC OwningDC(HGDIOBJ bitmap)
{
    // The caller passes a bitmap that it gives away. After this the bitmap belongs to the device
    // context and its handle must not be deleted separately, because DeleteDC removes it.
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    WithDc(dc, 0,
           [&](CDeviceContext& d)
           {
               // Setting the owner is what separates this from an ordinary SelectObject: DeleteDC
               // leaves a merely selected bitmap to its creator.
               d.m_ownedBitmap = bitmap;
               return 0;
           });
    return dc;
}
} // namespace

// Makes a colour surface filled with white and a device context that owns it, so one DeleteDC
// frees both. It returns null if the surface cannot be made.
HDC gfx::CreateSurfaceDC(int width, int height)
{
    HBITMAP bitmap = NewBitmap(width, height, gfx::EFormat::Rgb24);
    if (!bitmap) return nullptr;
    HDC dc = OwningDC(bitmap);
    FillRect(dc, CRect(0, 0, width, height), (HBRUSH)GetStockObject(WHITE_BRUSH));
    return dc;
}

// Opens a second device context on the pixels of an existing bitmap: what is drawn through it
// shows in the bitmap. Both handles share the surface by reference count, so deleting the new
// device context drops just the alias, and the pixels last as long as either handle holds them.
HDC gfx::CreateSharedSurfaceDC(HBITMAP bitmap)
{
    std::shared_ptr<SObject> object = Table().Find(bitmap, OBJ_BITMAP);
    if (!object) return nullptr;
    // A handle of its own for the same pixels, so that the selection marks stay one per handle.
    HGDIOBJ alias = Table().Add(OBJ_BITMAP, std::get<std::shared_ptr<CSurface>>(object->data));
    return OwningDC(alias);
}

HDC CreateDCW(const wchar_t* driver, const wchar_t*, const wchar_t*, const void*)
{
    const wchar_t* display = L"DISPLAY";
    if (!driver) return nullptr;
    // Compares without regard to the case of ASCII letters and includes the terminator: "display"
    // matches, "DISP" fails where its end meets the L, and "DISPLAY1" fails where the 1 meets the
    // end. The scan stops at the first difference, so neither string is read past its terminator.
    for (int i = 0;; ++i)
    {
        const wchar_t c =
            driver[i] >= L'a' && driver[i] <= L'z' ? (wchar_t)(driver[i] - L'a' + L'A') : driver[i];
        if (c != display[i]) return nullptr;
        if (!c) break;
    }
    return CreateCompatibleDC(nullptr);
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    static const COLORREF kStatic[20] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
        RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
        RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
        RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    // Only the stock palette has entries here. Another handle gives 0, which a caller cannot tell
    // from a start beyond the last entry.
    if ((HGDIOBJ)palette != CHandleTable::Stock(DEFAULT_PALETTE)) return 0;
    // A null array asks for the number of entries, whatever start and count say.
    if (!entries) return 20;
    UINT n = 0;
    // Stops at the end of the table or of the caller's array, whichever comes first: start 18 with
    // count 5 writes two entries and returns 2.
    for (UINT i = start; i < 20 && n < count; ++i, ++n)
        entries[n] = PALETTEENTRY{GetRValue(kStatic[i]), GetGValue(kStatic[i]), GetBValue(kStatic[i]), 0};
    return n;
}

BOOL DeleteDC(HDC handle)
{
    // Taking the handle out of the table first means that later calls no longer find the device
    // context, while a call already running keeps it alive through its own shared pointer.
    std::shared_ptr<CDeviceContext> dc = Table().RemoveDc(handle);
    if (!dc) return FALSE;
    HGDIOBJ owned = nullptr;
    {
        std::lock_guard lock(dc->Mutex());
        // The bitmap is deselected before its handle is removed below, and the owner is read under
        // the same lock. The removal itself happens after the lock is released.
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
    // A region becomes the clip instead of a selected object. The value returned is then the
    // region type cast to a handle, not something that can be selected back later.
    if (object->type == OBJ_REGION) return (HGDIOBJ)(uintptr_t)SelectClipRgn(dc, (HRGN)handle);
    return WithDc(dc, (HGDIOBJ) nullptr,
                  [&](CDeviceContext& d) -> HGDIOBJ
                  {
                      // The recorder goes first: if it cannot take the object, the device context
                      // keeps its old selection, and the recording and the state stay in step.
                      if (d.m_recorder && !d.m_recorder->Select(handle, *object)) return nullptr;
                      HGDIOBJ previous = d.Select(handle, object);
                      // A change of font is logged only with full logging on and only if the
                      // handle really differs, so selecting the same font twice adds one entry at
                      // most.
                      if (previous && previous != handle && object->type == OBJ_FONT && d.m_logAll)
                      {
                          const POINT none{};
                          d.Log("SelectObject", &none, 0);
                          // Fills the font into the entry just added, so that a reader of the log
                          // sees the description and not merely a handle.
                          d.m_log.back().text.font = std::get<LOGFONTW>(object->data);
                      }
                      return previous;
                  });
}

int GetTextCharset(HDC dc)
{
    // An unknown device context answers DEFAULT_CHARSET, which sets it apart from a valid one
    // whose font cannot be described.
    if (!Table().FindDc(dc)) return DEFAULT_CHARSET;
    LOGFONTW font;
    if (GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font)) return font.lfCharSet;
    return SystemCharset();
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    HGDIOBJ current = WithDc(dc, (HGDIOBJ) nullptr, [&](CDeviceContext& d) { return d.Current(type); });
    // Null has several causes. Only a live device context that was asked for its font goes on to
    // the default; an unknown handle or another type returns the null.
    if (current || type != OBJ_FONT || !Table().FindDc(dc)) return current;
    // The default font follows the system's code page.
    LOGFONTW font{};
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = SystemCharset();
    wcscpy(font.lfFaceName, L"System");
    // The default font is one shared handle whose description is written anew on each such
    // request. A changed code page therefore shows up at once, also for other device contexts that
    // rely on the default.
    Table().Replace(CHandleTable::DefaultFont(), font);
    return CHandleTable::DefaultFont();
}

namespace
{
// The screen's dots per inch.
std::atomic<int> gDpi{96};
} // namespace

// Applies to device contexts without capabilities of their own, including existing ones, since
// GetDeviceCaps reads the value at each call. The lower bound of 1 keeps the divisions there from
// meeting zero.
void gfx::SetScreenLogPixels(int dpi)
{
    gDpi = std::max(1, dpi);
}

bool gfx::SetDeviceLogPixels(HDC dc, int dpiX, int dpiY)
{
    if (dpiX < 1 || dpiY < 1) return false;
    return WithDc(dc, false,
                  [&](CDeviceContext& d)
                  {
                      // Capabilities are created on first use, starting from the screen's values.
                      // From then on the device context no longer follows SetScreenLogPixels, and
                      // a recording one no longer passes questions on to its reference.
                      if (!d.m_caps) d.m_caps = gfx::SDeviceCaps{gDpi, 1920, 1080, DT_RASDISPLAY, 0, 0};
                      d.m_caps->logPixels = dpiX;
                      d.m_caps->logPixelsY = dpiY;
                      return true;
                  });
}

// Answers from the device context's own capabilities if it has some, else from the screen
// defaults. Unknown handles and unknown indices both give 0.
int GetDeviceCaps(HDC dc, int index)
{
    HDC reference = nullptr;
    const int caps =
        WithDc(dc, 0,
               [&](CDeviceContext& d)
               {
                   // A screen of 1920 x 1080 pixels, or the printer's page.
                   const gfx::SDeviceCaps device =
                       d.m_caps ? *d.m_caps : gfx::SDeviceCaps{gDpi, 1920, 1080, DT_RASDISPLAY, 0, 0};
                   // The reference is only noted under the lock and questioned after it is
                   // released, so this device context is not locked while the other one is. Its
                   // answer then replaces the one worked out here.
                   if (d.m_recorder && !d.m_caps) reference = d.m_recorder->Reference();
                   switch (index)
                   {
                   case LOGPIXELSX:
                       return device.logPixels;
                   case LOGPIXELSY:
                       // A vertical resolution of 0 means that it equals the horizontal one.
                       return device.logPixelsY ? device.logPixelsY : device.logPixels;
                   case BITSPIXEL:
                       // The device's depth, whatever bitmap a memory DC holds.
                       return 32;
                   case PLANES:
                       return 1;
                   case TECHNOLOGY:
                       return device.technology;
                   case HORZRES:
                       return device.width;
                   case VERTRES:
                       return device.height;
                   case PHYSICALOFFSETX:
                       return device.offsetX;
                   case PHYSICALOFFSETY:
                       return device.offsetY;
                   // A printer's whole page; a screen has none.
                   case PHYSICALWIDTH:
                       if (device.technology != DT_RASPRINTER) return 0;
                       // A printer that gives no physical width falls back to its printable width,
                       // as if it had no margins; the height below works alike.
                       return device.physicalWidth ? device.physicalWidth : device.width;
                   case PHYSICALHEIGHT:
                       if (device.technology != DT_RASPRINTER) return 0;
                       return device.physicalHeight ? device.physicalHeight : device.height;
                   case HORZSIZE:
                       // Pixels to millimetres: 1920 pixels at 96 per inch give 1920 * 25.4 / 96 =
                       // 508.
                       return (int)std::lround(device.width * 25.4 / device.logPixels);
                   case VERTSIZE:
                       return (int)std::lround(device.height * 25.4 / device.logPixels);
                   default:
                       return 0;
                   }
               });
    // A metafile device context answers what its reference answers.
    if (reference && reference != dc) return GetDeviceCaps(reference, index);
    return caps;
}

int MulDiv(int number, int numerator, int denominator)
{
    // Both a zero denominator and a result outside 32 bits return -1, which a caller cannot tell
    // from a true result of -1.
    if (denominator == 0) return -1;
    // The 64-bit product holds the full result of two 32-bit factors, so an overflow can only show
    // up after the division.
    const int64_t product = (int64_t)number * numerator;
    // Rounds half away from zero.
    int64_t result =
        (std::llabs(product) + std::llabs((int64_t)denominator) / 2) / std::llabs((int64_t)denominator);
    // The division above works on absolute values, and the sign comes back here: -5 * 1 / 2
    // becomes (5 + 1) / 2 = 3 and then -3. Likewise 10 * 96 / 72 gives (960 + 36) / 72 = 13.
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

// The limit is ignored and the answer is 1 whatever was passed.
DWORD GdiSetBatchLimit(DWORD)
{
    return 1;
}

// Generates a setter and getter for one member of the device context. The condition in valid is
// evaluated inside the lambda, so it can use value and d. A refused value returns the fallback and
// changes neither the state nor the recording; an accepted one is stored, recorded if there is a
// recorder, and the old value is returned.
#define STATE_ACCESSORS(Set, Get, Type, member, fallback, valid, record)                                     \
    Type Set(HDC dc, Type value)                                                                             \
    {                                                                                                        \
        return WithDc(dc, (Type)(fallback),                                                                  \
                      [&](CDeviceContext& d)                                                                 \
                      {                                                                                      \
                          if (!(valid)) return (Type)(fallback);                                             \
                          Type old = d.member;                                                               \
                          d.member = value;                                                                  \
                          if (d.m_recorder) d.m_recorder->Value(record, (DWORD)value);                       \
                          return old;                                                                        \
                      });                                                                                    \
    }                                                                                                        \
    Type Get(HDC dc)                                                                                         \
    {                                                                                                        \
        return WithDc(dc, (Type)(fallback), [&](CDeviceContext& d) { return d.member; });                    \
    }

// The fallbacks mark failure, so they must lie outside the real values: 0 for the modes, whose
// constants start at 1, and CLR_INVALID for the colours, where 0 would be black. The colours
// accept any value.
STATE_ACCESSORS(SetBkMode, GetBkMode, int, m_bkMode, 0, value == TRANSPARENT || value == OPAQUE,
                EMR_SETBKMODE)
STATE_ACCESSORS(SetBkColor, GetBkColor, COLORREF, m_bkColour, CLR_INVALID, true, EMR_SETBKCOLOR)
STATE_ACCESSORS(SetTextColor, GetTextColor, COLORREF, m_textColour, CLR_INVALID, true, EMR_SETTEXTCOLOR)
STATE_ACCESSORS(SetROP2, GetROP2, int, m_rop2, 0, value >= R2_BLACK && value <= R2_WHITE, EMR_SETROP2)
STATE_ACCESSORS(SetPolyFillMode, GetPolyFillMode, int, m_fillMode, 0, value == ALTERNATE || value == WINDING,
                EMR_SETPOLYFILLMODE)
STATE_ACCESSORS(SetArcDirection, GetArcDirection, int, m_arcDirection, 0,
                value == AD_COUNTERCLOCKWISE || value == AD_CLOCKWISE, EMR_SETARCDIRECTION)
STATE_ACCESSORS(SetStretchBltMode, GetStretchBltMode, int, m_stretchMode, 0,
                value >= BLACKONWHITE && value <= HALFTONE, EMR_SETSTRETCHBLTMODE)

int SaveDC(HDC dc)
{
    return WithDc(dc, 0,
                  [&](CDeviceContext& d)
                  {
                      // The save goes into the recording as well, so that the relative levels
                      // written by RestoreDC count the same saves on playback.
                      if (d.m_recorder) d.m_recorder->Add(EMR_SAVEDC, CRecordBytes());
                      return d.Save();
                  });
}

BOOL RestoreDC(HDC dc, int level)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      // Metafiles store the level relative to the current one, so an absolute
                      // level is converted: with 3 saved states, level 2 becomes 2 - 3 - 1 = -2.
                      // This must happen before Restore, which changes the save level.
                      const int relative = level < 0 ? level : level - d.SaveLevel() - 1;
                      // A restore that fails is not recorded.
                      if (!d.Restore(level)) return FALSE;
                      if (d.m_recorder) d.m_recorder->Value(EMR_RESTOREDC, (DWORD)relative);
                      return TRUE;
                  });
}
#undef STATE_ACCESSORS

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (previous) *previous = d.m_position;
                      // The position is moved even while recording, since LineTo takes the start
                      // of its bounds from it and GetCurrentPositionEx reports it.
                      d.MoveTo(x, y);
                      if (d.m_recorder)
                      {
                          CRecordBytes body;
                          body.Point(POINT{x, y});
                          d.m_recorder->Add(EMR_MOVETOEX, body);
                      }
                      return TRUE;
                  });
}

namespace
{
// A record of the points: the 16-bit form when every point fits it.
BOOL RecordPoints(CDeviceContext& d, DWORD type16, DWORD type32, const POINT* points, int count)
{
    // A recorded polyline or polygon needs at least two points; fewer add no record and leave the
    // bounds as they are.
    if (!points || count < 2) return FALSE;
    d.m_recorder->Bound(d, points, count, 0);
    // One point outside the 16-bit range, x = 40000 for example, moves the whole record to the
    // 32-bit form, because a record cannot mix the two.
    const bool small =
        std::all_of(points, points + count,
                    [](const POINT& p)
                    { return p.x >= INT16_MIN && p.x <= INT16_MAX && p.y >= INT16_MIN && p.y <= INT16_MAX; });
    CRecordBytes body;
    // The record's own bounds are written as an empty rectangle, right and bottom lying before
    // left and top; the extent of the picture is gathered through Bound.
    body.Rect(RECT{0, 0, -1, -1});
    body.U32((DWORD)count);
    for (int i = 0; i < count; ++i)
        if (small)
        {
            // Negative coordinates keep their two's complement pattern: -1 is written as 0xFFFF.
            body.U16((uint16_t)(int16_t)points[i].x);
            body.U16((uint16_t)(int16_t)points[i].y);
        }
        else
            body.Point(points[i]);
    d.m_recorder->Add(small ? type16 : type32, body);
    return TRUE;
}

// A record of a box and the points after it.
BOOL RecordBox(CDeviceContext& d, DWORD type, const RECT& box, std::initializer_list<POINT> points)
{
    // The corners serve just the bounds. The box itself is written with its edges in the order
    // given.
    const POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
    d.m_recorder->Bound(d, corners, 2, 0);
    CRecordBytes body;
    body.Rect(box);
    for (const POINT& p : points)
        body.Point(p);
    d.m_recorder->Add(type, body);
    return TRUE;
}
} // namespace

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
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (!d.m_recorder) return (BOOL)d.LineTo(x, y);
                      // The line starts at the current position, so both ends have to widen the
                      // bounds although the record stores the end alone.
                      const POINT points[2] = {d.m_position, POINT{x, y}};
                      d.m_recorder->Bound(d, points, 2, 0);
                      CRecordBytes body;
                      body.Point(points[1]);
                      d.m_recorder->Add(EMR_LINETO, body);
                      // The drawing method is not called while recording, so the current position
                      // is advanced here; the next LineTo starts from it.
                      d.m_position = points[1];
                      return TRUE;
                  });
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (d.m_recorder) return RecordPoints(d, EMR_POLYLINE16, EMR_POLYLINE, points, count);
                      return (BOOL)d.Polyline(points, count);
                  });
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (d.m_recorder) return RecordPoints(d, EMR_POLYGON16, EMR_POLYGON, points, count);
                      return (BOOL)d.Polygon(points, count);
                  });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (d.m_recorder)
                          return RecordBox(d, EMR_RECTANGLE, RECT{left, top, right, bottom}, {});
                      return (BOOL)d.Rectangle(left, top, right, bottom);
                  });
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (d.m_recorder) return RecordBox(d, EMR_ELLIPSE, RECT{left, top, right, bottom}, {});
                      return (BOOL)d.Ellipse(left, top, right, bottom);
                  });
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return WithDc(
        dc, FALSE,
        [&](CDeviceContext& d)
        {
            // The points follow the box in the record as start and then end; exchanging them would
            // describe the remaining part of the ellipse.
            if (d.m_recorder)
                return RecordBox(d, EMR_ARC, RECT{left, top, right, bottom},
                                 {POINT{xStart, yStart}, POINT{xEnd, yEnd}});
            return (BOOL)d.Arc(RECT{left, top, right, bottom}, POINT{xStart, yStart}, POINT{xEnd, yEnd});
        });
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour)
{
    return WithDc(dc, CLR_INVALID,
                  [&](CDeviceContext& d)
                  {
                      if (!d.m_recorder) return d.SetPixel(x, y, colour & 0xFFFFFF);
                      const POINT p{x, y};
                      d.m_recorder->Bound(d, &p, 1, 0);
                      CRecordBytes body;
                      body.Point(p);
                      body.U32(colour & 0xFFFFFF);
                      d.m_recorder->Add(EMR_SETPIXELV, body);
                      // A recording has no pixel to read back, so the requested colour is the
                      // answer. Its top byte is masked off, so it cannot equal CLR_INVALID, and
                      // SetPixelV reads it as success.
                      return colour & 0xFFFFFF;
                  });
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
    // The brush is resolved before the device context is locked. The local shared pointer keeps
    // its data valid while the fill uses the reference b.
    std::shared_ptr<SObject> object = Table().Find(brush, OBJ_BRUSH);
    if (!rect || !object) return FALSE;
    const gfx::SBrush& b = std::get<gfx::SBrush>(object->data);
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.FillRect(*rect, b); });
}

// Draws rectangular gradients as solid strips one unit wide, across or down. Triangle meshes are
// refused.
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode)
{
    if (!vertices || !mesh || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) return FALSE;
    const GRADIENT_RECT* rects = (const GRADIENT_RECT*)mesh;
    // All indices are checked before the first strip is drawn, so a mesh with one bad index draws
    // nothing at all instead of a part.
    for (ULONG i = 0; i < meshCount; ++i)
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) return FALSE;
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      for (ULONG i = 0; i < meshCount; ++i)
                      {
                          const TRIVERTEX& a = vertices[rects[i].UpperLeft];
                          const TRIVERTEX& b = vertices[rects[i].LowerRight];
                          // The two vertices may name any pair of opposite corners; the box puts
                          // the edges in order.
                          const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                         std::max(a.y, b.y)};
                          const bool across = mode == GRADIENT_FILL_RECT_H;
                          const LONG from = across ? box.left : box.top, to = across ? box.right : box.bottom;
                          // The colours run from the upper-left vertex, whichever corner it names.
                          const TRIVERTEX& first = (across ? a.x <= b.x : a.y <= b.y) ? a : b;
                          const TRIVERTEX& last = &first == &a ? b : a;
                          for (LONG p = from; p < to; ++p)
                          {
                              // Blends the high bytes of the 16-bit colours so that the first
                              // strip has the first colour and the last strip the last. Over 5
                              // strips from 0 to 255, the middle one gets (0 * 2 + 255 * 2) / 4 =
                              // 127.
                              auto channel = [&](COLOR16 c0, COLOR16 c1) {
                                  return (BYTE)(((c0 >> 8) * (to - 1 - p) + (c1 >> 8) * (p - from)) /
                                                std::max(1, to - 1 - from));
                              };
                              const COLORREF colour =
                                  RGB(channel(first.Red, last.Red), channel(first.Green, last.Green),
                                      channel(first.Blue, last.Blue));
                              const RECT line = across ? RECT{p, box.top, p + 1, box.bottom}
                                                       : RECT{box.left, p, box.right, p + 1};
                              d.FillRect(line, gfx::MakeBrush(BS_SOLID, colour));
                          }
                      }
                      return TRUE;
                  });
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    // Negative sizes extend to the left or upwards: x = 10 with width -4 covers 6 to 10.
    const RECT rect{std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                    std::max(y, y + height)};
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.PatBlt(rect, rop); });
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    if (!rect) return FALSE;
    // Going through PatBlt also puts the edges of a reversed rectangle in order.
    return PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop)
{
    // Negative sizes are refused rather than mirrored.
    if (width < 0 || height < 0 || widthSource < 0 || heightSource < 0) return FALSE;
    const RECT target{x, y, x + width, y + height};
    const RECT from{xSource, ySource, xSource + widthSource, ySource + heightSource};
    std::shared_ptr<CDeviceContext> d = Table().FindDc(dc);
    if (!d) return FALSE;
    std::shared_ptr<CDeviceContext> s = Table().FindDc(source);
    // Covers copying within one device context, whose mutex must not be taken twice, and a source
    // that is null or unknown. The latter is passed on as null, which leaves it to Blt to decide
    // by the raster operation.
    if (!s || s == d)
    {
        std::lock_guard lock(d->Mutex());
        return d->Blt(target, s ? d.get() : nullptr, from, rop);
    }
    // Takes both locks with the deadlock avoidance of std::scoped_lock: two threads that copy
    // between the same pair in opposite directions cannot block each other for good.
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

// Supports RGN_COPY, which ignores the second source, and RGN_AND. Other modes return ERROR and
// leave the destination as it was. The destination must already be a region, since its contents
// are replaced and no handle is created.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    std::shared_ptr<SObject> a = Table().Find(source1, OBJ_REGION);
    std::shared_ptr<SObject> b = Table().Find(source2, OBJ_REGION);
    if (!Table().Find(destination, OBJ_REGION) || !a) return ERROR;
    // The result is built apart from the operands, so the destination may also be one of the
    // sources.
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
    // A null region is a valid request, passed on as no clip region, while a handle that does not
    // resolve to a region is an error.
    if (region && !object) return ERROR;
    return WithDc(dc, (int)ERROR,
                  [&](CDeviceContext& d)
                  {
                      const CRegion* clip = object ? &std::get<CRegion>(object->data) : nullptr;
                      if (d.m_recorder)
                      {
                          // The rectangles of the region, in device units.
                          const std::vector<RECT> rects = clip ? clip->Rectangles() : std::vector<RECT>();
                          CRecordBytes data;
                          if (clip)
                          {
                              // Lays out region data as a header with the bounding box, then the
                              // rectangles. Two rectangles give a header of 32 bytes and 32 bytes
                              // of data, 64 in all.
                              data.U32(sizeof(RGNDATAHEADER));
                              data.U32(RDH_RECTANGLES);
                              data.U32((DWORD)rects.size());
                              data.U32((DWORD)(rects.size() * sizeof(RECT)));
                              data.Rect(clip->IsEmpty() ? RECT{0, 0, 0, 0} : clip->Box());
                              for (const RECT& r : rects)
                                  data.Rect(r);
                          }
                          CRecordBytes body;
                          // Without a region the data is empty and this size is 0, which tells a
                          // reader of the record to drop the clip. An empty region still writes
                          // its header, with a count of 0, so the two cases stay distinct.
                          body.U32((DWORD)data.Size());
                          body.U32(RGN_COPY);
                          body.Raw(data.Bytes().data(), data.Size());
                          d.m_recorder->Add(EMR_EXTSELECTCLIPRGN, body);
                      }
                      // The clip is set in the device context while recording too, so GetClipBox
                      // and PtVisible go on answering.
                      return d.SelectClip(clip);
                  });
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
    // Reversed edges are put in order first, so the test does not depend on which corner the
    // caller named first.
    const RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    return WithDc(dc, FALSE, [&](CDeviceContext& d) { return (BOOL)d.Clip().Intersects(r); });
}

namespace
{
// The description of the font selected into the device context.
bool CurrentFont(HDC dc, LOGFONTW& font)
{
    // Copies the description out, so it can be used without a lock. It goes through
    // GetCurrentObject, so a device context with no font selected yields the default font.
    return dc && GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font) != 0;
}
} // namespace

int EnumFontsW(HDC, LPCWSTR face, FONTENUMPROCW proc, LPARAM lParam)
{
    if (!proc) return 0;
    return gfx::EnumerateFonts(face, proc, lParam);
}

int EnumFontFamiliesExW(HDC dc, LOGFONTW* font, FONTENUMPROCW proc, LPARAM lParam, DWORD)
{
    if (!proc) return 0;
    // Carries the caller's callback and its parameter through the single LPARAM of the
    // enumeration. It lives on this stack frame, so the pointer is good only while EnumFontsW
    // runs.
    struct SPoziv
    {
        FONTENUMPROCW proc;
        LPARAM lParam;
    } poziv{proc, lParam};
    // The lambda captures nothing because it has to convert to a plain function pointer; what it
    // needs arrives in p.
    auto prosiri = [](const LOGFONTW* lf, const TEXTMETRICW* tm, DWORD type, LPARAM p) -> int
    {
        const SPoziv& c = *(const SPoziv*)p;
        // Zeroing the structure guarantees a terminator after the copied name, because wcsncpy
        // adds none when the name fills the allowed length.
        ENUMLOGFONTEXW elf{};
        elf.elfLogFont = *lf;
        wcsncpy(elf.elfFullName, lf->lfFaceName, LF_FACESIZE - 1);
        NEWTEXTMETRICEXW ntm{};
        ntm.ntmTm.tm = *tm;
        return c.proc(&elf.elfLogFont, &ntm.ntmTm.tm, type, c.lParam);
    };
    // A missing description or an empty face name is passed on as null. The other fields of the
    // description, the charset among them, do not narrow the enumeration.
    return EnumFontsW(dc, font && font->lfFaceName[0] ? font->lfFaceName : nullptr, prosiri, (LPARAM)&poziv);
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
    // Null text is allowed with a count of 0. The height is still filled in then, since it comes
    // from the font's metrics and not from the characters.
    if (!size || count < 0 || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    TEXTMETRICW metrics;
    gfx::FontMetrics(font, metrics);
    size->cx = gfx::TextWidth(font, text, count);
    size->cy = metrics.tmHeight;
    return TRUE;
}

namespace
{
// The text in UTF-16 with one advance for each code unit (the second unit of a pair gets 0).
BOOL RecordText(CDeviceContext& d, int x, int y, UINT options, const RECT* rect, const LOGFONTW& font,
                LPCWSTR text, UINT count, const int* advances)
{
    // Kept from text to text.
    thread_local std::vector<int> widths;
    thread_local std::vector<uint16_t> units;
    thread_local std::vector<int32_t> dx;
    // The buffers keep their contents between calls on the same thread, so each must be resized or
    // cleared before use; what stays is just their memory.
    widths.resize(count);
    units.clear();
    dx.clear();
    // Advances given by the caller replace the font's. There must be one for each of the count
    // characters, since that many are read.
    if (advances)
        std::copy_n(advances, count, widths.begin());
    else if (count)
        gfx::CharWidths(font, text, (int)count, widths.data());
    for (UINT i = 0; i < count; ++i)
    {
        // Where wchar_t has 32 bits, one character can need two UTF-16 units: 0x1F600 less 0x10000
        // is 0xF600, which gives 0xD83D and 0xDE00. The first unit carries the whole advance, so
        // the sum of the advances is unchanged.
        const uint32_t c = (uint32_t)text[i];
        if (c >= 0x10000 && c <= 0x10FFFF)
        {
            units.push_back((uint16_t)(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back((uint16_t)(0xDC00 + ((c - 0x10000) & 0x3FF)));
            dx.push_back(widths[i]);
            dx.push_back(0);
        }
        else
        {
            // Values above the Unicode range cannot be written in UTF-16 and become the
            // replacement character.
            units.push_back(c > 0xFFFF ? 0xFFFD : (uint16_t)c);
            dx.push_back(widths[i]);
        }
    }
    int64_t sum = 0;
    for (int w : widths)
        sum += w;
    // The sum is taken in 64 bits and limited to 2 to the power of 30, so that extreme advances
    // given by a caller cannot overflow the bounds below.
    const LONG total = (LONG)std::clamp<int64_t>(std::llabs(sum), 0, 1 << 30);
    TEXTMETRICW metrics;
    gfx::FontMetrics(font, metrics);
    auto reach = [](int64_t v) { return (LONG)std::clamp<int64_t>(v, -1000000000, 1000000000); };
    // Reaches the full width to both sides and the full height up and down. This covers left,
    // right and centred alignment without looking at the alignment, at the price of bounds larger
    // than the text.
    const POINT corners[2] = {{reach((int64_t)x - total), reach((int64_t)y - metrics.tmHeight)},
                              {reach((int64_t)x + total), reach((int64_t)y + metrics.tmHeight)}};
    d.m_recorder->Bound(d, corners, 2, 0);
    const DWORD offString = sizeof(EMREXTTEXTOUTW);
    // The advances start on a multiple of 4 after the string: 5 units take 10 bytes, and (10 + 3)
    // / 4 * 4 = 12. The padding written after the units below has to agree with this, or readers
    // would find the advances shifted.
    const DWORD offDx = offString + (DWORD)(units.size() * 2 + 3) / 4 * 4;
    CRecordBytes body;
    // From here the order of the writes is the layout of the record. Both offsets above count from
    // the start of the record and depend on it, so a field added or moved here would break them.
    body.Rect(RECT{0, 0, -1, -1});
    body.U32((DWORD)d.m_graphicsMode);
    // Device units to hundredths of a millimetre at 96 pixels per inch, for the compatible mode.
    const float scale = d.m_graphicsMode == GM_ADVANCED ? 0.0f : 2540.0f / 96;
    body.Raw(&scale, 4);
    body.Raw(&scale, 4);
    body.Point(POINT{x, y});
    body.U32((DWORD)units.size());
    body.U32(offString);
    body.U32(options);
    body.Rect(rect ? *rect : RECT{0, 0, -1, -1});
    body.U32(offDx);
    for (uint16_t u : units)
        body.U16(u);
    body.Pad();
    for (int32_t w : dx)
        body.I32(w);
    d.m_recorder->Add(EMR_EXTTEXTOUTW, body);
    return TRUE;
}
} // namespace

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* advances)
{
    LOGFONTW font;
    // The count is later used as an int, hence the upper limit. The font is fetched before WithDc,
    // because CurrentFont looks up and locks the device context itself.
    if (count > 0x7FFFFFFF || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    return WithDc(
        dc, FALSE,
        [&](CDeviceContext& d)
        {
            // Each accepted call is logged with its text, font, pen and brush, whether it is then
            // recorded or drawn; TextOutCalls reads these entries back.
            gfx::SOutputCall call;
            call.name = "TextOut";
            call.points.push_back(POINT{x, y});
            call.text = gfx::STextOut{x, y, std::wstring(text ? text : L"", count), font, d.m_textAlign};
            const gfx::SPen& pen = d.Pen();
            call.pen = LOGPEN{pen.style, POINT{pen.width, 0}, pen.colour};
            const gfx::SBrush& brush = d.Brush();
            call.brush = LOGBRUSH{brush.style, brush.colour, (ULONG_PTR)brush.hatch};
            // Unless full logging is on, the older half of the limit is dropped once the log is
            // full. This bounds the memory, and dropping many entries at a time avoids shifting
            // the log at every call.
            if (!d.m_logAll && d.m_log.size() >= gfx::kTextLogLimit)
                d.m_log.erase(d.m_log.begin(), d.m_log.begin() + gfx::kTextLogLimit / 2);
            d.m_log.push_back(std::move(call));
            if (d.m_recorder) return RecordText(d, x, y, options, rect, font, text, count, advances);
            return (BOOL)d.Text(x, y, font, text, (int)count, advances, options, rect);
        });
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count)
{
    // Checked before the conversion to UINT, which would turn -1 into a huge count.
    if (count < 0) return FALSE;
    return ExtTextOutW(dc, x, y, 0, nullptr, text, (UINT)count, nullptr);
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, int* widths)
{
    LOGFONTW font;
    // The range includes both ends and may span at most 65536 characters. The array must hold last
    // - first + 1 widths: A to C fills three.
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

// Returns the old alignment, or GDI_ERROR for an unknown device context, since 0 is a valid
// alignment. The flags are stored without a check.
UINT SetTextAlign(HDC dc, UINT align)
{
    return WithDc(dc, GDI_ERROR,
                  [&](CDeviceContext& d)
                  {
                      UINT old = d.m_textAlign;
                      d.m_textAlign = align;
                      if (d.m_recorder) d.m_recorder->Value(EMR_SETTEXTALIGN, align);
                      return old;
                  });
}

// Picks the text entries out of the log, oldest first. Without full logging, early texts may
// already have been dropped by ExtTextOutW.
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
               // Switching the logging off keeps the entries collected so far; it merely lets
               // ExtTextOutW trim the log again.
               d.m_logAll = on != FALSE;
               return 0;
           });
}

std::vector<gfx::SOutputCall> gfx::OutputCalls(HDC dc)
{
    // Returns a copy made under the lock, so later drawing does not change what the caller holds.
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

namespace
{
std::shared_ptr<CSurface> BitmapSurface(HBITMAP bitmap)
{
    std::shared_ptr<SObject> object = Table().Find(bitmap, OBJ_BITMAP);
    return object ? std::get<std::shared_ptr<CSurface>>(object->data) : nullptr;
}

// The rows of the bits that lie inside the bitmap; false when the bits are known to be short.
bool DibRows(const BITMAPINFO* info, const gfx::CDibFormat& format, UINT start, UINT& lines)
{
    if (start >= (UINT)format.Height()) return false;
    // Shortens the caller's line count in place, and the callers then loop over it: a height of
    // 100 with start 90 and 20 lines leaves 10. The unsigned subtraction cannot wrap, because
    // start was checked first.
    lines = std::min<UINT>(lines, (UINT)format.Height() - start);
    const DWORD given = info->bmiHeader.biSizeImage;
    // An image size of 0 means that the header does not state one, so the bits are accepted as
    // they are. A stated size must cover the remaining lines.
    return lines > 0 && (given == 0 || given >= format.Size((int)lines));
}
} // namespace

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    gfx::CDibFormat format;
    std::shared_ptr<CSurface> surface = BitmapSurface(bitmap);
    // The order matters: the format must be read before DibRows can use its height and row size.
    if (!surface || !bits || !format.Read(info, usage) || !DibRows(info, format, start, lines)) return 0;
    const int width = std::min(format.Width(), surface->Width());
    surface->BeginDirect();
    for (UINT i = 0; i < lines; ++i)
    {
        // Lines count in the order of the data, and SurfaceRow turns them into rows from the top,
        // so a bottom-up picture comes out upright.
        const int y = format.SurfaceRow((int)(start + i));
        if (y >= surface->Height()) continue;
        // The size of i rows is also the offset of row i. The bits begin with line start, so start
        // does not enter into the offset.
        const BYTE* row = (const BYTE*)bits + format.Size((int)i);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = format.Get(row, x);
            if (surface->Format() == gfx::EFormat::Mono)
                surface->SetBit(x, y, gfx::MonoBit(pixel));
            else
                surface->Row(y)[x] = pixel;
        }
    }
    surface->EndDirect(0, 0, surface->Width(), surface->Height());
    // Counts the lines taken from the data, including those that fell below the bitmap and were
    // skipped.
    return (int)lines;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    std::shared_ptr<CSurface> surface = BitmapSurface(bitmap);
    if (!surface || !info || usage != DIB_RGB_COLORS) return 0;
    // Null bits turn the call into a question about the bitmap: the header is filled in and no
    // pixels are copied.
    if (!bits)
    {
        // The header of the bitmap as it stands.
        BITMAPINFOHEADER& h = info->bmiHeader;
        if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
        h.biWidth = surface->Width();
        h.biHeight = surface->Height();
        h.biPlanes = 1;
        // A depth already set by the caller is kept, so the image size below is the one needed for
        // a copy at that depth.
        if (h.biBitCount == 0) h.biBitCount = surface->Format() == gfx::EFormat::Mono ? 1 : 32;
        h.biCompression = BI_RGB;
        // Rows are padded to 4 bytes: 10 pixels of 24 bits take (240 + 31) / 32 * 4 = 32 bytes,
        // times the height.
        h.biSizeImage = (DWORD)(((size_t)h.biWidth * h.biBitCount + 31) / 32 * 4 * (size_t)h.biHeight);
        return 1;
    }
    gfx::CDibFormat format;
    if (!format.Read(info, usage) || !DibRows(info, format, start, lines)) return 0;
    if (format.BitCount() == 1)
    {
        // One-bit output needs its two colours, so index 0 becomes black and 1 white. The caller's
        // info must have room for both entries behind the header.
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    // Pending drawing is brought into memory before the pixels are read. Nothing is written to the
    // surface, so no EndDirect follows.
    surface->BeginDirect();
    for (UINT i = 0; i < lines; ++i)
    {
        const int y = format.SurfaceRow((int)(start + i));
        BYTE* row = (BYTE*)bits + format.Size((int)i);
        // Clears the padding and also the parts of the requested picture that lie outside the
        // bitmap, so no old contents of the buffer remain.
        std::memset(row, 0, format.Stride());
        for (int x = 0; x < format.Width() && y < surface->Height(); ++x)
            if (x < surface->Width()) format.Set(row, x, surface->Get(x, y));
    }
    return (int)lines;
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int xSource, int ySource, int widthSource,
                  int heightSource, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    gfx::CDibFormat format;
    // Starting from the largest count, DibRows cuts it to the full height; what matters here is
    // its check that the bits are complete.
    UINT lines = (UINT)-1;
    if (!bits || !format.Read(info, usage) || !DibRows(info, format, 0, lines)) return (int)GDI_ERROR;
    if (width < 0 || height < 0 || widthSource < 0 || heightSource < 0) return (int)GDI_ERROR;
    // Rectangles whose far edges a coordinate cannot hold are refused.
    const int64_t far[4] = {(int64_t)x + width, (int64_t)y + height, (int64_t)xSource + widthSource,
                            (int64_t)format.Height() - ySource - heightSource};
    // The sums are made in 64 bits first: x = 2147483000 with a width of 1000 passes INT32_MAX and
    // is refused before the rectangles below are formed in 32 bits.
    for (int64_t v : far)
        if (v < INT32_MIN || v > INT32_MAX || (int64_t)ySource + heightSource > INT32_MAX)
            return (int)GDI_ERROR;
    // The bits are decoded into a temporary upright colour surface, so that the blit need not know
    // about depths, palettes or row order.
    CSurface picture(format.Width(), format.Height(), gfx::EFormat::Rgb24);
    if (!picture.IsValid()) return (int)GDI_ERROR;
    for (int row = 0; row < format.Height(); ++row)
    {
        const BYTE* from = (const BYTE*)bits + format.Size(row);
        uint32_t* to = picture.Row(format.SurfaceRow(row));
        for (int i = 0; i < format.Width(); ++i)
            to[i] = format.Get(from, i);
    }
    picture.EndDirect(0, 0, format.Width(), format.Height());
    // The source rectangle counts its y from the bottom row of a bottom-up picture.
    const int top = format.SurfaceRow(0) == 0 ? ySource : format.Height() - ySource - heightSource;
    // For a bottom-up picture of 100 rows, ySource 10 and heightSource 20 give top = 100 - 10 - 20
    // = 70, so the upright rows 70 to 89 are drawn.
    const RECT target{x, y, x + width, y + height};
    const RECT source{xSource, top, xSource + widthSource, top + heightSource};
    const bool done = WithDc(dc, false,
                             [&](CDeviceContext& d)
                             {
                                 if (!d.m_recorder) return d.BlitSurface(target, picture, source, rop);
                                 // The bitmap as it was given: its info and the bits of its rows.
                                 const DWORD cbBmi = format.InfoSize();
                                 const DWORD cbBits = (DWORD)format.Size(format.Height());
                                 const POINT corners[2] = {{x, y}, {x + width, y + height}};
                                 d.m_recorder->Bound(d, corners, 2, 0);
                                 CRecordBytes body;
                                 body.Rect(RECT{0, 0, -1, -1});
                                 // The fields follow the order of EMRSTRETCHDIBITS: target
                                 // position, source rectangle, offsets and sizes, usage and
                                 // operation, and the target size only at the end.
                                 for (LONG v : {x, y, xSource, ySource, widthSource, heightSource})
                                     body.I32(v);
                                 body.U32(sizeof(EMRSTRETCHDIBITS));
                                 body.U32(cbBmi);
                                 // The bits follow directly after the info, so their offset is the
                                 // fixed part plus the info's size. The two Raw calls at the end
                                 // must keep that order.
                                 body.U32(sizeof(EMRSTRETCHDIBITS) + cbBmi);
                                 body.U32(cbBits);
                                 body.U32(usage);
                                 body.U32(rop);
                                 body.I32(width);
                                 body.I32(height);
                                 body.Raw(info, cbBmi);
                                 body.Raw(bits, cbBits);
                                 d.m_recorder->Add(EMR_STRETCHDIBITS, body);
                                 return true;
                             });
    // Success returns the number of source rows asked for, not the rows drawn, and failure returns
    // GDI_ERROR.
    return done ? heightSource : (int)GDI_ERROR;
}

int SetGraphicsMode(HDC dc, int mode)
{
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) return 0;
    return WithDc(dc, 0,
                  [&](CDeviceContext& d)
                  {
                      // Leaving the advanced mode needs the identity transform.
                      const XFORM& m = d.m_xform;
                      // Compares with exact values, so a transform that is merely close to the
                      // identity still blocks the change. The caller can reset it with
                      // ModifyWorldTransform and MWT_IDENTITY first.
                      if (mode == GM_COMPATIBLE && (m.eM11 != 1 || m.eM12 != 0 || m.eM21 != 0 ||
                                                    m.eM22 != 1 || m.eDx != 0 || m.eDy != 0))
                          return 0;
                      const int old = d.m_graphicsMode;
                      d.m_graphicsMode = mode;
                      return old;
                  });
}

int GetGraphicsMode(HDC dc)
{
    return WithDc(dc, 0, [](CDeviceContext& d) { return d.m_graphicsMode; });
}

namespace
{
// A transform of finite numbers that can be undone.
bool Invertible(const XFORM& x)
{
    // An infinite or undefined offset would not show up in the determinant, so all six numbers are
    // tested.
    for (float v : {x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy})
        if (!std::isfinite(v)) return false;
    // Worked out in double, so that the products of floats keep their precision. The matrix 2, 4,
    // 1, 2 gives 2 * 2 - 4 * 1 = 0 and is refused, since it flattens the plane to a line.
    const double det = (double)x.eM11 * x.eM22 - (double)x.eM12 * x.eM21;
    return det != 0 && std::isfinite(det);
}
} // namespace

BOOL SetWorldTransform(HDC dc, const XFORM* xform)
{
    if (!xform || !Invertible(*xform)) return FALSE;
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      // World transforms exist only in the advanced mode, so SetGraphicsMode(dc,
                      // GM_ADVANCED) has to come first.
                      if (d.m_graphicsMode != GM_ADVANCED) return FALSE;
                      d.m_xform = *xform;
                      if (d.m_recorder)
                      {
                          CRecordBytes body;
                          body.Raw(xform, sizeof *xform);
                          d.m_recorder->Add(EMR_SETWORLDTRANSFORM, body);
                      }
                      return TRUE;
                  });
}

BOOL GetWorldTransform(HDC dc, XFORM* xform)
{
    if (!xform) return FALSE;
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      *xform = d.m_xform;
                      return TRUE;
                  });
}

BOOL ModifyWorldTransform(HDC dc, const XFORM* xform, DWORD mode)
{
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (d.m_graphicsMode != GM_ADVANCED) return FALSE;
                      if (d.m_recorder && (mode == MWT_IDENTITY || (xform && mode <= MWT_RIGHTMULTIPLY)))
                      {
                          CRecordBytes body;
                          const XFORM identity{1, 0, 0, 1, 0, 0};
                          // MWT_IDENTITY may come without a transform, but the record always has
                          // room for one, so the identity fills it.
                          body.Raw(xform ? xform : &identity, sizeof(XFORM));
                          body.U32(mode);
                          d.m_recorder->Add(EMR_MODIFYWORLDTRANSFORM, body);
                      }
                      switch (mode)
                      {
                      case MWT_IDENTITY:
                          d.m_xform = XFORM{1, 0, 0, 1, 0, 0};
                          return TRUE;
                      case MWT_LEFTMULTIPLY:
                      case MWT_RIGHTMULTIPLY:
                      {
                          if (!xform) return FALSE;
                          // Matrix multiplication depends on the order: the left form puts the
                          // given transform before the current one, the right form after it.
                          const XFORM r = mode == MWT_LEFTMULTIPLY ? gfx::Combine(*xform, d.m_xform)
                                                                   : gfx::Combine(d.m_xform, *xform);
                          // Two invertible transforms can still multiply to values that overflow
                          // or vanish, so the product is checked again and the old transform stays
                          // if it fails.
                          if (!Invertible(r)) return FALSE;
                          d.m_xform = r;
                          return TRUE;
                      }
                      default:
                          return FALSE;
                      }
                  });
}

int SetMapMode(HDC dc, int mode)
{
    // Only these three modes are supported; 0 reports failure and is not a valid mode, which
    // MapPoints relies on.
    if (mode != MM_TEXT && mode != MM_HIMETRIC && mode != MM_ANISOTROPIC) return 0;
    return WithDc(dc, 0,
                  [&](CDeviceContext& d)
                  {
                      const int old = d.m_mapMode;
                      d.m_mapMode = mode;
                      // The fixed modes have their own extents; the anisotropic one keeps them.
                      if (mode != MM_ANISOTROPIC) d.m_windowExt = d.m_viewportExt = SIZE{1, 1};
                      if (d.m_recorder) d.m_recorder->Value(EMR_SETMAPMODE, (DWORD)mode);
                      return old;
                  });
}

int GetMapMode(HDC dc)
{
    return WithDc(dc, 0, [](CDeviceContext& d) { return d.m_mapMode; });
}

namespace
{
// Sets one member of the page mapping and gives the old value.
bool Zero(const POINT&)
{
    return false;
}
// An extent of 0 in either direction is refused, because MapPoints divides by the extents.
// Origins, handled by the overload above, may be 0.
bool Zero(const SIZE& s)
{
    return s.cx == 0 || s.cy == 0;
}

// Shared by the four setters of origins and extents; the member pointer picks the field and T is
// POINT or SIZE. An extent set outside the anisotropic mode returns TRUE and reports the old
// value, but is neither stored nor recorded.
template <class T>
BOOL SetMapping(HDC dc, T CDeviceContext::*member, T value, T* old, bool extent, DWORD record)
{
    if (Zero(value)) return FALSE;
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      if (old) *old = d.*member;
                      // Extents are fixed outside the anisotropic mode.
                      if (!extent || d.m_mapMode == MM_ANISOTROPIC)
                      {
                          d.*member = value;
                          if (d.m_recorder)
                          {
                              CRecordBytes body;
                              // Both POINT and SIZE are two 32-bit numbers, which is the whole
                              // body of these records.
                              body.Raw(&value, 8);
                              d.m_recorder->Add(record, body);
                          }
                      }
                      return TRUE;
                  });
}

template <class T> BOOL GetMapping(HDC dc, T CDeviceContext::*member, T* value)
{
    if (!value) return FALSE;
    return WithDc(dc, FALSE,
                  [&](CDeviceContext& d)
                  {
                      *value = d.*member;
                      return TRUE;
                  });
}
} // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old)
{
    return SetMapping(dc, &CDeviceContext::m_windowOrg, POINT{x, y}, old, false, EMR_SETWINDOWORGEX);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old)
{
    return SetMapping(dc, &CDeviceContext::m_viewportOrg, POINT{x, y}, old, false, EMR_SETVIEWPORTORGEX);
}

// Select MM_ANISOTROPIC before setting extents: in the other modes they are ignored, and
// SetMapMode puts them back to 1 by 1 when it enters one of those.
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old)
{
    return SetMapping(dc, &CDeviceContext::m_windowExt, SIZE{x, y}, old, true, EMR_SETWINDOWEXTEX);
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old)
{
    return SetMapping(dc, &CDeviceContext::m_viewportExt, SIZE{x, y}, old, true, EMR_SETVIEWPORTEXTEX);
}

BOOL GetWindowOrgEx(HDC dc, POINT* org)
{
    return GetMapping(dc, &CDeviceContext::m_windowOrg, org);
}

BOOL GetViewportOrgEx(HDC dc, POINT* org)
{
    return GetMapping(dc, &CDeviceContext::m_viewportOrg, org);
}

BOOL GetWindowExtEx(HDC dc, SIZE* ext)
{
    return GetMapping(dc, &CDeviceContext::m_windowExt, ext);
}

BOOL GetViewportExtEx(HDC dc, SIZE* ext)
{
    return GetMapping(dc, &CDeviceContext::m_viewportExt, ext);
}

namespace
{
// Converts points in place between device and logical units. In MM_TEXT neither branch applies,
// and the points stay as they are.
BOOL MapPoints(HDC dc, POINT* points, int count, bool toLogical)
{
    if (!points || count < 0) return FALSE;
    const int mode = GetMapMode(dc);
    // GetMapMode gives 0 only for an unknown device context.
    if (mode == 0) return FALSE;
    if (mode == MM_HIMETRIC)
    {
        // Hundredths of a millimetre per pixel at the device's resolution.
        const double x = 2540.0 / std::max(1, GetDeviceCaps(dc, LOGPIXELSX));
        const double y = 2540.0 / std::max(1, GetDeviceCaps(dc, LOGPIXELSY));
        for (int i = 0; i < count; ++i)
        {
            // At 96 dots per inch the factor is 2540 / 96, about 26.46, so 96 pixels across become
            // 2540 units and 96 down become -2540.
            points[i].x = (LONG)std::lround(points[i].x * (toLogical ? x : 1 / x));
            points[i].y = (LONG)std::lround(-points[i].y * (toLogical ? y : 1 / y)); // y grows upwards
        }
    }
    else if (mode == MM_ANISOTROPIC)
    {
        POINT wo, vo;
        SIZE we, ve;
        GetWindowOrgEx(dc, &wo), GetViewportOrgEx(dc, &vo), GetWindowExtEx(dc, &we),
            GetViewportExtEx(dc, &ve);
        for (int i = 0; i < count; ++i)
        {
            POINT& p = points[i];
            // Subtracts one origin, scales by the ratio of the extents and adds the other origin.
            // With window origin 10 and extent 200, viewport origin 5 and extent 100, device 55
            // gives (55 - 5) * 200 / 100 + 10 = 110, and 110 converts back to 55.
            if (toLogical)
                p = POINT{(LONG)std::lround((p.x - vo.x) * (double)we.cx / ve.cx + wo.x),
                          (LONG)std::lround((p.y - vo.y) * (double)we.cy / ve.cy + wo.y)};
            else
                p = POINT{(LONG)std::lround((p.x - wo.x) * (double)ve.cx / we.cx + vo.x),
                          (LONG)std::lround((p.y - wo.y) * (double)ve.cy / we.cy + vo.y)};
        }
    }
    return TRUE;
}
} // namespace

BOOL DPtoLP(HDC dc, POINT* points, int count)
{
    return MapPoints(dc, points, count, true);
}

BOOL LPtoDP(HDC dc, POINT* points, int count)
{
    return MapPoints(dc, points, count, false);
}
