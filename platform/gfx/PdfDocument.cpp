/*
 * Turns enhanced metafile images into the pages of a PDF through cairo. Records that draw lines,
 * shapes, pictures or text go to the page; the others are played into a memory device context,
 * whose state is read back when something is drawn. Lines are gathered into one path and stroked
 * late, so whatever else draws must flush them first to keep the order. The document is written to
 * a temporary file between Start and Finish, with AddPage in between, and takes its real name only
 * when it is complete; Abort removes it.
 */
#include "gfx/PdfDocument.h"
#include "gfx/Compositor.h"
#include "gfx/DeviceContext.h"
#include "gfx/DibFormat.h"
#include "gfx/EmfReader.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/Fonts.h"
#include "os/CodePage.h"
#include "os/Files.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

namespace gfx
{
namespace
{
// Offsets count from the start of the record, so 8 is the first byte after its type and size.
// Copying the bytes works at offsets where T would be misaligned.
template <class T> T Field(const ENHMETARECORD* record, size_t offset)
{
    T value;
    std::memcpy(&value, (const BYTE*)record + offset, sizeof(T));
    return value;
}

void SetColour(cairo_t* cr, COLORREF colour)
{
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
}

// The drawing records of a page drawn by cairo; every other record is played into a device
// context without pixels that keeps the selections, modes, coordinates and clip region.
class CPageDrawer
{
public:
    // Scale is PDF points for one page pixel. At 600 dpi it is 0.12, so pixel 600 lands at 72
    // points, one inch.
    CPageDrawer(cairo_t* cr, double scale, POINT origin) : m_cr(cr)
    {
        cairo_matrix_init_scale(&m_base, scale, scale);
        // Cairo applies a translation added this way before the scale, so the origin counts in
        // page pixels, not points.
        cairo_matrix_translate(&m_base, origin.x, origin.y);
        m_dc = CreateCompatibleDC(nullptr);
        // World transform records take effect only in the advanced graphics mode.
        SetGraphicsMode(m_dc, GM_ADVANCED);
        m_d = CHandleTable::Instance().FindDc(m_dc);
    }
    // The order matters: the gathered lines hold a saved cairo state on top of the clip's, so they
    // are stroked and restored before the clip's state is popped. Slot 0 of a metafile's handle
    // table stands for the metafile itself, so the objects to delete start at 1.
    ~CPageDrawer()
    {
        Flush();
        if (m_clipped) cairo_restore(m_cr);
        for (size_t i = 1; i < m_objects.size(); ++i)
            if (m_objects[i]) DeleteObject(m_objects[i]);
        DeleteDC(m_dc);
    }
    CPageDrawer(const CPageDrawer&) = delete;
    CPageDrawer& operator=(const CPageDrawer&) = delete;

    void Draw(const std::vector<BYTE>& image)
    {
        ENHMETAHEADER header;
        std::memcpy(&header, image.data(), 88);
        m_objects.assign(header.nHandles, nullptr);
        HANDLETABLE* table = (HANDLETABLE*)m_objects.data();
        for (size_t offset = 0; offset < image.size();)
        {
            const ENHMETARECORD* record = (const ENHMETARECORD*)(image.data() + offset);
            // Records are taken in file order, so a drawing sees the state set by those before it.
            // State records do not flush gathered lines: Line itself compares pen, scale and clip
            // when the next line comes.
            if (!Line(record) && !Shape(record) && !Mapping(record))
                PlayEnhMetaFileRecord(m_dc, table, record, (UINT)m_objects.size());
            offset += record->nSize;
        }
        // The last lines have no later record to stroke them.
        Flush();
    }

private:
    // The points of a polyline or polygon record as a path.
    static void Points(cairo_t* cr, const ENHMETARECORD* record, bool polygon)
    {
        // The points begin at 28, after the bounds and the count at 24. The 16-bit records use 4
        // bytes a point, so their third one is at 28 + 4 * 2 = 36; the others use 8.
        const bool small = record->iType == EMR_POLYLINE16 || record->iType == EMR_POLYGON16;
        const DWORD count = Field<DWORD>(record, 24);
        for (DWORD i = 0; i < count; ++i)
        {
            POINT p;
            if (small)
            {
                const POINTS s = Field<POINTS>(record, 28 + 4 * (size_t)i);
                p = POINT{s.x, s.y};
            }
            else
                p = Field<POINT>(record, 28 + 8 * (size_t)i);
            i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
        }
        if (polygon) cairo_close_path(cr);
    }

