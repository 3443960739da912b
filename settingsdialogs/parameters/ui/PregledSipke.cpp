/*
 * Draws the preview for single bars: a bar and a stirrup with their representatives and labels, a
 * second bar and stirrup with specifier blocks, and two straight bars with end symbols.
 * CrtajPregledSipke reads the document once into SPodaciPregledaSipke and stops if that fails;
 * after that, a missing bar or specifier style merely leaves out the texts that need it. Shapes go
 * straight to the context, whereas texts are drawn with zoom-all collection off and mostly stand
 * in the extent through chosen points. Bar lengths in the labels are computed from the fixed
 * sample polylines, plus hooks if the steel has them.
 */
#include "settingsdialogs/parameters/ui/PregledSipke.h"
#include "settingsdialogs/parameters/ui/PodrazumevaniStil.h"
#include "settingsdialogs/parameters/ui/PoliPregleda.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/dimensions/OdredjivacSmeraKote.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezKoteSpecifikatora.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "gfx/CDC.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace sp
{
namespace
{
// The preview shows paper sizes as at 1 : 50.
constexpr double kRazmera = 50;
// End kinds of a sample bar's drawing.
constexpr int kRavanKraj = 0, kKuka = 1, kNavojSpojnica = 3;
// End marks of the representative bar, and the thread and coupler kinds of the four symbols.
constexpr int kOznakaKraja = 6, kTacka = 9;
constexpr int kNavoj = 0, kSpojnica = 10, kSpojnicaSManjom = 11, kSpojnicaSVecom = 12;

// In this code CVektor * CVektor is the vector product while CVektor * double scales, so kZ * w
// and w * q are different operations.
const CVektor kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

using sp::Poli;

// A sample's geometry; a straight one lies in the plane of the normal given.
CGeometrijaSipke Geometrija(const CPoliLinija3d& p, const CVektor* normala)
{
    CGeometrijaSipke g(p);
    // A straight polyline defines no plane of its own, so the caller's normal decides; for a bent
    // one the argument is ignored.
    if (normala && p.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(*normala, CToler::gDefltTol);
    return g;
}

// The last two arguments are diameters and are halved here, so 0.012 gives a radius of 0.006. Bars
// pass GetAlfa, GetL1 and GetR1, stirrups GetAlfa_u, GetL2 and GetR3; mixing up the four doubles
// would still compile.
void Savijanje(CCrtezSipke& c, double ugao, double kuka, double precnik, double savijanje)
{
    c.m_dUgaoKuke = ugao;
    c.m_dDuzinaKuke = kuka;
    c.m_dPoluprecnikSipke = precnik / 2;
    c.m_dPoluprecnikSavijanja = savijanje / 2;
}

// A label drawn with the zoom-all collection off; its zoom point added after.
void CrtajBezZoomAll(CCmndGfxContext* gc, const ACrtezEntiteta& crtez, const CTacka& zoom)
{
    // The call returns the former status, which is put back before the zoom point is added, so the
    // point is handled under the caller's own setting.
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    crtez.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(bilo);
    gc->UpdateZoomAllGabarit(CTacka2d(zoom.GetX(), zoom.GetY()));
}

double DuzinaPoli(const CPoliLinija3d& p)
{
    return p.Duzina();
}

CPoliLinija3d Sipka()
{
    return Poli({CTacka(-0.3, 5, 0), CTacka(0.6, 5, 0), CTacka(0.7, 4.8, 0), CTacka(1.5, 4.8, 0)});
}

CPoliLinija3d SpecifikatorSipke()
{
    // Segments of 0.75, 0.424 and 2.75, together 3.924. CrtajSpecifikatore reads nodes 0 to 3 by
    // index, so the shape has to keep at least four points.
    return Poli({CTacka(-0.2, 2.6, 0), CTacka(0.55, 2.6, 0), CTacka(0.85, 2.3, 0), CTacka(3.6, 2.3, 0)});
}

// The readable direction of a vector of the preview plane.
CVektor Citljiv(const CVektor& v)
{
    // The way through 2D drops the z component, which suits vectors in the preview plane.
    return Tekst::CitljiviPravac(v.To2d()).To3d();
}

// One text in a row of its own.
void JedanRed(CCrtezKoteSpecifikatora& k, const CString& tekst)
{
    // Cleared first, so that one drawing object can be reused from text to text.
    k.m_nizRedova.RemoveAll();
    CNizOznacenihTekstova red;
    red.Add(COznaceniTekst(tekst, false));
    k.m_nizRedova.Add(red);
}

// The two label rows of the specifier style, each only when it holds a text.
void Redovi(CCrtezKoteSpecifikatora& k, const CTumacJezikaKote_SpecifikatorSipka& tumac,
            const CPodaciStilaKote_Specifikator& stil)
{
    // Rows are appended without clearing, so the caller passes a fresh drawing object. The first
    // format comes first and becomes the first row.
    for (const CFormatTekstaKote* format : {&stil.m_kotaSipke.m_prviFormat, &stil.m_kotaSipke.m_drugiFormat})
    {
        CNizOznacenihTekstova red;
        tumac.DajNizOznacenihTekstova(*format, red, nullptr);
        if (red.GetSize() > 0) k.m_nizRedova.Add(red);
    }
}

CPoliLinija3d Uzengija()
{
    // The last segment repeats the first, so the ends overlap along the top side. The length is
    // 0.4 + 0.8 + 0.4 + 0.8 + 0.4 = 2.8.
    return Poli({CTacka(0.2, 4, 0), CTacka(-0.2, 4, 0), CTacka(-0.2, 3.2, 0), CTacka(0.2, 3.2, 0),
                 CTacka(0.2, 4, 0), CTacka(-0.2, 4, 0)});
}
} // namespace

bool ProcitajPodatkePregledaSipke(SPodaciPregledaSipke& podaci)
{
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const CPropis& propis = d->GetPropis();
    const CCelikItem* celik = propis.GetCelikExample();
    bool procitano = false;
    // Both shapes are required because the preview draws a bar and a stirrup. On failure podaci
    // keeps its former contents.
    if (celik && celik->GetOblArmExampleZaSipke() && celik->GetOblArmExampleZaUzengije())
    {
        podaci.kuke = celik->GetKuka() != 0;
        podaci.celik = celik->GetNaziv();
        podaci.oznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
        // The shapes are assigned as objects, not kept as pointers, because the document is closed
        // before they are drawn.
        podaci.sipka = *celik->GetOblArmExampleZaSipke();
        podaci.uzengija = *celik->GetOblArmExampleZaUzengije();
        // A missing style does not make the read fail; its flag is left for the drawing code to
        // test.
        podaci.imaStil = PodrazumevaniStil(*d, EKlasaStilaKotiranja::Sipka, podaci.stil);
        podaci.imaSpecifikator =
            PodrazumevaniStil(*d, EKlasaStilaKotiranja::Specifikator, podaci.specifikator);
        procitano = true;
    }
    mgr.closeobj(d);
    return procitano;
}

double DuzinaSpecifikatoraSipke(const SPodaciPregledaSipke& podaci)
{
    // Both hooks are added when the steel has them: an L1 of 0.1 gives 3.924 + 0.2 = 4.124.
    return DuzinaPoli(SpecifikatorSipke()) + (podaci.kuke ? 2 * podaci.sipka.GetL1() : 0);
}

std::array<double, 4> DuzineKotaSipke(const SPodaciPregledaSipke& podaci)
{
    const double sipka = DuzinaPoli(Sipka()) + (podaci.kuke ? 2 * podaci.sipka.GetL1() : 0);
    const double uzengija = DuzinaPoli(Uzengija()) + (podaci.kuke ? 2 * podaci.uzengija.GetL1() : 0);
    // The order is that of the label table in CrtajPregledSipke, which uses the same index. A
    // representative repeats the length of the bar or stirrup it stands for, not that of its own
    // line.
    return {sipka, sipka, uzengija, uzengija};
}

double PolaSirineTeksta(CCmndGfxContext* gc, const CString& tekst)
{
    double q = 0;
    // Without a device context the result is 0 and the text is not moved back. The added M widens
    // the measured text by one letter. The measurement uses the font selected in the context at
    // that moment.
    if (CDC* dc = gc->GetSafeDC())
    {
        const CString mereno = L"M" + tekst;
        SIZE velicina{};
        // The + 1 rounds the half width up: 41 pixels give 21, and 40 give 20. If measuring fails,
        // q stays 0.
        if (::GetTextExtentPoint32W(dc->m_hDC, mereno, mereno.GetLength(), &velicina))
            q = gc->ToWorld(long((velicina.cx + 1) / 2), 0);
        gc->ReleaseSafeDC();
    }
    return q;
}

namespace
{
// The specifiers of the bar and of the stirrup: label blocks, segment and side lengths, hooks.
void CrtajSpecifikatore(CCmndGfxContext* gc, const SPodaciPregledaSipke& podaci,
                        const CPoliLinija3d& poliSipke, const CPoliLinija3d& poliUzengije)
{
    const CEntPrDataSet_Sipka& s = gEntDrawSett.getR().m_Sipka;
    const CPodaciStilaKote_Specifikator& stil = podaci.specifikator;
    const COblikovanjeArmatureItem& b = podaci.sipka;
    const COblikovanjeArmatureItem& u = podaci.uzengija;
    const CFormatJedinice& segmenti = stil.m_formatSegmenata;
    // A comparison adds 1 or 0, so formata runs from 0 to 2. With two formats and a dimension
    // height of 0.0025, h is 2 * 1.5 * 0.0025 * 50 = 0.375; with none the block has no height.
    int formata = 0;
    for (const CFormatTekstaKote* f : {&stil.m_kotaSipke.m_prviFormat, &stil.m_kotaSipke.m_drugiFormat})
        formata += f->BrojStavki() > 0;
    const double h =
        formata * 1.5 * CEntityDrawSettings::GetTekstKote(Specifikator, tiSipka).VisinaKote() * kRazmera;
    const double t = s.m_Specifikator.m_Font.m_dVisina * 1.5 * kRazmera;
    // The segment texts in the specifier font.
    epgTekstKote tekstSegmenata = s.m_TekstKote;
    // The font is changed on a local copy, which leaves the shared settings alone. k and k2 point
    // to it, so it has to live until their last draw.
    tekstSegmenata.m_FontKote = s.m_Specifikator.m_Font;

    CTumacJezikaKote_SpecifikatorSipka tumac;
    tumac.m_nPozicija = 3;
    tumac.m_sTekstPozicije = L"DO_C";
    tumac.m_nBrojKomada = 2;
    tumac.m_ZakonDuzine = SZakonPromene(DuzinaSpecifikatoraSipke(podaci));
    tumac.m_nBrojOplata = 3;
    tumac.m_nUkupnoNaCrtezu = 5;
    tumac.m_sPrecnik = b.GetNaziv();
    tumac.m_sVrstaArmature = podaci.celik;
    tumac.m_sOznakaUzengije = podaci.oznakaUzengije;
    tumac.m_sOznakaOplate = L"form";
    tumac.m_FormatDuzine = stil.m_formatDuzine;
    tumac.m_FormatPozicije = s.m_TekstKote.m_FormatPozicije;

    // The bar: its block above the last segment, the three segment lengths, the two hooks.
    const CTacka p0 = poliSipke.GetCvor(0), p1 = poliSipke.GetCvor(1), p2 = poliSipke.GetCvor(2),
                 p3 = poliSipke.GetCvor(3);
    // Midpoints of the three segments: (0.175, 2.6), (0.7, 2.45) and (2.225, 2.3). The texts are
    // placed from them.
    const CTacka m1 = p0 + (p1 - p0) * 0.5, m2 = p1 + (p2 - p1) * 0.5, m3 = p2 + (p3 - p2) * 0.5;
    CCrtezKoteSpecifikatora k;
    Redovi(k, tumac, stil);
    k.m_bStranaTacke = true;
    k.m_dVisina = h;
    k.m_pTekstKote = &s.m_TekstKote;
    k.m_tTekst = m3 + kY * (h / 2);
    k.m_tPokazivac = m3;
    k.m_vPravac = kX;
    CrtajBezZoomAll(gc, k, m3 + kY * h);
    // Makes room below the last segment for its length text, since the block's zoom point reaches
    // upwards only.
    gc->UpdateZoomAllGabarit((m3 - kY * t).To2d());
    // From here k is reused for single texts, so the block's height and text settings have to be
    // replaced before the loop.
    k.m_dVisina = t;
    k.m_pTekstKote = &tekstSegmenata;
    const struct
    {
        // The sloping segment runs along (1, -1), so (1, 1) is at right angles to it; 0.7 * t on
        // both axes moves its text about 0.99 * t away.
        CTacka tacka;
        CVektor pravac;
        double duzina;
    } duzi[] = {{m3 - kY * (t / 2), kX, (p3 - p2).Duzina()},
                {m1 + kY * (t / 2), kX, (p1 - p0).Duzina()},
                {m2 + CVektor(1, 1, 0) * (0.7 * t), p2 - p1, (p2 - p1).Duzina()}};
    for (const auto& d : duzi)
    {
        JedanRed(k, segmenti.Formatiraj(d.duzina));
        k.m_tTekst = d.tacka;
        k.m_vPravac = d.pravac;
        // The three texts share one zoom point below the last segment; the upper two add none of
        // their own.
        CrtajBezZoomAll(gc, k, m3 - kY * (t / 2));
    }
    if (podaci.kuke)
    {
        // The start hook's text lies 2 * kb + t / 2 below p0, the end hook's 1.5 * kb + t / 2
        // above p3. With kb = 0.04 and t = 0.18 that is 0.17 and 0.15.
        const double kb = b.GetR1();
        const CTacka hs = p0 + CVektor(kb / 2, -kb, 0) - kY * (t / 2 + kb),
                     he = p3 + kY * (kb / 2) + kY * (t / 2 + kb);
        JedanRed(k, segmenti.Formatiraj(b.GetL1()));
        k.m_vPravac = kX;
        for (const CTacka& tacka : {hs, he})
        {
            k.m_tTekst = tacka;
            CrtajBezZoomAll(gc, k, tacka - kY * (t / 2));
        }
        // Widens the extent by 0.2 beyond the two text points, because the texts themselves are
        // drawn without being collected.
        gc->UpdateZoomAllGabarit((hs - kX * 0.2).To2d());
        gc->UpdateZoomAllGabarit((he + kX * 0.2).To2d());
    }

    // The stirrup: its block below the lowest side, the four side lengths and its hook.
    tumac.m_nPozicija = 4;
    tumac.m_sTekstPozicije = L"DO_D";
    tumac.m_nBrojKomada = 3;
    tumac.m_nBrojOplata = 5;
    // The middle of the bottom side, which runs from x = 0.1 to 0.5 at y = 1.2. It is written by
    // hand and has to move with the stirrup polyline in CrtajPregledSipke.
    const CTacka dno(0.3, 1.2, 0);
    CCrtezKoteSpecifikatora k2;
    Redovi(k2, tumac, stil);
    k2.m_bStranaTacke = true;
    k2.m_dVisina = h;
    k2.m_pTekstKote = &s.m_TekstKote;
    k2.m_tTekst = dno - kY * (h / 2);
    k2.m_tPokazivac = dno;
    k2.m_vPravac = kX;
    CrtajBezZoomAll(gc, k2, dno - kY * h);
    gc->UpdateZoomAllGabarit((dno + kY * t).To2d());
    k2.m_dVisina = t;
    k2.m_pTekstKote = &tekstSegmenata;
    const COdredjivacSmeraKote smer(poliUzengije);
    for (int i = 0; i < poliUzengije.BrojSegmenata(); ++i)
    {
        CVektor smerStrane = smer.SmerSeg(i);
        // The block hangs below the lowest side, so that side's length text goes to the opposite
        // side from the one smer gives.
        if (i == smer.IndexNajdonjegSegmenta()) smerStrane = smerStrane * -1.0;
        const CTacka a = poliUzengije.GetCvor(i), z = poliUzengije.GetCvor(i + 1);
        JedanRed(k2, segmenti.Formatiraj((z - a).Duzina() * k2.m_dRazmera));
        k2.m_tTekst = a + (z - a) * 0.5 + smerStrane * (t / 2);
        // The product with kZ makes a quarter turn from the offset direction to the direction of
        // the side: (1, 0, 0) gives (0, -1, 0). Citljiv then picks the readable sense.
        k2.m_vPravac = Citljiv(smerStrane * kZ);
        CrtajBezZoomAll(gc, k2, k2.m_tTekst);
    }
    // The hook text centred between the ends of the stirrup bent as its drawing bends it.
    CSavijacGeometrijeSipke savijac;
    savijac.m_eKukaPocetak = savijac.m_eKukaKraj = podaci.kuke ? kKuka : kRavanKraj;
    savijac.m_dUgaoKuke = u.GetAlfa_u();
    savijac.m_dDuzinaKuke = u.GetL2();
    savijac.m_dPrecnikTrna = u.GetR3();
    savijac.m_dPrecnikSipke = u.GetPrecnik();
    savijac.m_dDuzinaPokazivaca = 0.1;
    savijac.m_dMetaraPoJedinici = 1.0;
    savijac.m_dRazmera = 1.0;
    int uspeh = 0;
    CGeometrijaSipke savijena;
    savijac.Modifikuj(uspeh, CGeometrijaSipke(poliUzengije), savijena, nullptr);
    const CPoliLinija3d& p = savijena.GetPoliLinija3d();
    // Guards the node access below, which needs a first and a last node. The blocks and side
    // lengths are already drawn, so only the hook text is lost.
    if (p.BrojCvorova() < 2) return;
    const CTacka e = p.GetCvor(0) + (p.GetCvor(p.BrojCvorova() - 1) - p.GetCvor(0)) * 0.5;
    const CString tekst = segmenti.Formatiraj(u.GetL2());
    const CVektor w = Citljiv((poliUzengije.GetCvor(0) - e).Normalizovan(kZ, kX, CToler::gDefltTol));
    const double q = PolaSirineTeksta(gc, tekst);
    JedanRed(k2, tekst);
    // Moves back by half the width along w and by half the text height at right angles to it. t
    // includes a factor of 1.5, so t / 1.5 is the bare height: t = 0.1875 gives 0.125 and a shift
    // of 0.0625.
    k2.m_tTekst = e - w * q - (kZ * w) * (t / 1.5) * 0.5;
    k2.m_vPravac = w;
    // Drawn with collection off like the other texts, but with no zoom point, so this text never
    // widens the extent.
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    k2.Crtaj(gc);
    gc->SetZoomAllUpdateStatus(bilo);
}
} // namespace

void CrtajPregledSipke(CCmndGfxContext* gc)
{
    if (!gc) return;
    SPodaciPregledaSipke podaci;
    if (!ProcitajPodatkePregledaSipke(podaci)) return;
    const CEntPrDataSet_Sipka& s = gEntDrawSett.getR().m_Sipka;
    const COblikovanjeArmatureItem& b = podaci.sipka;
    const COblikovanjeArmatureItem& u = podaci.uzengija;
    const int krajSipke = podaci.kuke ? kKuka : kRavanKraj;
    const CVektor minusZ = kZ * -1.0;

    // The bar and its representative.
    const CGeometrijaSipke sipka = Geometrija(Sipka(), &kZ);
    CCrtezSipke crtez;
    crtez.PostaviOlovku(s.m_Boja.m_nBojaSipke);
    // The drawing object takes a pointer, so the geometry is a named local that is still alive
    // when Crtaj runs; the same holds for the shapes below.
    crtez.m_pGeometrija = &sipka;
    crtez.m_eZavrsetakPocetka = crtez.m_eZavrsetakKraja = krajSipke;
    Savijanje(crtez, b.GetAlfa(), b.GetL1(), b.GetPrecnik(), b.GetR1());
    crtez.Crtaj(gc);

    const CGeometrijaSipke reprezent = Geometrija(Poli({CTacka(1.8, 4.8, 0), CTacka(3.6, 4.8, 0)}), &minusZ);
    CCrtezSipke crtezReprezenta;
    crtezReprezenta.PostaviOlovku(s.m_Boja.m_nBojaReprezentaSipke);
    crtezReprezenta.m_pGeometrija = &reprezent;
    crtezReprezenta.m_ePokazivacPocetka = kOznakaKraja;
    crtezReprezenta.m_ePokazivacKraja = kTacka;
    crtezReprezenta.m_bojaPokazivaca = int(AcedGetRGB(s.m_Boja.m_PokazivacSipke.m_nBoja));
    crtezReprezenta.m_bPokazivacUSvojojBoji = s.m_Boja.m_PokazivacSipke.m_bSopstvenaBoja;
    crtezReprezenta.m_dFaktorSimbola = kRazmera;
    Savijanje(crtezReprezenta, b.GetAlfa(), b.GetL1(), b.GetPrecnik(), b.GetR1());
    crtezReprezenta.Crtaj(gc);

    // The stirrup and its representative keep their hooks without the steel's.
    const CGeometrijaSipke uzengija = Geometrija(Uzengija(), nullptr);
    CCrtezSipke crtezUzengije;
    crtezUzengije.PostaviOlovku(s.m_Boja.m_nBojaUzengije);
    crtezUzengije.m_pGeometrija = &uzengija;
    crtezUzengije.m_eZavrsetakPocetka = crtezUzengije.m_eZavrsetakKraja = kKuka;
    Savijanje(crtezUzengije, u.GetAlfa_u(), u.GetL2(), u.GetPrecnik(), u.GetR3());
    crtezUzengije.Crtaj(gc);

    const CGeometrijaSipke reprezentUzengije =
        Geometrija(Poli({CTacka(2.2, 4, 0), CTacka(1.8, 4, 0), CTacka(1.8, 3.2, 0), CTacka(2.2, 3.2, 0),
                         CTacka(2.2, 4, 0)}),
                   &minusZ);
    CCrtezSipke crtezReprezentaUzengije;
    crtezReprezentaUzengije.PostaviOlovku(s.m_Boja.m_nBojaReprezentaUzengije);
    crtezReprezentaUzengije.m_pGeometrija = &reprezentUzengije;
    crtezReprezentaUzengije.m_eZavrsetakPocetka = crtezReprezentaUzengije.m_eZavrsetakKraja = kKuka;
    Savijanje(crtezReprezentaUzengije, u.GetAlfa_u(), u.GetL2(), u.GetPrecnik(), u.GetR3());
    crtezReprezentaUzengije.Crtaj(gc);

    // The bar and the stirrup of the specifiers.
    const CPoliLinija3d poliSpecifikatora = SpecifikatorSipke();
    const CGeometrijaSipke specSipka = Geometrija(poliSpecifikatora, &kZ);
    CCrtezSipke crtezSpecSipke;
    crtezSpecSipke.PostaviOlovku(s.m_Specifikator.m_nBojaSpecifikatoraSipke);
    crtezSpecSipke.m_pGeometrija = &specSipka;
    crtezSpecSipke.m_eZavrsetakPocetka = crtezSpecSipke.m_eZavrsetakKraja = krajSipke;
    Savijanje(crtezSpecSipke, b.GetAlfa(), b.GetL1(), b.GetPrecnik(), b.GetR1());
    crtezSpecSipke.Crtaj(gc);

    const CPoliLinija3d poliSpecUzengije = Poli(
        {CTacka(0.5, 2, 0), CTacka(0.1, 2, 0), CTacka(0.1, 1.2, 0), CTacka(0.5, 1.2, 0), CTacka(0.5, 2, 0)});
    const CGeometrijaSipke specUzengija = Geometrija(poliSpecUzengije, &minusZ);
    CCrtezSipke crtezSpecUzengije;
    crtezSpecUzengije.PostaviOlovku(s.m_Specifikator.m_nBojaSpecifikatoraUzengije);
    crtezSpecUzengije.m_pGeometrija = &specUzengija;
    // Follows the steel, so this stirrup loses its hooks when the steel has none, in contrast to
    // the two stirrups above.
    crtezSpecUzengije.m_eZavrsetakPocetka = crtezSpecUzengije.m_eZavrsetakKraja = krajSipke;
    Savijanje(crtezSpecUzengije, u.GetAlfa_u(), u.GetL2(), u.GetPrecnik(), u.GetR3());
    crtezSpecUzengije.Crtaj(gc);

    // The four labels, from the bar style's first pair of formats.
    const std::array<double, 4> duzine = DuzineKotaSipke(podaci);
    // Points on the drawn shapes: the bar's last leg, the representative, and the middle of the
    // right-hand side of both stirrups. Bar labels start 0.3 above their point, stirrup labels 0.1
    // to the right.
    const CTacka q1(0.86, 4.8, 0), q2(2.34, 4.8, 0), q3(0.2, 3.6, 0), q4(2.2, 3.6, 0);
    const struct
    {
        CTacka tekst, simbol;
        CVektor smerSimbola;
        int poSredini, pozicija;
        const wchar_t* oznaka;
        int komada;
        bool uzengija;
        CTacka zoom;
    } kote[] = {
        {q1 + kY * 0.3, q1, kX, 0, 1, L"DO_A", 4, false, q1 + kY * 0.5},
        {q2 + kY * 0.3, q2, kX, 1, 1, L"DO_A", 1, false, q2 + kY * 0.5},
        {q3 + kX * 0.1, q3, kY, 0, 2, L"DO_B", 1, true, q3 + kX * 1.0},
        {q4 + kX * 0.1, q4, kY, 0, 2, L"DO_B", 1, true, q4 + kX * 0.5},
    };
    // With imaStil in the condition the loop does not run at all without a style. i picks the
    // label and its length together.
    for (size_t i = 0; i < 4 && podaci.imaStil; ++i)
    {
        const auto& k = kote[i];
        CTumacJezikaKote_Sipka tumac;
        tumac.m_nPozicija = k.pozicija;
        tumac.m_sTekstPozicije = k.oznaka;
        tumac.m_BrojKomadaSipki.PostaviJedan(k.komada);
        tumac.m_ZakonDuzine = SZakonPromene(duzine[i]);
        tumac.m_bUzengija = k.uzengija;
        tumac.m_sPrecnik = (k.uzengija ? u : b).GetNaziv();
        tumac.m_FormatDuzine = podaci.stil.m_formatDuzine;
        tumac.m_sVrstaArmature = podaci.celik;
        tumac.m_sOznakaUzengije = podaci.oznakaUzengije;
        tumac.m_FormatPozicije = s.m_TekstKote.m_FormatPozicije;
        CCrtezKoteSipkeStd kota;
        kota.m_pKotnaLinija = &s.m_KotnaLinija;
        kota.m_pTekstKote = &s.m_TekstKote;
        kota.m_tPocetak = k.tekst;
        kota.m_tSimbol = k.simbol;
        kota.m_vPravac = kX;
        // The text runs along x in all four labels; this direction is that of the element at the
        // symbol, which is vertical on a stirrup side.
        kota.m_vSmerElementa = k.smerSimbola;
        kota.m_bRavnanjePoSredini = k.poSredini;
        tumac.DajNizOznacenihTekstova(podaci.stil.m_kota.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(podaci.stil.m_kota.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
        CrtajBezZoomAll(gc, kota, k.zoom);
    }

    // The specifier bar and stirrup are already drawn, so without this style they stay on the
    // preview without texts.
    if (podaci.imaSpecifikator) CrtajSpecifikatore(gc, podaci, poliSpecifikatora, poliSpecUzengije);

    // Two straight bars with the thread and coupler symbols at their ends, the lower one with
    // three layer marks.
    const CGeometrijaSipke gornja = Geometrija(Poli({CTacka(1.3, 1.75, 0), CTacka(3.5, 1.75, 0)}), &kZ);
    const CGeometrijaSipke donja = Geometrija(Poli({CTacka(1.3, 1.2, 0), CTacka(3.5, 1.2, 0)}), &kZ);
    const struct
    {
        const CGeometrijaSipke* geometrija;
        int pocetak, kraj, slojeva;
    } navoji[] = {{&gornja, kNavoj, kSpojnica, 0}, {&donja, kSpojnicaSManjom, kSpojnicaSVecom, 3}};
    for (const auto& n : navoji)
    {
        // A new object for either bar, so no setting carries over. Savijanje is not called because
        // the ends bear symbols instead of hooks; of its values only the bar radius is set.
        CCrtezSipke c;
        c.PostaviOlovku(s.m_Boja.m_nBojaSipke);
        c.m_pGeometrija = n.geometrija;
        c.m_dFaktorSimbola = kRazmera;
        c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = kNavojSpojnica;
        c.m_ePokazivacPocetka = n.pocetak;
        c.m_ePokazivacKraja = n.kraj;
        c.m_dPoluprecnikSipke = b.GetPrecnik() / 2;
        c.m_nSlojSipke = n.slojeva;
        c.m_bojaSimbolaSloja = int(AcedGetRGB(s.m_SimbolSloja.m_nBoja));
        c.m_bSimbolSlojaUSvojojBoji = s.m_SimbolSloja.m_bSopstvenaBoja;
        c.Crtaj(gc);
    }
}
} // namespace sp
