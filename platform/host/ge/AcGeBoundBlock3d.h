// Axis-aligned box of the host geometry library: the extents of a curve.
#pragma once

#include "host/ge/AcGePoint3d.h"

#include <algorithm>

class AcGeBoundBlock3d
{
public:
    // The box of one point, the origin.
    AcGeBoundBlock3d() = default;
    AcGeBoundBlock3d(const AcGePoint3d& p1, const AcGePoint3d& p2) { set(p1, p2); }

    AcGeBoundBlock3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2)
    {
        m_min = m_max = p1;
        return extend(p2);
    }
    AcGeBoundBlock3d& extend(const AcGePoint3d& p)
    {
        m_min = AcGePoint3d(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
        m_max = AcGePoint3d(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
        return *this;
    }
    void getMinMaxPoints(AcGePoint3d& min, AcGePoint3d& max) const
    {
        min = m_min;
        max = m_max;
    }
    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }

private:
    AcGePoint3d m_min, m_max;
};
