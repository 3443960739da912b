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
