// Infinite 2D line of the host geometry library.
#pragma once

#include "host/ge/AcGeLinearEnt2d.h"

// Gives the point and vector kept by the base class the form of an unbounded line; the two-point
// forms use p2 - p1 as the vector.
class AcGeMatrix2d;

class AcGeLine2d : public AcGeLinearEnt2d
{
public:
    // The x axis.
    AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d(), AcGeVector2d(1, 0), false) {}
    AcGeLine2d(const AcGePoint2d& p, const AcGeVector2d& v) : AcGeLinearEnt2d(p, v, false) {}
    AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1, false) {}

    // The vector is stored as given, not scaled to unit length.
    AcGeLine2d& set(const AcGePoint2d& p, const AcGeVector2d& v)
    {
        m_point = p, m_vector = v;
        return *this;
    }
    AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }
    AcGeLine2d& transformBy(const AcGeMatrix2d& m);
};
