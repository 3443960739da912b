// Whether points span a segment of the legacy polyline, the walk over its curves and the report
// of its failed checks: shared by its reading, editing and drawing.
#pragma once

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGePoint3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "s3convert/GePoly/GePoly3d.h"

#include <cmath>

#define S3_POLY_WARNING(text) ::s3poly::gepoly3d::Warning(__LINE__, text)
#define S3_POLY_ERROR(text) ::s3poly::gepoly3d::InternalError(__LINE__, text)

namespace s3poly
{
namespace gepoly3d
{
inline bool Finite(const AcGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The module tolerance as the geometry library's comparisons take it.
inline CToler LegacyToler()
{
    const AcGeTol t = GetGlobalTolerance();
    return CToler(t.equalPoint(), t.equalVector(), 1e-10, nullptr);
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
// "\nS3 WARNING: !GePoly\GePoly3d@<line>: <text>\n" on the command line.
void Warning(int line, const char* text);
// "\n!GePoly\GePoly3d@<line>: <text>\n": an internal error of the polyline.
void InternalError(int line, const char* text);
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
} // namespace s3poly
