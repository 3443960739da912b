// Axis-aligned 2D box of the host geometry library.
#pragma once

#include "host/ge/AcGePoint2d.h"

#include <algorithm>

class AcGeBoundBlock2d
{
public:
    AcGeBoundBlock2d() = default;
    // The box of the two points.
    AcGeBoundBlock2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : m_min(p1), m_max(p1) { extend(p2); }

    AcGeBoundBlock2d& extend(const AcGePoint2d& p)
    {
        m_min = AcGePoint2d(std::min(m_min.x, p.x), std::min(m_min.y, p.y));
        m_max = AcGePoint2d(std::max(m_max.x, p.x), std::max(m_max.y, p.y));
        return *this;
    }
    void getMinMaxPoints(AcGePoint2d& min, AcGePoint2d& max) const
    {
        min = m_min;
        max = m_max;
    }

private:
    AcGePoint2d m_min, m_max;
};
