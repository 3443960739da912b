/*
 * Models an arc as a centre, a radius, a polar start angle, a sweep that is not negative and a
 * direction flag. The parameter is the angle swept from the start, so it grows along the arc in
 * both directions of turn. evalPoint turns a parameter into a point and paramOf goes back;
 * closestPointTo combines them, and distanceTo and isOn rest on it. The intersections work on the
 * whole circle first and then keep what isOn accepts on both curves.
 */
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
const double kPunKrug = 2 * std::numbers::pi;

// a reduced to 0 .. 2 pi (2 pi excluded).
double Svedi(double a)
{
    a = std::fmod(a, kPunKrug);
    // fmod keeps the sign of its argument, so a negative angle is lifted by one turn: -pi/2
    // becomes 3 pi/2.
    return a < 0.0 ? a + kPunKrug : a;
}

// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1.
double Cross(const AcGeVector2d& a, const AcGeVector2d& b)
{
    return a.x * b.y - a.y * b.x;
}
} // namespace

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius)
{
    m_center = center;
    m_radius = radius;
    m_startAngle = 0.0;
    m_sweep = kPunKrug;
    m_clockwise = false;
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3)
{
    const AcGeVector2d b = p2 - p1, c = p3 - p1;
    // The sign of d tells the turn from p1 over p2 to p3; zero means there is no circle to divide
    // out below. For (1, 0), (0, 1), (-1, 0) d is 4 and u is (-1, 0), so the centre is the origin.
    const double d = 2 * Cross(b, c);
    m_startAngle = 0.0;
    m_clockwise = false;
    if (d == 0.0)
    {
        m_center = p1;
        m_radius = 0.0;
        m_sweep = 0.0;
        return *this;
    }
    const double bb = b.dotProduct(b), cc = c.dotProduct(c);
    const AcGeVector2d u((c.y * bb - b.y * cc) / d, (b.x * cc - c.x * bb) / d);
    m_center = p1 + u;
    m_radius = u.length();
    m_clockwise = d < 0.0;
    m_startAngle = std::atan2(p1.y - m_center.y, p1.x - m_center.x);
    const double kraj = std::atan2(p3.y - m_center.y, p3.x - m_center.x);
    // The difference is taken in the direction of travel, hence the swapped operands. A
    // counter-clockwise arc from 3 pi/4 to -3 pi/4 gives -3 pi/2, which becomes a sweep of pi/2.
    m_sweep = Svedi(m_clockwise ? m_startAngle - kraj : kraj - m_startAngle);
    return *this;
}

bool AcGeCircArc2d::isFull() const
{
    return m_sweep >= kPunKrug;
}

bool AcGeCircArc2d::isDegenerate(const AcGeTol& tol) const
{
    const double e = tol.equalPoint();
    if (m_radius <= e) return true;
    // A full circle has to leave here, because its start and end coincide and would fail the chord
    // test.
    if (isFull()) return false;
    const AcGePoint2d a = startPoint(), m = evalPoint(m_sweep / 2), b = endPoint();
    if (a.distanceTo(b) <= e || a.distanceTo(m) <= e || b.distanceTo(m) <= e) return true;
    return AcGeLine2d(a, b).distanceTo(m, tol) <= e;
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const
{
    // The parameter is not clamped: values outside the interval give points of the circle beyond
    // the ends.
    const double a = m_startAngle + (m_clockwise ? -param : param);
    return AcGePoint2d(m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a));
}

