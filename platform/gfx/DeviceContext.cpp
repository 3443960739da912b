/*
 * Turns drawing calls in logical coordinates into pixels of the selected bitmap. Each call maps
 * its points to the device, logs itself if logging is on, and then takes one of two ways: cairo
 * draws directly where a plain copy onto a 24-bit surface with a rectangular clip is enough, and
 * otherwise a coverage mask goes to CCompositor with the raster operation. Shapes under a scaling
 * or shifting transform map their corners and call themselves again with the transform switched
 * off; turned ones become polygons. The effective clip and the cairo context are cached and must
 * be dropped when the surface changes.
 */
#include "gfx/DeviceContext.h"
#include "gfx/EmfRecorder.h"
#include "gfx/Fonts.h"
#include "gfx/PdfDocument.h"

#include <algorithm>
#include <cmath>

namespace gfx
{
namespace
{
// Pen() and Brush() return these when no object is held, so their callers get a usable reference
// without a null test.
const SPen kNullPen = MakePen(PS_NULL, 0);
const SBrush kNullBrush = MakeBrush(BS_NULL, 0);

// The dashes and gaps of the styled cosmetic pens, in pixels.
std::vector<int> CosmeticRuns(const SPen& pen)
{
    // Lengths alternate between dash and gap, starting with a dash. An empty list means an
    // unbroken line, which Stroke relies on to decide whether there are gaps to paint.
    switch (pen.style)
    {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    case PS_USERSTYLE:
        return std::vector<int>(pen.user.begin(), pen.user.end());
    default:
        return {};
    }
}

// A coordinate rounded into the range drawing works in.
LONG Clamped(double v)
{
    // The clamp comes before the conversion, since lround has no defined result for a value out of
    // range. 1e9 also stays well below the 32-bit limit of 2147483647, which leaves room for
    // adding margins.
    return (LONG)std::lround(std::clamp(v, -1e9, 1e9));
}

RECT Normalized(int left, int top, int right, int bottom)
{
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Rectangles that do not meet give a reversed result: [0, 10) and [20, 30) yield left 20, right
// 10. Callers either test for this or pass it to loops that then do nothing.
RECT Intersection(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

void AddRectangle(CCoverageMask& mask, const RECT& rect, const RECT& bounds)
{
    // Cutting to the bounds first limits the spans to visible rows, however large the rectangle
    // is. A reversed result adds no spans.
    RECT r = Intersection(rect, bounds);
    for (int y = r.top; y < r.bottom; ++y)
        mask.Add(y, r.left, r.right);
}

// The box of the points widened by the margin.
RECT PointsBox(const POINT* points, int count, double margin)
{
    // Needs at least one point. Right and bottom are exclusive, hence the extra 1: x from 2 to 8
    // with margin 1.5 gives floor(0.5) = 0 and ceil(9.5) + 1 = 11.
    double left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (int i = 1; i < count; ++i)
    {
        left = std::min<double>(left, points[i].x), right = std::max<double>(right, points[i].x);
        top = std::min<double>(top, points[i].y), bottom = std::max<double>(bottom, points[i].y);
    }
    auto clamp = [](double v) { return (LONG)std::clamp(v, -1e9, 1e9); };
    return RECT{clamp(std::floor(left - margin)), clamp(std::floor(top - margin)),
                clamp(std::ceil(right + margin) + 1), clamp(std::ceil(bottom + margin) + 1)};
}
} // namespace

// One level of Save. The shared pointers keep the pen and brush objects alive while the level
// exists, even if their handles are deleted meanwhile. The bitmap is not part of it, so Restore
// leaves the surface alone.
struct CDeviceContext::SSaved
{
    HGDIOBJ pen, brush, font;
    std::shared_ptr<SObject> penObject, brushObject;
    int bkMode;
    COLORREF bkColour, textColour;
    int rop2, fillMode, arcDirection, stretchMode;
    UINT textAlign;
    POINT position;
    std::optional<CRegion> clip;
    int graphicsMode;
    XFORM xform;
    int mapMode;
    POINT windowOrg, viewportOrg;
    SIZE windowExt, viewportExt;
};

int CDeviceContext::Save()
{
    // The values are matched to SSaved's fields by position. A field added or moved there needs
    // the same change here and in Restore; neighbours of one type would otherwise swap without a
    // compile error.
    m_saved.push_back(SSaved{m_pen,          m_brush,       m_font,       m_penObject, m_brushObject,
                             m_bkMode,       m_bkColour,    m_textColour, m_rop2,      m_fillMode,
                             m_arcDirection, m_stretchMode, m_textAlign,  m_position,  m_clip,
                             m_graphicsMode, m_xform,       m_mapMode,    m_windowOrg, m_viewportOrg,
                             m_windowExt,    m_viewportExt});
    return (int)m_saved.size();
}

int CDeviceContext::SaveLevel() const
{
    return (int)m_saved.size();
}

bool CDeviceContext::Restore(int level)
{
    // A positive level is the number Save returned, a negative one counts back from the newest.
    // With three levels saved, -1 gives index 2 and 1 gives index 0; 0 is refused.
    const int64_t index = level < 0 ? (int64_t)m_saved.size() + level : (int64_t)level - 1;
    if (level == 0 || index < 0 || index >= (int64_t)m_saved.size()) return false;
    SSaved& s = m_saved[(size_t)index];
    m_pen = s.pen, m_brush = s.brush, m_font = s.font;
    m_penObject = s.penObject, m_brushObject = s.brushObject;
    m_bkMode = s.bkMode, m_bkColour = s.bkColour, m_textColour = s.textColour;
    m_rop2 = s.rop2, m_fillMode = s.fillMode, m_arcDirection = s.arcDirection, m_stretchMode = s.stretchMode;
    m_textAlign = s.textAlign, m_position = s.position;
    m_clip = s.clip;
    // The cached intersection belongs to the clip just replaced, so Clip() has to work it out
    // again.
    m_effectiveClip.reset();
    m_graphicsMode = s.graphicsMode, m_xform = s.xform, m_mapMode = s.mapMode;
    m_windowOrg = s.windowOrg, m_viewportOrg = s.viewportOrg;
    m_windowExt = s.windowExt, m_viewportExt = s.viewportExt;
    // Drops the restored level and all newer ones. It must come last, because s refers to an
    // element that this removes.
    m_saved.resize((size_t)index);
    return true;
}

// A new context starts with the stock black pen, the stock white brush and the default bitmap, so
// m_surface is set from the beginning. m_font stays null, which stands for the default font.
CDeviceContext::CDeviceContext()
    : m_pen(CHandleTable::Stock(BLACK_PEN)), m_brush(CHandleTable::Stock(WHITE_BRUSH)), m_font(nullptr),
      m_bitmap(CHandleTable::DefaultBitmap())
{
    CHandleTable& table = CHandleTable::Instance();
    m_penObject = table.Find(m_pen);
    m_brushObject = table.Find(m_brush);
    m_bitmapObject = table.Find(m_bitmap);
    m_surface = std::get<std::shared_ptr<CSurface>>(m_bitmapObject->data);
}

CDeviceContext::~CDeviceContext()
{
    // Gives the bitmap free, so that another context can select it.
    ReleaseBitmap();
    if (m_cairo) cairo_destroy(m_cairo);
}

void CDeviceContext::ReleaseBitmap()
{
    // selectedInto belongs to an object other contexts may look at too, so it is changed under the
    // table's mutex. Stock bitmaps carry no owner and are left alone.
    std::lock_guard lock(CHandleTable::Instance().Mutex());
    if (m_bitmapObject && !m_bitmapObject->stock) m_bitmapObject->selectedInto = nullptr;
}

// Returns the handle replaced, or null when the type cannot be selected or the bitmap is in use by
// another context; nothing has changed in those cases.
HGDIOBJ CDeviceContext::Select(HGDIOBJ handle, const std::shared_ptr<SObject>& object)
{
    HGDIOBJ previous = nullptr;
    switch (object->type)
    {
    case OBJ_PEN:
        previous = m_pen, m_pen = handle, m_penObject = object;
        break;
    case OBJ_BRUSH:
        previous = m_brush, m_brush = handle, m_brushObject = object;
        break;
    case OBJ_FONT:
        // A null m_font is reported as the default font's handle, so that the caller can select it
        // back later.
        previous = m_font ? m_font : CHandleTable::DefaultFont(), m_font = handle;
        break;
    case OBJ_BITMAP:
    {
        std::lock_guard lock(CHandleTable::Instance().Mutex());
        // A bitmap that is not stock can be in one context at a time; selecting it again into the
        // context that holds it is allowed.
        if (!object->stock && object->selectedInto && object->selectedInto != m_handle) return nullptr;
        // The old bitmap is released before the new one is claimed. When both are the same object,
        // the reverse order would leave it without an owner although it is still selected.
        if (!m_bitmapObject->stock) m_bitmapObject->selectedInto = nullptr;
        if (!object->stock) object->selectedInto = m_handle;
        previous = m_bitmap, m_bitmap = handle, m_bitmapObject = object;
        m_surface = std::get<std::shared_ptr<CSurface>>(object->data);
        // The clip was cut to the old surface's size, and the cairo context draws on the old
        // surface; both are made anew at their next use.
        m_effectiveClip.reset();
        if (m_cairo) cairo_destroy(m_cairo), m_cairo = nullptr;
        break;
    }
    default:
        return nullptr;
    }
    return previous;
}

HGDIOBJ CDeviceContext::Current(UINT type) const
{
    switch (type)
    {
    case OBJ_PEN:
        return m_pen;
    case OBJ_BRUSH:
        return m_brush;
    case OBJ_FONT:
        return m_font;
    case OBJ_BITMAP:
        return m_bitmap;
    default:
        return nullptr;
    }
}

// The scaled pen lives in m_scaledPen, which the next call overwrites, so a returned reference
// must not be relied on across another call that may change the mapping or the pen.
const SPen& CDeviceContext::Pen() const
{
    const SPen& pen = m_penObject ? std::get<SPen>(m_penObject->data) : kNullPen;
    if (m_mapMode != MM_ANISOTROPIC || !pen.geometric || !m_windowExt.cx || !m_windowExt.cy) return pen;
    // A wide pen's width is in logical units.
    const double scale = std::sqrt(
        std::fabs((double)m_viewportExt.cx / m_windowExt.cx * ((double)m_viewportExt.cy / m_windowExt.cy)));
    // A pen has one width but the axes may scale differently, so the factor is the geometric mean:
    // scales of 4 and 1 give sqrt(4) = 2, and width 3 becomes 6. The width does not fall below 1.
    m_scaledPen = pen;
    m_scaledPen.width = std::max(1, (int)std::lround(pen.width * scale));
    return m_scaledPen;
}

const SBrush& CDeviceContext::Brush() const
{
    return m_brushObject ? std::get<SBrush>(m_brushObject->data) : kNullBrush;
}

// The region is copied and used in device pixels. Null removes the clip; otherwise the type
// returned is that of the region after cutting to the surface, so a region wholly outside counts
// as empty.
int CDeviceContext::SelectClip(const CRegion* region)
{
    if (region)
        m_clip = *region;
    else
        m_clip.reset();
    m_effectiveClip.reset();
    return region ? Clip().Type() : SIMPLEREGION;
}

// Works out the clip at first use and keeps it. Code that changes m_clip or m_surface must reset
// m_effectiveClip, or drawing goes on with the old area.
const CRegion& CDeviceContext::Clip()
{
    if (!m_effectiveClip)
    {
        CRegion whole = CRegion::Rectangle(RECT{0, 0, m_surface->Width(), m_surface->Height()});
        m_effectiveClip = m_clip ? CRegion::Intersect(whole, *m_clip) : whole;
    }
    return *m_effectiveClip;
}

RECT CDeviceContext::Bounds()
{
    return Clip().Box();
}

// Tells whether cairo may draw straight onto the surface. Cairo() clips to a box and does not know
// the binary raster operations, so a complex region, another operation or a monochrome surface
// needs the mask and the compositor.
bool CDeviceContext::CopyPath() const
{
    return m_rop2 == R2_COPYPEN && m_surface->Format() == EFormat::Rgb24 &&
           (!m_clip || m_clip->IsRectangle());
}

cairo_t* CDeviceContext::Cairo()
{
    if (!m_cairo)
    {
        m_cairo = cairo_create(m_surface->Cairo());
        // Without antialiasing each pixel is fully inked or not at all, as in the masks, so the
        // direct way and the mask way can agree.
        cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
    }
    const RECT& box = Clip().Box();
    // The context is reused, and cairo_clip can only narrow the current clip, so the old one is
    // removed first. A path left over from earlier drawing is dropped as well, or it would join
    // the clip rectangle.
    cairo_reset_clip(m_cairo);
    cairo_new_path(m_cairo);
    cairo_rectangle(m_cairo, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(m_cairo);
    return m_cairo;
}

CPaint CDeviceContext::PenPaint(COLORREF colour) const
{
    return CPaint::Solid(colour, m_surface->Format());
}

void CDeviceContext::SetCairoPen(cairo_t* cr, const SPen& pen) const
{
    cairo_set_source_rgb(cr, GetRValue(pen.colour) / 255.0, GetGValue(pen.colour) / 255.0,
                         GetBValue(pen.colour) / 255.0);
    cairo_set_line_width(cr, pen.width);
    SetCairoEnds(cr, pen);
    // A dash count of 0 turns dashing off, which also clears a pattern that an earlier pen left in
    // the reused context.
    std::vector<double> dashes(pen.user.begin(), pen.user.end());
    cairo_set_dash(cr, dashes.data(), pen.style == PS_USERSTYLE ? (int)dashes.size() : 0, 0);
}

// The brush is resolved at the time of the call, with the current text colour, background colour
// and background mode; a later change does not affect pixels already drawn.
void CDeviceContext::FillMask(const CCoverageMask& mask, const SBrush& brush)
{
    CPaint paint = CPaint::Brush(brush, m_textColour, m_bkColour, m_bkMode, m_surface->Format());
    CCompositor::Fill(*m_surface, mask, paint, m_rop2, Clip());
}

// Strokes the path that the callback builds. A caller that needs to know the inked pixels passes
// covered, which forces the mask way; the mask it gets back is not normalized. box must enclose
// the whole stroke, because ink outside it is lost on that way.
void CDeviceContext::StrokeWide(const std::function<void(cairo_t*)>& path, RECT box, CCoverageMask* covered)
{
    const SPen& pen = Pen();
    if (!covered && CopyPath())
    {
        cairo_t* cr = Cairo();
        path(cr);
        SetCairoPen(cr, pen);
        CRasteriser::Stroke(cr);
        return;
    }
    CCoverageMask mask;
    CRasteriser::Cairo(mask, Intersection(box, Bounds()),
                       [&](cairo_t* cr)
                       {
                           path(cr);
                           SetCairoPen(cr, pen);
                           CRasteriser::Stroke(cr);
                       });
    CCompositor::Fill(*m_surface, mask, PenPaint(pen.colour), m_rop2, Clip());
    if (covered) *covered = std::move(mask);
}

// Takes device coordinates. Pens that are not geometric are drawn as pixel lines with their dash
// pattern, geometric ones as a wide cairo path.
void CDeviceContext::Stroke(const POINT* points, int count, bool closed, bool resetStyle)
{
    const SPen& pen = Pen();
    if (pen.style == PS_NULL || count < 2) return;
    if (!pen.geometric)
    {
        m_style.runs = CosmeticRuns(pen);
        // Without the reset the dash pattern runs on from the previous line, which is how a series
        // of LineTo calls looks like one dashed line.
        if (resetStyle) m_style.position = 0;
        // Scratch masks kept from line to line.
        CCoverageMask& ink = m_ink;
        CCoverageMask& gaps = m_gaps;
        ink.Clear(), gaps.Clear();
        // In opaque mode the gaps of a styled pen show the background colour, so their pixels are
        // collected separately.
        const bool opaque = m_bkMode == OPAQUE && !m_style.runs.empty();
        const RECT bounds = Bounds();
        // A closed figure gets one more segment, and the modulo leads it back to the start: with 4
        // points i runs from 0 to 3, and the last segment joins point 3 to point 0.
        for (int i = 0; i + 1 < count + (closed ? 1 : 0); ++i)
        {
            const POINT a = points[i], b = points[(i + 1) % count];
            CRasteriser::Line(ink, opaque ? &gaps : nullptr, a.x, a.y, b.x, b.y, &m_style, bounds);
        }
        // The pixels of one segment are covered once already; segments may meet or cross.
        const bool single = count == 2 && !closed;
        // A pixel met twice would get the raster operation twice; under R2_XORPEN it would vanish
        // again at every corner.
        if (!single) ink.Normalize();
        CCompositor::Fill(*m_surface, ink, PenPaint(pen.colour), m_rop2, Clip());
        if (opaque)
        {
            if (!single)
            {
                // Subtract needs both masks normalized, and ink already is. Since the gaps are
                // filled after the ink, a gap of one segment would otherwise overwrite a dash of
                // another where they cross.
                gaps.Normalize();
                gaps.Subtract(ink);
            }
            CCompositor::Fill(*m_surface, gaps, PenPaint(m_bkColour), m_rop2, Clip());
        }
        return;
    }
    // A wide pen strokes the path without its zero-length pieces: a point alone draws nothing.
    std::vector<POINT> path;
    for (int i = 0; i < count; ++i)
        if (path.empty() || points[i].x != path.back().x || points[i].y != path.back().y)
            path.push_back(points[i]);
    // cairo_close_path draws the last edge itself, so a final point equal to the first would add a
    // piece without length.
    if (closed && path.size() > 1 && path.front().x == path.back().x && path.front().y == path.back().y)
        path.pop_back();
    if (path.size() < 2) return;
    // Miter joins stick out much further than half the pen width, so they get six widths: a pen of
    // 10 has a margin of 62 with miters and 12 without.
    const double margin = pen.width * (pen.join == PS_JOIN_MITER ? 6.0 : 1.0) + 2;
    StrokeWide(
        [&](cairo_t* cr)
        {
            // Whole numbers are pixel corners in cairo; the half moves the line onto the pixel
            // centres.
            cairo_move_to(cr, path[0].x + 0.5, path[0].y + 0.5);
            for (size_t i = 1; i < path.size(); ++i)
                cairo_line_to(cr, path[i].x + 0.5, path[i].y + 0.5);
            if (closed) cairo_close_path(cr);
        },
        PointsBox(path.data(), (int)path.size(), margin), nullptr);
}

// Switches the transform off for the lifetime of the object and puts it back in the destructor, on
// every way out. GM_COMPATIBLE makes Transform ignore the world matrix and MM_TEXT the extents,
// but the origins count in every mode and must be zeroed. HasTransform is then false, so a method
// that calls itself under this guard recurses just once. Coordinates must be mapped before the
// guard is created, and a pen width is no longer scaled under it.
class CDeviceContext::CPlainCoordinates
{
public:
    explicit CPlainCoordinates(CDeviceContext& dc)
        : m_dc(dc), m_mode(dc.m_graphicsMode), m_mapMode(dc.m_mapMode), m_windowOrg(dc.m_windowOrg),
          m_viewportOrg(dc.m_viewportOrg)
    {
        dc.m_graphicsMode = GM_COMPATIBLE;
        dc.m_mapMode = MM_TEXT;
        dc.m_windowOrg = dc.m_viewportOrg = POINT{0, 0};
    }
    ~CPlainCoordinates()
    {
        m_dc.m_graphicsMode = m_mode;
        m_dc.m_mapMode = m_mapMode;
        m_dc.m_windowOrg = m_windowOrg;
        m_dc.m_viewportOrg = m_viewportOrg;
    }
    CPlainCoordinates(const CPlainCoordinates&) = delete;
    CPlainCoordinates& operator=(const CPlainCoordinates&) = delete;

private:
    CDeviceContext& m_dc;
    int m_mode;
    int m_mapMode;
    POINT m_windowOrg;
    POINT m_viewportOrg;
};

POINT CDeviceContext::Device(POINT p) const
{
    double x, y;
    ToDevice(p.x, p.y, x, y);
    return POINT{Clamped(x), Clamped(y)};
}

// Without a transform the caller's own array comes back and nothing is copied. Otherwise the
// result points into device, which must be passed in empty and must outlive the use of the
// pointer.
const POINT* CDeviceContext::Device(const POINT* points, int count, std::vector<POINT>& device) const
{
    if (!HasTransform()) return points;
    for (int i = 0; i < count; ++i)
        device.push_back(Device(points[i]));
    return device.data();
}

// Maps the rectangle in place; false, with the rectangle unchanged, when the transform turns or
// shears it. Mirroring swaps the sides, so they are put in order again: 2 to 5 under a scale of -1
// becomes -5 to -2.
bool CDeviceContext::DeviceRect(RECT& rect) const
{
    if (!HasTransform()) return true;
    if (Rotated()) return false;
    const POINT a = Device({rect.left, rect.top}), b = Device({rect.right, rect.bottom});
    rect = Normalized(a.x, a.y, b.x, b.y);
    return true;
}

// True for a turn or a shear, where a rectangle no longer maps to an upright one. Scaling,
// mirroring and shifting do not count.
bool CDeviceContext::Rotated() const
{
    const XFORM m = Transform();
    return HasTransform() && (m.eM12 != 0 || m.eM21 != 0);
}

std::vector<POINT> CDeviceContext::EllipsePoints(const RECT& box, double start, double sweep) const
{
    const double cx = (box.left + (double)box.right) / 2, cy = (box.top + (double)box.bottom) / 2;
    const double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
    // About one point for every 4 units of arc, within 8 to 256: a full circle of radius 100 gives
    // 628 / 4 = 157 steps. The loop includes both ends, so a full turn ends on its starting point.
    const int steps = std::clamp((int)(std::fabs(sweep) * std::max(rx, ry) / 4), 8, 256);
    std::vector<POINT> points;
    for (int i = 0; i <= steps; ++i)
    {
        const double a = start + sweep * i / steps;
        double x, y;
        // The sine is subtracted because y grows downwards, which makes growing angles run
        // counter-clockwise before the transform is applied.
        ToDevice(cx + rx * std::cos(a), cy - ry * std::sin(a), x, y);
        points.push_back(POINT{Clamped(x), Clamped(y)});
    }
    return points;
}

// The position is kept in logical coordinates, so a transform set later still applies to it. A new
// start also begins the dash pattern anew.
void CDeviceContext::MoveTo(int x, int y)
{
    m_position = POINT{x, y};
    m_style.position = 0;
}

bool CDeviceContext::LineTo(int x, int y)
{
    const POINT points[2] = {m_position, POINT{x, y}};
    Log("LineTo", points, 2);
    std::vector<POINT> device;
    // The dash pattern is not reset here, so connected lines continue it.
    Stroke(Device(points, 2, device), 2, false, false);
    m_position = points[1];
    return true;
}

bool CDeviceContext::Polyline(const POINT* points, int count)
{
    if (!points || count < 2) return false;
    Log("Polyline", points, count);
    std::vector<POINT> device;
    Stroke(Device(points, count, device), count, false, true);
    return true;
}

bool CDeviceContext::Polygon(const POINT* points, int count)
{
    if (!points || count < 2) return false;
    Log("Polygon", points, count);
    std::vector<POINT> device;
    return PolygonDevice(Device(points, count, device), count);
}

// Takes points that are already on the device. The interior is filled first, because the outline
// has to lie on top of it.
bool CDeviceContext::PolygonDevice(const POINT* points, int count)
{
    const SBrush& brush = Brush();
    if (brush.style != BS_NULL)
    {
        if (CopyPath() && brush.style == BS_SOLID)
        {
            cairo_t* cr = Cairo();
            // The fill edges run along the given coordinates themselves, without the half pixel
            // that Stroke adds to centre its lines.
            cairo_move_to(cr, points[0].x, points[0].y);
            for (int i = 1; i < count; ++i)
                cairo_line_to(cr, points[i].x, points[i].y);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr,
                                m_fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            cairo_set_source_rgb(cr, GetRValue(brush.colour) / 255.0, GetGValue(brush.colour) / 255.0,
                                 GetBValue(brush.colour) / 255.0);
            cairo_fill(cr);
        }
        else
        {
            CCoverageMask mask;
            CRasteriser::Polygon(mask, points, &count, 1, m_fillMode, Bounds());
            FillMask(mask, brush);
        }
    }
    Stroke(points, count, true, true);
    return true;
}

bool CDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    if (HasTransform())
    {
        const POINT corners[4] = {Device({left, top}), Device({right, top}), Device({right, bottom}),
                                  Device({left, bottom})};
        // A turned rectangle cannot be described by two corners, so it is drawn as a polygon of
        // four.
        if (Rotated())
        {
            Log("Rectangle", corners, 4);
            return PolygonDevice(corners, 4);
        }
        // The corners are on the device now; under the guard the second call takes them as they
        // are.
        CPlainCoordinates plain(*this);
        return Rectangle(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    const RECT box = Normalized(left, top, right, bottom);
    const POINT corners[4] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    Log("Rectangle", corners, 4);
    const SPen& pen = Pen();
    const SBrush& brush = Brush();
    if (pen.style == PS_NULL)
    {
        // Without a pen the filled rectangle is one pixel smaller.
        CCoverageMask mask;
        AddRectangle(mask, RECT{box.left, box.top, box.right - 1, box.bottom - 1}, Bounds());
        FillMask(mask, brush);
        return true;
    }
    if (!pen.geometric)
    {
        CCoverageMask mask;
        // Outline and fill share no pixel, so each gets the raster operation once. For a box from
        // 0 to 10 the outline lies on columns 0 and 9 and the fill on 1 to 8.
        AddRectangle(mask, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, Bounds());
        FillMask(mask, brush);
        const POINT outline[4] = {{box.left, box.top},
                                  {box.right - 1, box.top},
                                  {box.right - 1, box.bottom - 1},
                                  {box.left, box.bottom - 1}};
        Stroke(outline, 4, true, true);
        return true;
    }
    const double w = pen.width;
    const bool inside = pen.style == PS_INSIDEFRAME;
    // An inside frame is moved in by half the pen, so its ink ends at the box: from 0 to 20 with
    // width 4 the path runs from 2 to 18. Other pens are centred on the border pixels, at 0.5 and
    // 19.5, and spread to both sides.
    const double x0 = inside ? box.left + w / 2 : box.left + 0.5,
                 y0 = inside ? box.top + w / 2 : box.top + 0.5;
    const double x1 = inside ? box.right - w / 2 : box.right - 0.5,
                 y1 = inside ? box.bottom - w / 2 : box.bottom - 0.5;
    auto path = [&](cairo_t* cr) { cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0); };
    RECT strokeBox = PointsBox(corners, 4, w * 6 + 2);
    CCoverageMask fill;
    // This reaches under the inner half of the stroke; FillAndStroke settles the overlap.
    AddRectangle(fill, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, Bounds());
    FillAndStroke(fill, brush, path, strokeBox);
    return true;
}

// With a plain copy the stroke simply covers the fill, so the fill goes first. Otherwise the
// stroke is drawn first and its pixels are taken out of the fill, so that no pixel gets the raster
// operation of both. fill must arrive normalized, as Subtract requires.
void CDeviceContext::FillAndStroke(CCoverageMask& fill, const SBrush& brush,
                                   const std::function<void(cairo_t*)>& path, RECT strokeBox)
{
    if (CopyPath())
    {
        FillMask(fill, brush);
        StrokeWide(path, strokeBox, nullptr);
        return;
    }
    CCoverageMask covered;
    StrokeWide(path, strokeBox, &covered);
    covered.Normalize();
    fill.Subtract(covered);
    FillMask(fill, brush);
}

bool CDeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    if (HasTransform())
    {
        if (Rotated())
        {
            const std::vector<POINT> outline =
                EllipsePoints(Normalized(left, top, right, bottom), 0, 2 * M_PI);
            Log("Ellipse", outline.data(), (int)outline.size());
            // The last point repeats the first after a full turn, and the polygon closes itself,
            // so it is left out.
            return PolygonDevice(outline.data(), (int)outline.size() - 1);
        }
        const POINT a = Device({left, top}), b = Device({right, bottom});
        CPlainCoordinates plain(*this);
        return Ellipse(a.x, a.y, b.x, b.y);
    }
    const RECT box = Normalized(left, top, right, bottom);
    const POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
    Log("Ellipse", corners, 2);
    const SPen& pen = Pen();
    const SBrush& brush = Brush();
    const RECT bounds = Bounds();
    if (pen.style == PS_NULL || !pen.geometric)
    {
        CCoverageMask inside, outline;
        CRasteriser::EllipseInside(inside, box, bounds);
        // Without a pen the border pixels belong to the filled shape, so they go into the same
        // mask. Normalize then joins the spans of the two passes before the fill.
        CRasteriser::EllipseOutline(pen.style == PS_NULL ? inside : outline, box, bounds);
        if (pen.style == PS_NULL)
        {
            inside.Normalize();
            FillMask(inside, brush);
            return true;
        }
        FillMask(inside, brush);
        CCompositor::Fill(*m_surface, outline, PenPaint(pen.colour), m_rop2, Clip());
        return true;
    }
    const double w = pen.width;
    const double shrink = pen.style == PS_INSIDEFRAME ? w / 2 : 0.5;
    const double cx = (box.left + (double)box.right) / 2, cy = (box.top + (double)box.bottom) / 2;
    // A pen wider than the box would make the radius negative: width 30 as an inside frame on a
    // box 20 wide gives 10 - 15. It is held at 0, and the path callback then adds nothing to
    // stroke.
    const double rx = std::max(0.0, (box.right - box.left) / 2.0 - shrink);
    const double ry = std::max(0.0, (box.bottom - box.top) / 2.0 - shrink);
    auto path = [&](cairo_t* cr)
    {
        if (rx <= 0 || ry <= 0) return;
        CRasteriser::EllipseArc(cr, cx, cy, rx, ry, 0, 2 * M_PI, false);
    };
    RECT strokeBox = PointsBox(corners, 2, w + 2);
    CCoverageMask fill;
    CRasteriser::EllipseInside(fill, box, bounds);
    CRasteriser::EllipseOutline(fill, box, bounds);
    // Interior and border spans were added one after the other, while Subtract in FillAndStroke
    // expects a single ordered mask.
    fill.Normalize();
    FillAndStroke(fill, brush, path, strokeBox);
    return true;
}

namespace
{
// The runs [from, to] of the arc a0 + s, s from 0 to sweep, of the ellipse about (cx, cy) whose
// points lie within margin of the box, in order of s.
std::vector<std::pair<double, double>> ArcPiecesNear(const RECT& box, double margin, double cx, double cy,
                                                     double rx, double ry, double a0, double sweep)
{
    const double left = box.left - margin, right = box.right + margin, top = box.top - margin,
                 bottom = box.bottom + margin;
    // The arc is cut wherever the ellipse meets one of the four widened edge lines. Between two
    // neighbouring cuts it crosses none of them, so a piece is wholly inside or wholly outside and
    // its midpoint decides.
    const double length = std::fabs(sweep), sign = sweep < 0 ? -1 : 1, twoPi = 2 * M_PI;
    std::vector<double> cuts{0.0, length};
    auto addAngle = [&](double angle)
    {
        // Turns an angle into the distance travelled from a0 in the direction of the sweep, from 0
        // up to 2 pi. From a0 = pi/2 going clockwise, angle 0 is reached after pi/2. Angles beyond
        // the arc's end are dropped.
        const double s = std::fmod(std::fmod(sign * (angle - a0), twoPi) + twoPi, twoPi);
        if (s < length) cuts.push_back(s);
    };
    // A vertical line meets the ellipse at t and -t. The test keeps the argument of acos within -1
    // to 1.
    for (double x : {left, right})
        if (std::fabs(x - cx) <= rx)
        {
            const double t = std::acos((x - cx) / rx);
            addAngle(t);
            addAngle(-t);
        }
    // A horizontal line meets it at t and pi - t, the same height on either side of the centre.
    for (double y : {top, bottom})
        if (std::fabs(cy - y) <= ry)
        {
            const double t = std::asin((cy - y) / ry);
            addAngle(t);
            addAngle(M_PI - t);
        }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<double, double>> pieces;
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
    {
        const double mid = a0 + sign * (cuts[i] + cuts[i + 1]) / 2;
        const double x = cx + rx * std::cos(mid), y = cy - ry * std::sin(mid);
        if (x < left || x > right || y < top || y > bottom) continue;
        // The comparison of doubles may be exact, because both sides are the same product of the
        // same cut. Adjoining pieces are joined so that no cap or dash restart appears between
        // them.
        if (!pieces.empty() && pieces.back().second == sign * cuts[i])
            pieces.back().second = sign * cuts[i + 1];
        else
            pieces.emplace_back(sign * cuts[i], sign * cuts[i + 1]);
    }
    return pieces;
}

} // namespace

bool CDeviceContext::Arc(const RECT& boxIn, POINT start, POINT end)
{
    // The start and end points are mapped along with the box, since all of them are read as device
    // coordinates under the guard. A turned arc is handled further down, in logical coordinates.
    if (HasTransform() && !Rotated())
    {
        const POINT a = Device({boxIn.left, boxIn.top}), b = Device({boxIn.right, boxIn.bottom});
        const POINT s = Device(start), e = Device(end);
        CPlainCoordinates plain(*this);
        return Arc(RECT{a.x, a.y, b.x, b.y}, s, e);
    }
    const RECT box = Normalized(boxIn.left, boxIn.top, boxIn.right, boxIn.bottom);
    const POINT points[4] = {{box.left, box.top}, {box.right, box.bottom}, start, end};
    Log("Arc", points, 4);
    const SPen& pen = Pen();
    if (pen.style == PS_NULL) return true;
    const double cx = (box.left + (double)box.right) / 2, cy = (box.top + (double)box.bottom) / 2;
    // start and end only give directions from the centre; they need not lie on the ellipse. y is
    // negated so that angles grow counter-clockwise on the screen.
    const double a0 = std::atan2(cy - start.y, start.x - cx), a1 = std::atan2(cy - end.y, end.x - cx);
    const double twoPi = 2 * M_PI;
    // fmod keeps the sign of its first operand, so 2 pi is added and the result reduced again: a
    // difference of -pi/2 becomes 3 pi/2.
    double sweep = std::fmod(std::fmod(a1 - a0, twoPi) + twoPi, twoPi); // counter-clockwise
    // Equal points mean the whole ellipse, where the formula above would give an arc of length 0.
    if (start.x == end.x && start.y == end.y) sweep = twoPi;
    // Clockwise arcs have a negative sweep and take the other way round: a quarter turn
    // counter-clockwise, pi/2, becomes -3 pi/2. A full turn stays a full turn.
    if (m_arcDirection == AD_CLOCKWISE) sweep = sweep == twoPi ? -twoPi : sweep - twoPi;
    if (Rotated())
    {
        // The angles of the rays on the ellipse itself.
        const double rx = std::max(1.0, (box.right - box.left) / 2.0),
                     ry = std::max(1.0, (box.bottom - box.top) / 2.0);
        // Dividing by the radii turns the direction of the ray into the parameter of the ellipse,
        // which differs from its angle unless both radii are equal. EllipsePoints expects the
        // parameter.
        const double t0 = std::atan2((cy - start.y) / ry, (start.x - cx) / rx);
        double t1 = std::atan2((cy - end.y) / ry, (end.x - cx) / rx);
        double turn = std::fmod(std::fmod(t1 - t0, twoPi) + twoPi, twoPi);
        if (std::fabs(sweep) == twoPi) turn = twoPi;
        if (sweep < 0) turn = turn == twoPi ? -twoPi : turn - twoPi;
        const std::vector<POINT> outline = EllipsePoints(box, t0, turn);
        Stroke(outline.data(), (int)outline.size(), false, true);
        return true;
    }
    if (!pen.geometric)
    {
        CCoverageMask outline;
        CRasteriser::EllipseOutline(outline, box, Bounds(), std::fabs(sweep) < twoPi, a0, sweep);
        CCompositor::Fill(*m_surface, outline, PenPaint(pen.colour), m_rop2, Clip());
        return true;
    }
    const double shrink = pen.style == PS_INSIDEFRAME ? pen.width / 2.0 : 0.5;
    const double rx = (box.right - box.left) / 2.0 - shrink, ry = (box.bottom - box.top) / 2.0 - shrink;
    // A pen that fills the whole box leaves no curve to stroke.
    if (rx <= 0 || ry <= 0) return true;
    // cairo flattens the whole curve; of a far larger ellipse only the pieces near the picture are
    // stroked. Cut ends lie a pen width beyond the picture, so their caps stay out of it.
    std::vector<std::pair<double, double>> pieces{{0.0, sweep}};
    // The offsets in pieces count from a0, so {0, sweep} is the whole arc. Above a radius of
    // 1048576 it is replaced by the visible pieces, of which there may be none.
    if (std::max(rx, ry) > 1 << 20)
        pieces = ArcPiecesNear(Bounds(), pen.width + 2, cx, cy, rx, ry, a0, sweep);
    for (const auto& piece : pieces)
        StrokeWide(
            [&](cairo_t* cr)
            {
                // cairo's angles grow clockwise on the screen.
                CRasteriser::EllipseArc(cr, cx, cy, rx, ry, -a0 - piece.first, -a0 - piece.second,
                                        sweep >= 0);
            },
            PointsBox(points, 2, pen.width + 2), nullptr);
    return true;
}

// Returns the colour read back from the surface, which differs from the one asked for when the
// raster operation mixes it with the old pixel or the surface is monochrome. Outside the clip
// nothing is drawn and CLR_INVALID is returned.
COLORREF CDeviceContext::SetPixel(int x, int y, COLORREF colour)
{
    if (HasTransform())
    {
        const POINT p = Device({x, y});
        CPlainCoordinates plain(*this);
        return SetPixel(p.x, p.y, colour);
    }
    const POINT point{x, y};
    Log("SetPixel", &point, 1);
    if (!Clip().Contains(x, y)) return CLR_INVALID;
    CCoverageMask mask;
    mask.Add(y, x, x + 1);
    CCompositor::Fill(*m_surface, mask, PenPaint(colour), m_rop2, Clip());
    return GetPixel(x, y);
}

COLORREF CDeviceContext::GetPixel(int x, int y)
{
    if (!Clip().Contains(x, y)) return CLR_INVALID;
    m_surface->BeginDirect();
    return SwapRedBlue(m_surface->Get(x, y));
}

// The brush replaces the pixels whatever the current raster operation is, hence R2_COPYPEN below
// and a direct condition that does not look at m_rop2.
bool CDeviceContext::FillRect(const RECT& rect, const SBrush& brush)
{
    if (HasTransform())
    {
        const POINT corners[4] = {Device({rect.left, rect.top}), Device({rect.right, rect.top}),
                                  Device({rect.right, rect.bottom}), Device({rect.left, rect.bottom})};
        if (Rotated())
        {
            Log("FillRect", corners, 4);
            CCoverageMask mask;
            int four = 4;
            CRasteriser::Polygon(mask, corners, &four, 1, ALTERNATE, Bounds());
            CPaint paint = CPaint::Brush(brush, m_textColour, m_bkColour, m_bkMode, m_surface->Format());
            CCompositor::Fill(*m_surface, mask, paint, R2_COPYPEN, Clip());
            return true;
        }
        CPlainCoordinates plain(*this);
        // Opposite corners are enough here, and Normalized puts them back in order after a
        // mirroring transform.
        return FillRect(Normalized(corners[0].x, corners[0].y, corners[2].x, corners[2].y), brush);
    }
    const POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    Log("FillRect", corners, 2);
    const RECT r = Intersection(rect, Bounds());
    if (r.right <= r.left || r.bottom <= r.top || brush.style == BS_NULL) return true;
    if (brush.style == BS_SOLID && m_surface->Format() == EFormat::Rgb24 &&
        (!m_clip || m_clip->IsRectangle()))
    {
        cairo_t* cr = Cairo();
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_set_source_rgb(cr, GetRValue(brush.colour) / 255.0, GetGValue(brush.colour) / 255.0,
                             GetBValue(brush.colour) / 255.0);
        cairo_fill(cr);
        return true;
    }
    CCoverageMask mask;
    // r is already cut to the bounds, so it serves as both rectangle and limit.
    AddRectangle(mask, r, r);
    CPaint paint = CPaint::Brush(brush, m_textColour, m_bkColour, m_bkMode, m_surface->Format());
    CCompositor::Fill(*m_surface, mask, paint, R2_COPYPEN, Clip());
    return true;
}

bool CDeviceContext::PatBlt(const RECT& rect, DWORD rop)
{
    // PATCOPY is a plain brush fill, so it takes that way and is logged as FillRect.
    if (rop == PATCOPY) return FillRect(rect, Brush());
    if (HasTransform())
    {
        RECT r = rect;
        // An upright target is required; a turned or sheared one is refused before anything is
        // drawn.
        if (!DeviceRect(r)) return false;
        CPlainCoordinates plain(*this);
        return PatBlt(r, rop);
    }
    const POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    Log("PatBlt", corners, 2);
    if (Rop3UsesSource(rop)) return false;
    CPaint pattern;
    if (Rop3UsesPattern(rop))
    {
        pattern = CPaint::Brush(Brush(), m_textColour, m_bkColour, m_bkMode, m_surface->Format());
        // A null brush lays nothing, which counts as success.
        if (pattern.IsNull()) return true;
    }
    CCompositor::Blit(*m_surface, rect, nullptr, pattern, rop, Clip());
    return true;
}

bool CDeviceContext::Blt(const RECT& target, CDeviceContext* source, const RECT& sourceRect, DWORD rop)
{
    if (HasTransform())
    {
        RECT r = target;
        if (!DeviceRect(r)) return false;
        // Only the target has been mapped. The source rectangle is passed on as it is, in pixels
        // of the source surface.
        CPlainCoordinates plain(*this);
        return Blt(r, source, sourceRect, rop);
    }
    const POINT corners[4] = {{target.left, target.top},
                              {target.right, target.bottom},
                              {sourceRect.left, sourceRect.top},
                              {sourceRect.right, sourceRect.bottom}};
    Log("BitBlt", corners, 4);
    if (target.right < target.left || target.bottom < target.top) return false;
    // An operation that does not read the source works without one, so this comes before the test
    // for a null source.
    if (!Rop3UsesSource(rop)) return PatBlt(target, rop);
    if (!source || sourceRect.right < sourceRect.left || sourceRect.bottom < sourceRect.top) return false;
    const CSurface& from = *source->m_surface;
    const int width = target.right - target.left, height = target.bottom - target.top;
    // cairo can copy straight across when sizes match, both surfaces are 24-bit and the clip is a
    // rectangle. A context copying onto itself is left to the compositor, which gathers the source
    // pixels before it writes.
    if (rop == SRCCOPY && source != this && m_surface->Format() == EFormat::Rgb24 &&
        from.Format() == EFormat::Rgb24 && (!m_clip || m_clip->IsRectangle()) &&
        sourceRect.right - sourceRect.left == width && sourceRect.bottom - sourceRect.top == height)
    {
        // Only where the source has pixels.
        const int dx = target.left - sourceRect.left, dy = target.top - sourceRect.top;
        // The source rectangle is cut to the surface, then moved to the target. With a source 100
        // wide, columns 90 to 120 copied to 0 to 30 give 90 to 100, moved by -90 to 0 to 10;
        // target columns 10 to 29 keep their pixels.
        const RECT have = Intersection(sourceRect, RECT{0, 0, from.Width(), from.Height()});
        const RECT r =
            Intersection(RECT{have.left + dx, have.top + dy, have.right + dx, have.bottom + dy}, target);
        if (r.right <= r.left || r.bottom <= r.top) return true;
        from.BeginDirect();
        cairo_t* cr = Cairo();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, from.Cairo(), dx, dy);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
        // The context is reused, so cairo's usual operator is put back for the drawing that
        // follows.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return true;
    }
    CPaint pattern;
    if (Rop3UsesPattern(rop))
    {
        pattern = CPaint::Brush(Brush(), m_textColour, m_bkColour, m_bkMode, m_surface->Format());
        if (pattern.IsNull()) return true;
    }
    const EFormat format = m_surface->Format();
    SBlitSource blit;
    blit.surface = &from;
    blit.rect = sourceRect;
    // Bits of a monochrome source take this context's colours: 0 the text colour, 1 the background
    // colour. In the other direction the source context's background colour decides which pixels
    // become 1 bits.
    blit.monoZero = CPaint::Solid(m_textColour, format).SolidValue();
    blit.monoOne = CPaint::Solid(m_bkColour, format).SolidValue();
    blit.colourOne = SwapRedBlue(source->m_bkColour & 0xFFFFFF);
    blit.stretchMode = m_stretchMode;
    CCompositor::Blit(*m_surface, target, &blit, pattern, rop, Clip());
    return true;
}

bool CDeviceContext::BlitSurface(const RECT& target, const CSurface& from, const RECT& sourceRect, DWORD rop)
{
    if (HasTransform())
    {
        RECT r = target;
        if (!DeviceRect(r)) return false;
        CPlainCoordinates plain(*this);
        return BlitSurface(r, from, sourceRect, rop);
    }
    CPaint pattern;
    if (Rop3UsesPattern(rop))
    {
        pattern = CPaint::Brush(Brush(), m_textColour, m_bkColour, m_bkMode, m_surface->Format());
        if (pattern.IsNull()) return true;
    }
    SBlitSource blit;
    blit.surface = &from;
    blit.rect = sourceRect;
    // There is no source context to ask for a background colour here, so this context's own is
    // used.
    blit.colourOne = SwapRedBlue(m_bkColour & 0xFFFFFF);
    blit.stretchMode = m_stretchMode;
    from.BeginDirect();
    CCompositor::Blit(*m_surface, target, &blit, pattern, rop, Clip());
    return true;
}

// Joins the world matrix, which counts in GM_ADVANCED, with the page mapping, whose scale counts
// in MM_ANISOTROPIC with non-zero window extents. With extents 200 over 100, window origin 10 and
// viewport origin 5, the scale is 2 and the shift 5 - 20 = -15, so logical 10 lands on device 5.
XFORM CDeviceContext::Transform() const
{
    XFORM world{1, 0, 0, 1, 0, 0};
    if (m_graphicsMode == GM_ADVANCED) world = m_xform;
    double sx = 1, sy = 1;
    if (m_mapMode == MM_ANISOTROPIC && m_windowExt.cx && m_windowExt.cy)
    {
        sx = (double)m_viewportExt.cx / m_windowExt.cx;
        sy = (double)m_viewportExt.cy / m_windowExt.cy;
    }
    const XFORM page{(float)sx,
                     0,
                     0,
                     (float)sy,
                     (float)(m_viewportOrg.x - m_windowOrg.x * sx),
                     (float)(m_viewportOrg.y - m_windowOrg.y * sy)};
    return gfx::Combine(world, page);
}

bool CDeviceContext::HasTransform() const
{
    const XFORM m = Transform();
    // Exact comparison is right here: the identity's 0 and 1 are exact floats, and any deviation
    // has to take the transforming way.
    return m.eM11 != 1 || m.eM12 != 0 || m.eM21 != 0 || m.eM22 != 1 || m.eDx != 0 || m.eDy != 0;
}

void CDeviceContext::ToDevice(double x, double y, double& dx, double& dy) const
{
    const XFORM m = Transform();
    dx = x * m.eM11 + y * m.eM21 + m.eDx;
    dy = x * m.eM12 + y * m.eM22 + m.eDy;
}

bool CDeviceContext::Text(int x, int y, const LOGFONTW& font, const wchar_t* text, int count,
                          const int* advances, UINT options, const RECT* rect)
{
    // With TA_UPDATECP the text starts at the current position, and the x and y passed in are
    // ignored.
    if (m_textAlign & TA_UPDATECP) x = m_position.x, y = m_position.y;
    const RECT bounds = Bounds();
    // The rectangle on the device (a turning transform keeps it as given).
    RECT deviceRect{};
    if (rect)
    {
        deviceRect = Normalized(rect->left, rect->top, rect->right, rect->bottom);
        DeviceRect(deviceRect);
    }
    if (rect && (options & ETO_OPAQUE))
    {
        CCoverageMask mask;
        AddRectangle(mask, deviceRect, bounds);
        CCompositor::Fill(*m_surface, mask, PenPaint(m_bkColour), R2_COPYPEN, Clip());
    }
    STextRun run;
    LayoutText(font, text, count, advances, run);
    const TEXTMETRICW& tm = run.metrics;
    // The baseline start in the text's own frame (u along the baseline, v down).
    const UINT horizontal = m_textAlign & TA_CENTER, vertical = m_textAlign & TA_BASELINE;
    // The alignment values share bits, so the masked field is compared as a whole. A run 100 wide
    // starts at -50 when centred and at -100 when right-aligned; top alignment moves the baseline
    // down by the ascent, bottom alignment up by the descent.
    const double ou = horizontal == TA_CENTER ? -run.width / 2.0 : horizontal == TA_RIGHT ? -run.width : 0;
    const double ov = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -tm.tmDescent : tm.tmAscent;
    // lfEscapement counts tenths of a degree counter-clockwise: 900 is a quarter turn, for which
    // the baseline runs straight up.
    const double angle = font.lfEscapement / 10.0 * M_PI / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    auto device = [&](double u, double v)
    {
        double dx, dy;
        // Shifts by the alignment, turns about (x, y), then applies the transform. The matrix
        // calls in draw must describe the same chain, or the background cell and the glyphs drift
        // apart.
        ToDevice(x + (ou + u) * c + (ov + v) * s, y - (ou + u) * s + (ov + v) * c, dx, dy);
        return std::pair(dx, dy);
    };
    // The cell, and around it the box the glyphs may reach.
    const double margin = run.em;
    const double cell[4][2] = {{0, (double)-tm.tmAscent},
                               {(double)run.width, (double)-tm.tmAscent},
                               {(double)run.width, (double)tm.tmDescent},
                               {0, (double)tm.tmDescent}};
    POINT corners[4];
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < 4; ++i)
    {
        auto [dx, dy] = device(cell[i][0], cell[i][1]);
        corners[i] = POINT{Clamped(dx), Clamped(dy)};
        box = RECT{std::min(box.left, corners[i].x), std::min(box.top, corners[i].y),
                   std::max(box.right, corners[i].x), std::max(box.bottom, corners[i].y)};
    }
    RECT limit = bounds;
    // ETO_CLIPPED narrows both the background cell and the glyphs to the rectangle.
    if (rect && (options & ETO_CLIPPED)) limit = Intersection(limit, deviceRect);
    if (m_bkMode == OPAQUE)
    {
        CCoverageMask mask;
        int four = 4;
        // The cell may be turned, so its background is filled as a polygon of four corners.
        CRasteriser::Polygon(mask, corners, &four, 1, ALTERNATE, limit);
        CCompositor::Fill(*m_surface, mask, PenPaint(m_bkColour), R2_COPYPEN, Clip());
    }
    // Glyphs can overhang their cell, so the box grows by one em and two pixels on each side
    // before it is cut to the limit.
    const double pad = margin + 2;
    const RECT glyphBox = Intersection(RECT{Clamped(box.left - pad), Clamped(box.top - pad),
                                            Clamped(box.right + pad), Clamped(box.bottom + pad)},
                                       limit);
    // The glyphs and lines of the text, in cairo's current source.
    auto draw = [&](cairo_t* cr)
    {
        if (HasTransform())
        {
            const XFORM m = Transform();
            cairo_matrix_t world;
            cairo_matrix_init(&world, m.eM11, m.eM12, m.eM21, m.eM22, m.eDx, m.eDy);
            cairo_transform(cr, &world);
        }
        // cairo applies the matrix call made last to the coordinates first: alignment, then
        // rotation, then position, then the transform. The angle is negated because cairo's
        // positive angles turn clockwise on the screen.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -angle);
        cairo_translate(cr, ou, ov);
        ShowGlyphs(cr, font, run);
        if (font.lfUnderline && run.width > 0)
        {
            cairo_rectangle(cr, 0, run.underline, run.width, run.underlineThickness);
            cairo_fill(cr);
        }
        if (font.lfStrikeOut && run.width > 0)
        {
            cairo_rectangle(cr, 0, -tm.tmAscent / 3.0, run.width, run.underlineThickness);
            cairo_fill(cr);
        }
    };
    // Text is drawn as a copy whatever the raster operation: inside a rectangular clip on a colour
    // surface cairo draws it directly, with the pixels the coverage mask would have.
    if (m_surface->Format() == EFormat::Rgb24 && (!m_clip || m_clip->IsRectangle()))
    {
        if (glyphBox.left < glyphBox.right && glyphBox.top < glyphBox.bottom)
        {
            cairo_t* cr = Cairo();
            // draw changes the matrix and the clip narrows. Cairo() renews the clip at the next
            // use but not the matrix, so without the restore later shapes would be shifted and
            // turned like this text.
            cairo_save(cr);
            cairo_rectangle(cr, glyphBox.left, glyphBox.top, glyphBox.right - glyphBox.left,
                            glyphBox.bottom - glyphBox.top);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, GetRValue(m_textColour) / 255.0, GetGValue(m_textColour) / 255.0,
                                 GetBValue(m_textColour) / 255.0);
            draw(cr);
            cairo_restore(cr);
        }
    }
    else
    {
        CCoverageMask ink;
        CRasteriser::Cairo(ink, glyphBox, draw);
        ink.Normalize();
        CCompositor::Fill(*m_surface, ink, PenPaint(m_textColour), R2_COPYPEN, Clip());
    }
    // Moves the current position to the end of the run along the baseline, so the next text
    // continues there: a run 40 wide at 90 degrees leaves x as it is and lowers y by 40.
    if (m_textAlign & TA_UPDATECP) m_position.x += (LONG)std::lround(run.width * c);
    if (m_textAlign & TA_UPDATECP) m_position.y -= (LONG)std::lround(run.width * s);
    return true;
}

void CDeviceContext::Log(const char* name, const POINT* points, int count)
{
    // Comes first, so a context that does not log pays nothing more than this test.
    if (!m_logAll) return;
    SOutputCall call;
    call.name = name;
    call.points.assign(points, points + count);
    call.text = STextOut{};
    // The pen and brush are recorded as they are in force at the call, with the pen width already
    // scaled where Pen() scales it.
    const SPen& pen = Pen();
    call.pen = LOGPEN{pen.style, POINT{pen.width, 0}, pen.colour};
    const SBrush& brush = Brush();
    call.brush = LOGBRUSH{brush.style, brush.colour, (ULONG_PTR)brush.hatch};
    m_log.push_back(std::move(call));
}
} // namespace gfx
