/*
 * Chooses the interpreter for a label language or for a dimension style class, and holds the text
 * helpers that the interpreters share. The class overload of Factory only translates its arguments
 * into a language and leaves the creation to the language overload. DajRed calls the virtual walk
 * of the concrete interpreter and joins the pieces. The helpers keep no state: each builds its
 * text from its arguments alone, and an empty text is a valid result.
 */
#include "settings/TumacJezikaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecMrezeUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"

#include <cmath>

namespace
{
// Spacings within this of each other are one spacing; spacings not above it are left out.
const double kTolerancijaRazmaka = 0.0001;

// Keeps the low 16 bits of the argument, so 0x103B1 gives the same character as 0x03B1.
wchar_t Znak(uint32_t argument)
{
    return (wchar_t)(uint16_t)argument;
}
} // namespace

ATumacJezikaKote* ATumacJezikaKote::Factory(EJezikStilaKote jezik)
{
    switch (jezik)
    {
    case ejskSipka:
        return new CTumacJezikaKote_Sipka;
    case ejskSerija:
        return new CTumacJezikaKote_Serija;
    case ejskPoprecniPresek:
        return new CTumacJezikaKote_PoprecniPresek;
    case ejskSpecifikatorSipka:
        return new CTumacJezikaKote_SpecifikatorSipka;
    case ejskSpecifikatorSerija:
        return new CTumacJezikaKote_SpecifikatorSerija;
    case ejskMreza:
        return new CTumacJezikaKote_Mreza;
    case ejskMrezaUPoprecnomPreseku:
        return new CTumacJezikaKote_MrezaUPoprecnomPreseku;
    case ejskSimbolPresekaIzvoriste:
        return new CTumacJezikaKote_SimbolPresekaIzvoriste;
    case ejskSimbolPresekaOdrediste:
        return new CTumacJezikaKote_SimbolPresekaOdrediste;
    case ejskMontArm:
        return new CTumacJezikaKote_MontArm;
    case ejskSpecMrezeUPoprecnomPreseku:
        return new CTumacJezikaKote_SpecMrezeUPoprecnomPreseku;
    default:
        return nullptr;
    }
}

// podrazred counts only for specifiers, meshes and section symbols; the other classes ignore it.
ATumacJezikaKote* ATumacJezikaKote::Factory(EKlasaStilaKotiranja klasa, int podrazred)
{
    switch (klasa)
    {
    case Sipka:
        return Factory(ejskSipka);
    // The three views of a series share one language, so one template serves them all.
    case SerijaUOsnovi:
    case SerijaUPoduznomPreseku:
    case SerijaUPoprecnomPreseku:
        return Factory(ejskSerija);
    case PoprecniPresek:
        return Factory(ejskPoprecniPresek);
    case Specifikator:
        switch (podrazred)
        {
        case 0:
            return Factory(ejskSpecifikatorSipka);
        case 1:
            return Factory(ejskSpecifikatorSerija);
        case 2:
            return Factory(ejskSpecMrezeUPoprecnomPreseku);
        default:
            return nullptr;
        }
    case Mreza:
        if (podrazred == 0) return Factory(ejskMreza);
        return podrazred == 1 ? Factory(ejskMrezaUPoprecnomPreseku) : nullptr;
    case SimbolPreseka:
        // Unlike the mesh and specifier cases, no subclass is refused here: 0 is the place of the
        // cut, every other value the drawn section.
        return Factory(podrazred == 0 ? ejskSimbolPresekaIzvoriste : ejskSimbolPresekaOdrediste);
    case MontArm:
        return Factory(ejskMontArm);
    default:
        return nullptr;
    }
}

// The marks of the pieces are lost in the joined line. A caller that must tell position numbers
// from other text needs DajNizOznacenihTekstova instead.
CString ATumacJezikaKote::DajRed(const CFormatTekstaKote& format, const CDokument* dokument) const
{
    OCArray<COznaceniTekst> niz;
    CString red;
    if (DajNizOznacenihTekstova(format, niz, dokument))
        for (int i = 0; i < niz.GetSize(); ++i)
            red += niz[i].m_sTekst;
    return red;
}

CString ATumacJezikaKote::Broj(int broj)
{
    CString tekst;
    if (broj >= 1) tekst.Format(L"%d", broj);
    return tekst;
}

CString ATumacJezikaKote::Obostrano(const CString& oznaka)
{
    return oznaka.IsEmpty() ? CString(L"\u00b1") : oznaka;
}

// The letter becomes a CString before the joining; adding a bare character to the literal would
// move the pointer instead of appending.
CString ATumacJezikaKote::GrckoSlovo(uint32_t slovo)
{
    return L"#g" + CString(Znak(slovo)) + L"#g";
}

CString ATumacJezikaKote::SpecZnak(uint32_t slovo)
{
    return L"%%" + CString(Znak(slovo));
}

CString ATumacJezikaKote::Ukupno(int ukupno, int brojOplata)
{
    CString tekst;
    // Multiplied as unsigned because signed overflow is undefined; the product wraps at 32 bits,
    // so 65536 x 65536 gives 0 and an empty text.
    int proizvod = (int)((uint32_t)ukupno * (uint32_t)brojOplata);
    if (proizvod != 0) tekst.Format(L"%d", proizvod);
    return tekst;
}

CString ATumacJezikaKote::UkupnoSaFaktorom(int ukupno, int brojOplata)
{
    CString tekst;
    // The same wrapped product as in Ukupno, so both total codes are empty for the same input.
    if ((uint32_t)ukupno * (uint32_t)brojOplata == 0) return tekst;
    if (brojOplata == 1)
        tekst.Format(L"%d", ukupno);
    else
        tekst.Format(L"%dx%d", brojOplata, ukupno);
    return tekst;
}

CString ATumacJezikaKote::VrednostIliTilda(double vrednost, const CFormatJedinice& format)
{
    // The exact comparison is meant for the stored marker -1, which a double holds exactly; -1.5
    // would be formatted as a number.
    return vrednost == -1 ? CString(L"~") : format.Formatiraj(vrednost);
}

// With two or more spacings, those not above the tolerance are dropped and the rest become one if
// all agree: 10, 0, 10 gives 10. Otherwise repeats stay in their order: 10, 15, 10 gives three
// entries.
CString ATumacJezikaKote::ListaRazmaka(const OCArray<double>& razmaci, const CFormatJedinice& format,
                                       const CString& separator)
{
    OCArray<double> lista;
    // A single spacing is taken unfiltered, so a lone 0 is still written.
    if (razmaci.GetSize() < 2)
        lista = razmaci;
    else
    {
        for (double r : razmaci)
            if (r > kTolerancijaRazmaka) lista.Add(r);
        bool isti = true;
        // Compared with the first spacing, not the previous one, so small steps cannot add up: 10,
        // 10.00008, 10.00016 are not one spacing. An empty list never reaches lista[0].
        for (double r : lista)
            isti = isti && std::fabs(r - lista[0]) <= kTolerancijaRazmaka;
        if (isti && lista.GetSize() > 1) lista.SetSize(1);
    }
    // A copy, since the last spacing still needs the caller's format with its symbol setting.
    CFormatJedinice bezSimbola = format;
    bezSimbola.m_bPrikazSimbola = 0;
    CString tekst;
    for (int i = 0; i < lista.GetSize(); ++i)
        tekst += i + 1 < lista.GetSize() ? bezSimbola.Formatiraj(lista[i]) + separator
                                         : format.Formatiraj(lista[i]);
    return tekst;
}
