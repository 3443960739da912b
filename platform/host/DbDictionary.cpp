/*
 * Keeps the named objects in a vector, in the order they were set, and beside it a map from each
 * key to its position in the vector. Lookups go through the map and then index the vector, so a
 * change to one must be matched in the other. Adding extends both, while a removal or a binary
 * read changes the vector and has reindex rebuild the map. The filing methods call the AcDbObject
 * part first, then walk the entries in vector order, so the order survives saving and reading.
 */
#include "host/DbDictionary.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

ACRX_DEFINE_MEMBERS(AcDbDictionary)

void AcDbDictionary::reindex()
{
    // Removing an entry moves the later ones down: with A, B, C at 0, 1, 2, dropping A puts B at 0
    // and C at 1, so the stored positions are made anew.
    m_keys.clear();
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_keys[m_entries[i].key] = i;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* key, AcDbObjectId& id) const
{
    // A std::wstring cannot be built from a null pointer, hence the substitute. The id is written
    // only when the key is found.
    auto it = m_keys.find(key ? key : L"");
    if (it == m_keys.end()) return Acad::eKeyNotFound;
    id = m_entries[it->second].id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const wchar_t* key, AcDbObject*& object, AcDb::OpenMode mode) const
{
    object = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getAt(key, id)) return es;
    return acdbOpenObject(object, id, mode);
}

Acad::ErrorStatus AcDbDictionary::setAt(const wchar_t* key, AcDbObject* object, AcDbObjectId& id)
{
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!key || !*key || !object) return Acad::eInvalidInput;
    // A new object gets its id by joining the drawing, so this comes before objectId() is read
    // below. An object of another drawing is refused.
    if (!object->database())
    {
        if (Acad::ErrorStatus es = database()->addAcDbObject(id, object)) return es;
    }
    else if (object->database() != database())
        return Acad::eInvalidInput;
    id = object->objectId();
    object->setOwnerId(objectId());
    auto it = m_keys.find(key);
    if (it != m_keys.end())
    {
        // The entry keeps its position, so the map needs no change. Setting the same object again
        // under its key must not erase it, hence old != id.
        AcDbObjectId old = m_entries[it->second].id;
        m_entries[it->second].id = id;
        AcDbObject* replaced = nullptr;
        if (old != id && acdbOpenObject(replaced, old, AcDb::kForWrite) == Acad::eOk)
        {
            replaced->erase();
            replaced->close();
        }
        return Acad::eOk;
    }
    // The size before push_back is the new entry's index: with two entries present, the third is
    // recorded at 2.
    m_keys[key] = m_entries.size();
    m_entries.push_back({key, id});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const wchar_t* key)
{
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    auto it = m_keys.find(key ? key : L"");
    if (it == m_keys.end()) return Acad::eKeyNotFound;
    // The object is reached through the id without being opened, and before the entry holding that
    // id is gone.
    if (AcDbObject* object = m_entries[it->second].id.object()) object->setOwnerId(AcDbObjectId());
    m_entries.erase(m_entries.begin() + it->second);
    reindex();
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const
{
    // The caller owns the iterator. It refers to this dictionary without copying the entries, so
    // the dictionary must outlive it.
    auto* iterator = new AcDbDictionaryIterator;
    iterator->m_dictionary = this;
    return iterator;
}

// Entries whose objects are erased are not saved.
Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(100, L"AcDbDictionary");
    filer->writeInt16(281, 1);
    for (const SEntry& entry : m_entries)
    {
        if (entry.id.isErased()) continue;
        filer->writeString(3, entry.key.c_str());
        filer->writeObjectId(350, entry.id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbDictionary")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_entries.clear();
    m_keys.clear();
    resbuf rb;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        if (rb.restype == 281 || rb.restype == 280) continue;
        // The code is tested first because resval is a union: rstring may be looked at only when
        // the item is a string.
        if (rb.restype != 3 || !*rb.resval.rstring) return filer->setFilerStatus(Acad::eInvalidDxfCode);
        SEntry entry{rb.resval.rstring, {}};
        if (m_keys.count(entry.key)) return filer->setFilerStatus(Acad::eInvalidDxfCode);
        if (Acad::ErrorStatus es = filer->readObjectId(entry.id)) return es;
        if (entry.id.isNull()) continue; // a missing object is noted by the filer
        m_keys[entry.key] = m_entries.size();
        m_entries.push_back(entry);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    // The reader takes exactly this many pairs, so the loop below writes every entry, those of
    // erased objects included.
    filer->writeInt32((Adesk::Int32)m_entries.size());
    for (const SEntry& entry : m_entries)
    {
        filer->writeString(entry.key.c_str());
        filer->writeSoftOwnershipId(entry.id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
    Adesk::Int32 n = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0) return Acad::eInvalidInput;
    // Entries are gathered aside and swapped in at the end, so a read that fails midway leaves the
    // present entries and map as they were.
    std::vector<SEntry> entries;
    for (Adesk::Int32 i = 0; i < n; ++i)
    {
        wchar_t* key = nullptr;
        if (Acad::ErrorStatus es = filer->readString(&key)) return es;
        // The key is copied into the entry before the buffer it came in is freed.
        SEntry entry{key, {}};
        acutDelBuffer(key);
        if (Acad::ErrorStatus es = filer->readSoftOwnershipId(&entry.id)) return es;
        entries.push_back(entry);
    }
    m_entries.swap(entries);
    reindex();
    return Acad::eOk;
}
