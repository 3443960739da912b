// Bounded 2D line segment of the host geometry library; its parameter runs from 0 at the
// start to 1 at the end.
#pragma once

#include "host/ge/AcGeInterval.h"
#include "host/ge/AcGeLinearEnt2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d
{
public:
    // From (0, 0) to (1, 0).
    AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d(), AcGeVector2d(1, 0), true) {}
    AcGeLineSeg2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1, true) {}

    AcGeLineSeg2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2)
    {
        m_point = p1, m_vector = p2 - p1;
        return *this;
    }

    AcGePoint2d startPoint() const { return m_point; }
    AcGePoint2d endPoint() const { return m_point + m_vector; }
    AcGePoint2d midPoint() const { return baryComb(0.5); }
    double length() const { return m_vector.length(); }
    // (1 - t) * start + t * end, for any t.
    AcGePoint2d baryComb(double t) const { return pointAt(t); }
    AcGePoint2d evalPoint(double t) const { return pointAt(t); }
    // The parameter of the nearest point of the segment.
    double paramOf(const AcGePoint2d& p, const AcGeTol& = AcGeContext::gTol) const { return nearestParam(p); }
    void getInterval(AcGeInterval& interval) const { interval.set(0.0, 1.0); }
};