    // Draws a line or polyline record, which strokes without a fill: consecutive ones of the same
    // pen, scale and clip are one path, stroked when something else comes. False for every other
    // record.
    bool Line(const ENHMETARECORD* record)
    {
        if (record->iType != EMR_LINETO && record->iType != EMR_POLYLINE16 && record->iType != EMR_POLYLINE)
            return false;
        const bool lineTo = record->iType == EMR_LINETO;
        const POINT to = lineTo ? Field<POINT>(record, 8) : POINT{0, 0};
        // What the line needs of the device context, read under one lock; the pen copied only
        // when it is not the one of the lines gathered.
        POINT from{0, 0};
        XFORM transform;
        bool drawn, samePen, sameClip;
        std::optional<SPen> pen;
        {
            std::lock_guard lock(m_d->Mutex());
            from = m_d->m_position;
            // The record is not played into the device context, so the position is moved here,
            // also for a null pen; the next LineTo starts from it.
            if (lineTo) m_d->MoveTo(to.x, to.y);
            const SPen& current = m_d->Pen();
            drawn = current.style != PS_NULL;
            samePen = m_stroke && SamePen(*m_stroke, current);
            // A batch that goes on with the same pen copies nothing, which spares the dash vector.
            if (drawn && !samePen) pen = current;
            transform = m_d->Transform();
            sameClip = m_d->ClipRegion() == m_clip;
        }
        // True although nothing is drawn: the record is dealt with and must not be played as well.
        if (!drawn) return true;
        const double scale = Scale(transform);
        // The scale belongs to the batch because a geometric pen's width depends on it.
        if (!samePen || m_strokeScale != scale || !sameClip)
        {
            // No copy was made when the pen is unchanged and only scale or clip differ. It has to
            // be taken from m_stroke now, as Flush empties that.
            if (!pen) pen = *m_stroke;
            Flush();
            // After Flush, never before: Begin may pop the old clip with cairo_restore, which
            // would otherwise hit the state saved for the lines. The state saved here is popped by
            // the next Flush.
            Begin();
            SetPen(*pen, scale);
            cairo_new_path(m_cr);
            m_stroke = std::move(pen);
            m_strokeScale = scale;
        }
        // Cairo transforms points as they are added, so lines under different offsets can share
        // one path.
        World(transform, true);
        // Every LineTo is a subpath of its own, so its ends get caps and its dashes start anew;
        // the points inside a polyline are joined.
        if (lineTo)
            cairo_move_to(m_cr, from.x, from.y), cairo_line_to(m_cr, to.x, to.y);
        else
            Points(m_cr, record, false);
        return true;
    }

    static bool SamePen(const SPen& a, const SPen& b)
    {
        return a.style == b.style && a.geometric == b.geometric && a.extended == b.extended &&
               a.width == b.width && a.colour == b.colour && a.endCap == b.endCap && a.join == b.join &&
               a.user == b.user;
    }

    // Strokes the lines gathered (pen widths are pixels of the page).
    void Flush()
    {
        if (!m_stroke) return;
        // The path is already fixed on the page, so changing the matrix now affects the pen alone:
        // its width and dashes count in page pixels.
        cairo_set_matrix(m_cr, &m_base);
        cairo_stroke(m_cr);
        cairo_restore(m_cr);
        m_stroke.reset();
    }

