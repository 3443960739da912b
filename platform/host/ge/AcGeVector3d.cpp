#include "host/ge/AcGeVector3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/GeVectorTests.h"

double AcGeVector3d::angleTo(const AcGeVector3d& v) const
{
    return ge::AngleFrom(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& ref) const
{
    const double angle = angleTo(v);
    if (crossProduct(v).dotProduct(ref) >= 0.0) return angle;
    // Clockwise about ref: the rest of the full turn (a vanishing angle stays 0).
    const double full = 2 * std::numbers::pi - angle;
    return full < 2 * std::numbers::pi ? full : 0.0;
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const
{
    return ge::LengthAtMost(x, y, z, tol.equalVector());
}

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const
{
    return ge::IsUnitLength(*this, tol);
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return ge::IsEqual(*this, v, tol);
}

namespace
{
// What ge::HasDirection gives, without the angle when the cross product's length c and the dot
// product d put it far from the bounds: an angle whose tangent is beyond four times the
// tolerance t (below 0.1) is beyond three times t, one within a quarter of t is within half
// of it, and the angle's rounding (a few units in the last place of pi) stays far below t.
bool HasDirection(const AcGeVector3d& a, const AcGeVector3d& b, ge::EDirection kind, const AcGeTol& tol)
{
    const double t = tol.equalVector();
    if (!(t >= 1e-12 && t <= 0.1) || a.isZeroLength(tol) || b.isZeroLength(tol))
        return ge::HasDirection(a, b, kind, tol);
    const double c = a.crossProduct(b).length(), d = a.dotProduct(b);
    if (!std::isfinite(c) || !std::isfinite(d) || (c == 0 && d == 0))
        return ge::HasDirection(a, b, kind, tol);
    const double ad = std::fabs(d);
    switch (kind)
    {
    case ge::EDirection::Parallel:
        if (c >= 4 * t * ad) return false;
        if (c <= 0.25 * t * ad) return true;
        break;
    case ge::EDirection::Codirectional:
        if (d <= 0 || c >= 4 * t * ad) return false;
        if (c <= 0.25 * t * ad) return true;
        break;
    case ge::EDirection::Perpendicular:
        if (ad >= 4 * t * c) return false;
        if (ad <= 0.25 * t * c) return true;
        break;
    }
    return ge::HasDirection(a, b, kind, tol);
}
} // namespace

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return HasDirection(*this, v, ge::EDirection::Parallel, tol);
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return HasDirection(*this, v, ge::EDirection::Codirectional, tol);
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const
{
    return HasDirection(*this, v, ge::EDirection::Perpendicular, tol);
}

AcGeMatrix3d AcGeVector3d::rotateTo(const AcGeVector3d& vec, const AcGeVector3d& axis) const
{
    const AcGeVector3d a = normal(), b = vec.normal();
    if (a.isZeroLength() || b.isZeroLength()) return AcGeMatrix3d();
    const AcGeVector3d osa = a.crossProduct(b);
    const double cosinus = a.dotProduct(b);
    if (!osa.isZeroLength()) return AcGeMatrix3d::rotation(ge::AngleFrom(osa.length(), cosinus), osa);
    if (cosinus > 0.0) return AcGeMatrix3d();
    // Opposite: a half-turn about the part of axis perpendicular to a.
    AcGeVector3d okret = axis - a * axis.dotProduct(a);
    if (okret.isZeroLength())
        okret = std::fabs(a.x) < 0.9 ? a.crossProduct(AcGeVector3d(1, 0, 0))
                                     : a.crossProduct(AcGeVector3d(0, 1, 0));
    return AcGeMatrix3d::rotation(ge::AngleFrom(0.0, -1.0), okret);
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    const double len = axis.length();
    if (len == 0.0) return *this;
    // Rodrigues' rotation formula about the unit axis k.
    const AcGeVector3d k = axis / len;
    const double c = std::cos(angle), s = std::sin(angle);
    *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
    return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const
{
    // Near the z axis the y axis, else the z axis, crossed with the vector.
    const AcGeVector3d axis =
        std::fabs(x) < 1.0 / 64 && std::fabs(y) < 1.0 / 64 ? AcGeVector3d(0, 1, 0) : AcGeVector3d(0, 0, 1);
    return axis.crossProduct(*this);
}
