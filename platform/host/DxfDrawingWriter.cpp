#include "host/DxfDrawingWriter.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbProxy.h"
#include "host/DwgFiler.h"
#include "host/ProxyGraphics.h"
#include "os/CodePage.h"
#include "os/Files.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <typeinfo>

namespace
{
void Section(AcDbDxfFiler& filer, const wchar_t* name)
{
    filer.writeString(0, L"SECTION");
    filer.writeString(2, name);
}

void EndSection(AcDbDxfFiler& filer)
{
    filer.writeString(0, L"ENDSEC");
}

bool IsStandardType(const wchar_t* name)
{
    for (const wchar_t* standard :
         {L"LINE", L"ARC", L"LWPOLYLINE", L"CIRCLE", L"TEXT", L"MTEXT", L"DIMENSION", L"DICTIONARY", L"MLINE",
          L"POLYLINE", L"VERTEX", L"SEQEND", L"INSERT"})
        if (!wcscmp(name, standard)) return true;
    return false;
}

// The offset in a record's text (as this filer writes it) after its common groups: after the
// groups of subclass AcDbEntity, or the end where it has none. A code line never reads
// "AcDbEntity", so the marker found is a code and its value.
size_t EndOfCommonGroups(std::string_view text)
{
    const std::string_view line = "\n100\nAcDbEntity\n", marker = line.substr(1);
    size_t at = text.starts_with(marker) ? 0 : text.find(line);
    if (at == std::string_view::npos) return text.size();
    at += at ? line.size() : marker.size();
    while (at < text.size())
    {
        const size_t code = text.find('\n', at);
        const size_t value = code == std::string_view::npos ? code : text.find('\n', code + 1);
        if (value == std::string_view::npos) break;
        if (text.substr(at, code - at) == "100") return at;
        at = value + 1;
    }
    return text.size();
}

// Whether the groups put in after prefix (a record's text up to them, rest after them) stand
// where EndOfCommonGroups finds the end of the common groups of the record without them: after
// the subclass marker AcDbEntity with no other marker between. The prefix is walked group by
// group (its code lines are numbers, its values hold no line end), a byte at a time: its lines
// are a few bytes each.
bool EndsCommonGroups(std::string_view prefix, std::string_view rest)
{
    const char* at = prefix.data();
    const char* const end = at + prefix.size();
    auto line = [&](std::string_view& out)
    {
        const char* from = at;
        while (at < end && *at != '\n')
            ++at;
        if (at == end) return false;
        out = std::string_view(from, (size_t)(at++ - from));
        return true;
    };
    bool common = false;
    while (at < end)
    {
        std::string_view code, value;
        if (!line(code) || !line(value)) return false;
        if (code != "100") continue;
        if (common) return false;
        common = value == "AcDbEntity";
    }
    return common && (rest.empty() || rest.starts_with("100\n"));
}

// What the writer asks of an object's class. A dynamic cast across the modules compares type
// names up the hierarchy, so the answers are kept for the last dynamic type asked about (objects
// of one class mostly come in a run).
struct SVrsta
{
    const std::type_info* tip = nullptr;
    bool proxyObject = false, proxyEntity = false, entity = false, table = false, polyline3d = false;
    // Of a class that is not a proxy: its type name is one of the format's own.
    bool standard = false;
};

const SVrsta& VrstaOf(const AcDbObject* object)
{
    thread_local SVrsta poslednja;
    const std::type_info* tip = &typeid(*object);
    if (poslednja.tip != tip)
    {
        poslednja = {tip, dynamic_cast<const AcDbProxyObject*>(object) != nullptr,
                     dynamic_cast<const AcDbProxyEntity*>(object) != nullptr,
                     dynamic_cast<const AcDbEntity*>(object) != nullptr,
                     dynamic_cast<const AcDbSymbolTable*>(object) != nullptr ||
                         dynamic_cast<const AcDbSymbolTableRecord*>(object) != nullptr};
        AcRxClass* cls = object->isA();
        poslednja.standard = cls && IsStandardType(cls->dxfName());
        poslednja.polyline3d = AcDb3dPolyline::cast(object) != nullptr;
    }
    return poslednja;
}

// Of an object whose class is vrsta.
const AcDbEntity* EntityOf(const AcDbObject* object, const SVrsta& vrsta)
{
    return vrsta.entity ? static_cast<const AcDbEntity*>(object) : nullptr;
}

const SProxyClass* ProxyClass(const AcDbObject* object, const SVrsta& vrsta)
{
    if (vrsta.proxyObject) return &static_cast<const AcDbProxyObject*>(object)->originalClass();
    if (vrsta.proxyEntity) return &static_cast<const AcDbProxyEntity*>(object)->originalClass();
    return nullptr;
}

// The type name of an object in a file (empty for one that is not saved) and, for a proxy, the
// class it keeps.
const wchar_t* TypeOf(const AcDbObject* object, const SVrsta& vrsta, const SProxyClass*& proxy)
{
    proxy = ProxyClass(object, vrsta);
    if (proxy) return proxy->dxfName.c_str();
    AcRxClass* cls = object->isA();
    return cls ? cls->dxfName() : L"";
}
} // namespace

