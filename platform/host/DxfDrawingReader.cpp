/*
 * Turns the text of a DXF drawing into the objects of a database, in passes that depend on their
 * order. The text is scanned into groups, the sections are cut into records, objects are made
 * under the records' handles, the objects read their groups, and last they are linked and the
 * drawing is completed. Groups and types refer to bytes in m_text, so it must stay unchanged
 * throughout. An entity or object that cannot be read is kept as a proxy and reported in
 * m_reports, while a fault in the structure, a table or a table record refuses the drawing.
 */
#include "host/DxfDrawingReader.h"
#include "os/PathName.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbDimension.h"
#include "host/DbProxy.h"
#include "host/DwgFiler.h"
#include "os/CodePage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
// The index into this list is the table's number throughout: in NewTable's cases, in r.table and
// in the slots of m_db.m_tables, where AcDbDatabase::kBlockTable and its like must name the same
// places. Reorder one and the others must follow.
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

// The codes of binary chunks.
bool IsBinary(short code)
{
    return (code >= 310 && code <= 319) || code == 1004;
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
    const uint32_t line = group < m_groups.size()
                              ? AcDbDxfFiler::lineOf(m_text, m_groups[group])
                              : (m_groups.empty() ? 1 : AcDbDxfFiler::lineOf(m_text, m_groups.back()) + 2);
    return L"line " + std::to_wstring(line) + L": " + reason;
}

// The bytes of a text group's value (group 0 among them).
std::string_view DxfDrawingReader::stringAt(size_t group) const
{
    return std::string_view(m_text).substr(m_groups[group].value, m_groups[group].size);
}

std::wstring DxfDrawingReader::text(size_t group) const
{
    return AcDbDxfFiler::textOf(m_text, m_groups[group]);
}

// The handle of a group's value, read from its bytes: hex digits, as AcDbHandle::fromText reads
// the decoded text (no escape decodes to a digit).
bool DxfDrawingReader::handleAt(size_t group, AcDbHandle& handle) const
{
    const std::string_view value = AcDbDxfFiler::valueOf(m_text, m_groups[group]);
    // Sixteen hex digits fill 64 bits, so a longer value is refused and v never overflows. The
    // value "1F" gives 1 * 16 + 15 = 31.
    if (value.empty() || value.size() > 16) return false;
    uint64_t v = 0;
    for (char c : value)
    {
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
        if (d < 0) return false;
        v = v * 16 + (uint64_t)d;
    }
    handle = AcDbHandle(v);
    return true;
}

bool DxfDrawingReader::is(size_t group, short code, std::string_view value) const
{
    // The range check comes first, so callers may ask about a group past the end and get false.
    return group < m_groups.size() && m_groups[group].code == code &&
           AcDbDxfFiler::valueOf(m_text, m_groups[group]) == value;
}

// The type of the record that a group 0 begins, the same for each record of that type; its
// class looked up once.
const DxfDrawingReader::SType* DxfDrawingReader::typeAt(size_t group)
{
    const std::string_view bytes = stringAt(group);
    if (m_lastType && m_lastType->bytes == bytes) return m_lastType;
    auto it = m_typeOf.find(bytes);
    if (it == m_typeOf.end())
    {
        // m_typeOf and the records keep pointers to the elements of m_types, and the keys view
        // bytes of m_text, so neither may move its contents while the reading goes on.
        SType& type = m_types.emplace_back();
        type.bytes = bytes;
        type.name = text(group);
        type.isName = IsName(type.name);
        type.cls = acrxFindClassByDxfName(type.name.c_str());
        type.dimension = type.name == L"DIMENSION";
        type.sequencePart = type.name == L"POLYLINE" || type.name == L"VERTEX" || type.name == L"SEQEND";
        it = m_typeOf.emplace(type.bytes, &type).first;
    }
    return m_lastType = it->second;
}

