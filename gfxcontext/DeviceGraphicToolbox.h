// Draws lines, rectangles, circles, polylines and areas with holes in device space into the
// locked device context of a buffered device, with the pen, brush and dashes of a graphic
// style. Screen and off-screen toolboxes clip first, so far-away coordinates never reach the
// device; metafile and printer toolboxes draw unclipped.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfxcontext/ObjectPool.h"
#include "classlib/CPoint.h"

#include <atomic>

class CBufferedDC;
class CClipper;
class CDC;
class CGraphicStyle;
class CSelectionPen;

// The selection kind of a drawing call: 0 plain, 1 selected.
typedef int SelectionType;

class GFXCONTEXT_API CDeviceGraphicToolbox
{
public:
    // The size of every point buffer, and the most points one device polyline call gets.
    static int s_maxNumPolyPt;
    static std::atomic<long> s_nObjectCount;

    // A non-zero noClipping makes a toolbox that draws unclipped.
    explicit CDeviceGraphicToolbox(int noClipping);
    CDeviceGraphicToolbox(const CDeviceGraphicToolbox&) = delete;
    CDeviceGraphicToolbox& operator=(const CDeviceGraphicToolbox&) = delete;
    ~CDeviceGraphicToolbox();

    // Only while no toolbox exists.
    static void Set(int maxNumPolyPt);
    static int GetBufferSize() { return s_maxNumPolyPt; }

    // Both points may be moved by clipping.
    void Line(CPoint& p1, CPoint& p2, CBufferedDC const& device, CGraphicStyle const& style,
              SelectionType selection) const;
    // The outline of the axis-parallel rectangle with these opposite corners.
    void Rectangle(CPoint const& p1, CPoint const& p2, CBufferedDC const& device, CGraphicStyle const& style,
                   SelectionType selection) const;
    // Never filled.
    void Circle(CPoint const& centre, long radius, CBufferedDC const& device, CGraphicStyle const& style,
                SelectionType selection) const;
    void Polyline(CPoint const* points, int count, CBufferedDC const& device, CGraphicStyle const& style,
                  SelectionType selection) const;
    // The outer points, all hole points one hole after the other, the hole count and the point
    // count of each hole; selections is null or holds the kind of the outer contour and then of
    // each hole.
    void Polyarea(CPoint const* outer, int outerCount, CPoint const* holes, int holeCount,
                  int const* holeSizes, unsigned long background, CBufferedDC const& device,
                  CGraphicStyle const& style, SelectionType const* selections) const;

private:
    bool IsClipping() const;
    // Draws the points in runs of at most s_maxNumPolyPt, clipped when clipping is on; the
    // device context is locked and the selection set by the caller.
    void DrawPolyline(CPoint const* points, int count, CDC* pDC, CGraphicStyle const& style) const;
    // One device call for the points, unclipped.
    void DrawRun(CPoint const* points, int count, CDC* pDC, CGraphicStyle const& style) const;
    void Select(SelectionType selection, int on, CGraphicStyle const& style, CDC* pDC) const;

    CClipper* m_pClipper = nullptr;
    CSelectionPen* m_pSelectionPen = nullptr;
    mutable CObjectPool<CPoint> m_PolygonPoints;
    CPoint* m_pPointBuffer = nullptr;
};
