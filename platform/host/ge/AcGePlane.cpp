/*
 * Builds planes from a normal, two axes, three points or equation coefficients, then measures,
 * projects and intersects with them. Coefficients reduce to the origin-and-normal set, three
 * points to the origin-and-axes one. The queries work from m_origin and m_normal and count on a
 * normal of unit length, or a vanishing one for degenerate input. The axes matter only to
 * getCoordSystem and transformBy, and the point and vector projections at the end use the same
 * dot-product scheme.
 */
#include "host/ge/AcGePlane.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>

AcGePlane::AcGePlane() : m_axis1(1, 0, 0), m_axis2(0, 1, 0), m_normal(0, 0, 1) {}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
{
    set(origin, normal);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal)
{
    m_origin = origin;
    m_normal = normal.normal();
    // The first axis along the coordinate axis least parallel to the normal.
    const AcGeVector3d& n = m_normal;
    // The smallest component of a unit normal is at most 1/sqrt(3), so k x n cannot vanish. Normal
    // (0, 0, 1) picks k = (1, 0, 0) and gives axes (0, -1, 0) and (1, 0, 0), not the default
    // constructor's x and y.
    const AcGeVector3d k =
        std::fabs(n.x) <= std::fabs(n.y) && std::fabs(n.x) <= std::fabs(n.z)
            ? AcGeVector3d(1, 0, 0)
            : (std::fabs(n.y) <= std::fabs(n.z) ? AcGeVector3d(0, 1, 0) : AcGeVector3d(0, 0, 1));
    m_axis1 = k.crossProduct(n).normal();
    m_axis2 = n.crossProduct(m_axis1);
    return *this;
}

AcGePlane::AcGePlane(double a, double b, double c, double d)
{
    set(a, b, c, d);
}

AcGePlane& AcGePlane::set(double a, double b, double c, double d)
{
    const AcGeVector3d n(a, b, c);
    const double len2 = n.dotProduct(n);
    // Dividing by the squared length lets (a, b, c) have any scale: 0, 0, 2, -6 gives origin (0,
    // 0, 3), and getCoefficients then returns 0, 0, 1, -3.
    return set(len2 > 0.0 ? AcGePoint3d() - n * (d / len2) : AcGePoint3d(), n);
}

AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : AcGePlane(p1, p2 - p1, p3 - p1)
{
}

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& axis1, const AcGeVector3d& axis2)
{
    set(origin, axis1, axis2);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& axis1, const AcGeVector3d& axis2)
{
    // The axes keep their given lengths and angle; only the normal is scaled to 1.
    m_origin = origin, m_axis1 = axis1, m_axis2 = axis2;
    const AcGeVector3d n = m_axis1.crossProduct(m_axis2);
    const double len = n.length();
    // Comparing with exact zero keeps short axes usable: two of length 1e-7 have a cross product
    // near 1e-14, which normal() would leave unscaled at the default tolerance.
    m_normal = len > 0.0 ? n / len : AcGeVector3d();
    return *this;
}

void AcGePlane::getCoefficients(double& a, double& b, double& c, double& d) const
{
    a = m_normal.x, b = m_normal.y, c = m_normal.z;
    d = -m_normal.dotProduct(m_origin - AcGePoint3d());
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& p, const AcGeTol& tol) const
{
    return line.intersectWith(*this, p, tol);
}

AcGePlane& AcGePlane::transformBy(const AcGeMatrix3d& m)
{
    // Work on copies, because transformBy changes its object in place and set rebuilds the normal
    // from the results.
    AcGePoint3d o = m_origin;
    AcGeVector3d u = m_axis1, v = m_axis2;
    return set(o.transformBy(m), u.transformBy(m), v.transformBy(m));
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const
{
    origin = m_origin;
    axis1 = m_axis1;
    axis2 = m_axis2;
}

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const
{
    return distanceTo(p) <= tol.equalPoint();
}

double AcGePlane::distanceTo(const AcGePoint3d& p) const
{
    // The dot product is a distance only because the normal has unit length; a null normal gives
    // 0.
    return std::fabs((p - m_origin).dotProduct(m_normal));
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const
{
    return p - m_normal * (p - m_origin).dotProduct(m_normal);
}

bool AcGePlane::isParallelTo(const AcGePlane& other, const AcGeTol& tol) const
{
    return m_normal.isParallelTo(other.m_normal, tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane& other, const AcGeTol& tol) const
{
    // Once the normals are parallel, one point of the other plane decides; a null normal already
    // fails the first test.
    return isParallelTo(other, tol) && isOn(other.m_origin, tol);
}

bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const
{
    // Null normals need their own test, since isParallelTo answers false for them and den would
    // then be 0.
    if (m_normal.isZeroLength(tol) || other.m_normal.isZeroLength(tol) || isParallelTo(other, tol))
        return false;
    // The point of the line nearest the origin lies in the span of the two normals.
    const AcGeVector3d& n1 = m_normal;
    const AcGeVector3d& n2 = other.m_normal;
    const double h1 = n1.dotProduct(m_origin - AcGePoint3d()),
                 h2 = n2.dotProduct(other.m_origin - AcGePoint3d());
    const double c = n1.dotProduct(n2);
    const AcGeVector3d dir = n1.crossProduct(n2);
    const double den = dir.dotProduct(dir);
    // Solves p . n1 = h1 and p . n2 = h2, with den equal to 1 - c * c. Planes x = 2 and y = 3 give
    // c = 0, den = 1 and p = (2, 3, 0).
    const AcGePoint3d p = AcGePoint3d() + (n1 * (h1 - h2 * c) + n2 * (h2 - h1 * c)) / den;
    line.set(p, dir.normal());
    return true;
}

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& vec) const
{
    const AcGeVector3d n = plane.normal();
    const double along = vec.dotProduct(n);
    if (along == 0.0) return *this;
    // The length and sense of vec cancel out: (0, 0, 4) along (1, 0, -1) onto the XY plane has
    // factor -4 / -1 and lands on (4, 0, 0).
    return *this + vec * ((plane.pointOnPlane() - *this).dotProduct(n) / along);
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const
{
    return plane.closestPointTo(*this);
}

AcGeVector3d AcGeVector3d::project(const AcGeVector3d& planeNormal,
                                   const AcGeVector3d& projectDirection) const
{
    const double along = projectDirection.dotProduct(planeNormal);
    if (along == 0.0) return *this;
    // planeNormal need not be a unit vector, as its length divides out.
    return *this - projectDirection * (dotProduct(planeNormal) / along);
}