Acad::ErrorStatus DxfDrawingReader::readFile(const wchar_t* fileName, std::wstring* why)
{
    // Only a regular file is read, and never more than its size on disk: a folder's stream end
    // says nothing about what it holds.
    const std::filesystem::path path(os::WideToPath(fileName ? fileName : L""));
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    // The size is asked only of a regular file, and the stream is opened only when that succeeds;
    // a folder, a missing file and a failed open all end in eFileNotFound.
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    std::ifstream in;
    if (regular && !error) in.open(path, std::ios::binary);
    if (!regular || error || !in || size > std::string().max_size())
    {
        if (why) *why = L"the file cannot be read";
        return Acad::eFileNotFound;
    }
    std::string text;
    if (size > 0)
    {
        text.resize((size_t)size);
        in.read(text.data(), (std::streamsize)size);
        // Fewer bytes than the size may arrive; the text is cut to those read, so no zero padding
        // reaches the scan.
        text.resize((size_t)in.gcount());
    }
    return read(std::move(text), why);
}

Acad::ErrorStatus DxfDrawingReader::read(std::string text, std::wstring* why)
{
    std::wstring reason;
    std::string parseError;
    // m_text takes the text before the scan, since the groups hold places in m_text.
    m_text = std::move(text);
    // Each step needs the ones before it: makeObjects asks whether a sequence is broken,
    // readObjects expects the objects that handles refer to, and keepSequencesWhole must know the
    // proxies before link places the vertices.
    if (!AcDbDxfFiler::scan(m_text, m_groups, parseError))
        reason = os::Utf8ToWide(parseError);
    else if (readSections(reason) && (findSequences(), makeObjects(reason)))
    {
        readObjects();
        keepSequencesWhole();
        if (link(reason) && finish(reason)) return Acad::eOk;
    }
    if (why) *why = reason;
    return Acad::eInvalidInput;
}

bool DxfDrawingReader::readSections(std::wstring& why)
{
    if (!is(0, 0, "SECTION"))
    {
        why = at(0, L"not a DXF drawing");
        return false;
    }
    size_t i = 0;
    bool entities = false;
    // Each turn starts on a group 0 SECTION with the section's name in the group after it. The
    // test answers false past the end, so a file without EOF enters the loop once more and is
    // refused there.
    while (!is(i, 0, "EOF"))
    {
        if (i >= m_groups.size())
        {
            why = at(i, L"the file ends without EOF");
            return false;
        }
        if (!is(i, 0, "SECTION") || i + 1 >= m_groups.size() || m_groups[i + 1].code != 2)
        {
            why = at(i, L"a section expected");
            return false;
        }
        std::wstring name = text(i + 1);
        size_t first = i + 2, last = first, records = 0;
        // SECTION and EOF end the search as well, so an unclosed section is noticed and does not
        // swallow the next one. The records counted only size the reservation; they include ENDTAB
        // and class records, which make no entry in m_records.
        for (; last < m_groups.size(); ++last)
            if (m_groups[last].code == 0)
            {
                const std::string_view type = stringAt(last);
                if (type == "ENDSEC" || type == "SECTION" || type == "EOF") break;
                ++records;
            }
        m_records.reserve(m_records.size() + records);
        if (!is(last, 0, "ENDSEC"))
        {
            why = at(last, L"the section " + name + L" is not closed");
            return false;
        }
        if (name == L"HEADER")
            readHeader(first, last);
        else if (IsRecordSection(name))
        {
            if (!readRecords(name, first, last, why)) return false;
            entities = entities || name == L"ENTITIES";
        }
        else
            keepSection(i, last + 1);
        i = last + 1;
    }
    if (!entities) m_reports.push_back(at(i, L"the drawing has no ENTITIES section"));
    return true;
}

// A section the host does not read goes back into the file as it came; the handles in it stay
// taken.
void DxfDrawingReader::keepSection(size_t first, size_t last)
{
    m_reports.push_back(at(first, L"section " + text(first + 1) + L" kept as read"));
    // The range runs from the SECTION group through its ENDSEC, so what is kept is a whole
    // section.
    m_db.m_keptSections.emplace_back(m_text, m_groups.data() + first, m_groups.data() + last);
    for (size_t k = first; k < last; ++k)
    {
        AcDbHandle handle;
        // Only codes 5 and 105 are taken as handles here, and a malformed one is passed over;
        // finish raises the next handle above the highest found.
        if ((m_groups[k].code == 5 || m_groups[k].code == 105) && handleAt(k, handle))
            m_keptHandles = std::max(m_keptHandles, handle.value());
    }
}

