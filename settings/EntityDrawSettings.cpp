/*
 * Supplies the built-in default set, the settings file name and the lookups that tell which
 * dimension line and text belong to a style class. The lookups and the two setters are static and
 * work on the working copy of gEntDrawSett, through getR for reading and getW for changing. A
 * specifier has no dimension line or text of its own, so its class is first mapped from the
 * instance kind and the lookup runs again. Some lines and one text are put together from parts,
 * because their groups hold no complete one.
 */
#include "settings/EntityDrawSettings.h"
#include "settings/UgradjenaPodesavanja.h"
#include "coresvc/Path.h"
#include "host/ColorSettings.h"

template <> CString TConfigSet<CEntityPropertyDataSet>::DefaultFileName(const CEntityPropertyDataSet*)
{
    // No separator is inserted between folder and name, so GetLocalPath has to end with one.
    return GetLocalPath() + L"Stavrix7.$" + L"eds";
}

// Completed on the first call, with the preview colours of the host's background at that time.
template <> const CEntityPropertyDataSet& TConfigSet<CEntityPropertyDataSet>::DefaultDataSet()
{
    static CEntityPropertyDataSet skup;
    static bool bPrimeni = true;
    // The flag is cleared before Primeni runs, so a nested call during the filling would return
    // the set as it stands instead of starting over.
    if (bPrimeni)
    {
        bPrimeni = false;
        AcColorSettings boje;
        // When the host gives no colours the background counts as 0, which is black as a COLORREF.
        COLORREF pozadina = acedGetCurrentColors(&boje) ? boje.dwGfxModelBkColor : 0;
        CUgradjenaPodesavanja::Primeni(skup, pozadina);
    }
    return skup;
}

SETTINGS_API CEntityDrawSettings gEntDrawSett(true);

CEntityDrawSettings::CEntityDrawSettings(bool bAutomatski) : TConfigSet<CEntityPropertyDataSet>(bAutomatski)
{
}

CEntityDrawSettings::~CEntityDrawSettings() = default;

const CEntityPropertyDataSet& CEntityDrawSettings::DajDefaultKonfiguraciju()
{
    return DefaultDataSet();
}

namespace
{
// The class whose settings a specifier of an instance kind takes.
EKlasaStilaKotiranja KlasaSpecifikatora(ETipInstance tip)
{
    // Specifikator is never the answer, so a lookup that calls itself with the result stops after
    // that one further step.
    switch (tip)
    {
    case tiPoprecniPresek:
        return PoprecniPresek;
    case tiKonstSerijaUOsnovi:
    case tiPromSerijaUOsnovi:
        return SerijaUOsnovi;
    case tiKonstSerijaUPoduznomPreseku:
    case tiPromSerijaUPoduznomPreseku:
        return SerijaUPoduznomPreseku;
    case tiKonstSerijaUPoprecnomPreseku:
    case tiPromSerijaUPoprecnomPreseku:
        return SerijaUPoprecnomPreseku;
    case tiMreza:
    case tiMrezaUPreseku:
        return Mreza;
    default:
        return Sipka;
    }
}

// A dimension line without end symbols.
epgKotnaLinija IzvedenaLinija(int boja, double velicinaSimbola)
{
    epgKotnaLinija linija;
    linija.m_nBoja = boja;
    linija.m_dVelicinaSimbola = velicinaSimbola;
    linija.m_nTipSimbola = 0;
    return linija;
}
} // namespace

// Returns a copy, since several classes have no complete line to refer to; later changes of the
// settings do not reach it.
epgKotnaLinija CEntityDrawSettings::GetKotnaLinija(EKlasaStilaKotiranja klasa, ETipInstance tip)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    switch (klasa)
    {
    case SerijaUOsnovi:
        return s.m_SerijaUOsnovi.m_KotnaLinija;
    case SerijaUPoduznomPreseku:
        return s.m_SerijaUPoduznomPreseku.m_KotnaLinija;
    case SerijaUPoprecnomPreseku:
        return s.m_SerijaUPoprecnomPreseku.m_KotnaLinija;
    case PoprecniPresek:
        // This group stores a line colour but no symbol size, so the size is fixed at 1.0.
        return IzvedenaLinija(s.m_PoprecniPresek.m_KotnaLinija.m_nBoja, 1.0);
    case Specifikator:
        // Caught before the general mapping, which would lead to the cross-section case and its
        // size 1.0. With a single-bar symbol size of 2.5 the specifier gets 2.5, in the
        // cross-section colour.
        if (tip == tiPoprecniPresek)
            return IzvedenaLinija(s.m_PoprecniPresek.m_KotnaLinija.m_nBoja,
                                  s.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola);
        return GetKotnaLinija(KlasaSpecifikatora(tip), tip);
    case Mreza:
        return s.m_Mreza.m_KotnaLinija;
    case SimbolPreseka:
        return IzvedenaLinija(s.m_SimbolPreseka.m_Odrediste.m_nBojaLinije,
                              s.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola);
    case MontArm:
        return IzvedenaLinija(s.m_MontArm.m_LinijaSerije.m_nBoja,
                              s.m_MontArm.m_LinijaSerije.m_dVelicinaSimbola);
    default:
        return s.m_Sipka.m_KotnaLinija;
    }
}

