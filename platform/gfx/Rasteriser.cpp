#include "gfx/Rasteriser.h"
#include "gfx/Gdi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gfx
{
namespace
{
// The range [first, last) of steps i (0 <= i < n) whose coordinate a0 + sign * i lies in
// [low, high).
std::pair<int64_t, int64_t> StepRange(int64_t a0, int sign, int64_t n, int64_t low, int64_t high)
{
    int64_t first, last;
    if (sign > 0)
        first = low - a0, last = high - a0;
    else
        first = a0 - high + 1, last = a0 - low + 1;
    return {std::max<int64_t>(first, 0), std::min<int64_t>(last, n)};
}

// Collects pixels into spans, joining neighbours on a row of the same kind.
class CSpanCollector
{
public:
    CSpanCollector(CCoverageMask& ink, CCoverageMask* gaps) : m_ink(ink), m_gaps(gaps) {}
    ~CSpanCollector() { Flush(); }
    void Pixel(int x, int y, bool gap)
    {
        if (m_open && y == m_y && gap == m_gap && (x == m_x1 || x == m_x0 - 1))
        {
            if (x == m_x1)
                ++m_x1;
            else
                --m_x0;
            return;
        }
        Flush();
        m_open = true, m_y = y, m_x0 = x, m_x1 = x + 1, m_gap = gap;
    }

private:
    void Flush()
    {
        if (!m_open) return;
        if (!m_gap)
            m_ink.Add(m_y, m_x0, m_x1);
        else if (m_gaps)
            m_gaps->Add(m_y, m_x0, m_x1);
        m_open = false;
    }
    CCoverageMask& m_ink;
    CCoverageMask* m_gaps;
    bool m_open = false;
    bool m_gap = false;
    int m_y = 0, m_x0 = 0, m_x1 = 0;
};
} // namespace

void CRasteriser::Line(CCoverageMask& ink, CCoverageMask* gaps, int x0, int y0, int x1, int y1,
                       SLineStyle* style, const RECT& bounds)
{
    const int64_t dx = (int64_t)x1 - x0, dy = (int64_t)y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy); // pixels drawn: the end is left out
    const int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (n == 0) return;
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
    const int64_t low = xMajor ? bounds.left : bounds.top, high = xMajor ? bounds.right : bounds.bottom;
    const int64_t minorLow = xMajor ? bounds.top : bounds.left,
                  minorHigh = xMajor ? bounds.bottom : bounds.right;
    auto [first, last] = StepRange(a0, majorSign, n, low, high);

    int total = 0;
    if (style)
        for (int run : style->runs)
            total += run;
    CSpanCollector collect(ink, gaps);
    if (first >= last)
    {
        if (total > 0) style->position = (int)((style->position + n) % total);
        return;
    }
    // The minor coordinate rounds i * m / n, halves away from the start: the quotient q and
    // remainder r of (2 i m + n) / 2n, stepped from the first pixel on.
    const int64_t twoN = 2 * n, twoM = 2 * m;
    const __int128 start = (__int128)2 * first * m + n;
    int64_t q = (int64_t)(start / twoN), r = (int64_t)(start % twoN);
    // The run of the style and the pixels left in it at the first pixel.
    size_t run = 0;
    int left = 0;
    if (total > 0)
    {
        int p = (int)((style->position + first) % total);
        while (p >= style->runs[run])
            p -= style->runs[run++];
        left = style->runs[run] - p;
    }
    for (int64_t i = first; i < last; ++i)
    {
        const int64_t minor = b0 + minorSign * q;
        const bool gap = run % 2 == 1;
        if (minor >= minorLow && minor < minorHigh)
        {
            const int64_t major = a0 + majorSign * i;
            if (xMajor)
                collect.Pixel((int)major, (int)minor, gap);
            else
                collect.Pixel((int)minor, (int)major, gap);
        }
        r += twoM;
        if (r >= twoN) r -= twoN, ++q;
        if (total > 0 && --left == 0) do
            {
                run = (run + 1) % style->runs.size();
                left = style->runs[run];
            } while (left == 0);
    }
    if (total > 0) style->position = (int)((style->position + n) % total);
}

