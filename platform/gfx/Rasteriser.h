// Exact integer rasterising of the device context's shapes into coverage masks, limited to a
// bounding rectangle (inside the platform library).
#pragma once

#include "classlib/CRect.h"
#include "gfx/CoverageMask.h"

#include <cairo.h>

#include <functional>
#include <utility>
#include <vector>

namespace gfx
{
// The dash pattern of a styled cosmetic pen in pixels (dash, gap, dash, ...) and the position
// reached in it, which carries over from one line to the next.
struct SLineStyle
{
    std::vector<int> runs;
    int position = 0;
};

class CRasteriser
{
public:
    // A one-pixel line from (x0, y0) up to, not including, (x1, y1). With a style, the pixels of
    // the gaps go to gaps (when it is not null) instead of ink.
    static void Line(CCoverageMask& ink, CCoverageMask* gaps, int x0, int y0, int x1, int y1,
                     SLineStyle* style, const RECT& bounds);
    // The inside of the polygons (their points one after the other, counts[i] points each) by
    // the fill mode, sampled at pixel centres.
    static void Polygon(CCoverageMask& mask, const POINT* points, const int* counts, int polygons,
                        int fillMode, const RECT& bounds);
    // The span [first, last) of row y of the filled ellipse in the box (may be empty).
    static std::pair<int, int> EllipseRow(const RECT& box, int y);
    // The filled ellipse without its outline.
    static void EllipseInside(CCoverageMask& mask, const RECT& box, const RECT& bounds);
    // The outline of the ellipse; with sweep, only the pixels from the start angle through the
    // sweep (radians, counter-clockwise positive, y up).
    static void EllipseOutline(CCoverageMask& mask, const RECT& box, const RECT& bounds, bool partial = false,
                               double start = 0, double sweep = 0);
    // Adds to cairo's path the arc of the ellipse about (cx, cy) with radii rx and ry, from angle
    // `from` to `to` in cairo's angles (clockwise on the screen), decreasing when negative.
    static void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to,
                           bool negative);
    // Strokes and clears cairo's path as cairo_stroke does. A dashed path reaching far past the
    // clip is dashed only where it comes near the clip, each run from its own place in the
    // pattern: cairo would step through every dash of the whole path.
    static void Stroke(cairo_t* cr);
    // What cairo covers (antialiasing off) with the path, inside the box: stroke or fill.
    static void Cairo(CCoverageMask& mask, const RECT& box, const std::function<void(cairo_t*)>& draw);
};
} // namespace gfx