std::wstring DxfDrawingWriter::typeName(const AcDbObject* object)
{
    const SProxyClass* proxy;
    return TypeOf(object, VrstaOf(object), proxy);
}

// An object is saved when neither it nor an owner of it is erased.
bool DxfDrawingWriter::saved(const AcDbObject* object) const
{
    // Objects mostly share their owner with the one asked about before.
    if (object && !object->isErased() && !m_savedOwner.isNull() && object->ownerId() == m_savedOwner)
        return true;
    const AcDbObjectId owner = object ? object->ownerId() : AcDbObjectId();
    for (int depth = 0; object && depth < 64; ++depth)
    {
        if (object->isErased()) return false;
        const AcDbObjectId up = object->ownerId();
        if (up.isNull())
        {
            m_savedOwner = owner;
            return true;
        }
        if (up.database() != &m_db) return false;
        object = up.object();
    }
    return object != nullptr;
}

void DxfDrawingWriter::checked(const AcDbDxfFiler& filer, const wchar_t* type, const AcDbObject* object) const
{
    if (filer.filerStatus() != Acad::eOk && m_failedRecord.empty())
        m_failedRecord = type + std::wstring(L" ") + object->objectId().handle().text();
}

void DxfDrawingWriter::writeRecord(AcDbDxfFiler& filer, const AcDbObject* object) const
{
    // Asked once: the answers are kept in a thread's own variable.
    const SVrsta vrsta = VrstaOf(object);
    const SProxyClass* proxy;
    const wchar_t* name = TypeOf(object, vrsta, proxy);
    if (!*name) return;
    if (proxy && !proxy->dxfNameBytes.empty())
        filer.writeText("  0\n" + proxy->dxfNameBytes + "\n");
    else
        filer.writeString(0, name);
    const AcDbEntity* entity = EntityOf(object, vrsta);
    if (!entity || proxy || vrsta.standard)
    {
        object->dxfOutFields(&filer);
        if (!proxy) writeDwgRecord(filer, object);
        checked(filer, name, object);
        return;
    }
    // An entity of a module's class carries what its world drawing draws, at the end of its
    // common groups, as the format's proxy graphics. The record goes straight into the output,
    // held there unflushed until the graphics are known to stand where they belong.
    struct SGraphics : AcDbDxfFiler::CCommonGroupsEnd
    {
        const DxfDrawingWriter* writer;
        AcDbEntity* entity;
        size_t at = std::string::npos, size = 0;

        SGraphics(const DxfDrawingWriter* w, AcDbEntity* e) : writer(w), entity(e) {}
        void atCommonGroupsEnd(AcDbDxfFiler& f) override
        {
            if (f.filerStatus() != Acad::eOk) return;
            at = f.text().size();
            writer->writeGraphics(f, entity);
            size = f.text().size() - at;
        }
    } graphics(this, const_cast<AcDbEntity*>(entity));
    filer.holdFlush(true);
    const size_t start = filer.text().size();
    filer.setCommonGroupsEnd(&graphics);
    const Acad::ErrorStatus es = object->dxfOutFields(&filer);
    filer.setCommonGroupsEnd(nullptr);
    if (es == Acad::eOk && filer.filerStatus() == Acad::eOk)
    {
        const std::string_view text = std::string_view(filer.text()).substr(start);
        if (graphics.at == std::string::npos)
        {
            // Not told where the common groups end: the graphics go in where they are found to.
            AcDbDxfFiler& own = m_own;
            own.clear();
            writeGraphics(own, const_cast<AcDbEntity*>(entity));
            filer.insertText(start + EndOfCommonGroups(text), own.text());
        }
        else if (const size_t at = graphics.at - start;
                 !EndsCommonGroups(text.substr(0, at), text.substr(at + graphics.size)))
        {
            // Written elsewhere (an entity within the record's groups): moved to their place.
            m_moved.assign(text.substr(at, graphics.size));
            filer.eraseText(graphics.at, graphics.size);
            filer.insertText(start + EndOfCommonGroups(std::string_view(filer.text()).substr(start)),
                             m_moved);
        }
    }
    filer.holdFlush(false);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    writeDwgRecord(filer, object);
    checked(filer, name, object);
}

