#include "hostcadsvc/DxfReadStream.h"
#include "classlib/CStringArray.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <vector>

CDxfReadStream::CDxfReadStream(AcDbDxfFiler* filer, const wchar_t* subclass, unsigned short* version)
    : m_filer(filer)
{
    if (subclass && !m_filer->atSubclassData(subclass))
        m_status = Acad::eInvalidDxfCode;
    else if (version)
        *this >> *version;
}

bool CDxfReadStream::Sledeca(short code)
{
    m_status = m_filer->readResBuf(&m_rb);
    if (m_status == Acad::eOk && m_rb.restype != code) m_status = Acad::eInvalidDxfCode;
    return m_status == Acad::eOk;
}

// The value of the group as the type of its code: 8-bit (the low bits of a short), 16-bit,
// 32-bit or real (finite).
template <class T> CDxfReadStream& CDxfReadStream::Citaj(T& v, short code)
{
    if (!Sledeca(code)) return *this;
    if (code == 40 && !std::isfinite(m_rb.resval.rreal))
        m_status = Acad::eInvalidInput;
    else if (code == 280)
        v = (T)(m_rb.resval.rint & 0xFF);
    else if (code == 70)
        v = (T)m_rb.resval.rint;
    else if (code == 90)
        v = (T)m_rb.resval.rlong;
    else
        v = (T)m_rb.resval.rreal;
    return *this;
}

CDxfReadStream& CDxfReadStream::operator>>(char& v)
{
    return Citaj(v, 280);
}

CDxfReadStream& CDxfReadStream::operator>>(unsigned char& v)
{
    return Citaj(v, 280);
}

CDxfReadStream& CDxfReadStream::operator>>(short& v)
{
    return Citaj(v, 70);
}

CDxfReadStream& CDxfReadStream::operator>>(unsigned short& v)
{
    return Citaj(v, 70);
}

CDxfReadStream& CDxfReadStream::operator>>(int& v)
{
    return Citaj(v, 90);
}

CDxfReadStream& CDxfReadStream::operator>>(long& v)
{
    return Citaj(v, 90);
}

CDxfReadStream& CDxfReadStream::operator>>(unsigned int& v)
{
    return Citaj(v, 90);
}

CDxfReadStream& CDxfReadStream::operator>>(unsigned long& v)
{
    return Citaj(v, 90);
}

CDxfReadStream& CDxfReadStream::operator>>(double& v)
{
    return Citaj(v, 40);
}

CDxfReadStream& CDxfReadStream::operator>>(AcGeMatrix3d& v)
{
    AcGeMatrix3d value;
    for (int i = 0; i < 16; ++i)
        if (Citaj(value.entry[i / 4][i % 4], 40).Status() != Acad::eOk) return *this;
    v = value;
    return *this;
}

CDxfReadStream& CDxfReadStream::operator>>(CString& v)
{
    if (Sledeca(1)) v = m_rb.resval.rstring ? m_rb.resval.rstring : L"";
    return *this;
}

CDxfReadStream& CDxfReadStream::operator>>(CByteArray& v)
{
    Adesk::Int32 count = 0, chunkSize = 0;
    if ((*this >> count).Status() != Acad::eOk || (*this >> chunkSize).Status() != Acad::eOk) return *this;
    std::vector<BYTE> bytes;
    if (count < 0) m_status = Acad::eBadDxfSequence;
    while (m_status == Acad::eOk && bytes.size() < (size_t)count && Sledeca(310))
    {
        const ads_binary& chunk = m_rb.resval.rbinary;
        if (chunk.clen < 0 || chunk.clen > chunkSize || (size_t)chunk.clen > (size_t)count - bytes.size())
            m_status = Acad::eBadDxfSequence;
        else
            bytes.insert(bytes.end(), chunk.buf, chunk.buf + chunk.clen);
    }
    if (m_status != Acad::eOk) return *this;
    v.SetSize((int)bytes.size());
    std::copy(bytes.begin(), bytes.end(), v.GetData());
    return *this;
}
