/*
 * Keeps enhanced metafiles as unchanging byte images in one store for the process and plays them
 * record by record onto a device context. Images enter the store from a closed recording, from a
 * copy, or from bytes that passed CheckEmfImage, and a handle is a key into that store. Playing
 * saves the device context, pushes a playback entry with a base transform and a clip, then gives
 * the records either to the caller's callback or to PlayEnhMetaFileRecord, which checks a record
 * before PlayRecord carries it out. Records for transforms, clipping, pens and restoring consult
 * the innermost playback entry, so they work relative to where the picture was placed. The device
 * context's mutex guards its playbacks and recorder, the store has a mutex of its own, and the
 * text of the last refusal is kept per thread.
 */
#include "gfx/EnhMetaFile.h"
#include "gfx/DeviceContext.h"
#include "gfx/EmfReader.h"
#include "gfx/EmfRecorder.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

using gfx::CDeviceContext;
using gfx::CHandleTable;

namespace
{
using CImage = std::shared_ptr<const std::vector<BYTE>>;

// The metafiles: checked images by handle.
class CMetaFiles
{
public:
    static CMetaFiles& Instance()
    {
        // Made on first use and not destroyed, so the store still works for calls made while
        // static objects are torn down at exit.
        static CMetaFiles* files = new CMetaFiles;
        return *files;
    }
    // Takes the image by value and moves it in. The handle is a counter and not an address, so a
    // deleted handle is not given out again for a later metafile.
    HENHMETAFILE Add(std::vector<BYTE> image)
    {
        std::lock_guard lock(m_mutex);
        const uintptr_t id = m_next++;
        m_images[id] = std::make_shared<const std::vector<BYTE>>(std::move(image));
        return (HENHMETAFILE)id;
    }
    // Hands out shared ownership: a caller can go on reading the image without the lock, even when
    // another thread removes the handle meanwhile. An unknown or deleted handle gives null.
    CImage Find(HENHMETAFILE handle) const
    {
        std::lock_guard lock(m_mutex);
        auto it = m_images.find((uintptr_t)handle);
        return it == m_images.end() ? nullptr : it->second;
    }
    // Drops the store's reference; the bytes live on until the last caller of Find lets go of its
    // own. False when the handle is not in the store, as on a second delete.
    bool Remove(HENHMETAFILE handle)
    {
        std::lock_guard lock(m_mutex);
        return m_images.erase((uintptr_t)handle) > 0;
    }

private:
    // Guards the map and the counter. The images are const and need no lock once found.
    mutable std::mutex m_mutex;
    uintptr_t m_next = 0x40000000;
    std::unordered_map<uintptr_t, CImage> m_images;
};

// Why the last image, file or record was refused on this thread; LastEmfError reads it.
thread_local std::string tLastError;

// Returns FALSE so that a BOOL function can refuse and return in one statement; functions that
// return handles call it and then return null themselves.
BOOL Refuse(const std::string& why)
{
    tLastError = why;
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
}

// Copies the bytes out instead of casting the pointer, so a field need not be aligned for T. The
// offset counts from the start of the record, type and size included, and is not checked here.
template <class T> T Field(const ENHMETARECORD* record, size_t offset)
{
    T value;
    std::memcpy(&value, (const BYTE*)record + offset, sizeof(T));
    return value;
}

// Points are row vectors: x' = x * eM11 + y * eM21 + eDx. The offset of the inverse is therefore
// the negated offset sent through the inverted 2x2 part. A scale of 2 with offset 10 inverts to a
// scale of 0.5 with offset -5.
XFORM Inverse(const XFORM& x)
{
    const double det = (double)x.eM11 * x.eM22 - (double)x.eM12 * x.eM21;
    // A transform that flattens the plane has no inverse; identity stands in and avoids the
    // division by zero.
    if (det == 0) return XFORM{1, 0, 0, 1, 0, 0};
    const double a = x.eM22 / det, b = -x.eM12 / det, c = -x.eM21 / det, d = x.eM11 / det;
    return XFORM{(float)a,
                 (float)b,
                 (float)c,
                 (float)d,
                 (float)-(x.eDx * a + x.eDy * c),
                 (float)-(x.eDx * b + x.eDy * d)};
}

// The playback running on the device context, changed by f; false without one.
template <class F> bool WithPlayback(HDC dc, F f)
{
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return false;
    // The lock is held while f runs, so f should just read or change the entry and leave calls
    // that take the device context by handle for afterwards.
    std::lock_guard lock(d->Mutex());
    // Playbacks nest when a callback plays another metafile on the same device context; the last
    // entry is the innermost one.
    if (d->m_playbacks.empty()) return false;
    f(*d, d->m_playbacks.back());
    return true;
}

// Sets the record's world transform, behind the playback's base.
BOOL SetRecordTransform(HDC dc, const XFORM& record)
{
    XFORM world{1, 0, 0, 1, 0, 0};
    // The record's own transform is stored without the base, so that a later
    // EMR_MODIFYWORLDTRANSFORM multiplies what the metafile set and not where it was placed.
    // Outside a playback the record's transform is the whole world transform.
    if (!WithPlayback(dc, [&](CDeviceContext&, gfx::SPlayback& p)
                      { world = gfx::Combine(p.record = record, p.base); }))
        world = record;
    // Called after WithPlayback has released the mutex.
    return SetWorldTransform(dc, &world);
}

// The square root of the area factor gives one scale for both axes: a base of 2 across and 8 down
// has determinant 16 and scale 4. It is 1 when no playback runs.
double BaseScale(HDC dc)
{
    double scale = 1;
    WithPlayback(dc,
                 [&](CDeviceContext&, gfx::SPlayback& p) {
                     scale = std::sqrt(
                         std::fabs((double)p.base.eM11 * p.base.eM22 - (double)p.base.eM12 * p.base.eM21));
                 });
    return scale;
}

// A width that follows the playback's scale (wide pens only: a pen of one pixel stays one).
DWORD ScaledWidth(HDC dc, DWORD width)
{
    if (width <= 1) return width;
    // With a scale of 4 a width of 3 becomes 12. Shrinking stops at 1, as a width of 0.3 would
    // otherwise round to 0.
    return (DWORD)std::clamp(std::lround(width * BaseScale(dc)), 1L, 0x7FFFL);
}

// The bitmap of a packed DIB in a record, monochrome or 32 bits; null when it cannot be made.
HBITMAP RecordBitmap(const ENHMETARECORD* record, DWORD offBmi, DWORD cbBmi, DWORD offBits, bool mono)
{
    // Whole 32-bit words keep the header aligned. The two spare words leave room for two colours
    // even when the record has no table: a 40-byte header gives 10 + 2 words, 48 bytes, which is
    // the header and two RGBQUADs.
    std::vector<uint32_t> buffer((cbBmi + 3) / 4 + 2, 0);
    std::memcpy(buffer.data(), (const BYTE*)record + offBmi, cbBmi);
    BITMAPINFO* info = (BITMAPINFO*)buffer.data();
    if (mono)
    {
        // A monochrome brush shows its 0 and 1 bits whatever colours the table names.
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    // A negative height marks rows stored top-down. The bitmap needs the plain height, while the
    // header passed to SetDIBits keeps the sign.
    const LONG width = info->bmiHeader.biWidth, height = std::labs(info->bmiHeader.biHeight);
    HBITMAP bitmap = CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
    if (bitmap &&
        !SetDIBits(nullptr, bitmap, 0, (UINT)height, (const BYTE*)record + offBits, info, DIB_RGB_COLORS))
    {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

// The table owns what is put in it: an object already in the slot is deleted first, so a slot can
// be created into again without a leak. A null object empties the slot, which is how
// EMR_DELETEOBJECT uses it and what a failed creation leaves.
void Keep(HANDLETABLE* table, DWORD index, HGDIOBJ object)
{
    if (table->objectHandle[index]) DeleteObject(table->objectHandle[index]);
    table->objectHandle[index] = object;
}

// Turns UTF-16 units and their advances into whole characters with one advance each. The string
// and the advances must shrink together, or later characters would take their neighbours'
// advances.
BOOL PlayText(HDC dc, const ENHMETARECORD* record)
{
    const EMRTEXT text = Field<EMRTEXT>(record, offsetof(EMREXTTEXTOUTW, emrtext));
    std::wstring chars;
    std::vector<int> advances;
    for (DWORD i = 0; i < text.nChars; ++i)
    {
        uint32_t c = Field<uint16_t>(record, text.offString + 2 * (size_t)i);
        int advance = Field<int32_t>(record, text.offDx + 4 * (size_t)i);
        // A high surrogate joins with a low one right after it: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. An unpaired half goes through as it is.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.nChars)
        {
            const uint32_t low = Field<uint16_t>(record, text.offString + 2 * (size_t)(i + 1));
            if (low >= 0xDC00 && low < 0xE000)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                // The pair advances by the sum of both units' advances, and the increment of i
                // steps over the low half.
                advance += Field<int32_t>(record, text.offDx + 4 * (size_t)++i);
            }
        }
        chars.push_back((wchar_t)c);
        advances.push_back(advance);
    }
    // The rectangle is passed on when it is to be filled or clipped to, and null otherwise.
    const bool useRect = text.fOptions & (ETO_OPAQUE | ETO_CLIPPED);
    return ExtTextOutW(dc, text.ptlReference.x, text.ptlReference.y, text.fOptions,
                       useRect ? &text.rcl : nullptr, chars.c_str(), (UINT)chars.size(),
                       advances.empty() ? nullptr : advances.data());
}

// Builds the new clip from the record, the current clip and the clip the playback began with, then
// selects it as a temporary region. Copying without a region goes back to the playback's starting
// clip; RGN_AND without one changes nothing.
BOOL PlayClip(HDC dc, const ENHMETARECORD* record)
{
    const DWORD cb = Field<DWORD>(record, 8), mode = Field<DWORD>(record, 12);
    if (mode != RGN_COPY && mode != RGN_AND)
        return Refuse("EMR_EXTSELECTCLIPRGN: region mode " + std::to_string(mode) + " is not played");
    std::optional<gfx::CRegion> outer;
    XFORM base{1, 0, 0, 1, 0, 0};
    std::optional<gfx::CRegion> current;
    WithPlayback(dc,
                 [&](CDeviceContext& d, gfx::SPlayback& p)
                 {
                     outer = p.clip;
                     base = p.base;
                     current = d.ClipRegion();
                 });
    std::optional<gfx::CRegion> clip;
    if (cb > 0)
    {
        // The rectangles are device units of the recording: the base maps them.
        std::vector<RECT> rects;
        // The region data begins at 16 with its 32-byte header, whose count lies at 24; the
        // rectangles follow at 48.
        const DWORD count = Field<DWORD>(record, 24);
        for (DWORD i = 0; i < count; ++i)
        {
            const RECT r = Field<RECT>(record, 16 + sizeof(RGNDATAHEADER) + i * sizeof(RECT));
            double x[4], y[4];
            const double px[4] = {(double)r.left, (double)r.right, (double)r.left, (double)r.right};
            const double py[4] = {(double)r.top, (double)r.top, (double)r.bottom, (double)r.bottom};
            for (int k = 0; k < 4; ++k)
            {
                // All four corners are mapped because the base may mirror or turn the rectangle.
                // With eM11 = -1 and eDx = 100, left 10 and right 30 become 90 and 70, and the
                // minimum and maximum put them back in order as 70 and 90.
                x[k] = px[k] * base.eM11 + py[k] * base.eM21 + base.eDx;
                y[k] = px[k] * base.eM12 + py[k] * base.eM22 + base.eDy;
            }
            // Clamping before rounding keeps the result within a 32-bit LONG.
            auto edge = [](double v) { return (LONG)std::lround(std::clamp(v, -1e9, 1e9)); };
            rects.push_back(RECT{edge(*std::min_element(x, x + 4)), edge(*std::min_element(y, y + 4)),
                                 edge(*std::max_element(x, x + 4)), edge(*std::max_element(y, y + 4))});
        }
        clip = gfx::CRegion::FromRectangles(std::move(rects));
        if (mode == RGN_AND && current) clip = gfx::CRegion::Intersect(*clip, *current);
        // The clip in force when playing began bounds whatever the record asks for, so a metafile
        // cannot widen it.
        if (outer) clip = gfx::CRegion::Intersect(*clip, *outer);
    }
    else if (mode == RGN_COPY)
        clip = outer;
    else
        return TRUE;
    if (!clip) return SelectClipRgn(dc, nullptr) != ERROR;
    // SelectClipRgn takes a copy of the region, so the temporary handle is deleted whether or not
    // the call succeeds.
    HRGN region = (HRGN)CHandleTable::Instance().Add(OBJ_REGION, *clip);
    const int type = SelectClipRgn(dc, region);
    DeleteObject(region);
    return type != ERROR;
}

// Carries out one record. Offsets, counts and slot numbers are used as they stand, so a record
// must go through CheckEmfRecord first, as PlayEnhMetaFileRecord does. In the records that create
// objects the slot number is at 8, right after type and size.
BOOL PlayRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record)
{
    auto value = [&] { return Field<DWORD>(record, 8); };
    auto point = [&](size_t at) { return Field<POINT>(record, at); };
    auto box = [&] { return Field<RECT>(record, 8); };
    switch (record->iType)
    {
    case EMR_HEADER:
    case EMR_EOF:
        return TRUE;
    case EMR_MOVETOEX:
        return MoveToEx(dc, point(8).x, point(8).y, nullptr);
    case EMR_LINETO:
        return LineTo(dc, point(8).x, point(8).y);
    case EMR_POLYLINE16:
    case EMR_POLYGON16:
    case EMR_POLYLINE:
    case EMR_POLYGON:
    {
        const bool small = record->iType == EMR_POLYLINE16 || record->iType == EMR_POLYGON16;
        // A bounding box fills bytes 8 to 23, the count is at 24 and the points start at 28, each
        // 4 bytes in the 16-bit records and 8 bytes in the others.
        const DWORD count = Field<DWORD>(record, 24);
        std::vector<POINT> points(count);
        for (DWORD i = 0; i < count; ++i)
            if (small)
            {
                const POINTS p = Field<POINTS>(record, 28 + 4 * (size_t)i);
                points[i] = POINT{p.x, p.y};
            }
            else
                points[i] = point(28 + 8 * (size_t)i);
        const bool polygon = record->iType == EMR_POLYGON16 || record->iType == EMR_POLYGON;
        return polygon ? Polygon(dc, points.data(), (int)count) : Polyline(dc, points.data(), (int)count);
    }
    case EMR_RECTANGLE:
        return Rectangle(dc, box().left, box().top, box().right, box().bottom);
    case EMR_ELLIPSE:
        return Ellipse(dc, box().left, box().top, box().right, box().bottom);
    case EMR_ARC:
        return Arc(dc, box().left, box().top, box().right, box().bottom, point(24).x, point(24).y,
                   point(32).x, point(32).y);
    case EMR_SETPIXELV:
        return SetPixelV(dc, point(8).x, point(8).y, Field<COLORREF>(record, 16));
    case EMR_SETBKMODE:
        return SetBkMode(dc, (int)value()) != 0;
    case EMR_SETBKCOLOR:
        // Colour 0 is black and a valid previous value, so failure is told by CLR_INVALID and not
        // by 0.
        return SetBkColor(dc, value()) != CLR_INVALID;
    case EMR_SETTEXTCOLOR:
        return SetTextColor(dc, value()) != CLR_INVALID;
    case EMR_SETTEXTALIGN:
        // A previous alignment of 0 is valid too; GDI_ERROR marks the failure.
        return SetTextAlign(dc, value()) != GDI_ERROR;
    case EMR_SETROP2:
        return SetROP2(dc, (int)value()) != 0;
    case EMR_SETPOLYFILLMODE:
        return SetPolyFillMode(dc, (int)value()) != 0;
    case EMR_SETMAPMODE:
        return SetMapMode(dc, (int)value()) != 0;
    case EMR_SETSTRETCHBLTMODE:
        return SetStretchBltMode(dc, (int)value()) != 0;
    case EMR_SETARCDIRECTION:
        return SetArcDirection(dc, (int)value()) != 0;
    case EMR_SETWORLDTRANSFORM:
        return SetRecordTransform(dc, Field<XFORM>(record, 8));
    case EMR_MODIFYWORLDTRANSFORM:
    {
        const XFORM x = Field<XFORM>(record, 8);
        XFORM current{1, 0, 0, 1, 0, 0};
        // During a playback the factor is the transform last set by the metafile, without the
        // base, which SetRecordTransform puts behind the product again. Outside one the world
        // transform itself is modified.
        if (!WithPlayback(dc, [&](CDeviceContext&, gfx::SPlayback& p) { current = p.record; }))
            GetWorldTransform(dc, &current);
        switch (Field<DWORD>(record, 32))
        {
        case MWT_IDENTITY:
            return SetRecordTransform(dc, XFORM{1, 0, 0, 1, 0, 0});
        case MWT_LEFTMULTIPLY:
            // The left factor acts on points first: here the record's transform comes before the
            // current one, and in the right multiplication after it.
            return SetRecordTransform(dc, gfx::Combine(x, current));
        case MWT_RIGHTMULTIPLY:
            return SetRecordTransform(dc, gfx::Combine(current, x));
        default:
            return FALSE;
        }
    }
    case EMR_SAVEDC:
        return SaveDC(dc) != 0;
    case EMR_RESTOREDC:
    {
        const int relative = (int)value();
        // Only relative restores are played, and none may go below the level Play saved. With
        // p.level 1 and a save level of 2, -1 leaves 1 and passes; -2 leaves 0 and is refused,
        // since it would undo Play's own SaveDC.
        bool allowed = relative < 0;
        WithPlayback(dc, [&](CDeviceContext& d, gfx::SPlayback& p)
                     { allowed = allowed && d.SaveLevel() + relative >= p.level; });
        if (!allowed || !RestoreDC(dc, relative)) return FALSE;
        // The record's transform is what the restored one is behind the base.
        WithPlayback(dc, [&](CDeviceContext& d, gfx::SPlayback& p)
                     { p.record = gfx::Combine(d.m_xform, Inverse(p.base)); });
        return TRUE;
    }
    case EMR_SELECTOBJECT:
    {
        const DWORD index = value();
        // The high bit marks a stock object: 0x80000005 means stock object 5. Other values are
        // slots of the table, where an empty slot makes the record fail.
        HGDIOBJ object = index & ENHMETA_STOCK_OBJECT ? GetStockObject((int)(index & ~ENHMETA_STOCK_OBJECT))
                                                      : table->objectHandle[index];
        return object && SelectObject(dc, object) != nullptr;
    }
    case EMR_DELETEOBJECT:
    {
        const DWORD index = value();
        // Stock objects are not in the table, so there is no slot to empty.
        if (index & ENHMETA_STOCK_OBJECT) return TRUE;
        Keep(table, index, nullptr);
        return TRUE;
    }
    case EMR_CREATEPEN:
    {
        const LOGPEN pen = Field<LOGPEN>(record, 12);
        // The width is the x member of lopnWidth; a negative one counts as 0, which ScaledWidth
        // leaves unchanged.
        HPEN created =
            CreatePen((int)pen.lopnStyle, (int)ScaledWidth(dc, (DWORD)std::max(0, (int)pen.lopnWidth.x)),
                      pen.lopnColor);
        Keep(table, value(), created);
        return created != nullptr;
    }
    case EMR_EXTCREATEPEN:
    {
        const size_t at = offsetof(EMREXTCREATEPEN, elp);
        // Within elp the style is at 0, the width at 4, the colour at 12, the number of dash
        // entries at 20 and the entries from 24.
        const DWORD style = Field<DWORD>(record, at), count = Field<DWORD>(record, at + 20);
        const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
        std::vector<DWORD> entries(count);
        for (DWORD i = 0; i < count; ++i)
        {
            entries[i] = Field<DWORD>(record, at + 24 + 4 * (size_t)i);
            // Dash lengths of a geometric pen grow with its width, so the pattern keeps its
            // proportions; a cosmetic pen keeps both as recorded.
            if (geometric) entries[i] = (DWORD)std::lround(entries[i] * BaseScale(dc));
        }
        const DWORD width = Field<DWORD>(record, at + 4);
        const LOGBRUSH brush{BS_SOLID, Field<COLORREF>(record, at + 12), 0};
        HPEN created = ExtCreatePen(style, geometric ? ScaledWidth(dc, width) : width, &brush, count,
                                    count ? entries.data() : nullptr);
        Keep(table, value(), created);
        return created != nullptr;
    }
    case EMR_CREATEBRUSHINDIRECT:
    {
        const LOGBRUSH32 lb = Field<LOGBRUSH32>(record, 12);
        HBRUSH created = nullptr;
        if (lb.lbStyle == BS_SOLID)
            created = CreateSolidBrush(lb.lbColor);
        else if (lb.lbStyle == BS_NULL)
            created = (HBRUSH)GetStockObject(NULL_BRUSH);
        else if (lb.lbStyle == BS_HATCHED)
            created = CreateHatchBrush((int)lb.lbHatch, lb.lbColor);
        Keep(table, value(), created);
        return created != nullptr;
    }
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    {
        const EMRCREATEDIBPATTERNBRUSHPT r = Field<EMRCREATEDIBPATTERNBRUSHPT>(record, 0);
        HBITMAP bitmap =
            RecordBitmap(record, r.offBmi, r.cbBmi, r.offBits, record->iType == EMR_CREATEMONOBRUSH);
        HBRUSH created = bitmap ? CreatePatternBrush(bitmap) : nullptr;
        // The brush does not need the bitmap once it is made, so the bitmap goes here on success
        // and failure alike.
        if (bitmap) DeleteObject(bitmap);
        Keep(table, value(), created);
        return created != nullptr;
    }
    case EMR_EXTCREATEFONTINDIRECTW:
    {
        const LOGFONTW16 f = Field<LOGFONTW16>(record, 12);
        LOGFONTW font = LogFontFields<LOGFONTW>(f);
        std::u16string face;
        // A name that fills all LF_FACESIZE units has no terminating zero, so the length bounds
        // the loop as well.
        for (int i = 0; i < LF_FACESIZE && f.lfFaceName[i]; ++i)
            face.push_back((char16_t)f.lfFaceName[i]);
        const std::wstring wide = os::Utf16ToWide(face);
        // At most LF_FACESIZE - 1 characters are copied, which leaves the last element for the
        // terminator.
        std::copy_n(wide.begin(), std::min<size_t>(wide.size(), LF_FACESIZE - 1), font.lfFaceName);
        HFONT created = CreateFontIndirectW(&font);
        Keep(table, value(), created);
        return created != nullptr;
    }
    case EMR_EXTTEXTOUTW:
        return PlayText(dc, record);
    case EMR_STRETCHDIBITS:
    {
        const EMRSTRETCHDIBITS r = Field<EMRSTRETCHDIBITS>(record, 0);
        // The header is copied into 32-bit words for alignment; the bits are read in place from
        // the record.
        std::vector<uint32_t> info((r.cbBmiSrc + 3) / 4, 0);
        std::memcpy(info.data(), (const BYTE*)record + r.offBmiSrc, r.cbBmiSrc);
        return StretchDIBits(dc, r.xDest, r.yDest, r.cxDest, r.cyDest, r.xSrc, r.ySrc, r.cxSrc, r.cySrc,
                             (const BYTE*)record + r.offBitsSrc, (const BITMAPINFO*)info.data(), r.iUsageSrc,
                             r.dwRop) != (int)GDI_ERROR;
    }
    case EMR_EXTSELECTCLIPRGN:
        return PlayClip(dc, record);
    default:
        // Record types without a case are skipped and count as played.
        return TRUE;
    }
}

// The frame of the header in device units of its reference device.
RECT FrameOnDevice(const ENHMETAHEADER& h)
{
    auto perHimetric = [&](LONG device, LONG micrometres, LONG millimetres)
    {
        // A frame unit is 10 micrometres, hence the factor. 1920 pixels over 508000 micrometres
        // give about 0.0378 pixels per unit, so a frame of 2540 units is 96 pixels wide. A header
        // too short for the micrometre field falls back to millimetres, and one without any size
        // to 96 pixels per inch.
        if (h.nSize >= sizeof(ENHMETAHEADER) && micrometres > 0) return device * 10.0 / micrometres;
        if (millimetres > 0) return device / (millimetres * 100.0);
        return 96 / 2540.0;
    };
    const double x = perHimetric(h.szlDevice.cx, h.szlMicrometers.cx, h.szlMillimeters.cx);
    const double y = perHimetric(h.szlDevice.cy, h.szlMicrometers.cy, h.szlMillimeters.cy);
    auto edge = [](double v) { return (LONG)std::lround(std::clamp(v, -1e9, 1e9)); };
    return RECT{edge(h.rclFrame.left * x), edge(h.rclFrame.top * y), edge(h.rclFrame.right * x),
                edge(h.rclFrame.bottom * y)};
}

// Shared by PlayEnhMetaFile and EnumEnhMetaFile; a null proc means the records are played here.
// The shared image stays alive for the whole run, even if a callback deletes the metafile.
BOOL Play(HDC dc, HENHMETAFILE metafile, ENHMFENUMPROC proc, LPVOID data, const RECT* rect)
{
    CImage image = CMetaFiles::Instance().Find(metafile);
    if (!image)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ENHMETAHEADER header{};
    // Headers differ in length. What the image's header lacks stays zero, and FrameOnDevice looks
    // at nSize before it uses the last field.
    std::memcpy(&header, image->data(), std::min(sizeof header, (size_t)((const EMR*)image->data())->nSize));
    std::shared_ptr<CDeviceContext> target = CHandleTable::Instance().FindDc(dc);
    int level = 0;
    if (target)
    {
        // The frame fitted onto the rectangle, in front of the device context's own transform.
        XFORM fit{1, 0, 0, 1, 0, 0};
        if (rect)
        {
            const RECT frame = FrameOnDevice(header);
            const double fw = frame.right - frame.left, fh = frame.bottom - frame.top;
            // A frame without extent keeps a scale of 1 and avoids dividing by zero.
            const double sx = fw ? (rect->right - rect->left) / fw : 1,
                         sy = fh ? (rect->bottom - rect->top) / fh : 1;
            // The offset brings the scaled frame corner onto the rectangle. A frame from 96 to 192
            // on a rectangle from 10 to 202 gives scale 2 and offset 10 - 192 = -182, so 96 maps
            // to 10 and 192 to 202.
            fit = XFORM{(float)sx,
                        0,
                        0,
                        (float)sy,
                        (float)(rect->left - frame.left * sx),
                        (float)(rect->top - frame.top * sy)};
        }
        XFORM own{1, 0, 0, 1, 0, 0};
        if (GetGraphicsMode(dc) == GM_ADVANCED) GetWorldTransform(dc, &own);
        // Saved before the graphics mode and transform change, so that the one RestoreDC at the
        // end brings back both along with everything the records set.
        level = SaveDC(dc);
        gfx::SPlayback playback;
        playback.base = gfx::Combine(fit, own);
        playback.level = level;
        {
            std::lock_guard lock(target->Mutex());
            playback.clip = target->ClipRegion();
            target->m_playbacks.push_back(playback);
        }
        SetGraphicsMode(dc, GM_ADVANCED);
        SetWorldTransform(dc, &playback.base);
    }
    std::vector<HGDIOBJ> objects(header.nHandles, nullptr);
    // Slot 0 is the metafile itself; the metafile's objects start at 1.
    objects[0] = (HGDIOBJ)metafile;
    HANDLETABLE* table = (HANDLETABLE*)objects.data();
    BOOL result = TRUE;
    for (size_t offset = 0; offset < image->size();)
    {
        const ENHMETARECORD* record = (const ENHMETARECORD*)(image->data() + offset);
        if (proc)
        {
            // A callback that returns 0 ends the run with FALSE, but the restoring and cleaning up
            // below still happen.
            if (!proc(dc, table, record, (int)objects.size(), (LPARAM)data))
            {
                result = FALSE;
                break;
            }
        }
        else
            PlayEnhMetaFileRecord(dc, table, record, (UINT)objects.size());
        offset += record->nSize;
    }
    if (target)
    {
        // The absolute level also drops saves the metafile made and did not restore.
        RestoreDC(dc, level);
        std::lock_guard lock(target->Mutex());
        target->m_playbacks.pop_back();
    }
    // Objects the metafile left undeleted are freed after RestoreDC, when the device context has
    // its earlier selection back. Slot 0 is left out because the metafile belongs to the caller.
    for (size_t i = 1; i < objects.size(); ++i)
        if (objects[i]) DeleteObject(objects[i]);
    return result;
}
} // namespace

HDC CreateEnhMetaFileW(HDC reference, LPCWSTR fileName, const RECT* frame, LPCWSTR)
{
    // Metafiles are kept in memory, so a file name is refused.
    if (fileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (reference && !CHandleTable::Instance().FindDc(reference)) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    std::lock_guard lock(d->Mutex());
    // Without a reference the new device context is its own, which is why CloseEnhMetaFile deletes
    // it after Finish has run.
    d->m_recorder = std::make_unique<gfx::CEmfRecorder>(reference ? reference : dc, frame);
    return dc;
}

HENHMETAFILE CloseEnhMetaFile(HDC dc)
{
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return nullptr;
    std::unique_ptr<gfx::CEmfRecorder> recorder;
    {
        std::lock_guard lock(d->Mutex());
        if (!d->m_recorder || d->m_caps) return nullptr;
        // Taking the recorder out under the lock ends the recording; a second close finds none and
        // returns null.
        recorder = std::move(d->m_recorder);
    }
    // The reference answers the header's device sizes (the screen, when it was this one).
    HENHMETAFILE metafile = CMetaFiles::Instance().Add(recorder->Finish());
    DeleteDC(dc);
    return metafile;
}

// The bytes are duplicated under a new handle, so each metafile is deleted on its own. A file name
// is refused with null.
HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE metafile, LPCWSTR fileName)
{
    CImage image = CMetaFiles::Instance().Find(metafile);
    if (!image || fileName) return nullptr;
    return CMetaFiles::Instance().Add(*image);
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile)
{
    return CMetaFiles::Instance().Remove(metafile) ? TRUE : FALSE;
}

// With a null header it returns the size to provide. Otherwise the part of the structure the image
// does not fill is zeroed: an 88-byte header read into 108 bytes copies 88, clears the other 20
// and returns 88.
UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header)
{
    CImage image = CMetaFiles::Instance().Find(metafile);
    if (!image) return 0;
    const UINT headerSize = std::min<UINT>(((const EMR*)image->data())->nSize, sizeof(ENHMETAHEADER));
    if (!header) return headerSize;
    const UINT copied = std::min(size, headerSize);
    std::memset(header, 0, std::min<size_t>(size, sizeof(ENHMETAHEADER)));
    std::memcpy(header, image->data(), copied);
    return copied;
}

UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* bytes)
{
    CImage image = CMetaFiles::Instance().Find(metafile);
    if (!image) return 0;
    if (!bytes) return (UINT)image->size();
    // A buffer that is too small gets nothing and the result is 0; there is no partial copy.
    if (size < image->size()) return 0;
    std::memcpy(bytes, image->data(), image->size());
    return (UINT)image->size();
}

// Checks the whole image before it is stored, since playing walks it by the sizes it contains. The
// bytes are copied, so the caller keeps its buffer. Success clears the thread's last refusal.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* bytes)
{
    std::string why;
    if (!gfx::CheckEmfImage(bytes, size, why))
    {
        Refuse(why);
        return nullptr;
    }
    tLastError.clear();
    return CMetaFiles::Instance().Add(std::vector<BYTE>(bytes, bytes + size));
}

HENHMETAFILE GetEnhMetaFileW(LPCWSTR fileName)
{
    const size_t najvise = size_t(64) << 20;
    FILE* f = fileName ? _wfopen(fileName, L"rb") : nullptr;
    if (!f)
    {
        Refuse("the file cannot be opened");
        return nullptr;
    }
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    size_t n = 0;
    // Reading stops soon after the bound of 64 MiB is passed, so a huge file is not loaded whole.
    // A file of exactly 64 MiB is still accepted, and its size fits the UINT passed on below.
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && bytes.size() <= najvise)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.size() > najvise)
    {
        Refuse("the file is too large");
        return nullptr;
    }
    return SetEnhMetaFileBits((UINT)bytes.size(), bytes.data());
}

BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* rect)
{
    return Play(dc, metafile, nullptr, nullptr, rect);
}

BOOL EnumEnhMetaFile(HDC dc, HENHMETAFILE metafile, ENHMFENUMPROC proc, LPVOID data, const RECT* rect)
{
    // Play takes a null proc as a request to play the records itself, so a missing callback has to
    // be refused here.
    if (!proc) return FALSE;
    return Play(dc, metafile, proc, data, rect);
}

// Callable from an enumeration callback as well as from Play. The record is checked against the
// number of slots before anything is drawn; a refusal keeps the record's name and the reason for
// LastEmfError.
BOOL PlayEnhMetaFileRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, UINT objects)
{
    if (!table || !record) return FALSE;
    std::string why;
    if (!gfx::CheckEmfRecord((const BYTE*)record, record->nSize, objects, why))
        return Refuse(gfx::EmfRecordName(record->iType) + ": " + why);
    if (!CHandleTable::Instance().FindDc(dc)) return FALSE;
    return PlayRecord(dc, table, record);
}

// The text lasts until the next refusal or the next successful SetEnhMetaFileBits on the same
// thread, so it is best read right after a failure.
std::wstring gfx::LastEmfError()
{
    return os::Utf8ToWide(tLastError);
}
