/*
 * Draws two samples straight into the graphics context at fixed coordinates: bars labelled in a
 * bar style, and specifiers with their segment lengths. CrtajSipku and CrtajSpecifikator both
 * first read the example steel and stop without it. They then set up a bar drawing, fill an
 * interpreter with sample values, let it turn the style's templates into rows of text, and draw
 * those rows. Labels are drawn with the collecting of extents switched off, so hand-picked points
 * are added afterwards to make room for them in the zoom. The block height, tick and pen functions
 * give the specifier sample its measures.
 */
#include "settingsdialogs/dimensionstyle/ui/PreglediStilaSipke.h"
#include "settingsdialogs/parameters/ui/PoliPregleda.h"
#include "settingsdialogs/parameters/ui/PregledSipke.h"

#include "entitystore/DokumentStilKote.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezKoteSpecifikatora.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecMrezeUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
const CVektor& kX = CVektor::xVektor;
const CVektor& kY = CVektor::yVektor;
const CVektor& kZ = CVektor::zVektor;

// Labels are drawn with the zoom-all collection off; their zoom point added after.
void BezZoomAll(CCmndGfxContext* gc, const ACrtezEntiteta& crtez)
{
    // The former status is kept and put back, not simply set to on, so a caller that has already
    // switched collecting off finds it still off afterwards.
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    crtez.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(bilo);
}

// Stretches the zoom extents to a model point without drawing anything. It makes up for
// BezZoomAll, after which a label has left no trace in the extents.
void Zoom(CCmndGfxContext* gc, const CTacka& t)
{
    gc->UpdateZoomAllGabarit(gc->To2d(t));
}

// The hook and bending of a sample bar's drawing.
void Savijanje(CCrtezSipke& c, int kraj, double ugao, double kuka, double precnik, double savijanje)
{
    c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = kraj;
    c.m_dUgaoKuke = ugao;
    c.m_dDuzinaKuke = kuka;
    c.m_dPoluprecnikSipke = precnik / 2;
    c.m_dPoluprecnikSavijanja = savijanje / 2;
}

