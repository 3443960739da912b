#include "s3convert/DbSys/IdArray.h"

#include "host/AcDbEntity.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "s3convert/DbSys/LegacyRecord.h"

#include <algorithm>

namespace
{
void IndexError()
{
    acutPrintf(L"\n!%s@%d: %s\n", L"DbSys\\IdArray", __LINE__, L"Index Error.");
}

// An id is filed as its handle: 8 bytes.
constexpr size_t kIdBytes = 8;
} // namespace

AcDbObjectId ClIdArray::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
    {
        IndexError();
        return AcDbObjectId();
    }
    return m_ids[(size_t)index];
}

namespace
{
template <class T>
Acad::ErrorStatus OpenAt(const ClIdArray& niz, int index, T*& object, AcDb::OpenMode mode, bool openErased)
{
    object = nullptr;
    if (index < 0 || index >= niz.GetCount())
    {
        IndexError();
        return Acad::eInvalidInput;
    }
    return acdbOpenObject(object, niz.Ids()[(size_t)index], mode, openErased);
}
} // namespace

Acad::ErrorStatus ClIdArray::OpenObjectAt(int index, AcDbObject*& object, bool openErased) const
{
    return OpenAt(*this, index, object, AcDb::kForRead, openErased);
}

Acad::ErrorStatus ClIdArray::OpenObjectAtForWrite(int index, AcDbObject*& object, bool openErased) const
{
    return OpenAt(*this, index, object, AcDb::kForWrite, openErased);
}

Acad::ErrorStatus ClIdArray::OpenEntityAt(int index, AcDbEntity*& entity, bool openErased) const
{
    return OpenAt(*this, index, entity, AcDb::kForRead, openErased);
}

Acad::ErrorStatus ClIdArray::OpenEntityAtForWrite(int index, AcDbEntity*& entity, bool openErased) const
{
    return OpenAt(*this, index, entity, AcDb::kForWrite, openErased);
}

int ClIdArray::Find(const AcDbObjectId& id) const
{
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() ? -1 : (int)(it - m_ids.begin());
}

void ClIdArray::AddUnique(const AcDbObjectId& id)
{
    if (Find(id) >= 0) return;
    m_ids.push_back(id);
    m_nCurrent = GetCount() - 1;
}

int ClIdArray::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount()) return 0;
    m_ids.erase(m_ids.begin() + index);
    if (index < m_nCurrent || (index == m_nCurrent && m_nCurrent == GetCount())) --m_nCurrent;
    return 1;
}

int ClIdArray::Remove(const AcDbObjectId& id)
{
    const int index = Find(id);
    return index < 0 ? 0 : RemoveAt(index);
}

void ClIdArray::RemoveAll()
{
    m_ids.clear();
    m_nCurrent = -1;
}

void ClIdArray::AppendTo(AcDbObjectIdArray& ids) const
{
    for (const AcDbObjectId& id : m_ids)
        ids.append(id);
}

Acad::ErrorStatus ClIdArray::dwgOutFields(AcDbDwgFiler* filer) const
{
    const bool prazan = filer->filerType() == AcDb::kWblockCloneFiler;
    filer->writeInt32(1);
    filer->writeHardPointerId(m_idOwner);
    filer->writeInt32(prazan ? 0 : GetCount());
    if (!prazan)
        for (const AcDbObjectId& id : m_ids)
            filer->writeHardPointerId(id);
    filer->writeInt32(prazan ? -1 : m_nCurrent);
    return filer->filerStatus();
}

Acad::ErrorStatus ClIdArray::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    AcDbObjectId vlasnik;
    int32_t broj = 0;
    filer->readHardPointerId(&vlasnik);
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    if (broj < 0 ||
        (size_t)broj >
            (filer->bytes().size() - std::min(filer->position(), filer->bytes().size())) / kIdBytes)
        return RefuseLegacyRecord(filer);
    std::vector<AcDbObjectId> ids((size_t)broj);
    for (AcDbObjectId& id : ids)
        filer->readHardPointerId(&id);
    int32_t tekuci = -1;
    filer->readInt32(&tekuci);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_idOwner = vlasnik;
    m_ids = std::move(ids);
    m_nCurrent = tekuci;
    return Acad::eOk;
}

ACRX_DXF_DEFINE_MEMBERS(ClId, S3DbObject, 0, L"DXFID", L"Stavrix3")

int ClId::GetId() const
{
    return m_nSledeci;
}

void ClId::Increment()
{
    ++m_nSledeci;
}

Acad::ErrorStatus ClId::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbObject::dwgOutFields(filer)) return es;
    filer->writeInt32(2);
    AcDbObjectId recnik;
    if (AcDbDatabase* crtez = database())
    {
        AcDbDictionary* glavni = nullptr;
        if (crtez->getNamedObjectsDictionary(glavni, AcDb::kForRead) == Acad::eOk)
        {
            glavni->getAt(L"DictS3Id", recnik);
            glavni->close();
        }
    }
    filer->writeHardPointerId(recnik);
    filer->writeInt32(m_nSledeci);
    return filer->filerStatus();
}

Acad::ErrorStatus ClId::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 2) return RefuseLegacyRecord(filer);
    AcDbObjectId recnik;
    if (verzija >= 2) filer->readHardPointerId(&recnik);
    int32_t sledeci = 1;
    filer->readInt32(&sledeci);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_nSledeci = sledeci;
    return Acad::eOk;
}
