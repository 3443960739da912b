#include "host/DbProxy.h"
#include "host/AcGiWorldDraw.h"
#include "host/ProxyGraphics.h"

ACRX_DEFINE_MEMBERS(AcDbProxyObject)
ACRX_DEFINE_MEMBERS(AcDbProxyEntity)

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    return filer->writeKept(m_groups);
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    return filer->writeKept(m_groups);
}

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* wd)
{
    const std::vector<BYTE> data = host::ProxyGraphicsBytes(m_groups);
    std::vector<AcGiWorldGeometry::Primitive> primitives;
    std::wstring why;
    if (data.empty() || !host::ReadProxyGraphics(data, host::ProxyTablesOf(database()), primitives, why))
        return true;
    for (const AcGiWorldGeometry::Primitive& p : primitives)
        wd->geometry().add(p);
    return true;
}
