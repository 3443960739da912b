/*
 * Draws two small previews from fixed sample coordinates, taking colours, bar shaping and
 * dimension style from the current settings and document. Both functions open the document
 * briefly, copy what they need into locals and close it before the first drawing call. The colour
 * preview then builds bars, a dot and length labels directly on the graphics context. The
 * reinforcement preview lets SUzorciMontArm build three temporary entities, draws them, and puts a
 * label over the area one when a style was found. The order of pen, brush and font selection
 * matters, since each drawing call uses what was selected last.
 */
#include "settingsdialogs/parameters/ui/PregledMontArm.h"
#include "settingsdialogs/parameters/ui/PodrazumevaniStil.h"
#include "settingsdialogs/parameters/ui/PoliPregleda.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Propis.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/TumacJezikaKote_MontArm.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace sp
{
namespace
{
// Joins consecutive points with segments, each shifted by pomak. The last point is not joined to
// the first, so a closed outline has to repeat its first point: five points give the four sides of
// a quadrilateral. Writing the test as i + 1 < size keeps an empty list from wrapping the unsigned
// count.
CPoliLinija2d Kontura(std::initializer_list<CTacka2d> temena, const CVektor2d& pomak)
{
    CPoliLinija2d p;
    const std::vector<CTacka2d> t(temena);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i] + pomak, t[i + 1] + pomak), CToler::gDefltTol, false);
    return p;
}

using sp::Poli;
} // namespace

void CrtajPregledBojaUDijalogu(CCmndGfxContext* gc, CPage::EPageID)
{
    if (!gc) return;
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;
    bool kuke = false;
    // Filled by value, because the item it comes from belongs to a document that is closed before
    // anything is drawn.
    COblikovanjeArmatureItem oblikovanje;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        const CCelikItem* celik = d->GetPropis().GetCelikExample();
        const COblikovanjeArmatureItem* o = celik ? celik->GetOblArmExampleZaSipke() : nullptr;
        if (o)
        {
            kuke = celik->GetKuka() != 0;
            oblikovanje = *o;
        }
        // Closed before the test of o, so that leaving early for want of an example item does not
        // leave the document open.
        mgr.closeobj(d);
        if (!o) return;
    }
    // Applies the same end type and the document's hook and bend dimensions to both ends of a bar.
    // GetPrecnik and GetR1 are halved because the drawing takes radii.
    auto savijanje = [&](CCrtezSipke& c, int kraj)
    {
        c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = kraj;
        c.m_dUgaoKuke = oblikovanje.GetAlfa();
        c.m_dDuzinaKuke = oblikovanje.GetL1();
        c.m_dPoluprecnikSipke = oblikovanje.GetPrecnik() / 2;
        c.m_dPoluprecnikSavijanja = oblikovanje.GetR1() / 2;
    };
    pgLinija pero;
    pero.m_nTip = 0;
    pero.m_dDebljina = 1.0;

    // The sample bar in the normal-line colour, its last segment selected over it.
    const CTacka2d t[] = {CTacka2d(-0.3, 5), CTacka2d(0.65, 5), CTacka2d(0.65, 4.6), CTacka2d(1.5, 4.6)};
    // The same four points as t, in 3D. The selected segment, the dot and the length labels are
    // placed from t, so the two lists must be changed together.
    CGeometrijaSipke sipka(
        Poli({CTacka(-0.3, 5, 0), CTacka(0.65, 5, 0), CTacka(0.65, 4.6, 0), CTacka(1.5, 4.6, 0)}));
    CCrtezSipke crtez;
    // The drawing keeps a pointer to the local bar, so the bar has to outlive the Crtaj call.
    crtez.m_pGeometrija = &sipka;
    crtez.m_olovka = pero;
    crtez.m_olovka.m_crBoja = COLORREF(boje.m_NormalnaLinija);
    savijanje(crtez, kuke ? 1 : 0);
    crtez.Crtaj(gc);
    pero.m_crBoja = COLORREF(boje.m_SelektovanaLinija);
    gc->SelectPen(pero);
    gc->Line(t[2], t[3]);

    // A copy, so that line type 2 stays with the auxiliary line; pero is used again below and must
    // keep type 0.
    pgLinija pomocna = pero;
    pomocna.m_nTip = 2;
    pomocna.m_crBoja = COLORREF(boje.m_PomocnaLinija);
    gc->SelectPen(pomocna);
    gc->Line(CTacka2d(-0.2, 3.6), CTacka2d(1.3, 3.6));

    // The point symbol at the bend.
    pero.m_crBoja = COLORREF(boje.m_TackastiSimbol);
    gc->SelectPen(pero);
    pgSrafura ispuna;
    ispuna.m_bProvidna = 0;
    ispuna.m_crIspuna = COLORREF(boje.m_TackastiSimbol);
    gc->SelectBrush(ispuna);
    {
        CPoliLinija2d krug;
        const CTacka2d c = t[2];
        const double r = 0.02;
        int g1 = 0, g2 = 0;
        // Two half circles, each given by start, middle and end point, make up the dot. Around
        // (0.65, 4.6) the upper one runs from (0.67, 4.6) through (0.65, 4.62) to (0.63, 4.6), and
        // the lower one returns to the start. If an arc or the area reports an error, the dot is
        // left out and the rest is still drawn.
        const CLuk2d gornji(c + CVektor2d(r, 0), c + CVektor2d(0, r), c - CVektor2d(r, 0), g1);
        const CLuk2d donji(c - CVektor2d(r, 0), c - CVektor2d(0, r), c + CVektor2d(r, 0), g2);
        if (!g1 && !g2)
        {
            krug.DodajLukBezProvereSamopresec(gornji, CToler::gDefltTol, false);
            krug.DodajLukBezProvereSamopresec(donji, CToler::gDefltTol, false);
            int greska = 0;
            const CPovrsina2d povrsina(krug, greska);
            if (!greska) gc->Polyarea(povrsina, nullptr);
        }
    }

    // The secondary bar, straight, seen from below.
    CGeometrijaSipke sekundarna(Poli({CTacka(-0.3, 4, 0), CTacka(1.5, 4, 0)}));
    sekundarna.SetNormala(CVektor::zVektor * -1.0, CToler::gDefltTol);
    CCrtezSipke crtezSekundarne;
    crtezSekundarne.m_pGeometrija = &sekundarna;
    crtezSekundarne.m_olovka = crtez.m_olovka;
    crtezSekundarne.m_olovka.m_crBoja = COLORREF(boje.m_SekundarnaLinija);
    crtezSekundarne.m_dRazmera = 50;
    savijanje(crtezSekundarne, 2);
    crtezSekundarne.Crtaj(gc);

    // The segments' lengths times 100, the selected last one first, in its own colour.
    pgTekst tekst;
    tekst.m_dVisina = 0.0015;
    const int segmenti[] = {2, 0, 1};
    for (int s : segmenti)
    {
        const CTacka2d a = t[s], b = t[s + 1];
        CVektor2d u = b - a;
        // Taken before Normalizuj, which turns u into a unit vector in place. The three segments
        // measure 0.95, 0.4 and 0.85, so the labels read 95.00, 40.00 and 85.00.
        const double duzina = u.Duzina();
        u.Normalizuj(CToler::gDefltTol);
        const CTacka2d sredina = a + (b - a) * 0.5;
        tekst.m_crBoja = COLORREF(s == 2 ? boje.m_SelektovaniTekst : boje.m_NormalanTekst);
        gc->SelectFont(tekst, L"Arial", 0.0, 1.0);
        CString natpis;
        natpis.Format(L"%.2f", duzina * 100);
        // The text line is two units long, centred on the segment and parallel to it, whatever the
        // segment's own length.
        gc->TextAboveLine(natpis, sredina - u, sredina + u, 0.0);
    }
}

