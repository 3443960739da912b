// The pixels one primitive covers, as horizontal spans; never larger than what the primitive
// touches (inside the platform library).
#pragma once

#include <algorithm>
#include <vector>

namespace gfx
{
struct SSpan
{
    int y;
    int x0; // first pixel
    int x1; // one past the last pixel
};

class CCoverageMask
{
public:
    void Add(int y, int x0, int x1)
    {
        if (x1 > x0) m_spans.push_back({y, x0, x1});
    }
    void Clear() { m_spans.clear(); }
    bool Empty() const { return m_spans.empty(); }
    const std::vector<SSpan>& Spans() const { return m_spans; }

    // Sorts the spans by row and merges overlapping ones, so that every pixel is covered once.
    void Normalize()
    {
        std::sort(m_spans.begin(), m_spans.end(),
                  [](const SSpan& a, const SSpan& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
        size_t out = 0;
        for (size_t i = 0; i < m_spans.size(); ++i)
        {
            if (out > 0 && m_spans[out - 1].y == m_spans[i].y && m_spans[i].x0 <= m_spans[out - 1].x1)
                m_spans[out - 1].x1 = std::max(m_spans[out - 1].x1, m_spans[i].x1);
            else
                m_spans[out++] = m_spans[i];
        }
        m_spans.resize(out);
    }

    // Removes the pixels of the other normalized mask from this normalized mask.
    void Subtract(const CCoverageMask& other)
    {
        std::vector<SSpan> result;
        size_t j = 0;
        const std::vector<SSpan>& cut = other.m_spans;
        for (const SSpan& s : m_spans)
        {
            while (j < cut.size() && (cut[j].y < s.y || (cut[j].y == s.y && cut[j].x1 <= s.x0)))
                ++j;
            int x = s.x0;
            for (size_t k = j; k < cut.size() && cut[k].y == s.y && cut[k].x0 < s.x1; ++k)
            {
                if (cut[k].x0 > x) result.push_back({s.y, x, cut[k].x0});
                x = std::max(x, cut[k].x1);
            }
            if (x < s.x1) result.push_back({s.y, x, s.x1});
        }
        m_spans.swap(result);
    }

private:
    std::vector<SSpan> m_spans;
};
} // namespace gfx
