/*
 * Writes and reads numbers, text, points and object ids as raw bytes of one in-memory stream. The
 * typed calls all end in put or get, which share the position and the status: the first failure
 * stays in m_status, and later calls return it until the status is reset. Nothing in the stream
 * marks the type of a value, so reads must follow the order and sizes of the writes.
 */
#include "host/DwgFiler.h"
#include "host/DbDatabase.h"
#include "os/CodePage.h"

#include <cstring>

void acutDelBuffer(wchar_t*& buffer)
{
    delete[] buffer;
    buffer = nullptr;
}

AcDbDwgFiler::AcDbDwgFiler(AcDb::AcDbDwgVersion version, AcDb::FilerType type)
    : m_version(version), m_type(type)
{
}

AcDbDwgFiler::AcDbDwgFiler(const std::vector<BYTE>& bytes, AcDb::AcDbDwgVersion version, AcDb::FilerType type)
    : m_bytes(bytes), m_version(version), m_type(type)
{
}

Acad::ErrorStatus AcDbDwgFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maint) const
{
    version = m_version;
    maint = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::put(const void* data, size_t count)
{
    if (m_status != Acad::eOk) return m_status;
    if (count && !data) return m_status = Acad::eInvalidInput;
    const BYTE* p = static_cast<const BYTE*>(data);
    // Inserts at the position instead of overwriting; a filer that only writes is at its end, so
    // this appends.
    m_bytes.insert(m_bytes.begin() + m_pos, p, p + count);
    m_pos += count;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::get(void* data, size_t count)
{
    if (m_status != Acad::eOk) return m_status;
    // m_pos never passes the size, so this subtraction cannot wrap, as m_pos + count could for a
    // huge count.
    if (count > m_bytes.size() - m_pos) return m_status = Acad::eEndOfFile;
    if (count) memcpy(data, m_bytes.data() + m_pos, count);
    m_pos += count;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const wchar_t* text)
{
    // A null text is written like an empty one, with the count 0. The text "Ab" takes 8 bytes:
    // four for the count 2, then two units of two bytes.
    std::u16string units = os::WideToUtf16(text ? text : L"");
    Adesk::Int32 n = (Adesk::Int32)units.size();
    if (Acad::ErrorStatus es = writeInt32(n); es != Acad::eOk) return es;
    return put(units.data(), units.size() * 2);
}

Acad::ErrorStatus AcDbDwgFiler::readBool(Adesk::Boolean* v)
{
    Adesk::UInt8 b = 0;
    Acad::ErrorStatus es = readUInt8(&b);
    if (es == Acad::eOk) *v = b != 0;
    return es;
}

Acad::ErrorStatus AcDbDwgFiler::readString(wchar_t** text)
{
    *text = nullptr;
    Adesk::Int32 n = 0;
    if (Acad::ErrorStatus es = readInt32(&n); es != Acad::eOk) return es;
    // Checked before the buffer is made, so a wrong count cannot ask for more than the stream
    // holds: a count of 10 needs 20 bytes and fails with 12 left.
    if (n < 0 || (size_t)n * 2 > m_bytes.size() - m_pos) return m_status = Acad::eEndOfFile;
    std::u16string units(n, u'\0');
    get(units.data(), (size_t)n * 2);
    std::wstring s = os::Utf16ToWide(units);
    *text = new wchar_t[s.size() + 1];
    wmemcpy(*text, s.c_str(), s.size() + 1);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeId(const AcDbObjectId& id)
{
    uint64_t handle = id.handle().value();
    return put(&handle, 8);
}

Acad::ErrorStatus AcDbDwgFiler::readId(AcDbObjectId* id)
{
    uint64_t handle = 0;
    if (Acad::ErrorStatus es = get(&handle, 8)) return es;
    *id = AcDbObjectId();
    // Handle 0, or a filer without a database, gives the null id and still eOk, so setDatabase
    // must come before ids are read.
    if (handle && m_database) m_database->getAcDbObjectId(*id, false, AcDbHandle(handle));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeDoubles(const std::array<double, 3>& v, int n)
{
    for (int i = 0; i < n; ++i)
        if (Acad::ErrorStatus es = writeDouble(v[i])) return es;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readDoubles(std::array<double, 3>& v, int n)
{
    // A failure midway leaves the position after the coordinates already read.
    for (int i = 0; i < n; ++i)
        if (Acad::ErrorStatus es = readDouble(&v[i])) return es;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readPoint3d(AcGePoint3d* p)
{
    std::array<double, 3> v{};
    Acad::ErrorStatus es = readDoubles(v, 3);
    if (es == Acad::eOk) *p = AcGePoint3d(v[0], v[1], v[2]);
    return es;
}

Acad::ErrorStatus AcDbDwgFiler::readVector3d(AcGeVector3d* p)
{
    std::array<double, 3> v{};
    Acad::ErrorStatus es = readDoubles(v, 3);
    if (es == Acad::eOk) *p = AcGeVector3d(v[0], v[1], v[2]);
    return es;
}

Acad::ErrorStatus AcDbDwgFiler::readPoint2d(AcGePoint2d* p)
{
    std::array<double, 3> v{};
    Acad::ErrorStatus es = readDoubles(v, 2);
    if (es == Acad::eOk) *p = AcGePoint2d(v[0], v[1]);
    return es;
}

Acad::ErrorStatus AcDbDwgFiler::readVector2d(AcGeVector2d* p)
{
    std::array<double, 3> v{};
    Acad::ErrorStatus es = readDoubles(v, 2);
    if (es == Acad::eOk) *p = AcGeVector2d(v[0], v[1]);
    return es;
}
