#include "host/AcDbArc.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>

namespace
{
const double k2Pi = 2 * std::numbers::pi;

double Normalised(double angle)
{
    angle = std::fmod(angle, k2Pi);
    return angle < 0.0 ? angle + k2Pi : angle;
}
} // namespace

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d(0, 0, 1), radius, startAngle, endAngle)
{
}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : m_center(center), m_radius(radius), m_normal(normal.normal()), m_startAngle(Normalised(startAngle)),
      m_endAngle(Normalised(endAngle))
{
}

AcGeVector3d AcDbArc::ocsXAxis(const AcGeVector3d& n)
{
    const double limit = 1.0 / 64;
    const AcGeVector3d w =
        std::fabs(n.x) < limit && std::fabs(n.y) < limit ? AcGeVector3d(0, 1, 0) : AcGeVector3d(0, 0, 1);
    return w.crossProduct(n).normal();
}

AcGePoint3d AcDbArc::pointAt(double angle) const
{
    const AcGeVector3d x = ocsXAxis(m_normal), y = m_normal.crossProduct(x);
    return m_center + (x * std::cos(angle) + y * std::sin(angle)) * m_radius;
}

double AcDbArc::angleOf(const AcGePoint3d& p) const
{
    const AcGeVector3d x = ocsXAxis(m_normal), y = m_normal.crossProduct(x), v = p - m_center;
    return Normalised(std::atan2(v.dotProduct(y), v.dotProduct(x)));
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& p) const
{
    p = pointAt(m_startAngle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& p) const
{
    p = pointAt(m_endAngle);
    return Acad::eOk;
}

bool AcDbArc::uniformScale(const AcGeMatrix3d& xform, double& scale)
{
    AcGeVector3d c[3];
    for (int j = 0; j < 3; ++j)
        c[j] = AcGeVector3d(xform.entry[0][j], xform.entry[1][j], xform.entry[2][j]);
    const double s = c[0].length(), e = 1e-9 * s;
    for (int j = 0; j < 3; ++j)
        if (!(std::fabs(c[j].length() - s) <= e) || !(std::fabs(c[j].dotProduct(c[(j + 1) % 3])) <= e * s))
            return false;
    scale = s;
    return true;
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& xform)
{
    double s = 0.0;
    if (!uniformScale(xform, s)) return Acad::eInvalidInput;
    AcGePoint3d start = pointAt(m_startAngle), end = pointAt(m_endAngle);
    start.transformBy(xform);
    end.transformBy(xform);
    // A mirror reverses the turn about the transformed normal.
    AcGeVector3d n = m_normal;
    n.transformBy(xform);
    n.normalize();
    if (xform.det() < 0.0) n = -n;
    m_center.transformBy(xform);
    m_normal = n;
    m_radius *= s;
    m_startAngle = angleOf(start);
    m_endAngle = angleOf(end);
    return Acad::eOk;
}
