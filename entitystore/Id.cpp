#include "entitystore/Id.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

CString CId::GetDesc() const
{
    if (IsNull()) return L"null";
    AcDbObject* object = m_id.object();
    AcRxClass* cls = object ? object->isA() : nullptr;
    CString desc = cls ? cls->dxfName() : L"";
    desc += L" ";
    desc += m_id.handle().text().c_str();
    return desc;
}

Acad::ErrorStatus CId::WriteToDWG(AcDbDwgFiler* filer) const
{
    return filer->writeSoftPointerId(m_id);
}

Acad::ErrorStatus CId::WriteToDXF(AcDbDxfFiler* filer) const
{
    return filer->writeObjectId(330, m_id);
}

Acad::ErrorStatus CId::ReadFromDWG(AcDbDwgFiler* filer)
{
    AcDbObjectId id;
    if (Acad::ErrorStatus es = filer->readSoftPointerId(&id)) return es;
    m_id = id;
    return Acad::eOk;
}

Acad::ErrorStatus CId::ReadFromDXF(AcDbDxfFiler* filer)
{
    AcDbObjectId id;
    if (Acad::ErrorStatus es = filer->readObjectId(id)) return es;
    m_id = id;
    return Acad::eOk;
}
