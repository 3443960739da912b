#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGePlane.h"
#include "host/ge/GeMatrixOps.h"

#include <cmath>

AcGeMatrix3d::AcGeMatrix3d()
{
    ge::SetIdentity<4>(entry);
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity()
{
    ge::SetIdentity<4>(entry);
    return *this;
}

double AcGeMatrix3d::det() const
{
    return ge::Det<4>(entry);
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const
{
    for (const auto& row : entry)
        for (const double e : row)
            if (!std::isfinite(e)) return true;
    double lengths = 1.0;
    for (int c = 0; c < 3; ++c)
        lengths *=
            std::sqrt(entry[0][c] * entry[0][c] + entry[1][c] * entry[1][c] + entry[2][c] * entry[2][c]);
    const double linear[3][3] = {{entry[0][0], entry[0][1], entry[0][2]},
                                 {entry[1][0], entry[1][1], entry[1][2]},
                                 {entry[2][0], entry[2][1], entry[2][2]}};
    const double ratio = std::fabs(ge::Det<3>(linear)) / lengths;
    return !(ratio > tol.equalVector());
}

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    AcGeMatrix3d m(*this);
    return m.invert();
}

AcGeMatrix3d& AcGeMatrix3d::invert()
{
    if (ge::AffineRow(entry[3]))
        ge::InvertAffine(entry, entry);
    else
        ge::Invert<4>(entry, entry);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const
{
    AcGeMatrix3d p;
    ge::Multiply<4>(entry, m.entry, p.entry);
    return p;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m)
{
    ge::Multiply<4>(entry, m.entry, entry);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::preMultiplyBy(const AcGeMatrix3d& m)
{
    ge::Multiply<4>(m.entry, entry, entry);
    return *this;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const
{
    return ge::IsEqual<4>(entry, m.entry, tol);
}

double AcGeMatrix3d::scale() const
{
    return ge::Scale<4>(entry);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    AcGeMatrix3d m;
    const double len = axis.length();
    if (len == 0.0) return m;
    // Rodrigues: R = c I + s [k]x + (1 - c) k k^T for the unit axis k.
    const double k[3] = {axis.x / len, axis.y / len, axis.z / len};
    const double c = std::cos(angle), s = std::sin(angle);
    const double cross[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            m.entry[r][col] = (r == col ? c : 0.0) + s * cross[r][col] + (1.0 - c) * k[r] * k[col];
    ge::AboutCentre<4>(m.entry, {center.x, center.y, center.z});
    return m;
}

AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center)
{
    AcGeMatrix3d m;
    m.entry[0][0] = m.entry[1][1] = m.entry[2][2] = scale;
    ge::AboutCentre<4>(m.entry, {center.x, center.y, center.z});
    return m;
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point)
{
    return scaling(-1.0, point);
}

namespace
{
// The matrix whose columns are the axes and whose translation is the origin.
AcGeMatrix3d CoordSys(const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                      const AcGeVector3d& z)
{
    AcGeMatrix3d m;
    const AcGeVector3d* axes[3] = {&x, &y, &z};
    for (int c = 0; c < 3; ++c)
    {
        m.entry[0][c] = axes[c]->x;
        m.entry[1][c] = axes[c]->y;
        m.entry[2][c] = axes[c]->z;
    }
    m.entry[0][3] = o.x, m.entry[1][3] = o.y, m.entry[2][3] = o.z;
    return m;
}
} // namespace

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis)
{
    return CoordSys(toOrigin, toXAxis, toYAxis, toZAxis) *
           CoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis).inverse();
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane)
{
    // p - 2 n (n . (p - o)) for the unit normal n and the origin o.
    const AcGeVector3d n = plane.normal();
    const AcGePoint3d o = plane.pointOnPlane();
    const double k[3] = {n.x, n.y, n.z};
    const double h = 2.0 * n.dotProduct(o - AcGePoint3d());
    AcGeMatrix3d m;
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
            m.entry[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * k[r] * k[c];
        m.entry[r][3] = h * k[r];
    }
    return m;
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line)
{
    // 2 c - p for the foot c = o + d (d . (p - o)) of the perpendicular on the line.
    const AcGeVector3d d = line.direction();
    const AcGePoint3d o = line.pointOnLine();
    const double k[3] = {d.x, d.y, d.z}, q[3] = {o.x, o.y, o.z};
    AcGeMatrix3d m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.entry[r][c] = 2.0 * k[r] * k[c] - (r == c ? 1.0 : 0.0);
    for (int r = 0; r < 3; ++r)
        m.entry[r][3] = q[r] - (m.entry[r][0] * q[0] + m.entry[r][1] * q[1] + m.entry[r][2] * q[2]);
    return m;
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane)
{
    AcGePoint3d o;
    AcGeVector3d u, v;
    plane.getCoordSystem(o, u, v);
    return *this = CoordSys(o, u, v, plane.normal());
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane)
{
    return AcGeMatrix3d().setToPlaneToWorld(plane);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m)
{
    const auto& e = m.entry;
    *this = AcGePoint3d(e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3],
                        e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3],
                        e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3]);
    return *this;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m)
{
    const auto& e = m.entry;
    *this = AcGeVector3d(e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
                         e[2][0] * x + e[2][1] * y + e[2][2] * z);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis)
{
    return *this = CoordSys(origin, xAxis, yAxis, zAxis);
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const
{
    origin = AcGePoint3d(entry[0][3], entry[1][3], entry[2][3]);
    xAxis = AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]);
    yAxis = AcGeVector3d(entry[0][1], entry[1][1], entry[2][1]);
    zAxis = AcGeVector3d(entry[0][2], entry[1][2], entry[2][2]);
}
