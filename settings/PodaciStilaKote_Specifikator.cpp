#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/ZapisPolja.h"
#include "coresvc/Assert.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_Specifikator";
// The layout of the 2005 generation.
const int kVerzija2005 = 4;

// Versions 3 to 7 hold the current fields from one on (version 3 from the bar label); versions
// 1 and 2 an older order.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        if (verzija >= 3)
            return CZapisPolja::Polja(verzija == 3 ? 6 : 7 - verzija, op, s.m_zajednicki,
                                      s.m_bDuzineSegmenata, s.m_kotaMrezeUPreseku, s.m_kotaSpirale,
                                      s.m_formatSegmenata, s.m_strObostrano, s.m_kotaSipke, s.m_kotaSerije,
                                      s.m_formatRazmaka, s.m_formatDuzine);
        return CZapisPolja::Polja(2 * (2 - verzija), op, s.m_formatRazmaka.m_bPrikazSimbola,
                                  s.m_formatDuzine.m_bPrikazSimbola, s.m_kotaSipke, s.m_kotaSerije,
                                  UOpsegu(s.m_formatRazmaka.m_eJedinica, eLength_m, eLength_in),
                                  UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_Specifikator& s, int verzija, auto& citac)
    {
        const auto medij = std::remove_cvref_t<decltype(citac)>::kMedij;
        if (medij == CZapisPolja::emFiler) s.m_bDuzineSegmenata = 1;
        if (!Polja(s, verzija)(citac)) return false;
        if (verzija <= 2)
        {
            s.m_formatRazmaka.m_iBrojDecimala = 2;
            s.m_formatDuzine.m_iBrojDecimala = 2;
            s.m_formatSegmenata.m_iBrojDecimala = 2;
        }
        return true;
    };
}
} // namespace

CPodaciStilaKote_Specifikator::CPodaciStilaKote_Specifikator()
{
    bool bUspeo =
        m_kotaMrezeUPreseku.m_prviFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"%p %f L=%L B=%B") &&
        m_kotaMrezeUPreseku.m_drugiFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"");
    S4_ASSERT(bUspeo);
}

bool CPodaciStilaKote_Specifikator::operator==(const CPodaciStilaKote_Specifikator& o) const
{
    return m_kotaSipke == o.m_kotaSipke && m_kotaSpirale == o.m_kotaSpirale &&
           m_kotaSerije == o.m_kotaSerije && m_kotaMrezeUPreseku == o.m_kotaMrezeUPreseku &&
           m_formatRazmaka == o.m_formatRazmaka && m_formatDuzine == o.m_formatDuzine &&
           m_formatSegmenata == o.m_formatSegmenata && m_bDuzineSegmenata == o.m_bDuzineSegmenata &&
           m_strObostrano == o.m_strObostrano && m_zajednicki == o.m_zajednicki;
}

int CPodaciStilaKote_Specifikator::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_Specifikator::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_Specifikator::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Specifikator::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Specifikator::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_Specifikator::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Specifikator::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Specifikator::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
