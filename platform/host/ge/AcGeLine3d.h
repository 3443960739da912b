// Unbounded straight line of the host geometry library.
#pragma once

#include "host/ge/AcGeLinearEnt3d.h"

// Fills the point and vector of the base class for a line without ends and reports its own kind
// through type(). Both set forms replace point and vector together, the two-point one with p2 -
// p1, and store the vector unscaled.
class AcGeLine3d : public AcGeLinearEnt3d
{
public:
    // The x axis.
    AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d(), AcGeVector3d(1, 0, 0), false, false) {}
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector)
        : AcGeLinearEnt3d(point, vector, false, false)
    {
    }
    AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1, false, false) {}

    AcGe::EntityId type() const override { return AcGe::kLine3d; }

    AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector)
    {
        m_point = point, m_vector = vector;
        return *this;
    }
    AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }
};
