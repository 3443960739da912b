#include "hostcadsvc/DwgWriteStream.h"
#include "classlib/CStringArray.h"
#include "host/DwgFiler.h"
#include "host/ge/AcGeMatrix3d.h"

CDwgWriteStream::CDwgWriteStream(AcDbDwgFiler* filer, unsigned short version) : m_filer(filer)
{
    if (version != 0) m_status = m_filer->writeUInt16(version);
}

CDwgWriteStream& CDwgWriteStream::operator<<(char v)
{
    m_status = m_filer->writeInt8((Adesk::Int8)v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(unsigned char v)
{
    m_status = m_filer->writeUInt8(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(short v)
{
    m_status = m_filer->writeInt16(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(unsigned short v)
{
    m_status = m_filer->writeUInt16(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(int v)
{
    m_status = m_filer->writeInt32(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(long v)
{
    m_status = m_filer->writeInt32((Adesk::Int32)v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(unsigned int v)
{
    m_status = m_filer->writeUInt32(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(unsigned long v)
{
    m_status = m_filer->writeUInt32((Adesk::UInt32)v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(double v)
{
    m_status = m_filer->writeDouble(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(const AcGeMatrix3d& v)
{
    m_status = m_filer->writeBytes(v.entry, sizeof v.entry);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(const CString& v)
{
    m_status = m_filer->writeString(v);
    return *this;
}

CDwgWriteStream& CDwgWriteStream::operator<<(const CByteArray& v)
{
    m_status = m_filer->writeInt32(v.GetSize());
    if (m_status == Acad::eOk && v.GetSize() != 0) m_status = m_filer->writeBytes(v.GetData(), v.GetSize());
    return *this;
}
