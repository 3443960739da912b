#include "hostcadsvc/DwgReadStream.h"
#include "classlib/CStringArray.h"
#include "host/DwgFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool Konacni(const double* v, size_t n)
{
    return std::all_of(v, v + n, [](double d) { return std::isfinite(d); });
}
} // namespace

CDwgReadStream::CDwgReadStream(AcDbDwgFiler* filer, unsigned short* version) : m_filer(filer)
{
    if (version) *this >> *version;
}

template <class T, class H>
CDwgReadStream& CDwgReadStream::Citaj(T& v, Acad::ErrorStatus (AcDbDwgFiler::*read)(H*))
{
    H value{};
    m_status = (m_filer->*read)(&value);
    if (m_status == Acad::eOk) v = (T)value;
    return *this;
}

CDwgReadStream& CDwgReadStream::operator>>(char& v)
{
    return Citaj(v, &AcDbDwgFiler::readInt8);
}

CDwgReadStream& CDwgReadStream::operator>>(unsigned char& v)
{
    return Citaj(v, &AcDbDwgFiler::readUInt8);
}

CDwgReadStream& CDwgReadStream::operator>>(short& v)
{
    return Citaj(v, &AcDbDwgFiler::readInt16);
}

CDwgReadStream& CDwgReadStream::operator>>(unsigned short& v)
{
    return Citaj(v, &AcDbDwgFiler::readUInt16);
}

CDwgReadStream& CDwgReadStream::operator>>(int& v)
{
    return Citaj(v, &AcDbDwgFiler::readInt32);
}

CDwgReadStream& CDwgReadStream::operator>>(long& v)
{
    return Citaj(v, &AcDbDwgFiler::readInt32);
}

CDwgReadStream& CDwgReadStream::operator>>(unsigned int& v)
{
    return Citaj(v, &AcDbDwgFiler::readUInt32);
}

CDwgReadStream& CDwgReadStream::operator>>(unsigned long& v)
{
    return Citaj(v, &AcDbDwgFiler::readUInt32);
}

CDwgReadStream& CDwgReadStream::operator>>(double& v)
{
    double value = 0;
    m_status = m_filer->readDouble(&value);
    if (m_status == Acad::eOk && !Konacni(&value, 1)) m_status = Acad::eInvalidInput;
    if (m_status == Acad::eOk) v = value;
    return *this;
}

CDwgReadStream& CDwgReadStream::operator>>(AcGeMatrix3d& v)
{
    AcGeMatrix3d value;
    m_status = m_filer->readBytes(value.entry, sizeof value.entry);
    if (m_status == Acad::eOk && !Konacni(&value.entry[0][0], 16)) m_status = Acad::eInvalidInput;
    if (m_status == Acad::eOk) v = value;
    return *this;
}

CDwgReadStream& CDwgReadStream::operator>>(CString& v)
{
    wchar_t* text = nullptr;
    m_status = m_filer->readString(&text);
    if (m_status == Acad::eOk) v = text ? text : L"";
    if (text) acutDelBuffer(text);
    return *this;
}

CDwgReadStream& CDwgReadStream::operator>>(CByteArray& v)
{
    Adesk::Int32 count = 0;
    m_status = m_filer->readInt32(&count);
    if (m_status != Acad::eOk) return *this;
    if (count < 0)
    {
        m_status = Acad::eInvalidInput;
        return *this;
    }
    const size_t kKomad = 65536;
    std::vector<BYTE> bytes;
    while (bytes.size() < (size_t)count && m_status == Acad::eOk)
    {
        size_t done = bytes.size(), n = std::min(kKomad, (size_t)count - done);
        bytes.resize(done + n);
        m_status = m_filer->readBytes(bytes.data() + done, n);
    }
    if (m_status != Acad::eOk) return *this;
    v.SetSize(count);
    std::copy(bytes.begin(), bytes.end(), v.GetData());
    return *this;
}