void CRasteriser::Polygon(CCoverageMask& mask, const POINT* points, const int* counts, int polygons,
                          int fillMode, const RECT& bounds)
{
    struct SEdge
    {
        double x0, y0, x1, y1;
        int direction;
    };
    std::vector<SEdge> edges;
    const POINT* ring = points;
    for (int k = 0; k < polygons; ring += counts[k], ++k)
        for (int i = 0; i < counts[k]; ++i)
        {
            POINT a = ring[i], b = ring[(i + 1) % counts[k]];
            if (a.y == b.y) continue;
            if (a.y < b.y)
                edges.push_back({(double)a.x, (double)a.y, (double)b.x, (double)b.y, 1});
            else
                edges.push_back({(double)b.x, (double)b.y, (double)a.x, (double)a.y, -1});
        }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const SEdge& a, const SEdge& b) { return a.y0 < b.y0; });
    double top = edges.front().y0, bottom = top;
    for (const SEdge& e : edges)
        bottom = std::max(bottom, e.y1);
    const int yFirst = (int)std::max<double>(std::ceil(top - 0.5), bounds.top);
    const int yLast = (int)std::min<double>(std::ceil(bottom - 0.5), bounds.bottom);

    std::vector<const SEdge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    for (int y = yFirst; y < yLast; ++y)
    {
        const double sy = y + 0.5;
        while (next < edges.size() && edges[next].y0 <= sy)
            active.push_back(&edges[next++]);
        active.erase(
            std::remove_if(active.begin(), active.end(), [&](const SEdge* e) { return e->y1 <= sy; }),
            active.end());
        crossings.clear();
        for (const SEdge* e : active)
            if (e->y0 <= sy)
                crossings.push_back({e->x0 + (sy - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->direction});
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i)
        {
            winding = fillMode == WINDING ? winding + crossings[i].second : (int)((i + 1) % 2);
            if (winding == 0) continue;
            double a = std::max<double>(std::ceil(crossings[i].first - 0.5), bounds.left);
            double b = std::min<double>(std::ceil(crossings[i + 1].first - 0.5), bounds.right);
            if (a < b) mask.Add(y, (int)a, (int)b);
        }
    }
    if (fillMode == WINDING) mask.Normalize();
}

std::pair<int, int> CRasteriser::EllipseRow(const RECT& box, int y)
{
    const double cx = (box.left + (double)box.right) / 2, cy = (box.top + (double)box.bottom) / 2;
    const double a = (box.right - (double)box.left) / 2, b = (box.bottom - (double)box.top) / 2;
    if (a <= 0 || b <= 0 || y < box.top || y >= box.bottom) return {0, 0};
    // The pixels whose centres lie inside the ellipse or on it.
    const double eps = 1e-9;
    const double d = (y + 0.5 - cy) / b;
    const double w = a * std::sqrt(std::max(0.0, 1 - d * d));
    const int x0 = (int)std::ceil(cx - w - 0.5 - eps), x1 = (int)std::floor(cx + w - 0.5 + eps) + 1;
    return {x0, std::max(x0, x1)};
}

namespace
{
// Calls f(y, x0, x1, inner0, inner1) for the rows of the ellipse inside the bounds: the span of
// the row and its part whose pixels have all four side neighbours inside the ellipse (empty
// when inner0 >= inner1). The rest of the span is the outline.
template <class F> void ForEachEllipseRow(const RECT& box, const RECT& bounds, F f)
{
    const int first = std::max(box.top, bounds.top), last = std::min(box.bottom, bounds.bottom);
    for (int y = first; y < last; ++y)
    {
        const auto [x0, x1] = CRasteriser::EllipseRow(box, y);
        if (x0 >= x1) continue;
        int inner0 = x0 + 1, inner1 = x1 - 1;
        for (int next : {y - 1, y + 1})
        {
            const auto [n0, n1] = CRasteriser::EllipseRow(box, next);
            if (n0 >= n1)
                inner1 = inner0;
            else
                inner0 = std::max(inner0, n0), inner1 = std::min(inner1, n1);
        }
        f(y, x0, x1, inner0, inner1);
    }
}
} // namespace

void CRasteriser::EllipseInside(CCoverageMask& mask, const RECT& box, const RECT& bounds)
{
    ForEachEllipseRow(
        box, bounds,
        [&](int y, int, int, int inner0, int inner1)
        { mask.Add(y, std::max<int>(inner0, bounds.left), std::min<int>(inner1, bounds.right)); });
}

void CRasteriser::EllipseOutline(CCoverageMask& mask, const RECT& box, const RECT& bounds, bool partial,
                                 double start, double sweep)
{
    const double cx = (box.left + (double)box.right) / 2, cy = (box.top + (double)box.bottom) / 2;
    const double twoPi = 2 * M_PI;
    auto add = [&](int y, int x0, int x1)
    {
        x0 = std::max<int>(x0, bounds.left), x1 = std::min<int>(x1, bounds.right);
        if (!partial)
        {
            mask.Add(y, x0, x1);
            return;
        }
        for (int x = x0; x < x1; ++x)
        {
            // Angle of the pixel centre, counter-clockwise from the start, y up.
            double angle = std::atan2(cy - (y + 0.5), x + 0.5 - cx) - start;
            angle = std::fmod(std::fmod(angle, twoPi) + twoPi, twoPi);
            const double clockwise = angle == 0 ? 0 : twoPi - angle;
            if (sweep >= 0 ? angle <= sweep : clockwise <= -sweep) mask.Add(y, x, x + 1);
        }
    };
    ForEachEllipseRow(box, bounds,
                      [&](int y, int x0, int x1, int inner0, int inner1)
                      {
                          if (inner0 >= inner1)
                              add(y, x0, x1);
                          else
                              add(y, x0, inner0), add(y, inner1, x1);
                      });
    if (partial) mask.Normalize();
}