    // Draws a record that draws; false for every other record.
    bool Shape(const ENHMETARECORD* record)
    {
        auto point = [&](size_t at) { return Field<POINT>(record, at); };
        auto box = [&] { return Field<RECT>(record, 8); };
        switch (record->iType)
        {
        case EMR_POLYGON16:
        case EMR_POLYGON:
            // Flushing first keeps the earlier lines beneath this shape and pops their saved
            // state, which Begin relies on.
            Flush();
            Paint([&](cairo_t* cr) { Points(cr, record, true); }, true);
            return true;
        case EMR_RECTANGLE:
        {
            Flush();
            const RECT r = box();
            Paint([&](cairo_t* cr)
                  { cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top); },
                  true);
            return true;
        }
        case EMR_ELLIPSE:
        case EMR_ARC:
        {
            Flush();
            const RECT r = box();
            const double cx = (r.left + (double)r.right) / 2, cy = (r.top + (double)r.bottom) / 2;
            const double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
            // A flat box has no ellipse to draw, and the arc below divides by both radii.
            if (rx == 0 || ry == 0) return true;
            double a0 = 0, sweep = 2 * M_PI;
            if (record->iType == EMR_ARC)
            {
                const POINT s = point(24), e = point(32);
                // The y difference is turned round so that angles grow counter-clockwise, and
                // dividing by the radii turns the ellipse into a circle. With the centre at (50,
                // 50) and radii of 50, the point (100, 50) gives 0 and (50, 0) gives 90 degrees.
                a0 = std::atan2((cy - s.y) / ry, (s.x - cx) / rx);
                const double a1 = std::atan2((cy - e.y) / ry, (e.x - cx) / rx);
                // Brings the difference into 0 up to a full turn: from 90 to 0 degrees is -90,
                // which becomes 270.
                sweep = std::fmod(std::fmod(a1 - a0, 2 * M_PI) + 2 * M_PI, 2 * M_PI);
                if (s.x == e.x && s.y == e.y) sweep = 2 * M_PI;
                if (GetArcDirection(m_dc) == AD_CLOCKWISE) sweep -= 2 * M_PI;
            }
            Paint(
                [&](cairo_t* cr)
                {
                    // cairo's angles grow clockwise on the page.
                    CRasteriser::EllipseArc(cr, cx, cy, rx, ry, -a0, -a0 - sweep, sweep >= 0);
                    if (record->iType == EMR_ELLIPSE) cairo_close_path(cr);
                },
                record->iType == EMR_ELLIPSE);
            return true;
        }
        case EMR_SETPIXELV:
        {
            const POINT p = point(8);
            const COLORREF colour = Field<COLORREF>(record, 16);
            Flush();
            Begin();
            World();
            cairo_rectangle(m_cr, p.x, p.y, 1, 1);
            SetColour(m_cr, colour);
            cairo_fill(m_cr);
            cairo_restore(m_cr);
            return true;
        }
        case EMR_STRETCHDIBITS:
            Flush();
            // The record goes along as well because the bitmap's header and bits lie at offsets
            // from its start.
            Picture(Field<EMRSTRETCHDIBITS>(record, 0), record);
            return true;
        case EMR_EXTTEXTOUTW:
            Flush();
            Text(record);
            return true;
        default:
            return false;
        }
    }

    // Whether the clip set on the page is the device context's.
    bool SameClip()
    {
        std::lock_guard lock(m_d->Mutex());
        return m_d->ClipRegion() == m_clip;
    }

    // Starts a drawing: device pixels, inside the clip region. The clip stays set on the page
    // while the device context's is the same.
    void Begin()
    {
        // The clip comes before the save, so its own state lies underneath and survives the
        // cairo_restore that ends the drawing.
        Clip();
        cairo_save(m_cr);
        cairo_set_matrix(m_cr, &m_base);
    }

