#include "settings/SkupinePodesavanja.h"
#include "settings/ZajednickiPodaciStila.h"
#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/FileUtil.h"
#include "coresvc/Filer.h"
#include "coresvc/Path.h"

namespace
{
const wchar_t* const kPodklasa = L"CSkupinePodesavanja";

// The common part of a style of the class, or null when the data is of another type.
template <class T> CZajednickiPodaciStilaKote* Zajednicki(CFilerUser* podaci)
{
    T* stil = dynamic_cast<T*>(podaci);
    return stil ? &stil->m_zajednicki : nullptr;
}
} // namespace

CZajednickiPodaciStilaKote* ZajednickiPodaciStila(EKlasaStilaKotiranja klasa, CFilerUser* podaci)
{
    switch (klasa)
    {
    case Sipka:
        return Zajednicki<CPodaciStilaKote_Sipka>(podaci);
    case SerijaUOsnovi:
        return Zajednicki<CPodaciStilaKote_SerijaUOsnovi>(podaci);
    case SerijaUPoduznomPreseku:
        return Zajednicki<CPodaciStilaKote_SerijaUPoduznomPreseku>(podaci);
    case SerijaUPoprecnomPreseku:
        return Zajednicki<CPodaciStilaKote_SerijaUPoprecnomPreseku>(podaci);
    case PoprecniPresek:
        return Zajednicki<CPodaciStilaKote_PoprecniPresek>(podaci);
    case Specifikator:
        return Zajednicki<CPodaciStilaKote_Specifikator>(podaci);
    case Mreza:
        return Zajednicki<CPodaciStilaKote_Mreza>(podaci);
    case SimbolPreseka:
        return Zajednicki<CPodaciStilaKote_SimbolPreseka>(podaci);
    case MontArm:
        return Zajednicki<CPodaciStilaKote_MontArm>(podaci);
    }
    return nullptr;
}

const CZajednickiPodaciStilaKote* ZajednickiPodaciStila(EKlasaStilaKotiranja klasa, const CFilerUser* podaci)
{
    return ZajednickiPodaciStila(klasa, const_cast<CFilerUser*>(podaci));
}

CSkupinePodesavanja::CSkupinePodesavanja()
{
    if (!LoadFile()) m_bFajlNecitljiv = !file_util::SetAsideDamaged(ImeFajla());
}

CSkupinePodesavanja::CSkupinePodesavanja(const CSkupinePodesavanja& other)
    : AAcadFilerUser(), CFilerUser(), m_uTekuceSkupine(other.m_uTekuceSkupine)
{
    m_nizSkupina.Copy(other.m_nizSkupina);
}

CSkupinePodesavanja& CSkupinePodesavanja::operator=(const CSkupinePodesavanja& other)
{
    if (this == &other) return *this;
    m_nizSkupina.Copy(other.m_nizSkupina);
    m_uTekuceSkupine = other.m_uTekuceSkupine;
    return *this;
}

CSkupinePodesavanja::~CSkupinePodesavanja() = default;

int CSkupinePodesavanja::DajSlobodanIndeksBita() const
{
    bool zauzet[gm_cnNajviseSkupina] = {};
    for (const CPodaciSkupinePodesavanja& s : m_nizSkupina)
    {
        if (s.DajIndeksBita() < 0 || s.DajIndeksBita() >= gm_cnNajviseSkupina) AfxThrowInvalidArgException();
        zauzet[s.DajIndeksBita()] = true;
    }
    for (int i = 0; i < gm_cnNajviseSkupina; ++i)
        if (!zauzet[i]) return i;
    return -1;
}

void CSkupinePodesavanja::OsveziTekuciSkupine()
{
    unsigned koriscene = 0;
    for (const CPodaciSkupinePodesavanja& s : m_nizSkupina)
        koriscene |= 1u << (s.DajIndeksBita() & 31);
    m_uTekuceSkupine &= koriscene;
}

unsigned CSkupinePodesavanja::DajMaskuPostojecihSkupina() const
{
    unsigned maska = 0;
    for (const CPodaciSkupinePodesavanja& s : m_nizSkupina)
        if (s.DajIndeksBita() >= 0 && s.DajIndeksBita() < gm_cnNajviseSkupina)
            maska |= 1u << s.DajIndeksBita();
    return maska;
}

