/*
 * Fills a set of entity drawing properties with fixed colours, sizes and number symbols, and picks
 * preview colours that stay visible on the given background. Primeni builds one dimension line and
 * one text as templates, copies them into the groups and then adjusts single copies, so an
 * adjustment has to follow its copy. It ends with the dialog colours, chosen through SlicneBoje.
 * Fields not assigned here keep what the set already held, which is why it should arrive
 * default-constructed.
 */
#include "settings/UgradjenaPodesavanja.h"

#include <cstdlib>
#include <utility>

namespace
{
const int kPragSlicnosti = 16;

// COLORREF holds red in the lowest byte, green at shift 8 and blue at shift 16, so 0x0000FF is red
// here.
int Kanal(COLORREF boja, int pomak)
{
    return (int)((boja >> pomak) & 0xFF);
}

int Srednja(COLORREF boja)
{
    return (Kanal(boja, 0) + Kanal(boja, 8) + Kanal(boja, 16)) / 3;
}

// The first colour, or the second when the first is like the background.
int Izaberi(COLORREF pozadina, COLORREF obicna, COLORREF zamena)
{
    return (int)(CUgradjenaPodesavanja::SlicneBoje(obicna, pozadina) ? zamena : obicna);
}
} // namespace

bool CUgradjenaPodesavanja::SlicneBoje(COLORREF prva, COLORREF druga)
{
    // Close means alone don't make colours alike: red 0x0000FF and blue 0xFF0000 both average 85,
    // yet their channels differ by 510 / 3 = 170, so the second test rejects them.
    if (std::abs(Srednja(prva) - Srednja(druga)) > kPragSlicnosti) return false;
    int razlika = 0;
    for (int pomak : {0, 8, 16})
        razlika += std::abs(Kanal(prva, pomak) - Kanal(druga, pomak));
    // Integer division widens the limit slightly: a channel sum of 50 gives 16 and passes, 51
    // gives 17 and fails.
    return razlika / 3 <= kPragSlicnosti;
}

void CUgradjenaPodesavanja::IzaberiBojeDijaloga(CEntPrDataSet_Dijalog& dijalog, COLORREF pozadina)
{
    // The two colours of each pair lie far apart, so a background near the first can't be near the
    // second. White, for instance, turns the selected text black.
    dijalog.m_SelektovaniTekst = Izaberi(pozadina, 0xFFFFFF, 0x000000);
    dijalog.m_NormalanTekst = Izaberi(pozadina, 0xB4B4B4, 0x464646);
    dijalog.m_SelektovanaLinija = Izaberi(pozadina, 0x0000FF, 0x00FF00);
    dijalog.m_NormalnaLinija = Izaberi(pozadina, 0x00FFFF, 0xFFFF00);
    dijalog.m_SekundarnaLinija = Izaberi(pozadina, 0x505050, 0xAAAAAA);
    // Copied after the choice above, so the dotted symbol switches from red to green together with
    // the selected line.
    dijalog.m_TackastiSimbol = dijalog.m_SelektovanaLinija;
}

