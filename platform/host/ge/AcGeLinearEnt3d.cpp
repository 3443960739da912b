#include "host/ge/AcGeLinearEnt3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"
#include "host/ge/AcGeRay3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

AcGeVector3d AcGeLinearEnt3d::direction() const
{
    const double len = m_vector.length();
    return len > 0.0 ? m_vector / len : AcGeVector3d();
}

double AcGeLinearEnt3d::lower() const
{
    return m_boundedBelow ? 0.0 : -std::numeric_limits<double>::infinity();
}

double AcGeLinearEnt3d::upper() const
{
    return m_boundedAbove ? 1.0 : std::numeric_limits<double>::infinity();
}

double AcGeLinearEnt3d::clamp(double param) const
{
    return std::clamp(param, lower(), upper());
}

void AcGeLinearEnt3d::rangeOf(const AcGeLinearEnt3d& other, double& lo, double& hi) const
{
    // Parallel entities: other's parameter u lies at p0 + u * k on this one, k not 0.
    const double p0 = paramOf(other.m_point);
    const double k = other.m_vector.dotProduct(m_vector) / m_vector.dotProduct(m_vector);
    const double a = p0 + other.lower() * k, b = p0 + other.upper() * k;
    lo = std::min(a, b), hi = std::max(a, b);
}

AcGeBoundBlock3d AcGeLinearEnt3d::orthoBoundBlock() const
{
    // Coordinate by coordinate, so that an unbounded end reaches infinity only where the
    // entity moves.
    const auto at = [&](double t, double p, double v) { return v == 0.0 ? p : p + t * v; };
    const double lo = lower(), hi = upper();
    return AcGeBoundBlock3d(AcGePoint3d(at(lo, m_point.x, m_vector.x), at(lo, m_point.y, m_vector.y),
                                        at(lo, m_point.z, m_vector.z)),
                            AcGePoint3d(at(hi, m_point.x, m_vector.x), at(hi, m_point.y, m_vector.y),
                                        at(hi, m_point.z, m_vector.z)));
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const
{
    const double len2 = m_vector.dotProduct(m_vector);
    return len2 > 0.0 ? (p - m_point).dotProduct(m_vector) / len2 : 0.0;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return evalPoint(clamp(paramOf(p, tol)));
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGeLinearEnt3d& other, AcGePoint3d& pntOnOther,
                                            const AcGeTol&) const
{
    // Minimises |this(s) - other(t)| over both parameter ranges.
    const AcGeVector3d& u = m_vector;
    const AcGeVector3d& v = other.m_vector;
    const AcGeVector3d w = m_point - other.m_point;
    const double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v);
    const double d = u.dotProduct(w), e = v.dotProduct(w);
    double s = 0.0, t = 0.0;
    if (a == 0.0 && c == 0.0)
        ;
    else if (a == 0.0)
        t = other.clamp(e / c);
    else if (c == 0.0)
        s = clamp(-d / a);
    else
    {
        const double den = a * c - b * b;
        // Parallel entities: any point of this one will do.
        s = den > 1e-14 * a * c ? clamp((b * e - c * d) / den) : 0.0;
        t = (b * s + e) / c;
        const double tc = other.clamp(t);
        if (tc != t)
        {
            t = tc;
            s = clamp((b * t - d) / a);
        }
    }
    pntOnOther = other.evalPoint(t);
    return evalPoint(s);
}

double AcGeLinearEnt3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return p.distanceTo(closestPointTo(p, tol));
}

double AcGeLinearEnt3d::distanceTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const
{
    AcGePoint3d q;
    return closestPointTo(other, q, tol).distanceTo(q);
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return distanceTo(p, tol) <= tol.equalPoint();
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const
{
    return m_vector.isParallelTo(other.m_vector, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const
{
    return isParallelTo(other, tol) &&
           other.m_point.distanceTo(evalPoint(paramOf(other.m_point))) <= tol.equalPoint();
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p, const AcGeTol& tol) const
{
    if (m_vector.isZeroLength(tol) || other.m_vector.isZeroLength(tol)) return false;
    if (isParallelTo(other, tol))
    {
        // Collinear entities have one common point only when they touch end to end.
        if (!isColinearTo(other, tol)) return false;
        double lo = 0.0, hi = 0.0;
        rangeOf(other, lo, hi);
        lo = std::max(lo, lower()), hi = std::min(hi, upper());
        if (!std::isfinite(lo) || !std::isfinite(hi) ||
            std::fabs(hi - lo) * m_vector.length() > tol.equalPoint())
            return false;
        p = evalPoint((lo + hi) / 2);
        return true;
    }
    const AcGeLine3d a(m_point, m_vector), b(other.m_point, other.m_vector);
    AcGePoint3d q;
    const AcGePoint3d r = a.closestPointTo(b, q, tol);
    if (r.distanceTo(q) > tol.equalPoint() || !isOn(r, tol) || !other.isOn(q, tol)) return false;
    p = r;
    return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlane& plane, AcGePoint3d& p, const AcGeTol& tol) const
{
    const AcGeVector3d n = plane.normal();
    if (n.isZeroLength(tol) || m_vector.isZeroLength(tol) || m_vector.isPerpendicularTo(n, tol)) return false;
    const AcGePoint3d r = evalPoint((plane.pointOnPlane() - m_point).dotProduct(n) / m_vector.dotProduct(n));
    if (!isOn(r, tol)) return false;
    p = r;
    return true;
}

bool AcGeLinearEnt3d::overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& result,
                              const AcGeTol& tol) const
{
    if (m_vector.isZeroLength(tol) || other.m_vector.isZeroLength(tol) || !isColinearTo(other, tol))
        return false;
    double lo = 0.0, hi = 0.0;
    rangeOf(other, lo, hi);
    lo = std::max(lo, lower()), hi = std::min(hi, upper());
    if (!((hi - lo) * m_vector.length() > tol.equalPoint())) return false;
    if (std::isinf(lo) && std::isinf(hi))
        result = new AcGeLine3d(m_point, m_vector);
    else if (std::isinf(lo))
        result = new AcGeRay3d(evalPoint(hi), -m_vector);
    else if (std::isinf(hi))
        result = new AcGeRay3d(evalPoint(lo), m_vector);
    else
        result = new AcGeLineSeg3d(evalPoint(lo), evalPoint(hi));
    return true;
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m)
{
    m_point.transformBy(m);
    m_vector.transformBy(m);
    return *this;
}
