#include "host/DbProxy.h"

ACRX_DEFINE_MEMBERS(AcDbProxyObject)
ACRX_DEFINE_MEMBERS(AcDbProxyEntity)

namespace
{
Acad::ErrorStatus WriteGroups(AcDbDxfFiler* filer, const std::vector<AcDbDxfFiler::SGroup>& groups)
{
    for (const AcDbDxfFiler::SGroup& g : groups)
        filer->writeGroup(g);
    return filer->filerStatus();
}
} // namespace

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    return WriteGroups(filer, m_groups);
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    return WriteGroups(filer, m_groups);
}
