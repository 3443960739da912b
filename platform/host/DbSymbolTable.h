// Symbol tables of the drawing database and their records: layers, line types and text
// styles. Record names are unique in their table, letter case ignored.
#pragma once

#include "host/DbObject.h"

#include <memory>
#include <string>

class AcDbSymbolTableRecord : public AcDbObject
{
public:
    Acad::ErrorStatus getName(const wchar_t*& name) const;
    const wchar_t* name() const { return m_name.c_str(); }
    Acad::ErrorStatus setName(const wchar_t* name);

private:
    std::wstring m_name;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord
{
public:
    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index) { m_colorIndex = index; }

private:
    int m_colorIndex = 7;
};

// Dashes: a positive length is a dash, a negative one a gap, 0 a dot.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord
{
public:
    int numDashes() const { return (int)m_dashes.size(); }
    Acad::ErrorStatus setNumDashes(int count);
    double dashLengthAt(int index) const;
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    double patternLength() const { return m_patternLength; }
    Acad::ErrorStatus setPatternLength(double length);

private:
    std::vector<double> m_dashes;
    double m_patternLength = 0.0;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord
{
public:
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

    // A copy outside the database, without reactors.
    AcDbTextStyleTableRecord* clone() const { return new AcDbTextStyleTableRecord(*this); }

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

// The records of one table, in the order they were added.
class AcDbSymbolTable : public AcDbObject
{
public:
    class Iterator
    {
    public:
        void start() { m_index = 0; }
        bool done() const { return m_index >= m_table->m_records.size(); }
        void step() { ++m_index; }
        Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
        Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode) const;

    private:
        friend class AcDbSymbolTable;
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

protected:
    AcDbSymbolTableRecord* find(const wchar_t* name) const;
    virtual bool accepts(const AcDbSymbolTableRecord* record) const = 0;

private:
    std::vector<std::unique_ptr<AcDbSymbolTableRecord>> m_records;
};

template <class Record> class AcDbSymbolTableOf : public AcDbSymbolTable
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

protected:
    bool accepts(const AcDbSymbolTableRecord* record) const override
    {
        return dynamic_cast<const Record*>(record) != nullptr;
    }
};

class AcDbLayerTable : public AcDbSymbolTableOf<AcDbLayerTableRecord>
{
};
class AcDbLinetypeTable : public AcDbSymbolTableOf<AcDbLinetypeTableRecord>
{
};
class AcDbTextStyleTable : public AcDbSymbolTableOf<AcDbTextStyleTableRecord>
{
};
typedef AcDbSymbolTable::Iterator AcDbTextStyleTableIterator;
typedef AcDbSymbolTable::Iterator AcDbSymbolTableIterator;
