#include "gfxcontext/Clipper.h"
#include "coresvc/Assert.h"

int CClipper::s_bClippingMode = 1;
CRect CClipper::s_rcClipRect(0, 0, 4800, 3600);
std::atomic<long> CClipper::s_nObjectCount{0};

CClipper::CClipper()
{
    ++s_nObjectCount;
}

CClipper::~CClipper()
{
    --s_nObjectCount;
}

void CClipper::Set(int clippingMode, CRect clipRect)
{
    S4_ASSERT(s_nObjectCount == 0);
    s_bClippingMode = clippingMode;
    s_rcClipRect = clipRect;
}

namespace
{
// Where the line y = k x + c leaves the rectangle on the side of p, tried edge by edge;
// false when it crosses none of them.
bool MoveToEdge(CPoint& p, double k, double c, CRect const& r)
{
    if (p.y < r.top)
    {
        double x = (r.top - c) / k;
        if (x >= r.left && x <= r.right)
        {
            p = CPoint((int)x, r.top);
            return true;
        }
    }
    else if (p.y >= r.bottom)
    {
        double x = (r.bottom - c) / k;
        if (x >= r.left && x <= r.right)
        {
            p = CPoint((int)x, r.bottom);
            return true;
        }
    }
    if (p.x >= r.right)
    {
        double y = r.right * k + c;
        if (y >= r.top && y <= r.bottom)
        {
            p = CPoint(r.right, (int)y);
            return true;
        }
    }
    else if (p.x < r.left)
    {
        double y = r.left * k + c;
        if (y >= r.top && y <= r.bottom)
        {
            p = CPoint(r.left, (int)y);
            return true;
        }
    }
    return false;
}

// Clamps the ordered coordinates a, b of a segment parallel to an axis to [lo, hi].
int ClampAxis(LONG& a, LONG& b, int lo, int hi, int& fa, int& fb)
{
    if ((a < lo && b < lo) || (a > hi && b > hi)) return 0;
    if (a < lo)
        a = lo, fa = 1;
    else if (a > hi)
        a = hi, fa = 1;
    if (b < lo)
        b = lo, fb = 1;
    else if (b > hi)
        b = hi, fb = 1;
    return 1;
}
} // namespace

int CClipper::ClipLine(CPoint& p1, CPoint& p2, int& f1, int& f2) const
{
    CRect const& r = s_rcClipRect;
    f1 = f2 = 0;
    if (p1.x == p2.x)
    {
        if (p1.x < r.left || p1.x > r.right) return 0;
        return ClampAxis(p1.y, p2.y, r.top, r.bottom, f1, f2);
    }
    if (p1.y == p2.y)
    {
        if (p1.y < r.top || p1.y > r.bottom) return 0;
        return ClampAxis(p1.x, p2.x, r.left, r.right, f1, f2);
    }
    // Both ends beyond the same edge: at most a point of the edge is touched.
    if ((p1.x < r.left && p2.x < r.left) || (p1.x > r.right && p2.x > r.right) ||
        (p1.y < r.top && p2.y < r.top) || (p1.y > r.bottom && p2.y > r.bottom))
        return 0;

    double k = ((double)p2.y - p1.y) / ((double)p2.x - p1.x);
    double c = p1.y - p1.x * k;
    bool in1 = r.PtInRect(p1);
    bool in2 = r.PtInRect(p2);
    if (in1 && in2) return 1;
    if (in1)
    {
        f2 = 1;
        return MoveToEdge(p2, k, c, r) ? 1 : 0;
    }
    if (in2)
    {
        f1 = 1;
        return MoveToEdge(p1, k, c, r) ? 1 : 0;
    }
    if (!MoveToEdge(p1, k, c, r)) return 0;
    f1 = f2 = 1;
    return MoveToEdge(p2, k, c, r) ? 1 : 0;
}

void CClipper::SutherlandOnePass(CPoint* in, int nIn, CPoint* out, int& nOut, int sign, int horizontal,
                                 int boundary) const
{
    nOut = 0;
    if (nIn <= 0) return;
    auto inside = [&](CPoint const& p) { return sign * (horizontal ? p.y : p.x) > sign * boundary; };
    auto cut = [&](CPoint const& prev, CPoint const& cur)
    {
        if (horizontal)
        {
            if (prev.x == cur.x) return CPoint(cur.x, boundary);
            double s = ((double)prev.y - cur.y) / ((double)prev.x - cur.x);
            return CPoint((int)(cur.x + (boundary - cur.y) / s), boundary);
        }
        if (prev.y == cur.y) return CPoint(boundary, cur.y);
        double s = ((double)prev.y - cur.y) / ((double)prev.x - cur.x);
        return CPoint(boundary, (int)(cur.y + s * (boundary - cur.x)));
    };
    CPoint prev = in[nIn - 1];
    bool prevInside = inside(prev);
    for (int i = 0; i < nIn; ++i)
    {
        CPoint cur = in[i];
        bool curInside = inside(cur);
        if (curInside != prevInside) out[nOut++] = cut(prev, cur);
        if (curInside) out[nOut++] = cur;
        prev = cur;
        prevInside = curInside;
    }
}

void CClipper::ClipPolygon(CObjectPool<CPoint>& points, int& n, CRect const& rect) const
{
    // Every pass can double its input; each grows its target to twice that input, which is
    // safe since the target's old contents were already consumed.
    int m = 0;
    m_pool.NewSize(2 * n);
    SutherlandOnePass(points.Buffer(), n, m_pool.Buffer(), m, +1, 1, rect.top);
    points.NewSize(2 * m);
    SutherlandOnePass(m_pool.Buffer(), m, points.Buffer(), n, +1, 0, rect.left);
    m_pool.NewSize(2 * n);
    SutherlandOnePass(points.Buffer(), n, m_pool.Buffer(), m, -1, 1, rect.bottom);
    points.NewSize(2 * m);
    SutherlandOnePass(m_pool.Buffer(), m, points.Buffer(), n, -1, 0, rect.right);
}
