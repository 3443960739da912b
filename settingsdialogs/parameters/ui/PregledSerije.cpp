/*
 * Draws the dialog previews of a bar series: one in plan with its label, and two in section that
 * share one template. A preview first copies what it needs from the current document and draws
 * nothing if the example steel or the default style is missing. It then builds a sample bar
 * position and series lines in memory, adjusts its own copies of the style so that the wanted
 * property shows, and lets the series objects draw themselves through CrtajSeUdijalogu. The
 * geometry is fixed in code, so the document influences texts, style and, in plan, the hooks, but
 * not the basic shape.
 */
#include "settingsdialogs/parameters/ui/PregledSerije.h"
#include "settingsdialogs/parameters/ui/PodrazumevaniStil.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/TumacJezikaKote_Serija.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <type_traits>

namespace sp
{
namespace
{
// What the preview reads of the drawing.
struct SPodaciSerije : SUzorakSerije
{
    CPodaciStilaKote_SerijaUOsnovi stil;
};

// True needs both the sample data and the style. The && skips the style search when the steel is
// missing, and the result is kept in a variable so that the document is closed on either outcome.
bool Procitaj(SPodaciSerije& p)
{
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const bool procitano =
        ProcitajUzorakSerije(*d, p) && PodrazumevaniStil(*d, EKlasaStilaKotiranja::SerijaUOsnovi, p.stil);
    mgr.closeobj(d);
    return procitano;
}

} // namespace

bool ProcitajUzorakSerije(const CDokument& d, SUzorakSerije& p)
{
    const CPropis& propis = d.GetPropis();
    const CCelikItem* celik = propis.GetCelikExample();
    // Checked before any field is written, so p is untouched on false. A steel without a bar shape
    // still succeeds and leaves oblikovanje as it was.
    if (!celik) return false;
    p.kuke = celik->GetKuka() != 0;
    p.celik = celik->GetNaziv();
    if (const COblikovanjeArmatureItem* sipka = celik->GetOblArmExampleZaSipke())
        p.oblikovanje = sipka->GetNaziv();
    p.oznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
    p.metara = d.GetKolikoJeMetaraACADUnit();
    return true;
}

namespace
{
CPoliLinija3d Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d p;
    // n points give n - 1 segments. The i + 1 < size test also copes with an empty list, where
    // size() - 1 would wrap round as an unsigned value. The vector is there because an
    // initializer_list cannot be indexed.
    const std::vector<CTacka> t(tacke);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_BILO_KOJI, 1, CToler::gDefltTol);
    return p;
}
} // namespace

