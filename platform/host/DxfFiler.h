// The host's DXF filer: a sequence of groups (code and value), written in order and read
// back in order; it prints and parses the DXF text form of a drawing's groups.
#pragma once

#include "host/AcDb.h"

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
    };

    explicit AcDbDxfFiler(AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
    AcDbDxfFiler(const std::vector<SGroup>& groups, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);

    Acad::ErrorStatus filerStatus() const { return m_status; }
    void setFilerStatus(Acad::ErrorStatus status) { m_status = status; }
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
    Acad::ErrorStatus writeBinaryChunk(short code, const ads_binary& chunk);

    // Reads the next group into the buffer; its text and bytes belong to the filer and stay
    // valid until the next read. At the end of the groups the status is eEndOfFile.
    Acad::ErrorStatus readResBuf(resbuf* rb);
    // Steps back over the group just read.
    Acad::ErrorStatus pushBackItem();
    // True, moving past it, when the next group is the subclass marker (100) with this name.
    bool atSubclassData(const wchar_t* name);
    bool atEOF() const { return m_pos >= m_groups.size(); }

    const std::vector<SGroup>& groups() const { return m_groups; }

    // The DXF text form: a code line and a value line for each group.
    std::string toText() const;
    // Parses the text form; false with a reason on malformed text, the groups unchanged.
    static bool fromText(const std::string& text, std::vector<SGroup>& groups, std::string& why);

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
};
