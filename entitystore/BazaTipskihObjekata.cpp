#include "entitystore/BazaTipskihObjekata.h"
#include "coresvc/CrcFiler.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/Path.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"
#include "os/Files.h"

#include <initializer_list>
#include <map>
#include <vector>

int CBazaTipskihObjekata::idxActiveSipka = 0;
int CBazaTipskihObjekata::idxActiveOplata = 0;
int CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = 0;

namespace
{
bool JeTip(ETipskiObjekat tip)
{
    return tip == etoSipka || tip == etoOplata || tip == etoMrezaUPreseku;
}

// A shape named ime from polylines through the given points, as if taken over from the drawing.
CTipskiLinEnt Oblik(const wchar_t* ime, std::initializer_list<std::initializer_list<CTacka2d>> linije)
{
    OCArray<CPoliLinija2d> polies;
    for (const auto& tacke : linije)
    {
        CPoliLinija2d poli;
        const CTacka2d* prethodna = nullptr;
        for (const CTacka2d& t : tacke)
        {
            if (prethodna) poli.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
            prethodna = &t;
        }
        polies.Add(poli);
    }
    CTipskiLinEnt oblik;
    oblik.Init(polies, 1, CToler::gDefltTol);
    oblik.SetIme(ime);
    return oblik;
}

// The record: version, kind, count, the shapes; the file adds the CRC of the record after it.
template <class Op, class N> bool Zapis(Op& op, int& verzija, int& tip, N& niz)
{
    return op(verzija) && op(tip) && CZapisPolja::Niz(op, niz, [&op](auto& oblik) { return op(oblik); });
}

// The CRC of the first n bytes of the open filer, read from its start.
bool CrcPodataka(CDiskFiler& filer, LONG n, ULONG& crc)
{
    std::vector<unsigned char> blok(64 * 1024);
    crc = 0;
    for (LONG procitano = 0; procitano < n;)
    {
        const LONG k = std::min<LONG>((LONG)blok.size(), n - procitano);
        if (filer.read(blok.data(), 1, k) != AFiler::rOk) return false;
        crc = CFiler::CalcCRC(blok.data(), k, crc);
        procitano += k;
    }
    return true;
}

// The shapes of a file of the kind; false when it does not read whole.
bool Procitaj(const CString& path, int tip, OCArray<CTipskiLinEnt>& niz)
{
    CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
    if (filer.open(AFiler::omRead) != AFiler::rOk) return false;
    const LONG duzina = filer.GetEOF() - 4;
    ULONG crc = 0;
    uint32_t zapisan = 0;
    CZapisPolja::CFilerCitac citac(filer);
    bool procitan = duzina >= 0 && CrcPodataka(filer, duzina, crc) && citac(zapisan) && zapisan == crc &&
                    filer.seek(AFiler::soBegin, 0) == AFiler::rOk;
    int verzija = 0, tipFajla = -1;
    procitan = procitan && Zapis(citac, verzija, tipFajla, niz) && verzija == CBazaTipskihObjekata::Verzija &&
               tipFajla == tip && filer.GetCurrentPosition() == duzina;
    filer.close();
    return procitan;
}
// The checksum of each shape's record: shapes alike in every field count as one.
std::vector<uint32_t> Otisci(const OCArray<CTipskiLinEnt>& niz)
{
    std::vector<uint32_t> otisci;
    for (int i = 0; i < niz.GetSize(); ++i)
    {
        CCrcFiler crc;
        crc.open(AFiler::omWrite);
        CZapisPolja::CFilerPisac pisac(crc);
        pisac(niz[i]);
        crc.close();
        otisci.push_back((uint32_t)crc.GetCRC());
    }
    return otisci;
}

// How many shapes of each record there are.
std::map<uint32_t, int> Broj(const std::vector<uint32_t>& otisci)
{
    std::map<uint32_t, int> broj;
    for (uint32_t o : otisci)
        ++broj[o];
    return broj;
}

// The file's shapes now, less as many of a record as this base dropped since it read the file,
// then as many as it added, in its order.
OCArray<CTipskiLinEnt> Spojeni(const OCArray<CTipskiLinEnt>& uFajlu, const std::vector<uint32_t>& procitani,
                               const OCArray<CTipskiLinEnt>& svoji)
{
    const std::vector<uint32_t> fajl = Otisci(uFajlu), nasi = Otisci(svoji);
    // Per record: added (above 0) or dropped (below 0) here.
    std::map<uint32_t, int> razlika = Broj(nasi);
    for (const auto& [otisak, broj] : Broj(procitani))
        razlika[otisak] -= broj;
    OCArray<CTipskiLinEnt> niz;
    for (int i = 0; i < uFajlu.GetSize(); ++i)
    {
        int& r = razlika[fajl[i]];
        if (r < 0)
            ++r;
        else
            niz.Add(uFajlu[i]);
    }
    for (int i = 0; i < svoji.GetSize(); ++i)
    {
        int& r = razlika[nasi[i]];
        if (r > 0)
        {
            --r;
            niz.Add(svoji[i]);
        }
    }
    return niz;
}
} // namespace

