// Symbol tables of the drawing database and their records: layers, line types, text styles,
// blocks and the tables every drawing carries (viewports, views, coordinate systems,
// registered applications, dimension styles). Record names are unique in their table,
// letter case ignored.
#pragma once

#include "host/AcArray.h"
#include "host/DbObject.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

#include <map>
#include <string>

struct resbuf;

class AcDbSymbolTableRecord : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)

    Acad::ErrorStatus getName(const wchar_t*& name) const;
    const wchar_t* name() const { return m_name.c_str(); }
    Acad::ErrorStatus setName(const wchar_t* name);

    // 100 "AcDbSymbolTableRecord", 100 with the record's subclass, 2 name, 70 flags, the
    // record's own groups, then the groups of other codes as they were read.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    virtual const wchar_t* subclassName() const = 0;

protected:
    virtual int flags() const { return 0; }
    virtual void setFlags(int) {}
    virtual void dxfOutRecord(AcDbDxfFiler*) const {}
    // True for the codes of the record's own groups; a group of another code is kept as read.
    virtual bool ownsGroup(short) const { return false; }
    // False for a group of its own codes the record does not take.
    virtual bool dxfInGroup(const resbuf&) { return false; }
    // Called after every group was read; false when the groups do not make a record.
    virtual bool dxfInDone() { return true; }
    // The record's own fields in the binary form (undo, copies), after the name.
    virtual void dwgOutRecord(AcDbDwgFiler*) const {}
    virtual Acad::ErrorStatus dwgInRecord(AcDbDwgFiler*) { return Acad::eOk; }

private:
    std::wstring m_name;
    std::vector<AcDbDxfFiler::SGroup> m_otherGroups;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)
    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index) { m_colorIndex = index; }
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool locked) { m_locked = locked; }
    // A layer that is off keeps its colour; DXF writes it as a negative colour number.
    bool isOff() const { return m_off; }
    void setIsOff(bool off) { m_off = off; }
    // DXF keeps a frozen layer in flag 1.
    bool isFrozen() const { return m_frozen; }
    void setIsFrozen(bool frozen) { m_frozen = frozen; }
    const wchar_t* subclassName() const override { return L"AcDbLayerTableRecord"; }

protected:
    int flags() const override { return (m_locked ? 4 : 0) | (m_frozen ? 1 : 0); }
    void setFlags(int flags) override
    {
        m_locked = (flags & 4) != 0;
        m_frozen = (flags & 1) != 0;
    }
    void dxfOutRecord(AcDbDxfFiler* filer) const override;
    bool ownsGroup(short code) const override;
    bool dxfInGroup(const resbuf& rb) override;
    void dwgOutRecord(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInRecord(AcDbDwgFiler* filer) override;

private:
    int m_colorIndex = 7;
    bool m_locked = false;
    bool m_frozen = false;
    bool m_off = false;
    std::wstring m_linetype = L"Continuous";
};

// Dashes: a positive length is a dash, a negative one a gap, 0 a dot.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
    int numDashes() const { return (int)m_dashes.size(); }
    Acad::ErrorStatus setNumDashes(int count);
    double dashLengthAt(int index) const;
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    double patternLength() const { return m_patternLength; }
    Acad::ErrorStatus setPatternLength(double length);
    const wchar_t* subclassName() const override { return L"AcDbLinetypeTableRecord"; }

