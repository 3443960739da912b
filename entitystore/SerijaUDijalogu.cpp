#include "entitystore/Serija.h"
#include "entitystore/Dokument.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezMedjukoteSerije.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "host/ColorIndex.h"

#include <string>

namespace
{
// Pixel height of the position number in a preview.
constexpr double kVisinaBroja = 12;

// A drawn bar of the series through the bar drawing of a preview: the bars come bent, so the
// drawing adds no hooks or pointers of its own.
void NacrtajSipku(CCmndGfxContext* gc, const CPoliLinija3d& sipka, COLORREF boja)
{
    CGeometrijaSipke geometrija(sipka);
    OCArray<int> mapa;
    for (int i = 0; i < sipka.BrojSegmenata(); ++i)
        mapa.Add(i);
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &geometrija;
    crtez.m_pMapaSegmenata = &mapa;
    crtez.m_transform = CTransform::GetConvert3dTo2d();
    crtez.m_olovka = pgLinija();
    crtez.m_olovka.m_crBoja = boja;
    crtez.Crtaj(gc);
}
} // namespace

void CPodaciZaDCCrtanjeSerije::PostaviVelicine(EKlasaStilaKotiranja klasa)
{
    const epgTekstKote& tekst = CEntityDrawSettings::GetTekstKote(klasa, tiNema);
    m_dVisinaTekstaPozicije = tekst.m_FontPozicije.m_dVisina;
    m_dVisinaTekstaKote = tekst.m_FontKote.m_dVisina;
    m_dReferentnaVelicina = tekst.VisinaKote() + CEntityDrawSettings::GetKotnaLinija(klasa, tiNema).m_dZazor;
}

