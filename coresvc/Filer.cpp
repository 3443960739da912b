#include "coresvc/Filer.h"
#include "os/PathName.h"
#include "coresvc/Assert.h"
#include "coresvc/CfgUtility.h"
#include "coresvc/Crc32.h"
#include "coresvc/CrcFiler.h"
#include "os/CodePage.h"
#include "os/Files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

static_assert(std::endian::native == std::endian::little, "filer files are little-endian");

namespace
{
const LONG kLongMax = INT32_MAX;
const char kSignature[] = "Torvanex";

bool Pisi(FILE* f, const void* data, size_t n)
{
    return n == 0 || std::fwrite(data, 1, n, f) == n;
}
template <class T> bool PisiBroj(FILE* f, T v)
{
    return Pisi(f, &v, sizeof v);
}
bool Citaj(FILE* f, void* data, size_t n)
{
    return n == 0 || std::fread(data, 1, n, f) == n;
}
template <class T> bool CitajBroj(FILE* f, T& v)
{
    return Citaj(f, &v, sizeof v);
}
// Skips n bytes, which must lie within the file.
bool Preskoci(FILE* f, int64_t n, long fileSize)
{
    long pos = std::ftell(f);
    return n >= 0 && pos >= 0 && n <= fileSize - pos && std::fseek(f, (long)n, SEEK_CUR) == 0;
}
// Reads n bytes into the array; n must lie within the file.
bool CitajNiz(FILE* f, CByteArray& bytes, int64_t n, long fileSize)
{
    long pos = std::ftell(f);
    if (n < 0 || pos < 0 || n > fileSize - pos) return false;
    bytes.SetSize((int)n);
    return Citaj(f, bytes.GetData(), (size_t)n);
}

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
    PreuzmiStanje(other);
    KopirajBookmarke(other.m_bookmarks, m_bookmarks);
    return *this;
}

