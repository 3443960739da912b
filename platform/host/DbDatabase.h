// The host's drawing database: the objects of one drawing under their handles, its symbol
// tables, its blocks with model space, and its named-object dictionary. Saved and read as
// DXF.
#pragma once

#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AcDbDatabase;

// Told of events of a drawing it was added to; the defaults do nothing.
class AcDbDatabaseReactor : public AcRxObject
{
public:
    // The drawing is being destroyed. The reactor may remove itself, or delete itself.
    virtual void goodbye(const AcDbDatabase* /*db*/) {}
    // An object of the drawing opened for writing was closed; it is open for notify (reads are
    // allowed).
    virtual void objectModified(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    // An object of the drawing was erased (or brought back).
    virtual void objectErased(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/, bool /*erased*/) {}
};

class AcDbDatabase
{
public:
    // A default drawing: layer "0", the line types "ByBlock", "ByLayer" and "Continuous", the
    // text style "STANDARD", the blocks "*Model_Space" and "*Paper_Space", the named-object
    // dictionary with "ACAD_GROUP", and the tables' standard records; CLAYER is "0".
    explicit AcDbDatabase(bool buildDefaultDrawing = true);
    // noDocument: a drawing read beside the open documents, which no document shows.
    AcDbDatabase(bool buildDefaultDrawing, bool noDocument);
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
    // Tells the reactors goodbye, then deletes every object of the drawing.
    ~AcDbDatabase();

    // A reactor is told once however often it was added.
    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);
    const std::vector<AcDbDatabaseReactor*>& reactors() const { return m_reactors; }