namespace
{
struct SRun
{
    double offset = 0;
    std::vector<std::pair<double, double>> points;
    bool closed = false;
};

// The part [t0, t1] of the segment a-b inside the box, by Liang-Barsky; false when none.
bool ClipSegment(double ax, double ay, double bx, double by, const double box[4], double& t0, double& t1)
{
    t0 = 0, t1 = 1;
    const double d[2] = {bx - ax, by - ay}, a[2] = {ax, ay};
    for (int k = 0; k < 2; ++k)
    {
        const double lo = box[k] - a[k], hi = box[k + 2] - a[k];
        if (d[k] == 0)
        {
            if (lo > 0 || hi < 0) return false;
            continue;
        }
        double e = lo / d[k], f = hi / d[k];
        if (e > f) std::swap(e, f);
        t0 = std::max(t0, e), t1 = std::min(t1, f);
        if (t0 > t1) return false;
    }
    return true;
}
} // namespace

void CRasteriser::Stroke(cairo_t* cr)
{
    const int count = cairo_get_dash_count(cr);
    double px0, py0, px1, py1, cx0, cy0, cx1, cy1;
    cairo_path_extents(cr, &px0, &py0, &px1, &py1);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    const double seen = std::max(cx1 - cx0, cy1 - cy0), reach = std::max(px1 - px0, py1 - py0);
    std::vector<double> dashes(count);
    double offset = 0;
    if (count) cairo_get_dash(cr, dashes.data(), &offset);
    double period = 0;
    for (double d : dashes)
        period += d;
    if (count == 0 || !(period > 0) || !(reach > 64 * (seen + period)))
    {
        cairo_stroke(cr);
        return;
    }
    const double grow = cairo_get_line_width(cr) + period;
    const double box[4] = {cx0 - grow, cy0 - grow, cx1 + grow, cy1 + grow};
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    std::vector<SRun> runs;
    double sx = 0, sy = 0, x = 0, y = 0, along = 0;
    size_t first = 0;
    bool whole = true, open = false;
    auto segment = [&](double bx, double by)
    {
        double t0, t1;
        const double len = std::hypot(bx - x, by - y);
        if (ClipSegment(x, y, bx, by, box, t0, t1))
        {
            if (!open || t0 > 0)
            {
                runs.push_back({offset + along + t0 * len, {{x + t0 * (bx - x), y + t0 * (by - y)}}});
                if (t0 > 0) whole = false;
            }
            runs.back().points.emplace_back(x + t1 * (bx - x), y + t1 * (by - y));
            open = t1 >= 1;
            if (!open) whole = false;
        }
        else
            open = false, whole = false;
        along += len, x = bx, y = by;
    };
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length)
    {
        const cairo_path_data_t* d = &flat->data[i];
        switch (d->header.type)
        {
        case CAIRO_PATH_MOVE_TO:
        {
            sx = x = d[1].point.x, sy = y = d[1].point.y;
            along = 0, whole = true, first = runs.size();
            double t0, t1;
            open = ClipSegment(x, y, x, y, box, t0, t1);
            if (open)
                runs.push_back({offset, {{x, y}}});
            else
                whole = false;
            break;
        }
        case CAIRO_PATH_LINE_TO:
            segment(d[1].point.x, d[1].point.y);
            break;
        case CAIRO_PATH_CLOSE_PATH:
            segment(sx, sy);
            if (whole && runs.size() == first + 1) runs.back().closed = true;
            open = false;
            break;
        default:
            break;
        }
    }
    cairo_path_destroy(flat);
    for (const SRun& r : runs)
    {
        cairo_new_path(cr);
        for (const auto& [u, v] : r.points)
            cairo_line_to(cr, u, v);
        if (r.closed) cairo_close_path(cr);
        cairo_set_dash(cr, dashes.data(), count, r.offset);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, dashes.data(), count, offset);
}

void CRasteriser::Cairo(CCoverageMask& mask, const RECT& box, const std::function<void(cairo_t*)>& draw)
{
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -box.left, -box.top);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = data + (ptrdiff_t)y * stride;
        for (int x = 0; x < width;)
        {
            if (row[x] < 128)
            {
                ++x;
                continue;
            }
            int x0 = x;
            while (x < width && row[x] >= 128)
                ++x;
            mask.Add(box.top + y, box.left + x0, box.left + x);
        }
    }
    cairo_surface_destroy(surface);
}
} // namespace gfx

void gfx::CRasteriser::EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from,
                                  double to, bool negative)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (negative)
        cairo_arc_negative(cr, 0, 0, 1, from, to);
    else
        cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}