// After the groups of an object of a class so marked: its binary record, which holds what its
// groups do not. A record that cannot be written fails the save.
void DxfDrawingWriter::writeDwgRecord(AcDbDxfFiler& filer, const AcDbObject* object) const
{
    const AcRxClass* cls = object->isA();
    if (!cls || !cls->filesDwgRecordInDxf() || filer.filerStatus() != Acad::eOk) return;
    AcDbDwgFiler dwg;
    dwg.setDatabase(const_cast<AcDbDatabase*>(&m_db));
    Acad::ErrorStatus es = object->dwgOutFields(&dwg);
    if (es == Acad::eOk) es = dwg.filerStatus();
    if (es != Acad::eOk || dwg.bytes().size() > (size_t)INT32_MAX)
    {
        filer.setFilerStatus(es != Acad::eOk ? es : Acad::eInvalidInput);
        return;
    }
    filer.writeString(100, host::kDwgRecordMarker);
    filer.writeInt32(90, (Adesk::Int32)dwg.bytes().size());
    filer.writeBinaryChunks(310, dwg.bytes().data(), dwg.bytes().size(), 127);
}

void DxfDrawingWriter::writeGraphics(AcDbDxfFiler& filer, AcDbEntity* entity) const
{
    size_t size = 0;
    try
    {
        m_draw.clear();
        m_draw.setRegenType(kAcGiSaveWorldDrawForProxy);
        entity->worldDraw(&m_draw);
        const std::vector<AcGiWorldGeometry::Primitive>& primitives = m_draw.geometry().primitives();
        if (primitives.empty()) return;
        if (!m_tablesKnown)
        {
            m_tables = host::ProxyTablesOf(const_cast<AcDbDatabase*>(&m_db));
            m_tablesKnown = true;
        }
        size = host::WriteProxyGraphics(primitives, m_tables, m_graphics);
    }
    catch (...)
    {
        return;
    }
    host::WriteProxyGraphicsGroups(m_graphics.data(), size, filer);
}

void DxfDrawingWriter::writeHeader(AcDbDxfFiler& filer) const
{
    Section(filer, L"HEADER");
    filer.writeString(9, L"$ACADVER");
    filer.writeString(1, L"AC1024");
    filer.writeString(9, L"$DWGCODEPAGE");
    filer.writeString(3, L"ANSI_1252");
    filer.writeString(9, L"$CLAYER");
    filer.writeString(8, m_db.clayerName());
    if (const wchar_t* dimstyle = m_db.dimstyleName())
    {
        filer.writeString(9, L"$DIMSTYLE");
        filer.writeString(2, dimstyle);
    }
    filer.writeString(9, L"$HANDSEED");
    filer.writeString(5, m_db.handseed().text().c_str());
    EndSection(filer);
}

