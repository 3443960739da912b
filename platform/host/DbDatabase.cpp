/*
 * Keeps a drawing's objects in a map from handle to stub. Ids point at the stub and not at the
 * object, so an object can be replaced or taken back by an undo while ids of it stay usable. While
 * an undo mark is open, changes go to a journal, which a rollback replays from the newest entry to
 * the mark's first. Reading a file fills a second database and then swaps the contents, so a
 * failed read costs nothing. File names lie outside the databases, in one map under their serials.
 */
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/DrawingFileName.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"
#include "host/HostAppServices.h"
#include "host/AcDbEntity.h"
#include "host/AcGiPaths.h"

#include <algorithm>
#include <map>
#include <atomic>

namespace
{
// Incremented before use, so the first database gets 1; atomic, so two threads creating databases
// cannot get the same number.
std::atomic<uint64_t> gPoslednjiSerijskiBroj{0};
} // namespace

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing) : m_serial(++gPoslednjiSerijskiBroj)
{
    if (!buildDefaultDrawing) return;
    // The order must be that of ETable, because the loop below stores table i under m_tables[i].
    // It also fixes the handles: the counter starts at 1, so the viewport table gets 1 and the
    // block table 9.
    AcDbSymbolTable* tables[kTableCount] = {
        new AcDbViewportTable,  new AcDbLinetypeTable, new AcDbLayerTable,
        new AcDbTextStyleTable, new AcDbViewTable,     new AcDbUCSTable,
        new AcDbRegAppTable,    new AcDbDimStyleTable, new AcDbBlockTable};
    for (int i = 0; i < kTableCount; ++i)
        addAcDbObject(m_tables[i], tables[i]);
    // The record is closed before it is returned, yet the pointer stays usable, since the drawing
    // owns the object; the layer line below takes its id that way.
    auto add = [&](ETable which, const wchar_t* name)
    {
        AcDbSymbolTableRecord* record = tables[which]->newRecord();
        record->setName(name);
        tables[which]->add(record);
        record->close();
        return record;
    };
    add(kViewportTable, L"*Active");
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"})
        add(kLinetypeTable, name);
    m_clayer = add(kLayerTable, L"0")->objectId();
    add(kStyleTable, L"STANDARD");
    add(kRegAppTable, L"ACAD");
    add(kDimStyleTable, L"Standard");
    for (const wchar_t* name : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE})
        add(kBlockTable, name);
    // addAcDbObject left the tables open for writing, which the additions above relied on.
    for (AcDbSymbolTable* table : tables)
        table->close();

    auto* named = new AcDbDictionary;
    addAcDbObject(m_namedObjects, named);
    AcDbObjectId groups;
    auto* group = new AcDbDictionary;
    named->setAt(L"ACAD_GROUP", group, groups);
    group->close();
    named->close();
}