void DxfDrawingReader::readHeader(size_t first, size_t last)
{
    // A variable is a group 9 holding its name, with its value in the group after it, hence k + 1
    // < last. A value under another code than the expected one is ignored, and the field keeps
    // what it had.
    for (size_t k = first; k + 1 < last; ++k)
    {
        if (m_groups[k].code != 9) continue;
        AcDbHandle seed;
        if (is(k, 9, "$CLAYER") && m_groups[k + 1].code == 8)
            m_clayer = text(k + 1);
        else if (is(k, 9, "$DIMSTYLE") && m_groups[k + 1].code == 2)
            m_dimstyle = text(k + 1);
        else if (is(k, 9, "$HANDSEED") && m_groups[k + 1].code == 5 && handleAt(k + 1, seed))
            m_handseed = seed.value();
    }
}

// Cuts a section into records, each from its group 0 to the next.
bool DxfDrawingReader::readRecords(const std::wstring& section, size_t first, size_t last, std::wstring& why)
{
    // The table being read, or -1 between tables; a table's records are accepted only after its
    // TABLE and before the ENDTAB.
    int table = -1;
    const bool classes = section == L"CLASSES", tables = section == L"TABLES", blocks = section == L"BLOCKS";
    for (size_t k = first; k < last;)
    {
        SRecord r;
        // Only the first group of the section can fail by its code, since each later record starts
        // at the group 0 that ended the one before.
        if (m_groups[k].code == 0) r.type = typeAt(k);
        if (!r.type || !r.type->isName)
        {
            why = at(k, L"a record must begin with its type name (group 0)");
            return false;
        }
        // first is the group after the type name and last is one past the record's end. data is
        // where the handle is expected; in a TABLE it moves on by one, past the table's name.
        r.first = r.data = k + 1;
        r.last = r.first;
        while (r.last < last && m_groups[r.last].code != 0)
            ++r.last;
        size_t next = r.last;
        if (classes)
        {
            SClass cls;
            std::wstring dxfName;
            for (size_t j = r.first; j < r.last; ++j)
            {
                const short code = m_groups[j].code;
                if (code == 1) dxfName = text(j);
                if (code == 2) cls.className = text(j), cls.classNameBytes = stringAt(j);
                if (code == 3) cls.appName = text(j), cls.appNameBytes = stringAt(j);
                if (code == 90) cls.proxyFlags = (int)m_groups[j].integer;
            }
            if (r.type->name != L"CLASS" || dxfName.empty())
            {
                why = at(k, L"a class record needs its DXF name");
                return false;
            }
            // A class record has no handle and makes no object; it only informs proxyFor. A later
            // record with the same DXF name replaces the earlier one.
            m_classes[dxfName] = cls;
            k = next;
            continue;
        }
        if (tables)
        {
            if (r.type->name == L"ENDTAB")
            {
                table = -1;
                k = next;
                continue;
            }
            if (r.type->name == L"TABLE")
            {
                if (r.first >= r.last || m_groups[r.first].code != 2 || TableIndex(text(r.first)) < 0)
                {
                    why = at(k, L"an unknown table");
                    return false;
                }
                r.kind = kTable;
                table = r.table = TableIndex(text(r.first));
                r.data = r.first + 1;
            }
            else if (table >= 0 && r.type->name == kTableNames[table])
            {
                r.kind = kTableRecord;
                r.table = table;
            }
            else
            {
                why = at(k, L"a " + r.type->name + L" record outside its table");
                return false;
            }
        }
        else if (blocks && (r.type->name == L"BLOCK" || r.type->name == L"ENDBLK"))
            r.kind = r.type->name == L"BLOCK" ? kBlockBegin : kBlockEnd;
        else if (blocks || section == L"ENTITIES")
        {
            // A block's marks among the entities would be read as marks once written into a block.
            if (r.type->name == L"BLOCK" || r.type->name == L"ENDBLK")
            {
                why = at(k, L"a " + r.type->name + L" record outside the blocks section");
                return false;
            }
            r.kind = kEntity;
        }
        else
            r.kind = kObject;
        // The handle (105 in a dimension style), then the owner.
        const short handleCode = r.kind == kTableRecord && r.type->name == L"DIMSTYLE" ? 105 : 5;
        // The code is changed in m_groups itself, so the check below and later passes over the
        // record see 5 for a dimension style too.
        if (r.data < r.last && m_groups[r.data].code == handleCode) m_groups[r.data].code = 5;
        if (r.data >= r.last || m_groups[r.data].code != 5 || !handleAt(r.data, r.handle) ||
            r.handle.isNull())
        {
            why = at(r.data, L"a record needs its handle (group 5)");
            return false;
        }
        // An owner counts only directly after the handle. Without one r.owner stays null, which
        // finish demands of the named-object dictionary.
        if (r.data + 1 < r.last && m_groups[r.data + 1].code == 330 && !handleAt(r.data + 1, r.owner))
        {
            why = at(r.data + 1, L"a malformed owner handle");
            return false;
        }
        m_records.push_back(std::move(r));
        k = next;
    }
    return true;
}

