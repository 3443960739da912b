// Writes a drawing database as an ASCII DXF file: header, classes, tables, blocks, entities,
// objects. The same drawing always gives the same bytes. An entity of a module's class carries
// the graphics of its world drawing (groups 92 and 310).
#pragma once

#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DxfFiler.h"
#include "host/ProxyGraphics.h"

class DxfDrawingWriter
{
public:
    explicit DxfDrawingWriter(const AcDbDatabase& database) : m_db(database) {}

    // The drawing's groups.
    Acad::ErrorStatus write(AcDbDxfFiler& filer) const;
    // Through a temporary file: a failed write leaves the old file.
    Acad::ErrorStatus write(const wchar_t* fileName, std::wstring* why) const;

    // The type name of an object in a file; empty for an object that is not saved.
    static std::wstring typeName(const AcDbObject* object);

private:
    bool saved(const AcDbObject* object) const;
    // Notes the first record after which the filer failed.
    void checked(const AcDbDxfFiler& filer, const wchar_t* type, const AcDbObject* object) const;
    // Writes nothing for an object that has no type name.
    void writeRecord(AcDbDxfFiler& filer, const AcDbObject* object) const;
    void writeDwgRecord(AcDbDxfFiler& filer, const AcDbObject* object) const;
    // The groups of what the entity draws; none when its drawing fails.
    void writeGraphics(AcDbDxfFiler& filer, AcDbEntity* entity) const;
    void writeHeader(AcDbDxfFiler& filer) const;
    // Also finds the objects for writeObjects.
    void writeClasses(AcDbDxfFiler& filer) const;
    void writeTables(AcDbDxfFiler& filer) const;
    void writeBlocks(AcDbDxfFiler& filer) const;
    void writeEntities(AcDbDxfFiler& filer, const AcDbBlockTableRecord* block) const;
    void writeObjects(AcDbDxfFiler& filer) const;

    const AcDbDatabase& m_db;
    mutable host::SProxyTables m_tables;
    mutable bool m_tablesKnown = false;
    mutable AcDbDxfFiler m_own;           // the graphics groups of one record
    mutable AcGiWorldDraw m_draw;         // one entity's drawing, its room kept for the next
    mutable std::vector<BYTE> m_graphics; // the bytes of one entity's graphics, and room
    mutable std::string m_moved;          // graphics moved within a record
    mutable std::wstring m_failedRecord;  // "<type> <handle>"
    mutable AcDbObjectId m_savedOwner;    // an owner found saved in this write
    // The saved objects that are neither entities nor of the tables, in the order of their
    // handles, found by writeClasses for writeObjects.
    mutable std::vector<const AcDbObject*> m_objects;
};
