#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_SimbolPreseka";
// The layout of the 2005 generation.
const int kVerzija2005 = 1;

// Version 1 lacks the common part.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        return CZapisPolja::Polja(2 - verzija, op, s.m_zajednicki, s.m_oznakaIzvorista,
                                  UOpsegu(s.m_iPolozaj, CPodaciStilaKote_SimbolPreseka::epIspred,
                                          CPodaciStilaKote_SimbolPreseka::epUnutra),
                                  s.m_oznakaOdredista, s.m_bPrikazSeparatora);
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_SimbolPreseka& s, int verzija, auto& citac)
    { return Polja(s, verzija)(citac); };
}
} // namespace

bool CPodaciStilaKote_SimbolPreseka::operator==(const CPodaciStilaKote_SimbolPreseka& o) const
{
    return m_oznakaIzvorista == o.m_oznakaIzvorista && m_iPolozaj == o.m_iPolozaj &&
           m_oznakaOdredista == o.m_oznakaOdredista && m_bPrikazSeparatora == o.m_bPrikazSeparatora &&
           m_zajednicki == o.m_zajednicki;
}
int CPodaciStilaKote_SimbolPreseka::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_SimbolPreseka::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_SimbolPreseka::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_SimbolPreseka::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_SimbolPreseka::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_SimbolPreseka::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_SimbolPreseka::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_SimbolPreseka::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
