// The legacy polyline drawn on a device context and as a host polyline.
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/GePoly3dSpan.h"
#include "s3convert/GePoly/ScreenMapping.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGePlane.h"

#include <memory>

namespace s3poly
{
namespace
{
// The matrix from the coordinate system (origin, x, y, z) to the world.
AcGeMatrix3d CoordSystem(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                         const AcGeVector3d& z)
{
    AcGeMatrix3d m;
    const AcGeVector3d axes[3] = {x, y, z};
    // The axes fill columns 0 to 2 and the origin column 3, so the matrix takes the local point
    // (1, 0, 0) to origin + x. The bottom row stays 0, 0, 0, 1 from the identity that the default
    // constructor sets.
    for (unsigned c = 0; c < 3; ++c)
    {
        m(0, c) = axes[c].x;
        m(1, c) = axes[c].y;
        m(2, c) = axes[c].z;
    }
    m(0, 3) = origin.x, m(1, 3) = origin.y, m(2, 3) = origin.z;
    return m;
}

} // namespace

void DrawLineToDC(HDC dc, AcGeLineSeg3d line, const ClScreenMapping& mapping)
{
    CDC* cdc = CDC::FromHandle(dc);
    AcGePoint3d start = line.startPoint(), end = line.endPoint();
    cdc->MoveTo(mapping.WorldToScreen(start));
    cdc->LineTo(mapping.WorldToScreen(end));
}

// The arc is drawn as 30 chords of equal parameter steps: with t0 = 0 and t1 = 90 degrees, chord
// 15 ends at 45 degrees.
void DrawArcToDC(HDC dc, AcGeCircArc3d arc, const ClScreenMapping& mapping)
{
    CDC* cdc = CDC::FromHandle(dc);
    const AcGePoint3d first = arc.startPoint(), last = arc.endPoint();
    const double t0 = arc.paramOf(first), t1 = arc.paramOf(last);
    AcGePoint3d previous = first;
    for (int i = 1; i <= 30; ++i)
    {
        AcGePoint3d from = previous;
        // The last chord ends in the arc's own end point instead of an evaluated one, so rounding
        // leaves no gap to the segment drawn next.
        AcGePoint3d to = i < 30 ? arc.evalPoint(t0 + (t1 - t0) * i / 30) : last;
        previous = to;
        cdc->MoveTo(mapping.WorldToScreen(from));
        cdc->LineTo(mapping.WorldToScreen(to));
    }
}

// Draws with whatever pen is selected in dc, and returns 1 even when there is no segment to visit.
int ClGePolyline3d::DrawToDC(HDC dc, const ClScreenMapping& mapping) const
{
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            if (isArc)
                DrawArcToDC(dc, arc, mapping);
            else
                DrawLineToDC(dc, line, mapping);
        });
    return 1;
}

int ClGePolyline3d::DrawWithPen(HDC dc, const ClScreenMapping& mapping, COLORREF colour, double width) const
{
    CDC* cdc = CDC::FromHandle(dc);
    // A width of exactly 0.0 means a pen one unit wide; other widths are converted to screen
    // length by the mapping.
    CPen pen(PS_SOLID, width == 0.0 ? 1 : mapping.GetScreenLength(width), colour);
    CPen* previous = cdc->SelectObject(&pen);
    const int drawn = DrawToDC(dc, mapping);
    // The old pen has to go back before DeleteObject, because GDI does not delete a pen that is
    // still selected in a device context.
    cdc->SelectObject(previous);
    pen.DeleteObject();
    return drawn;
}

int ClGePolyline3d::DrawSegmentToDC(HDC dc, int n, const ClScreenMapping& mapping) const
{
    bool isArc = false;
    AcGePoint3d s, m, e;
    // The range test comes first, so SegmentPoints is asked for existing segments alone. On a
    // refusal nothing is drawn and the result is 0.
    if (n < 0 || n >= GetSegmentCount() || !SegmentPoints(n, isArc, s, m, e)) return 0;
    if (isArc)
        DrawArcToDC(dc, AcGeCircArc3d(s, m, e), mapping);
    else
        DrawLineToDC(dc, AcGeLineSeg3d(s, e), mapping);
    return 1;
}

int ClGePolyline3d::DrawSegmentWithPen(HDC dc, int n, const ClScreenMapping& mapping, COLORREF colour,
                                       double width) const
{
    CDC* cdc = CDC::FromHandle(dc);
    CPen pen(PS_SOLID, width == 0.0 ? 1 : mapping.GetScreenLength(width), colour);
    CPen* previous = cdc->SelectObject(&pen);
    // A refused segment still passes through the two steps below, so the device context gets its
    // pen back either way.
    const int drawn = DrawSegmentToDC(dc, n, mapping);
    cdc->SelectObject(previous);
    pen.DeleteObject();
    return drawn;
}

