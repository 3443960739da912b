// Whether points span a segment of the sketch polyline, and the walk over its curves: shared by
// its reading, editing and drawing.
#pragma once

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGePoint3d.h"
#include "report/SpecGeom/GePoly3d.h"

#include <cmath>

namespace gepoly3d
{
inline bool Finite(const AcGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Ends that are numbers and apart.
inline bool SpansLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcGeTol& tol)
{
    return Finite(start) && Finite(end) && !start.isEqualTo(end, tol);
}

// Three points apart that lie on one circle of a finite radius.
inline bool SpansArc(const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end,
                     const AcGeTol& tol)
{
    if (!SpansLine(start, end, tol) || !SpansLine(start, mid, tol) || !SpansLine(mid, end, tol)) return false;
    const double r = AcGeCircArc3d(start, mid, end).radius();
    return r > 0.0 && std::isfinite(r);
}
} // namespace gepoly3d

template <class Visit, class Skip> void ClGePolyline3d::VisitCurves(Visit visit, Skip skipLine) const
{
    const AcGeTol tol = GetGlobalTolerance();
    const int last = m_vertices.length() - 1;
    if (last < 1) return;
    // Each joint vertex is mapped once, as the end of one segment and the start of the next.
    AcGePoint3d start = World(0);
    for (int s = 0; s < last; s = NextStart(s))
    {
        const AcGePoint3d next = World(s + 1);
        AcGeCircArc3d arc;
        AcGeLineSeg3d line;
        if (!IsArcAt(s))
        {
            if (!skipLine(start, next) && gepoly3d::SpansLine(start, next, tol))
                visit(false, arc, line.set(start, next));
            start = next;
            continue;
        }
        const AcGePoint3d end = World(s + 2);
        if (gepoly3d::SpansArc(start, next, end, tol)) visit(true, arc.set(start, next, end), line);
        start = end;
    }
}
