#include "host/DxfDrawingReader.h"
#include "host/DbProxy.h"
#include "os/CodePage.h"

#include <fstream>
#include <set>
#include <sstream>

namespace
{
const wchar_t* const kTableNames[] = {kViewportTableName, kLinetypeTableName, kLayerTableName,
                                      kStyleTableName,    kViewTableName,     kUcsTableName,
                                      kRegAppTableName,   kDimStyleTableName, kBlockTableName};
const int kTableCount = 9;

AcDbSymbolTable* NewTable(int which)
{
    switch (which)
    {
    case 0:
        return new AcDbViewportTable;
    case 1:
        return new AcDbLinetypeTable;
    case 2:
        return new AcDbLayerTable;
    case 3:
        return new AcDbTextStyleTable;
    case 4:
        return new AcDbViewTable;
    case 5:
        return new AcDbUCSTable;
    case 6:
        return new AcDbRegAppTable;
    case 7:
        return new AcDbDimStyleTable;
    default:
        return new AcDbBlockTable;
    }
}

// A name without control characters.
bool IsName(const std::wstring& text)
{
    for (wchar_t c : text)
        if (c < 32) return false;
    return !text.empty();
}

// The sections of records this drawing uses; others, a preview image among them, are passed over.
bool IsRecordSection(const std::wstring& name)
{
    for (const wchar_t* section : {L"CLASSES", L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"})
        if (name == section) return true;
    return false;
}

int TableIndex(const std::wstring& name)
{
    for (int i = 0; i < kTableCount; ++i)
        if (name == kTableNames[i]) return i;
    return -1;
}
} // namespace

std::wstring DxfDrawingReader::at(size_t group, const std::wstring& reason) const
{
    int line = group < m_lines.size() ? m_lines[group] : (m_lines.empty() ? 1 : m_lines.back() + 2);
    return L"line " + std::to_wstring(line) + L": " + reason;
}

Acad::ErrorStatus DxfDrawingReader::readFile(const wchar_t* fileName, std::wstring* why)
{
    std::ifstream in(os::WideToUtf8(fileName ? fileName : L""), std::ios::binary);
    if (!in)
    {
        if (why) *why = L"the file cannot be read";
        return Acad::eFileNotFound;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return read(text.str(), why);
}

Acad::ErrorStatus DxfDrawingReader::read(const std::string& text, std::wstring* why)
{
    std::wstring reason;
    std::string parseError;
    if (!AcDbDxfFiler::fromText(text, m_groups, m_lines, parseError))
        reason = os::Utf8ToWide(parseError);
    else if (readSections(reason) && makeObjects(reason))
    {
        readObjects();
        if (link(reason) && finish(reason)) return Acad::eOk;
    }
    if (why) *why = reason;
    return Acad::eInvalidInput;
}

bool DxfDrawingReader::readSections(std::wstring& why)
{
    auto is = [&](size_t k, short code, const wchar_t* text)
    { return k < m_groups.size() && m_groups[k].code == code && m_groups[k].text == text; };
    if (!is(0, 0, L"SECTION"))
    {
        why = at(0, L"not a DXF drawing");
        return false;
    }
    size_t i = 0;
    while (!is(i, 0, L"EOF"))
    {
        if (i >= m_groups.size())
        {
            why = at(i, L"the file ends without EOF");
            return false;
        }
        if (!is(i, 0, L"SECTION") || i + 1 >= m_groups.size() || m_groups[i + 1].code != 2)
        {
            why = at(i, L"a section expected");
            return false;
        }
        std::wstring name = m_groups[i + 1].text;
        size_t first = i + 2, last = first;
        while (last < m_groups.size() && !is(last, 0, L"ENDSEC"))
        {
            if (is(last, 0, L"SECTION") || is(last, 0, L"EOF")) break;
            ++last;
        }
        if (!is(last, 0, L"ENDSEC"))
        {
            why = at(last, L"the section " + name + L" is not closed");
            return false;
        }
        if (name == L"HEADER")
            readHeader(first, last);
        else if (IsRecordSection(name) && !readRecords(name, first, last, why))
            return false;
        i = last + 1;
    }
    return true;
}

void DxfDrawingReader::readHeader(size_t first, size_t last)
{
    for (size_t k = first; k + 1 < last; ++k)
    {
        if (m_groups[k].code != 9) continue;
        const AcDbDxfFiler::SGroup& value = m_groups[k + 1];
        AcDbHandle seed;
        if (m_groups[k].text == L"$CLAYER" && value.code == 8)
            m_clayer = value.text;
        else if (m_groups[k].text == L"$HANDSEED" && value.code == 5 &&
                 AcDbHandle::fromText(value.text.c_str(), seed))
            m_handseed = seed.value();
    }
}

// Cuts a section into records, each from its group 0 to the next.
bool DxfDrawingReader::readRecords(const std::wstring& section, size_t first, size_t last, std::wstring& why)
{
    int table = -1;
    for (size_t k = first; k < last;)
    {
        if (m_groups[k].code != 0 || !IsName(m_groups[k].text))
        {
            why = at(k, L"a record must begin with its type name (group 0)");
            return false;
        }
        SRecord r;
        r.type = m_groups[k].text;
        r.first = r.data = k + 1;
        r.last = r.first;
        while (r.last < last && m_groups[r.last].code != 0)
            ++r.last;
        size_t next = r.last;
        if (section == L"CLASSES")
        {
            SClass cls;
            std::wstring dxfName;
            for (size_t j = r.first; j < r.last; ++j)
            {
                const AcDbDxfFiler::SGroup& g = m_groups[j];
                if (g.code == 1) dxfName = g.text;
                if (g.code == 2) cls.className = g.text;
                if (g.code == 3) cls.appName = g.text;
                if (g.code == 90) cls.proxyFlags = (int)g.integer;
            }
            if (r.type != L"CLASS" || dxfName.empty())
            {
                why = at(k, L"a class record needs its DXF name");
                return false;
            }
            m_classes[dxfName] = cls;
            k = next;
            continue;
        }
        if (section == L"TABLES")
        {
            if (r.type == L"ENDTAB")
            {
                table = -1;
                k = next;
                continue;
            }
            if (r.type == L"TABLE")
            {
                if (r.first >= r.last || m_groups[r.first].code != 2 ||
                    TableIndex(m_groups[r.first].text) < 0)
                {
                    why = at(k, L"an unknown table");
                    return false;
                }
                r.kind = kTable;
                table = r.table = TableIndex(m_groups[r.first].text);
                r.data = r.first + 1;
            }
            else if (table >= 0 && r.type == kTableNames[table])
            {
                r.kind = kTableRecord;
                r.table = table;
            }
            else
            {
                why = at(k, L"a " + r.type + L" record outside its table");
                return false;
            }
        }
        else if (section == L"BLOCKS" && (r.type == L"BLOCK" || r.type == L"ENDBLK"))
            r.kind = r.type == L"BLOCK" ? kBlockBegin : kBlockEnd;
        else if (section == L"BLOCKS" || section == L"ENTITIES")
            r.kind = kEntity;
        else if (section == L"OBJECTS")
            r.kind = kObject;
        else
        {
            k = next; // a section this drawing does not use
            continue;
        }
        // The handle (105 in a dimension style), then the owner.
        const short handleCode = r.kind == kTableRecord && r.type == L"DIMSTYLE" ? 105 : 5;
        if (r.data < r.last && m_groups[r.data].code == handleCode) m_groups[r.data].code = 5;
        if (r.data >= r.last || m_groups[r.data].code != 5 ||
            !AcDbHandle::fromText(m_groups[r.data].text.c_str(), r.handle) || r.handle.isNull())
        {
            why = at(r.data, L"a record needs its handle (group 5)");
            return false;
        }
        if (r.data + 1 < r.last && m_groups[r.data + 1].code == 330 &&
            !AcDbHandle::fromText(m_groups[r.data + 1].text.c_str(), r.owner))
        {
            why = at(r.data + 1, L"a malformed owner handle");
            return false;
        }
        m_records.push_back(r);
        k = next;
    }
    return true;
}

AcDbObject* DxfDrawingReader::proxyFor(const SRecord& r) const
{
    SProxyClass cls{r.type, r.type, L"", 0};
    auto it = m_classes.find(r.type);
    if (it != m_classes.end())
    {
        cls.className = it->second.className;
        cls.appName = it->second.appName;
        cls.proxyFlags = it->second.proxyFlags;
    }
    std::vector<AcDbDxfFiler::SGroup> groups(m_groups.begin() + r.first, m_groups.begin() + r.last);
    if (r.kind == kEntity) return new AcDbProxyEntity(cls, groups);
    return new AcDbProxyObject(cls, groups);
}

// Makes an object of each record under its handle; a handle twice or an owner that names no
// record refuses the file.
bool DxfDrawingReader::makeObjects(std::wstring& why)
{
    std::set<uint64_t> handles;
    for (SRecord& r : m_records)
    {
        if (!handles.insert(r.handle.value()).second)
        {
            why = at(r.data, L"the handle " + r.handle.text() + L" is used twice");
            return false;
        }
        if (r.kind == kBlockBegin || r.kind == kBlockEnd) continue;
        if (r.kind == kTable)
        {
            if (!m_db.m_tables[r.table].isNull())
            {
                why = at(r.first - 1, L"the table " + std::wstring(kTableNames[r.table]) + L" twice");
                return false;
            }
            r.object = NewTable(r.table);
        }
        else if (r.kind == kTableRecord)
            r.object = static_cast<AcDbSymbolTable*>(m_db.m_tables[r.table].object())->newRecord();
        else
        {
            AcRxClass* cls = acrxFindClassByDxfName(r.type.c_str());
            AcRxObject* made = cls ? cls->create() : nullptr;
            r.object = r.kind == kEntity ? (AcDbObject*)AcDbEntity::cast(made) : AcDbObject::cast(made);
            if (r.object && r.kind == kObject && AcDbEntity::cast(made)) r.object = nullptr;
            if (!r.object)
            {
                delete made;
                r.object = proxyFor(r);
                m_reports.push_back(r.type + L" " + r.handle.text() + L": status " +
                                    std::to_wstring((int)Acad::eMakeMeProxy));
            }
        }
        m_db.addWithHandle(r.object, r.handle);
        if (r.kind == kTable) m_db.m_tables[r.table] = r.object->objectId();
    }
    for (const SRecord& r : m_records)
    {
        if (r.owner.isNull()) continue;
        AcDbObjectId owner;
        if (m_db.getAcDbObjectId(owner, false, r.owner) != Acad::eOk)
        {
            why = at(r.data + 1, L"the owner " + r.owner.text() + L" names no record");
            return false;
        }
        if (r.object) r.object->setOwnerId(owner);
    }
    return true;
}

// Each object reads its groups; one that cannot becomes a proxy of them.
void DxfDrawingReader::readObjects()
{
    for (SRecord& r : m_records)
    {
        if (!r.object || dynamic_cast<AcDbProxyObject*>(r.object) || dynamic_cast<AcDbProxyEntity*>(r.object))
            continue;
        std::vector<AcDbDxfFiler::SGroup> groups(m_groups.begin() + r.data, m_groups.begin() + r.last);
        AcDbDxfFiler filer(groups);
        filer.setDatabase(&m_db);
        Acad::ErrorStatus es = r.object->dxfInFields(&filer);
        if (es == Acad::eOk && !filer.atEOF()) es = Acad::eInvalidDxfCode;
        if (es != Acad::eOk)
        {
            m_reports.push_back(r.type + L" " + r.handle.text() + L": status " + std::to_wstring((int)es));
            if (r.kind == kEntity || r.kind == kObject)
            {
                AcDbObject* proxy = proxyFor(r);
                m_db.replace(r.object->objectId(), proxy);
                r.object = proxy;
            }
            else
                r.object = nullptr; // a table or record that cannot be read refuses the file
            continue;
        }
        for (const std::wstring& missing : filer.missingHandles())
            m_reports.push_back(r.type + L" " + r.handle.text() + L": no object has the handle " + missing);
    }
}

// Puts records into their tables, entities into their blocks and the block marks on their
// blocks.
bool DxfDrawingReader::link(std::wstring& why)
{
    for (SRecord& r : m_records)
    {
        if (r.kind == kTable && !r.object)
        {
            why = at(r.first - 1, L"a table that cannot be read");
            return false;
        }
        if (r.kind == kTable) continue;
        AcDbObjectId owner;
        m_db.getAcDbObjectId(owner, false, r.owner);
        if (r.kind == kTableRecord)
        {
            auto* table = static_cast<AcDbSymbolTable*>(m_db.m_tables[r.table].object());
            auto* record = static_cast<AcDbSymbolTableRecord*>(r.object);
            if (!record)
            {
                why = at(r.first - 1, L"a " + r.type + L" record that cannot be read");
                return false;
            }
            if (owner.object() != table || !table->adopt(record))
            {
                why = at(r.first - 1,
                         L"the " + r.type + L" record " + record->name() + L" does not fit its table");
                return false;
            }
            continue;
        }
        if (r.kind == kObject) continue;
        auto* block = dynamic_cast<AcDbBlockTableRecord*>(owner.object());
        if (!block)
        {
            why = at(r.first - 1, L"a " + r.type + L" that no block owns");
            return false;
        }
        if (r.kind == kBlockBegin)
            block->m_beginHandle = r.handle;
        else if (r.kind == kBlockEnd)
            block->m_endHandle = r.handle;
        else
            block->m_entities.push_back(r.object->objectId());
        if (r.handle.value() >= m_db.m_nextHandle) m_db.m_nextHandle = r.handle.value() + 1;
    }
    return true;
}

// The drawing must have its layer "0", model and paper space and the named-object dictionary;
// tables it does not carry are made empty.
bool DxfDrawingReader::finish(std::wstring& why)
{
    if (m_handseed > m_db.m_nextHandle) m_db.m_nextHandle = m_handseed;
    for (int i = 0; i < kTableCount; ++i)
        if (m_db.m_tables[i].isNull())
        {
            AcDbSymbolTable* table = NewTable(i);
            m_db.addAcDbObject(m_db.m_tables[i], table);
            table->close();
        }
    auto* blocks = static_cast<AcDbSymbolTable*>(m_db.m_tables[AcDbDatabase::kBlockTable].object());
    auto* layers = static_cast<AcDbSymbolTable*>(m_db.m_tables[AcDbDatabase::kLayerTable].object());
    AcDbObjectId id;
    for (const wchar_t* name : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE})
    {
        if (blocks->getAt(name, id) != Acad::eOk)
        {
            why = at(m_groups.size(), L"the drawing has no block " + std::wstring(name));
            return false;
        }
    }
    AcDbObjectId layer0;
    if (layers->getAt(L"0", layer0) != Acad::eOk)
    {
        why = at(m_groups.size(), L"the drawing has no layer 0");
        return false;
    }
    m_db.m_clayer = layers->getAt(m_clayer.c_str(), id) == Acad::eOk ? id : layer0;
    for (const SRecord& r : m_records)
        if (r.kind == kObject)
        {
            if (!dynamic_cast<AcDbDictionary*>(r.object) || !r.owner.isNull())
            {
                why = at(r.first - 1, L"the objects must begin with the named-object dictionary");
                return false;
            }
            m_db.m_namedObjects = r.object->objectId();
            break;
        }
    if (m_db.m_namedObjects.isNull())
    {
        why = at(m_groups.size(), L"the drawing has no named-object dictionary");
        return false;
    }
    // Blocks without marks in the file get new ones.
    for (const SRecord& r : m_records)
        if (auto* block = dynamic_cast<AcDbBlockTableRecord*>(r.object))
            for (AcDbHandle* mark : {&block->m_beginHandle, &block->m_endHandle})
                if (mark->isNull()) *mark = AcDbHandle(m_db.m_nextHandle++);
    return true;
}