void CrtajPregledSerijeUOsnovi(CCmndGfxContext* gc, CPage::EPageID strana)
{
    if (!gc) return;
    SPodaciSerije podaci;
    if (!Procitaj(podaci)) return;
    const CToler& tol = CToler::gDefltTol;
    const CEntPrDataSet_SerijaUOsnovi& g = gEntDrawSett.getR().m_SerijaUOsnovi;
    // Not named again below, but as a named local it stays alive until the function returns; a
    // temporary would end on this line.
    const CVestackaRazmera razmera(50, 0.02);

    const CPoliLinija3d sipka =
        Poli({CTacka(0, 0, 0), CTacka(150, 0, 0), CTacka(150, 10, 0), CTacka(135, 10, 0)});
    // The point lies at 105 / 150 = 0.7 of the long leg. Its parameter goes into the middle, start
    // and end settings of the three series lines below.
    const double p = sipka.GetParam(CTacka(105, 0, 0), -1, tol);

    // The full series and the lower and upper short ones.
    const struct
    {
        // With a bar on both ends, thirteen bars over 150 and five over 50 have the same spacing:
        // 150 / 12 = 50 / 4 = 12.5. The short lines cover the lower and upper thirds of the full
        // one.
        CTacka pocetak, kraj;
        int sipki;
    } linije[] = {{CTacka(-30, 0, 0), CTacka(-30, 150, 0), 13},
                  {CTacka(-30, 0, 0), CTacka(-30, 50, 0), 5},
                  {CTacka(-30, 100, 0), CTacka(-30, 150, 0), 5}};
    std::array<CKonstSerijaUosnovi, 3> serije;
    for (size_t i = 0; i < serije.size(); ++i)
    {
        CLinijaSerije linija;
        linija.SetDuz(CDuz(linije[i].pocetak, linije[i].kraj), CVektor::zVektor, tol);
        linija.SetBrojKomadaNaSegmentu(0, linije[i].sipki);
        linija.SetParamPresekaLS(0.7);
        linija.SetParamPresekaSipkeSred(p);
        linija.SetParamPresekaSipkePoc(p);
        linija.SetParamPresekaSipkeKraj(p);
        CKonstSerijaUosnovi& s = serije[i];
        s.SetLinijaSerije(linija);
        s.SetKomentar(L"txt");
        s.SetParamPresekRepPoc(0.7);
        s.SetParamPresekRepSred(0.7);
        s.SetParamPresekRepKraj(0.7);
        if (strana == kSerijaUOsnoviOkvir && i < 2) s.PostaviCrtajOkvir(1);
    }

    // o1 refers into podaci.stil itself, so what is set through it applies to the style serije[0]
    // is drawn with.
    CPodaciStilaOznSerije_UOsnovi& o1 = podaci.stil.m_stilOznake;
    o1.m_bSimbolUnutarSerije = 1;
    o1.m_bPovezanaKota = 1;
    o1.m_nMedjukota = 0;
    o1.m_nRibljaKost = 0;
    // Copied after the common settings and before the fishbone kinds: s2 and s3 inherit the
    // former, and the kind given to o1 below does not reach them.
    CPodaciStilaKote_SerijaUOsnovi s2 = podaci.stil, s3 = podaci.stil;
    const bool ribljaKost = strana == kSerijaUOsnoviRibljaKost;
    if (ribljaKost)
    {
        s2.m_stilOznake.m_bSimbolUnutarSerije = s3.m_stilOznake.m_bSimbolUnutarSerije = 0;
        o1.m_nRibljaKost = 1;
        s2.m_stilOznake.m_nRibljaKost = 2;
        s3.m_stilOznake.m_nRibljaKost = 3;
    }
    if (strana == kSerijaUOsnoviPunPrikaz) serije[0].SetPunPrikaz(1);

    CPozicijaSipke pozicija;
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(sipka, tol);
    pozicija.SetGeometrijuSipke(geometrija);
    // The series draw their bars from the bar they are made of: none is in a drawing.
    const int kuka = podaci.kuke ? 1 : 0;
    // The same hook flag goes to both ends here and to both ends of pozicija below, so the series
    // and the position agree.
    for (CKonstSerijaUosnovi& s : serije)
        s.SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(geometrija, kuka, kuka, tpBezSimbola, tpBezSimbola));
    pozicija.SetStrOblArm(podaci.oblikovanje);
    pozicija.SetStrCelik(podaci.celik);
    pozicija.SetRedniBr(2);
    pozicija.SetTipKuke(1, kuka);
    pozicija.SetTipKuke(2, kuka);

    gc->SetZoomAllUpdateStatus(1);
    // crtanje works through a pointer to the style, which the fishbone page swaps between draws;
    // podaci, s2 and s3 therefore have to outlive the draw calls.
    CPodaciZaDCCrtanjeKSO crtanje(&podaci.stil, &pozicija, 0);
    crtanje.m_bOznakeStila = 1;
    crtanje.m_crBojaReprezenta = AcedGetRGB(g.m_BojaReprezenta.m_nBoja);
    if (strana == kSerijaUOsnoviReprezent) crtanje.m_crBoja = crtanje.m_crBojaReprezenta;
    serije[0].CrtajSeUdijalogu(gc, crtanje);
    if (ribljaKost)
    {
        crtanje.m_bSimbolSipke = 0;
        crtanje.m_pStil = &s2;
        serije[1].CrtajSeUdijalogu(gc, crtanje);
        crtanje.m_pStil = &s3;
        serije[2].CrtajSeUdijalogu(gc, crtanje);
    }

    // Local copies to which the label takes pointers, so they have to stay in scope until
    // kota.Crtaj.
    const epgKotnaLinija kotnaLinija = g.m_KotnaLinija;
    const epgTekstKote tekstKote = g.m_TekstKote;
    CCrtezKoteSipkeStd kota;
    kota.m_dRazmera = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    kota.m_pKotnaLinija = &kotnaLinija;
    kota.m_pTekstKote = &tekstKote;
    kota.m_tPocetak = CTacka(0, 120, 0);
    // y = 105 is 0.7 of the way up the 150 long series line, the fraction given to
    // SetParamPresekaLS; the text starts 15 higher.
    kota.m_tSimbol = CTacka(-10, 105, 0);
    kota.m_vPravac = kota.m_vSmerElementa = CVektor(1, 0, 0);
    kota.m_bCrtajLinijuISimbol = o1.m_bPovezanaKota;

    const CLinijaSerije& linija = serije[0].GetLinijaSerije();
    CTumacJezikaKote_Serija tumac;
    tumac.m_bObostrano = true;
    tumac.m_bUzengija = false;
    // Drawing units are turned into metres for the label. With metara at 0.01 the series of 150
    // becomes 1.5, and the bar of 150 + 10 + 15 = 175 becomes 1.75; hooks are not added.
    tumac.m_dDuzinaSerije = linija.GetSumaL(tol, 0) * podaci.metara;
    tumac.m_ZakonDuzine = SZakonPromene(sipka.Duzina() * podaci.metara);
    tumac.m_FormatDuzine = podaci.stil.m_formatDuzine;
    tumac.m_FormatRazmaka = podaci.stil.m_formatRazmaka;
    // Taken from the series, so the label follows the bar table above. The position number 2 is
    // written by hand and has to match SetRedniBr.
    tumac.m_nBrojKomada = serije[0].KolicinaZaSpecifikaciju();
    tumac.m_nPozicija = 2;
    tumac.m_sTekstPozicije = L"DO_B";
    tumac.m_sKomentar = L"txt";
    tumac.m_sOznakaObostrano = podaci.stil.m_strObostrano;
    tumac.m_sPrecnik = podaci.oblikovanje;
    tumac.m_sOznakaUzengije = podaci.oznakaUzengije;
    tumac.m_sVrstaArmature = podaci.celik;
    tumac.m_sOznakaOplate = L"form";
    tumac.m_nBrojOplata = 3;
    for (int i = 0; i < linija.GetSegmenteLS().GetSize(); ++i)
        tumac.m_arrRazmaci.Add(linija.GetSegmenteLS()[i].GetRazmak() * podaci.metara);
    tumac.m_FormatPozicije = tekstKote.m_FormatPozicije;
    tumac.DajNizOznacenihTekstova(podaci.stil.m_kotaBezMedjukote.m_prviFormat, kota.m_nizTekstovaGore,
                                  nullptr);
    tumac.DajNizOznacenihTekstova(podaci.stil.m_kotaBezMedjukote.m_drugiFormat, kota.m_nizTekstovaDole,
                                  nullptr);
    kota.Crtaj(gc);
}