SUzorciMontArm::SUzorciMontArm(const CString& celik, const CString& oblikovanje, const CString& stil,
                               double m)
    : linija(new CMontaznaArmatura), oblast(new CMontaznaArmatura), presek(new CMontaznaArmatura)
{
    for (CMontaznaArmatura* a : {linija, oblast, presek})
    {
        a->SetCelikOblArm(celik, oblikovanje);
        a->SetStilKotiranja(stil);
        a->SetKomentar(L"txt");
    }
    // Along a line: bars of 1.7 m over 2.8 m whatever the drawing's unit.
    const CDuz duz(CTacka(0.2, 0, 0), CTacka(0.2, 3, 0));
    linija->SetDuz(duz, CVektor::zVektor);
    linija->SetDuzinaSipke(duz.Duzina());
    CTransform u3d;
    u3d.SetToConvert2dTo3d();
    linija->transformBy(u3d.GetAcGeMatrix3d());
    // Dividing by m turns metres into drawing units, so m must not be zero. In a millimetre
    // drawing m is 0.001 and the length becomes 1700 units; in a metre drawing it stays 1.7.
    linija->SetDuzinaSipke(1.7 / m);
    linija->PostaviBrojKomada(15);
    linija->SetSirina(2.8 / m);
    linija->PostaviBrojKomada(15);

    // Over an area with a square opening, moved right of the line.
    oblast->PostaviVrstu(CMontaznaArmatura::evOblast);
    // Outline and opening take the same shift, which keeps the opening in place inside the area:
    // in x the outline spans 1.2 to 3.0 and the opening 1.8 to 2.4.
    const CVektor2d pomak(1.2, 0);
    CPovrsina2d povrsina;
    povrsina.SetKontura(
        Kontura({CTacka2d(0, 0), CTacka2d(1.8, 0), CTacka2d(1.8, 3), CTacka2d(0, 2.4), CTacka2d(0, 0)},
                pomak),
        CToler::gDefltTol);
    povrsina.DodajRupu(Kontura(
        {CTacka2d(0.6, 0.6), CTacka2d(1.2, 0.6), CTacka2d(1.2, 1.2), CTacka2d(0.6, 1.2), CTacka2d(0.6, 0.6)},
        pomak));
    oblast->PostaviPov3dOblasti(CPovrsina3d(povrsina, CTransform()));
    oblast->PostaviBrojKomada(15);
    oblast->OdrediPocetnuDuz2dLinijeSerije(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 1)));
    // Comes last, once the area, the bar count and the line that starts the series are set.
    oblast->SracunajDuzi2dSipaka();

    // In cross section.
    presek->PostaviVrstu(CMontaznaArmatura::evPresek);
    presek->PostaviPoli3dPreseka3(Poli({CTacka(0.4, -0.4, 0), CTacka(0.8, -0.8, 0), CTacka(2.2, -0.8, 0)}),
                                  CVektor::zVektor);
    presek->SetDuzinaSipke(1.3);
    presek->SetRazmak(0.1);
    presek->OsveziParametreSipakaZaSlucaj3();
}