// Except for section symbols, the result refers into the working copy and shows later changes to
// it; a caller that needs a fixed state has to copy it.
const epgTekstKote& CEntityDrawSettings::GetTekstKote(EKlasaStilaKotiranja klasa, ETipInstance tip)
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    switch (klasa)
    {
    case SerijaUOsnovi:
        return s.m_SerijaUOsnovi.m_TekstKote;
    case SerijaUPoduznomPreseku:
        return s.m_SerijaUPoduznomPreseku.m_TekstKote;
    case SerijaUPoprecnomPreseku:
        return s.m_SerijaUPoprecnomPreseku.m_TekstKote;
    case PoprecniPresek:
        return s.m_PoprecniPresek.m_TekstKote;
    case Specifikator:
        return GetTekstKote(KlasaSpecifikatora(tip), tip);
    case Mreza:
        return s.m_Mreza.m_TekstKote;
    case SimbolPreseka:
    {
        // The symbol has a single font here, so position and dimension share it. A reference kept
        // from an earlier call shows the values of the latest one.
        static epgTekstKote tekst;
        tekst.m_FontPozicije = s.m_SimbolPreseka.m_Odrediste.m_Font;
        tekst.m_FontKote = s.m_SimbolPreseka.m_Odrediste.m_Font;
        tekst.m_eTipSimbola = epgTekstKote::etsBezSimbola;
        tekst.m_nBojaSimbola = 7;
        // Both fonts have the same height, so VisinaKote gives 1.2 times that height: a font of
        // 2.5 yields 3.0.
        tekst.m_dRelVelicinaSimbola = 1.2;
        return tekst;
    }
    case MontArm:
        return s.m_MontArm.m_TekstKote;
    default:
        return s.m_Sipka.m_TekstKote;
    }
}

void CEntityDrawSettings::PostaviSveFontove(const epgFont& font)
{
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    // The list is kept by hand: a text group added to the sets keeps its old font until it is
    // entered here.
    epgFont* fontovi[] = {
        &s.m_Sipka.m_TekstKote.m_FontPozicije,
        &s.m_Sipka.m_TekstKote.m_FontKote,
        &s.m_Sipka.m_Specifikator.m_Font,
        &s.m_SerijaUOsnovi.m_TekstKote.m_FontPozicije,
        &s.m_SerijaUOsnovi.m_TekstKote.m_FontKote,
        &s.m_SerijaUPoduznomPreseku.m_TekstKote.m_FontPozicije,
        &s.m_SerijaUPoduznomPreseku.m_TekstKote.m_FontKote,
        &s.m_SerijaUPoprecnomPreseku.m_TekstKote.m_FontPozicije,
        &s.m_SerijaUPoprecnomPreseku.m_TekstKote.m_FontKote,
        &s.m_PoprecniPresek.m_TekstKote.m_FontPozicije,
        &s.m_PoprecniPresek.m_TekstKote.m_FontKote,
        &s.m_Mreza.m_TekstKote.m_FontPozicije,
        &s.m_Mreza.m_TekstKote.m_FontKote,
        &s.m_SimbolPreseka.m_Izvoriste.m_Font,
        &s.m_SimbolPreseka.m_Odrediste.m_Font,
        &s.m_MontArm.m_TekstKote.m_FontPozicije,
        &s.m_MontArm.m_TekstKote.m_FontKote,
    };
    // The whole group is assigned, so colour, height, width factor and the style flags change
    // together with the font name.
    for (epgFont* f : fontovi)
        *f = font;
}

void CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(
    epgFormatPozicije::EDodatnaOznaka nacin, int sveSipke)
{
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    // The two cases exclude each other: zero changes meshes alone, any other value leaves meshes
    // untouched. Setting both takes two calls.
    if (!sveSipke)
    {
        s.m_Mreza.m_TekstKote.m_FormatPozicije.m_eDodatnaOznaka = nacin;
        return;
    }
    for (epgTekstKote* tekst :
         {&s.m_Sipka.m_TekstKote, &s.m_SerijaUOsnovi.m_TekstKote, &s.m_SerijaUPoduznomPreseku.m_TekstKote,
          &s.m_SerijaUPoprecnomPreseku.m_TekstKote, &s.m_PoprecniPresek.m_TekstKote,
          &s.m_MontArm.m_TekstKote})
        tekst->m_FormatPozicije.m_eDodatnaOznaka = nacin;
}