protected:
    void dxfOutRecord(AcDbDxfFiler* filer) const override;
    bool ownsGroup(short code) const override;
    bool dxfInGroup(const resbuf& rb) override;
    bool dxfInDone() override;
    void dwgOutRecord(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInRecord(AcDbDwgFiler* filer) override;

private:
    std::vector<double> m_dashes;
    double m_patternLength = 0.0;
    int m_dashesRead = 0, m_dashesDeclared = -1;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    // The Windows font; an empty typeface when the style uses a font file. The typeface is
    // allocated for the caller (acutDelBuffer).
    Acad::ErrorStatus font(wchar_t*& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;
    Acad::ErrorStatus setFont(const wchar_t* typeface, bool bold, bool italic, int charset,
                              int pitchAndFamily);
    Acad::ErrorStatus fileName(const wchar_t*& name) const;
    Acad::ErrorStatus setFileName(const wchar_t* name);
    Acad::ErrorStatus bigFontFileName(const wchar_t*& name) const;
    Acad::ErrorStatus setBigFontFileName(const wchar_t* name);
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const { return m_obliquingAngle; }
    Acad::ErrorStatus setObliquingAngle(double angle);
    const wchar_t* subclassName() const override { return L"AcDbTextStyleTableRecord"; }

    // A copy outside the database, without reactors.
    AcDbTextStyleTableRecord* clone() const { return new AcDbTextStyleTableRecord(*this); }

protected:
    void dxfOutRecord(AcDbDxfFiler* filer) const override;
    bool ownsGroup(short code) const override;
    bool dxfInGroup(const resbuf& rb) override;
    void dwgOutRecord(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInRecord(AcDbDwgFiler* filer) override;

private:
    std::wstring m_typeface;
    bool m_bold = false, m_italic = false;
    int m_charset = 0, m_pitchAndFamily = 0;
    std::wstring m_fileName = L"txt";
    std::wstring m_bigFontFileName;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
};

class AcDbEntity;
class AcDbBlockTableRecordIterator;

// A block: its entities in the order they were appended.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)
    // Takes the new entity into the drawing, open for writing by the caller, with the
    // drawing's current layer, colour by layer and line type "ByLayer". The record must be
    // open for writing.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    // Steps over erased entities.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // Model space and the paper spaces (names "*Model_Space", "*Paper_Space..." in any case).
    bool isLayout() const;
    // The block references that insert this block directly, erased ones left out, in the order
    // of the blocks that hold them and of their entities there.
    Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids) const;
    const wchar_t* subclassName() const override { return L"AcDbBlockTableRecord"; }

private:
    friend class AcDbBlockTableRecordIterator;
    friend class AcDbDatabase;
    friend class DxfDrawingReader;
    friend class DxfDrawingWriter;
    std::vector<AcDbObjectId> m_entities;
    // The block's begin and end marks in a drawing file.
    AcDbHandle m_beginHandle, m_endHandle;
};

class AcDbBlockTableRecordIterator
{
public:
    void start() { m_index = 0, skip(); }
    bool done() const { return m_index >= m_record->m_entities.size(); }
    void step() { ++m_index, skip(); }
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErased = false) const;

private:
    friend class AcDbBlockTableRecord;
    void skip();
    const AcDbBlockTableRecord* m_record = nullptr;
    size_t m_index = 0;
    bool m_skipDeleted = true;
};

// A record of a table that this drawing only carries: a name and nothing else.
template <const wchar_t* Subclass> class AcDbPlainTableRecord : public AcDbSymbolTableRecord
{
public:
    AcRxClass* isA() const override { return AcDbSymbolTableRecord::desc(); }
    const wchar_t* subclassName() const override { return Subclass; }
};
inline constexpr wchar_t kViewportRecordName[] = L"AcDbViewportTableRecord";
inline constexpr wchar_t kViewRecordName[] = L"AcDbViewTableRecord";
inline constexpr wchar_t kUcsRecordName[] = L"AcDbUCSTableRecord";
inline constexpr wchar_t kRegAppRecordName[] = L"AcDbRegAppTableRecord";
inline constexpr wchar_t kDimStyleRecordName[] = L"AcDbDimStyleTableRecord";
// A viewport: its view, kept in memory only (a drawing file carries the name).
class AcDbViewportTableRecord : public AcDbPlainTableRecord<kViewportRecordName>
{
public:
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    AcGePoint2d centerPoint() const { return m_centre; }
    void setCenterPoint(const AcGePoint2d& centre) { m_centre = centre; }
    AcGePoint3d target() const { return m_target; }
    void setTarget(const AcGePoint3d& target) { m_target = target; }
    AcGeVector3d viewDirection() const { return m_direction; }
    void setViewDirection(const AcGeVector3d& direction) { m_direction = direction; }
    double viewTwist() const { return m_twist; }
    void setViewTwist(double twist) { m_twist = twist; }

private:
    double m_height = 1.0;
    double m_width = 1.0;
    AcGePoint2d m_centre;
    AcGePoint3d m_target;
    AcGeVector3d m_direction{0, 0, 1};
    double m_twist = 0.0;
};
using AcDbViewTableRecord = AcDbPlainTableRecord<kViewRecordName>;
using AcDbUCSTableRecord = AcDbPlainTableRecord<kUcsRecordName>;
using AcDbRegAppTableRecord = AcDbPlainTableRecord<kRegAppRecordName>;
using AcDbDimStyleTableRecord = AcDbPlainTableRecord<kDimStyleRecordName>;

