#include "host/DbSymbolTable.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <cstring>
#include <cwctype>
#include <string_view>

namespace
{
std::wstring Key(const wchar_t* name)
{
    std::wstring key(name);
    for (wchar_t& c : key)
        c = (wchar_t)std::towupper(c);
    return key;
}

Acad::ErrorStatus Writable(const AcDbObject& object)
{
    return object.isWriteEnabled() || !object.database() ? Acad::eOk : Acad::eNotOpenForWrite;
}
} // namespace

ACRX_DEFINE_MEMBERS(AcDbSymbolTableRecord)
ACRX_DEFINE_MEMBERS(AcDbLayerTableRecord)
ACRX_DEFINE_MEMBERS(AcDbLinetypeTableRecord)
ACRX_DEFINE_MEMBERS(AcDbTextStyleTableRecord)
ACRX_DEFINE_MEMBERS(AcDbBlockTableRecord)
ACRX_DEFINE_MEMBERS(AcDbSymbolTable)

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

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(100, L"AcDbSymbolTableRecord");
    filer->writeString(100, subclassName());
    filer->writeString(2, m_name.c_str());
    filer->writeInt16(70, (Adesk::Int16)flags());
    dxfOutRecord(filer);
    for (const AcDbDxfFiler::SGroup& group : m_otherGroups)
        filer->writeGroup(group);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbSymbolTableRecord") || !filer->atSubclassData(subclassName()))
        return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    m_otherGroups.clear();
    bool flagsRead = false;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        if (rb.restype == 2 && *rb.resval.rstring)
            m_name = rb.resval.rstring;
        else if (rb.restype == 70 && !flagsRead)
        {
            setFlags(rb.resval.rint);
            flagsRead = true;
        }
        else if (!ownsGroup(rb.restype))
            m_otherGroups.push_back(filer->lastGroup());
        else if (!dxfInGroup(rb))
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if (m_name.empty() || !dxfInDone()) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_name.c_str());
    dwgOutRecord(filer);
    return filer->filerStatus();
}

namespace
{
Acad::ErrorStatus ReadText(AcDbDwgFiler* filer, std::wstring& text)
{
    wchar_t* read = nullptr;
    Acad::ErrorStatus es = filer->readString(&read);
    if (es == Acad::eOk) text = read;
    acutDelBuffer(read);
    return es;
}
} // namespace

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
    if (Acad::ErrorStatus es = ReadText(filer, m_name)) return es;
    return dwgInRecord(filer);
}

