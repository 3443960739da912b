#include "coresvc/DiskFiler.h"
#include "coresvc/Assert.h"
#include "os/Files.h"

CDiskFiler::CDiskFiler(const wchar_t* path, const char* comment)
    : CFiler(0), m_path(path ? path : L""), m_comment(comment ? comment : "")
{
}

CDiskFiler::~CDiskFiler()
{
    ZatvoriFajl();
}

void CDiskFiler::ZatvoriFajl()
{
    if (m_noviFajl)
        m_noviFajl.reset(); // discards the new file
    else if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

AFiler::EResult CDiskFiler::open(EOpenMode r)
{
    if (r != omRead && r != omWrite) gfnAssertFailed("r==omRead || r==omWrite", __FILE__, __LINE__);
    return r == omWrite ? OtvoriZaUpis() : OtvoriZaCitanje();
}

AFiler::EResult CDiskFiler::OtvoriZaUpis()
{
    if (m_otvoren) S4_FATAL(L"CFiler::savefile\nFiler nije zatvoren pre poziva ove funkcije!");
    auto file = std::make_unique<os::CTempFile>();
    if (!file->Create(m_path)) return rCantOpen;
    SSaveInfo info;
    info.comment = m_comment.c_str();
    EResult result = ZapisiZaglavlje(file->Stream(), info, 0, m_polja);
    if (result != rOk) return result;
    // A new file: nothing of an earlier one is kept.
    m_noviFajl = std::move(file);
    m_file = m_noviFajl->Stream();
    m_greskaUpisa = 0;
    m_rezultatZatvaranja = rWriteError;
    m_kraj = 0;
    m_bookmarks.RemoveAll();
    return CFiler::open(omWrite);
}

AFiler::EResult CDiskFiler::OtvoriZaCitanje()
{
    FILE* f = nullptr;
    SZaglavlje z;
    EResult result = CitajZaglavlje(m_path, f, nullptr, nullptr, z);
    if (result != rOk) return result;
    SPodnozje p;
    if (z.duzinaPodataka > z.velicinaFajla - z.pocetakPodataka)
        result = rDataError;
    else if (z.major >= 3 && (std::fseek(f, z.duzinaPodataka, SEEK_CUR) != 0 || !CitajPodnozje(f, z, p)))
        result = rBadFile;
    else if (z.major < 3 && z.pocetakPodataka + z.duzinaPodataka != z.velicinaFajla)
        result = rBadFile;
    else if (std::fseek(f, z.pocetakPodataka, SEEK_SET) != 0)
        result = rReadError;
    if (result != rOk)
    {
        std::fclose(f);
        return result;
    }
    m_file = f;
    m_polja.pocetakPodataka = z.pocetakPodataka;
    m_kraj = z.duzinaPodataka;
    PostaviBookmarke(p);
    m_bPozvanaFjaLoadfile = 1;
    m_bUcitaniPodaci = 1;
    return CFiler::open(omRead);
}

void CDiskFiler::close()
{
    if (m_noviFajl && m_otvoren && m_upis)
    {
        const bool upisan = !m_greskaUpisa && ZapisiPodnozje(m_file, m_polja) == rOk && m_noviFajl->Commit();
        m_rezultatZatvaranja = upisan ? rOk : rWriteError;
        m_file = nullptr;
        m_noviFajl.reset();
    }
    ZatvoriFajl();
    CFiler::close();
}

AFiler::EResult CDiskFiler::write(const void* data, LONG size, LONG count)
{
    if (!m_otvoren || !m_upis) S4_FATAL(L"CTrFiler::write\nFiler nije otvoren za upis!");
    LONG n = BrojBajtova(size, count);
    if (n < 0 || (int64_t)m_pozicija + n > INT32_MAX) return rWriteError;
    if (n > 0 && std::fwrite(data, 1, n, m_file) != (size_t)n)
    {
        m_greskaUpisa = 1;
        return rWriteError;
    }
    return CTrFiler::write(data, size, count);
}

AFiler::EResult CDiskFiler::read(void* data, LONG size, LONG count)
{
    if (!m_otvoren || !m_citanje) S4_FATAL(L"CDiskFiler::read\nFiler nije otvoren za citanje!");
    LONG n = BrojBajtova(size, count);
    if (n <= 0) return n < 0 ? rDataError : rOk;
    if ((int64_t)m_pozicija + n > m_kraj) return rDataError;
    if (std::fread(data, 1, n, m_file) != (size_t)n)
    {
        std::fseek(m_file, m_polja.pocetakPodataka + m_pozicija, SEEK_SET);
        return rReadError;
    }
    m_pozicija += n;
    return rOk;
}

AFiler::EResult CDiskFiler::seek(ESeekOrigin origin, LONG offset)
{
    EResult result = CTrFiler::seek(origin, offset);
    if (result == rOk && std::fseek(m_file, m_polja.pocetakPodataka + m_pozicija, SEEK_SET) != 0)
        return m_upis ? rWriteError : rReadError;
    return result;
}

AFiler::EResult CDiskFiler::grow(LONG)
{
    return rOk;
}

AFiler::EResult CDiskFiler::savefile(const SSaveInfo&)
{
    S4_FATAL(L"CDiskFiler::savefile nije dozvoljeno pozivati.");
}

AFiler::EResult CDiskFiler::loadfile(SLoadInfo&)
{
    S4_FATAL(L"CDiskFiler::loadfile nije dozvoljeno pozivati.");
}