namespace
{
// A name of a class record: as it was read, when it was.
void Name(AcDbDxfFiler& filer, int code, const std::wstring& name, const std::string& bytes)
{
    if (bytes.empty())
        filer.writeString(code, name.c_str());
    else
        filer.writeText((code < 10 ? "  " : " ") + std::to_string(code) + "\n" + bytes + "\n");
}
} // namespace

// One class record per custom class in use, by DXF name.
void DxfDrawingWriter::writeClasses(AcDbDxfFiler& filer) const
{
    struct SUse
    {
        SProxyClass cls;
        int count = 0;
        bool entity = false;
    };
    std::map<std::wstring, SUse> used;
    // The class of the object before and its use: objects of one class mostly come in a run.
    const AcRxClass* lastClass = nullptr;
    SUse* lastUse = nullptr;
    m_objects.clear();
    for (const auto& [handle, stub] : m_db.m_stubs)
    {
        const AcDbObject* object = stub->object;
        if (!object || !saved(object)) continue;
        const SVrsta vrsta = VrstaOf(object);
        if (!vrsta.entity && !vrsta.table) m_objects.push_back(object);
        const SProxyClass* proxy = ProxyClass(object, vrsta);
        AcRxClass* cls = object->isA();
        if (!proxy && cls && cls == lastClass)
        {
            ++lastUse->count;
            lastUse->entity = vrsta.entity;
            continue;
        }
        lastClass = nullptr;
        const wchar_t* name = proxy ? proxy->dxfName.c_str() : cls ? cls->dxfName() : L"";
        if (!*name || IsStandardType(name)) continue;
        SUse& use = used[name];
        if (proxy)
            use.cls = *proxy;
        else
            use.cls = {cls->dxfName(),
                       cls->name(),
                       *cls->appName() ? cls->appName() : L"Stavrix7",
                       cls->proxyFlags(),
                       {},
                       {},
                       {}};
        ++use.count;
        use.entity = vrsta.entity;
        if (!proxy) lastClass = cls, lastUse = &use;
    }
    Section(filer, L"CLASSES");
    for (const auto& [name, use] : used)
    {
        filer.writeString(0, L"CLASS");
        Name(filer, 1, use.cls.dxfName, use.cls.dxfNameBytes);
        Name(filer, 2, use.cls.className, use.cls.classNameBytes);
        Name(filer, 3, use.cls.appName, use.cls.appNameBytes);
        filer.writeInt32(90, use.cls.proxyFlags);
        filer.writeInt32(91, use.count);
        filer.writeInt16(280, 0);
        filer.writeInt16(281, use.entity ? 1 : 0);
    }
    EndSection(filer);
}

void DxfDrawingWriter::writeTables(AcDbDxfFiler& filer) const
{
    Section(filer, L"TABLES");
    for (const AcDbObjectId& tableId : m_db.m_tables)
    {
        auto* table = static_cast<const AcDbSymbolTable*>(tableId.object());
        if (!table) continue;
        filer.writeString(0, L"TABLE");
        filer.writeString(2, table->tableName());
        table->dxfOutFields(&filer);
        checked(filer, L"TABLE", table);
        for (const AcDbObjectId& id : table->m_records)
            if (!id.isErased())
            {
                filer.writeString(0, table->tableName());
                id.object()->dxfOutFields(&filer);
                checked(filer, table->tableName(), id.object());
            }
        filer.writeString(0, L"ENDTAB");
    }
    EndSection(filer);
}

// A 3D polyline is followed by its vertices and its sequence end.
void DxfDrawingWriter::writeEntities(AcDbDxfFiler& filer, const AcDbBlockTableRecord* block) const
{
    for (const AcDbObjectId& id : block->m_entities)
    {
        AcDbObject* entity = id.object();
        if (!entity || !saved(entity)) continue;
        writeRecord(filer, entity);
        if (!VrstaOf(entity).polyline3d) continue;
        if (const AcDb3dPolyline* polyline = AcDb3dPolyline::cast(entity))
        {
            std::vector<AcDbObjectId> sequence(polyline->m_vertices);
            sequence.push_back(polyline->m_seqend);
            for (const AcDbObjectId& part : sequence)
                if (AcDbObject* object = part.object(); object && saved(object)) writeRecord(filer, object);
        }
    }
}

