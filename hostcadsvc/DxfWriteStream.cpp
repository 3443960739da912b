#include "hostcadsvc/DxfWriteStream.h"
#include "classlib/CStringArray.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>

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
