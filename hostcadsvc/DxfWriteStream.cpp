#include "hostcadsvc/DxfWriteStream.h"
#include "classlib/CStringArray.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>

CDxfWriteStream::CDxfWriteStream(AcDbDxfFiler* filer, const wchar_t* subclass, unsigned short version)
    : m_filer(filer)
{
    if (subclass) m_status = m_filer->writeItem(100, subclass);
    if (m_status == Acad::eOk && version != 0) m_status = m_filer->writeUInt16(70, version);
}

CDxfWriteStream& CDxfWriteStream::operator<<(char v)
{
    m_status = m_filer->writeInt8(280, (Adesk::Int8)v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(unsigned char v)
{
    m_status = m_filer->writeUInt8(280, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(short v)
{
    m_status = m_filer->writeInt16(70, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(unsigned short v)
{
    m_status = m_filer->writeUInt16(70, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(int v)
{
    m_status = m_filer->writeInt32(90, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(long v)
{
    m_status = m_filer->writeInt32(90, (Adesk::Int32)v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(unsigned int v)
{
    m_status = m_filer->writeUInt32(90, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(unsigned long v)
{
    m_status = m_filer->writeUInt32(90, (Adesk::UInt32)v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(double v)
{
    m_status = m_filer->writeDouble(40, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(const AcGeMatrix3d& v)
{
    for (int i = 0; i < 16 && (i == 0 || m_status == Acad::eOk); ++i)
        *this << v.entry[i / 4][i % 4];
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(const CString& v)
{
    m_status = m_filer->writeString(1, v);
    return *this;
}

CDxfWriteStream& CDxfWriteStream::operator<<(const CByteArray& v)
{
    *this << v.GetSize();
    if (m_status == Acad::eOk) *this << kChunkSize;
    for (int done = 0; done < v.GetSize() && m_status == Acad::eOk; done += kChunkSize)
    {
        ads_binary chunk;
        chunk.clen = (short)std::min(kChunkSize, v.GetSize() - done);
        chunk.buf = (char*)v.GetData() + done;
        m_status = m_filer->writeBinaryChunk(310, chunk);
    }
    return *this;
}