int ClGePolyline3d::WorldDraw(AcGiWorldDraw* wd, int markerBase) const
{
    const int count = GetSegmentCount();
    for (int i = 0; i < count; ++i)
    {
        bool isArc = false;
        AcGePoint3d s, m, e;
        if (!SegmentPoints(i, isArc, s, m, e)) continue;
        // A base of 0 means no markers. With base 1, segment 0 gets marker 1, which is the
        // numbering GetOsnapPoints undoes by subtracting 1. A skipped segment keeps its number, so
        // the markers after it do not shift.
        if (markerBase != 0) wd->subEntityTraits().setSelectionMarker(markerBase + i);
        if (isArc)
        {
            if (!gepoly3d::SpansArc(s, m, e, GetGlobalTolerance())) continue;
            // The stored middle may lie anywhere between the ends, so the parameter midpoint is
            // computed afresh.
            wd->geometry().circularArc(s, GetArcMidPoint(AcGeCircArc3d(s, m, e)), e, kAcGiArcSimple);
        }
        else
        {
            const AcGePoint3d points[2] = {s, e};
            wd->geometry().polyline(2, points, nullptr, -1);
        }
    }
    return 1;
}

// The plain segments are drawn first in every case. The wide polyline comes on top of them, except
// when the width is below tolerance or when the drawing is for an explode or a proxy, which then
// get the plain segments alone.
int ClGePolyline3d::WorldDrawWithWidth(AcGiWorldDraw* wd, double width, int markerBase) const
{
    WorldDraw(wd, markerBase);
    const AcGiRegenType regen = wd->regenType();
    if (width < GetGlobalTolerance().equalPoint() || regen == kAcGiForExplode ||
        regen == kAcGiSaveWorldDrawForProxy)
        return 1;
    AcDbPolyline pline;
    if (m_vertices.length() < 2 || !ToDbPolyline(pline, width)) return 0;
    wd->geometry().draw(&pline);
    return 1;
}

Acad::ErrorStatus ClGePolyline3d::GetOsnapPoints(AcDb::OsnapMode osnapMode, int gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const
{
    const int n = gsSelectionMark - 1;
    bool isArc = false;
    AcGePoint3d s, m, e;
    // An unsuitable mode or marker is no error: the result is eOk and the arrays stay as they
    // were.
    if (int(osnapMode) < 0 || int(osnapMode) > 2 || n < 0 || n >= GetSegmentCount() ||
        !SegmentPoints(n, isArc, s, m, e))
        return Acad::eOk;
    if (isArc)
    {
        if (!gepoly3d::SpansArc(s, m, e, GetGlobalTolerance())) return Acad::eOk;
        // GeArcToDbArc hands over a new object, which lives just for this query and is freed by
        // the unique_ptr.
        std::unique_ptr<AcDbArc> arc(GeArcToDbArc(AcGeCircArc3d(s, m, e)));
        arc->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    else
        AcDbLine(s, e).getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                      geomIds);
    return Acad::eOk;
}

int ClGePolyline3d::ToDbPolyline(AcDbPolyline& pline, double width) const
{
    // A spiral is let through without the planarity test; any other type must lie in one plane.
    if (m_vertices.isEmpty() || (m_type != typeSpirala && !IsPlanar())) return 0;
    AcGePoint3d origin;
    PGetAt(0, origin);
    AcGeVector3d x, y;
    AcGePlane(origin, GetNormal()).getCoordSystem(origin, x, y);
    const AcGeMatrix3d toWorld = CoordSystem(origin, x, y, x.crossProduct(y));
    // The copy is brought into the plane's own coordinates, where x and y suffice. The finished
    // polyline is taken back to the world by the same matrix.
    ClGePolyline3d inPlane(*this);
    inPlane.transformBy(toWorld.inverse());

    pline.reset(false, 0);
    unsigned index = 0;
    inPlane.VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            const AcGePoint3d start = isArc ? arc.startPoint() : line.startPoint();
            // A vertex carries the bulge of the segment that starts there, with the sign of
            // GetArcBulge turned round; 0 stands for a straight one.
            const double bulge = isArc ? -GetArcBulge(arc) : 0.0;
            pline.addVertexAt(index++, AcGePoint2d(start.x, start.y), bulge, width, width);
        });
    // The visitor adds start points, so the end of the last segment is still missing. A line
    // followed by an arc has four stored vertices but gives three here, because the arc's middle
    // is expressed by the bulge.
    AcGePoint3d last;
    inPlane.PGetAt(inPlane.GetVertexCount() - 1, last);
    pline.addVertexAt(index, AcGePoint2d(last.x, last.y), 0.0, width, width);
    pline.transformBy(toWorld);
    return 1;
}
} // namespace s3poly