// With a sweep of pi/2, a point at 3 pi/4 from the start keeps 3 pi/4, while one at 7 pi/4 is
// nearer the start and gets -pi/4.
double AcGeCircArc2d::paramOf(const AcGePoint2d& p, const AcGeTol&) const
{
    const double fi = std::atan2(p.y - m_center.y, p.x - m_center.x);
    const double a = Svedi(m_clockwise ? m_startAngle - fi : fi - m_startAngle);
    if (a <= m_sweep) return a;
    // Between the end and the start: the nearer of the two ends counts.
    return kPunKrug - a < a - m_sweep ? a - kPunKrug : a;
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, double& param, const AcGeTol& tol) const
{
    // The centre is equally far from the whole arc, so the start is taken.
    if (p.isEqualTo(m_center, AcGeTol()))
        param = 0.0;
    else
    {
        param = paramOf(p, tol);
        // Unlike paramOf, the parameter handed back here stays within 0 .. m_sweep.
        if (param < 0.0 || param > m_sweep)
            param = p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? 0.0 : m_sweep;
    }
    return evalPoint(param);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const
{
    double param;
    return closestPointTo(p, param, tol);
}

double AcGeCircArc2d::distanceTo(const AcGePoint2d& p, const AcGeTol& tol) const
{
    return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol) const
{
    // A local parameter keeps the caller's param untouched when the point is off the arc.
    double t;
    if (closestPointTo(p, t, tol).distanceTo(p) > tol.equalPoint()) return false;
    param = t;
    return true;
}

bool AcGeCircArc2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const
{
    return distanceTo(p, tol) <= tol.equalPoint();
}

// p1 is filled first, then p2, and neither is written when nothing is kept. There is room for two
// points only, so callers must not pass more than two candidates.
template <class Curve>
bool AcGeCircArc2d::keepOnBoth(const Curve& other, int count, AcGePoint2d const* candidates, int& n,
                               AcGePoint2d& p1, AcGePoint2d& p2, const AcGeTol& tol) const
{
    n = 0;
    for (int i = 0; i < count; ++i)
        if (isOn(candidates[i], tol) && other.isOn(candidates[i], tol))
            (n == 0 ? p1 : p2) = candidates[i], ++n;
    return n > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const
{
    const double e = tol.equalPoint();
    const AcGeVector2d u = line.direction();
    AcGePoint2d kandidati[2];
    int broj = 0;
    if (u.isZeroLength())
        kandidati[broj++] = line.pointOnLine();
    else
    {
        const AcGePoint2d p = line.pointOnLine();
        // The foot of the perpendicular from the centre; the projection needs u to be of unit
        // length.
        const AcGePoint2d f = p + u * (m_center - p).dotProduct(u);
        const double h = f.distanceTo(m_center);
        if (std::fabs(h - m_radius) <= e)
            kandidati[broj++] = f;
        else if (h < m_radius)
        {
            const double k = std::sqrt(m_radius * m_radius - h * h);
            kandidati[broj++] = f - u * k;
            kandidati[broj++] = f + u * k;
        }
    }
    return keepOnBoth(line, broj, kandidati, n, p1, p2, tol);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const
{
    const double e = tol.equalPoint();
    const double d = m_center.distanceTo(arc.m_center), r1 = m_radius, r2 = arc.m_radius;
    AcGePoint2d kandidati[2];
    int broj = 0;
    // Rules out circles too far apart or one inside the other; d > e also keeps the divisions by d
    // valid.
    if (d > e && d <= r1 + r2 + e && d >= std::fabs(r1 - r2) - e)
    {
        const AcGeVector2d u = (arc.m_center - m_center) / d;
        // Distance from this centre to the common chord. Radii 3 and 4 at distance 5 give 1.8 and
        // a half chord of 2.4. It is negative when this circle touches a larger one from inside.
        const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
        const AcGePoint2d osnova = m_center + u * a;
        if (std::fabs(d - (r1 + r2)) <= e || std::fabs(d - std::fabs(r1 - r2)) <= e)
            kandidati[broj++] = osnova;
        else
        {
            const AcGeVector2d n2 = AcGeVector2d(-u.y, u.x) * std::sqrt(std::max(0.0, r1 * r1 - a * a));
            kandidati[broj++] = osnova + n2;
            kandidati[broj++] = osnova - n2;
        }
    }
    return keepOnBoth(arc, broj, kandidati, n, p1, p2, tol);
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol) const
{
    if (!isOn(p, tol)) return false;
    const AcGeVector2d u = (p - m_center).normal(tol);
    // The radius direction turned by a quarter, to the side the arc runs: at (1, 0) of the unit
    // circle (0, 1), or (0, -1) when clockwise.
    line.set(p, m_clockwise ? AcGeVector2d(u.y, -u.x) : AcGeVector2d(-u.y, u.x));
    return true;
}

AcGeBoundBlock2d AcGeCircArc2d::orthoBoundBlock() const
{
    AcGeBoundBlock2d b(startPoint(), endPoint());
    // The extreme points of the circle that the arc passes.
    for (int k = 0; k < 4; ++k)
    {
        const double fi = k * std::numbers::pi / 2;
        // An arc from pi/4 to 3 pi/4 takes in the top of the circle at pi/2 but none of the other
        // three.
        if (Svedi(m_clockwise ? m_startAngle - fi : fi - m_startAngle) <= m_sweep)
            b.extend(AcGePoint2d(m_center.x + m_radius * std::cos(fi), m_center.y + m_radius * std::sin(fi)));
    }
    return b;
}

bool AcGeCircArc2d::isEqualTo(const AcGeCircArc2d& arc, const AcGeTol& tol) const
{
    if (!m_center.isEqualTo(arc.m_center, tol) || std::fabs(m_radius - arc.m_radius) > tol.equalPoint())
        return false;
    // Where a full circle starts and which way it runs do not count.
    if (isFull() || arc.isFull()) return isFull() == arc.isFull();
    return m_clockwise == arc.m_clockwise && startPoint().isEqualTo(arc.startPoint(), tol) &&
           endPoint().isEqualTo(arc.endPoint(), tol);
}

AcGeCircArc2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& m)
{
    // The old start point must be taken before the centre and radius change, since evalPoint uses
    // both.
    AcGePoint2d pocetak = startPoint();
    pocetak.transformBy(m);
    m_center.transformBy(m);
    const double det = m.entry[0][0] * m.entry[1][1] - m.entry[0][1] * m.entry[1][0];
    // The determinant scales areas, so its root scales lengths: a uniform scaling by 3 has
    // determinant 9.
    m_radius *= std::sqrt(std::fabs(det));
    m_startAngle = std::atan2(pocetak.y - m_center.y, pocetak.x - m_center.x);
    if (det < 0.0) m_clockwise = !m_clockwise;
    return *this;
}
