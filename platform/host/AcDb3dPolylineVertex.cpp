#include "host/AcDb3dPolylineVertex.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

namespace
{
constexpr int kVertex3d = 32, kFit = 8, kControl = 16;
} // namespace

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position)
{
    m_position = position;
    return Acad::eOk;
}

AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const
{
    return m_flags & kControl ? AcDb::k3dControlVertex
           : m_flags & kFit   ? AcDb::k3dFitVertex
                              : AcDb::k3dSimpleVertex;
}

Acad::ErrorStatus AcDb3dPolylineVertex::transformBy(const AcGeMatrix3d& xform)
{
    m_position.transformBy(xform);
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDb3dPolylineVertex)

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeInt32(m_flags);
    for (double v : {m_position.x, m_position.y, m_position.z})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    Adesk::Int32 flags = 0;
    filer->readInt32(&flags);
    m_flags = flags;
    for (double* v : {&m_position.x, &m_position.y, &m_position.z})
        filer->readDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbVertex");
    filer->writeString(100, L"AcDb3dPolylineVertex");
    const double p[3] = {m_position.x, m_position.y, m_position.z};
    filer->writePoint3d(10, p);
    return filer->writeInt16(70, (Adesk::Int16)m_flags);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbVertex") || !filer->atSubclassData(L"AcDb3dPolylineVertex"))
        return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    bool placed = false;
    int flags = -1;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        if (rb.restype == 10 && !placed)
        {
            m_position = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
            placed = true;
        }
        else if (rb.restype == 70 && flags < 0)
            flags = rb.resval.rint;
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if (!placed || (flags != kVertex3d && flags != (kVertex3d | kFit) && flags != (kVertex3d | kControl)))
        return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_flags = flags;
    return filer->filerStatus();
}