void CUgradjenaPodesavanja::Primeni(CEntityPropertyDataSet& skup, COLORREF pozadina)
{
    // Oblique ticks instead of open arrows; a circled position number with symbol colour 2.
    epgKotnaLinija linija;
    linija.m_nTipSimbola = 1;
    epgTekstKote tekst;
    tekst.m_eTipSimbola = epgTekstKote::etsKrug;
    tekst.m_nBojaSimbola = 2;

    CEntPrDataSet_Sipka& sipka = skup.m_Sipka;
    sipka.m_Boja.m_nBojaSipke = 5;
    sipka.m_Boja.m_nBojaUzengije = 4;
    sipka.m_Boja.m_nBojaReprezentaSipke = 5;
    sipka.m_Boja.m_nBojaReprezentaUzengije = 4;
    sipka.m_Boja.m_PokazivacSipke.m_nBoja = 35;
    sipka.m_KotnaLinija = linija;
    sipka.m_TekstKote = tekst;
    sipka.m_Specifikator.m_nBojaSpecifikatoraSipke = 5;
    sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = 4;

    CEntPrDataSet_SerijaUOsnovi& osnova = skup.m_SerijaUOsnovi;
    osnova.m_BojaSipke.m_nBoja = 6;
    osnova.m_RibljaKost.m_dVelicinaTackica = 0.002;
    osnova.m_KotnaLinija = linija;
    osnova.m_TekstKote = tekst;
    osnova.m_PunPrikaz.m_nBoja = 8;
    osnova.m_BojaReprezenta.m_nBoja = 6;
    osnova.m_BojaOkvira.m_nBoja = 4;

    for (auto [serija, boja] :
         {std::pair<CEntPrDataSet_SerijaBazna*, int>{&skup.m_SerijaUPoprecnomPreseku, 5},
          {&skup.m_SerijaUPoduznomPreseku, 4}})
    {
        serija->m_BojaSipke.m_nBoja = boja;
        serija->m_KotnaLinija = linija;
        serija->m_TekstKote = tekst;
    }

    skup.m_PoprecniPresek.m_BojaSipke.m_nBoja = 5;
    skup.m_PoprecniPresek.m_TekstKote = tekst;

    CEntPrDataSet_Mreza& mreza = skup.m_Mreza;
    mreza.m_Boja.m_nBojaMreze = 100;
    mreza.m_Boja.m_nBojaReprezenta = 100;
    mreza.m_Boja.m_nBojaSimbolaUPreseku = 200;
    mreza.m_KotnaLinija = linija;
    mreza.m_TekstKote = tekst;
    // These changes touch the mesh's own copy; the template keeps its circle for the copy made
    // further down.
    mreza.m_TekstKote.m_eTipSimbola = epgTekstKote::etsPravougaonik;
    mreza.m_TekstKote.m_FormatPozicije.m_bRimskiBrojevi = 1;

    skup.m_SimbolPreseka.m_Izvoriste.m_Linija.m_nTipLinije = 1;

    CEntPrDataSet_MontArm& montArm = skup.m_MontArm;
    montArm.m_BojaSipke.m_nBoja = 6;
    montArm.m_BojaPoprecnogPreseka.m_nBoja = 5;
    montArm.m_LinijaSerije.m_nBoja = 30;
    montArm.m_PunPrikaz.m_nBoja = 8;
    montArm.m_BojaOkvira.m_nBoja = 4;

    CEntPrDataSet_BamTec& bamTec = skup.m_BamTec;
    bamTec.m_Boja.m_nBoja1 = 90;
    bamTec.m_Boja.m_nBoja2 = 90;
    bamTec.m_Boja.m_nBoja3 = 130;
    bamTec.m_Boja.m_nBoja4 = 10;
    bamTec.m_Boja.m_nBoja5 = 50;
    bamTec.m_Simbol.m_nBoja1 = 30;
    bamTec.m_Simbol.m_nBoja2 = 30;
    bamTec.m_Simbol.m_nBoja3 = 8;
    bamTec.m_Simbol.m_Tekst = tekst;
    // The copy brought symbol colour 2 with it, so 30 must be written after it.
    bamTec.m_Simbol.m_Tekst.m_nBojaSimbola = 30;
    bamTec.m_Simbol.m_Tekst.m_FontPozicije.m_nBoja = 30;
    bamTec.m_Simbol.m_Tekst.m_FontKote.m_nBoja = 30;
    bamTec.m_VelicinaSimbola.m_nBoja = 30;
    bamTec.m_VelicinaSimbola.m_dVelicina1 = 0.004;
    bamTec.m_VelicinaSimbola.m_dVelicina2 = 0.004;
    bamTec.m_RadionickiCrtez.m_Tekst.m_FontPozicije.m_dVisina = 0.004;
    bamTec.m_RadionickiCrtez.m_dVelicina1 = 0.004;
    bamTec.m_RadionickiCrtez.m_dVelicina2 = 0.004;

    IzaberiBojeDijaloga(skup.m_Dijalog, pozadina);
}
