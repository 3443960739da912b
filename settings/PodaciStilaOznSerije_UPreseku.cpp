#include "settings/PodaciStilaOznSerije_UPreseku.h"
#include "settings/ZapisPolja.h"

namespace
{
using CPodaci = CPodaciStilaOznSerije_UPreseku;

const wchar_t kPodklasa[] = L"CPodaciStilaOznSerije_UPreseku";

// Each version holds the fields from this one on.
int PrvoPolje(int verzija)
{
    static const int kPrvo[] = {4, 2, 1, 0};
    return kPrvo[verzija - 1];
}

auto Polja(auto& p, int verzija)
{
    return [&p, verzija](auto& op)
    {
        return CZapisPolja::Polja(PrvoPolje(verzija), op, p.m_bKotnaLinija, p.m_bAutomatskaMedjukota,
                                  p.m_bPovezanaMedjukota, p.m_bJednostranaRibljaKost, p.m_nSimbolSipke,
                                  p.m_bPovezanaKota, p.m_nMedjukota, p.m_nRibljaKost);
    };
}

// What the medium sets around the fields of a version.
auto Citanje()
{
    return [](CPodaci& p, int verzija, auto& citac)
    {
        const auto medij = std::remove_cvref_t<decltype(citac)>::kMedij;
        if (medij != CZapisPolja::emDxf) p.m_bAutomatskaMedjukota = 0;
        p.m_bKotnaLinija = 1;
        if (!Polja(p, verzija)(citac)) return false;
        if (medij == CZapisPolja::emFiler && verzija == 1)
        {
            p.m_bPovezanaMedjukota = 0;
            p.m_bJednostranaRibljaKost = 1;
        }
        return true;
    };
}
} // namespace

bool CPodaciStilaOznSerije_UPreseku::operator==(const CPodaciStilaOznSerije_UPreseku& o) const
{
    return m_nSimbolSipke == o.m_nSimbolSipke && m_bPovezanaKota == o.m_bPovezanaKota &&
           m_nMedjukota == o.m_nMedjukota &&
           (m_nMedjukota == 0 || (m_bPovezanaMedjukota == o.m_bPovezanaMedjukota &&
                                  m_bAutomatskaMedjukota == o.m_bAutomatskaMedjukota)) &&
           m_nRibljaKost == o.m_nRibljaKost &&
           (m_nRibljaKost == 0 || m_bJednostranaRibljaKost == o.m_bJednostranaRibljaKost) &&
           m_bKotnaLinija == o.m_bKotnaLinija;
}

int CPodaciStilaOznSerije_UPreseku::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaOznSerije_UPreseku::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, 2, Polja(*this, 2));
}

int CPodaciStilaOznSerije_UPreseku::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaOznSerije_UPreseku::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UPreseku::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, 2, Polja(*this, 2));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UPreseku::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaOznSerije_UPreseku::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaOznSerije_UPreseku::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