void CSkupinePodesavanja::OdbaciSuvishneBitoveSkupina(EKlasaStilaKotiranja klasa, unsigned dozvoljene,
                                                      AConfigList* lista, int i)
{
    if (klasa < Sipka || klasa > MontArm || !lista || i < 0 || i >= lista->Count()) return;
    CZajednickiPodaciStilaKote* z = ZajednickiPodaciStila(klasa, lista->DataW(i));
    if (z && (z->m_uMaskaSkupina & dozvoljene) != z->m_uMaskaSkupina) z->m_uMaskaSkupina &= dozvoljene;
}

CString CSkupinePodesavanja::ImeFajla()
{
    return GetLocalPath() + L"Stavrix7.$grc";
}

int CSkupinePodesavanja::LoadFile()
{
    return LoadFromFile(ImeFajla()) ? 1 : 0;
}

int CSkupinePodesavanja::SaveFile()
{
    if (m_bFajlNecitljiv) return 0;
    return SaveToFile(ImeFajla()) ? 1 : 0;
}

template <class Pisac> bool CSkupinePodesavanja::Upisi(Pisac& pisac) const
{
    if (!pisac(int32_t(m_nizSkupina.GetSize()))) return false;
    for (const CPodaciSkupinePodesavanja& s : m_nizSkupina)
        if (!pisac(int32_t(s.DajIndeksBita())) || !pisac(s.DajNazivSkupine())) return false;
    return pisac(m_uTekuceSkupine);
}

template <class Citac> bool CSkupinePodesavanja::Procitaj(Citac& citac)
{
    int32_t broj = 0;
    auto opsegBroja = UOpsegu(broj, 0, gm_cnNajviseSkupina);
    if (!citac(opsegBroja)) return false;
    CNizSkupinaPodesavanja niz;
    unsigned zauzeti = 0;
    for (int i = 0; i < broj; ++i)
    {
        int32_t indeks = 0;
        CString naziv;
        auto opsegIndeksa = UOpsegu(indeks, 0, gm_cnNajviseSkupina - 1);
        if (!citac(opsegIndeksa) || !citac(naziv)) return false;
        if (zauzeti & (1u << indeks)) return false;
        zauzeti |= 1u << indeks;
        CPodaciSkupinePodesavanja s;
        s.PostaviIndeksBita(indeks);
        s.PostaviNazivSkupine(naziv);
        niz.Add(s);
    }
    uint32_t tekuce = 0;
    if (!citac(tekuce)) return false;
    m_nizSkupina.Copy(niz);
    m_uTekuceSkupine = tekuce;
    return true;
}

int CSkupinePodesavanja::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, [this](auto& pisac) { return Upisi(pisac); });
}

int CSkupinePodesavanja::ToFiler2005(AFiler&) const
{
    return 1;
}

int CSkupinePodesavanja::FromFiler(AFiler& filer)
{
    CZapisPolja::CFilerCitac citac(filer);
    int32_t verzija = 0;
    if (!citac(verzija)) return 0;
    if (verzija != Verzija) return CZapisPolja::OdbijVerziju(verzija, __FILE__, __LINE__);
    return Procitaj(citac) ? 1 : 0;
}

Acad::ErrorStatus CSkupinePodesavanja::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, [this](auto& pisac) { return Upisi(pisac); });
}

Acad::ErrorStatus CSkupinePodesavanja::WriteToDWG2005(AcDbDwgFiler*) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus CSkupinePodesavanja::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& pisac) { return Upisi(pisac); });
}

template <class Citac>
Acad::ErrorStatus CSkupinePodesavanja::IzCrteza(Citac& citac, unsigned short verzija, bool bDwg)
{
    if (citac.Status() != Acad::eOk) return citac.Status();
    if (verzija != kCurrentVersionNumber)
        return bDwg ? CZapisPolja::PrekidVerzije(__FILE__, __LINE__) : Acad::eMakeMeProxy;
    CSkupinePodesavanja procitane(*this);
    bool bIspravno = procitane.Procitaj(citac);
    if (citac.Kraj() != Acad::eOk) return citac.Kraj();
    if (!bIspravno) return Acad::eInvalidInput;
    *this = procitane;
    return Acad::eOk;
}

Acad::ErrorStatus CSkupinePodesavanja::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CZapisPolja::CDwgCitac citac(filer, &verzija);
    return IzCrteza(citac, verzija, true);
}

Acad::ErrorStatus CSkupinePodesavanja::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CZapisPolja::CDxfCitac citac(filer, kPodklasa, &verzija);
    return IzCrteza(citac, verzija, false);
}
