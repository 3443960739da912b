#include "host/ge/AcGeLinearEnt2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

AcGeLine2d& AcGeLine2d::transformBy(const AcGeMatrix2d& m)
{
    m_point.transformBy(m);
    m_vector.transformBy(m);
    return *this;
}

AcGeVector2d AcGeLinearEnt2d::direction() const
{
    const double l = m_vector.length();
    return l > 0.0 ? m_vector / l : AcGeVector2d();
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& e, const AcGeTol& tol) const
{
    return m_vector.isParallelTo(e.m_vector, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& e, const AcGeTol& tol) const
{
    return isParallelTo(e, tol) && AcGeLine2d(m_point, m_vector).isOn(e.m_point, tol);
}

double AcGeLinearEnt2d::nearestParam(const AcGePoint2d& p) const
{
    const double vv = m_vector.dotProduct(m_vector);
    if (vv == 0.0) return 0.0;
    const double t = (p - m_point).dotProduct(m_vector) / vv;
    return m_bounded ? std::clamp(t, 0.0, 1.0) : t;
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const
{
    return distanceTo(p, tol) <= tol.equalPoint();
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& p, const AcGeTol&) const
{
    return pointAt(nearestParam(p));
}

double AcGeLinearEnt2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const
{
    return closestPointTo(p, tol).distanceTo(p);
}

double AcGeLinearEnt2d::distanceTo(const AcGeLinearEnt2d& e, const AcGeTol& tol) const
{
    AcGePoint2d p;
    if (intersectWith(e, p, tol)) return 0.0;
    // Apart (or parallel), the nearest points include an end of a bounded one.
    if (!m_bounded && !e.m_bounded) return distanceTo(e.m_point, tol);
    double d = std::numeric_limits<double>::max();
    if (e.m_bounded) d = std::min({d, distanceTo(e.m_point, tol), distanceTo(e.pointAt(1.0), tol)});
    if (m_bounded) d = std::min({d, e.distanceTo(m_point, tol), e.distanceTo(pointAt(1.0), tol)});
    return d;
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& e, AcGePoint2d& p, const AcGeTol& tol) const
{
    // A segment of zero length is a point.
    const bool point = m_vector.isZeroLength(tol), otherPoint = e.m_vector.isZeroLength(tol);
    if (point || otherPoint)
    {
        const AcGePoint2d q = point ? m_point : e.m_point;
        if (!isOn(q, tol) || !e.isOn(q, tol)) return false;
        p = q;
        return true;
    }
    if (isParallelTo(e, tol)) return false;
    const AcGeVector2d w = e.m_point - m_point;
    const double cross = m_vector.x * e.m_vector.y - m_vector.y * e.m_vector.x;
    const AcGePoint2d q = pointAt((w.x * e.m_vector.y - w.y * e.m_vector.x) / cross);
    if (!isOn(q, tol) || !e.isOn(q, tol)) return false;
    p = q;
    return true;
}

void AcGeLinearEnt2d::getPerpLine(const AcGePoint2d& p, AcGeLine2d& line) const
{
    line.set(p, AcGeVector2d(-m_vector.y, m_vector.x));
}

bool AcGeLinearEnt2d::overlap(const AcGeLinearEnt2d& e, AcGeLinearEnt2d*& result, const AcGeTol& tol) const
{
    // A segment of zero length is a point: the common part is that point or nothing.
    const bool point = m_bounded && m_vector.isZeroLength(tol);
    const bool otherPoint = e.m_bounded && e.m_vector.isZeroLength(tol);
    if (point || otherPoint)
    {
        const AcGePoint2d q = point ? m_point : e.m_point;
        if (!isOn(q, tol) || !e.isOn(q, tol)) return false;
        result = new AcGeLineSeg2d(q, q);
        return true;
    }
    if (!isColinearTo(e, tol)) return false;
    if (!m_bounded && !e.m_bounded)
    {
        result = new AcGeLine2d(m_point, m_vector);
        return true;
    }
    // The other's bounds as parameters of this entity.
    const double vv = m_vector.dotProduct(m_vector);
    const double inf = std::numeric_limits<double>::infinity();
    double lo = m_bounded ? 0.0 : -inf, hi = m_bounded ? 1.0 : inf;
    if (e.m_bounded)
    {
        double a = (e.m_point - m_point).dotProduct(m_vector) / vv;
        double b = (e.pointAt(1.0) - m_point).dotProduct(m_vector) / vv;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    }
    // Ends closer than the point tolerance count as touching.
    const double slack = tol.equalPoint() / std::sqrt(vv);
    if (hi < lo - slack) return false;
    if (hi < lo) lo = hi = (lo + hi) / 2;
    result = new AcGeLineSeg2d(pointAt(lo), pointAt(hi));
    return true;
}
