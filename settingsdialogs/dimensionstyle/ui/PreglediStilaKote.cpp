#include "settingsdialogs/dimensionstyle/ui/PreglediStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/PreglediStilaSipke.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"
#include "settingsdialogs/parameters/ui/PregledSerije.h"

#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/TumacJezikaKote_Serija.h"

#include <numbers>
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/PodaciStilaKote_Sipka.h"

namespace
{
namespace ss = StraneStilaKote;

template <class Stil> const Stil* Stil_(const CDokumentStilKote& stilovi, int id, int red)
{
    const AConfigList* lista = stilovi.ConfigListR(int(ss::KlasaStrane(id)));
    if (!lista || red < 0 || red >= lista->Count()) return nullptr;
    return dynamic_cast<const Stil*>(lista->DataR(red));
}

// Two series of a bent bar: the first of two segments, the second of one, each labelled beside
// it in the style; the "Medjukota" mode picks each label's pair by its number of segments.
void CrtajSerijuUOsnovi(CCmndGfxContext* gc, const CPodaciStilaKote_SerijaUOsnovi* st)
{
    if (!gc || !st) return;
    sp::SUzorakSerije u;
    if (!sp::ProcitajUzorakSerije(u, nullptr)) return;
    const CToler& tol = CToler::gDefltTol;
    const CVestackaRazmera razmera(50, 0.02);

    CPoliLinija3d sipka;
    const CTacka temena[] = {CTacka(0, 0, 0), CTacka(145.4103, 0, 0), CTacka(145.4103, 12.117525, 0),
                             CTacka(130.86927, 12.117525, 0)};
    for (int i = 0; i < 3; ++i)
        sipka.DodajSegment(CDuz(temena[i], temena[i + 1]), TPL_BILO_KOJI, 1, tol);
    const double p1 = sipka.GetParam(CTacka(45.069363, 0, 0), -1, tol);
    const double p2 = sipka.GetParam(CTacka(105.161847, 0, 0), -1, tol);

    CLinijaSerije L1;
    L1.SetDuz(CDuz(CTacka(-29.08206, 0, 0), CTacka(-29.08206, 150.23121, 0)), CVektor::zVektor, tol);
    int j = 0;
    L1.DodajSegment(0, j, 0.0, tol);
    L1.SetBrojKomadaNaSegmentu(0, 12);
    L1.SetBrojKomadaNaSegmentu(1, 7);
    L1.SetDuzinaSegmenta(1, 97.6502865, 0, 0.0, tol);
    L1.SetDuzinaSegmenta(0, 52.5809235, 0, 0.0, tol);
    L1.SetRazmakNaSegmentu(0, 7.5321);
    L1.SetParamPresekaLS(0.3);
    L1.SetParamPresekaSipkeSred(p2);
    L1.SetParamPresekaSipkePoc(p2);
    L1.SetParamPresekaSipkeKraj(p2);
    CLinijaSerije L2;
    L2.SetDuz(CDuz(CTacka(29.08206, 112.6734075, 0), CTacka(29.08206, 262.9046175, 0)), CVektor::zVektor,
              tol);
    L2.SetBrojKomadaNaSegmentu(0, 15);
    L2.SetParamPresekaLS(0.7);
    L2.SetParamPresekaSipkeSred(p1);
    L2.SetParamPresekaSipkePoc(p1);
    L2.SetParamPresekaSipkeKraj(p1);

    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(sipka, tol);
    const int kuka = u.kuke ? 1 : 0;
    CKonstSerijaUosnovi serije[2];
    const CLinijaSerije* linije[] = {&L1, &L2};
    for (int i = 0; i < 2; ++i)
    {
        serije[i].SetLinijaSerije(*linije[i]);
        serije[i].SetKomentar(L"txt");
        serije[i].SetSpecifikacija(1);
        // The series draw their bars from the bar they are made of: none is in a drawing.
        serije[i].SetPodatkeReprezenta(
            CPodaciReprezentaZaSeriju(geometrija, kuka, kuka, tpBezSimbola, tpBezSimbola));
    }
    CPozicijaSipke pozicija;
    pozicija.SetGeometrijuSipke(geometrija);
    pozicija.SetTipKuke(1, kuka);
    pozicija.SetTipKuke(2, kuka);
    pozicija.SetStrOblArm(u.oblikovanje);
    pozicija.SetStrCelik(u.celik);
    pozicija.SetRedniBr(2);

    gc->SetZoomAllUpdateStatus(1);
    CPodaciZaDCCrtanjeKSO crtanje(st, &pozicija, 0);
    crtanje.m_bOznakeStila = 1;
    for (const CKonstSerijaUosnovi& s : serije)
        s.CrtajSeUdijalogu(gc, crtanje);

    const CEntPrDataSet_SerijaUOsnovi& g = gEntDrawSett.getR().m_SerijaUOsnovi;
    const epgKotnaLinija kotnaLinija = g.m_KotnaLinija;
    const epgTekstKote tekstKote = g.m_TekstKote;
    const CPodaciStilaOznSerije_UOsnovi& o = st->m_stilOznake;
    const struct
    {
        CTacka tekst;
        CVektor pravac;
        CTacka simbolVan, simbolNaLiniji;
        bool saMedjukotom;
        double pomak;
    } kote[] = {{CTacka(0, 45.069363, 0), CVektor(1, 0, 0), CTacka(-10, 45.069363, 0),
                 CTacka(-29.08206, 55.069363, 0), o.m_nMedjukota == 1 || o.m_nMedjukota == 2, 0.33},
                {CTacka(0, 217.8352545, 0), CVektor(-1, 0, 0), CTacka(12, 217.8352545, 0),
                 CTacka(29.08206, 207.8352545, 0), o.m_nMedjukota == 1 || o.m_nMedjukota == 3, -0.33}};
    for (int i = 0; i < 2; ++i)
    {
        const auto& k = kote[i];
        CCrtezKoteSipkeStd kota;
        kota.m_dRazmera = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
        kota.m_pKotnaLinija = &kotnaLinija;
        kota.m_pTekstKote = &tekstKote;
        kota.m_tPocetak = k.tekst;
        kota.m_vPravac = k.pravac;
        kota.m_tSimbol = o.m_bSimbolUnutarSerije ? k.simbolVan : k.simbolNaLiniji;
        kota.m_vSmerElementa = o.m_bSimbolUnutarSerije ? CVektor(1, 0, 0) : CVektor(0, 1, 0);
        kota.m_bRavnanjePoSredini = st->m_bRavnanjePoSredini;
        kota.m_bCrtajLinijuISimbol = o.m_bPovezanaKota;
        CTumacJezikaKote_Serija tumac;
        sp::PopuniTumacSerije(tumac, *linije[i], sipka.Duzina(), serije[i].KolicinaZaSpecifikaciju(), *st, u,
                              tekstKote.m_FormatPozicije);
        const CDvaFormataTekstaKote& par = k.saMedjukotom ? st->m_kotaSaMedjukotom : st->m_kotaBezMedjukote;
        tumac.DajNizOznacenihTekstova(par.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(par.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
        const double v = kota.VertikalniGabarit(gc, u.metara);
        kota.m_tPocetak = kota.m_tPocetak + CVektor(0, k.pomak * v, 0);
        kota.Crtaj(gc);
    }
}

// What tells the two series-in-section samples apart.
struct SVrstaPreseka
{
    EtipSerije tip;
    int pozicija;
    const wchar_t* oznaka;
    bool kuke; // hooks when the example steel has them
    double presekLS, presekSipke, visina, refY2, simbolY3, pomak3;
    bool obostranoKadJeste; // the interpreter's both-sides flag is the series' own, else its opposite
    int oplata;
};

// One series in section drawn three times, changed between the drawings, each labelled in the
// style: two segments, then one of 21 bars, then one of 18.
template <class Serija, class Podaci, class Stil>
void CrtajSerijuUPreseku(CCmndGfxContext* gc, const Stil* st, const SVrstaPreseka& v)
{
    if (!gc || !st) return;
    const CToler& tol = CToler::gDefltTol;
    const double W = 150.23121;
    const double h = ASerija::VertGabKote(v.tip, 1.0);
    const CVestackaRazmera razmera(50, 0.02);
    sp::SUzorakSerije u;
    if (!sp::ProcitajUzorakSerije(u, nullptr)) return;
    const EKlasaStilaKotiranja klasa =
        v.tip == eKonstSerijaUPoduznomPreseku ? SerijaUPoduznomPreseku : SerijaUPoprecnomPreseku;
    const epgKotnaLinija kotnaLinija = CEntityDrawSettings::GetKotnaLinija(klasa, tiNema);
    const epgTekstKote tekstKote = CEntityDrawSettings::GetTekstKote(klasa, tiNema);

    CPoliLinija3d sipka;
    sipka.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(145.4103, 0, 0)), TPL_BILO_KOJI, 1, tol);
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(sipka, tol);
    CPozicijaSipke pozicija;
    pozicija.SetGeometrijuSipke(geometrija);
    const int kuka = v.kuke && u.kuke ? 1 : 0;
    pozicija.SetTipKuke(1, kuka);
    pozicija.SetTipKuke(2, kuka);
    pozicija.SetStrCelik(u.celik);
    pozicija.SetStrOblArm(u.oblikovanje);
    pozicija.SetRedniBr(v.pozicija);
    pozicija.SetUzengija(1);
    pozicija.PostaviStrDodatnuOznaku(v.oznaka);

    auto retko = [](std::initializer_list<int> indeksi)
    {
        CArray<int> niz;
        for (int i : indeksi)
            niz.Add(i);
        return niz;
    };
    CLinijaSerije L;
    L.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(W, 0, 0)), CVektor::zVektor, tol);
    int j = 0;
    L.DodajSegment(0, j, h, tol);
    L.SetBrojKomadaNaSegmentu(0, 12);
    L.SetBrojKomadaNaSegmentu(1, 7);
    L.SetDuzinaSegmenta(1, 97.6502865, 0, h, tol);
    L.SetDuzinaSegmenta(0, 52.5809235, 0, h, tol);
    L.SetRazmakNaSegmentu(0, 7.5321);
    L.SetParamPresekaLS(v.presekLS);
    L.SetParamPresekaSipkeSred(v.presekSipke);
    L.SetParamPresekaSipkePoc(v.presekSipke);
    L.SetParamPresekaSipkeKraj(v.presekSipke);
    L.SetUgao(std::numbers::pi / 2, h, tol, 1);
    L.SetDuzinaVisine(v.visina, v.tip, tol);
    L.SetRefTackuKotneLinije(CTacka(0, -15.023121, 0), 1, tol);
    L.PostaviNizIndeksovZaRedakPrikaz(0, retko({0, 1, 3, 4, 6, 7}));
    L.PostaviNizIndeksovZaRedakPrikaz(1, retko({0, 3, 4, 7, 8}));

    Serija S;
    S.SetKomentar(L"txt");
    S.SetSpecifikacija(1);
    const auto& o = st->m_stilOznake;
    auto uzorak = [&](int obostrano)
    {
        S.SetLinijaSerije(L);
        Podaci crtanje(st, &pozicija, 0);
        crtanje.m_bKotnaLinija = o.m_bKotnaLinija;
        crtanje.m_bOznakeStila = 1;
        S.SetObostrano(obostrano);
        S.CrtajSeUdijalogu(gc, crtanje);
    };
    auto kota = [&](const CTacka& simbol, const CTacka& tekst, bool saMedjukotom)
    {
        CCrtezKoteSipkeStd k;
        k.m_dRazmera = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
        k.m_pKotnaLinija = &kotnaLinija;
        k.m_pTekstKote = &tekstKote;
        k.m_tSimbol = simbol;
        k.m_tPocetak = tekst;
        k.m_vPravac = k.m_vSmerElementa = CVektor::xVektor;
        k.m_bRavnanjePoSredini = st->m_bRavnanjePoSredini;
        k.m_bCrtajLinijuISimbol = o.m_bPovezanaKota;
        CGeometrijskiPodaciZaKotiranjeSerije G;
        S.GetLinijaSerije().DajGeometrijskePodatkeZaKotiranja(G);
        CTumacJezikaKote_Serija tumac;
        sp::PopuniTumacSerije(tumac, S.GetLinijaSerije(), sipka.Duzina(), G.m_nUkupnoSipki, *st, u,
                              tekstKote.m_FormatPozicije);
        const bool obostrana = S.GetObostrano() != 0;
        tumac.m_bObostrano = v.obostranoKadJeste ? obostrana : !obostrana;
        tumac.m_bUzengija = pozicija.GetUzengija() != 0;
        tumac.m_dDuzinaSerije = G.m_dDuzina * u.metara;
        tumac.m_arrRazmaci.RemoveAll();
        for (int i = 0; i < G.m_nizRazmaka.GetSize(); ++i)
            tumac.m_arrRazmaci.Add(G.m_nizRazmaka[i] * u.metara);
        tumac.m_nPozicija = pozicija.GetRedniBroj();
        tumac.m_sTekstPozicije = pozicija.DajStrDodatnuOznaku();
        tumac.m_nBrojOplata = v.oplata;
        const CDvaFormataTekstaKote& par = saMedjukotom ? st->m_kotaSaMedjukotom : st->m_kotaBezMedjukote;
        tumac.DajNizOznacenihTekstova(par.m_prviFormat, k.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(par.m_drugiFormat, k.m_nizTekstovaDole, nullptr);
        k.Crtaj(gc);
    };
    const bool prvaSa = o.m_nMedjukota == 1 || o.m_nMedjukota == 2;
    const bool ostaleSa = o.m_nMedjukota == 1 || o.m_nMedjukota == 3;

    uzorak(0);
    const CTacka simbol1(75.115605, -15.023121, 0);
    kota(simbol1, simbol1 - CVektor::yVektor * 25.0, prvaSa);

    CTransform dole;
    dole.Transliraj(CVektor::yVektor * (-0.8 * W));
    L.SetRefTackuKotneLinije(CTacka(0, v.refY2, 0), 1, tol);
    L.Transformisi(dole);
    L.BrisiSegment(0, j, h, tol);
    L.SetBrojKomadaNaSegmentu(0, 21);
    L.PostaviNizIndeksovZaRedakPrikaz(0, retko({0, 1, 10, 11, 19, 20}));
    uzorak(1);
    const CTacka simbol2 = CTacka(10, v.refY2, 0) - CVektor::yVektor * (0.8 * W);
    kota(simbol2, simbol2 + CVektor::yVektor * 25.0, ostaleSa);

    CTransform jos;
    jos.Transliraj(CVektor::yVektor * (-0.6 * W));
    L.Transformisi(jos);
    L.SetBrojKomadaNaSegmentu(0, 18);
    L.PostaviNizIndeksovZaRedakPrikaz(0, retko({0, 1, 8, 9, 16, 17}));
    L.SetRefTackuKotneLinije(CTacka(0, -(210.323694 - 0.5 * L.GetDuzinaVisine()), 0), 1, tol);
    uzorak(0);
    const CTacka simbol3 = CTacka(60.092484, v.simbolY3, 0) + CVektor::yVektor * (v.pomak3 * W);
    kota(simbol3, simbol3 + CVektor::yVektor * 25.0, ostaleSa);
}

