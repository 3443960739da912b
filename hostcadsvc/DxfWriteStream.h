// Writes typed values, after an optional subclass marker and class version, as groups of the
// host's DXF filer: 8-bit values as 280, 16-bit as 70, 32-bit as 90, reals as 40, text as 1.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

class AcDbDxfFiler;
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
    CDxfWriteStream(AcDbDxfFiler* filer, const wchar_t* subclass, unsigned short version);

    CDxfWriteStream& operator<<(char v);
    CDxfWriteStream& operator<<(unsigned char v);
    CDxfWriteStream& operator<<(short v);
    CDxfWriteStream& operator<<(unsigned short v);
    CDxfWriteStream& operator<<(int v);
    CDxfWriteStream& operator<<(long v);
    CDxfWriteStream& operator<<(unsigned int v);
    CDxfWriteStream& operator<<(unsigned long v);
    CDxfWriteStream& operator<<(double v);
    // 16 reals, row by row.
    CDxfWriteStream& operator<<(const AcGeMatrix3d& v);
    CDxfWriteStream& operator<<(const CString& v);
    // The count and the chunk size as 90, then the bytes in groups 310 of kChunkSize.
    CDxfWriteStream& operator<<(const CByteArray& v);

    // The result of the last operation.
    Acad::ErrorStatus Status() const { return m_status; }

private:
    AcDbDxfFiler* m_filer;
    Acad::ErrorStatus m_status = Acad::eOk;
};
