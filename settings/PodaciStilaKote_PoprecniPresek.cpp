#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_PoprecniPresek";
// The layout of the 2005 generation.
const int kVerzija2005 = 3;

// Versions 3 to 5 hold the current fields from one on; versions 1 and 2 an older order.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        if (verzija >= 3)
            return CZapisPolja::Polja(5 - verzija, op, s.m_zajednicki, s.m_bRavnanjePoSredini, s.m_kota,
                                      s.m_formatDuzine);
        return CZapisPolja::Polja(2 - verzija, op, s.m_formatDuzine.m_bPrikazSimbola, s.m_kota,
                                  UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_PoprecniPresek& s, int verzija, auto& citac)
    {
        if (!Polja(s, verzija)(citac)) return false;
        if (verzija <= 2) s.m_formatDuzine.m_iBrojDecimala = 2;
        return true;
    };
}
} // namespace

bool CPodaciStilaKote_PoprecniPresek::operator==(const CPodaciStilaKote_PoprecniPresek& o) const
{
    return m_kota == o.m_kota && m_formatDuzine == o.m_formatDuzine &&
           m_bRavnanjePoSredini == o.m_bRavnanjePoSredini && m_zajednicki == o.m_zajednicki;
}

int CPodaciStilaKote_PoprecniPresek::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_PoprecniPresek::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_PoprecniPresek::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_PoprecniPresek::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_PoprecniPresek::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_PoprecniPresek::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_PoprecniPresek::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_PoprecniPresek::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