void ASerija::CrtajUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci, bool saTekstom) const
{
    if (!gc) return;
    pgLinija pero;
    if (podaci.m_crBoja != CPodaciZaDCCrtanjeSerije::kBezBoje)
        pero.m_crBoja = podaci.m_crBoja;
    else
        pero.m_crBoja = acedGetRGB(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja());
    gc->SelectPen(pero);
    CPoliLinija2d linija;
    m_linija.GetPoli3d().GetProjektovanuPoli2d(linija, CToler::gDefltTol);
    gc->Polyline(linija, CGfxContext::Plain);
    std::vector<CPoliLinija3d> sipke;
    DajSipke(sipke);
    std::vector<int> prikazane;
    DajPrikazaneSipke(prikazane);
    auto* cmndGc = dynamic_cast<CCmndGfxContext*>(gc);
    for (int i : prikazane)
    {
        if (i >= (int)sipke.size()) break;
        if (cmndGc)
        {
            NacrtajSipku(cmndGc, sipke[i], pero.m_crBoja);
            continue;
        }
        CPoliLinija2d sipka;
        sipke[i].GetProjektovanuPoli2d(sipka, CToler::gDefltTol);
        gc->Polyline(sipka, CGfxContext::Plain);
    }
    if (saTekstom && podaci.m_bOznaka1 && podaci.m_nRedniBrojPozicije > 0 && linija.BrojCvorova() > 0)
    {
        pgTekst tekst;
        tekst.m_dVisina = kVisinaBroja;
        tekst.m_bVisinaUPikselima = 1;
        tekst.m_crBoja = podaci.m_crBojaRBRPoz != CPodaciZaDCCrtanjeSerije::kBezBoje && !podaci.m_bJednaBoja
                             ? (COLORREF)podaci.m_crBojaRBRPoz
                             : pero.m_crBoja;
        gc->SelectFont(tekst, L"Arial", 0.0, 0.0);
        const CTacka2d a = linija.GetCvor(0), b = linija.GetCvor(linija.BrojCvorova() - 1);
        const CTacka2d sredina((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
        gc->Text(CString(std::to_wstring(podaci.m_nRedniBrojPozicije).c_str()), sredina,
                 TA_CENTER | TA_BOTTOM);
    }
    if (DajCrtajOkvir() && !sipke.empty())
    {
        // The frame round every bar of the series, in the frame colour of series in plan.
        CGabarit2d okvir;
        for (const CPoliLinija3d& s : sipke)
        {
            CPoliLinija2d p;
            s.GetProjektovanuPoli2d(p, CToler::gDefltTol);
            okvir.Prosiri(p.GetGabarit());
        }
        pgLinija olovkaOkvira;
        olovkaOkvira.m_crBoja = acedGetRGB(gEntDrawSett.getR().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja);
        gc->SelectPen(olovkaOkvira);
        const CTacka2d a = okvir.GetMinTeme(), b = okvir.GetMaxTeme();
        gc->Line(a, CTacka2d(b.GetX(), a.GetY()));
        gc->Line(CTacka2d(b.GetX(), a.GetY()), b);
        gc->Line(b, CTacka2d(a.GetX(), b.GetY()));
        gc->Line(CTacka2d(a.GetX(), b.GetY()), a);
    }
    gc->SelectPen(pero);
    if (!podaci.m_bKotnaLinija) return;
    OCArray<CPoliLinija3d> kotna;
    DajKotnuLiniju(kotna);
    for (int i = 0; i < kotna.GetSize(); ++i)
    {
        CPoliLinija2d komad;
        kotna[i].GetProjektovanuPoli2d(komad, CToler::gDefltTol);
        gc->Polyline(komad, CGfxContext::Plain);
    }
}

void ASerija::CrtajRibljuKostUDijalogu(CGfxContext* gc, int vrsta, const epgRibljaKost& kost) const
{
    if (!gc || vrsta < 1 || vrsta > 3) return;
    CArray<double, double> ls, poli;
    m_linija.GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    m_linija.ConvertParamLS_toParamPoli(ls, poli, CToler::gDefltTol);
    OCArray<CTacka> tacke;
    m_linija.GetTackeOdParamPoli(poli, tacke, CToler::gDefltTol);
    if (tacke.GetSize() < 2) return;
    // Paper sizes at the sample's scale, in its drawing units.
    const double razmera = CVestackaRazmera::Razmera() > 0 ? CVestackaRazmera::Razmera() : 1.0;
    const double f = razmera / CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    pgLinija pero;
    pero.m_crBoja = acedGetRGB(kost.m_nBoja);
    gc->SelectPen(pero);
    const CTacka2d prva = tacke[0].To2d(), poslednja = tacke[tacke.GetSize() - 1].To2d();
    gc->Line(prva, poslednja);
    CVektor2d duz = poslednja - prva;
    if (duz.IsNull(CToler::gDefltTol)) return;
    duz.Normalizuj(CToler::gDefltTol);
    const CVektor2d preko(-duz.GetY(), duz.GetX());
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        const CTacka2d t = tacke[i].To2d();
        if (vrsta == 2)
        {
            const CVektor2d d = preko * (kost.m_dVelicinaCrtica * f / 2);
            gc->Line(t - d, t + d);
        }
        else if (vrsta == 3)
        {
            const double r = kost.m_dVelicinaTackica * f / 2;
            int g1 = 0, g2 = 0;
            const CLuk2d gornji(t + duz * r, t + preko * r, t - duz * r, g1);
            const CLuk2d donji(t - duz * r, t - preko * r, t + duz * r, g2);
            if (g1 || g2) continue;
            CPoliLinija2d krug;
            krug.DodajLukBezProvereSamopresec(gornji, CToler::gDefltTol, false);
            krug.DodajLukBezProvereSamopresec(donji, CToler::gDefltTol, false);
            gc->Polyline(krug, CGfxContext::Plain);
        }
    }
}

void CKonstSerijaUosnovi::CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSO& podaci) const
{
    CrtajUDijalogu(gc, podaci);
    if (podaci.m_pStil && podaci.m_bOznakeStila)
        CrtajRibljuKostUDijalogu(gc, podaci.m_pStil->m_stilOznake.m_nRibljaKost,
                                 gEntDrawSett.getR().m_SerijaUOsnovi.m_RibljaKost);
}

