// Clips device segments to the clip rectangle shared by all clippers and polygons to a given
// rectangle, so that coordinates far outside a window never reach the device.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfxcontext/ObjectPool.h"
#include "classlib/CRect.h"

#include <atomic>

class GFXCONTEXT_API CClipper
{
public:
    // When 0 the toolboxes draw lines unclipped.
    static int s_bClippingMode;
    static CRect s_rcClipRect;
    static std::atomic<long> s_nObjectCount;

    CClipper();
    CClipper(const CClipper&) = delete;
    CClipper& operator=(const CClipper&) = delete;
    ~CClipper();

    // Only while no clipper exists.
    static void Set(int clippingMode, CRect clipRect);
    static int GetClippingMode() { return s_bClippingMode; }
    static CRect const& GetClipRect() { return s_rcClipRect; }

    // Clips the segment in place to the clip rectangle (its right and bottom edges included);
    // f1 and f2 become 1 for a moved end. 1 when a part of the segment is visible.
    int ClipLine(CPoint& p1, CPoint& p2, int& f1, int& f2) const;
    // Clips the closed polygon of the first n points of the pool to rect; the pool grows as the
    // clipped polygon needs and n becomes its count.
    void ClipPolygon(CObjectPool<CPoint>& points, int& n, CRect const& rect) const;
    // One pass against one edge: a point is inside when sign x its coordinate (y for a
    // horizontal edge, x for a vertical one) exceeds sign x boundary. out must hold 2 x nIn.
    void SutherlandOnePass(CPoint* in, int nIn, CPoint* out, int& nOut, int sign, int horizontal,
                           int boundary) const;

private:
    mutable CObjectPool<CPoint> m_pool;
};