    // Sets the device context's clip on the page when it is not the one set.
    void Clip()
    {
        if (!SameClip())
        {
            // Within one state a cairo clip can only shrink, so the old one is dropped by going
            // back to the state before it.
            if (m_clipped) cairo_restore(m_cr);
            m_clipped = false;
            {
                std::lock_guard lock(m_d->Mutex());
                m_clip = m_d->ClipRegion();
            }
            // Without a region the page stays unclipped and no state is saved.
            if (m_clip)
            {
                cairo_save(m_cr);
                m_clipped = true;
                cairo_set_matrix(m_cr, &m_base);
                // The rectangles go into one path, as clipping to them one after another would
                // leave just their overlap. A region without rectangles gives an empty path, which
                // hides everything.
                for (const RECT& r : m_clip->Rectangles())
                    cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
                cairo_clip(m_cr);
            }
        }
    }

    // The page mapping of the page's drawing; false for every other record.
    bool Mapping(const ENHMETARECORD* record)
    {
        // The origin and extent records alike hold two 32-bit values at offset 8, so one read
        // serves the four cases.
        const POINT p = Field<POINT>(record, 8);
        switch (record->iType)
        {
        case EMR_SETWINDOWORGEX:
            // The result of the call is dropped: true says that the record was taken here.
            return SetWindowOrgEx(m_dc, p.x, p.y, nullptr), true;
        case EMR_SETVIEWPORTORGEX:
            return SetViewportOrgEx(m_dc, p.x, p.y, nullptr), true;
        case EMR_SETWINDOWEXTEX:
            return SetWindowExtEx(m_dc, p.x, p.y, nullptr), true;
        case EMR_SETVIEWPORTEXTEX:
            return SetViewportExtEx(m_dc, p.x, p.y, nullptr), true;
        default:
            return false;
        }
    }

    // The world transform followed by the page mapping.
    XFORM Ukupno()
    {
        std::lock_guard lock(m_d->Mutex());
        return m_d->Transform();
    }

    // Logical coordinates: the world transform and the page mapping in front of the pixels. With
    // kept, a transform that is already the page's is not set again.
    void World(bool kept = false) { World(Ukupno(), kept); }
    void World(const XFORM& x, bool kept = false)
    {
        cairo_matrix_t world, result;
        cairo_matrix_init(&world, x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
        // Cairo applies the first factor first: logical to page pixels, then to points. With eM11
        // = 2, eDx = 50 and a base scale of 0.5 without origin, x = 10 becomes pixel 70 and then
        // 35 points.
        cairo_matrix_multiply(&result, &world, &m_base);
        if (kept)
        {
            cairo_matrix_t now;
            cairo_get_matrix(m_cr, &now);
            // An exact comparison of the bytes; a needless difference costs no more than setting
            // the matrix again.
            if (std::memcmp(&now, &result, sizeof now) == 0) return;
        }
        cairo_set_matrix(m_cr, &result);
    }

    double WorldScale() { return Scale(Ukupno()); }
    static double Scale(const XFORM& x)
    {
        // The root of the area factor, one number for both axes: stretched 2 across and 8 down
        // gives 4. The absolute value keeps it usable when an axis is mirrored.
        return std::sqrt(std::fabs((double)x.eM11 * x.eM22 - (double)x.eM12 * x.eM21));
    }

    // The brush as the source of a fill (in device pixels); false when the fill draws nothing.
    bool BrushSource(const SBrush& brush, COLORREF text, COLORREF background, int mode, int rop)
    {
        if (brush.style == BS_SOLID)
        {
            SetColour(m_cr, brush.colour);
            return true;
        }
        // A null brush ends here, so Paint goes straight on to the pen.
        if (brush.style != BS_HATCHED && (brush.style != BS_PATTERN || !brush.pattern)) return false;
        const bool mono = brush.style == BS_PATTERN && brush.pattern->Format() == EFormat::Mono;
        // The labelled hatch: its mask pass draws nothing, its merge pass the 1 bits alone.
        if (mono && rop == R2_MASKPEN) return false;
        const bool bitsAlone = mono && rop == R2_MERGEPEN;
        // Hatches repeat every 8 pixels; a pattern repeats at its own size.
        const int w = brush.pattern ? brush.pattern->Width() : 8,
                  h = brush.pattern ? brush.pattern->Height() : 8;
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        const CPaint paint = CPaint::Brush(brush, text, background, mode, EFormat::Rgb24);
        if (brush.pattern) brush.pattern->BeginDirect();
        cairo_surface_flush(tile);
        unsigned char* data = cairo_image_surface_get_data(tile);
        const int stride = cairo_image_surface_get_stride(tile);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Pixels are either opaque or wholly transparent, so where the brush leaves a gap
                // the page shows through. The background's red and blue are swapped because cairo
                // keeps red in the higher byte.
                uint32_t value = 0;
                bool on;
                if (bitsAlone)
                    on = brush.pattern->Bit(x, y), value = SwapRedBlue(background & 0xFFFFFF);
                else
                    on = paint.At(x, y, value);
                ((uint32_t*)(data + (ptrdiff_t)y * stride))[x] = on ? 0xFF000000u | value : 0;
            }
        cairo_surface_mark_dirty(tile);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        // Cairo ties a pattern to the matrix in force when it is set. Paint calls this right after
        // Begin, under m_base, so one tile pixel covers one page pixel and the later World does
        // not stretch it.
        cairo_set_source(m_cr, pattern);
        // The context holds its own references, so the pattern and the tile can be released here.
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(tile);
        return true;
    }

