// What the arc and the circle share about their host curves (not exported).
#pragma once

#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"

// The common points of the host arc or circle and another host curve: their number (0, 1 or
// 2), written into p1 and p2 as far as there are any.
template <class Kriva>
int gfnPresekLuka(AcGeCircArc2d const& luk, Kriva const& kriva, CTacka2d& p1, CTacka2d& p2, CToler const& tol)
{
    int n = 0;
    AcGePoint2d a, b;
    luk.intersectWith(kriva, n, a, b, tol.GetAcGeTol());
    if (n >= 1) p1 = CTacka2d(a);
    if (n == 2) p2 = CTacka2d(b);
    return n;
}

// True when the host arc or circle lies inside g or meets one of its edges, tried bottom,
// top, left, right.
inline bool gfnLukSeceGabarit(AcGeCircArc2d const& luk, CGabarit2d const& g, CToler const& tol)
{
    AcGePoint2d min, max;
    luk.orthoBoundBlock().getMinMaxPoints(min, max);
    if (g.Podskup(CGabarit2d(CTacka2d(min), CTacka2d(max)), tol)) return true;
    min = g.GetMinTeme().GetAcGePoint();
    max = g.GetMaxTeme().GetAcGePoint();
    const AcGeLineSeg2d ivice[4] = {
        AcGeLineSeg2d(min, AcGePoint2d(max.x, min.y)), AcGeLineSeg2d(AcGePoint2d(min.x, max.y), max),
        AcGeLineSeg2d(min, AcGePoint2d(min.x, max.y)), AcGeLineSeg2d(AcGePoint2d(max.x, min.y), max)};
    CTacka2d p1, p2;
    for (AcGeLineSeg2d const& ivica : ivice)
        if (gfnPresekLuka(luk, ivica, p1, p2, tol) > 0) return true;
    return false;
}