// Each POLYLINE entity heads a sequence: the VERTEX records right after it that it owns, and
// the SEQEND it owns after them.
void DxfDrawingReader::findSequences()
{
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        if (m_records[i].kind != kEntity || m_records[i].type->name != L"POLYLINE") continue;
        auto owned = [&](size_t k, const wchar_t* type)
        {
            return k < m_records.size() && m_records[k].kind == kEntity && m_records[k].type->name == type &&
                   m_records[k].owner == m_records[i].handle;
        };
        size_t end = i + 1;
        while (owned(end, L"VERTEX"))
            ++end;
        m_records[i].broken = !owned(end, L"SEQEND");
        if (!m_records[i].broken) ++end;
        // Each member holds the index of its head and the head holds its own, which is how later
        // passes recognise it. A POLYLINE at record 10 with three vertices and a SEQEND marks 10
        // to 14. Without the SEQEND, 10 to 13 are marked and the head is broken, so makeObjects
        // turns them into proxies.
        for (size_t k = i; k < end; ++k)
            m_records[k].sequence = (long)i;
        i = end - 1;
    }
}

AcDbObject* DxfDrawingReader::proxyFor(SRecord& r) const
{
    // The mark makes readObjects pass the record over and tells keepSequencesWhole about it.
    r.proxy = true;
    // Without a class record the type name stands for the class name too, with no application name
    // and flags 0.
    SProxyClass cls{r.type->name, r.type->name, L"", 0, r.type->bytes, r.type->bytes, ""};
    auto it = m_classes.find(r.type->name);
    if (it != m_classes.end())
    {
        cls.className = it->second.className;
        cls.appName = it->second.appName;
        cls.proxyFlags = it->second.proxyFlags;
        cls.classNameBytes = it->second.classNameBytes;
        cls.appNameBytes = it->second.appNameBytes;
    }
    AcDbDxfFiler::CKeptGroups groups(m_text, m_groups.data() + r.first, m_groups.data() + r.last);
    if (r.kind == kEntity) return new AcDbProxyEntity(cls, std::move(groups));
    return new AcDbProxyObject(cls, std::move(groups));
}

bool DxfDrawingReader::objectOf(AcDbHandle handle, AcDbObjectId& id) const
{
    auto it = m_ids.find(handle.value());
    id = it == m_ids.end() ? AcDbObjectId() : it->second;
    // A block mark is in m_ids with a null id, so it counts as no object here.
    return !id.isNull();
}

