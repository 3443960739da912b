// Straight line segment of the host geometry library; its parameter runs from 0 at the start
// point to 1 at the end point.
#pragma once

#include "host/ge/AcGeLinearEnt3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d
{
public:
    AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d(), AcGeVector3d(1, 0, 0), true, true) {}
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
        : AcGeLinearEnt3d(start, end - start, true, true)
    {
    }

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }

    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end)
    {
        m_point = start, m_vector = end - start;
        return *this;
    }
    AcGePoint3d startPoint() const { return m_point; }
    AcGePoint3d endPoint() const { return m_point + m_vector; }
    AcGePoint3d midPoint() const { return baryComb(0.5); }
    double length() const { return m_vector.length(); }
    // (1 - t) * start + t * end.
    AcGePoint3d baryComb(double t) const { return evalPoint(t); }
};
