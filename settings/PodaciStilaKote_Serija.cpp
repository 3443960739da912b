#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/ZapisPolja.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_Serija";
// The layout of the 2005 generation.
const int kVerzija2005 = 3;
// The version of the part that the styles with series marks add.
const int kVerzijaOznake = 1;

// Versions 3 to 5 hold the current fields from one on; versions 1 and 2 an older order.
auto Polja(auto& s, int verzija)
{
    return [&s, verzija](auto& op)
    {
        if (verzija >= 3)
            return CZapisPolja::Polja(5 - verzija, op, s.m_zajednicki, s.m_bRavnanjePoSredini,
                                      s.m_kotaBezMedjukote, s.m_kotaSaMedjukotom, s.m_medjukota,
                                      s.m_formatRazmaka, s.m_formatDuzine, s.m_strObostrano);
        return CZapisPolja::Polja(
            verzija == 1 ? 2 : 0, op, s.m_formatRazmaka.m_bPrikazSimbola, s.m_formatDuzine.m_bPrikazSimbola,
            s.m_kotaBezMedjukote, s.m_kotaSaMedjukotom, s.m_medjukota,
            UOpsegu(s.m_formatRazmaka.m_eJedinica, eLength_m, eLength_in), s.m_strObostrano,
            UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
    };
}

auto Citanje()
{
    return [](CPodaciStilaKote_Serija& s, int verzija, auto& citac)
    {
        if (!Polja(s, verzija)(citac)) return false;
        if (verzija <= 2)
        {
            s.m_formatRazmaka.m_iBrojDecimala = 2;
            s.m_formatDuzine.m_iBrojDecimala = 2;
        }
        return true;
    };
}

// The marks of a style, after their own version.
auto Oznake(auto& stil)
{
    return [&stil](auto& op) { return op(stil.m_stilOznake); };
}

auto CitanjeOznaka()
{
    return [](auto& oznake, int, auto& citac) { return citac(oznake); };
}
} // namespace

bool CPodaciStilaKote_Serija::operator==(const CPodaciStilaKote_Serija& o) const
{
    return m_kotaBezMedjukote == o.m_kotaBezMedjukote && m_kotaSaMedjukotom == o.m_kotaSaMedjukotom &&
           m_medjukota == o.m_medjukota && m_formatRazmaka == o.m_formatRazmaka &&
           m_formatDuzine == o.m_formatDuzine && m_strObostrano == o.m_strObostrano &&
           m_bRavnanjePoSredini == o.m_bRavnanjePoSredini && m_zajednicki == o.m_zajednicki;
}

// Derived styles call these members by their qualified names, so that they write and read
// only this part.

int CPodaciStilaKote_Serija::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return CPodaciStilaKote_Serija::ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this, Verzija));
}

int CPodaciStilaKote_Serija::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija2005, Polja(*this, kVerzija2005), true);
}

int CPodaciStilaKote_Serija::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(filer, *this, Verzija, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return CPodaciStilaKote_Serija::WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kVerzija2005, Polja(*this, kVerzija2005));
}

Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, Citanje(), __FILE__, __LINE__);
}

Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber, Polja(*this, kCurrentVersionNumber));
}

Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber, Citanje());
}

template <class TStil> int CPodaciStilaKote_Serija::ToFilerStila(const TStil& stil, AFiler& filer, bool u2005)
{
    int osnova = u2005 ? stil.CPodaciStilaKote_Serija::ToFiler2005(filer)
                       : stil.CPodaciStilaKote_Serija::ToFiler(filer);
    return osnova && CZapisPolja::UFiler(filer, kVerzijaOznake, Oznake(stil), u2005);
}

template <class TStil> int CPodaciStilaKote_Serija::FromFilerStila(TStil& stil, AFiler& filer)
{
    TStil procitan(stil);
    if (!procitan.CPodaciStilaKote_Serija::FromFiler(filer) ||
        !CZapisPolja::IzFilera(filer, procitan.m_stilOznake, kVerzijaOznake, CitanjeOznaka(), __FILE__,
                               __LINE__))
        return 0;
    stil = procitan;
    return 1;
}

template <class TStil>
Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDWGStila(const TStil& stil, AcDbDwgFiler* filer)
{
    Acad::ErrorStatus es = stil.CPodaciStilaKote_Serija::WriteToDWG(filer);
    if (es != Acad::eOk) return es;
    return CZapisPolja::UDwg(filer, kVerzijaOznake, Oznake(stil));
}

template <class TStil>
Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDWGStila(TStil& stil, AcDbDwgFiler* filer)
{
    TStil procitan(stil);
    Acad::ErrorStatus es = procitan.CPodaciStilaKote_Serija::ReadFromDWG(filer);
    if (es == Acad::eOk)
        es = CZapisPolja::IzDwg(filer, procitan.m_stilOznake, kVerzijaOznake, CitanjeOznaka(), __FILE__,
                                __LINE__);
    if (es == Acad::eOk) stil = procitan;
    return es;
}

template <class TStil>
Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDXFStila(const TStil& stil, AcDbDxfFiler* filer,
                                                           const wchar_t* podklasa)
{
    Acad::ErrorStatus es = stil.CPodaciStilaKote_Serija::WriteToDXF(filer);
    if (es != Acad::eOk) return es;
    return CZapisPolja::UDxf(filer, podklasa, kVerzijaOznake, Oznake(stil));
}

template <class TStil>
Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDXFStila(TStil& stil, AcDbDxfFiler* filer,
                                                            const wchar_t* podklasa)
{
    TStil procitan(stil);
    Acad::ErrorStatus es = procitan.CPodaciStilaKote_Serija::ReadFromDXF(filer);
    if (es == Acad::eOk)
        es = CZapisPolja::IzDxf(filer, podklasa, procitan.m_stilOznake, kVerzijaOznake, CitanjeOznaka());
    if (es == Acad::eOk) stil = procitan;
    return es;
}

// The two styles with series marks.
#define STV_STIL_SA_OZNAKAMA(TStil)                                                                          \
    template int CPodaciStilaKote_Serija::ToFilerStila(const TStil&, AFiler&, bool);                         \
    template int CPodaciStilaKote_Serija::FromFilerStila(TStil&, AFiler&);                                   \
    template Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDWGStila(const TStil&, AcDbDwgFiler*);        \
    template Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDWGStila(TStil&, AcDbDwgFiler*);             \
    template Acad::ErrorStatus CPodaciStilaKote_Serija::WriteToDXFStila(const TStil&, AcDbDxfFiler*,         \
                                                                        const wchar_t*);                     \
    template Acad::ErrorStatus CPodaciStilaKote_Serija::ReadFromDXFStila(TStil&, AcDbDxfFiler*,              \
                                                                         const wchar_t*);
STV_STIL_SA_OZNAKAMA(CPodaciStilaKote_SerijaUOsnovi)
STV_STIL_SA_OZNAKAMA(CPodaciStilaKote_SerijaUPreseku)