void AcDbLayerTableRecord::dwgOutRecord(AcDbDwgFiler* filer) const
{
    filer->writeInt16((Adesk::Int16)m_colorIndex);
    for (bool b : {m_off, m_locked, m_frozen})
        filer->writeBool(b);
    filer->writeString(m_linetype.c_str());
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInRecord(AcDbDwgFiler* filer)
{
    Adesk::Int16 color = 7;
    filer->readInt16(&color);
    m_colorIndex = color;
    for (bool* b : {&m_off, &m_locked, &m_frozen})
    {
        Adesk::Boolean v = false;
        filer->readBool(&v);
        *b = v;
    }
    return ReadText(filer, m_linetype);
}

void AcDbLinetypeTableRecord::dwgOutRecord(AcDbDwgFiler* filer) const
{
    filer->writeDouble(m_patternLength);
    filer->writeInt32((Adesk::Int32)m_dashes.size());
    for (double dash : m_dashes)
        filer->writeDouble(dash);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInRecord(AcDbDwgFiler* filer)
{
    filer->readDouble(&m_patternLength);
    Adesk::Int32 n = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0 || (size_t)n > filer->bytes().size() / 8)
    {
        filer->setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    m_dashes.assign(n, 0.0);
    for (double& dash : m_dashes)
        filer->readDouble(&dash);
    return filer->filerStatus();
}

void AcDbTextStyleTableRecord::dwgOutRecord(AcDbDwgFiler* filer) const
{
    for (const std::wstring* text : {&m_typeface, &m_fileName, &m_bigFontFileName})
        filer->writeString(text->c_str());
    filer->writeBool(m_bold);
    filer->writeBool(m_italic);
    filer->writeInt32(m_charset);
    filer->writeInt32(m_pitchAndFamily);
    for (double v : {m_textSize, m_xScale, m_obliquingAngle})
        filer->writeDouble(v);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInRecord(AcDbDwgFiler* filer)
{
    for (std::wstring* text : {&m_typeface, &m_fileName, &m_bigFontFileName})
        if (Acad::ErrorStatus es = ReadText(filer, *text)) return es;
    Adesk::Boolean bold = false, italic = false;
    filer->readBool(&bold);
    filer->readBool(&italic);
    m_bold = bold;
    m_italic = italic;
    Adesk::Int32 charset = 0, pitch = 0;
    filer->readInt32(&charset);
    filer->readInt32(&pitch);
    m_charset = charset;
    m_pitchAndFamily = pitch;
    for (double* v : {&m_textSize, &m_xScale, &m_obliquingAngle})
        filer->readDouble(v);
    return filer->filerStatus();
}

void AcDbLayerTableRecord::dxfOutRecord(AcDbDxfFiler* filer) const
{
    filer->writeInt16(62, (Adesk::Int16)(m_off ? -m_colorIndex : m_colorIndex));
    filer->writeString(6, m_linetype.c_str());
}

bool AcDbLayerTableRecord::ownsGroup(short code) const
{
    return code == 62 || code == 6;
}

bool AcDbLayerTableRecord::dxfInGroup(const resbuf& rb)
{
    if (rb.restype == 62)
    {
        m_off = rb.resval.rint < 0;
        m_colorIndex = m_off ? -rb.resval.rint : rb.resval.rint;
    }
    else if (rb.restype == 6 && *rb.resval.rstring)
        m_linetype = rb.resval.rstring;
    else
        return false;
    return true;
}

void AcDbLinetypeTableRecord::dxfOutRecord(AcDbDxfFiler* filer) const
{
    filer->writeString(3, L"");
    filer->writeInt16(72, 65);
    filer->writeInt16(73, (Adesk::Int16)m_dashes.size());
    filer->writeDouble(40, m_patternLength);
    for (double dash : m_dashes)
    {
        filer->writeDouble(49, dash);
        filer->writeInt16(74, 0);
    }
}

bool AcDbLinetypeTableRecord::ownsGroup(short code) const
{
    return code == 3 || code == 72 || code == 73 || code == 40 || code == 49 || code == 74;
}

bool AcDbLinetypeTableRecord::dxfInGroup(const resbuf& rb)
{
    switch (rb.restype)
    {
    case 3:
    case 72:
        return true;
    case 73:
        if (m_dashesDeclared >= 0 || rb.resval.rint < 0 || rb.resval.rint > 12) return false;
        m_dashesDeclared = rb.resval.rint;
        m_dashes.assign(m_dashesDeclared, 0.0);
        return true;
    case 40:
        m_patternLength = rb.resval.rreal;
        return true;
    case 49:
        if (m_dashesRead >= m_dashesDeclared) return false;
        m_dashes[m_dashesRead++] = rb.resval.rreal;
        return true;
    case 74:
        return rb.resval.rint == 0;
    }
    return false;
}

bool AcDbLinetypeTableRecord::dxfInDone()
{
    bool whole = m_dashesRead == std::max(m_dashesDeclared, 0);
    m_dashesRead = 0;
    m_dashesDeclared = -1;
    return whole;
}

namespace
{
const int kItalic = 0x01000000, kBold = 0x02000000;
}

// A Windows font goes with the extended data of the application "ACAD": the typeface and
// the flags of bold, italic, character set and pitch.
void AcDbTextStyleTableRecord::dxfOutRecord(AcDbDxfFiler* filer) const
{
    filer->writeDouble(40, m_textSize);
    filer->writeDouble(41, m_xScale);
    filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_obliquingAngle));
    filer->writeInt16(71, 0);
    filer->writeDouble(42, m_textSize);
    filer->writeString(3, m_fileName.c_str());
    filer->writeString(4, m_bigFontFileName.c_str());
    if (m_typeface.empty()) return;
    filer->writeString(1001, L"ACAD");
    filer->writeString(1000, m_typeface.c_str());
    filer->writeInt32(1071, (m_italic ? kItalic : 0) | (m_bold ? kBold : 0) | (m_charset & 0xFF) << 8 |
                                (m_pitchAndFamily & 0xFF));
}

bool AcDbTextStyleTableRecord::ownsGroup(short code) const
{
    for (short own : {40, 41, 50, 71, 42, 3, 4, 1001, 1000, 1071})
        if (code == own) return true;
    return false;
}

bool AcDbTextStyleTableRecord::dxfInGroup(const resbuf& rb)
{
    switch (rb.restype)
    {
    case 40:
        if (!(rb.resval.rreal >= 0.0)) return false;
        m_textSize = rb.resval.rreal;
        return true;
    case 41:
        if (!(rb.resval.rreal > 0.0)) return false;
        m_xScale = rb.resval.rreal;
        return true;
    case 50:
        m_obliquingAngle = AcDbDxfFiler::radiansOf(rb.resval.rreal);
        return true;
    case 71:
    case 42:
    case 1001:
        return true;
    case 3:
        m_fileName = rb.resval.rstring;
        return true;
    case 4:
        m_bigFontFileName = rb.resval.rstring;
        return true;
    case 1000:
        m_typeface = rb.resval.rstring;
        return true;
    case 1071:
        m_italic = (rb.resval.rlong & kItalic) != 0;
        m_bold = (rb.resval.rlong & kBold) != 0;
        m_charset = rb.resval.rlong >> 8 & 0xFF;
        m_pitchAndFamily = rb.resval.rlong & 0xFF;
        return true;
    }
    return false;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!entity) return Acad::eInvalidInput;
    if (entity->database()) return Acad::eAlreadyInDb;
    AcDbDatabase* db = database();
    if (!db) return Acad::eNotInDatabase;
    entity->setDatabaseDefaults(db);
    if (Acad::ErrorStatus es = db->addAcDbObject(id, entity)) return es;
    entity->setOwnerId(objectId());
    m_entities.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    iterator = new AcDbBlockTableRecordIterator;
    iterator->m_record = this;
    iterator->m_skipDeleted = skipDeleted;
    if (atBeginning)
        iterator->start();
    else
        iterator->m_index = m_entities.size();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids) const
{
    AcDbDatabase* db = database();
    if (!db) return Acad::eNotInDatabase;
    const AcDbObjectId self = objectId();
    AcDbBlockTable* table = nullptr;
    if (Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead)) return es;
    AcDbSymbolTable::Iterator* it = nullptr;
    table->newIterator(it);
    for (it->start(); !it->done(); it->step())
    {
        AcDbObjectId blokId;
        it->getRecordId(blokId);
        const auto* blok = dynamic_cast<const AcDbBlockTableRecord*>(blokId.object());
        if (!blok) continue;
        for (const AcDbObjectId& e : blok->m_entities)
            if (const auto* ref = dynamic_cast<const AcDbBlockReference*>(e.object());
                ref && !ref->isErased() && ref->blockTableRecord() == self)
                ids.append(e);
    }
    delete it;
    table->close();
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const
{
    auto starts = [&](std::wstring_view prefix)
    {
        const std::wstring_view name(this->name());
        if (name.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::towupper(name[i]) != std::towupper(prefix[i])) return false;
        return true;
    };
    return starts(ACDB_MODEL_SPACE) || starts(ACDB_PAPER_SPACE);
}

