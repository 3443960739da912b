// The pixels one primitive covers, as horizontal spans; never larger than what the primitive
// touches (inside the platform library).
#pragma once

#include <algorithm>
#include <cstddef>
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

    // Puts the spans in order of row and merges overlapping ones, so that every pixel is covered
    // once. Spans come in runs that are in order or in reverse order (the pixels of a line, the
    // rows of a shape): the runs are turned and merged, so spans in order cost one pass.
    void Normalize()
    {
        const auto before = [](const SSpan& a, const SSpan& b)
        { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
        const size_t n = m_spans.size();
        std::vector<size_t> runs{0}; // where each run starts, then the end
        for (size_t i = 0; i < n;)
        {
            size_t j = i + 1;
            if (j < n && before(m_spans[j], m_spans[i]))
            {
                while (j < n && before(m_spans[j], m_spans[j - 1]))
                    ++j;
                std::reverse(m_spans.begin() + (ptrdiff_t)i, m_spans.begin() + (ptrdiff_t)j);
            }
            else
                while (j < n && !before(m_spans[j], m_spans[j - 1]))
                    ++j;
            runs.push_back(j);
            i = j;
        }
        std::vector<SSpan> merged;
        while (runs.size() > 2)
        {
            merged.resize(n);
            std::vector<size_t> next{0};
            size_t k = 0;
            for (; k + 2 < runs.size(); k += 2)
            {
                const auto at = [&](size_t r) { return m_spans.begin() + (ptrdiff_t)runs[r]; };
                std::merge(at(k), at(k + 1), at(k + 1), at(k + 2), merged.begin() + (ptrdiff_t)runs[k],
                           before);
                next.push_back(runs[k + 2]);
            }
            if (k + 1 < runs.size())
            {
                std::copy(m_spans.begin() + (ptrdiff_t)runs[k], m_spans.end(),
                          merged.begin() + (ptrdiff_t)runs[k]);
                next.push_back(n);
            }
            m_spans.swap(merged);
            runs.swap(next);
        }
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