// The struct owns the three entities. Its copying is deleted, so no second object can delete them
// again.
SUzorciMontArm::~SUzorciMontArm()
{
    delete linija;
    delete oblast;
    delete presek;
}

void CrtajPregledMontArm(CCmndGfxContext* gc, CPage::EPageID)
{
    if (!gc) return;
    // A named object, so that it lasts until the function returns and covers the last sample; an
    // unnamed one would be destroyed at the end of this statement.
    const CVestackaRazmera razmera(50, 1);
    gc->SetZoomAllMargin(1.2);
    CString celik, oblikovanje, nazivStila;
    double m = 1;
    bool imaStil = false;
    CPodaciStilaKote_MontArm stil;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        CPropis::GetTekuciCelikIOblArm(celik, oblikovanje);
        nazivStila = d->GetStilKoteR().DajDefaultNazivStila(MontArm, 0);
        m = d->GetKolikoJeMetaraACADUnit();
        // An empty list gives no label.
        imaStil = PodrazumevaniStil(*d, EKlasaStilaKotiranja::MontArm, stil);
        mgr.closeobj(d);
    }
    const SUzorciMontArm uzorci(celik, oblikovanje, nazivStila, m);
    CGabarit2d gabarit;
    uzorci.linija->CrtajSeUdijalogu(gc, gabarit, 0, nullptr, -1, 1);
    uzorci.oblast->CrtajSeUdijalogu(gc, gabarit, 0, nullptr, -1, 1);
    if (imaStil)
    {
        const CEntPrDataSet_MontArm& g = gEntDrawSett.getR().m_MontArm;
        CCrtezKoteSipkeStd kota;
        kota.m_pKotnaLinija = &g.m_KotnaLinija;
        kota.m_pTekstKote = &g.m_TekstKote;
        // The symbol point is the upper left corner of the area sample, (0, 2.4) shifted by 1.2 in
        // x. The text starts at y = 3.1, just above the outline's highest point at 3. Moving the
        // area means moving both points.
        kota.m_tSimbol = CTacka(1.2, 2.4, 0);
        kota.m_tPocetak = CTacka(1.6, 3.1, 0);
        kota.m_vPravac = kota.m_vSmerElementa = CVektor(1, 0, 0);
        kota.m_bRavnanjePoSredini = stil.m_bRavnanjePoSredini;
        CTumacJezikaKote_MontArm tumac;
        tumac.m_bObostrano = true;
        tumac.m_sOznakaObostrano = stil.m_strObostrano;
        // The label's quantities are fixed sample values and are not read from the area entity, so
        // changing that sample does not change the text.
        tumac.m_nBrojKomada = 20;
        tumac.m_dDuzinaSerije = 1.5;
        tumac.m_FormatDuzineSerije = stil.m_formatDuzineSerije;
        tumac.m_dRazmak = 0.2;
        tumac.m_FormatRazmaka = stil.m_formatRazmaka;
        tumac.m_ZakonDuzine = SZakonPromene(2.1);
        tumac.m_FormatDuzine = stil.m_formatDuzine;
        tumac.m_nPozicija = 1;
        tumac.m_sTekstPozicije = L"DO_A";
        tumac.m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
        tumac.m_sKomentar = L"txt";
        tumac.m_sPrecnik = oblikovanje;
        tumac.m_sVrstaArmature = celik;
        tumac.m_sOznakaOplate = L"form";
        tumac.m_nBrojOplata = 3;
        tumac.DajNizOznacenihTekstova(stil.m_kota.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(stil.m_kota.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
        const int bilo = gc->SetZoomAllUpdateStatus(0);
        kota.Crtaj(gc);
        // Puts back the status found rather than switching collection on, so a caller that had it
        // off keeps it off. It has to happen before the section is drawn, which is meant to count
        // in the extents.
        gc->SetZoomAllUpdateStatus(bilo);
    }
    uzorci.presek->CrtajSeUdijalogu(gc, gabarit, 0, nullptr, -1, 1);
}
} // namespace sp