void AcDbBlockTableRecordIterator::skip()
{
    while (m_skipDeleted && !done() && m_record->m_entities[m_index].isErased())
        ++m_index;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const
{
    if (done()) return Acad::eInvalidInput;
    id = m_record->m_entities[m_index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const
{
    entity = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getEntityId(id)) return es;
    return acdbOpenObject(entity, id, mode, openErased);
}

AcDbSymbolTableRecord* AcDbSymbolTable::find(const wchar_t* name) const
{
    if (!name) return nullptr;
    auto it = m_index.find(Key(name));
    return it == m_index.end() ? nullptr
                               : static_cast<AcDbSymbolTableRecord*>(m_records[it->second].object());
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
    if (Acad::ErrorStatus es = database()->addAcDbObject(id, record)) return es;
    record->setOwnerId(objectId());
    m_index[Key(record->name())] = m_records.size();
    m_records.push_back(id);
    return Acad::eOk;
}

bool AcDbSymbolTable::adopt(AcDbSymbolTableRecord* record)
{
    if (!accepts(record) || find(record->name())) return false;
    m_index[Key(record->name())] = m_records.size();
    m_records.push_back(record->objectId());
    return true;
}

void AcDbSymbolTable::forget(AcDbObjectId id)
{
    std::erase(m_records, id);
    m_index.clear();
    for (size_t i = 0; i < m_records.size(); ++i)
        if (auto* record = static_cast<AcDbSymbolTableRecord*>(m_records[i].object()))
            m_index[Key(record->name())] = i;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(Iterator*& iterator) const
{
    iterator = new Iterator;
    iterator->m_table = this;
    iterator->skip();
    return Acad::eOk;
}

void AcDbSymbolTable::Iterator::skip()
{
    while (!done() && m_table->m_records[m_index].isErased())
        ++m_index;
}

Acad::ErrorStatus AcDbSymbolTable::Iterator::getRecordId(AcDbObjectId& id) const
{
    if (done()) return Acad::eInvalidInput;
    id = m_table->m_records[m_index];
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

Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(100, L"AcDbSymbolTable");
    Adesk::Int16 count = 0;
    for (const AcDbObjectId& id : m_records)
        count += id.isErased() ? 0 : 1;
    filer->writeInt16(70, count);
    for (const AcDbDxfFiler::SGroup& group : m_otherGroups)
        filer->writeGroup(group);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
    resbuf rb;
    if (!filer->atSubclassData(L"AcDbSymbolTable") || filer->readResBuf(&rb) != Acad::eOk || rb.restype != 70)
        return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_otherGroups.clear();
    while (filer->readResBuf(&rb) == Acad::eOk)
        m_otherGroups.push_back(filer->lastGroup());
    filer->resetFilerStatus();
    return Acad::eOk;
}