    void SetPen(const SPen& pen, double scale)
    {
        SetColour(m_cr, pen.colour);
        // A geometric pen follows the drawing's scale but not below one page pixel: width 3 at
        // scale 0.2 would be 0.6 and becomes 1.
        cairo_set_line_width(m_cr, pen.geometric ? std::max(1.0, pen.width * scale) : 1.0);
        SetCairoEnds(m_cr, pen);
        std::vector<double> dashes;
        // Lengths of dash and gap in turn, in page pixels. The fixed styles ignore the scale; the
        // user's entries follow it for geometric pens, so 5 at scale 2 becomes 10.
        switch (pen.style)
        {
        case PS_DASH:
            dashes = {18, 6};
            break;
        case PS_DOT:
            dashes = {3, 3};
            break;
        case PS_DASHDOT:
            dashes = {9, 6, 3, 6};
            break;
        case PS_DASHDOTDOT:
            dashes = {9, 3, 3, 3, 3, 3};
            break;
        case PS_USERSTYLE:
            for (DWORD entry : pen.user)
                dashes.push_back(entry * (pen.geometric ? scale : 1.0));
            break;
        default:
            break;
        }
        // A solid pen leaves the list empty, and a count of 0 switches dashing off.
        cairo_set_dash(m_cr, dashes.data(), (int)dashes.size(), 0);
    }