// The records of one table, in the order they were added.
class AcDbSymbolTable : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable)

    class Iterator
    {
    public:
        void start() { m_index = 0, skip(); }
        bool done() const { return m_index >= m_table->m_records.size(); }
        void step() { ++m_index, skip(); }
        Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
        Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode) const;

    private:
        friend class AcDbSymbolTable;
        void skip();
        const AcDbSymbolTable* m_table = nullptr;
        size_t m_index = 0;
    };

    bool has(const wchar_t* name) const { return find(name) != nullptr; }
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id) const;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode) const;
    // Takes the new record (open for writing by the caller) into the database; the table must
    // be open for writing. eDuplicateKey for a name the table has, eInvalidInput without one.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(Iterator*& iterator) const;

    // The table's name in a drawing file ("LAYER").
    virtual const wchar_t* tableName() const = 0;
    // A new, empty record of the table's kind.
    virtual AcDbSymbolTableRecord* newRecord() const = 0;

    // 100 "AcDbSymbolTable", 70 with the number of records, then the groups that followed it
    // when the table was read.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    AcDbSymbolTableRecord* find(const wchar_t* name) const;
    virtual bool accepts(const AcDbSymbolTableRecord* record) const = 0;

private:
    friend class DxfDrawingReader;
    friend class DxfDrawingWriter;
    friend class AcDbDatabase;
    friend class AcDbDimension; // numbers the anonymous blocks by the table's size
    // Keeps a record read from a file; false for a name the table has.
    bool adopt(AcDbSymbolTableRecord* record);
    // Drops a record that an undo takes out of the drawing.
    void forget(AcDbObjectId id);
    std::vector<AcDbObjectId> m_records;
    // Upper-case name to the index of its record.
    std::map<std::wstring, size_t> m_index;
    std::vector<AcDbDxfFiler::SGroup> m_otherGroups;
};

template <class Record, const wchar_t* Name> class AcDbSymbolTableOf : public AcDbSymbolTable
{
public:
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const wchar_t* name, Record*& record, AcDb::OpenMode mode) const
    {
        AcDbSymbolTableRecord* found = nullptr;
        Acad::ErrorStatus es = AcDbSymbolTable::getAt(name, found, mode);
        record = static_cast<Record*>(found);
        return es;
    }
    const wchar_t* tableName() const override { return Name; }
    AcDbSymbolTableRecord* newRecord() const override { return new Record; }

protected:
    bool accepts(const AcDbSymbolTableRecord* record) const override
    {
        return dynamic_cast<const Record*>(record) != nullptr;
    }
};

inline constexpr wchar_t kLayerTableName[] = L"LAYER";
inline constexpr wchar_t kLinetypeTableName[] = L"LTYPE";
inline constexpr wchar_t kStyleTableName[] = L"STYLE";
inline constexpr wchar_t kBlockTableName[] = L"BLOCK_RECORD";
inline constexpr wchar_t kViewportTableName[] = L"VPORT";
inline constexpr wchar_t kViewTableName[] = L"VIEW";
inline constexpr wchar_t kUcsTableName[] = L"UCS";
inline constexpr wchar_t kRegAppTableName[] = L"APPID";
inline constexpr wchar_t kDimStyleTableName[] = L"DIMSTYLE";

class AcDbLayerTable : public AcDbSymbolTableOf<AcDbLayerTableRecord, kLayerTableName>
{
};
class AcDbLinetypeTable : public AcDbSymbolTableOf<AcDbLinetypeTableRecord, kLinetypeTableName>
{
};
class AcDbTextStyleTable : public AcDbSymbolTableOf<AcDbTextStyleTableRecord, kStyleTableName>
{
};
class AcDbBlockTable : public AcDbSymbolTableOf<AcDbBlockTableRecord, kBlockTableName>
{
};
class AcDbViewportTable : public AcDbSymbolTableOf<AcDbViewportTableRecord, kViewportTableName>
{
};
class AcDbViewTable : public AcDbSymbolTableOf<AcDbViewTableRecord, kViewTableName>
{
};
class AcDbUCSTable : public AcDbSymbolTableOf<AcDbUCSTableRecord, kUcsTableName>
{
};
class AcDbRegAppTable : public AcDbSymbolTableOf<AcDbRegAppTableRecord, kRegAppTableName>
{
};
class AcDbDimStyleTable : public AcDbSymbolTableOf<AcDbDimStyleTableRecord, kDimStyleTableName>
{
};
typedef AcDbSymbolTable::Iterator AcDbTextStyleTableIterator;
typedef AcDbSymbolTable::Iterator AcDbSymbolTableIterator;

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"
