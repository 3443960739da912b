/*
 * Places an arc in space through a frame of centre, unit normal and unit reference vector, with
 * angles counted from that vector. angleOf and evalPoint convert between directions, angles and
 * points; paramOf, closestPointTo, distanceTo and isOn build on each other in that order.
 * Intersections find candidate points on the whole circle and pass them to keep, which tests them
 * against both bounded curves. The nearest points to another curve are found by a numeric search
 * along this arc.
 */
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGePlane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
const double k2Pi = 2 * std::numbers::pi;

// The argument in lo .. hi where f is least: the best of evenly spaced samples, refined by a
// golden-section search between its neighbours.
template <class F> double Minimise(F f, double lo, double hi)
{
    // The distance can have several local minima, and golden section needs a single valley.
    // Sampling picks the valley first; over a full turn the samples lie 2 degrees apart.
    const int n = 180;
    const double step = (hi - lo) / n;
    double best = lo, fBest = f(lo);
    for (int i = 1; i <= n; ++i)
    {
        // The last sample is hi itself, so rounding in lo + step * i cannot miss the end.
        const double x = i == n ? hi : lo + step * i;
        const double fx = f(x);
        if (fx < fBest) best = x, fBest = fx;
    }
    // About 0.618. As g * g = 1 - g, one of the two inner points serves again after each cut, and
    // a pass costs one call of f.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = std::max(lo, best - step), b = std::min(hi, best + step);
    double x1 = b - g * (b - a), x2 = a + g * (b - a), f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 100 && b - a > 1e-15; ++i)
    {
        if (f1 < f2)
        {
            b = x2, x2 = x1, f2 = f1;
            x1 = b - g * (b - a), f1 = f(x1);
        }
        else
        {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + g * (b - a), f2 = f(x2);
        }
    }
    const double x = (a + b) / 2;
    // Falls back on the best sample, so the refinement never makes the result worse.
    return f(x) < fBest ? x : best;
}

// The point of the arc nearest to the other curve, with the other's point nearest to it.
template <class Curve>
AcGePoint3d ClosestPoints(const AcGeCircArc3d& arc, const Curve& other, AcGePoint3d& pntOnOther,
                          const AcGeTol& tol)
{
    // One variable is enough, because other.distanceTo already finds the nearest point of the
    // other curve for each angle.
    const double t = Minimise([&](double a) { return other.distanceTo(arc.evalPoint(a), tol); },
                              arc.startAng(), arc.endAng());
    const AcGePoint3d p = arc.evalPoint(t);
    pntOnOther = other.closestPointTo(p, tol);
    return p;
}
} // namespace

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAng, double endAng)
    : m_center(center), m_normal(normal.normal()), m_radius(radius), m_startAng(startAng), m_endAng(endAng)
{
    // Only the part of refVec square to the normal is kept, so refVec must not be parallel to the
    // normal. m_normal is already of unit length here.
    m_refVec = (refVec - m_normal * refVec.dotProduct(m_normal)).normal();
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end)
{
    // n is square to the plane of the three points and points to the side from which start, point,
    // end run counter-clockwise. Its length is twice the area of the triangle.
    const AcGeVector3d u = point - start, w = end - start, n = u.crossProduct(w);
    const double n2 = n.dotProduct(n);
    // Written as a negation so that NaN is caught too; isfinite catches overflow.
    if (!(n2 > 0.0) || !std::isfinite(n2))
    {
        *this = AcGeCircArc3d(start, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 0.0, 0.0, 0.0);
        return *this;
    }
    // The circumcentre of the triangle.
    m_center = start + (n.crossProduct(u) * w.dotProduct(w) + w.crossProduct(n) * u.dotProduct(u)) / (2 * n2);
    m_normal = n / std::sqrt(n2);
    m_radius = start.distanceTo(m_center);
    // The reference vector points at the start, which makes the start angle 0 and the end angle
    // the sweep.
    m_refVec = (start - m_center) / m_radius;
    m_startAng = 0.0;
    // angleOf reads m_normal and m_refVec, so both must be set by now. (1, 0, 0), (0, 1, 0), (-1,
    // 0, 0) give an end angle of pi.
    m_endAng = angleOf(end - m_center);
    return *this;
}

