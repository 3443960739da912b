// The host's DXF filer: a sequence of groups (code and value), written in order and read
// back in order. Groups written are formatted at once into the DXF text form; groups read are
// views into the text of a drawing, each value decoded when it is read.
#pragma once

#include "host/AcDb.h"
#include "host/DbObject.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AcDbDxfFiler
{
public:
    // A group as a value of its own (for groups kept by a reader and written back).
    struct SGroup
    {
        short code;
        std::wstring text; // strings
        double real[3] = {0, 0, 0};
        int64_t integer = 0;
        std::vector<BYTE> binary;
        int dimensions = 3; // of a point: 2 when it has no z group
    };

    // One code line and its value line of a DXF text. The value of a number is parsed; the
    // coordinates of a point are the items that follow its first one.
    struct SItem
    {
        short code;
        uint8_t dimensions; // on the first item of a point: 2 or 3; 0 otherwise
        uint32_t value;     // the offset of the value line in the text
        union
        {
            double real;
            int64_t integer;
            uint32_t size; // of a text or binary value: its bytes, without the line end
        };
    };
    // The bytes of an item's value line, without the line end.
    static std::string_view valueOf(std::string_view text, const SItem& item);
    // The line of an item's code, from 1.
    static uint32_t lineOf(std::string_view text, const SItem& item);

    // Groups kept exactly as they were read: each code and the bytes of its value line.
    class CKeptGroups
    {
    public:
        CKeptGroups() = default;
        CKeptGroups(std::string_view text, const SItem* first, const SItem* last);
        size_t size() const { return m_codes.size(); }
        short code(size_t i) const { return m_codes[i].code; }
        std::string_view value(size_t i) const
        {
            const uint32_t from = i ? m_codes[i - 1].end : 0;
            return std::string_view(m_bytes).substr(from, m_codes[i].end - from);
        }
        bool operator==(const CKeptGroups& other) const;

    private:
        struct SCode
        {
            short code;
            uint32_t end;
        };
        std::string m_bytes;
        std::vector<SCode> m_codes;
    };

    explicit AcDbDxfFiler(AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
    // Reads these groups.
    AcDbDxfFiler(const std::vector<SGroup>& groups, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
    // Reads the items [first, last) of a text scanned by scan(); the text and the items must
    // outlive the filer.
    AcDbDxfFiler(std::string_view text, const SItem* first, const SItem* last,
                 AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
    AcDbDxfFiler(const AcDbDxfFiler&) = delete;
    AcDbDxfFiler& operator=(const AcDbDxfFiler&) = delete;

    Acad::ErrorStatus filerStatus() const { return m_status; }
    Acad::ErrorStatus setFilerStatus(Acad::ErrorStatus status) { return m_status = status; }
    void resetFilerStatus() { m_status = Acad::eOk; }
    Acad::ErrorStatus dxfVersion(AcDb::AcDbDwgVersion& version, AcDb::MaintenanceReleaseVersion& maint) const;
    int dxfVersion() const { return m_version; }
    int precision() const { return 16; }

    Acad::ErrorStatus writeItem(short code, const wchar_t* text) { return writeString(code, text); }
    Acad::ErrorStatus writeItem(short code, double v) { return writeDouble(code, v); }
    Acad::ErrorStatus writeItem(short code, Adesk::Int32 v) { return writeInt32(code, v); }
    Acad::ErrorStatus writeItem(short code, Adesk::Int16 v) { return writeInt16(code, v); }
    Acad::ErrorStatus writeString(short code, const wchar_t* text);
    Acad::ErrorStatus writeInt8(short code, Adesk::Int8 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeUInt8(short code, Adesk::UInt8 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeInt16(short code, Adesk::Int16 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeUInt16(short code, Adesk::UInt16 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeInt32(short code, Adesk::Int32 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeUInt32(short code, Adesk::UInt32 v) { return writeInteger(code, v); }
    Acad::ErrorStatus writeBool(short code, bool v) { return writeInteger(code, v ? 1 : 0); }
    Acad::ErrorStatus writeDouble(short code, double v, int precision = 16);
    Acad::ErrorStatus writePoint3d(short code, const double xyz[3]);
    Acad::ErrorStatus writePoint2d(short code, const double xy[2]);
    Acad::ErrorStatus writeBinaryChunk(short code, const ads_binary& chunk);
    // The bytes in groups of the code, each of at most chunk (1 to 127) bytes.
    Acad::ErrorStatus writeBinaryChunks(short code, const BYTE* data, size_t size, size_t chunk);
    // A group exactly as it was read.
    Acad::ErrorStatus writeGroup(const SGroup& group);
    Acad::ErrorStatus writeKept(const CKeptGroups& groups);
    // Groups already in the text form (whole code and value lines).
    Acad::ErrorStatus writeText(std::string_view groups);
    // Groups in the text form put in at an offset of text() (the start of a code line).
    Acad::ErrorStatus insertText(size_t at, std::string_view groups);
    // Takes out size bytes of text() from an offset (whole groups).
    void eraseText(size_t at, size_t size)
    {
        spill();
        m_out.erase(at, size);
    }

    // Told where an entity's common groups (subclass AcDbEntity) end, once, by the next entity
    // whose groups are written after it is set: for groups that go there.
    class CCommonGroupsEnd
    {
    public:
        virtual void atCommonGroupsEnd(AcDbDxfFiler& filer) = 0;

    protected:
        ~CCommonGroupsEnd() = default;
    };
    void setCommonGroupsEnd(CCommonGroupsEnd* hook) { m_commonGroupsEnd = hook; }
    // Written by an entity at the end of its common groups.
    void commonGroupsEnd()
    {
        if (CCommonGroupsEnd* hook = m_commonGroupsEnd)
        {
            m_commonGroupsEnd = nullptr;
            hook->atCommonGroupsEnd(*this);
        }
    }
    // Ids travel as handles, in the groups 330-369 (soft pointer, hard pointer, soft owner,
    // hard owner); the null id as "0".
    Acad::ErrorStatus writeObjectId(short code, const AcDbObjectId& id);
    // The next group, which must be one of 330-369 (eInvalidDxfCode otherwise), as the id of
    // its handle in the filer's database; a handle that names no object gives the null id and
    // is noted in missingHandles().
    Acad::ErrorStatus readObjectId(AcDbObjectId& id);
    // The code of the next group, -1 at the end.
    int peekCode() const { return m_pos < m_end ? m_pos->code : -1; }
    void setDatabase(AcDbDatabase* database) { m_database = database; }
    // Objects of the database by the values of their handles, looked up before the database
    // (by a reader that knows them); must outlive the filer.
    void setObjectIds(const std::unordered_map<uint64_t, AcDbObjectId>* ids) { m_ids = ids; }
    AcDbDatabase* database() const { return m_database; }
    const std::vector<std::wstring>& missingHandles() const { return m_missing; }
    // True when a real that is not a finite number was given to be written; that write failed
    // the filer (eInvalidInput), as no reader takes such a value back.
    bool nonFinite() const { return m_nonFinite; }
    Acad::ErrorStatus refuseNonFinite();
    // The largest magnitude of the finite reals written so far.
    double largestReal() const { return m_largestReal; }
    // Codes, kinds and reals are checked as they are written, but the text of codes, numbers and
    // strings is not made: for a check that needs only the status and nonFinite().
    void setCheckOnly(bool checkOnly) { m_checkOnly = checkOnly; }
    bool checkOnly() const { return m_checkOnly; }
    // Set by a reader of objects just made: an object whose record cannot be read is let go,
    // so what it held before the read need not be kept.
    void setReadingNewObjects(bool newObjects) { m_newObjects = newObjects; }
    bool readingNewObjects() const { return m_newObjects; }

    // Reads the next group into the buffer; its text and bytes belong to the filer and stay
    // valid until the next read. At the end of the groups the status is eEndOfFile.
    Acad::ErrorStatus readResBuf(resbuf* rb);
    // The group just read, as it was read.
    SGroup lastGroup() const { return groupAt(m_last); }
    // Steps over the next group without decoding its value; eEndOfFile at the end.
    Acad::ErrorStatus skipItem();
    // Steps back over the group just read.
    Acad::ErrorStatus pushBackItem();
    // True, moving past it, when the next group is the subclass marker (100) with this name.
    bool atSubclassData(const wchar_t* name);
    bool atEOF() const { return m_pos >= m_end; }
    // At least the number of groups left.
    size_t groupsLeft() const { return m_pos < m_end ? (size_t)(m_end - m_pos) : 0; }

    // Groups written from here on go to the file, through a buffer; the text keeps only those
    // not yet flushed. False when the file takes them not.
    void setOutput(FILE* file) { m_file = file; }
    bool flush();
    // While held, the text grows without being flushed but by flush() (so that what was
    // written of a record can be added to in place).
    void holdFlush(bool hold) { m_holdFlush = hold; }
    // Forgets the groups written, the status and the handles missed; the buffer stays.
    void clear();

    // The groups written or to be read; valid until the next write.
    const std::vector<SGroup>& groups() const;
    // The DXF text form of the groups written: a code line and a value line for each group.
    const std::string& text() const
    {
        spill();
        return m_out;
    }
    std::string toText() const { return text(); }
    // Splits a DXF text into its items, checking every value; false with "line <n>: <reason>"
    // on malformed text, the items unchanged.
    static bool scan(std::string_view text, std::vector<SItem>& items, std::string& why);
    // Parses the text form; false with a reason on malformed text, the groups unchanged.
    static bool fromText(const std::string& text, std::vector<SGroup>& groups, std::string& why);
    // The bytes of a binary value (hex digits, two a byte); false when it is malformed.
    static bool hexBytes(std::string_view value, std::vector<BYTE>& bytes);
    // The text of an item's value; strings decoded.
    static std::wstring textOf(std::string_view text, const SItem& item);

    // Angles are written in degrees. The radians of an angle read are those whose degrees are
    // exactly the ones read, where such are near, so that a drawing read and saved again
    // writes the same angles. An angle of a turn or more is folded into one turn first (fmod is
    // exact), so that the angle of any finite value read can be written back.
    static double degreesOf(double radians);
    static double radiansOf(double degrees);

    // The value kind of a group code (an RT... constant, or -1 for binary chunks).
    static int valueKind(short code);

private:
    Acad::ErrorStatus writeInteger(short code, int64_t v);
    void flushIfFull()
    {
        if (m_file && !m_holdFlush && m_out.size() >= (1 << 20)) flush();
    }
    // Groups are formatted straight into a block of the filer's own, which goes into the text a
    // block at a time: no call and no copy of a few bytes for each group.
    static constexpr size_t kBlock = 1 << 14;
    // Room for n (at most kBlock) bytes at the end of the block; used() tells where they end.
    char* room(size_t n)
    {
        if (m_blockRoom - m_blockSize < n) [[unlikely]]
            newBlock();
        return m_block.get() + m_blockSize;
    }
    void used(const char* end) { m_blockSize = (size_t)(end - m_block.get()); }
    void newBlock();
    // The block's bytes put into the text.
    void spill() const
    {
        if (m_blockSize)
        {
            // The text of a drawing is large, and each growth copies it: it grows fourfold.
            if (m_out.capacity() - m_out.size() < m_blockSize) [[unlikely]]
                m_out.reserve(std::max(m_out.size() + m_blockSize, 4 * m_out.capacity()));
            m_out.append(m_block.get(), m_blockSize);
            m_blockSize = 0;
        }
    }
    // Inline: the writers of values are these and little more.
    inline bool writable(short code, int kind);
    void putCode(short code);
    // A group's code line and value line.
    template <class Format> inline void putLines(short code, Format format);
    inline void putReal(short code, double v);
    inline void putInteger(short code, int64_t v);
    SGroup groupAt(const SItem* item) const;

    // Written text, but for the bytes still in m_block; for a filer made from groups, the text
    // it reads.
    mutable std::string m_out;
    std::unique_ptr<char[]> m_block;
    mutable size_t m_blockSize = 0;
    size_t m_blockRoom = 0; // kBlock once there is a block
    std::vector<SItem> m_ownItems;
    std::string_view m_text;
    const SItem* m_begin = nullptr;
    const SItem* m_pos = nullptr;
    const SItem* m_end = nullptr;
    const SItem* m_last = nullptr;
    std::wstring m_readText;
    std::vector<BYTE> m_readBinary;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::AcDbDwgVersion m_version;
    AcDbDatabase* m_database = nullptr;
    const std::unordered_map<uint64_t, AcDbObjectId>* m_ids = nullptr;
    std::vector<std::wstring> m_missing;
    bool m_nonFinite = false;
    double m_largestReal = 0;
    bool m_checkOnly = false;
    bool m_newObjects = false;
    FILE* m_file = nullptr;
    bool m_fileFailed = false;
    bool m_holdFlush = false;
    CCommonGroupsEnd* m_commonGroupsEnd = nullptr;
    mutable std::vector<SGroup> m_groups; // groups() of the text as long as it has this size
    mutable size_t m_groupsOf = std::string::npos;
};
