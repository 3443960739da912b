#include "entitystore/BazaTipskihObjekata.h"
#include "coresvc/CrcFiler.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/Path.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"
#include "os/Files.h"

#include <initializer_list>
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
        return 1;
    }
    OCArray<CTipskiLinEnt> procitani;
    const bool procitan = Procitaj(path, tip, procitani);
    if (procitan) m_niz = procitani;
    m_fajl.PosleCitanja(path, procitan);
    return procitan ? 1 : 0;
}

int CBazaTipskihObjekata::Save(ETipskiObjekat tip) const
{
    return Save(tip, ImeFajla(tip));
}

int CBazaTipskihObjekata::Save(ETipskiObjekat tip, const CString& path) const
{
    if (!JeTip(tip) || !m_fajl.SmeSeSnimiti(path)) return 0;
    int verzija = Verzija, tipFajla = tip;
    CCrcFiler crc;
    crc.open(AFiler::omWrite);
    CZapisPolja::CFilerPisac racun(crc);
    const bool izracunat = Zapis(racun, verzija, tipFajla, m_niz);
    crc.close();
    if (!izracunat) return 0;

    CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return 0;
    CZapisPolja::CFilerPisac pisac(filer);
    const uint32_t kontrola = crc.GetCRC();
    if (!Zapis(pisac, verzija, tipFajla, m_niz) || !pisac(kontrola)) return 0; // discarded unclosed
    filer.close();
    return filer.GetCloseResult() == AFiler::rOk ? 1 : 0;
}