bool AcGeCircArc3d::isDegenerate(const AcGeTol& tol) const
{
    if (!(m_radius > tol.equalPoint())) return true;
    const AcGePoint3d s = startPoint(), m = evalPoint((m_startAng + m_endAng) / 2), e = endPoint();
    if (s.isEqualTo(m, tol) || s.isEqualTo(e, tol) || m.isEqualTo(e, tol)) return true;
    // The line is built only after the check that s and e are apart, so it has a direction.
    return AcGeLine3d(s, e).distanceTo(m, tol) <= tol.equalPoint();
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const
{
    plane = AcGePlane(m_center, m_normal);
}

double AcGeCircArc3d::angleOf(const AcGeVector3d& v) const
{
    // The normal crossed with the reference vector is the second axis of the plane. With normal z
    // and reference x, (0, -1, 0) gives -pi/2, returned as 3 pi/2; the length of v does not
    // matter.
    const double a = std::atan2(v.dotProduct(m_normal.crossProduct(m_refVec)), v.dotProduct(m_refVec));
    return a < 0.0 ? a + k2Pi : a;
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const
{
    // Parameters are radians, so radius times difference is the length: radius 2 from pi to 0
    // gives 2 pi. The parameters are not limited to the arc.
    return m_radius * std::fabs(toParam - fromParam);
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const
{
    return m_center +
           (m_refVec * std::cos(param) + m_normal.crossProduct(m_refVec) * std::sin(param)) * m_radius;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const
{
    const AcGeVector3d v = p - m_center;
    const AcGeVector3d inPlane = v - m_normal * v.dotProduct(m_normal);
    // A point on the axis through the centre is equally far from the whole circle; the start is
    // returned for it.
    if (inPlane.length() == 0.0) return m_startAng;
    double rel = std::fmod(angleOf(inPlane) - m_startAng, k2Pi);
    if (rel < 0.0) rel += k2Pi;
    const double sweep = m_endAng - m_startAng;
    // On an arc from pi/2 to pi, a point at angle 0 has rel 3 pi/2. The start is pi/2 away and the
    // end pi, so rel becomes -pi/2 and the result is 0, below the start angle.
    if (rel > sweep && k2Pi - rel < rel - sweep) rel -= k2Pi;
    return m_startAng + rel;
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    // paramOf has already chosen the nearer side, so clamping lands on the nearer end. It needs
    // m_startAng not to exceed m_endAng.
    return evalPoint(std::clamp(paramOf(p, tol), m_startAng, m_endAng));
}

double AcGeCircArc3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return p.distanceTo(closestPointTo(p, tol));
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return distanceTo(p, tol) <= tol.equalPoint();
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol) const
{
    if (!isOn(p, tol)) return false;
    // Not clamped: a point accepted by tolerance just beyond an end gets a parameter slightly
    // outside the interval.
    param = paramOf(p, tol);
    return true;
}

AcGeBoundBlock3d AcGeCircArc3d::boundBlock() const
{
    AcGeBoundBlock3d box(startPoint(), endPoint());
    const AcGeVector3d axes[3] = {AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)};
    for (const AcGeVector3d& axis : axes)
    {
        // Where the circle goes farthest along the axis, and farthest against it.
        const AcGeVector3d inPlane = axis - m_normal * axis.dotProduct(m_normal);
        // An axis along the normal: the arc is flat in that direction and its end points already
        // give the extent.
        if (inPlane.length() == 0.0) continue;
        for (const double sign : {1.0, -1.0})
        {
            const AcGePoint3d p = m_center + inPlane.normal() * (sign * m_radius);
            const double param = paramOf(p);
            if (param >= m_startAng && param <= m_endAng) box.extend(p);
        }
    }
    return box;
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGeLinearEnt3d& other, AcGePoint3d& pntOnOther,
                                          const AcGeTol& tol) const
{
    return ClosestPoints(*this, other, pntOnOther, tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGeCircArc3d& other, AcGePoint3d& pntOnOther,
                                          const AcGeTol& tol) const
{
    return ClosestPoints(*this, other, pntOnOther, tol);
}

bool AcGeCircArc3d::tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol) const
{
    double param = 0.0;
    if (!isOn(p, param, tol)) return false;
    // The line passes through the point of the circle nearest p, not through p itself, which may
    // be off by the tolerance.
    const AcGePoint3d q = evalPoint(param);
    line.set(q, m_normal.crossProduct(q - m_center).normal());
    return true;
}

template <class Curve>
void AcGeCircArc3d::keep(const AcGeCircArc3d& arc, const Curve& other, const AcGePoint3d* candidates, int n,
                         int& numInt, AcGePoint3d& p1, AcGePoint3d& p2, const AcGeTol& tol)
{
    // Candidates equal within tol count once. p1 and p2 keep their old values unless a point is
    // found for them.
    numInt = 0;
    for (int i = 0; i < n; ++i)
    {
        const AcGePoint3d& p = candidates[i];
        if (!arc.isOn(p, tol) || !other.isOn(p, tol)) continue;
        if (numInt == 0)
            p1 = p, numInt = 1;
        else if (!p.isEqualTo(p1, tol))
            p2 = p, numInt = 2;
    }
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& other, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const
{
    numInt = 0;
    const AcGeVector3d u = other.direction();
    if (u.isZeroLength(tol)) return false;
    const AcGePoint3d p0 = other.pointOnLine();
    AcGePoint3d candidates[2];
    int n = 0;
    // A line parallel to the plane can meet the circle twice or touch it; any other line crosses
    // the plane in one point, the only candidate.
    if (u.isPerpendicularTo(m_normal, tol))
    {
        // In the plane of the arc, or beside it.
        if (std::fabs((p0 - m_center).dotProduct(m_normal)) > tol.equalPoint()) return false;
        const AcGePoint3d foot = p0 + u * (m_center - p0).dotProduct(u);
        const double d = foot.distanceTo(m_center);
        if (d > m_radius + tol.equalPoint()) return false;
        // Negative when the line passes just outside the circle but within tolerance; h is then
        // taken as 0.
        const double h2 = m_radius * m_radius - d * d;
        const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
        // A touching line gives one point, moved from the foot onto the circle; the test of d
        // avoids dividing by 0 at the centre.
        if (h <= tol.equalPoint())
            candidates[n++] = d > 0.0 ? m_center + (foot - m_center) * (m_radius / d) : foot;
        else
        {
            candidates[n++] = foot - u * h;
            candidates[n++] = foot + u * h;
        }
    }
    else
        candidates[n++] = p0 + u * ((m_center - p0).dotProduct(m_normal) / u.dotProduct(m_normal));
    keep(*this, other, candidates, n, numInt, p1, p2, tol);
    return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& other, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const
{
    numInt = 0;
    AcGePlane a, b;
    getPlane(a);
    other.getPlane(b);
    AcGePoint3d candidates[2];
    int n = 0;
    if (a.isCoplanarTo(b, tol))
    {
        const AcGeVector3d d = other.m_center - m_center;
        const double dist = d.length(), r1 = m_radius, r2 = other.m_radius, e = tol.equalPoint();
        // Concentric circles, the same circle among them, have no single common points.
        if (dist <= e || dist > r1 + r2 + e || dist < std::fabs(r1 - r2) - e) return false;
        const AcGeVector3d x = d / dist;
        const double along = (dist * dist + r1 * r1 - r2 * r2) / (2 * dist);
        const double h2 = r1 * r1 - along * along;
        const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
        // Touching circles give one point. It lies away from the other centre when this circle is
        // inside the other: radii 1 and 3 at distance 2 give along = -1.
        if (h <= e)
            candidates[n++] = m_center + x * (along < 0.0 ? -r1 : r1);
        else
        {
            const AcGeVector3d y = m_normal.crossProduct(x);
            candidates[n++] = m_center + x * along - y * h;
            candidates[n++] = m_center + x * along + y * h;
        }
    }
    else
    {
        // Arcs in different planes can meet only on the line common to both planes. This arc is
        // cut with that line, and keep then tests the points against the other arc.
        AcGeLine3d line;
        if (!a.intersectWith(b, line, tol)) return false;
        int k = 0;
        intersectWith(line, k, candidates[0], candidates[1], tol);
        n = k;
    }
    keep(*this, other, candidates, n, numInt, p1, p2, tol);
    return numInt > 0;
}
