// The one device context object behind every HDC: selected objects, drawing state, clip region,
// the call log, and the drawing operations (inside the platform library).
#pragma once

#include "gfx/Compositor.h"
#include "gfx/HandleTable.h"
#include "gfx/Rasteriser.h"

#include <cairo.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gfx
{
class CEmfRecorder;
class CPdfDocument;

// The transform a, then b.
inline XFORM Combine(const XFORM& a, const XFORM& b)
{
    return XFORM{a.eM11 * b.eM11 + a.eM12 * b.eM21,       a.eM11 * b.eM12 + a.eM12 * b.eM22,
                 a.eM21 * b.eM11 + a.eM22 * b.eM21,       a.eM21 * b.eM12 + a.eM22 * b.eM22,
                 a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx, a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
}

// A playback of a metafile into a device context: the records' coordinates go through the
// record's world transform and then the base, which fits the frame onto the target rectangle.
struct SPlayback
{
    XFORM base{1, 0, 0, 1, 0, 0};
    XFORM record{1, 0, 0, 1, 0, 0};
    // The clip region the device context had before, which the records' regions stay inside.
    std::optional<CRegion> clip;
    // The SaveDC level the playback started from: the records cannot restore below it.
    int level = 0;
};

// The capabilities of a device that is not the screen (a printer).
struct SDeviceCaps
{
    // Dots per inch across; logPixelsY, when not 0, down the page (a raster unequal in x and y).
    int logPixels;
    int width;
    int height;
    int technology;
    // The corner of the printable area on the page.
    int offsetX = 0;
    int offsetY = 0;
    // The whole page; 0: the printable area is the page.
    int physicalWidth = 0;
    int physicalHeight = 0;
    int logPixelsY = 0;
};

class CDeviceContext
{
public:
    // A memory device context holding the default 1 x 1 monochrome bitmap.
    CDeviceContext();
    ~CDeviceContext();
    CDeviceContext(const CDeviceContext&) = delete;
    CDeviceContext& operator=(const CDeviceContext&) = delete;

    std::mutex& Mutex() { return m_mutex; }
    HDC m_handle = nullptr;
    // The bitmap made with the device context, deleted with it.
    HGDIOBJ m_ownedBitmap = nullptr;

    // Objects. Select returns the previous handle of the object's kind, null when it cannot be
    // selected.
    HGDIOBJ Select(HGDIOBJ handle, const std::shared_ptr<SObject>& object);
    HGDIOBJ Current(UINT type) const;
    const CSurface& Surface() const { return *m_surface; }
    // Takes the bitmap out of the device context (when it is deleted).
    void ReleaseBitmap();

    // Drawing state.
    int m_bkMode = OPAQUE;
    COLORREF m_bkColour = 0xFFFFFF;
    COLORREF m_textColour = 0;
    int m_rop2 = R2_COPYPEN;
    int m_fillMode = ALTERNATE;
    int m_arcDirection = AD_COUNTERCLOCKWISE;
    int m_stretchMode = BLACKONWHITE;
    UINT m_textAlign = 0;
    POINT m_position{0, 0};

    // Clipping; null removes the clip region.
    int SelectClip(const CRegion* region);
    // The pixels drawing may touch: the surface inside the clip region.
    const CRegion& Clip();
    bool HasClipRegion() const { return m_clip.has_value(); }

    // Output.
    void MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Polyline(const POINT* points, int count);
    bool Polygon(const POINT* points, int count);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Ellipse(int left, int top, int right, int bottom);
    bool Arc(const RECT& box, POINT start, POINT end);
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y);
    bool FillRect(const RECT& rect, const SBrush& brush);
    bool PatBlt(const RECT& rect, DWORD rop);
    // Blits from the source (which may be this device context) under the ternary operation.
    bool Blt(const RECT& target, CDeviceContext* source, const RECT& sourceRect, DWORD rop);

    // Blits the colour surface (scaled by nearest neighbours) under the ternary operation.
    bool BlitSurface(const RECT& target, const CSurface& from, const RECT& sourceRect, DWORD rop);

    // Text in the font at the reference point by the text alignment; advances (one per
    // character) may be null. With ETO_OPAQUE the rectangle is filled with the background colour,
    // with ETO_CLIPPED the text is clipped to it.
    bool Text(int x, int y, const LOGFONTW& font, const wchar_t* text, int count, const int* advances,
              UINT options, const RECT* rect);

    // Coordinates: the world transform (in GM_ADVANCED) and the mapping mode.
    int m_graphicsMode = GM_COMPATIBLE;
    XFORM m_xform{1, 0, 0, 1, 0, 0};
    int m_mapMode = MM_TEXT;
    // The page mapping: origins in every mode, extents under MM_ANISOTROPIC only.
    POINT m_windowOrg{0, 0};
    POINT m_viewportOrg{0, 0};
    SIZE m_windowExt{1, 1};
    SIZE m_viewportExt{1, 1};
    // The world transform followed by the page mapping.
    XFORM Transform() const;
    bool HasTransform() const;
    // A logical point on the device.
    void ToDevice(double x, double y, double& dx, double& dy) const;

    // The selected pen and brush (null ones when none is); under MM_ANISOTROPIC a wide pen
    // comes scaled by the mapping.
    const SPen& Pen() const;
    const SBrush& Brush() const;

    // SaveDC and RestoreDC: the selections, modes, colours, position, clip region and
    // coordinates. Restore takes a negative level relative to the last save; false for a level
    // that was not saved.
    int Save();
    bool Restore(int level);
    int SaveLevel() const;
    const std::optional<CRegion>& ClipRegion() const { return m_clip; }

    // A recording device context turns its output calls into records and draws nothing.
    std::unique_ptr<CEmfRecorder> m_recorder;
    mutable SPen m_scaledPen;
    std::vector<SPlayback> m_playbacks;
    std::optional<SDeviceCaps> m_caps;
    // The document of a printer device context.
    std::unique_ptr<CPdfDocument> m_printer;

    // The call log.
    bool m_logAll = false;
    std::vector<SOutputCall> m_log;
    void Log(const char* name, const POINT* points, int count);

private:
    // A logical point on the device, rounded.
    POINT Device(POINT p) const;
    // The points on the device: the points themselves without a world transform, else their
    // rounded images in `device`.
    const POINT* Device(const POINT* points, int count, std::vector<POINT>& device) const;
    // The world transform turns or shears: rectangles and ellipses become polygons.
    bool Rotated() const;
    // Draws with the world transform set aside until it goes.
    class CPlainCoordinates;
    // The rectangle on the device; false when the world transform turns it.
    bool DeviceRect(RECT& rect) const;
    bool PolygonDevice(const POINT* points, int count);
    // Points of the outline of the ellipse in the box, on the device.
    std::vector<POINT> EllipsePoints(const RECT& box, double start, double sweep) const;
    // Plain copy drawing in a solid colour with at most a rectangular clip goes to cairo.
    bool CopyPath() const;
    cairo_t* Cairo();
    void SetCairoPen(cairo_t* cr, const SPen& pen) const;
    // Strokes the outline with the pen; the cosmetic one-pixel pen leaves out the last point
    // of an open outline. Adds the pixels of a wide pen to covered when it is given.
    void Stroke(const POINT* points, int count, bool closed, bool resetStyle);
    void StrokeWide(const std::function<void(cairo_t*)>& path, RECT box, CCoverageMask* covered);
    void FillMask(const CCoverageMask& mask, const SBrush& brush);
    // Fills what the wide pen's stroke of the path leaves of the mask, then strokes it.
    void FillAndStroke(CCoverageMask& fill, const SBrush& brush, const std::function<void(cairo_t*)>& path,
                       RECT strokeBox);
    RECT Bounds();
    CPaint PenPaint(COLORREF colour) const;

    struct SSaved;
    std::vector<SSaved> m_saved;
    std::mutex m_mutex;
    HGDIOBJ m_pen, m_brush, m_font, m_bitmap;
    std::shared_ptr<SObject> m_penObject, m_brushObject, m_bitmapObject;
    std::shared_ptr<CSurface> m_surface;
    std::optional<CRegion> m_clip;
    std::optional<CRegion> m_effectiveClip;
    SLineStyle m_style;
    CCoverageMask m_ink, m_gaps;
    cairo_t* m_cairo = nullptr;
};
} // namespace gfx