AcDbDatabase::~AcDbDatabase()
{
    SetDrawingFileName(this, nullptr);
    // A reactor may remove or delete itself, or others, while it is told.
    const std::vector<AcDbDatabaseReactor*> told = m_reactors;
    // Walks the copy but asks the live list, so a reactor that an earlier one removed is not
    // called. The pointer is compared before it is used, and it leaves the list before goodbye,
    // after which it may no longer exist.
    for (AcDbDatabaseReactor* reactor : told)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
        {
            std::erase(m_reactors, reactor);
            reactor->goodbye(this);
        }
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The stubs outlive this loop and go with the map. Clearing each pointer lets a destructor
    // that runs later find null through an id instead of an object already deleted.
    for (auto& [handle, stub] : m_stubs)
    {
        delete stub->object;
        stub->object = nullptr;
    }
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor)
{
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

template <class Table>
Acad::ErrorStatus AcDbDatabase::openTable(ETable which, Table*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, m_tables[which], mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
{
    return openTable(kLayerTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
{
    return openTable(kLinetypeTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
{
    return openTable(kStyleTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
{
    return openTable(kBlockTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode)
{
    return openTable(kViewportTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode)
{
    return openTable(kDimStyleTable, table, mode);
}

// A style that was set but has since been erased makes dimstyleName() null, so the search goes on
// to "Standard" and then to the first record not erased.
AcDbObjectId AcDbDatabase::dimstyle() const
{
    if (dimstyleName()) return m_dimstyle;
    if (const AcDbSymbolTableRecord* standard = record(kDimStyleTable, L"Standard"))
        return standard->objectId();
    auto* table = static_cast<AcDbSymbolTable*>(m_tables[kDimStyleTable].object());
    for (const AcDbObjectId& id : table ? table->m_records : std::vector<AcDbObjectId>())
        if (!id.isErased()) return id;
    return AcDbObjectId();
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode)
{
    return acdbOpenObject(dictionary, m_namedObjects, mode);
}

// Refuses a null object and one that already belongs to a database, this one included. On success
// the object has one write open, which the caller must close.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object)
{
    if (!object) return Acad::eInvalidInput;
    if (object->database()) return Acad::eAlreadyInDb;
    // addWithHandle moves the counter past the handle, so a block given 20 takes 21 and 22 for its
    // marks and the next object gets 23.
    addWithHandle(object, AcDbHandle(m_nextHandle));
    // A new block takes the handles of its begin and end marks right after its own.
    if (auto* block = dynamic_cast<AcDbBlockTableRecord*>(object))
    {
        block->m_beginHandle = AcDbHandle(m_nextHandle++);
        block->m_endHandle = AcDbHandle(m_nextHandle++);
    }
    object->m_openMode = AcDb::kForWrite;
    object->m_openCount = 1;
    object->noteChange();
    id = object->objectId();
    if (journaling())
    {
        m_journal.emplace_back(SUndoEntry::kAppend, object->m_stub);
        // Undoing the append deletes the object, so later write opens under this mark need no
        // snapshot of it.
        m_marks.back().known.insert(object->m_stub);
    }
    return Acad::eOk;
}

int AcDbDatabase::beginUndoMark()
{
    // The mark remembers where the journal stands: one set after five entries has first = 5, and a
    // rollback to it undoes entry 5 and those after it.
    m_marks.push_back({m_journal.size(), m_nextHandle, {}});
    return (int)m_marks.size();
}

Acad::ErrorStatus AcDbDatabase::rollBackToUndoMark(int mark)
{
    if (mark < 1 || mark > (int)m_marks.size()) return Acad::eInvalidInput;
    const SUndoMark& from = m_marks[mark - 1];
    // Turns journaling off, so that what undo() does is not itself recorded in the journal being
    // walked.
    m_replaying = true;
    // Newest first: where an object has several entries, the oldest is applied last and its state
    // wins. An object is also still there for its later entries before its append is undone.
    for (size_t i = m_journal.size(); i-- > from.first;)
        undo(m_journal[i]);
    m_replaying = false;
    m_journal.erase(m_journal.begin() + from.first, m_journal.end());
    // Handles given since the mark will be given again; unappend() has freed their places in the
    // map.
    m_nextHandle = from.nextHandle;
    m_marks.resize(mark - 1);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::dropUndoMark(int mark)
{
    if (mark < 1 || mark > (int)m_marks.size()) return Acad::eInvalidInput;
    // With no outer mark left, nothing can be rolled back to, so the journal goes as well.
    if (mark == 1)
    {
        m_journal.clear();
        m_marks.clear();
        return Acad::eOk;
    }
    // The entries stay in the journal and now count for the outer mark, so the known sets must
    // move too. Dropping mark 2 of 3 merges the sets of 2 and 3 into mark 1; without that, objects
    // already covered would be snapshotted again.
    SUndoMark& outer = m_marks[mark - 2];
    for (size_t i = mark - 1; i < m_marks.size(); ++i)
        outer.known.insert(m_marks[i].known.begin(), m_marks[i].known.end());
    m_marks.resize(mark - 1);
    return Acad::eOk;
}

// The first write open since the innermost mark keeps the object's fields as they were.
void AcDbDatabase::journalWriteOpen(AcDbObject* object)
{
    if (!journaling() || !m_marks.back().known.insert(object->m_stub).second) return;
    AcDbDwgFiler filer(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
    filer.setDatabase(this);
    object->dwgOutFields(&filer);
    m_journal.emplace_back(SUndoEntry::kSnapshot, object->m_stub).bytes = filer.bytes();
}

// Must run before the flag changes, since it stores the present value. Known objects are not
// skipped, so erasing and bringing back under one mark gives two entries.
void AcDbDatabase::journalErase(AcDbObject* object)
{
    if (!journaling()) return;
    m_journal.emplace_back(SUndoEntry::kErase, object->m_stub).erased = object->m_erased;
}

// Owners change without a write open (a dictionary takes or drops an entry); a snapshot or a
// new object covers the owner already.
void AcDbDatabase::journalOwner(AcDbObject* object)
{
    if (!journaling() || m_marks.back().known.count(object->m_stub)) return;
    m_journal.emplace_back(SUndoEntry::kOwner, object->m_stub).owner = object->m_ownerId;
}

void AcDbDatabase::undo(SUndoEntry& entry)
{
    // The object is looked up through the stub now, so one put in by replace() since the entry was
    // made is the one that gets the old state.
    AcDbObject* object = entry.stub->object;
    if (!object) return;
    switch (entry.kind)
    {
    case SUndoEntry::kSnapshot:
    {
        // The version and filer type must match those journalWriteOpen wrote with, or the fields
        // would be read differently from how they were stored.
        AcDbDwgFiler filer(entry.bytes, AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
        filer.setDatabase(this);
        object->dwgInFields(&filer);
        break;
    }
    case SUndoEntry::kAppend:
        unappend(entry.stub);
        break;
    case SUndoEntry::kErase:
        object->m_erased = entry.erased;
        object->noteChange();
        break;
    case SUndoEntry::kOwner:
        object->m_ownerId = entry.owner;
        object->noteChange();
        break;
    }
}

void AcDbDatabase::unappend(AcDbStub* stub)
{
    AcDbObject* object = stub->object;
    // The id and owner are read while the object still exists; the owner's list must drop the id
    // before the deletion, or it would keep an entry that leads to no object.
    AcDbObjectId id = object->objectId();
    AcDbObject* owner = object->m_ownerId.object();
    if (auto* block = dynamic_cast<AcDbBlockTableRecord*>(owner))
        std::erase(block->m_entities, id);
    else if (auto* table = dynamic_cast<AcDbSymbolTable*>(owner))
        table->forget(id);
    delete object;
    stub->object = nullptr;
    m_changeStamp = host::NextChangeStamp();
    auto it = m_stubs.find(stub->handle.value());
    // Frees the handle for reuse but keeps the stub alive, because ids still point at it. It is
    // moved out first, as erasing the map entry would destroy it.
    if (it != m_stubs.end() && it->second.get() == stub)
    {
        m_deadStubs.push_back(std::move(it->second));
        m_stubs.erase(it);
    }
}

bool AcDbDatabase::addWithHandle(AcDbObject* object, AcDbHandle handle)
{
    // Handles read from a file mostly rise: each goes in after the last at once.
    auto& stub = m_stubs.emplace_hint(m_stubs.end(), handle.value(), nullptr)->second;
    // A handle already in the map yields its existing stub, and the object and the counter stay
    // untouched. A new entry starts as null.
    if (stub) return false;
    stub = std::make_unique<AcDbStub>();
    stub->object = object;
    stub->database = this;
    stub->handle = handle;
    object->m_database = this;
    object->m_stub = stub.get();
    // Keeps the counter above handles read from a file in whatever order: after 80 it is 81, and a
    // later 12 leaves it there.
    if (handle.value() >= m_nextHandle) m_nextHandle = handle.value() + 1;
    return true;
}

// The stub stays and just its object changes, so ids held elsewhere reach the new one. The owner
// must be copied before the old object is deleted.
void AcDbDatabase::replace(AcDbObjectId id, AcDbObject* object)
{
    AcDbStub* stub = id.m_stub;
    object->m_database = this;
    object->m_stub = stub;
    object->m_ownerId = stub->object->m_ownerId;
    delete stub->object;
    stub->object = object;
    object->noteChange();
}

// Neither the create flag nor the xref number has an effect: an unknown handle leaves id as it
// was.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool, const AcDbHandle& handle,
                                                Adesk::UInt32) const
{
    auto it = m_stubs.find(handle.value());
    if (it == m_stubs.end()) return Acad::eKeyNotFound;
    id.m_stub = it->second.get();
    return Acad::eOk;
}

// Reads table and record without opening them, so there is nothing to close. Null when the table
// is missing or has no such name.
AcDbSymbolTableRecord* AcDbDatabase::record(ETable which, const wchar_t* name) const
{
    auto* table = static_cast<AcDbSymbolTable*>(m_tables[which].object());
    AcDbObjectId id;
    if (!table || table->getAt(name, id) != Acad::eOk) return nullptr;
    return static_cast<AcDbSymbolTableRecord*>(id.object());
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer)
{
    // The cast also refuses a null id, as it then yields null. A refused layer leaves the current
    // one in place.
    if (!dynamic_cast<AcDbLayerTableRecord*>(layer.object()) || layer.database() != this || layer.isErased())
        return Acad::eInvalidInput;
    m_clayer = layer;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId style)
{
    if (!dynamic_cast<AcDbDimStyleTableRecord*>(style.object()) || style.database() != this ||
        style.isErased())
        return Acad::eInvalidInput;
    m_dimstyle = style;
    return Acad::eOk;
}

const wchar_t* AcDbDatabase::dimstyleName() const
{
    // Checked at each call and not just when set, because the style can be erased afterwards.
    auto* style = dynamic_cast<AcDbDimStyleTableRecord*>(m_dimstyle.object());
    return style && !m_dimstyle.isErased() && m_dimstyle.database() == this ? style->name() : nullptr;
}

const wchar_t* AcDbDatabase::clayerName() const
{
    auto* layer = static_cast<AcDbLayerTableRecord*>(m_clayer.object());
    return layer ? layer->name() : L"0";
}

bool AcDbDatabase::isLayerLocked(const wchar_t* layer) const
{
    auto* found = static_cast<AcDbLayerTableRecord*>(record(kLayerTable, layer));
    // A layer the drawing does not have counts as unlocked.
    return found && found->isLocked();
}

void AcDbDatabase::setProductVisible(bool visible)
{
    // Setting the same value again keeps the stamp, so what was drawn stays current.
    if (visible != m_productVisible) m_changeStamp = host::NextChangeStamp();
    m_productVisible = visible;
}

// Serial, reactors, product visibility and ORTHOMODE are not swapped: they belong to the database
// and not to its content.
void AcDbDatabase::swapContent(AcDbDatabase& other)
{
    // The journal speaks of the objects that go.
    for (AcDbDatabase* db : {this, &other})
    {
        db->m_journal.clear();
        db->m_marks.clear();
    }
    std::swap(m_stubs, other.m_stubs);
    std::swap(m_nextHandle, other.m_nextHandle);
    std::swap(m_tables, other.m_tables);
    std::swap(m_namedObjects, other.m_namedObjects);
    std::swap(m_clayer, other.m_clayer);
    std::swap(m_dimstyle, other.m_dimstyle);
    std::swap(m_keptSections, other.m_keptSections);
    for (AcDbDatabase* db : {this, &other})
    {
        for (auto& [handle, stub] : db->m_stubs)
        {
            // Stubs and objects still name the database they came from. After dxfIn that would be
            // the temporary one, which is destroyed on return.
            stub->database = db;
            if (stub->object) stub->object->m_database = db;
        }
        db->m_changeStamp = host::NextChangeStamp();
    }
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const wchar_t* fileName, std::wstring* why) const
{
    return DxfDrawingWriter(*this).write(fileName, why);
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : AcDbDatabase(buildDefaultDrawing) {}

// The open-document check comes before any reading. The sharing mode, conversion flag and password
// are ignored.
Acad::ErrorStatus AcDbDatabase::readDwgFile(const wchar_t* fileName, int, bool, const wchar_t*)
{
    if (!fileName) return Acad::eFileNotFound;
    if (acDocManager->documentOfFile(fileName)) return Acad::eFileSharingViolation;
    return dxfIn(fileName);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const wchar_t* fileName, std::wstring* why)
{
    AcDbDatabase read(false);
    DxfDrawingReader reader(read);
    if (Acad::ErrorStatus es = reader.readFile(fileName, why)) return es;
    for (const std::wstring& report : reader.reports())
        acutPrintf(L"%s\n", report.c_str());
    // The old content is now in read and is deleted with it at the end of this function. An error
    // above returns before this point, with this drawing and its file name unchanged.
    swapContent(read);
    SetDrawingFileName(this, fileName);
    return Acad::eOk;
}

namespace
{
// Keyed by serial and not by address, since a later database may be created at the address of a
// destroyed one and would inherit its name.
std::map<uint64_t, std::wstring>& FileNames()
{
    static std::map<uint64_t, std::wstring> names;
    return names;
}
} // namespace

// Never null: an empty string stands for no database or no name. The pointer holds until the name
// is set again or forgotten.
const wchar_t* DrawingFileName(const AcDbDatabase* db)
{
    if (!db) return L"";
    auto it = FileNames().find(db->serial());
    return it == FileNames().end() ? L"" : it->second.c_str();
}

// Null forgets the drawing.
void SetDrawingFileName(const AcDbDatabase* db, const wchar_t* fileName)
{
    if (!db) return;
    if (fileName)
        FileNames()[db->serial()] = fileName;
    else
        FileNames().erase(db->serial());
}

namespace
{
// The extents of the model space's world drawing: every drawn point, circles by their square.
bool ModelSpaceExtents(const AcDbDatabase& database, AcGePoint3d& low, AcGePoint3d& high)
{
    AcDbBlockTable* table = nullptr;
    // The table is opened just for reading; the cast is needed because getBlockTable is not const.
    if (const_cast<AcDbDatabase&>(database).getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return false;
    bool any = false;
    auto extend = [&](const AcGePoint3d& p)
    {
        // The first point starts both corners. Starting from (0, 0, 0) would pull the origin into
        // the extents of a drawing far from it.
        if (!any) low = high = p;
        low = AcGePoint3d(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = AcGePoint3d(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        any = true;
    };
    host::ForEachPrimitive(space,
                           [&](const AcDbEntity&, const AcGiWorldGeometry::Primitive& p)
                           {
                               if (p.kind == AcGiWorldGeometry::Primitive::kCircle)
                               {
                                   // Widens all three axes whatever plane the circle lies in:
                                   // centre (5, 5, 0) with radius 2 gives (3, 3, -2) to (7, 7, 2).
                                   const AcGeVector3d r(p.radius, p.radius, p.radius);
                                   extend(p.points[0] - r);
                                   extend(p.points[0] + r);
                               }
                               else
                                   for (const AcGePoint3d& q : p.points)
                                       extend(q);
                           });
    space->close();
    return any;
}
} // namespace

// Nothing is cached: each call of extmin or extmax walks the whole model space again.
AcGePoint3d AcDbDatabase::extmin() const
{
    AcGePoint3d low, high;
    return ModelSpaceExtents(*this, low, high) ? low : AcGePoint3d();
}

AcGePoint3d AcDbDatabase::extmax() const
{
    AcGePoint3d low, high;
    return ModelSpaceExtents(*this, low, high) ? high : AcGePoint3d();
}