// The two rows of a label from a template pair, each array emptied first.
void Redovi(const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par, CCrtezKoteSipkeStd& kota)
{
    // The same label object is drawn several times with different texts, so rows left from the
    // previous label must go before new ones are filled in.
    kota.m_nizTekstovaGore.RemoveAll();
    kota.m_nizTekstovaDole.RemoveAll();
    tumac.DajNizOznacenihTekstova(par.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(par.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
}
} // namespace

void PreglediStilaKote::CrtajSipku(CCmndGfxContext* gc, const CPodaciStilaKote_Sipka* st)
{
    if (!gc) return;
    sp::SPodaciPregledaSipke podaci;
    // Without the example steel there are no diameters or hook sizes to draw with, so the whole
    // sample is left out, bars included.
    if (!sp::ProcitajPodatkePregledaSipke(podaci)) return;
    const CEntPrDataSet_Sipka& s = gEntDrawSett.getR().m_Sipka;
    const COblikovanjeArmatureItem& b = podaci.sipka;
    const COblikovanjeArmatureItem& u = podaci.uzengija;
    const CToler& tol = CToler::gDefltTol;

    // The bar twice, the second moved a little up and right.
    const CPoliLinija3d poliSipke =
        sp::Poli({CTacka(-0.3, 3.8, 0), CTacka(0.6, 3.8, 0), CTacka(0.7, 3.6, 0), CTacka(1.5, 3.6, 0)});
    CGeometrijaSipke sipka(poliSipke);
    // A straight polyline fixes no plane of its own, so a normal has to be given. These four
    // points bend twice, so the call matters only if they are changed to lie on one line.
    if (poliSipke.DaLiJeLinija(tol)) sipka.SetNormala(kZ, tol);
    CCrtezSipke crtez;
    crtez.PostaviOlovku(s.m_Boja.m_nBojaSipke);
    crtez.m_pGeometrija = &sipka;
    Savijanje(crtez, podaci.kuke ? 1 : 0, b.GetAlfa(), b.GetL1(), b.GetPrecnik(), b.GetR1());
    crtez.Crtaj(gc);
    // The shift is used again below: its y part, 0.16, places the second bar's label symbol at O,
    // on the shifted bar. Changing it here moves both together.
    const CVektor pomak(0.08, 0.16, 0);
    crtez.m_transform.Transliraj(pomak);
    crtez.Crtaj(gc);

    // The last point repeats the first, which closes the stirrup into a rectangle 0.5 wide and 0.8
    // high, with a perimeter of 2.6.
    const CPoliLinija3d poliUzengije = sp::Poli({CTacka(0.5, 3.2, 0), CTacka(0, 3.2, 0), CTacka(0, 2.4, 0),
                                                 CTacka(0.5, 2.4, 0), CTacka(0.5, 3.2, 0)});
    const CGeometrijaSipke uzengija(poliUzengije);
    CCrtezSipke crtezUzengije;
    crtezUzengije.PostaviOlovku(s.m_Boja.m_nBojaUzengije);
    crtezUzengije.m_pGeometrija = &uzengija;
    Savijanje(crtezUzengije, 1, u.GetAlfa_u(), u.GetL2(), u.GetPrecnik(), u.GetR3());
    crtezUzengije.Crtaj(gc);

    const CTacka pocetakSpirale(-0.3, 1.9, 0), krajSpirale(1.5, 1.9, 0);
    CGeometrijaSipke spirala;
    spirala.SetSpirala(pocetakSpirale, krajSpirale, 0.2, 0.5, kZ);
    CCrtezSipke crtezSpirale;
    crtezSpirale.PostaviOlovku(s.m_Boja.m_nBojaUzengije);
    crtezSpirale.m_pGeometrija = &spirala;
    // End kind 0 here, against 1 for the stirrup. The hook sizes are filled in all the same, so
    // the drawing has no unset fields.
    Savijanje(crtezSpirale, 0, u.GetAlfa_u(), u.GetL2(), u.GetPrecnik(), u.GetR3());
    crtezSpirale.Crtaj(gc);

    // The bars above need no style; everything from here on reads the templates and formats of st.
    if (!st) return;
    // One interpreter serves the first bar, the stirrup and the spiral in turn. Later labels
    // overwrite just the fields that differ, so a value set here stays in force down to the spiral
    // unless it is replaced.
    CTumacJezikaKote_Sipka tumac;
    tumac.m_nPozicija = 1;
    tumac.m_BrojKomadaSipki.PostaviJedan(4);
    // The polyline measures 0.9 + 0.2236 + 0.8 = 1.9236. With hooks of 0.1 the label would state
    // 2.1236; with steel that has no hooks, 1.9236.
    tumac.m_ZakonDuzine = SZakonPromene(poliSipke.Duzina() + (podaci.kuke ? 2 * b.GetL1() : 0));
    tumac.m_FormatDuzine = st->m_formatDuzine;
    tumac.m_bObostrano = true;
    tumac.m_bUzengija = false;
    tumac.m_sTekstPozicije = L"DO_A";
    tumac.m_sKomentar = L"txt";
    tumac.m_sOznakaObostrano = st->m_strObostrano;
    tumac.m_sPrecnik = b.GetNaziv();
    tumac.m_sVrstaArmature = podaci.celik;
    tumac.m_sOznakaUzengije = podaci.oznakaUzengije;
    tumac.m_dHodSpirale = tumac.m_dPrecnikNavoja = tumac.m_dPreklopSpirale = 0;
    tumac.m_sOznakaOplate = L"form";
    tumac.m_nBrojOplata = 3;
    tumac.m_FormatPozicije = s.m_TekstKote.m_FormatPozicije;
    tumac.m_bNx1KaoN = st->m_bNx1UN != 0;

    CCrtezKoteSipkeStd L;
    L.m_pKotnaLinija = &s.m_KotnaLinija;
    L.m_pTekstKote = &s.m_TekstKote;
    L.m_vPravac = L.m_vSmerElementa = kX;
    L.m_bRavnanjePoSredini = st->m_bRavnanjePoSredini;
    const CDvaFormataTekstaKote& par = st->m_kota;

    // The first bar's label.
    const CTacka U(0.24, 3.8, 0);
    L.m_tSimbol = U;
    L.m_tPocetak = U + CVektor(0.2, 0.4, 0);
    Redovi(tumac, par, L);
    BezZoomAll(gc, L);
    // The label starts 0.4 above the bar, and the point 1.0 above leaves room for its text, whose
    // real size never enters the extents.
    Zoom(gc, U + kY * 1.0);

    // Both bars on one text line: one joined label, or one label each on the same line.
    const CTacka T(-0.075, 3.8, 0), O = T + CVektor(0, pomak.GetY(), 0), T1 = T + kY * 1.0;
    // The piece counts are changed on a copy, so tumac keeps its 4 pieces for the stirrup and
    // spiral labels further down.
    CTumacJezikaKote_Sipka druge = tumac;
    L.m_tPocetak = T1;
    if (st->m_bSpajanjeKota)
    {
        // The label is first drawn with empty rows, for the line and symbol at T alone. The text
        // comes with the second drawing at O, so the joined text appears once although two bars
        // are marked.
        L.m_tSimbol = T;
        L.m_nizTekstovaGore.RemoveAll();
        L.m_nizTekstovaDole.RemoveAll();
        BezZoomAll(gc, L);
        Zoom(gc, T + kY * 1.0);
        // Adds a second group of 3 to the 4 pieces already in the copy, so that one label speaks
        // for both bars.
        druge.m_BrojKomadaSipki.Dodaj(3, 1.2);
        Redovi(druge, par, L);
        L.m_tSimbol = O;
        BezZoomAll(gc, L);
        Zoom(gc, O + kY * 1.0);
    }
    else
    {
        Redovi(druge, par, L);
        // The comma goes just into rows that have text; an empty row stays empty and so takes up
        // no width.
        for (CNizOznacenihTekstova* red : {&L.m_nizTekstovaGore, &L.m_nizTekstovaDole})
            if (red->GetSize() > 0) red->Add(COznaceniTekst(L", ", false));
        L.m_tSimbol = T;
        // Measured while the rows still hold the text and its comma, because the second label
        // starts this far along. Measuring after the rows are emptied below would lose the offset.
        const double w = L.Duzina(gc);
        BezZoomAll(gc, L);
        Zoom(gc, T + kY * 1.0);
        L.m_nizTekstovaGore.RemoveAll();
        L.m_nizTekstovaDole.RemoveAll();
        // Drawn with empty rows for the line and symbol at the second bar; its text follows
        // separately, further right on the same text line.
        L.m_tSimbol = O;
        BezZoomAll(gc, L);
        Zoom(gc, O + kY * 1.0);
        druge.m_BrojKomadaSipki.PostaviJedan(3);
        Redovi(druge, par, L);
        L.m_tPocetak = T1 + kX * w;
        // The second bar's line and symbol were drawn just above, so this pass is to give the text
        // alone. L is not used again afterwards, so the flag is not put back.
        L.m_bCrtajLinijuISimbol = 0;
        const int bilo = gc->SetZoomAllUpdateStatus(0);
        L.Crtaj(gc);
        const double w2 = L.Duzina(gc);
        pgLinija olovka;
        OlovkaSpecifikatora(s.m_KotnaLinija.m_nBoja, olovka);
        gc->SelectPen(olovka);
        // With the line switched off, the stretch under the second text has to be drawn by hand.
        // It continues where the first text ended: with w = 1.0 and w2 = 0.9 it runs from x =
        // 0.925 to 1.825. Centred labels go without it.
        if (!st->m_bRavnanjePoSredini) gc->Line(gc->To2d(T1 + kX * w), gc->To2d(T1 + kX * (w + w2)));
        gc->SetZoomAllUpdateStatus(bilo);
    }

    // The stirrup's label, its symbol across the stirrup's right side.
    const CTacka M(0.5, 2.8, 0);
    CCrtezKoteSipkeStd K;
    K.m_pKotnaLinija = &s.m_KotnaLinija;
    K.m_pTekstKote = &s.m_TekstKote;
    K.m_tSimbol = M;
    K.m_tPocetak = M + kX * 0.1;
    K.m_vPravac = kX;
    K.m_vSmerElementa = kY;
    K.m_bRavnanjePoSredini = st->m_bRavnanjePoSredini;
    tumac.m_bUzengija = true;
    tumac.m_nPozicija = 2;
    // The perimeter of 2.6 plus two hooks, counted whatever podaci.kuke says, since the stirrup is
    // drawn with its end kind fixed at 1.
    tumac.m_ZakonDuzine = SZakonPromene(poliUzengije.Duzina() + 2 * u.GetL2());
    tumac.m_sPrecnik = u.GetNaziv();
    Redovi(tumac, par, K);
    BezZoomAll(gc, K);
    Zoom(gc, M + kX * 1.0);

    // The spiral's label over its axis, the spiral pair the other way up. Its pitch, coil
    // diameter and length are the sample's own figures, not measured from the drawn spiral.
    const CTacka S(0.6, 1.9, 0);
    CCrtezKoteSipkeSpirala Sp;
    Sp.m_pKotnaLinija = &s.m_KotnaLinija;
    Sp.m_pTekstKote = &s.m_TekstKote;
    Sp.m_tSimbol = S;
    Sp.m_tPocetak = S - kY * 0.7;
    Sp.m_vPravac = kX;
    Sp.m_bRavnanjePoSredini = st->m_bRavnanjePoSredini;
    Sp.m_dDuzinaKotneLinije = (krajSpirale - pocetakSpirale).Duzina();
    // The stirrup flag and the stirrup's diameter name set for the previous label stay in force
    // for the spiral.
    tumac.m_nPozicija = 3;
    tumac.m_ZakonDuzine = SZakonPromene(1.8 + 0.2814);
    tumac.m_dHodSpirale = 0.5;
    tumac.m_dPrecnikNavoja = 0.2;
    tumac.m_dPreklopSpirale = 0.7;
    tumac.m_sOznakaOplate = L"form";
    tumac.m_nBrojOplata = 3;
    // Redovi is not used here because it puts the first template above and the second below, while
    // the spiral needs the reverse. Sp is new, so its rows need no emptying.
    tumac.DajNizOznacenihTekstova(st->m_kotaSpirale.m_prviFormat, Sp.m_nizTekstovaDole, nullptr);
    tumac.DajNizOznacenihTekstova(st->m_kotaSpirale.m_drugiFormat, Sp.m_nizTekstovaGore, nullptr);
    BezZoomAll(gc, Sp);
    Zoom(gc, S - kY * 1.2);
}

namespace
{
// Gives null for a missing list, for a row below 0 or past the end, and for an entry of another
// style class. Callers just read through the pointer and do not free it.
const CPodaciStilaKote_Specifikator* StilSpecifikatora(const CDokumentStilKote& stilovi, int red)
{
    const AConfigList* lista = stilovi.ConfigListR(Specifikator);
    if (!lista || red < 0 || red >= lista->Count()) return nullptr;
    return dynamic_cast<const CPodaciStilaKote_Specifikator*>(lista->DataR(red));
}

// The rows of a specifier from a template pair, each only when it gave a piece.
void Redovi(const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par, CCrtezKoteSpecifikatora& k)
{
    k.m_nizRedova.RemoveAll();
    for (const CFormatTekstaKote* f : {&par.m_prviFormat, &par.m_drugiFormat})
    {
        CNizOznacenihTekstova red;
        tumac.DajNizOznacenihTekstova(*f, red, nullptr);
        // An empty row would still take a place in the block. A template can hold items and yet
        // give no piece, so there may be fewer rows than VisinaBlokaSpecifikatora counts.
        if (red.GetSize() > 0) k.m_nizRedova.Add(red);
    }
}

// The segment-length labels: one row of one number in the segment font, written only while the
// style shows segment lengths (the spiral's diameter always).
struct SSegmenti
{
    CCmndGfxContext* gc;
    const CPodaciStilaKote_Specifikator& st;
    CCrtezKoteSpecifikatora k;

    SSegmenti(CCmndGfxContext* g, const CPodaciStilaKote_Specifikator& s, const epgTekstKote* T, double h)
        : gc(g), st(s)
    {
        k.m_pTekstKote = T;
        k.m_dVisina = h;
        k.m_dRazmera = 1.0;
    }
    // Rows are emptied before the check, so with segment lengths off no earlier number can show
    // again. Uvek overrides the style's switch. Zoom points are left to the caller.
    void Crtaj(double v, const CTacka& P, const CVektor& pravac = kX, bool zadrzi = true, bool uvek = false)
    {
        k.m_nizRedova.RemoveAll();
        if (uvek || st.m_bDuzineSegmenata)
        {
            CNizOznacenihTekstova red;
            red.Add(COznaceniTekst(st.m_formatSegmenata.Formatiraj(v), false));
            k.m_nizRedova.Add(red);
        }
        k.m_tTekst = k.m_tPokazivac = P;
        k.m_vPravac = pravac;
        k.m_bStranaTacke = zadrzi;
        BezZoomAll(gc, k);
    }
    // The two hook lengths under a bar of 2 with its middle at M.
    void Kuke(const CTacka& M, double kuka, double h, double savijanje)
    {
        // Leaving here also skips the zoom points, so the sample is not shrunk to make room for
        // labels that are not drawn.
        if (!st.m_bDuzineSegmenata) return;
        // Each label sits under the middle of its hook length, measured inwards from the bar's
        // end. With M = (2, 4), kuka = 0.2, h = 0.3 and savijanje = 0.1 the points are (1.1, 3.75)
        // and (2.9, 3.75).
        const CTacka HL = M - CVektor(1 - kuka / 2, h / 2 + savijanje, 0);
        const CTacka HR = M + CVektor(1 - kuka / 2, -(h / 2 + savijanje), 0);
        Crtaj(kuka, HL);
        Zoom(gc, HL - kY * (h / 2));
        Crtaj(kuka, HR);
        Zoom(gc, HR - kY * (h / 2));
        Zoom(gc, HL - kX * 0.2);
        Zoom(gc, HR + kX * 0.2);
    }
};

// A specifier's block of rows centred above its point.
void CrtajBlok(CCmndGfxContext* gc, const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par,
               const epgTekstKote* tekst, double visina, const CTacka& tekstTacka, const CTacka& pokazivac)
{
    CCrtezKoteSpecifikatora k;
    Redovi(tumac, par, k);
    k.m_dVisina = visina;
    k.m_pTekstKote = tekst;
    k.m_tTekst = tekstTacka;
    k.m_tPokazivac = pokazivac;
    k.m_vPravac = kX;
    k.m_dRazmera = 1.0;
    k.m_bStranaTacke = true;
    BezZoomAll(gc, k);
}

// Draws a bar of length 2 with its middle at M, so M = (2, 4) gives (1, 4) to (3, 4). The segment
// labels and SSegmenti::Kuke rely on that length.
void PravaSipka(CCmndGfxContext* gc, const CTacka& M, int boja, int kraj, const COblikovanjeArmatureItem& b)
{
    const CGeometrijaSipke g = [&]
    {
        CGeometrijaSipke s(sp::Poli({M - kX * 1.0, M + kX * 1.0}));
        // Two points fix no plane, so the normal tells in which plane the hooks are bent.
        s.SetNormala(kZ, CToler::gDefltTol);
        return s;
    }();
    CCrtezSipke c;
    c.PostaviOlovku(boja);
    c.m_pGeometrija = &g;
    Savijanje(c, kraj, b.GetAlfa(), b.GetL1(), b.GetPrecnik(), b.GetR1());
    c.Crtaj(gc);
}

// Fills the fields that the bar and series interpreters share by name, though they are different
// types. Position, counts, length and the stirrup flag differ from sample to sample and are set by
// the caller.
template <class Tumac>
void Zajednicko(Tumac& t, const CPodaciStilaKote_Specifikator& st, const sp::SPodaciPregledaSipke& podaci)
{
    t.m_bObostrano = true;
    t.m_sOznakaObostrano = st.m_strObostrano;
    t.m_sPrecnik = podaci.sipka.GetNaziv();
    t.m_sVrstaArmature = podaci.celik;
    t.m_sOznakaUzengije = podaci.oznakaUzengije;
    t.m_sOznakaOplate = L"form";
    t.m_FormatDuzine = st.m_formatDuzine;
}
} // namespace

double PreglediStilaKote::VisinaBlokaSpecifikatora(const CDokumentStilKote& stilovi, int red, int vrsta)
{
    const double th = CEntityDrawSettings::GetTekstKote(Specifikator, ETipInstance(vrsta)).VisinaKote();
    // A row past the list is refused as a negative one is.
    const CPodaciStilaKote_Specifikator* st = StilSpecifikatora(stilovi, red);
    if (!st) return -1.0;
    // Kinds 2 to 7 take the series pair and 9 the mesh pair; any other, 8 included, falls to the
    // bar pair.
    const CDvaFormataTekstaKote& par = vrsta >= 2 && vrsta <= 7 ? st->m_kotaSerije
                                       : vrsta == 9             ? st->m_kotaMrezeUPreseku
                                                                : st->m_kotaSipke;
    // Each comparison counts as 0 or 1, so the result is 0, 1 or 2 rows. With two rows and a text
    // height of 0.003 the block is 2 * 1.5 * 0.003 * 50 = 0.45 high. A pair without items gives 0,
    // which differs from the -1 of a missing style.
    const int redova = (par.m_prviFormat.BrojStavki() > 0) + (par.m_drugiFormat.BrojStavki() > 0);
    return redova * 1.5 * th * 50;
}

double PreglediStilaKote::DuzinaCrticeSpecifikatora(int vrsta)
{
    // A symbol size of 0.002 gives a tick of 1.5 * 50 * 0.002 = 0.15.
    return 1.5 * 50 *
           CEntityDrawSettings::GetKotnaLinija(Specifikator, ETipInstance(vrsta)).m_dVelicinaSimbola;
}

void PreglediStilaKote::OlovkaSpecifikatora(int boja, pgLinija& olovka)
{
    olovka.m_nTip = 0;
    olovka.m_dDebljina = 1.0;
    // With the width counted in pixels, the line keeps its thickness at any zoom of the preview.
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = AcedGetRGB(boja);
}

void PreglediStilaKote::CrtajSpecifikator(CCmndGfxContext* gc, const CDokumentStilKote& stilovi, int red)
{
    if (!gc) return;
    const CEntPrDataSet_Sipka& s = gEntDrawSett.getR().m_Sipka;
    // A copy, so that putting the specifier font in both places leaves the drawing's settings
    // untouched. The segment labels keep its address, so it has to live until the end of the
    // function.
    epgTekstKote T = s.m_TekstKote;
    T.m_FontPozicije = T.m_FontKote = s.m_Specifikator.m_Font;
    const CPodaciStilaKote_Specifikator* st = StilSpecifikatora(stilovi, red);
    if (!st) return;
    sp::SPodaciPregledaSipke podaci;
    if (!sp::ProcitajPodatkePregledaSipke(podaci)) return;
    const COblikovanjeArmatureItem& b = podaci.sipka;
    const COblikovanjeArmatureItem& u = podaci.uzengija;
    const double Hb = VisinaBlokaSpecifikatora(stilovi, red, tiSipka);
    // The height of one row of segment text at 1 : 50: a font height of 0.0025 gives 0.1875.
    // Offsets by h / 2 below set such a row against a line.
    const double h = 1.5 * 50 * s.m_Specifikator.m_Font.m_dVisina;
    const double w = DuzinaCrticeSpecifikatora(tiSipka);
    const double l = b.GetL1(), D = b.GetR1();
    SSegmenti segment(gc, *st, &T, h);

    // A single bar.
    const CTacka M1(2, 4, 0);
    PravaSipka(gc, M1, s.m_Specifikator.m_nBojaSpecifikatoraSipke, podaci.kuke ? 2 : 0, b);
    CTumacJezikaKote_SpecifikatorSipka jedna;
    Zajednicko(jedna, *st, podaci);
    jedna.m_nPozicija = 1;
    jedna.m_nBrojKomada = 1;
    jedna.m_nUkupnoNaCrtezu = 2;
    jedna.m_ZakonDuzine = SZakonPromene(2 + 2 * l);
    jedna.m_bUzengija = false;
    jedna.m_dHodSpirale = jedna.m_dPrecnikNavoja = jedna.m_dPreklopSpirale = 0;
    jedna.m_sTekstPozicije = L"DO_A";
    jedna.m_nBrojOplata = 3;
    jedna.m_FormatPozicije = s.m_TekstKote.m_FormatPozicije;
    // The text point is the middle of the block, so half its height above the bar puts the lower
    // edge on the bar. With Hb = 0.45 the middle is at y = 4.225 and the top, added to the zoom
    // below, at 4.45.
    const CTacka K1 = M1 + kY * (Hb / 2);
    CrtajBlok(gc, jedna, st->m_kotaSipke, &s.m_TekstKote, Hb, K1, M1);
    Zoom(gc, K1 + kY * (Hb / 2));
    const CTacka J1 = M1 - kY * (h / 2);
    segment.Crtaj(2, J1);
    Zoom(gc, J1);
    if (podaci.kuke) segment.Kuke(M1, l, h, D);

    // A spiral, drawn as a circular bar with a lap.
    const CTacka B = M1 - kY * 1.0;
    CGeometrijaSipke G;
    // This spiral is never drawn. It just supplies the centre, base radius and normal for the
    // circle that replaces it; the lap of 0.6 * pi * R is three tenths of the circumference.
    G.SetSpirala(B - kX * 1.0, B + kX * 1.0, 0.25, 0.5, kZ);
    const CTacka C = G.GetSredinuOseSpirale();
    const double R = G.GetPoluprecnikOsnoveSpirale();
    CGeometrijaSipke krug;
    krug.SetKrug(C, C + kX * R, 0.6 * std::numbers::pi * R, G.GetNormalaSpirale());
    G = krug;
    CSavijacGeometrijeSipke savijac;
    savijac.m_eKukaPocetak = savijac.m_eKukaKraj = 1;
    savijac.m_ePokazivacPocetak = savijac.m_ePokazivacKraj = 0;
    savijac.m_dUgaoKuke = u.GetAlfa_u();
    savijac.m_dDuzinaKuke = u.GetL2();
    // The bender takes the same figures as whole diameters, while Savijanje halves them for the
    // drawing.
    savijac.m_dPrecnikTrna = u.GetR3();
    savijac.m_dPrecnikSipke = b.GetPrecnik();
    savijac.m_dMetaraPoJedinici = 1.0;
    savijac.m_dRazmera = 1.0;
    int uspeh = 0;
    // G receives the result, so the input is passed as a separate copy.
    const CGeometrijaSipke kopija = G;
    savijac.Modifikuj(uspeh, kopija, G, nullptr);
    // The centre and the x direction stand in for the hook label's place when the bent bar yields
    // no first segment.
    CTacka F = C;
    CVektor tF = kX;
    ASegment3d* prvi = nullptr;
    if (G.GetPoliLinija3d().BrojSegmenata() > 0 && G.GetPoliLinija3d().GetSegment(0, prvi) && prvi)
    {
        // Takes over the segment handed out by GetSegment and frees it at the end of the block. F
        // and tF are values of their own, so they remain usable afterwards.
        const std::unique_ptr<ASegment3d> drzi(prvi);
        F = prvi->SrednjaTacka();
        tF = prvi->TangentaNaTacku(F, CToler::gDefltTol);
    }
    CCrtezSipke crtezKruga;
    crtezKruga.PostaviOlovku(s.m_Specifikator.m_nBojaSpecifikatoraUzengije);
    // The plain circle is drawn, with hooks from the settings below. The bent G serves just to
    // find where the hook's length is written.
    crtezKruga.m_pGeometrija = &krug;
    crtezKruga.m_dRazmera = 1.0;
    crtezKruga.m_bRacunajGabarit = 1;
    crtezKruga.m_ePokazivacPocetka = crtezKruga.m_ePokazivacKraja = 0;
    Savijanje(crtezKruga, 1, u.GetAlfa_u(), u.GetL2(), b.GetPrecnik(), u.GetR3());
    crtezKruga.Crtaj(gc);

    // The length set below is 4 * sqrt((2 * pi * 0.25)^2 + 0.5^2) = 2 * sqrt(pi^2 + 1), about
    // 6.594, before the two hooks are added.
    CTumacJezikaKote_SpecifikatorSipka spirala;
    Zajednicko(spirala, *st, podaci);
    spirala.m_nPozicija = 2;
    spirala.m_nBrojKomada = 1;
    spirala.m_nUkupnoNaCrtezu = 1;
    // Four turns of radius 0.25 and pitch 0.5, with the stirrup hooks.
    spirala.m_ZakonDuzine =
        SZakonPromene(2 * u.GetL2() + 2 * std::sqrt(std::numbers::pi * std::numbers::pi + 1));
    spirala.m_bUzengija = true;
    spirala.m_dHodSpirale = 0.5;
    spirala.m_dPrecnikNavoja = 0.5;
    spirala.m_dPreklopSpirale = 0.875;
    spirala.m_sTekstPozicije = L"DO_B";
    spirala.m_nBrojOplata = 4;
    spirala.m_FormatPozicije = s.m_TekstKote.m_FormatPozicije;
    // The extra 0.25 is the circle's radius, so the block rests on top of the circle instead of
    // its centre.
    const CTacka K2 = B + kY * (Hb / 2 + 0.25);
    CrtajBlok(gc, spirala, st->m_kotaSpirale, &s.m_TekstKote, Hb, K2, B);
    Zoom(gc, K2 + kY * (Hb / 2));
    // Its diameter, dimensioned left of the circle.
    const CTacka P2 = B - kX * (h / 2 + w / 2 + 0.25);
    segment.Crtaj(0.5, P2, kY, true, true);
    Zoom(gc, P2 - kX * (h / 2));
    // The dimension line stands half a tick left of the circle, so the ticks end at its edge. With
    // w = 0.15 the line is at x = 1.675, from y = 2.75 to 3.25, and its ticks run from 1.6 to
    // 1.75. P2 lies a further h / 2 to the left, for the number.
    const CTacka Q = B - kX * (w / 2 + 0.25), Qa = Q - kY * 0.25, Qb = Q + kY * 0.25;
    pgLinija olovka;
    OlovkaSpecifikatora(T.m_FontKote.m_nBoja, olovka);
    gc->SelectPen(olovka);
    gc->Line(gc->To2d(Qa), gc->To2d(Qb));
    gc->Line(gc->To2d(Qa + kX * (w / 2)), gc->To2d(Qa - kX * (w / 2)));
    gc->Line(gc->To2d(Qb + kX * (w / 2)), gc->To2d(Qb - kX * (w / 2)));
    // The stirrup hook's length, written at the middle of the bent bar's first segment and along
    // its tangent.
    if (st->m_bDuzineSegmenata) segment.Crtaj(u.GetL2(), F, tF, false);

    // A series bar, its hooks whatever the steel; its block as high as the single bar's.
    const CTacka B3 = B - kY * 0.875;
    PravaSipka(gc, B3, s.m_Specifikator.m_nBojaSpecifikatoraSipke, 2, b);
    const epgTekstKote& tekstSerije = CEntityDrawSettings::GetTekstKote(SerijaUOsnovi, tiNema);
    CTumacJezikaKote_SpecifikatorSerija serija;
    Zajednicko(serija, *st, podaci);
    serija.m_nPozicija = 3;
    serija.m_nBrojKomada = 8;
    serija.m_nUkupnoNaCrtezu = 16;
    serija.m_ZakonDuzine = SZakonPromene(2 + 2 * l);
    serija.m_bUzengija = false;
    serija.m_arrRazmaci.Add(0.2);
    serija.m_arrRazmaci.Add(0.4);
    serija.m_FormatRazmaka = st->m_formatRazmaka;
    serija.m_sTekstPozicije = L"DO_C";
    serija.m_nBrojOplata = 5;
    serija.m_FormatPozicije = tekstSerije.m_FormatPozicije;
    const CTacka K3 = B3 + kY * (Hb / 2);
    CrtajBlok(gc, serija, st->m_kotaSerije, &tekstSerije, Hb, K3, B3);
    Zoom(gc, K3 + kY * (Hb / 2));
    const CTacka J3 = B3 - kY * (h / 2);
    segment.Crtaj(2, J3);
    Zoom(gc, J3);
    // Not tied to podaci.kuke as for the single bar, because this bar is drawn with hooks in every
    // case.
    segment.Kuke(B3, l, h, D);

    // A mesh in cross section, its block below.
    const double y4 = B.GetY() - 1.95;
    // An L of two segments: 2 along the bottom from x = 1 to 3, then 0.4 up at the right end.
    // Those are the two numbers written beside it below, so the shape and the labels have to
    // change together.
    CPoliLinija2d mreza(CDuz2d(CTacka2d(1, y4), CTacka2d(3, y4)), CToler::gDefltTol);
    mreza.DodajSegment(CDuz2d(CTacka2d(3, y4), CTacka2d(3, y4 + 0.4)), CToler::gDefltTol, false);
    // Filled in by hand because OlovkaSpecifikatora sets line type 0, and the mesh takes type 1
    // and its own colour.
    pgLinija linijaMreze;
    linijaMreze.m_nTip = 1;
    linijaMreze.m_dDebljina = 1.0;
    linijaMreze.m_bDebljinaUPikselima = 1;
    linijaMreze.m_crBoja = AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku);
    gc->SelectPen(linijaMreze);
    gc->Polyline(mreza, CGfxContext::Plain);
    Zoom(gc, CTacka(1, y4, 0));
    Zoom(gc, CTacka(3, y4, 0));
    const epgTekstKote& tekstMreze = CEntityDrawSettings::GetTekstKote(Mreza, tiNema);
    CTumacJezikaKote_SpecMrezeUPoprecnomPreseku tabla;
    tabla.m_nPozicija = 3;
    tabla.m_nPodbroj = 5;
    tabla.m_nBrojKomada = 1;
    tabla.m_sOznakaMreze = L"R-84";
    tabla.m_dDuzinaTable = 6.25;
    tabla.m_sKomentar = L"comment";
    tabla.m_dSirinaTable = 2.2;
    tabla.m_dPreklopPoDuzini = 0.1;
    tabla.m_dPreklopPoSirini = 0.2;
    tabla.m_sTekstPozicije = L"DO_D";
    tabla.m_sOznakaOplate = L"form";
    tabla.m_nBrojOplata = 2;
    tabla.m_FormatDuzine = st->m_formatDuzine;
    tabla.m_FormatPozicije = tekstMreze.m_FormatPozicije;
    // The mesh pair may have another number of rows than the bar pair, so its height is asked for
    // separately. With Hm = 0.45 the block hangs from y4 = 1.05 down to 0.6, and the zoom point
    // below reaches 0.375, half a block further.
    const double Hm = VisinaBlokaSpecifikatora(stilovi, red, tiMrezaUPreseku);
    CrtajBlok(gc, tabla, st->m_kotaMrezeUPreseku, &tekstMreze, Hm, CTacka(2, y4 - Hm / 2, 0),
              CTacka(3, y4 - Hm / 2, 0));
    Zoom(gc, CTacka(2, y4 - 1.5 * Hm, 0));
    const CTacka J4(2, y4 + h / 2, 0);
    segment.Crtaj(2, J4);
    Zoom(gc, J4);
    segment.Crtaj(0.4, CTacka(3 + h / 2, y4 + 0.2, 0), kY);
    Zoom(gc, CTacka(3 + h, y4 + 0.2, 0));
}
