// The rubber band of a mouse selection: an inverted frame, drawn twice to erase it.
#pragma once

#include "gfx/CDC.h"

#include <algorithm>

namespace gfx
{
// The inverted frame of the rectangle, size.cx wide at the sides and size.cy at top and bottom,
// after inverting the last one (null: none) again.
inline void DrawDragRect(CDC& dc, LPCRECT rect, SIZE size, LPCRECT last, SIZE lastSize)
{
    auto frame = [&dc](LPCRECT r, SIZE s)
    {
        if (!r || r->right <= r->left || r->bottom <= r->top) return;
        const LONG cx = std::min<LONG>(s.cx, r->right - r->left),
                   cy = std::min<LONG>(s.cy, r->bottom - r->top);
        const RECT edges[4] = {{r->left, r->top, r->right, r->top + cy},
                               {r->left, r->bottom - cy, r->right, r->bottom},
                               {r->left, r->top + cy, r->left + cx, r->bottom - cy},
                               {r->right - cx, r->top + cy, r->right, r->bottom - cy}};
        for (const RECT& e : edges)
            if (e.right > e.left && e.bottom > e.top) dc.InvertRect(&e);
    };
    frame(last, lastSize);
    frame(rect, size);
}
} // namespace gfx