// Makes an object of each record under its handle; a handle twice or an owner that names no
// record refuses the file.
bool DxfDrawingReader::makeObjects(std::wstring& why)
{
    // The first record whose handle an earlier one has; the handles of block marks are noted
    // too, without an object.
    size_t twice = m_records.size();
    m_ids.reserve(m_records.size());
    // The search stops at the first handle seen twice, yet the refusal waits until the loop below
    // gets there, so a fault in an earlier record is the one named.
    for (size_t i = 0; i < m_records.size() && twice == m_records.size(); ++i)
        if (!m_ids.emplace(m_records[i].handle.value(), AcDbObjectId()).second) twice = i;
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        SRecord& r = m_records[i];
        if (i == twice)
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
            // readRecords accepts a table record only after its TABLE, so the slot in
            // m_db.m_tables is filled before a new record is asked of it.
            r.object = NewTable(r.table);
        }
        else if (r.kind == kTableRecord)
            r.object = static_cast<AcDbSymbolTable*>(m_db.m_tables[r.table].object())->newRecord();
        else
        {
            AcRxClass* cls = r.type->cls;
            // The kinds of dimension share their type name; the first group 70 tells them apart.
            for (size_t k = r.data; r.type->dimension && k < r.last; ++k)
                if (m_groups[k].code == 70)
                {
                    cls = host::DimensionClassOfType((int)m_groups[k].integer);
                    break;
                }
            // Vertices and sequence ends only within a whole sequence, a POLYLINE only heading one.
            const bool inSequence = r.sequence >= 0 && !m_records[r.sequence].broken;
            if (!inSequence && r.type->sequencePart) cls = nullptr;
            AcRxObject* made = cls ? cls->create() : nullptr;
            // Records in BLOCKS and ENTITIES must give an entity, and those in OBJECTS something
            // that is not one. When the class makes the other sort, made is deleted and a proxy
            // takes its place.
            r.object = r.kind == kEntity ? (AcDbObject*)AcDbEntity::cast(made) : AcDbObject::cast(made);
            if (r.object && r.kind == kObject && AcDbEntity::cast(made)) r.object = nullptr;
            if (!r.object)
            {
                delete made;
                r.object = proxyFor(r);
                m_reports.push_back(r.type->name + L" " + r.handle.text() + L": status " +
                                    std::to_wstring((int)Acad::eMakeMeProxy));
            }
        }
        m_db.addWithHandle(r.object, r.handle);
        // Replaces the null id noted above, so that the object can be found by its handle.
        m_ids[r.handle.value()] = r.object->objectId();
        if (r.kind == kTable) m_db.m_tables[r.table] = r.object->objectId();
    }
    for (const SRecord& r : m_records)
    {
        // Owners are set in a second pass, since a record may name an owner that comes later in
        // the file. An owner handle that belongs to a block mark is refused like one that names
        // nothing.
        if (r.owner.isNull()) continue;
        AcDbObjectId owner;
        if (!objectOf(r.owner, owner))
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
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        SRecord& r = m_records[i];
        // The text of the next record is asked for while this one is read: its beginning and
        // where its groups go on after the binary chunks near it, which are not read.
        if (i + 1 < m_records.size())
        {
            const SRecord& next = m_records[i + 1];
            // Only a hint to the processor, which changes no result. next.data is within that
            // record, since readRecords refuses a record without a handle.
            __builtin_prefetch(m_text.data() + m_groups[next.data].value);
            bool binary = false;
            for (size_t k = next.data; k < next.last && k < next.data + 16; ++k)
            {
                if (IsBinary(m_groups[k].code))
                    binary = true;
                else if (binary)
                {
                    __builtin_prefetch(m_text.data() + m_groups[k].value);
                    __builtin_prefetch(m_text.data() + m_groups[k].value + 64);
                    break;
                }
            }
        }
        // Block marks have no object, and a proxy already holds its groups.
        if (!r.object || r.proxy) continue;
        // The groups of an object of a class so marked end where its binary record begins.
        const AcRxClass* cls = r.object->isA();
        const bool dwgRecord = cls && cls->filesDwgRecordInDxf();
        size_t end = r.last;
        // For a class without binary records the loop ends at once and end stays at r.last, so a
        // marker among its groups goes to the object like the rest.
        for (size_t k = r.data; dwgRecord && k < r.last; ++k)
            if (is(k, 100, host::kDwgRecordMarkerBytes))
            {
                end = k;
                break;
            }
        AcDbDxfFiler filer(m_text, m_groups.data() + r.data, m_groups.data() + end);
        filer.setDatabase(&m_db);
        filer.setObjectIds(&m_ids);
        filer.setReadingNewObjects(true);
        Acad::ErrorStatus es = r.object->dxfInFields(&filer);
        // Groups left over count as a failure: the object did not take them in, while the proxy
        // made below for an entity or object keeps the whole record.
        if (es == Acad::eOk && !filer.atEOF()) es = Acad::eInvalidDxfCode;
        if (es == Acad::eOk && end < r.last) es = readDwgRecord(r, end);
        if (es != Acad::eOk)
        {
            m_reports.push_back(r.type->name + L" " + r.handle.text() + L": status " +
                                std::to_wstring((int)es));
            if (r.kind == kEntity || r.kind == kObject)
            {
                AcDbObject* proxy = proxyFor(r);
                // The proxy is put under the id the object had, so m_ids is left as it is;
                // r.object must follow, because link and finish work from it.
                m_db.replace(r.object->objectId(), proxy);
                r.object = proxy;
            }
            else
                r.object = nullptr; // a table or record that cannot be read refuses the file
            continue;
        }
        for (const std::wstring& missing : filer.missingHandles())
            m_reports.push_back(r.type->name + L" " + r.handle.text() + L": no object has the handle " +
                                missing);
    }
}

