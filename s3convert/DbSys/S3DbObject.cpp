/*
 * Gives the non-graphical legacy objects their creation time and parent link, with the reading,
 * writing and repair of both. The stored parent id is one half of the link and the persistent
 * reactor the other; SetParentId sets only the id, and CheckParentId brings the two into line. The
 * routine that skips DXF groups is shared with the entity base class.
 */
#include "s3convert/DbSys/S3DbObject.h"

#include "host/Arx.h"
#include "s3convert/DbSys/LegacyRecord.h"

ACRX_DXF_DEFINE_MEMBERS(S3DbObject, AcDbObject, 0, L"DXFS3OBJ", L"Stavrix3")

S3DbObject::S3DbObject() : m_CreationTime(LegacyNow()) {}

AcDbObjectId S3DbObject::GetParentId() const
{
    return m_ParentId;
}

void S3DbObject::SetParentId(const AcDbObjectId& id)
{
    m_ParentId = id;
}

int32_t S3DbObject::GetCreationTime() const
{
    return m_CreationTime;
}

Acad::ErrorStatus S3DbObject::OpenParent(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForRead, openErased);
}

Acad::ErrorStatus S3DbObject::OpenParentForWrite(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForWrite, openErased);
}

void S3DbObject::CheckParentId(const AcDbObjectId& id)
{
    const wchar_t* ime = isA() ? isA()->name() : L"S3DbObject";
    const bool bioPisiv = isWriteEnabled();
    // Runs one change with write access, raising the open mode only if needed and then restoring
    // it. If the object cannot be raised, the change is dropped, although its message has already
    // been printed.
    auto izmeni = [&](auto izmena)
    {
        if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
        izmena();
        if (!bioPisiv) downgradeOpen();
    };
    if (m_ParentId != id)
    {
        acutPrintf(L"\nC&R: %s wrong Parent Id.\n", ime);
        izmeni([&] { m_ParentId = id; });
    }
    // Tested after the id was put right, and separately, since either half can be wrong alone. A
    // null id needs no reactor.
    if (!id.isNull() && !hasPersistentReactor(id))
    {
        acutPrintf(L"\nC&R: %s bad reactor link.\n", ime);
        izmeni([&] { addPersistentReactor(id); });
    }
}

ClIdArray* S3DbObject::GetChildrenArray(AcRxClass*)
{
    return nullptr;
}

Acad::ErrorStatus S3DbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer)) return es;
    filer->writeInt32(2);
    filer->writeInt32(m_CreationTime);
    filer->writeHardPointerId(m_ParentId);
    return filer->filerStatus();
}

Acad::ErrorStatus S3DbObject::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 2) return RefuseLegacyRecord(filer);
    int32_t vreme = LegacyDefaultCreationTime();
    // A version 1 record goes straight to the parent id. The members are set only once the whole
    // record was read without error.
    if (verzija >= 2) filer->readInt32(&vreme);
    AcDbObjectId roditelj;
    filer->readHardPointerId(&roditelj);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_CreationTime = vreme;
    m_ParentId = roditelj;
    return Acad::eOk;
}

Acad::ErrorStatus S3DbObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer)) return es;
    return filer->writeString(100, L"S3DbObject");
}

Acad::ErrorStatus S3DbObject::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
    return SkipLegacyDxfGroups(filer, L"S3DbObject");
}

Acad::ErrorStatus SkipLegacyDxfGroups(AcDbDxfFiler* filer, const wchar_t* subclass)
{
    // Without the marker nothing is consumed, so the groups stay for whoever reads next.
    if (!filer->atSubclassData(subclass)) return filer->filerStatus();
    while (!filer->atEOF())
        if (filer->skipItem() != Acad::eOk) break;
    return filer->filerStatus();
}
