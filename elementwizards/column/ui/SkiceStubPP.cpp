#include "elementwizards/column/ui/SkiceStubPP.h"
#include "elementwizards/column/StubPP.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"

#include <vector>

namespace
{
using T = CTacka2d;
using Tacke = std::vector<T>;

struct SKota
{
    CSimbolKota::EOrto smer;
    double polozaj;
    T od, doTacke;
    const wchar_t* tekst;
};

struct STip
{
    Tacke obris;
    Tacke sipke;
    std::vector<Tacke> uzengije; // in the section, then apart from it
    std::vector<SKota> kote;
};

CPoliLinija3d Poli3d(const Tacke& t, bool zatvori)
{
    CPoliLinija3d p;
    for (size_t i = 1; i < t.size() + (zatvori ? 1 : 0); ++i)
    {
        const T& a = t[i - 1];
        const T& b = t[i % t.size()];
        p.DodajSegment(CDuz(CTacka(a.GetX(), a.GetY(), 0), CTacka(b.GetX(), b.GetY(), 0)), TPL_KRAJ, 0,
                       CToler::gDefltTol);
    }
    return p;
}

// The bending item of the standard's example grade for stirrups: found through the grade's name
// for the "S" bars, taken from the example grade itself for stirrups.
COblikovanjeArmatureItem PrimerUzengije(bool prekoNaziva)
{
    COblikovanjeArmatureItem item;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return item;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return item;
    const CPropis& propis = dokument->GetPropis();
    const CCelikItem* celik = propis.GetCelikExample();
    if (celik && prekoNaziva) celik = propis.GetCelik(celik->GetNaziv());
    if (celik)
        if (const COblikovanjeArmatureItem* u = celik->GetOblArmExampleZaUzengije()) item = *u;
    return item;
}

void CrtajSipku(CCmndGfxContext* gc, const T& t)
{
    CCrtezPoprecnogPreseka presek;
    presek.m_centriSipki.Add(CTacka(t.GetX(), t.GetY(), 0));
    presek.m_vNormala = CVektor::zVektor;
    presek.m_dRazmera = 1.0;
    presek.m_dPoluprecnik = 20;
    presek.m_boja = (int)AcedGetRGB(gEntDrawSett.getR().m_PoprecniPresek.m_BojaSipke.m_nBoja);
    presek.Crtaj(gc);
}

void CrtajGeometriju(CCmndGfxContext* gc, const CGeometrijaSipke& g, bool sArmatura)
{
    const COblikovanjeArmatureItem item = PrimerUzengije(sArmatura);
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    CCrtezSipke c;
    c.PostaviOlovku(sArmatura ? s.m_Sipka.m_Boja.m_nBojaSipke
                              : s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije);
    c.m_pGeometrija = &g;
    c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = 1;
    c.m_dUgaoKuke = sArmatura ? item.GetAlfa() : item.GetAlfa_u();
    c.m_dDuzinaKuke = (sArmatura ? item.GetL1() : item.GetL2()) * 1000;
    c.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * 1000;
    c.m_dPoluprecnikSavijanja = (sArmatura ? item.GetR1() : item.GetR3()) / 2 * 1000;
    c.Crtaj(gc);
}

void CrtajUzengiju(CCmndGfxContext* gc, const CPoliLinija3d& poli, bool sArmatura)
{
    CGeometrijaSipke g(poli);
    if (poli.DaLiJeLinija(CToler::gDefltTol))
        g.SetNormala(sArmatura ? CVektor::zVektor : CVektor(0, 0, -1), CToler::gDefltTol);
    CrtajGeometriju(gc, g, sArmatura);
}

CGeometrijaSipke Krug(const T& centar, const T& tacka, double preklop)
{
    CGeometrijaSipke g;
    g.SetKrug(CTacka(centar.GetX(), centar.GetY(), 0), CTacka(tacka.GetX(), tacka.GetY(), 0), preklop,
              CVektor::zVektor);
    return g;
}

void CrtajKote(CCmndGfxContext* gc, const CStubPP& presek, const std::vector<SKota>& kote)
{
    CSimbolKota kota(gc, presek.m_linijaKote, presek.m_tekstKote, L"Tahoma");
    kota.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
    for (const SKota& k : kote)
        kota.CrtajOrto(k.smer, k.polozaj, k.od, k.doTacke, k.tekst);
}

const STip& Tip(int n)
{
    const auto H = CSimbolKota::EO_HORIZONTAL, V = CSimbolKota::EO_VERTICAL;
    const std::vector<SKota> pravougaone = {{H, -250, {0, 0}, {1200, 0}, L"Hc"},
                                            {V, -250, {0, 0}, {0, 500}, L"Bc"}};
    const Tacke siroki = {{0, 0}, {1200, 0}, {1200, 500}, {0, 500}};
    static const STip tipovi[7] = {
        {{{0, 0}, {800, 0}, {800, 500}, {0, 500}},
         {{100, 100}, {700, 100}, {700, 400}, {100, 400}},
         {{{750, 450}, {50, 450}, {50, 50}, {750, 50}}, {{750, -500}, {50, -500}, {50, -900}, {750, -900}}},
         {{H, -250, {0, 0}, {800, 0}, L"Hc"}, {V, -250, {0, 0}, {0, 500}, L"Bc"}}},
        {siroki,
         {{100, 100}, {100, 400}, {600, 100}, {600, 400}, {1100, 100}, {1100, 400}},
         {{{1150, 450}, {50, 450}, {50, 50}, {1150, 50}},
          {{1150, -500}, {50, -500}, {50, -900}, {1150, -900}}},
         pravougaone},
        {siroki,
         {{100, 100}, {100, 400}, {433, 100}, {433, 400}, {766, 100}, {766, 400}, {1100, 100}, {1100, 400}},
         {{{50, 50}, {816, 50}, {816, 450}, {50, 450}},
          {{1150, 450}, {383, 450}, {383, 50}, {1150, 50}},
          {{816, -500}, {50, -500}, {50, -900}, {816, -900}},
          {{1150, -300}, {383, -300}, {383, -700}, {1150, -700}}},
         pravougaone},
        {siroki,
         {{100, 100},
          {100, 400},
          {100, 250},
          {433, 100},
          {433, 400},
          {766, 100},
          {766, 400},
          {1100, 100},
          {1100, 400},
          {1100, 250}},
         {{{50, 50}, {816, 50}, {816, 450}, {50, 450}},
          {{1150, 450}, {383, 450}, {383, 50}, {1150, 50}},
          {{50, -900}, {816, -900}, {816, -500}, {50, -500}},
          {{1150, -300}, {383, -300}, {383, -700}, {1150, -700}}},
         pravougaone},
        {siroki,
         {{100, 100},
          {100, 400},
          {100, 250},
          {350, 100},
          {350, 400},
          {600, 100},
          {600, 400},
          {850, 100},
          {850, 400},
          {1100, 100},
          {1100, 400},
          {1100, 250}},
         {{{50, 50}, {950, 50}, {950, 450}, {50, 450}},
          {{1150, 450}, {300, 450}, {300, 50}, {1150, 50}},
          {{50, -900}, {950, -900}, {950, -500}, {50, -500}},
          {{1150, -300}, {300, -300}, {300, -700}, {1150, -700}}},
         pravougaone},
        {{{0, 0}, {1200, 0}, {1200, 500}, {500, 500}, {500, 1200}, {0, 1200}},
         {{100, 100}, {100, 400}, {400, 100}, {400, 400}, {100, 1100}, {400, 1100}, {1100, 100}, {1100, 400}},
         {{{1150, 450}, {50, 450}, {50, 50}, {1150, 50}},
          {{450, 1150}, {50, 1150}, {50, 50}, {450, 50}},
          {{1250, -1400}, {150, -1400}, {150, -1800}, {1250, -1800}},
          {{450, -500}, {50, -500}, {50, -1600}, {450, -1600}}},
         {{H, -250, {0, 0}, {1200, 0}, L"Hc"},
          {H, 1450, {500, 1200}, {0, 1200}, L"Bc"},
          {V, -250, {0, 0}, {0, 1200}, L"Hc"},
          {V, 1450, {1200, 0}, {1200, 500}, L"Bc"}}},
        {{{0, 0}, {1200, 0}, {1200, 533}, {533, 533}, {533, 1200}, {0, 1200}},
         {{100, 100},
          {100, 433},
          {433, 100},
          {433, 433},
          {766, 100},
          {766, 433},
          {1100, 100},
          {1100, 433},
          {100, 766},
          {433, 766},
          {100, 1100},
          {433, 1100}},
         {{{1150, 483}, {50, 483}, {50, 50}, {1150, 50}},
          {{483, 1150}, {50, 1150}, {50, 50}, {483, 50}},
          {{1250, -1367}, {150, -1367}, {150, -1800}, {1250, -1800}},
          {{483, -500}, {50, -500}, {50, -1600}, {483, -1600}}},
         {{H, -250, {0, 0}, {1200, 0}, L"Hc"},
          {H, 1450, {533, 1200}, {0, 1200}, L"Bc"},
          {V, -250, {0, 0}, {0, 1200}, L"Hc"},
          {V, 1450, {1200, 0}, {1200, 533}, L"Bc"}}},
    };
    return tipovi[n];
}
} // namespace

