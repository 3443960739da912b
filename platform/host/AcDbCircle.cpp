#include "host/AcDbCircle.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_radius(radius),
      m_normal(normal.length() > 0.0 ? normal.normal() : AcGeVector3d(0, 0, 1))
{
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center)
{
    m_center = center;
    m_dxfCenter.forget();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    if (!(radius > 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal)
{
    if (!(normal.length() > 0.0)) return Acad::eInvalidInput;
    m_normal = normal.normal();
    m_dxfCenter.forget();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getStartPoint(AcGePoint3d& p) const
{
    p = m_center + AcDbArc::ocsXAxis(m_normal) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndPoint(AcGePoint3d& p) const
{
    return getStartPoint(p);
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform)
{
    double s = 0.0;
    if (!AcDbArc::uniformScale(xform, s)) return Acad::eInvalidInput;
    AcGeVector3d n = m_normal;
    n.transformBy(xform);
    m_normal = n.normal();
    m_center.transformBy(xform);
    m_radius *= s;
    m_dxfCenter.forget();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness)
{
    if (!std::isfinite(thickness)) return Acad::eInvalidInput;
    m_thickness = thickness;
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbCircle)

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (double v :
         {m_center.x, m_center.y, m_center.z, m_normal.x, m_normal.y, m_normal.z, m_radius, m_thickness})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (double* v : {&m_center.x, &m_center.y, &m_center.z, &m_normal.x, &m_normal.y, &m_normal.z, &m_radius,
                      &m_thickness})
        filer->readDouble(v);
    m_dxfCenter.forget();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    return m_dxfCenter.write(filer, m_center, m_radius, m_normal, m_thickness);
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbCircle")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    AcGePoint3d c;
    AcGeVector3d n(0, 0, 1);
    bool radius = false;
    double thickness = 0.0;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (rb.restype == 39 && std::isfinite(rb.resval.rreal))
            thickness = rb.resval.rreal;
        else if (rb.restype == 10)
            c = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 40 && rb.resval.rreal > 0.0 && std::isfinite(rb.resval.rreal))
        {
            m_radius = rb.resval.rreal;
            radius = true;
        }
        else if (rb.restype == 210 && AcGeVector3d(v[0], v[1], v[2]).length() > 0.0)
            n = AcGeVector3d(v[0], v[1], v[2]);
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if (!radius) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_thickness = thickness;
    m_normal = AcDbArc::unitNormal(n);
    m_center = m_dxfCenter.read(c, m_normal);
    return filer->filerStatus();
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* wd)
{
    const AcGeVector3d x = AcDbArc::ocsXAxis(m_normal), y = m_normal.crossProduct(x);
    auto at = [&](double a) { return m_center + (x * std::cos(a) + y * std::sin(a)) * m_radius; };
    const double pi = std::numbers::pi;
    wd->geometry().circularArc(at(0), at(pi / 2), at(pi));
    wd->geometry().circularArc(at(pi), at(3 * pi / 2), at(2 * pi));
    return true;
}
