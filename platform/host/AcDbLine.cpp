#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeMatrix3d.h"

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p)
{
    m_start = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p)
{
    m_end = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& p) const
{
    p = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& p) const
{
    p = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform)
{
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbLine)

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (const AcGePoint3d* p : {&m_start, &m_end})
        for (double v : {p->x, p->y, p->z})
            filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (AcGePoint3d* p : {&m_start, &m_end})
        for (double* v : {&p->x, &p->y, &p->z})
            filer->readDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbLine");
    double s[3] = {m_start.x, m_start.y, m_start.z}, e[3] = {m_end.x, m_end.y, m_end.z};
    filer->writePoint3d(10, s);
    return filer->writePoint3d(11, e);
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbLine")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (rb.restype == 10)
            m_start = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 11)
            m_end = AcGePoint3d(v[0], v[1], v[2]);
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    return filer->filerStatus();
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* wd)
{
    AcGePoint3d points[2] = {m_start, m_end};
    wd->geometry().polyline(2, points);
    return true;
}

Acad::ErrorStatus AcDbLine::extend(double newParam)
{
    const AcGeVector3d v = m_end - m_start;
    const double length = v.length();
    if (!(length > 0.0)) return Acad::eInvalidInput;
    const AcGePoint3d p = m_start + v * (newParam / length);
    if (newParam > length)
        m_end = p;
    else if (newParam < 0.0)
        m_start = p;
    else
        return Acad::eInvalidInput;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint)
{
    if (m_start.isEqualTo(m_end) || !AcGeLine3d(m_start, m_end).isOn(toPoint)) return Acad::eInvalidInput;
    (extendStart ? m_start : m_end) = toPoint;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr, const AcGePoint3d&,
                                           const AcGePoint3d&, const AcGeMatrix3d&,
                                           AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (osnapMode == AcDb::kOsModeEnd)
    {
        snapPoints.append(m_start);
        snapPoints.append(m_end);
    }
    else if (osnapMode == AcDb::kOsModeMid)
        snapPoints.append(m_start + (m_end - m_start) * 0.5);
    return Acad::eOk;
}