CString CBazaTipskihObjekata::ImeFajla(ETipskiObjekat tip)
{
    static const wchar_t* const kImena[] = {L"Stavrix7.$bts", L"Stavrix7.$bto", L"Stavrix7.$btmp"};
    return JeTip(tip) ? GetLocalPath() + kImena[tip] : CString();
}

OCArray<CTipskiLinEnt> CBazaTipskihObjekata::Pocetni(ETipskiObjekat tip)
{
    OCArray<CTipskiLinEnt> niz;
    if (tip == etoSipka)
    {
        niz.Add(Oblik(L"Prava", {{{0, 0}, {100, 0}}}));
        niz.Add(Oblik(L"L", {{{0, 0}, {100, 0}, {100, 50}}}));
        niz.Add(Oblik(L"U", {{{0, 50}, {0, 0}, {100, 0}, {100, 50}}}));
    }
    else if (tip == etoOplata)
        niz.Add(Oblik(L"Pravougaonik",
                      {{{0, 0}, {100, 0}}, {{100, 0}, {100, 50}}, {{100, 50}, {0, 50}}, {{0, 50}, {0, 0}}}));
    return niz;
}

int CBazaTipskihObjekata::Load(ETipskiObjekat tip)
{
    return Load(tip, ImeFajla(tip));
}

int CBazaTipskihObjekata::Load(ETipskiObjekat tip, const CString& path)
{
    m_niz.RemoveAll();
    if (!JeTip(tip)) return 0;
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
    {
        m_niz = Pocetni(tip);
        m_fajl.PosleCitanja(path, true);
        // Read as the seeds: a file saved meanwhile keeps its own and gets this base's changes.
        m_strProcitan = path;
        m_procitani = Otisci(m_niz);
        return 1;
    }
    OCArray<CTipskiLinEnt> procitani;
    const bool procitan = Procitaj(path, tip, procitani);
    if (procitan) m_niz = procitani;
    // One that did not read is set aside: as a file without shapes.
    m_strProcitan = path;
    m_procitani = Otisci(m_niz);
    m_fajl.PosleCitanja(path, procitan);
    return procitan ? 1 : 0;
}

int CBazaTipskihObjekata::Save(ETipskiObjekat tip)
{
    return Save(tip, ImeFajla(tip));
}

int CBazaTipskihObjekata::Save(ETipskiObjekat tip, const CString& path)
{
    if (!JeTip(tip) || !m_fajl.SmeSeSnimiti(path)) return 0;
    const os::CFileLock zakljucan(path);
    // Another process may have saved the file since it was read here.
    OCArray<CTipskiLinEnt> niz = m_niz, uFajlu;
    if (m_strProcitan == path && Procitaj(path, tip, uFajlu) && Otisci(uFajlu) != m_procitani)
        niz = Spojeni(uFajlu, m_procitani, m_niz);
    // Written as a const list: the record's helpers read into one that is not.
    const OCArray<CTipskiLinEnt>& upis = niz;
    int verzija = Verzija, tipFajla = tip;
    CCrcFiler crc;
    crc.open(AFiler::omWrite);
    CZapisPolja::CFilerPisac racun(crc);
    const bool izracunat = Zapis(racun, verzija, tipFajla, upis);
    crc.close();
    if (!izracunat) return 0;

    CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return 0;
    CZapisPolja::CFilerPisac pisac(filer);
    const uint32_t kontrola = crc.GetCRC();
    if (!Zapis(pisac, verzija, tipFajla, upis) || !pisac(kontrola)) return 0; // discarded unclosed
    filer.close();
    if (filer.GetCloseResult() != AFiler::rOk) return 0;
    m_niz = niz;
    m_strProcitan = path;
    m_procitani = Otisci(niz);
    return 1;
}
