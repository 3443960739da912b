// Writes typed values, after an optional class version, through the host's DWG filer.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcGeMatrix3d;
class CString;
class CByteArray;

class HOSTCADSVC_API CDwgWriteStream
{
public:
    // Writes the version as unsigned 16-bit unless it is 0.
    CDwgWriteStream(AcDbDwgFiler* filer, unsigned short version);

    CDwgWriteStream& operator<<(char v);
    CDwgWriteStream& operator<<(unsigned char v);
    CDwgWriteStream& operator<<(short v);
    CDwgWriteStream& operator<<(unsigned short v);
    CDwgWriteStream& operator<<(int v);
    CDwgWriteStream& operator<<(long v);
    CDwgWriteStream& operator<<(unsigned int v);
    CDwgWriteStream& operator<<(unsigned long v);
    CDwgWriteStream& operator<<(double v);
    // The 16 entries row by row as raw bytes.
    CDwgWriteStream& operator<<(const AcGeMatrix3d& v);
    CDwgWriteStream& operator<<(const CString& v);
    // Signed 32-bit count, then the bytes.
    CDwgWriteStream& operator<<(const CByteArray& v);

    // The result of the last operation.
    Acad::ErrorStatus Status() const { return m_status; }

private:
    AcDbDwgFiler* m_filer;
    Acad::ErrorStatus m_status = Acad::eOk;
};
