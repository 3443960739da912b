#include "settings/PodaciStilaOznSerije_UOsnovi.h"
#include "settings/ZapisPolja.h"

namespace
{
using CPodaci = CPodaciStilaOznSerije_UOsnovi;

const wchar_t kPodklasa[] = L"CPodaciStilaOznSerije_UOsnovi";

// Each version holds the fields from this one on.
int PrvoPolje(int verzija)
{
    static const int kPrvo[] = {6, 5, 3, 2, 1, 0};
    return kPrvo[verzija - 1];
}

auto Polja(auto& p, int verzija)
{
    return [&p, verzija](auto& op)
    {
        return CZapisPolja::Polja(
            PrvoPolje(verzija), op, p.m_bAutomatskaMedjukota, p.m_nRetko, p.m_bRibljaKostUPunomPrikazu,
            p.m_bSimbolNaKrajevima, p.m_bSimbolNaGranicamaSegmenta, p.m_bPovezanaMedjukota,
            p.m_bSimbolUnutarSerije, p.m_bPovezanaKota, p.m_nMedjukota, p.m_nRibljaKost);
    };
}

// What the medium sets around the fields of a version.
auto Citanje()
{
    return [](CPodaci& p, int verzija, auto& citac)
    {
        const auto medij = std::remove_cvref_t<decltype(citac)>::kMedij;
        p.m_bAutomatskaMedjukota = 0;
        p.m_bSimbolNaGranicamaSegmenta = 0;
        p.m_bSimbolNaKrajevima = 0;
        p.m_nRetko = 1;
        if (!Polja(p, verzija)(citac)) return false;
        if (medij == CZapisPolja::emFiler && verzija == 1) p.m_bPovezanaMedjukota = 0;
        if (medij != CZapisPolja::emDxf && verzija >= 4) p.m_bRibljaKostUPunomPrikazu = 1;
        return true;
    };
}
} // namespace

bool CPodaciStilaOznSerije_UOsnovi::operator==(const CPodaciStilaOznSerije_UOsnovi& o) const
{
    return m_bSimbolUnutarSerije == o.m_bSimbolUnutarSerije &&
           m_bSimbolNaKrajevima == o.m_bSimbolNaKrajevima &&
           m_bSimbolNaGranicamaSegmenta == o.m_bSimbolNaGranicamaSegmenta &&
           m_bRibljaKostUPunomPrikazu == o.m_bRibljaKostUPunomPrikazu &&
           m_bPovezanaKota == o.m_bPovezanaKota && m_nMedjukota == o.m_nMedjukota &&
           (m_nMedjukota == 0 || (m_bPovezanaMedjukota == o.m_bPovezanaMedjukota &&
                                  m_bAutomatskaMedjukota == o.m_bAutomatskaMedjukota)) &&
           m_nRibljaKost == o.m_nRibljaKost && m_nRetko == o.m_nRetko;
}

int CPodaciStilaOznSerije_UOsnovi::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaOznSerije_UOsnovi::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, 2, Polja(*this, 2));
}

int CPodaciStilaOznSerije_UOsnovi::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaOznSerije_UOsnovi::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UOsnovi::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, 2, Polja(*this, 2));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UOsnovi::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaOznSerije_UOsnovi::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UOsnovi::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
