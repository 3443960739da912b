// Ray of the host geometry library: from its point along its vector, the parameter running
// from 0 at the point to infinity.
#pragma once

#include "host/ge/AcGeLinearEnt3d.h"

class AcGeRay3d : public AcGeLinearEnt3d
{
public:
    // From the origin along x.
    AcGeRay3d() : AcGeLinearEnt3d(AcGePoint3d(), AcGeVector3d(1, 0, 0), true, false) {}
    AcGeRay3d(const AcGePoint3d& point, const AcGeVector3d& vector)
        : AcGeLinearEnt3d(point, vector, true, false)
    {
    }
    // From p1 through p2.
    AcGeRay3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1, true, false) {}

    AcGe::EntityId type() const override { return AcGe::kRay3d; }

    AcGeRay3d& set(const AcGePoint3d& point, const AcGeVector3d& vector)
    {
        m_point = point, m_vector = vector;
        return *this;
    }
};
