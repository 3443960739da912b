#include "host/AcDbMline.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cstdint>

AcGePoint3d AcDbMline::vertexAt(int index) const
{
    return index >= 0 && index < numVertices() ? m_vertices[index] : AcGePoint3d();
}

Acad::ErrorStatus AcDbMline::appendSeg(const AcGePoint3d& p)
{
    m_vertices.push_back(p);
    return Acad::eOk;
}

void AcDbMline::setClosedMline(bool closed)
{
    m_flags = closed ? m_flags | 2 : m_flags & ~2;
}

Acad::ErrorStatus AcDbMline::transformBy(const AcGeMatrix3d& xform)
{
    for (AcGePoint3d& p : m_vertices)
        p.transformBy(xform);
    m_normal.transformBy(xform);
    if (m_normal.length() > 0.0) m_normal.normalize();
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbMline)

Acad::ErrorStatus AcDbMline::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeInt32(m_flags);
    for (double v : {m_normal.x, m_normal.y, m_normal.z})
        filer->writeDouble(v);
    filer->writeInt32((Adesk::Int32)m_vertices.size());
    for (const AcGePoint3d& p : m_vertices)
        for (double v : {p.x, p.y, p.z})
            filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMline::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    Adesk::Int32 flags = 0, n = 0;
    filer->readInt32(&flags);
    m_flags = flags;
    for (double* v : {&m_normal.x, &m_normal.y, &m_normal.z})
        filer->readDouble(v);
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0 || (size_t)n > filer->bytes().size() / 24)
    {
        filer->setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    m_vertices.assign(n, AcGePoint3d());
    for (AcGePoint3d& p : m_vertices)
        for (double* v : {&p.x, &p.y, &p.z})
            filer->readDouble(v);
    return filer->filerStatus();
}

// The flags, the vertex count, the start point, the normal and the vertices.
Acad::ErrorStatus AcDbMline::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbMline");
    filer->writeInt16(71, (Adesk::Int16)m_flags);
    filer->writeInt16(72, (Adesk::Int16)m_vertices.size());
    const AcGePoint3d start = vertexAt(0);
    double s[3] = {start.x, start.y, start.z}, n[3] = {m_normal.x, m_normal.y, m_normal.z};
    filer->writePoint3d(10, s);
    filer->writePoint3d(210, n);
    for (const AcGePoint3d& p : m_vertices)
    {
        double v[3] = {p.x, p.y, p.z};
        filer->writePoint3d(11, v);
    }
    return filer->filerStatus();
}

// The count comes before the vertices and must match them; another group refuses the record.
Acad::ErrorStatus AcDbMline::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbMline")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    int32_t count = -1;
    m_vertices.clear();
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* p = rb.resval.rpoint;
        if (rb.restype == 71)
            m_flags = rb.resval.rint;
        else if (rb.restype == 72 && count < 0 && rb.resval.rint >= 0)
            count = rb.resval.rint;
        else if (rb.restype == 10)
            continue;
        else if (rb.restype == 210 && AcGeVector3d(p[0], p[1], p[2]).length() > 0.0)
            m_normal = AcDbArc::unitNormal(AcGeVector3d(p[0], p[1], p[2]));
        else if (rb.restype == 11 && (int32_t)m_vertices.size() < count)
            m_vertices.push_back(AcGePoint3d(p[0], p[1], p[2]));
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if ((int32_t)m_vertices.size() != count) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    return filer->filerStatus();
}

Adesk::Boolean AcDbMline::subWorldDraw(AcGiWorldDraw* wd)
{
    std::vector<AcGePoint3d> points(m_vertices);
    if (closedMline() && points.size() > 2) points.push_back(points.front());
    if (points.size() > 1) wd->geometry().polyline((Adesk::UInt32)points.size(), points.data());
    return true;
}