// The binary record after the marker at group marker: 90 its byte count, then 310 groups of hex
// digits holding exactly that many bytes, which the object reads to their end. Every object of
// the drawing exists by now, so each handle in it names its object.
Acad::ErrorStatus DxfDrawingReader::readDwgRecord(const SRecord& r, size_t marker)
{
    size_t k = marker + 1;
    if (k >= r.last || m_groups[k].code != 90 || m_groups[k].integer < 0) return Acad::eInvalidDxfCode;
    const uint64_t count = (uint64_t)m_groups[k].integer;
    std::vector<BYTE> bytes, chunk;
    for (++k; k < r.last; ++k)
    {
        if (m_groups[k].code != 310 ||
            !AcDbDxfFiler::hexBytes(AcDbDxfFiler::valueOf(m_text, m_groups[k]), chunk))
            return Acad::eInvalidDxfCode;
        // The total is held to the count at each chunk. With a count of 5, chunks of 3 and 2 bytes
        // are accepted, a further byte is refused here, and 3 bytes alone are refused after the
        // loop.
        if (bytes.size() + chunk.size() > count) return Acad::eInvalidDxfCode;
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    }
    if (bytes.size() != count) return Acad::eInvalidDxfCode;
    AcDbDwgFiler dwg(bytes);
    dwg.setDatabase(&m_db);
    Acad::ErrorStatus es = r.object->dwgInFields(&dwg);
    // The object may not have passed on a failed read; the filer keeps its first failure, so its
    // status is asked as well. Bytes left unread are refused too.
    if (es == Acad::eOk) es = dwg.filerStatus();
    if (es == Acad::eOk && dwg.position() != bytes.size()) es = Acad::eInvalidDxfCode;
    return es;
}

void DxfDrawingReader::keepSequencesWhole()
{
    // After this a sequence is either all objects or all proxies. If the vertex at record 12
    // failed to read, the POLYLINE at 10, the other vertices and the SEQEND become proxies too, so
    // link never puts a proxy into a polyline's vertices.
    for (size_t i = 0; i < m_records.size(); ++i)
    {
        if (m_records[i].sequence != (long)i) continue;
        size_t end = i;
        bool proxies = false;
        for (; end < m_records.size() && m_records[end].sequence == (long)i; ++end)
            proxies = proxies || m_records[end].proxy;
        for (size_t k = i; proxies && k < end; ++k)
        {
            SRecord& r = m_records[k];
            if (r.proxy) continue;
            AcDbObject* proxy = proxyFor(r);
            m_db.replace(r.object->objectId(), proxy);
            r.object = proxy;
            m_reports.push_back(r.type->name + L" " + r.handle.text() + L": status " +
                                std::to_wstring((int)Acad::eMakeMeProxy));
        }
        i = end - 1;
    }
}