// Every block with its begin and end marks; the entities of model space go to the entities
// section, those of other blocks between their marks.
void DxfDrawingWriter::writeBlocks(AcDbDxfFiler& filer) const
{
    Section(filer, L"BLOCKS");
    auto* blocks = static_cast<const AcDbSymbolTable*>(m_db.m_tables[AcDbDatabase::kBlockTable].object());
    // Model space by the table's lookup, which ignores letter case.
    AcDbObjectId model;
    if (blocks) blocks->getAt(ACDB_MODEL_SPACE, model);
    for (const AcDbObjectId& id : blocks ? blocks->m_records : std::vector<AcDbObjectId>())
    {
        auto* block = static_cast<const AcDbBlockTableRecord*>(id.object());
        if (!block || block->isErased()) continue;
        // The groups that open the BLOCK and ENDBLK records.
        auto mark = [&](const wchar_t* kind, const AcDbHandle& handle, const wchar_t* subclass)
        {
            filer.writeString(0, kind);
            filer.writeString(5, handle.text().c_str());
            filer.writeObjectId(330, id);
            filer.writeString(100, L"AcDbEntity");
            filer.writeString(8, L"0");
            filer.writeString(100, subclass);
        };
        const double origin[3] = {0, 0, 0};
        mark(L"BLOCK", block->m_beginHandle, L"AcDbBlockBegin");
        filer.writeString(2, block->name());
        filer.writeInt16(70, 0);
        filer.writePoint3d(10, origin);
        filer.writeString(3, block->name());
        filer.writeString(1, L"");
        if (id != model) writeEntities(filer, block);
        mark(L"ENDBLK", block->m_endHandle, L"AcDbBlockEnd");
    }
    EndSection(filer);
    Section(filer, L"ENTITIES");
    if (!model.isNull()) writeEntities(filer, static_cast<const AcDbBlockTableRecord*>(model.object()));
    EndSection(filer);
}

// The named-object dictionary first, then every other object in the order of its handle.
void DxfDrawingWriter::writeObjects(AcDbDxfFiler& filer) const
{
    Section(filer, L"OBJECTS");
    const AcDbObject* named = m_db.m_namedObjects.object();
    if (named) writeRecord(filer, named);
    for (const AcDbObject* object : m_objects)
        if (object != named) writeRecord(filer, object);
    EndSection(filer);
}

Acad::ErrorStatus DxfDrawingWriter::write(AcDbDxfFiler& filer) const
{
    m_savedOwner = AcDbObjectId();
    filer.setDatabase(const_cast<AcDbDatabase*>(&m_db));
    writeHeader(filer);
    writeClasses(filer);
    writeTables(filer);
    writeBlocks(filer);
    writeObjects(filer);
    for (const AcDbDxfFiler::CKeptGroups& section : m_db.m_keptSections)
        filer.writeKept(section);
    filer.writeString(0, L"EOF");
    return filer.filerStatus();
}

Acad::ErrorStatus DxfDrawingWriter::write(const wchar_t* fileName, std::wstring* why) const
{
    auto fail = [&](const std::wstring& reason, Acad::ErrorStatus es)
    {
        if (why) *why = reason;
        return es;
    };
    // Written as it is formatted; a drawing that cannot be written leaves no file.
    os::CTempFile file;
    if (!fileName || !*fileName || !file.Create(fileName))
        return fail(L"the file cannot be created", Acad::eFileNotFound);
    AcDbDxfFiler filer;
    filer.setOutput(file.Stream());
    if (write(filer) != Acad::eOk)
    {
        if (filer.nonFinite() && !m_failedRecord.empty())
            return fail(m_failedRecord + L" holds a value that is not a number", filer.filerStatus());
        return fail(L"the drawing cannot be written as DXF", filer.filerStatus());
    }
    if (!filer.flush() || !file.Commit()) return fail(L"the file cannot be written", Acad::eFileNotFound);
    return Acad::eOk;
}