// In longitudinal section the both-sides flag is the series' own; in cross section its opposite,
// as the sample has always shown it.
const SVrstaPreseka kPoduzni{eKonstSerijaUPoduznomPreseku,
                             2,
                             L"DO_B",
                             false,
                             0.35,
                             0.65,
                             22.5346815,
                             37.5578025,
                             22.5346815,
                             -1.475,
                             true,
                             1};
const SVrstaPreseka kPoprecni{eKonstSerijaUPoprecnomPreseku,
                              7,
                              L"DO_G",
                              true,
                              0.4,
                              0.6,
                              15.023121,
                              30.046242,
                              15.023121,
                              -1.45,
                              false,
                              3};
} // namespace

bool PreglediStilaKote::Crtaj(CCmndGfxContext* gc, int idStrane, const CDokumentStilKote& stilovi, int red)
{
    switch (idStrane)
    {
    case ss::kSipka:
        CrtajSipku(gc, Stil_<CPodaciStilaKote_Sipka>(stilovi, idStrane, red));
        return true;
    case ss::kSpecifikator:
        CrtajSpecifikator(gc, stilovi, red);
        return true;
    case ss::kPoprecniPresek:
        sp::CrtajPoprecniPresekUStilu(gc, Stil_<CPodaciStilaKote_PoprecniPresek>(stilovi, idStrane, red));
        return true;
    case ss::kSerijaUOsnovi:
    case ss::kOznakaUOsnovi:
        CrtajSerijuUOsnovi(gc, Stil_<CPodaciStilaKote_SerijaUOsnovi>(stilovi, idStrane, red));
        return true;
    case ss::kSerijaUPoduznomPreseku:
    case ss::kOznakaUPoduznomPreseku:
        CrtajSerijuUPreseku<CKonstSerijaUpoduznomPreseku, CPodaciZaDCCrtanjeKSPod>(
            gc, Stil_<CPodaciStilaKote_SerijaUPoduznomPreseku>(stilovi, idStrane, red), kPoduzni);
        return true;
    case ss::kSerijaUPoprecnomPreseku:
    case ss::kOznakaUPoprecnomPreseku:
        CrtajSerijuUPreseku<CKonstSerijaUpoprecnomPreseku, CPodaciZaDCCrtanjeKSPop>(
            gc, Stil_<CPodaciStilaKote_SerijaUPoprecnomPreseku>(stilovi, idStrane, red), kPoprecni);
        return true;
    case ss::kSimbolPreseka:
        sp::CrtajSimbolePreseka(gc, Stil_<CPodaciStilaKote_SimbolPreseka>(stilovi, idStrane, red));
        return true;
    default:
        return false;
    }
}

int PreglediStilaKote::IdPregleda(int idStrane)
{
    return int(ss::PreviewStrane(idStrane));
}

void CPageStilKote::DrawPreview(CCmndGfxContext* gc) const
{
    if (m_pStilovi && m_pTekuca)
        PreglediStilaKote::Crtaj(gc, m_nId, *m_pStilovi, m_pTekuca->DajTekucuKonfiguraciju());
}

CPage::EPagePreviewID CPageStilKote::GetPreviewID() const
{
    return EPagePreviewID(PreglediStilaKote::IdPregleda(m_nId));
}