namespace
{
// What tells the two section previews apart.
template <class Serija, class Podaci> struct SVrstaPreseka
{
    // Serija and Podaci appear in no field; they let the drawing template deduce both types from
    // this one argument.
    EtipSerije tip;
    EKlasaStilaKotiranja klasa;
    const wchar_t* oznaka;
    double visina;
    CTacka refTacka;
};

// Stil is the type that m_pStil of Podaci points to, without const, so one body serves both kinds
// of series. The expression is not evaluated, but Podaci still has to be default constructible for
// it to compile.
template <class Serija, class Podaci>
void CrtajPregledSerijeUPreseku(CCmndGfxContext* gc, const SVrstaPreseka<Serija, Podaci>& v)
{
    using Stil = std::remove_const_t<std::remove_pointer_t<decltype(Podaci().m_pStil)>>;
    if (!gc) return;
    const CToler& tol = CToler::gDefltTol;
    const double h = ASerija::VertGabKote(v.tip, 1.0);
    Stil s0;
    CString celik, oblikovanje;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        bool procitano = false;
        const CCelikItem* c = d->GetPropis().GetCelikExample();
        if (c && PodrazumevaniStil(*d, v.klasa, s0))
        {
            celik = c->GetNaziv();
            if (const COblikovanjeArmatureItem* u = c->GetOblArmExampleZaUzengije())
                oblikovanje = u->GetNaziv();
            // Set only when steel and style are both there; the return waits until the document is
            // closed. A missing stirrup shape just leaves oblikovanje empty.
            procitano = true;
        }
        mgr.closeobj(d);
        if (!procitano) return;
    }
    const CVestackaRazmera razmera(40, 0.025);
    Stil stilovi[4] = {s0, s0, s0, s0};

