// A box of the world given by its smallest and largest corner; empty until a point is added.
#pragma once

#include "host/ge/AcGePoint3d.h"

#include <algorithm>
#include <limits>

class AcDbExtents
{
public:
    AcDbExtents() = default;
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : m_min(min), m_max(max) {}

    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    void set(const AcGePoint3d& min, const AcGePoint3d& max)
    {
        m_min = min;
        m_max = max;
    }
    void addPoint(const AcGePoint3d& p)
    {
        m_min = AcGePoint3d(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
        m_max = AcGePoint3d(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
    }

private:
    static constexpr double kVelika = std::numeric_limits<double>::max();
    AcGePoint3d m_min{kVelika, kVelika, kVelika};
    AcGePoint3d m_max{-kVelika, -kVelika, -kVelika};
};