namespace
{
// The intermediate dimensions of a series in a section drawn into a preview, as its style asks:
// for each segment the two label rows of the style's intermediate dimension at the segment's
// dimension point, and with the linked switch the leader to the segment.
void NacrtajMedjukote(CGfxContext* gc, const CLinijaSerije& linija, EtipSerije tip,
                      const CPodaciStilaKote_SerijaUPreseku& stil, const epgKotnaLinija& kotnaLinija,
                      const epgTekstKote& tekstKote, const APozicijaSipke* pozicija)
{
    auto* cmndGc = dynamic_cast<CCmndGfxContext*>(gc);
    const int nacin = stil.m_stilOznake.m_nMedjukota;
    if (!cmndGc || nacin == 0) return;
    OCArray<CPodaciMedjukoteSerije> zapisi;
    linija.GetPodatkeZaMedjukote(linija, zapisi, tip, CToler::gDefltTol);
    const int n = zapisi.GetSize();
    if ((nacin == 2 && n < 2) || (nacin == 3 && n != 1)) return;
    const double metara = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    CTumacJezikaKote_Serija tumac;
    tumac.m_nPozicija = pozicija ? pozicija->GetRedniBroj() : -1;
    tumac.m_sOznakaObostrano = stil.m_strObostrano;
    tumac.m_FormatDuzine = stil.m_formatDuzine;
    tumac.m_FormatRazmaka = stil.m_formatRazmaka;
    tumac.m_FormatPozicije = tekstKote.m_FormatPozicije;
    for (int i = 0; i < n; ++i)
    {
        const CPodaciMedjukoteSerije& z = zapisi[i];
        if (z.m_PravacTeksta.Duzina() <= 0) continue;
        tumac.m_nBrojKomada = z.m_nBrojSipki;
        tumac.m_dDuzinaSerije = z.m_dDuzinaSegmenta * metara;
        tumac.m_arrRazmaci.RemoveAll();
        tumac.m_arrRazmaci.Add(z.m_dRazmak * metara);
        CCrtezMedjukoteSerije kota;
        kota.m_pKotnaLinija = &kotnaLinija;
        kota.m_pTekstKote = &tekstKote;
        kota.m_dRazmera = metara;
        kota.m_tPocetak = z.m_TackaKote;
        kota.m_tSimbol = kota.m_tReferentna = z.m_TackaNaSegmentu;
        kota.m_vPravac = z.m_PravacTeksta.Normal(CToler::gDefltTol);
        kota.m_bCrtajLiniju = stil.m_stilOznake.m_bPovezanaMedjukota;
        tumac.DajNizOznacenihTekstova(stil.m_medjukota.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
        tumac.DajNizOznacenihTekstova(stil.m_medjukota.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
        kota.Crtaj(cmndGc);
    }
}
} // namespace

void CKonstSerijaUpoduznomPreseku::CrtajSeUdijalogu(CGfxContext* gc,
                                                    const CPodaciZaDCCrtanjeKSPod& podaci) const
{
    CrtajUDijalogu(gc, podaci, podaci.m_svojstva.m_TekstKote.m_FontPozicije.m_dVisina > 0);
    if (!podaci.m_pStil || !podaci.m_bOznakeStila) return;
    CrtajRibljuKostUDijalogu(gc, podaci.m_pStil->m_stilOznake.m_nRibljaKost, podaci.m_svojstva.m_RibljaKost);
    NacrtajMedjukote(gc, GetLinijaSerije(), TipSerije(), *podaci.m_pStil, podaci.m_svojstva.m_KotnaLinija,
                     podaci.m_svojstva.m_TekstKote, podaci.m_pPozicija);
}

void CKonstSerijaUpoprecnomPreseku::CrtajSeUdijalogu(CGfxContext* gc,
                                                     const CPodaciZaDCCrtanjeKSPop& podaci) const
{
    CrtajUDijalogu(gc, podaci, podaci.m_svojstva.m_TekstKote.m_FontPozicije.m_dVisina > 0);
    if (!podaci.m_pStil || !podaci.m_bOznakeStila) return;
    CrtajRibljuKostUDijalogu(gc, podaci.m_pStil->m_stilOznake.m_nRibljaKost, podaci.m_svojstva.m_RibljaKost);
    NacrtajMedjukote(gc, GetLinijaSerije(), TipSerije(), *podaci.m_pStil, podaci.m_svojstva.m_KotnaLinija,
                     podaci.m_svojstva.m_TekstKote, podaci.m_pPozicija);
}