    // A number of this database that no other database of the process has had or will have
    // (from 1); it stays when dxfIn takes another drawing's content.
    uint64_t serial() const { return m_serial; }

    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
    {
        return getLayerTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
    {
        return getLinetypeTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
    {
        return getTextStyleTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
    {
        return getBlockTable(table, mode);
    }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode);
    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }

    // Takes a new object into the drawing under the next handle, open for writing by the
    // caller; its owner is the caller's to set.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    // The id of the object with that handle; eKeyNotFound when the drawing has none.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0) const;
    // Above every handle the drawing has given.
    AcDbHandle handseed() const { return AcDbHandle(m_nextHandle); }

    AcDbObjectId clayer() const { return m_clayer; }
    // The dimension style of new dimensions: the one set, else "Standard", else the first of the
    // table; null when the drawing has none.
    AcDbObjectId dimstyle() const;
    // eInvalidInput, nothing changed, for an id that is no dimension style of this drawing.
    Acad::ErrorStatus setDimstyle(AcDbObjectId style);
    // The name of the style set by setDimstyle; null while none is (the drawing saves no DIMSTYLE).
    const wchar_t* dimstyleName() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    const wchar_t* clayerName() const;
    bool isLayerLocked(const wchar_t* layer) const;

    // Undo marks. From a mark on the drawing journals the first write open of each object (a
    // snapshot of its fields), new objects, erasures, owner changes and the handle counter.
    // Marks nest: the answer is the new mark's depth (1 for the outermost).
    int beginUndoMark();
    // Undoes everything journaled since the mark, inner marks included: erased objects come
    // back, new ones are deleted (ids of them name nothing any more), changed objects take
    // their snapshots back in place, so that their ids stay valid. Entries of outer marks
    // stay. eInvalidInput for a mark that is not open.
    Acad::ErrorStatus rollBackToUndoMark(int mark);
    // Ends the mark (and inner ones) keeping the changes; an outer mark takes over its entries.
    Acad::ErrorStatus dropUndoMark(int mark);
    int undoMarkDepth() const { return (int)m_marks.size(); }
    // Whether the marks journal changes (on by default); while it is off no mark keeps what
    // changes, so a rollback leaves it.
    bool undoRecording() const { return m_undoRecording; }
    void disableUndoRecording(bool disable) { m_undoRecording = !disable; }

    // The extents of what the model space draws now; (0, 0, 0) both for an empty one.
    AcGePoint3d extmin() const;
    AcGePoint3d extmax() const;

    // The product's objects draw only while this is on (per drawing; on by default).
    // The ORTHOMODE system variable.
    bool orthomode() const { return m_orthomode; }
    void setOrthomode(bool on) { m_orthomode = on; }
    bool productVisible() const { return m_productVisible; }
    void setProductVisible(bool visible);
    // The stamp of the drawing's last change (AcDbObject::changeStamp): of one of its objects,
    // an object added or taken back by an undo, the content taken from a file, the product's
    // visibility. What is drawn from the drawing as a whole is current while it is.
    uint64_t changeStamp() const { return m_changeStamp; }

    // Writes the drawing as ASCII DXF through a temporary file: a failed write leaves the old
    // file. The reason of a failure goes to why.
    Acad::ErrorStatus dxfOut(const wchar_t* fileName, std::wstring* why = nullptr) const;
    // Reads a DXF drawing into a new database and takes it in place of this drawing's content
    // only when the whole file was read; otherwise the drawing is untouched and why says
    // "line <n>: <reason>". Records kept as proxies and pointers to missing handles are
    // reported on the command line.
    Acad::ErrorStatus dxfIn(const wchar_t* fileName, std::wstring* why = nullptr);
    // Reads a drawing file as dxfIn does, whatever the sharing mode, code-page conversion and
    // password; eFileSharingViolation, nothing read, for the file of an open document (the host
    // holds it).
    Acad::ErrorStatus readDwgFile(const wchar_t* fileName, int shmode = 32, bool allowCPConversion = false,
                                  const wchar_t* password = L"");

private:
    friend class DxfDrawingReader;
    friend class DxfDrawingWriter;
    friend class AcDbObject;
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
    struct SUndoEntry
    {
        enum EKind
        {
            kSnapshot,
            kAppend,
            kErase,
            kOwner,
        };
        SUndoEntry(EKind what, AcDbStub* of) : kind(what), stub(of) {}
        EKind kind;
        AcDbStub* stub;
        std::vector<BYTE> bytes; // kSnapshot
        bool erased = false;     // kErase: the flag before
        AcDbObjectId owner;      // kOwner: the owner before
    };
    struct SUndoMark
    {
        size_t first;        // the mark's first journal entry
        uint64_t nextHandle; // the handle counter when the mark began
        // Objects new or snapshotted since the mark: they need no further snapshot.
        std::set<const AcDbStub*> known;
    };
    bool journaling() const { return !m_marks.empty() && !m_replaying && m_undoRecording; }
    void journalWriteOpen(AcDbObject* object);
    void journalErase(AcDbObject* object);
    void journalOwner(AcDbObject* object);
    void undo(SUndoEntry& entry);
    // Deletes an object that the rollback takes back, and takes it out of its owner's list.
    void unappend(AcDbStub* stub);

    enum ETable
    {
        kViewportTable,
        kLinetypeTable,
        kLayerTable,
        kStyleTable,
        kViewTable,
        kUcsTable,
        kRegAppTable,
        kDimStyleTable,
        kBlockTable,
        kTableCount
    };
    template <class Table> Acad::ErrorStatus openTable(ETable which, Table*& table, AcDb::OpenMode mode);
    // Takes an object under a handle read from a file; false for a handle already taken.
    bool addWithHandle(AcDbObject* object, AcDbHandle handle);
    // Puts the object in place of the one under its id (a proxy for a class that could not
    // read its data); the old one is deleted.
    void replace(AcDbObjectId id, AcDbObject* object);
    void swapContent(AcDbDatabase& other);
    AcDbSymbolTableRecord* record(ETable which, const wchar_t* name) const;

    std::map<uint64_t, std::unique_ptr<AcDbStub>> m_stubs;
    uint64_t m_nextHandle = 1;
    AcDbObjectId m_tables[kTableCount];
    AcDbObjectId m_namedObjects;
    AcDbObjectId m_clayer;
    AcDbObjectId m_dimstyle;
    // Sections of a drawing file that the host does not read, each kept whole as it was read.
    std::vector<AcDbDxfFiler::CKeptGroups> m_keptSections;
    std::vector<SUndoEntry> m_journal;
    std::vector<SUndoMark> m_marks;
    // Places of objects a rollback deleted: ids of them stay safe to ask and name nothing.
    std::vector<std::unique_ptr<AcDbStub>> m_deadStubs;
    bool m_replaying = false;
    bool m_undoRecording = true;
    bool m_productVisible = true;
    bool m_orthomode = false;
    uint64_t m_changeStamp = host::NextChangeStamp();
    std::vector<AcDbDatabaseReactor*> m_reactors;
    const uint64_t m_serial;
};
