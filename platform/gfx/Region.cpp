#include "gfx/Region.h"
#include "gfx/Gdi.h"
#include "gfx/Rasteriser.h"
#include "gfx/Surface.h"

#include <algorithm>

namespace gfx
{
CRegion CRegion::Rectangle(const RECT& rect)
{
    CRegion region;
    RECT r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
           std::max(rect.top, rect.bottom)};
    if (r.right > r.left && r.bottom > r.top) region.m_box = r;
    return region;
}

CRegion CRegion::Ellipse(const RECT& box)
{
    RECT r{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
           std::max(box.top, box.bottom)};
    // Rows beyond where any surface reaches are left out.
    const int first = std::max<int>(r.top, -CSurface::kMaxSide),
              last = std::min<int>(r.bottom, 2 * CSurface::kMaxSide);
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (int y = first; y < last; ++y)
    {
        const std::pair<int, int> span = CRasteriser::EllipseRow(r, y);
        rows.emplace_back();
        if (span.first < span.second) rows.back().push_back(span);
    }
    return FromRows(first, rows);
}

CRegion CRegion::FromRows(int top, const std::vector<std::vector<std::pair<int, int>>>& rows)
{
    CRegion region;
    size_t first = 0, last = rows.size();
    while (first < last && rows[first].empty())
        ++first;
    while (last > first && rows[last - 1].empty())
        --last;
    if (first == last) return region;
    int left = INT32_MAX, right = INT32_MIN;
    bool rectangle = true;
    for (size_t i = first; i < last; ++i)
    {
        if (rows[i].size() != 1 || rows[i] != rows[first]) rectangle = false;
        for (const std::pair<int, int>& s : rows[i])
            left = std::min(left, s.first), right = std::max(right, s.second);
    }
    region.m_box = RECT{left, top + (int)first, right, top + (int)last};
    if (rectangle) return region;
    region.m_rowStart.push_back(0);
    for (size_t i = first; i < last; ++i)
    {
        region.m_rows.insert(region.m_rows.end(), rows[i].begin(), rows[i].end());
        region.m_rowStart.push_back((int)region.m_rows.size());
    }
    return region;
}

CRegion CRegion::FromRectangles(std::vector<RECT> rects)
{
    // Rows beyond where any surface reaches are left out.
    for (RECT& r : rects)
        r.top = std::max<LONG>(r.top, -CSurface::kMaxSide),
        r.bottom = std::min<LONG>(r.bottom, 2 * CSurface::kMaxSide);
    std::erase_if(rects, [](const RECT& r) { return r.right <= r.left || r.bottom <= r.top; });
    if (rects.empty()) return CRegion();
    if (rects.size() == 1) return Rectangle(rects[0]);
    // Bands between the edges: the rows of a band have the same spans.
    std::vector<int> edges;
    for (const RECT& r : rects)
        edges.push_back(r.top), edges.push_back(r.bottom);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> bands; // top, spans
    std::vector<const RECT*> active;
    size_t next = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        const int y = edges[i];
        while (next < rects.size() && rects[next].top <= y)
            active.push_back(&rects[next++]);
        std::erase_if(active, [&](const RECT* r) { return r->bottom <= y; });
        std::vector<std::pair<int, int>> spans;
        for (const RECT* r : active)
            spans.push_back({r->left, r->right});
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> merged;
        for (const std::pair<int, int>& span : spans)
            if (!merged.empty() && span.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, span.second);
            else
                merged.push_back(span);
        bands.push_back({y, std::move(merged)});
    }
    bands.push_back({edges.back(), {}});
    // The box of the bands that hold spans.
    size_t first = 0, last = bands.size() - 1;
    while (first < last && bands[first].second.empty())
        ++first;
    while (last > first && bands[last - 1].second.empty())
        --last;
    CRegion region;
    if (first == last) return region;
    int left = INT32_MAX, right = INT32_MIN;
    for (size_t i = first; i < last; ++i)
        for (const std::pair<int, int>& span : bands[i].second)
            left = std::min(left, span.first), right = std::max(right, span.second);
    region.m_box = RECT{left, bands[first].first, right, bands[last].first};
    bool rectangle = true;
    for (size_t i = first; i < last; ++i)
        rectangle = rectangle && bands[i].second.size() == 1 && bands[i].second == bands[first].second;
    if (rectangle) return region;
    region.m_rowStart.push_back(0);
    for (size_t i = first; i < last; ++i)
        for (int y = bands[i].first; y < bands[i + 1].first; ++y)
        {
            region.m_rows.insert(region.m_rows.end(), bands[i].second.begin(), bands[i].second.end());
            region.m_rowStart.push_back((int)region.m_rows.size());
        }
    return region;
}

std::vector<RECT> CRegion::Rectangles() const
{
    std::vector<RECT> rects;
    if (IsEmpty()) return rects;
    if (IsRectangle()) return {m_box};
    // Rows with the same spans make one band.
    size_t bandStart = 0;
    std::vector<std::pair<int, int>> band = RowSpans(m_box.top);
    for (int y = m_box.top + 1; y <= m_box.bottom; ++y)
    {
        std::vector<std::pair<int, int>> spans;
        if (y < m_box.bottom) spans = RowSpans(y);
        if (y < m_box.bottom && spans == band) continue;
        const int bandTop = m_box.top + (int)bandStart;
        for (const std::pair<int, int>& s : band)
            rects.push_back(RECT{s.first, bandTop, s.second, y});
        bandStart = (size_t)(y - m_box.top);
        band = std::move(spans);
    }
    return rects;
}

std::vector<std::pair<int, int>> CRegion::RowSpans(int y) const
{
    std::vector<std::pair<int, int>> spans;
    ForEachPart(y, m_box.left, m_box.right, [&](int a, int b) { spans.push_back({a, b}); });
    return spans;
}

CRegion CRegion::Intersect(const CRegion& a, const CRegion& b)
{
    RECT box{std::max(a.m_box.left, b.m_box.left), std::max(a.m_box.top, b.m_box.top),
             std::min(a.m_box.right, b.m_box.right), std::min(a.m_box.bottom, b.m_box.bottom)};
    if (box.right <= box.left || box.bottom <= box.top) return CRegion();
    if (a.IsRectangle() && b.IsRectangle()) return Rectangle(box);
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (int y = box.top; y < box.bottom; ++y)
    {
        rows.emplace_back();
        for (const std::pair<int, int>& s : a.RowSpans(y))
            b.ForEachPart(y, s.first, s.second, [&](int x0, int x1) { rows.back().push_back({x0, x1}); });
    }
    return FromRows(box.top, rows);
}

int CRegion::Type() const
{
    if (IsEmpty()) return NULLREGION;
    return IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

bool CRegion::Contains(int x, int y) const
{
    bool inside = false;
    ForEachPart(y, x, x + 1, [&](int, int) { inside = true; });
    return inside;
}

bool CRegion::Intersects(const RECT& rect) const
{
    int top = std::max(rect.top, m_box.top), bottom = std::min(rect.bottom, m_box.bottom);
    bool hit = false;
    for (int y = top; y < bottom && !hit; ++y)
        ForEachPart(y, rect.left, rect.right, [&](int, int) { hit = true; });
    return hit;
}
} // namespace gfx
