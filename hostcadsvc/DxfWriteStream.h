// Writes typed values, after an optional subclass marker and class version, as groups of the
// host's DXF filer: 8-bit values as 280, 16-bit as 70, 32-bit as 90, reals as 40, text as 1.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"
#include "host/DxfFiler.h"

class AcGeMatrix3d;
class CString;
class CByteArray;

class HOSTCADSVC_API CDxfWriteStream
{
public:
    // Bytes per group 310 of a byte array.
    static constexpr int kChunkSize = 64;

    // Writes the subclass as group 100 unless it is null, and the version as group 70 unless it
    // is 0.
    CDxfWriteStream(AcDbDxfFiler* filer, const wchar_t* subclass, unsigned short version) : m_filer(filer)
    {
        if (subclass) m_status = m_filer->writeItem(100, subclass);
        if (m_status == Acad::eOk && version != 0) m_status = m_filer->writeUInt16(70, version);
    }

    // The numbers go straight to the filer: a record writes many of them.
    CDxfWriteStream& operator<<(char v) { return put(m_filer->writeInt8(280, (Adesk::Int8)v)); }
    CDxfWriteStream& operator<<(unsigned char v) { return put(m_filer->writeUInt8(280, v)); }
    CDxfWriteStream& operator<<(short v) { return put(m_filer->writeInt16(70, v)); }
    CDxfWriteStream& operator<<(unsigned short v) { return put(m_filer->writeUInt16(70, v)); }
    CDxfWriteStream& operator<<(int v) { return put(m_filer->writeInt32(90, v)); }
    CDxfWriteStream& operator<<(long v) { return put(m_filer->writeInt32(90, (Adesk::Int32)v)); }
    CDxfWriteStream& operator<<(unsigned int v) { return put(m_filer->writeUInt32(90, v)); }
    CDxfWriteStream& operator<<(unsigned long v) { return put(m_filer->writeUInt32(90, (Adesk::UInt32)v)); }
    CDxfWriteStream& operator<<(double v) { return put(m_filer->writeDouble(40, v)); }
    // 16 reals, row by row.
    CDxfWriteStream& operator<<(const AcGeMatrix3d& v);
    CDxfWriteStream& operator<<(const CString& v);
    // The count and the chunk size as 90, then the bytes in groups 310 of kChunkSize.
    CDxfWriteStream& operator<<(const CByteArray& v);

    // The result of the last operation.
    Acad::ErrorStatus Status() const { return m_status; }

private:
    CDxfWriteStream& put(Acad::ErrorStatus status)
    {
        m_status = status;
        return *this;
    }

    AcDbDxfFiler* m_filer;
    Acad::ErrorStatus m_status = Acad::eOk;
};
