#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_Mreza";
// The layout of the 2005 generation.
const int kVerzija2005 = 6;

// Older records keep the switches as separate values: bits 0 to 3.
struct SBitovi
{
    int b[4] = {};

    explicit SBitovi(const CPodaciStilaKote_Mreza& s)
        : b{s.DajJeLiZajednicka(), s.DajJeLiPojedinacna(), s.DajJeLiZajednickaDijag(),
            s.DajJeLiRavnanjePoSredini()}
    {
    }
    void U(CPodaciStilaKote_Mreza& s) const
    {
        s.PostaviJeLiZajednicka(b[0]);
        s.PostaviJeLiPojedinacna(b[1]);
        s.PostaviJeLiZajednickaDijag(b[2]);
        s.PostaviJeLiRavnanjePoSredini(b[3]);
    }
};

// Version 9 holds the whole switch word; versions 3 to 8 the current fields from one on, with
// the position-number record of version 4 thrown away; versions 1 and 2 an older order.
auto Polja(auto& s, int verzija, SBitovi& bitovi)
{
    return [&s, verzija, &bitovi](auto& op)
    {
        if (verzija == 9)
            return CZapisPolja::Polja(0, op, s.m_uZastavice, s.m_zajednicki, s.m_zajednickaKota,
                                      s.m_posebnaKota, s.m_kotaUPreseku, s.m_formatDuzine, s.m_strObostrano);
        if (verzija >= 3)
        {
            if constexpr (requires { std::remove_cvref_t<decltype(op)>::kMedij; })
            {
                CFormatPozicijeMrezeSK odbaceni;
                if (verzija == 4 && !op(odbaceni)) return false;
            }
            return CZapisPolja::Polja(verzija >= 5 ? 8 - verzija : 3, op, s.m_zajednicki, bitovi.b[3],
                                      bitovi.b[2], s.m_zajednickaKota, s.m_posebnaKota, s.m_kotaUPreseku,
                                      s.m_formatDuzine, s.m_strObostrano, bitovi.b[0], bitovi.b[1]);
        }
        return CZapisPolja::Polja(2 - verzija, op, s.m_formatDuzine.m_bPrikazSimbola, s.m_zajednickaKota,
                                  s.m_posebnaKota, s.m_kotaUPreseku,
                                  UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in),
                                  s.m_strObostrano, bitovi.b[0], bitovi.b[1]);
    };
}

// Writers take the separate switches from the accessors.
auto Pisanje(const CPodaciStilaKote_Mreza& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        SBitovi bitovi(s);
        return Polja(s, verzija, bitovi)(op);
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_Mreza& s, int verzija, auto& citac)
    {
        s.m_uZastavice = 0;
        SBitovi bitovi(s);
        if (!Polja(s, verzija, bitovi)(citac)) return false;
        if (verzija < 9) bitovi.U(s);
        if (verzija <= 2) s.m_formatDuzine.m_iBrojDecimala = 2;
        return true;
    };
}
} // namespace

bool CPodaciStilaKote_Mreza::operator==(const CPodaciStilaKote_Mreza& o) const
{
    return m_zajednickaKota == o.m_zajednickaKota && m_posebnaKota == o.m_posebnaKota &&
           m_kotaUPreseku == o.m_kotaUPreseku && m_formatDuzine == o.m_formatDuzine &&
           m_strObostrano == o.m_strObostrano && m_zajednicki == o.m_zajednicki &&
           m_uZastavice == o.m_uZastavice;
}

int CPodaciStilaKote_Mreza::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Pisanje(*this, Verzija));
}

int CPodaciStilaKote_Mreza::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Pisanje(*this, kVerzija2005), true);
}

int CPodaciStilaKote_Mreza::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Mreza::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Pisanje(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Mreza::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Pisanje(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_Mreza::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Mreza::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Pisanje(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Mreza::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}
