#include "host/ge/AcGeVector2d.h"
#include "host/ge/GeVectorTests.h"

double AcGeVector2d::length() const
{
    const double l = std::sqrt(x * x + y * y);
    // Squares of components beyond 1e154 overflow: hypot gives their finite length.
    return std::isinf(l) ? std::hypot(x, y) : l;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const
{
    return ge::AngleFrom(std::fabs(x * v.y - y * v.x), dotProduct(v));
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const
{
    return ge::IsZeroLength(*this, tol);
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const
{
    return ge::IsUnitLength(*this, tol);
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    return ge::IsEqual(*this, v, tol);
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    // Directions clearly apart are told without the angle: a cross product above twice the
    // tolerance times the dot product keeps the angle off 0 and pi by more than the tolerance.
    const double t = tol.equalVector();
    if (t >= 1e-12 && t <= 0.5 && std::fabs(x * v.y - y * v.x) > 2 * t * std::fabs(dotProduct(v)))
        return false;
    return ge::HasDirection(*this, v, ge::EDirection::Parallel, tol);
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    return ge::HasDirection(*this, v, ge::EDirection::Codirectional, tol);
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const
{
    return ge::HasDirection(*this, v, ge::EDirection::Perpendicular, tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol)
{
    return ge::Normalize(*this, tol);
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const
{
    AcGeVector2d v(*this);
    return v.normalize(tol);
}
