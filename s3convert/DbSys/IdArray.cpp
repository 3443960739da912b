/*
 * Keeps an owner's children as an ordered id list with a current index, and stores the key
 * counter. Appending puts the child into the drawing first and touches the list only when that has
 * succeeded, then ties child and owner together. Opening by index goes through one range-checked
 * template. Both record readers collect into locals and assign the members at the end, so a
 * refused or short record leaves them as they were.
 */
#include "s3convert/DbSys/IdArray.h"

#include "host/AcDbEntity.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbEntity.h"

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
// Shared body of the four public openers, which differ just in the pointer type and the open mode.
// The pointer is cleared first, so an index outside the array leaves the caller with null and not
// an old value.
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

// A linear search that answers the first position, or -1 when the id is absent.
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
    // Keeps the current index on the same child where it can; GetCount is already the reduced
    // count here. With four ids and current 2, removing index 1 makes it 1 and removing index 3
    // leaves it. With current 3, removing index 3 makes it 2. Removing the only id gives -1, the
    // value of an empty array.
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

namespace
{
// The owner's drawing, the working one for an owner outside a drawing; null (told) without an
// owner.
AcDbDatabase* CrtezVlasnika(const AcDbObjectId& vlasnik, int linija)
{
    if (vlasnik.isNull())
    {
        acutPrintf(L"\nClIdArray::Append...%s %d: No Parent.\n", L"DbSys\\IdArray", linija);
        return nullptr;
    }
    AcDbDatabase* db = vlasnik.database();
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

// Prints the status and hands it back, so a failing step can report and return in one statement.
Acad::ErrorStatus StatusLinija(Acad::ErrorStatus es, int linija)
{
    acutPrintf(L"\nS3StatNRet: %s", acadErrorStatusText(es));
    acutPrintf(L" %s, %d\n", L"DbSys\\IdArray", linija);
    return es;
}
} // namespace

// The object is neither closed nor deleted here. After success it is still open and the caller has
// to close it; after a failure it remains the caller's to dispose of.
Acad::ErrorStatus ClIdArray::Append(S3DbObject* object)
{
    AcDbDatabase* db = CrtezVlasnika(m_idOwner, __LINE__);
    // A missing drawing is answered before a missing object, so with both absent the status is the
    // null id.
    if (!db || !object) return db ? Acad::eInvalidInput : Acad::eNullObjectId;
    wchar_t kljuc[16];
    ClS3App::MakeNewKey(kljuc, db);
    AcDbDictionary* glavni = nullptr;
    if (Acad::ErrorStatus es = db->getNamedObjectsDictionary(glavni, AcDb::kForRead))
        return StatusLinija(es, __LINE__);
    AcDbObject* o = nullptr;
    AcDbDictionary* s3 = nullptr;
    // Opened for writing because an entry will be added, while the root dictionary stays open for
    // reading as long as "DictS3" exists.
    if (glavni->getAt(L"DictS3", o, AcDb::kForWrite) == Acad::eOk)
    {
        // The name may hold an object of another class. Both open objects are closed before that
        // is refused.
        s3 = dynamic_cast<AcDbDictionary*>(o);
        if (!s3)
        {
            o->close();
            glavni->close();
            return StatusLinija(Acad::eNotThatKindOfClass, __LINE__);
        }
    }
    else
    {
        // The root is upgraded just for making "DictS3". A failed upgrade falls through to the
        // shared cleanup below.
        Acad::ErrorStatus es = glavni->upgradeOpen();
        auto* novi = new AcDbDictionary;
        AcDbObjectId id;
        if (es == Acad::eOk) es = glavni->setAt(L"DictS3", novi, id);
        if (es != Acad::eOk)
        {
            // Until setAt accepts it, the new dictionary has no owner and must be deleted here.
            // After success it is still open and serves as s3.
            delete novi;
            glavni->close();
            return StatusLinija(es, __LINE__);
        }
        s3 = novi;
    }
    glavni->close();
    // A key in use is refused before setAt is reached, so the entry filed under it stays.
    if (s3->has(kljuc))
    {
        s3->close();
        return Acad::eInvalidInput;
    }
    AcDbObjectId id;
    if (Acad::ErrorStatus es = s3->setAt(kljuc, object, id))
    {
        s3->close();
        return StatusLinija(es, __LINE__);
    }
    s3->close();
    // Comes after the filing, because the object has an id for its own arrays to name only once it
    // is in the drawing.
    object->SetChildrenParent();
    m_ids.push_back(id);
    object->SetParentId(m_idOwner);
    object->addPersistentReactor(m_idOwner);
    m_nCurrent = GetCount() - 1;
    return Acad::eOk;
}

Acad::ErrorStatus ClIdArray::AppendEntity(S3DbEntity* entity)
{
    AcDbDatabase* db = CrtezVlasnika(m_idOwner, __LINE__);
    if (!db || !entity) return db ? Acad::eInvalidInput : Acad::eNullObjectId;
    AcDbBlockTable* tabela = nullptr;
    if (Acad::ErrorStatus es = db->getBlockTable(tabela, AcDb::kForRead))
    {
        LegacyHostCallFailed(L"DbSys\\IdArray", __LINE__, es);
        return es;
    }
    AcDbBlockTableRecord* model = nullptr;
    AcDbSymbolTableRecord* zapis = nullptr;
    // The table is needed just to reach model space and is closed whatever the outcome.
    Acad::ErrorStatus es = tabela->getAt(ACDB_MODEL_SPACE, zapis, AcDb::kForWrite);
    tabela->close();
    // The cast is tried only after a successful open. A record of another class is closed here,
    // since model stays null and nothing later would close it.
    if (es == Acad::eOk && !(model = dynamic_cast<AcDbBlockTableRecord*>(zapis)))
    {
        zapis->close();
        es = Acad::eNotThatKindOfClass;
    }
    AcDbObjectId id;
    if (es == Acad::eOk)
    {
        // Model space is closed whether or not the append succeeded; the status is judged
        // afterwards.
        es = model->appendAcDbEntity(id, entity);
        model->close();
    }
    if (es != Acad::eOk)
    {
        LegacyHostCallFailed(L"DbSys\\IdArray", __LINE__, es);
        return es;
    }
    // From here on the entity is in the drawing, and the steps match those of Append.
    entity->SetArraysOwner();
    m_ids.push_back(id);
    entity->SetParentId(m_idOwner);
    entity->addPersistentReactor(m_idOwner);
    m_nCurrent = GetCount() - 1;
    return Acad::eOk;
}

Acad::ErrorStatus ClIdArray::dwgOutFields(AcDbDwgFiler* filer) const
{
    // For a write-block the count is 0 and the current index -1, so no child's hard pointer is
    // written. The layout stays that of an ordinary record, and dwgInFields needs no special case.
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
    // The count is checked before it sizes the vector. With 20 bytes left, 20 / 8 allows two ids,
    // and a count of 3 is refused. The min keeps the unsigned subtraction from wrapping when the
    // position lies beyond the end.
    if (broj < 0 ||
        (size_t)broj >
            (filer->bytes().size() - std::min(filer->position(), filer->bytes().size())) / kIdBytes)
        return RefuseLegacyRecord(filer);
    std::vector<AcDbObjectId> ids((size_t)broj);
    for (AcDbObjectId& id : ids)
        filer->readHardPointerId(&id);
    int32_t tekuci = -1;
    filer->readInt32(&tekuci);
    // The id reads are not checked one by one. The filer's status is asked once here, before any
    // member changes.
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

// GetId does not advance the counter, so without this call it answers the same number again.
void ClId::Increment()
{
    ++m_nSledeci;
}

Acad::ErrorStatus ClId::dwgOutFields(AcDbDwgFiler* filer) const
{
    // The base part comes first, and dwgInFields has to read in the same order.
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
    // Written even when it is null, as for an object outside a drawing, so that the fields after
    // it keep their place.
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
    // Version 1 has no dictionary id. In version 2 it is read to get past it and then dropped,
    // because the writer looks it up anew.
    if (verzija >= 2) filer->readHardPointerId(&recnik);
    int32_t sledeci = 1;
    filer->readInt32(&sledeci);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_nSledeci = sledeci;
    return Acad::eOk;
}