    // Fills the path with the brush (when asked) and strokes it with the pen.
    void Paint(const std::function<void(cairo_t*)>& path, bool fill)
    {
        const std::shared_ptr<CDeviceContext>& d = m_d;
        SPen pen;
        SBrush brush;
        COLORREF text, background;
        int mode, rop, fillMode;
        {
            // The state is copied in one go; WorldScale and Begin take the same lock themselves,
            // so they come after this block.
            std::lock_guard lock(d->Mutex());
            pen = d->Pen(), brush = d->Brush();
            text = d->m_textColour, background = d->m_bkColour;
            mode = d->m_bkMode, rop = d->m_rop2, fillMode = d->m_fillMode;
        }
        const double scale = WorldScale();
        Begin();
        // The brush is set before World, while the matrix still counts page pixels.
        if (fill && BrushSource(brush, text, background, mode, rop))
        {
            World();
            cairo_new_path(m_cr);
            path(m_cr);
            cairo_set_fill_rule(m_cr,
                                fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(m_cr);
        }
        if (pen.style != PS_NULL)
        {
            World();
            cairo_new_path(m_cr);
            // Built a second time because cairo_fill uses up the path, so the callback must give
            // the same path when called again.
            path(m_cr);
            // Pen widths are pixels of the page.
            cairo_set_matrix(m_cr, &m_base);
            SetPen(pen, scale);
            cairo_stroke(m_cr);
        }
        cairo_restore(m_cr);
    }

    void Picture(const EMRSTRETCHDIBITS& r, const ENHMETARECORD* record)
    {
        // Copying the header into 32-bit words aligns it for the reader. The size is rounded up
        // and two zero words are added: 41 bytes make 11 + 2 = 13 words.
        std::vector<uint32_t> buffer((r.cbBmiSrc + 3) / 4 + 2, 0);
        std::memcpy(buffer.data(), (const BYTE*)record + r.offBmiSrc, r.cbBmiSrc);
        CDibFormat format;
        // An unreadable format or a source without positive width and height draws nothing.
        if (!format.Read((const BITMAPINFO*)buffer.data(), r.iUsageSrc) || r.cxSrc <= 0 || r.cySrc <= 0)
            return;
        cairo_surface_t* picture =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, format.Width(), format.Height());
        cairo_surface_flush(picture);
        unsigned char* data = cairo_image_surface_get_data(picture);
        const int stride = cairo_image_surface_get_stride(picture);
        // Rows are stored in the bitmap's own order, and SurfaceRow gives the place of each in the
        // picture, whose row 0 is the top.
        for (int row = 0; row < format.Height(); ++row)
        {
            const BYTE* from = (const BYTE*)record + r.offBitsSrc + format.Size(row);
            uint32_t* to = (uint32_t*)(data + (ptrdiff_t)format.SurfaceRow(row) * stride);
            for (int x = 0; x < format.Width(); ++x)
                to[x] = format.Get(from, x);
        }
        cairo_surface_mark_dirty(picture);
        // In a bottom-up bitmap ySrc counts from the bottom: of 100 rows, 30 from ySrc = 10 start
        // at row 100 - 10 - 30 = 60 from the top.
        const double top = format.SurfaceRow(0) == 0 ? r.ySrc : (double)format.Height() - r.ySrc - r.cySrc;
        Begin();
        World();
        cairo_rectangle(m_cr, r.xDest, r.yDest, r.cxDest, r.cyDest);
        // Painting would show the whole picture, so it is cut to the destination; the
        // cairo_restore below lifts the cut.
        cairo_clip(m_cr);
        cairo_translate(m_cr, r.xDest, r.yDest);
        // From here one unit is one source pixel, and the offset in the next step brings the
        // source's corner to the destination's.
        cairo_scale(m_cr, (double)r.cxDest / r.cxSrc, (double)r.cyDest / r.cySrc);
        cairo_set_source_surface(m_cr, picture, -(double)r.xSrc, -top);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
        cairo_surface_destroy(picture);
    }

