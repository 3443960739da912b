// A dictionary of the drawing database: objects under names, in the order they were set.
#pragma once

#include "host/DbObject.h"

#include <map>
#include <string>

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary)

    Acad::ErrorStatus getAt(const wchar_t* key, AcDbObjectId& id) const;
    Acad::ErrorStatus getAt(const wchar_t* key, AcDbObject*& object, AcDb::OpenMode mode) const;
    bool has(const wchar_t* key) const { return m_keys.count(key ? key : L"") > 0; }
    // Takes the object into the drawing (when it is new there, it stays open for writing by
    // the caller) and owns it; the dictionary must be open for writing. An object under the
    // same key is erased.
    Acad::ErrorStatus setAt(const wchar_t* key, AcDbObject* object, AcDbObjectId& id);
    // Drops the entry; the object stays, without an owner.
    Acad::ErrorStatus remove(const wchar_t* key);
    Adesk::UInt32 numEntries() const { return (Adesk::UInt32)m_keys.size(); }
    AcDbDictionaryIterator* newIterator() const;

    // 100 "AcDbDictionary", 281 1, then 3 key and 350 id for each entry.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    friend class AcDbDictionaryIterator;
    struct SEntry
    {
        std::wstring key;
        AcDbObjectId id;
    };
    std::vector<SEntry> m_entries;
    std::map<std::wstring, size_t> m_keys;
    void reindex();
};

class AcDbDictionaryIterator
{
public:
    bool done() const { return m_index >= m_dictionary->m_entries.size(); }
    bool next() { return ++m_index < m_dictionary->m_entries.size(); }
    const wchar_t* name() const { return m_dictionary->m_entries[m_index].key.c_str(); }
    AcDbObjectId objectId() const { return m_dictionary->m_entries[m_index].id; }
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const
    {
        return acdbOpenObject(object, objectId(), mode);
    }

private:
    friend class AcDbDictionary;
    const AcDbDictionary* m_dictionary = nullptr;
    size_t m_index = 0;
};
