// Reads an ASCII DXF drawing, as the drawing writer or another program writes it, into an empty
// database. Every handle is kept; custom records are rebuilt by their registered classes, and a
// record that no class reads stays a proxy that keeps its groups exactly; tables and their
// records keep the groups they do not know, and a section the host does not read is kept whole.
// A file that is not a drawing is refused with "line <n>: <reason>".
#pragma once

#include "host/DbDatabase.h"
#include "host/DxfFiler.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DxfDrawingReader
{
public:
    // The database must be new and empty (made without the default drawing); after a refusal
    // it holds whatever was read and is to be discarded.
    explicit DxfDrawingReader(AcDbDatabase& database) : m_db(database) {}

    Acad::ErrorStatus readFile(const wchar_t* fileName, std::wstring* why);
    Acad::ErrorStatus read(std::string text, std::wstring* why);

    // Records kept as proxies ("<DXF name> <handle>: status <n>"), pointers to handles the
    // drawing does not have, sections kept as read ("line <n>: section <name> kept as read")
    // and a drawing without entities.
    const std::vector<std::wstring>& reports() const { return m_reports; }

private:
    enum EKind
    {
        kTable,
        kTableRecord,
        kBlockBegin,
        kBlockEnd,
        kEntity,
        kObject,
    };
    // The type of a record: its name as read and decoded, and the class of that DXF name.
    struct SType
    {
        std::string bytes;
        std::wstring name;
        bool isName = false;
        AcRxClass* cls = nullptr;
        bool dimension = false;    // the class is told by the first group 70
        bool sequencePart = false; // read as its class only within a whole sequence
    };
    struct SRecord
    {
        const SType* type = nullptr;
        EKind kind;
        size_t first, last; // the groups after the type
        size_t data;        // the first group given to the object (the handle)
        AcDbHandle handle, owner;
        int table = -1;
        AcDbObject* object = nullptr;
        // A POLYLINE and the VERTEX and SEQEND records after it that it owns: the index of the
        // POLYLINE; broken (on the POLYLINE) when no SEQEND ends them.
        long sequence = -1;
        bool broken = false;
        bool proxy = false; // the object is a proxy of the groups
    };
    struct SClass
    {
        std::wstring className, appName;
        int proxyFlags = 0;
        std::string classNameBytes, appNameBytes;
    };

    bool readSections(std::wstring& why);
    void keepSection(size_t first, size_t last);
    void readHeader(size_t first, size_t last);
    bool readRecords(const std::wstring& section, size_t first, size_t last, std::wstring& why);
    void findSequences();
    bool makeObjects(std::wstring& why);
    void readObjects();
    Acad::ErrorStatus readDwgRecord(const SRecord& r, size_t marker);
    // A sequence with a record that became a proxy is kept as proxies whole.
    void keepSequencesWhole();
    bool link(std::wstring& why);
    bool finish(std::wstring& why);
    AcDbObject* proxyFor(SRecord& record) const;
    const SType* typeAt(size_t group);
    std::wstring at(size_t group, const std::wstring& reason) const;
    std::string_view stringAt(size_t group) const;
    std::wstring text(size_t group) const;
    bool is(size_t group, short code, std::string_view value) const;
    bool handleAt(size_t group, AcDbHandle& handle) const;
    // The object made of the record with the handle.
    bool objectOf(AcDbHandle handle, AcDbObjectId& id) const;

    AcDbDatabase& m_db;
    // The file, and its groups as views into it.
    std::string m_text;
    std::vector<AcDbDxfFiler::SItem> m_groups;
    std::vector<SRecord> m_records;
    std::deque<SType> m_types;
    std::unordered_map<std::string_view, const SType*> m_typeOf; // by the bytes of each type
    const SType* m_lastType = nullptr;
    // The objects made, by their handles (the null id for a block's marks).
    std::unordered_map<uint64_t, AcDbObjectId> m_ids;
    std::map<std::wstring, SClass> m_classes;
    std::vector<std::wstring> m_reports;
    std::wstring m_clayer;
    std::wstring m_dimstyle;
    uint64_t m_handseed = 0;
    uint64_t m_keptHandles = 0; // the largest handle in a kept section
};