    void Text(const ENHMETARECORD* record)
    {
        const EMRTEXT t = Field<EMRTEXT>(record, offsetof(EMREXTTEXTOUTW, emrtext));
        std::u16string& units = m_units;
        std::vector<int>& dx = m_dx;
        units.assign(t.nChars, 0);
        dx.resize(t.nChars);
        for (DWORD i = 0; i < t.nChars; ++i)
        {
            // Both offsets count from the start of the record; a character takes 2 bytes there and
            // an advance 4.
            units[i] = Field<char16_t>(record, t.offString + 2 * (size_t)i);
            dx[i] = Field<int32_t>(record, t.offDx + 4 * (size_t)i);
        }
        // One advance for each character: a pair of code units adds theirs.
        const std::wstring text = os::Utf16ToWide(units);
        std::vector<int>& advances = m_advances;
        advances.clear();
        // A letter followed by a surrogate pair with advances 10, 12 and 0 gives 10 and 12. A low
        // surrogate without a high one before it counts as a character.
        for (size_t i = 0; i < units.size(); ++i)
            if (units[i] >= 0xDC00 && units[i] < 0xE000 && i > 0 && units[i - 1] >= 0xD800 &&
                units[i - 1] < 0xDC00)
                advances.back() += dx[i];
            else
                advances.push_back(dx[i]);
        // LayoutText gets one advance for each character, so the count is made to match the
        // converted text; added ones are 0.
        advances.resize(text.size());
        LOGFONTW font{};
        // The font is the one that played records selected into the device context.
        GetObjectW(GetCurrentObject(m_dc, OBJ_FONT), sizeof font, &font);
        // The text's state read under one lock.
        UINT align;
        COLORREF colour, background;
        bool opaque, sameClip;
        XFORM transform;
        {
            std::lock_guard lock(m_d->Mutex());
            align = m_d->m_textAlign;
            colour = m_d->m_textColour, background = m_d->m_bkColour;
            opaque = m_d->m_bkMode == OPAQUE;
            transform = m_d->Transform();
            sameClip = m_d->ClipRegion() == m_clip;
        }
        STextRun& run = m_run;
        // Within a pixel of their places the glyphs keep the font's own spacing: the page then
        // holds the text as one run, not a correction between every two glyphs.
        LayoutText(font, text.c_str(), (int)text.size(), advances.data(), run, true);
        const TEXTMETRICW& tm = run.metrics;
        // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the masked
        // values are compared whole instead of testing single bits.
        const UINT horizontal = align & TA_CENTER, vertical = align & TA_BASELINE;
        const double ou = horizontal == TA_CENTER  ? -run.width / 2.0
                          : horizontal == TA_RIGHT ? -run.width
                                                   : 0;
        // The way from the reference point down to the baseline: with ascent 12 and descent 3 it
        // is 12 for top, -3 for bottom and 0 for baseline alignment.
        const double ov = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -tm.tmDescent : tm.tmAscent;
        const RECT& r = t.rcl;
        // Text with a clip of its own or turned text needs a saved state and takes the longer way
        // below.
        if (!(t.fOptions & ETO_CLIPPED) && font.lfEscapement == 0)
        {
            // Drawn in the page's own state, the glyphs placed at the text's origin: the
            // transform stays from text to text, and cairo keeps the font it made for it.
            if (!sameClip) Clip();
            World(transform, true);
            // ETO_OPAQUE fills the record's rectangle, while the opaque background mode fills the
            // box of the text itself; both may apply, and both lie under the glyphs.
            if (t.fOptions & ETO_OPAQUE)
            {
                cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
                SetColour(m_cr, background);
                cairo_fill(m_cr);
            }
            const double x = t.ptlReference.x + ou, y = t.ptlReference.y + ov;
            if (opaque)
            {
                cairo_rectangle(m_cr, x, y - tm.tmAscent, run.width, tm.tmHeight);
                SetColour(m_cr, background);
                cairo_fill(m_cr);
            }
            // The colour and matrix set here stay on the page. Drawings that follow set their own,
            // so nothing is restored.
            SetColour(m_cr, colour);
            ShowGlyphs(m_cr, font, run, text.c_str(), x, y);
            if (font.lfUnderline && run.width > 0)
            {
                cairo_rectangle(m_cr, x, y + run.underline, run.width, run.underlineThickness);
                cairo_fill(m_cr);
            }
            return;
        }
        Begin();
        World();
        // Filled before the rotation, so this rectangle stays upright while the text turns.
        if (t.fOptions & ETO_OPAQUE)
        {
            cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            SetColour(m_cr, background);
            cairo_fill(m_cr);
        }
        if (t.fOptions & ETO_CLIPPED)
        {
            cairo_rectangle(m_cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            cairo_clip(m_cr);
        }
        cairo_translate(m_cr, t.ptlReference.x, t.ptlReference.y);
        // The escapement is in tenths of a degree, counter-clockwise, whereas cairo turns
        // clockwise on a page whose y grows downwards: 900 becomes -90 degrees, text running
        // upwards.
        cairo_rotate(m_cr, -font.lfEscapement / 10.0 * M_PI / 180);
        // After the rotation, so the alignment shifts the text along its turned baseline.
        cairo_translate(m_cr, ou, ov);
        if (opaque)
        {
            cairo_rectangle(m_cr, 0, -tm.tmAscent, run.width, tm.tmHeight);
            SetColour(m_cr, background);
            cairo_fill(m_cr);
        }
        SetColour(m_cr, colour);
        ShowGlyphs(m_cr, font, run, text.c_str());
        if (font.lfUnderline && run.width > 0)
        {
            cairo_rectangle(m_cr, 0, run.underline, run.width, run.underlineThickness);
            cairo_fill(m_cr);
        }
        cairo_restore(m_cr);
    }

    cairo_t* m_cr;
    // Page pixels to PDF points, with the page's origin.
    cairo_matrix_t m_base;
    HDC m_dc;
    // The object behind m_dc, for reading its state directly under its lock.
    std::shared_ptr<CDeviceContext> m_d;
    std::vector<HGDIOBJ> m_objects;
    // The clip set on the page (m_clipped: a saved state holds it).
    std::optional<CRegion> m_clip;
    bool m_clipped = false;
    // The pen of the lines gathered into the current path, while there are any.
    std::optional<SPen> m_stroke;
    // Belongs to m_stroke and has a meaning only while that is set.
    double m_strokeScale = 0;
    // A text's buffers, kept from text to text.
    std::u16string m_units;
    std::vector<int> m_dx, m_advances;
    STextRun m_run;
};
} // namespace

// Stores the values and touches no file; the size is in pixels at the given dpi.
CPdfDocument::CPdfDocument(std::string path, int width, int height, int dpi)
    : m_path(std::move(path)), m_width(width), m_height(height), m_dpi(dpi)
{
}

CPdfDocument::~CPdfDocument()
{
    Abort();
}

bool CPdfDocument::Start()
{
    // Starting again discards a document that was not finished.
    Abort();
    if (!os::CanReplaceByRename(m_path)) return false;
    // Next to the target, so the final rename stays within one directory.
    m_temporary = m_path + ".tmp";
    // PDF sizes are in points: 4960 pixels at 600 dpi make 595.2.
    const double points = 72.0 / m_dpi;
    m_surface = cairo_pdf_surface_create(m_temporary.c_str(), m_width * points, m_height * points);
    // Cairo returns a surface object even when it fails, so the status decides, and Abort has to
    // release that object too.
    if (cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS) return true;
    Abort();
    return false;
}

bool CPdfDocument::AddPage(const std::vector<BYTE>& image, POINT origin)
{
    std::string why;
    // Draw walks the records by their own sizes and offsets, so the image is checked before a page
    // is begun.
    if (!m_surface || !CheckEmfImage(image.data(), image.size(), why)) return false;
    cairo_t* cr = cairo_create(m_surface);
    {
        // The inner block ends the drawer before cairo_show_page, so the last lines are stroked
        // and its clip is lifted while the page is still open.
        CPageDrawer drawer(cr, 72.0 / m_dpi, origin);
        drawer.Draw(image);
    }
    cairo_show_page(cr);
    // An error sticks to a cairo context, so this one check covers the drawing of the whole page.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn;
}

bool CPdfDocument::Finish()
{
    if (!m_surface) return false;
    cairo_surface_finish(m_surface);
    // Finishing writes out the rest of the PDF, so the status is read after it and before the
    // surface is destroyed.
    const bool written = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    // The target is replaced only by a completely written file; on a failure it is left as it was
    // and the temporary one goes.
    if (written && std::rename(m_temporary.c_str(), m_path.c_str()) == 0) return true;
    std::remove(m_temporary.c_str());
    return false;
}

void CPdfDocument::Abort()
{
    // Finish leaves no surface behind, so a later Abort, also the destructor's, does nothing to
    // the finished file.
    if (!m_surface) return;
    cairo_surface_finish(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    std::remove(m_temporary.c_str());
}
} // namespace gfx
