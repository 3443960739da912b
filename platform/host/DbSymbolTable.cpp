#include "host/DbSymbolTable.h"

#include <cstring>
#include <cwctype>

namespace
{
bool SameName(const std::wstring& a, const wchar_t* b)
{
    size_t n = std::wcslen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

Acad::ErrorStatus Writable(const AcDbObject& object)
{
    return object.isWriteEnabled() || !object.database() ? Acad::eOk : Acad::eNotOpenForWrite;
}
} // namespace

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const wchar_t*& name) const
{
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const wchar_t* name)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    if (!name || !*name) return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    if (count < 0 || count > 12) return Acad::eInvalidInput;
    m_dashes.resize(count, 0.0);
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const
{
    return index >= 0 && index < numDashes() ? m_dashes[index] : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    if (index < 0 || index >= numDashes()) return Acad::eInvalidInput;
    m_dashes[index] = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    m_patternLength = length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::font(wchar_t*& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const
{
    typeface = new wchar_t[m_typeface.size() + 1];
    std::wcscpy(typeface, m_typeface.c_str());
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const wchar_t* typeface, bool bold, bool italic,
                                                    int charset, int pitchAndFamily)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    m_typeface = typeface ? typeface : L"";
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const wchar_t*& name) const
{
    name = m_fileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const wchar_t* name)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    m_fileName = name ? name : L"";
    // A font file replaces the Windows font.
    if (!m_fileName.empty()) m_typeface.clear();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const wchar_t*& name) const
{
    name = m_bigFontFileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const wchar_t* name)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    m_bigFontFileName = name ? name : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    if (!(size >= 0.0)) return Acad::eInvalidInput;
    m_textSize = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    m_xScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle)
{
    if (Acad::ErrorStatus es = Writable(*this)) return es;
    m_obliquingAngle = angle;
    return Acad::eOk;
}

AcDbSymbolTableRecord* AcDbSymbolTable::find(const wchar_t* name) const
{
    if (!name) return nullptr;
    for (const auto& record : m_records)
        if (SameName(record->name(), name)) return record.get();
    return nullptr;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbObjectId& id) const
{
    AcDbSymbolTableRecord* record = find(name);
    if (!record) return Acad::eKeyNotFound;
    id = record->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode) const
{
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getAt(name, id)) return es;
    return acdbOpenObject(record, id, mode);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!record || record->database() || !accepts(record) || !*record->name()) return Acad::eInvalidInput;
    if (find(record->name())) return Acad::eDuplicateKey;
    record->setOwnerDatabase(database());
    record->upgradeOpen();
    m_records.emplace_back(record);
    id = record->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(Iterator*& iterator) const
{
    iterator = new Iterator;
    iterator->m_table = this;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::Iterator::getRecordId(AcDbObjectId& id) const
{
    if (done()) return Acad::eInvalidInput;
    id = m_table->m_records[m_index]->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::Iterator::getRecord(AcDbSymbolTableRecord*& record,
                                                       AcDb::OpenMode mode) const
{
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getRecordId(id)) return es;
    return acdbOpenObject(record, id, mode);
}