    CPozicijaSipke pozicija;
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(145.4103, 0, 0)}), tol);
    pozicija.SetGeometrijuSipke(geometrija);
    pozicija.SetTipKuke(1, 0);
    pozicija.SetTipKuke(2, 0);
    pozicija.SetStrCelik(celik);
    pozicija.SetStrOblArm(oblikovanje);
    pozicija.SetRedniBr(4);
    pozicija.PostaviStrDodatnuOznaku(v.oznaka);

    // A line of eight bars, its intermediate dimension at the point given.
    auto linija = [&](const CDuz& duz, const CTacka& medjukota, const CTacka& ref)
    {
        CLinijaSerije l;
        l.SetDuz(duz, CVektor::zVektor, tol);
        l.SetBrojKomadaNaSegmentu(0, 8);
        l.SetParamPresekaLS(0.2);
        l.SetParamPresekaSipkeSred(0.8);
        l.SetParamPresekaSipkePoc(0.8);
        l.SetParamPresekaSipkeKraj(0.8);
        l.SetUgao(std::numbers::pi / 2, h, tol, 1);
        l.SetDuzinaVisine(v.visina, v.tip, tol);
        l.SetTackuMedjukoteSegmenta(0, medjukota, v.tip, tol, 0, 0.0, nullptr, 0);
        l.SetTackuMedjukote2(0, duz.Linear(0.12), v.tip, tol);
        l.SetRefTackuKotneLinije(ref, 1, tol);
        return l;
    };
    CTransform dole;
    // The right column starts at 65.23121 * 1.3 = 84.800573, the same step the lower row moves
    // down, so the block has equal pitch both ways. Other offsets are fractions of that length
    // too, such as 9.7846815 (0.15) and 32.615605 (0.5); a new length means working them out
    // again.
    dole.Transliraj(CVektor(0, -65.23121 * 1.3, 0));
    const CDuz levo(CTacka(0, 0, 0), CTacka(65.23121, 0, 0));
    const CDuz desno(CTacka(84.800573, 0, 0), CTacka(150.031783, 0, 0));
    CLinijaSerije L = linija(levo, CTacka(32.615605, -13.6985541, 0), CTacka(0, -9.7846815, 0));
    CLinijaSerije M = linija(desno, desno.SrednjaTacka() - CVektor(0, 15.6554904, 0), v.refTacka);

    // Upper left, lower left, upper right, lower right: fishbone off, then its three kinds.
    Serija prva, druga, treca;
    // prva stands twice: it is drawn as the upper left series before it receives the lower left
    // line.
    Serija* serije[4] = {&prva, &prva, &druga, &treca};
    for (int i = 0; i < 4; ++i)
    {
        // l refers to L or M itself and the move changes it in place, so the upper series of a
        // column has to be drawn before the lower one.
        CLinijaSerije& l = i < 2 ? L : M;
        if (i == 1 || i == 3)
        {
            l.Transformisi(dole);
            // Set again so that the moved line has eight bars whatever the transformation does
            // with the count.
            l.SetBrojKomadaNaSegmentu(0, 8);
        }
        serije[i]->SetLinijaSerije(l);
        auto& o = stilovi[i].m_stilOznake;
        o.m_nMedjukota = 1;
        o.m_bPovezanaMedjukota = 1;
        // The index doubles as the fishbone kind, so place and kind are tied together and i = 0
        // means none.
        o.m_nRibljaKost = i;
        Podaci crtanje(&stilovi[i], &pozicija, 0);
        crtanje.m_bOznakeStila = 1;
        serije[i]->CrtajSeUdijalogu(gc, crtanje);
    }
}
} // namespace

void CrtajPregledSerijeUPoduznomPreseku(CCmndGfxContext* gc, CPage::EPageID)
{
    // The height 19.569363 is 0.3 of the line length. The reference point applies to the right
    // column alone, since the left one uses a fixed point; the other preview passes a height of 0
    // and the origin.
    CrtajPregledSerijeUPreseku(gc, SVrstaPreseka<CKonstSerijaUpoduznomPreseku, CPodaciZaDCCrtanjeKSPod>{
                                       eKonstSerijaUPoduznomPreseku, SerijaUPoduznomPreseku, L"DO_B",
                                       19.569363, CTacka(0, 9.7846815, 0)});
}

void CrtajPregledSerijeUPoprecnomPreseku(CCmndGfxContext* gc, CPage::EPageID)
{
    CrtajPregledSerijeUPreseku(
        gc, SVrstaPreseka<CKonstSerijaUpoprecnomPreseku, CPodaciZaDCCrtanjeKSPop>{
                eKonstSerijaUPoprecnomPreseku, SerijaUPoprecnomPreseku, L"DO_D", 0.0, CTacka(0, 0, 0)});
}
} // namespace sp
