// A region of pixels: rows of sorted, disjoint spans inside a bounding box (inside the platform
// library).
#pragma once

#include "classlib/CRect.h"

#include <utility>
#include <vector>

namespace gfx
{
class CRegion
{
public:
    CRegion() = default;
    static CRegion Rectangle(const RECT& rect);
    // The pixels of the filled ellipse in the box (right and bottom outside).
    static CRegion Ellipse(const RECT& box);
    static CRegion Intersect(const CRegion& a, const CRegion& b);
    // The union of the rectangles (rows beyond where any surface reaches are left out).
    static CRegion FromRectangles(std::vector<RECT> rects);
    // Disjoint rectangles, top to bottom, that make up the region.
    std::vector<RECT> Rectangles() const;

    bool IsEmpty() const { return m_box.right <= m_box.left || m_box.bottom <= m_box.top; }
    // The same pixels in the same spans.
    friend bool operator==(const CRegion& a, const CRegion& b)
    {
        return a.m_box.left == b.m_box.left && a.m_box.top == b.m_box.top && a.m_box.right == b.m_box.right &&
               a.m_box.bottom == b.m_box.bottom && a.m_rowStart == b.m_rowStart && a.m_rows == b.m_rows;
    }
    bool IsRectangle() const { return m_rows.empty(); }
    const RECT& Box() const { return m_box; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Type() const;
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;

    // Calls f(x0, x1) for each part of the span [x0, x1) of row y inside the region.
    template <class F> void ForEachPart(int y, int x0, int x1, F f) const
    {
        if (y < m_box.top || y >= m_box.bottom) return;
        if (IsRectangle())
        {
            int a = x0 > m_box.left ? x0 : m_box.left, b = x1 < m_box.right ? x1 : m_box.right;
            if (a < b) f(a, b);
            return;
        }
        const int row = y - m_box.top;
        for (int i = m_rowStart[row]; i < m_rowStart[row + 1]; ++i)
        {
            int a = x0 > m_rows[i].first ? x0 : m_rows[i].first;
            int b = x1 < m_rows[i].second ? x1 : m_rows[i].second;
            if (a < b) f(a, b);
        }
    }

private:
    // The spans of each row, by row from the top of the box; empty for a rectangle.
    static CRegion FromRows(int top, const std::vector<std::vector<std::pair<int, int>>>& rows);
    std::vector<std::pair<int, int>> RowSpans(int y) const;

    RECT m_box{0, 0, 0, 0};
    std::vector<int> m_rowStart;
    std::vector<std::pair<int, int>> m_rows;
};
} // namespace gfx