void CrtajSkicuStubPP(const CStubPP& presek, CCmndGfxContext* gc)
{
    if (!gc || presek.m_nTip < 0 || presek.m_nTip >= CStubPP::kBrojTipova) return;
    gc->SelectPen(presek.m_linija);
    if (presek.m_nTip == 7)
    {
        CPoliLinija3d krug;
        Krug({500, 500}, {500, 0}, 1.0).GetPoliLinijuKrugaZaCrtanje(krug);
        gc->Polyline3d(krug, CGfxContext::Plain);
        CrtajGeometriju(gc, Krug({500, 500}, {500, 50}, 500), false);
        for (const T& t : Tacke{{500, 100}, {500, 900}, {154, 300}, {154, 700}, {846, 300}, {846, 700}})
            CrtajSipku(gc, t);
        CrtajGeometriju(gc, Krug({500, -1000}, {500, -1450}, 500), false);
        CrtajKote(gc, presek, {{CSimbolKota::EO_VERTICAL, -250, {500, 0}, {500, 1000}, L"D"}});
        return;
    }
    const STip& tip = Tip(presek.m_nTip);
    CPoliLinija2d obris;
    for (size_t i = 0; i < tip.obris.size(); ++i)
        obris.DodajSegment(CDuz2d(tip.obris[i], tip.obris[(i + 1) % tip.obris.size()]), CToler::gDefltTol,
                           false);
    gc->Polyline(obris, CGfxContext::Plain);
    for (const T& t : tip.sipke)
        CrtajSipku(gc, t);
    if ((presek.m_nTip == 1 || presek.m_nTip == 4) && presek.m_bSArmatura)
    {
        CrtajUzengiju(gc, Poli3d({{1400, -900}, {1400, -500}}, false), true);
        CrtajUzengiju(gc, Poli3d({{630, 55}, {630, 445}}, false), true);
    }
    for (const Tacke& u : tip.uzengije)
        CrtajUzengiju(gc, Poli3d(u, true), false);
    CrtajKote(gc, presek, tip.kote);
}

void PoveziSkiceStubPP()
{
    CStubPP::s_fnSkica = &CrtajSkicuStubPP;
}
