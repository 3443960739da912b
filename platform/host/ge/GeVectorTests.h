// The tolerant tests that the 2D and the 3D vector share (used by their sources and the point
// comparisons of the geometry only).
#pragma once

#include "host/ge/AcGeTol.h"

#include <cmath>
#include <numbers>

namespace ge
{
// The angle between a and b, 0 .. pi, from the length of their cross product and their
// dot product (exact also for nearly parallel vectors).
inline double AngleFrom(double crossLength, double dot)
{
    return std::atan2(crossLength, dot);
}

// Whether the length of (x, y, z), as AcGeVector3d::length gives it, is at most t. A sum of
// squares far below or above t squared decides without the root: the rounded root lies on the
// same side of t.
inline bool LengthAtMost(double x, double y, double z, double t)
{
    const double s = x * x + y * y + z * z;
    if (t >= 1e-100 && t <= 1e100)
    {
        if (s <= 0.25 * t * t) return true;
        if (s >= 4.0 * t * t && s < HUGE_VAL) return false;
    }
    const double l = std::sqrt(s);
    return (std::isinf(l) ? std::hypot(x, y, z) : l) <= t;
}

template <class V> bool IsZeroLength(const V& v, const AcGeTol& tol)
{
    return v.length() <= tol.equalVector();
}

template <class V> bool IsUnitLength(const V& v, const AcGeTol& tol)
{
    return std::fabs(v.length() - 1.0) <= tol.equalVector();
}

template <class V> bool IsEqual(const V& a, const V& b, const AcGeTol& tol)
{
    return IsZeroLength(a - b, tol);
}

// Kinds of the direction test: the angle must be near 0 or pi, near 0, or near pi/2.
enum class EDirection
{
    Parallel,
    Codirectional,
    Perpendicular
};

template <class V> bool HasDirection(const V& a, const V& b, EDirection kind, const AcGeTol& tol)
{
    if (IsZeroLength(a, tol) || IsZeroLength(b, tol)) return false;
    const double angle = a.angleTo(b);
    const double t = tol.equalVector();
    switch (kind)
    {
    case EDirection::Parallel:
        return angle <= t || std::numbers::pi - angle <= t;
    case EDirection::Codirectional:
        return angle <= t;
    case EDirection::Perpendicular:
        return std::fabs(angle - std::numbers::pi / 2) <= t;
    }
    return false;
}

template <class V> V& Normalize(V& v, const AcGeTol& tol)
{
    if (!IsZeroLength(v, tol)) v /= v.length();
    return v;
}
} // namespace ge
