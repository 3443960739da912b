// A parameter interval of the host's geometry library, bounded on both sides or not.
#pragma once

#include "host/ge/AcGeTol.h"

#include <cmath>

// Keeps two bounds, each with a flag that tells whether it counts; a default interval is open on
// both sides, and set bounds both.
class AcGeInterval
{
public:
    AcGeInterval() = default;
    AcGeInterval(double lower, double upper) { set(lower, upper); }

    void set(double lower, double upper)
    {
        // The arguments may come in either order: set(3, 1) stores 1 .. 3.
        m_lower = lower < upper ? lower : upper;
        m_upper = lower < upper ? upper : lower;
        m_boundedBelow = m_boundedAbove = true;
    }
    void getBounds(double& lower, double& upper) const
    {
        lower = m_lower;
        upper = m_upper;
    }
    double lowerBound() const { return m_lower; }
    double upperBound() const { return m_upper; }
    bool isBounded() const { return m_boundedBelow && m_boundedAbove; }
    bool isBoundedBelow() const { return m_boundedBelow; }
    bool isBoundedAbove() const { return m_boundedAbove; }
    // -1 stands for an unbounded interval; a bounded one is never negative.
    double length() const { return isBounded() ? m_upper - m_lower : -1.0; }
    // A missing bound always passes; tol widens the others outwards.
    bool contains(double value, double tol = AcGeContext::gTol.equalPoint()) const
    {
        return (!m_boundedBelow || value >= m_lower - tol) && (!m_boundedAbove || value <= m_upper + tol);
    }

private:
    double m_lower = 0.0;
    double m_upper = 0.0;
    bool m_boundedBelow = false;
    bool m_boundedAbove = false;
};