void CTrFiler::PreuzmiStanje(const CTrFiler& other)
{
    m_pozicija = other.m_pozicija;
    m_kraj = other.m_kraj;
    m_upis = other.m_upis;
    m_citanje = other.m_citanje;
    m_otvoren = other.m_otvoren;
    m_tip = other.m_tip;
    m_param = other.m_param;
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
    if (const CCrcFiler* crc = dynamic_cast<const CCrcFiler*>(&original)) return crc->IsBufferEqualTo(*this);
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

void CFiler::PreuzmiStanje(const CFiler& other)
{
    CTrFiler::PreuzmiStanje(other);
    m_velicinaBloka = other.m_velicinaBloka;
}

int CFiler::fileexists(const wchar_t* path)
{
    if (!path) return 0;
    FILE* f = std::fopen(os::WideToPath(path).c_str(), "rb");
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

// ---------------------------------------------------------------------------------------------
// Filer files

const char CFiler::s_newline[3] = "\r\n";
const char* CFiler::SSaveInfo::s_lpszDefaultComment = "Torvanex Stavrix7";

const char* CFiler::GetSignature()
{
    return kSignature;
}

ULONG CFiler::CalcCRC(const unsigned char* data, LONG length, ULONG start)
{
    uint32_t crc = start;
    for (LONG i = 0; i < length; ++i)
        crc = crc32::Step(crc, data[i]);
    return crc;
}

ULONG CFiler::GetCRC() const
{
    return m_kraj <= 0 || !m_podaci ? 0 : CalcCRC(m_podaci, m_kraj, 0);
}

AFiler::EResult CFiler::ZapisiZaglavlje(FILE* f, const SSaveInfo& info, LONG dataLength,
                                        SPoljaZaglavlja& polja) const
{
    if (m_otvoren) S4_FATAL(L"CFiler::savefile\nFiler nije zatvoren pre poziva ove funkcije!");
    const char* comment = info.comment ? info.comment : "";
    size_t commentLength = std::strlen(comment);
    LONG previewLength = info.preview ? info.preview->GetSize() : 0;
    const void* preview = info.preview && previewLength > 0 ? info.preview->GetData() : nullptr;
    bool ok = commentLength <= (size_t)kLongMax && previewLength >= 0 && (preview || previewLength == 0);
    ok = ok && Pisi(f, kSignature, 8) && Pisi(f, s_newline, 2) && PisiBroj<int16_t>(f, GetVerMajor()) &&
         PisiBroj<int16_t>(f, GetVerMinor()) && PisiBroj<int16_t>(f, info.type) &&
         PisiBroj<int32_t>(f, (int32_t)commentLength) && Pisi(f, s_newline, 2) &&
         Pisi(f, comment, commentLength) && Pisi(f, s_newline, 2) && PisiBroj<int32_t>(f, previewLength) &&
         Pisi(f, preview, previewLength);
    polja.brojBookmarka = ok ? std::ftell(f) : -1;
    ok = ok && PisiBroj<int32_t>(f, 0) && PisiBroj<int32_t>(f, info.extra.GetSize()) &&
         Pisi(f, info.extra.GetData(), info.extra.GetSize());
    polja.duzinaPodataka = ok ? std::ftell(f) : -1;
    ok = ok && PisiBroj<int32_t>(f, dataLength);
    polja.pocetakPodataka = ok ? std::ftell(f) : -1;
    return ok && polja.pocetakPodataka >= 0 ? rOk : rWriteError;
}

AFiler::EResult CFiler::ZapisiPodnozje(FILE* f, const SPoljaZaglavlja& polja) const
{
    bool ok = true;
    LONG count = m_bookmarks.GetCount();
    if (count > 0)
    {
        ok = PisiBroj<int32_t>(f, CalcOptHashTableSize(count));
        LONG number, position;
        for (POSITION pos = m_bookmarks.GetStartPosition(); ok && pos;)
        {
            m_bookmarks.GetNextAssoc(pos, number, position);
            ok = PisiBroj<int32_t>(f, number) && PisiBroj<int32_t>(f, position);
        }
        ok = ok && std::fseek(f, polja.brojBookmarka, SEEK_SET) == 0 && PisiBroj<int32_t>(f, count);
    }
    ok = ok && std::fseek(f, polja.duzinaPodataka, SEEK_SET) == 0 && PisiBroj<int32_t>(f, m_kraj) &&
         std::fseek(f, 0, SEEK_END) == 0;
    return ok ? rOk : rWriteError;
}

AFiler::EResult CFiler::savefile(const SSaveInfo& info)
{
    if (m_otvoren) S4_FATAL(L"CFiler::savefile\nFiler nije zatvoren pre poziva ove funkcije!");
    os::CTempFile file;
    if (!file.Create(info.path)) return rCantOpen;
    SPoljaZaglavlja polja;
    EResult result = ZapisiZaglavlje(file.Stream(), info, m_kraj, polja);
    if (result != rOk) return result;
    if (info.type != 0 || m_kraj <= 0 || !m_podaci || !Pisi(file.Stream(), m_podaci, m_kraj))
        return rWriteError;
    result = ZapisiPodnozje(file.Stream(), polja);
    if (result != rOk) return result;
    return file.Commit() ? rOk : rWriteError;
}

AFiler::EResult CFiler::savefile(const wchar_t* path, const char* comment, FileType type)
{
    CString target(path ? path : L"");
    for (const CString& name : CCfgUtility::strImportedCfgFileArr)
        if (!name.IsEmpty() && target.GetLength() >= name.GetLength() &&
            target.Right(name.GetLength()).CompareNoCase(name) == 0)
            return rCantOpen; // imported configurations are not written over
    return savefilewithpreview(nullptr, path, comment, type);
}

AFiler::EResult CFiler::savefilewithpreview(const APreviewDataForFiler* preview, const wchar_t* path,
                                            const char* comment, FileType type)
{
    SSaveInfo info;
    info.path = path ? path : L"";
    info.comment = comment;
    info.preview = preview;
    info.type = type;
    return savefile(info);
}

AFiler::EResult CFiler::CitajZaglavlje(const wchar_t* path, FILE*& f, SLoadInfo* info,
                                       APreviewDataForFiler* preview, SZaglavlje& z) const
{
    if (m_otvoren) S4_FATAL(L"CFiler::loadfile\nFiler nije zatvoren pre poziva ove funkcije!");
    f = path ? _wfopen(path, L"rb") : nullptr;
    if (!f) return rCantOpen;
    auto fail = [&f](EResult result)
    {
        std::fclose(f);
        f = nullptr;
        return result;
    };
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) return fail(rBadFile);
    z.velicinaFajla = size;

    char signature[8];
    int32_t commentLength = 0;
    bool valid = Citaj(f, signature, 8) && Preskoci(f, 2, size) && CitajBroj(f, z.major) &&
                 CitajBroj(f, z.minor) && CitajBroj(f, z.type) && CitajBroj(f, commentLength) &&
                 Preskoci(f, (int64_t)commentLength + 4, size) && commentLength >= 0;
    valid = valid && z.major >= 1 && z.major <= GetVerMajor() && z.minor >= 0 && z.minor <= GetVerMinor() &&
            std::memcmp(signature, kSignature, 8) == 0;
    if (z.major >= 2)
    {
        int32_t previewLength = 0;
        valid = valid && CitajBroj(f, previewLength) && previewLength >= 0;
        if (valid && preview && previewLength > 0)
        {
            CByteArray bytes;
            valid = CitajNiz(f, bytes, previewLength, size);
            if (valid) preview->SetData(bytes.GetData(), previewLength);
        }
        else if (valid)
            valid = Preskoci(f, previewLength, size);
        if (!valid) return fail(rBadFile);
    }
    z.brojBookmarka = 0;
    if (z.major >= 3) valid = valid && CitajBroj(f, z.brojBookmarka) && z.brojBookmarka >= 0;
    CByteArray extra;
    if (z.major >= 4)
    {
        int32_t extraLength = 0;
        valid = valid && CitajBroj(f, extraLength) && CitajNiz(f, extra, extraLength, size);
    }
    if (!valid) return fail(rBadFile);
    if (!CitajBroj(f, z.duzinaPodataka) || z.duzinaPodataka < 0) return fail(rBadFile);
    z.pocetakPodataka = std::ftell(f);
    if (info) info->extra.Copy(extra);
    return rOk;
}

bool CFiler::CitajPodnozje(FILE* f, const SZaglavlje& z, SPodnozje& p)
{
    p.bookmarks.clear();
    // Nothing follows the bookmarks: a file with bytes after its blocks is damaged.
    if (z.brojBookmarka == 0) return std::ftell(f) == z.velicinaFajla;
    long pos = std::ftell(f);
    if (pos < 0 || (int64_t)z.brojBookmarka * 8 + 4 > z.velicinaFajla - pos) return false;
    // A table without buckets or a bookmark outside the data would fail later uses.
    if (!CitajBroj(f, p.velicinaTabele) || p.velicinaTabele < 1) return false;
    p.bookmarks.resize(z.brojBookmarka);
    for (auto& [number, position] : p.bookmarks)
        if (!CitajBroj(f, number) || !CitajBroj(f, position) || position < 0 || position > z.duzinaPodataka)
            return false;
    return std::ftell(f) == z.velicinaFajla;
}

void CFiler::PostaviBookmarke(const SPodnozje& p)
{
    m_bookmarks.RemoveAll();
    if (p.bookmarks.empty()) return;
    // The stored size, within the size that the count calls for.
    m_bookmarks.InitHashTable(std::min(p.velicinaTabele, CalcOptHashTableSize((LONG)p.bookmarks.size())));
    for (const auto& [number, position] : p.bookmarks)
        m_bookmarks.SetAt(number, position);
}

AFiler::EResult CFiler::loadfile(SLoadInfo& info)
{
    FILE* f = nullptr;
    SZaglavlje z;
    SLoadInfo ucitano;
    EResult result = CitajZaglavlje(info.path, f, &ucitano, nullptr, z);
    if (result != rOk) return result;
    CByteArray data;
    SPodnozje p;
    if (z.type != 0 || z.duzinaPodataka == 0 || !CitajNiz(f, data, z.duzinaPodataka, z.velicinaFajla))
        result = rDataError;
    else if (z.major >= 3 ? !CitajPodnozje(f, z, p) : std::ftell(f) != z.velicinaFajla)
        result = rBadFile;
    std::fclose(f);
    if (result != rOk) return result;

    std::memcpy(PripremiUcitavanje(z.duzinaPodataka), data.GetData(), z.duzinaPodataka);
    // A file before version 3 stores no bookmarks: none of the earlier contents fit its data.
    PostaviBookmarke(p);
    info.extra.Copy(ucitano.extra);
    m_bPozvanaFjaLoadfile = 1;
    return rOk;
}

AFiler::EResult CFiler::loadfile(const wchar_t* path)
{
    SLoadInfo info;
    info.path = path ? path : L"";
    return loadfile(info);
}

AFiler::EResult CFiler::loadpreview(const wchar_t* path, APreviewDataForFiler& preview)
{
    FILE* f = nullptr;
    SZaglavlje z;
    EResult result = CitajZaglavlje(path, f, nullptr, &preview, z);
    if (f) std::fclose(f);
    return result;
}
