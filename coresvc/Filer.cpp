#include "coresvc/Filer.h"
#include "coresvc/Assert.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace
{
const LONG kLongMax = INT32_MAX;

const LONG kHashTableSizes[] = {
    5,     17,    31,    47,    67,    83,    103,   127,   149,   167,   241,   331,   419,   499,
    599,   677,   773,   877,   977,   1063,  1237,  1433,  1597,  1777,  1979,  2141,  2341,  2539,
    2711,  2897,  3203,  3469,  3733,  4019,  4289,  4603,  4919,  5189,  5483,  5783,  6163,  6553,
    6947,  7333,  7717,  8147,  8563,  8933,  9337,  9721,  10211, 10723, 11257, 11807, 12281, 12763,
    13267, 13789, 14387, 14843, 15439, 16061, 16693, 17351, 17959, 18539, 19289, 19913, 20509, 21163,
    21863, 22621, 23327, 24049, 24859, 25633, 26371, 27091, 27901, 28643, 29483, 30431, 31267, 32203,
    33013, 33827, 34703, 35597, 36551, 37379, 38431, 39383, 40459, 41443, 42373, 43391, 44383, 45413,
    46489, 47521, 48647, 49739, 50873, 51949, 53113, 54293, 55411, 56509, 57593, 58699, 59951, 61291,
    62563, 63773, 65141, 66413, 67607, 68927, 70271, 71471, 72871, 74279, 75629, 77081, 78467, 79861,
    81197, 82561, 84059, 85453, 87037, 88657, 90053, 91583, 93077, 94583, 96053, 97651, 99223};

void KopirajBookmarke(const CMap<LONG, LONG, LONG, LONG>& from, CMap<LONG, LONG, LONG, LONG>& to)
{
    to.RemoveAll();
    LONG number, position;
    for (POSITION pos = from.GetStartPosition(); pos;)
    {
        from.GetNextAssoc(pos, number, position);
        to.SetAt(number, position);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// CTrFiler

CTrFiler::CTrFiler(EFilerType type) : m_tip(type) {}

CTrFiler::CTrFiler(const CTrFiler& other) : AFiler(), m_tip(other.m_tip)
{
    *this = other;
}

CTrFiler& CTrFiler::operator=(const CTrFiler& other)
{
    if (this == &other) return *this;
    m_pozicija = other.m_pozicija;
    m_kraj = other.m_kraj;
    m_upis = other.m_upis;
    m_citanje = other.m_citanje;
    m_otvoren = other.m_otvoren;
    m_tip = other.m_tip;
    m_param = other.m_param;
    KopirajBookmarke(other.m_bookmarks, m_bookmarks);
    return *this;
}

LONG CTrFiler::BrojBajtova(LONG size, LONG count)
{
    int64_t n = (int64_t)size * count;
    return (size < 0 || count < 0 || n > kLongMax) ? -1 : (LONG)n;
}

AFiler::EResult CTrFiler::open(EOpenMode mode)
{
    if (m_otvoren) S4_FATAL(L"CTrFiler::open\nFiler je vec otvoren!");
    if (mode != omWrite && mode != omAppend) S4_FATAL(L"CTrFiler::open\nFiler otvoren u nedozvoljenom modu!");
    m_otvoren = 1;
    m_upis = 1;
    m_pozicija = mode == omAppend ? m_kraj : 0;
    return rOk;
}

void CTrFiler::close()
{
    m_otvoren = 0;
}

AFiler::EResult CTrFiler::write(const void*, LONG size, LONG count)
{
    if (!m_otvoren || !m_upis) S4_FATAL(L"CTrFiler::write\nFiler nije otvoren za upis!");
    LONG n = BrojBajtova(size, count);
    if (n < 0 || (int64_t)m_pozicija + n > kLongMax) return rWriteError;
    m_pozicija += n;
    m_kraj = std::max(m_kraj, m_pozicija);
    return rOk;
}

AFiler::EResult CTrFiler::read(void*, LONG size, LONG count)
{
    if (!m_otvoren || !m_citanje) S4_FATAL(L"CTrFiler::read\nFiler nije otvoren za citanje!");
    LONG n = BrojBajtova(size, count);
    if (n < 0) return rDataError;
    if ((int64_t)m_pozicija + n > m_kraj) S4_FATAL(L"CTrFiler::read\nPokusaj citanja iza kraja filera EOF!");
    m_pozicija += n;
    return rOk;
}

AFiler::EResult CTrFiler::seek(ESeekOrigin origin, LONG offset)
{
    if (!m_otvoren) S4_FATAL(L"CTrFiler::seek\nFiler nije otvoren!");
    int64_t target = offset;
    if (origin == soCurrent)
        target += m_pozicija;
    else if (origin == soEnd)
        target += m_kraj;
    else if (origin != soBegin)
        S4_FATAL(L"CTrFiler::seek\nNekorektan argument ESeekOrigin!");
    if (target < 0 || target > m_kraj)
        S4_FATAL(L"CTrFiler::seek\nPokusaj pozicioniranja van granica filera!");
    m_pozicija = (LONG)target;
    return rOk;
}

AFiler::EResult CTrFiler::grow(LONG)
{
    return rOk;
}

int CTrFiler::SetBookmark(const LONG& number)
{
    LONG position;
    if (m_bookmarks.Lookup(number, position)) return 0;
    m_bookmarks.SetAt(number, m_pozicija);
    return 1;
}

AFiler::EResult CTrFiler::GotoBookmark(const LONG& number)
{
    LONG position;
    if (!m_bookmarks.Lookup(number, position)) return rNoBookmark;
    return seek(soBegin, position);
}

// ---------------------------------------------------------------------------------------------
// CFiler

CFiler::CFiler(LONG blockSize, EFilerType type) : CTrFiler(type), m_velicinaBloka(blockSize) {}

CFiler::CFiler(const CFiler& other) : CTrFiler(other), m_velicinaBloka(other.m_velicinaBloka)
{
    KopirajBafer(other);
}

CFiler& CFiler::operator=(const CFiler& other)
{
    if (this == &other) return *this;
    CTrFiler::operator=(other);
    KopirajBafer(other);
    return *this;
}

CFiler::~CFiler()
{
    Oslobodi();
}

// Takes the block size, the block count and the bytes. The buffer is reallocated whenever its
// size in bytes differs, so that a filer with another block size never receives more bytes
// than it holds.
void CFiler::KopirajBafer(const CFiler& other)
{
    size_t bytes = (size_t)other.m_brojBlokova * (size_t)other.m_velicinaBloka;
    size_t own = (size_t)m_brojBlokova * (size_t)m_velicinaBloka;
    m_velicinaBloka = other.m_velicinaBloka;
    if (!other.m_podaci || bytes == 0)
        Oslobodi();
    else
    {
        if (!m_podaci || own != bytes)
        {
            Oslobodi();
            m_podaci = new (std::nothrow) unsigned char[bytes];
            if (!m_podaci) S4_FATAL(L"CFiler::Alloc\nNije uspeo da alocira memoriju!");
        }
        std::memcpy(m_podaci, other.m_podaci, bytes);
    }
    m_brojBlokova = other.m_podaci ? other.m_brojBlokova : 0;
    m_bPozvanaFjaLoadfile = 0;
    m_bUcitaniPodaci = other.m_bUcitaniPodaci;
}

void CFiler::Oslobodi()
{
    delete[] m_podaci;
    m_podaci = nullptr;
    m_brojBlokova = 0;
}

void CFiler::Alloc(LONG blocks)
{
    if (blocks <= 0) return;
    if (!m_podaci)
    {
        m_podaci = new (std::nothrow) unsigned char[(size_t)blocks * (size_t)m_velicinaBloka]();
        if (!m_podaci) S4_FATAL(L"CFiler::Alloc\nNije uspeo da alocira memoriju!");
        m_brojBlokova = blocks;
        return;
    }
    // At least double; a count past the 32-bit range is cut to what is needed.
    int64_t count = 2 * (int64_t)m_brojBlokova + blocks;
    if (count > kLongMax) count = std::max<int64_t>(kLongMax, (int64_t)m_brojBlokova + blocks);
    unsigned char* bigger =
        count > kLongMax ? nullptr : new (std::nothrow) unsigned char[(size_t)count * m_velicinaBloka]();
    if (!bigger) S4_FATAL(L"CFiler::Alloc\nNije uspeo da realocira memoriju!");
    std::memcpy(bigger, m_podaci, (size_t)m_brojBlokova * m_velicinaBloka);
    delete[] m_podaci;
    m_podaci = bigger;
    m_brojBlokova = (LONG)count;
}

AFiler::EResult CFiler::open(EOpenMode mode)
{
    if (m_otvoren) S4_FATAL(L"CFiler::open\nFiler je vec otvoren!");
    m_otvoren = 1;
    m_upis = mode >= omWrite && mode <= omReadAppend;
    m_citanje = mode == omRead || mode == omReadWrite || mode == omReadAppend;
    m_pozicija = (mode == omAppend || mode == omReadAppend) ? m_kraj : 0;
    return rOk;
}

AFiler::EResult CFiler::grow(LONG bytes)
{
    if (!m_otvoren || !m_upis) S4_FATAL(L"CFiler::write\nFiler nije otvoren za upis!");
    S4_ASSERT(m_velicinaBloka > 0);
    int64_t missing = ((int64_t)m_pozicija + bytes) / m_velicinaBloka - m_brojBlokova + 1;
    if (missing > 0) Alloc(missing > kLongMax ? kLongMax : (LONG)missing);
    return rOk;
}

AFiler::EResult CFiler::write(const void* data, LONG size, LONG count)
{
    LONG n = BrojBajtova(size, count);
    if (n < 0 || (int64_t)m_pozicija + n > kLongMax) return rWriteError;
    EResult result = grow(n);
    if (result != rOk) return result;
    if (n > 0) std::memcpy(m_podaci + m_pozicija, data, n);
    m_pozicija += n;
    m_kraj = std::max(m_kraj, m_pozicija);
    return rOk;
}

AFiler::EResult CFiler::read(void* data, LONG size, LONG count)
{
    if (!m_otvoren || !m_citanje) S4_FATAL(L"CFiler::read\nFiler nije otvoren za citanje!");
    LONG n = BrojBajtova(size, count);
    if (n < 0) return rDataError;
    if ((int64_t)m_pozicija + n > m_kraj)
    {
        if (m_bUcitaniPodaci) return rDataError;
        S4_FATAL(L"CFiler::read\nPokusaj citanja iza kraja filera EOF!");
    }
    if (n > 0) std::memcpy(data, m_podaci + m_pozicija, n);
    m_pozicija += n;
    return rOk;
}

int CFiler::IsBufferEqualTo(const CFiler& original) const
{
    S4_ASSERT(!m_otvoren);
    S4_ASSERT(!original.m_otvoren);
    S4_ASSERT(m_podaci);
    S4_ASSERT(original.m_podaci);
    if (m_kraj != original.m_kraj) return 0;
    return std::memcmp(m_podaci, original.m_podaci, m_kraj) == 0 ? 1 : 0;
}

unsigned char* CFiler::PripremiUcitavanje(LONG length)
{
    S4_ASSERT(m_velicinaBloka > 0);
    Oslobodi();
    length = std::max<LONG>(length, 0);
    Alloc((LONG)(((int64_t)length + m_velicinaBloka - 1) / m_velicinaBloka));
    m_kraj = length;
    m_bUcitaniPodaci = 1;
    return m_podaci;
}

int CFiler::fileexists(const wchar_t* path)
{
    if (!path) return 0;
    FILE* f = std::fopen(os::WideToUtf8(path).c_str(), "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

LONG CFiler::CalcOptHashTableSize(LONG count)
{
    LONG m = count + count / 5;
    for (LONG size : kHashTableSizes)
        if (size >= m) return size;
    return m;
}
