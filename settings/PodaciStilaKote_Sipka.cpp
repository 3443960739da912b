#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_Sipka";
// The layout of the 2005 generation.
const int kVerzija2005 = 5;

// Versions 4 to 8 hold the current fields from one on; versions 1 to 3 an older order.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        if (verzija >= 4)
            return CZapisPolja::Polja(8 - verzija, op, s.m_bNx1UN, s.m_zajednicki, s.m_bRavnanjePoSredini,
                                      s.m_bSpajanjeKota, s.m_kota, s.m_kotaSpirale, s.m_strObostrano,
                                      s.m_formatDuzine);
        return CZapisPolja::Polja(3 - verzija, op, s.m_kotaSpirale, s.m_formatDuzine.m_bPrikazSimbola,
                                  s.m_kota, s.m_strObostrano,
                                  UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_Sipka& s, int verzija, auto& citac)
    {
        const auto medij = std::remove_cvref_t<decltype(citac)>::kMedij;
        if (!Polja(s, verzija)(citac)) return false;
        if (verzija <= 3)
        {
            s.m_formatDuzine.m_iBrojDecimala = 2;
            s.m_bSpajanjeKota = 1;
            s.m_bRavnanjePoSredini = 0;
            if (medij == CZapisPolja::emDxf) s.m_bNx1UN = 1;
        }
        return true;
    };
}
} // namespace

CPodaciStilaKote_Sipka::CPodaciStilaKote_Sipka()
{
    m_kotaSpirale.m_prviFormat.Postavi(ejskSipka, L"");
    m_kotaSpirale.m_drugiFormat.Postavi(ejskSipka, L"%p%a%u%%c%f(t=%e)%c");
}

bool CPodaciStilaKote_Sipka::operator==(const CPodaciStilaKote_Sipka& o) const
{
    return m_kota == o.m_kota && m_kotaSpirale == o.m_kotaSpirale && m_strObostrano == o.m_strObostrano &&
           m_formatDuzine == o.m_formatDuzine && m_bSpajanjeKota == o.m_bSpajanjeKota &&
           m_bRavnanjePoSredini == o.m_bRavnanjePoSredini && m_zajednicki == o.m_zajednicki &&
           m_bNx1UN == o.m_bNx1UN;
}

int CPodaciStilaKote_Sipka::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_Sipka::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_Sipka::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Sipka::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Sipka::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_Sipka::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Sipka::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Sipka::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
