#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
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

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const
{
    param = m_startAngle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const
{
    param = m_endAngle < m_startAngle ? m_endAngle + k2Pi : m_endAngle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& p) const
{
    p = pointAt(param);
    return Acad::eOk;
}

AcGeVector3d AcDbArc::unitNormal(const AcGeVector3d& n)
{
    return std::abs(n.length() - 1.0) <= 1e-12 ? n : n.normal();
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
    m_dxfCenter.forget();
    m_startAngle = angleOf(start);
    m_endAngle = angleOf(end);
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbArc)

namespace
{
bool IsZAxis(const AcGeVector3d& n)
{
    return n.x == 0.0 && n.y == 0.0 && n.z == 1.0;
}
} // namespace

AcGePoint3d AcDbArc::toOcs(const AcGePoint3d& p, const AcGeVector3d& n)
{
    if (IsZAxis(n)) return p;
    const AcGeVector3d x = ocsXAxis(n), y = n.crossProduct(x), v = p - AcGePoint3d();
    return AcGePoint3d(v.dotProduct(x), v.dotProduct(y), v.dotProduct(n));
}

AcGePoint3d AcDbArc::fromOcs(const AcGePoint3d& p, const AcGeVector3d& n)
{
    if (IsZAxis(n)) return p;
    const AcGeVector3d x = ocsXAxis(n), y = n.crossProduct(x);
    return AcGePoint3d() + x * p.x + y * p.y + n * p.z;
}

AcGePoint3d AcDbArc::DxfCenter::read(const AcGePoint3d& ocs, const AcGeVector3d& n)
{
    m_ocs = ocs;
    m_kept = true;
    return fromOcs(ocs, n);
}

// The centre is written in the object coordinate system of the normal.
Acad::ErrorStatus AcDbArc::DxfCenter::write(AcDbDxfFiler* filer, const AcGePoint3d& center, double radius,
                                            const AcGeVector3d& n, double thickness) const
{
    filer->writeString(100, L"AcDbCircle");
    if (thickness != 0.0) filer->writeDouble(39, thickness);
    const AcGePoint3d o = m_kept ? m_ocs : toOcs(center, n);
    double c[3] = {o.x, o.y, o.z}, v[3] = {n.x, n.y, n.z};
    filer->writePoint3d(10, c);
    filer->writeDouble(40, radius);
    return filer->writePoint3d(210, v);
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (double v : {m_center.x, m_center.y, m_center.z, m_normal.x, m_normal.y, m_normal.z, m_radius,
                     m_startAngle, m_endAngle})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (double* v : {&m_center.x, &m_center.y, &m_center.z, &m_normal.x, &m_normal.y, &m_normal.z, &m_radius,
                      &m_startAngle, &m_endAngle})
        filer->readDouble(v);
    m_dxfCenter.forget();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    m_dxfCenter.write(filer, m_center, m_radius, m_normal);
    filer->writeString(100, L"AcDbArc");
    filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_startAngle));
    return filer->writeDouble(51, AcDbDxfFiler::degreesOf(m_endAngle));
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbCircle")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    double c[3] = {0, 0, 0};
    AcGeVector3d n(0, 0, 1);
    for (bool arc = false; !filer->atEOF();)
    {
        if (!arc && filer->atSubclassData(L"AcDbArc"))
        {
            arc = true;
            continue;
        }
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (!arc && rb.restype == 10)
            c[0] = v[0], c[1] = v[1], c[2] = v[2];
        else if (!arc && rb.restype == 40 && rb.resval.rreal > 0.0)
            m_radius = rb.resval.rreal;
        else if (!arc && rb.restype == 210 && AcGeVector3d(v[0], v[1], v[2]).length() > 0.0)
            n = AcGeVector3d(v[0], v[1], v[2]);
        else if (arc && rb.restype == 50)
            m_startAngle = Normalised(AcDbDxfFiler::radiansOf(rb.resval.rreal));
        else if (arc && rb.restype == 51)
            m_endAngle = Normalised(AcDbDxfFiler::radiansOf(rb.resval.rreal));
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    m_normal = unitNormal(n);
    m_center = m_dxfCenter.read(AcGePoint3d(c[0], c[1], c[2]), m_normal);
    return filer->filerStatus();
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* wd)
{
    double end = 0.0;
    getEndParam(end);
    wd->geometry().circularArc(pointAt(m_startAngle), pointAt((m_startAngle + end) / 2), pointAt(m_endAngle));
    return true;
}

Acad::ErrorStatus AcDbArc::extend(double newParam)
{
    double start = 0.0, end = 0.0;
    getStartParam(start);
    getEndParam(end);
    if (newParam > end && newParam - start < k2Pi)
        m_endAngle = Normalised(newParam);
    else if (newParam < start && end - newParam < k2Pi)
        m_startAngle = Normalised(newParam);
    else
        return Acad::eInvalidInput;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint)
{
    const AcGeVector3d v = toPoint - m_center;
    const AcGeTol& tol = AcGeContext::gTol;
    if (std::fabs(v.dotProduct(m_normal)) > tol.equalPoint() ||
        std::fabs(v.length() - m_radius) > tol.equalPoint())
        return Acad::eInvalidInput;
    (extendStart ? m_startAngle : m_endAngle) = angleOf(toPoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr, const AcGePoint3d&,
                                          const AcGePoint3d&, const AcGeMatrix3d&,
                                          AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    double start = 0.0, end = 0.0;
    getStartParam(start);
    getEndParam(end);
    if (osnapMode == AcDb::kOsModeEnd)
    {
        snapPoints.append(pointAt(start));
        snapPoints.append(pointAt(end));
    }
    else if (osnapMode == AcDb::kOsModeMid)
        snapPoints.append(pointAt(0.5 * (start + end)));
    else if (osnapMode == AcDb::kOsModeCen)
        snapPoints.append(m_center);
    return Acad::eOk;
}
