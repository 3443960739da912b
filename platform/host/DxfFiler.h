// The host's DXF filer: a sequence of groups (code and value), written in order and read
// back in order; it prints and parses the DXF text form of a drawing's groups.
#pragma once

#include "host/AcDb.h"
#include "host/DbObject.h"

#include <string>
#include <vector>

class AcDbDxfFiler
{
public:
    struct SGroup
    {
        short code;
        std::wstring text; // strings
        double real[3] = {0, 0, 0};
        int64_t integer = 0;
        std::vector<BYTE> binary;
        int dimensions = 3; // of a point: 2 when it has no z group
    };

    explicit AcDbDxfFiler(AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
    AcDbDxfFiler(const std::vector<SGroup>& groups, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);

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
    // A group exactly as it was read.
    Acad::ErrorStatus writeGroup(const SGroup& group)
    {
        if (m_status == Acad::eOk) m_groups.push_back(group);
        return m_status;
    }
    Acad::ErrorStatus writeGroup(SGroup&& group)
    {
        if (m_status == Acad::eOk) m_groups.push_back(std::move(group));
        return m_status;
    }
    // Ids travel as handles, in the groups 330-369 (soft pointer, hard pointer, soft owner,
    // hard owner); the null id as "0".
    Acad::ErrorStatus writeObjectId(short code, const AcDbObjectId& id);
    // The next group, which must be one of 330-369 (eInvalidDxfCode otherwise), as the id of
    // its handle in the filer's database; a handle that names no object gives the null id and
    // is noted in missingHandles().
    Acad::ErrorStatus readObjectId(AcDbObjectId& id);
    // The code of the next group, -1 at the end.
    int peekCode() const { return m_pos < m_groups.size() ? m_groups[m_pos].code : -1; }
    void setDatabase(AcDbDatabase* database) { m_database = database; }
    AcDbDatabase* database() const { return m_database; }
    const std::vector<std::wstring>& missingHandles() const { return m_missing; }
    // True when a real that is not a finite number was given to be written; that write failed
    // the filer (eInvalidInput), as no reader takes such a value back.
    bool nonFinite() const { return m_nonFinite; }
    Acad::ErrorStatus refuseNonFinite();

    // Reads the next group into the buffer; its text and bytes belong to the filer and stay
    // valid until the next read. At the end of the groups the status is eEndOfFile.
    Acad::ErrorStatus readResBuf(resbuf* rb);
    // The group just read, as it was read.
    const SGroup& lastGroup() const { return m_groups[m_pos - 1]; }
    // Steps back over the group just read.
    Acad::ErrorStatus pushBackItem();
    // True, moving past it, when the next group is the subclass marker (100) with this name.
    bool atSubclassData(const wchar_t* name);
    bool atEOF() const { return m_pos >= m_groups.size(); }
    size_t groupsLeft() const { return m_pos < m_groups.size() ? m_groups.size() - m_pos : 0; }

    const std::vector<SGroup>& groups() const { return m_groups; }
    // The groups written, taken out of the filer.
    std::vector<SGroup> releaseGroups() { return std::move(m_groups); }

    // The DXF text form: a code line and a value line for each group.
    std::string toText() const;
    // Parses the text form; false with a reason on malformed text, the groups unchanged.
    static bool fromText(const std::string& text, std::vector<SGroup>& groups, std::string& why);
    // The same, with the line number of each group's code.
    static bool fromText(const std::string& text, std::vector<SGroup>& groups, std::vector<int>& lineOf,
                         std::string& why);

    // Angles are written in degrees. The radians of an angle read are those whose degrees are
    // exactly the ones read, where such are near, so that a drawing read and saved again
    // writes the same angles.
    static double degreesOf(double radians);
    static double radiansOf(double degrees);

    // The value kind of a group code (an RT... constant, or -1 for binary chunks).
    static int valueKind(short code);

private:
    Acad::ErrorStatus writeInteger(short code, int64_t v);

    std::vector<SGroup> m_groups;
    size_t m_pos = 0;
    std::wstring m_readText;
    std::vector<BYTE> m_readBinary;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::AcDbDwgVersion m_version;
    AcDbDatabase* m_database = nullptr;
    std::vector<std::wstring> m_missing;
    bool m_nonFinite = false;
};