// Puts records into their tables, entities into their blocks and the block marks on their
// blocks; the vertices and the sequence end of a 3D polyline go to it, those of a polyline kept
// as a proxy after it into its block.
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
        objectOf(r.owner, owner);
        if (r.kind == kTableRecord)
        {
            auto* table = static_cast<AcDbSymbolTable*>(m_db.m_tables[r.table].object());
            auto* record = static_cast<AcDbSymbolTableRecord*>(r.object);
            if (!record)
            {
                why = at(r.first - 1, L"a " + r.type->name + L" record that cannot be read");
                return false;
            }
            // The owner handle must name the very table the record stood in, and the table may
            // still refuse to adopt it.
            if (owner.object() != table || !table->adopt(record))
            {
                why = at(r.first - 1,
                         L"the " + r.type->name + L" record " + record->name() + L" does not fit its table");
                return false;
            }
            continue;
        }
        if (r.kind == kObject) continue;
        if (r.sequence >= 0 && &r != &m_records[r.sequence])
        {
            // The owner of a vertex is its polyline, not a block. When the head is no
            // AcDb3dPolyline, the head's own owner is used instead, and since records are taken in
            // file order the vertices follow their polyline in the block.
            const AcDbObject* head = m_records[r.sequence].object;
            if (auto* polyline = AcDb3dPolyline::cast(head))
            {
                (r.type->name == L"VERTEX" ? polyline->m_vertices.emplace_back() : polyline->m_seqend) =
                    r.object->objectId();
                continue;
            }
            owner = head->ownerId();
        }
        auto* block = dynamic_cast<AcDbBlockTableRecord*>(owner.object());
        if (!block)
        {
            why = at(r.first - 1, L"a " + r.type->name + L" that no block owns");
            return false;
        }
        if (r.kind == kBlockBegin)
            block->m_beginHandle = r.handle;
        else if (r.kind == kBlockEnd)
            block->m_endHandle = r.handle;
        else
            block->m_entities.push_back(r.object->objectId());
        // Block marks do not pass through addWithHandle, so their handles are counted here: a mark
        // with the handle 2A, which is 42, moves the next handle to at least 43.
        if (r.handle.value() >= m_db.m_nextHandle) m_db.m_nextHandle = r.handle.value() + 1;
    }
    return true;
}

// The drawing must have its layer "0", model and paper space and the named-object dictionary;
// tables it does not carry are made empty.
bool DxfDrawingReader::finish(std::wstring& why)
{
    // Both steps come before the first new handle is taken below. With a next handle of 80, a seed
    // of 96 and a highest kept handle of 101, it becomes 96 and then 102. A seed below the next
    // handle is ignored.
    if (m_handseed > m_db.m_nextHandle) m_db.m_nextHandle = m_handseed;
    if (m_keptHandles >= m_db.m_nextHandle) m_db.m_nextHandle = m_keptHandles + 1;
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
    // A $CLAYER that names no layer of the table falls back on layer 0 instead of refusing the
    // drawing.
    m_db.m_clayer = layers->getAt(m_clayer.c_str(), id) == Acad::eOk ? id : layer0;
    // A DIMSTYLE the table lacks leaves the default.
    auto* styles = static_cast<AcDbSymbolTable*>(m_db.m_tables[AcDbDatabase::kDimStyleTable].object());
    if (!m_dimstyle.empty() && styles->getAt(m_dimstyle.c_str(), id) == Acad::eOk) m_db.setDimstyle(id);
    for (const SRecord& r : m_records)
        if (r.kind == kObject)
        {
            // Only the first object record is looked at, as the loop breaks after it; it must be a
            // dictionary and have no owner.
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
        if (auto* block = r.kind == kTableRecord && r.table == AcDbDatabase::kBlockTable
                              ? static_cast<AcDbBlockTableRecord*>(r.object)
                              : nullptr)
            for (AcDbHandle* mark : {&block->m_beginHandle, &block->m_endHandle})
                if (mark->isNull()) *mark = AcDbHandle(m_db.m_nextHandle++);
    return true;
}
