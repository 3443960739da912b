#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_MontArm";
// The layout of the 2005 generation.
const int kVerzija2005 = 1;

// Every version holds the current fields from one on.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        return CZapisPolja::Polja(3 - verzija, op, s.m_zajednicki, s.m_bRavnanjePoSredini, s.m_kota,
                                  s.m_formatRazmaka, s.m_formatDuzine, s.m_formatDuzineSerije,
                                  s.m_strObostrano);
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_MontArm& s, int verzija, auto& citac) { return Polja(s, verzija)(citac); };
}
} // namespace

bool CPodaciStilaKote_MontArm::operator==(const CPodaciStilaKote_MontArm& o) const
{
    return m_kota == o.m_kota && m_formatRazmaka == o.m_formatRazmaka && m_formatDuzine == o.m_formatDuzine &&
           m_formatDuzineSerije == o.m_formatDuzineSerije && m_strObostrano == o.m_strObostrano &&
           m_bRavnanjePoSredini == o.m_bRavnanjePoSredini && m_zajednicki == o.m_zajednicki;
}
int CPodaciStilaKote_MontArm::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_MontArm::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_MontArm::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_MontArm::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_MontArm::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_MontArm::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_MontArm::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_MontArm::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
