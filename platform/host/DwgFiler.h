// The host's binary drawing filer: an in-memory byte stream written and read in order.
#pragma once

#include "host/AcDb.h"
#include "host/DbObject.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"

#include <array>
#include <vector>

class AcDbDwgFiler
{
public:
    // A filer for writing, or for reading the given bytes.
    explicit AcDbDwgFiler(AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT,
                          AcDb::FilerType type = AcDb::kFileFiler);
    AcDbDwgFiler(const std::vector<BYTE>& bytes, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT,
                 AcDb::FilerType type = AcDb::kFileFiler);

    Acad::ErrorStatus filerStatus() const { return m_status; }
    void setFilerStatus(Acad::ErrorStatus status) { m_status = status; }
    void resetFilerStatus() { m_status = Acad::eOk; }
    AcDb::FilerType filerType() const { return m_type; }
    Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version, AcDb::MaintenanceReleaseVersion& maint) const;

    Acad::ErrorStatus writeInt8(Adesk::Int8 v) { return put(&v, 1); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) { return put(&v, 1); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) { return put(&v, 2); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) { return put(&v, 2); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) { return put(&v, 4); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) { return put(&v, 4); }
    Acad::ErrorStatus writeDouble(double v) { return put(&v, 8); }
    Acad::ErrorStatus writeBool(Adesk::Boolean v) { return writeUInt8(v ? 1 : 0); }
    Acad::ErrorStatus writeBytes(const void* data, size_t count) { return put(data, count); }
    // Points and vectors as their coordinates, little-endian doubles.
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& p) { return writeDoubles({p.x, p.y, p.z}, 3); }
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& v) { return writeDoubles({v.x, v.y, v.z}, 3); }
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& p) { return writeDoubles({p.x, p.y, 0.0}, 2); }
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& v) { return writeDoubles({v.x, v.y, 0.0}, 2); }
    // Text is stored as a 32-bit count of UTF-16 code units and the units.
    Acad::ErrorStatus writeString(const wchar_t* text);

    Acad::ErrorStatus readInt8(Adesk::Int8* v) { return get(v, 1); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8* v) { return get(v, 1); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) { return get(v, 2); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16* v) { return get(v, 2); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) { return get(v, 4); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) { return get(v, 4); }
    Acad::ErrorStatus readDouble(double* v) { return get(v, 8); }
    Acad::ErrorStatus readBool(Adesk::Boolean* v);
    Acad::ErrorStatus readBytes(void* data, size_t count) { return get(data, count); }
    // A point or vector changes only when all its coordinates are read.
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p);
    Acad::ErrorStatus readVector3d(AcGeVector3d* v);
    Acad::ErrorStatus readPoint2d(AcGePoint2d* p);
    Acad::ErrorStatus readVector2d(AcGeVector2d* v);
    // The text is allocated for the caller, who releases it with acutDelBuffer.
    Acad::ErrorStatus readString(wchar_t** text);

    // Ids are stored as the 64-bit handles of their objects and read back as the ids of those
    // handles in the filer's database (the null id for a handle it does not hold).
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) { return writeId(id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) { return writeId(id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) { return writeId(id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) { return writeId(id); }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) { return readId(id); }
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) { return readId(id); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) { return readId(id); }
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) { return readId(id); }
    void setDatabase(AcDbDatabase* database) { m_database = database; }
    AcDbDatabase* database() const { return m_database; }

    const std::vector<BYTE>& bytes() const { return m_bytes; }
    size_t position() const { return m_pos; }

private:
    Acad::ErrorStatus put(const void* data, size_t count);
    Acad::ErrorStatus get(void* data, size_t count);
    Acad::ErrorStatus writeId(const AcDbObjectId& id);
    Acad::ErrorStatus writeDoubles(const std::array<double, 3>& v, int n);
    Acad::ErrorStatus readDoubles(std::array<double, 3>& v, int n);
    Acad::ErrorStatus readId(AcDbObjectId* id);

    std::vector<BYTE> m_bytes;
    size_t m_pos = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::AcDbDwgVersion m_version;
    AcDb::FilerType m_type;
    AcDbDatabase* m_database = nullptr;
};
