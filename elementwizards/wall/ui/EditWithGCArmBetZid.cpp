/*
 * Draws the wall sketch as three views with fixed coordinates: the elevation from (0, 0) to (500,
 * 700), the horizontal section below it and the vertical section to its right. Draw copies the
 * current storey into m_etaza, draws the outlines, dimension labels, bars, cut points and
 * stirrups, and empties m_etaza again; the bar helpers read it in between. The storey decides the
 * steel, the diameters, the bar ends and the form of the S bars, but not the proportions. Bending
 * data come from the regulation of the document, so without a document the bars, series and
 * stirrups stay out.
 */
#include "elementwizards/wall/ui/EditWithGCArmBetZid.h"
#include "command/core/Misc.h"
#include "command/core/PripremaPregleda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"

#include <initializer_list>
#include <span>

namespace
{
constexpr wchar_t kTahoma[] = L"Tahoma";

// Joins the points in order, so n points give n - 1 segments. A closed contour has to repeat its
// first point at the end, as the outlines in Draw do; fewer than two points give an empty line.
CPoliLinija2d Linija2d(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d p;
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
        prethodna = &t;
    }
    return p;
}

CPoliLinija3d Linija3d(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija3d p;
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna)
            p.DodajSegment(
                CDuz(CTacka(prethodna->GetX(), prethodna->GetY(), 0), CTacka(t.GetX(), t.GetY(), 0)),
                TPL_KRAJ, 0, CToler::gDefltTol);
        prethodna = &t;
    }
    return p;
}

pgLinija Olovka(int tip, int boja)
{
    pgLinija l;
    l.m_nTip = tip;
    // The width counts in pixels, not in sketch units, so lines stay equally thin at every zoom.
    l.m_dDebljina = 1.0;
    l.m_bDebljinaUPikselima = 1;
    l.m_crBoja = (COLORREF)boja;
    return l;
}

CGeometrijaSipke Geometrija(const CPoliLinija3d& poli)
{
    CGeometrijaSipke g(poli);
    // A straight polyline lies in many planes and cannot fix a normal by itself, so it gets the z
    // axis, the normal of the sketch.
    if (poli.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    return g;
}

// The regulation of the working drawing, when it has a document.
std::optional<CPropis> Propis()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return std::nullopt;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return std::nullopt;
    return dokument->GetPropis();
}

// An empty steel name falls back to the example steel of the regulation; if the regulation has
// none, the name stays empty.
CString Celik(const CPropis& propis, const CString& celik)
{
    if (!celik.IsEmpty()) return celik;
    const CCelikItem* primer = propis.GetCelikExample();
    return primer ? primer->GetNaziv() : celik;
}
} // namespace

CEditWithGCArmBetZid::CEditWithGCArmBetZid(CWizardArmBetZid* podaci) : m_pPodaci(podaci)
{
    // The colours are read once, here, so a later change of the settings does not reach the pens
    // of an existing control.
    const CEntPrDataSet_Dijalog& dijalog = gEntDrawSett.getR().m_Dijalog;
    m_olovkaObrisa = Olovka(0, dijalog.m_NormalnaLinija);
    m_olovkaPrekida = Olovka(3, dijalog.m_NormalnaLinija);
    m_olovkaKota = Olovka(0, dijalog.m_SekundarnaLinija);
    m_olovkaZona = Olovka(1, dijalog.m_SekundarnaLinija);
    m_tekstKota.m_crBoja = (COLORREF)dijalog.m_NormalanTekst;
}

void CEditWithGCArmBetZid::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

// Returns a copy of the current storey, or nothing when there is no data or an index lies outside
// the sets. Levels up to 2 are checked against record 0, level 3 against record 1 and level 4
// against record 2, so a wall with a single record passes at level 2 and gives nothing at level 3.
std::optional<CEtazniZid> CEditWithGCArmBetZid::Etaza() const
{
    if (!m_pPodaci) return std::nullopt;
    const int zid = m_pPodaci->m_settings.m_nTekuciZid, nivo = m_pPodaci->m_settings.m_nTekuciNivo;
    if (zid < 0 || zid >= m_pPodaci->m_zidovi.GetSize()) return std::nullopt;
    const CObjectsAndLevels<CEtazniZid> z = m_pPodaci->m_zidovi[zid];
    const int zapis = nivo <= 2 ? 0 : nivo - 2;
    if (zapis >= z.m_aObjekti.GetSize()) return std::nullopt;
    return z.GetObjekat(nivo);
}

void CEditWithGCArmBetZid::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    // Taken once per drawing, so all bars of one picture use the same copy. Without a storey the
    // outlines, labels, cut points and stirrups are still drawn; the series and single bars are
    // left out.
    m_etaza = Etaza();
    const auto linija = [&](CTacka2d a, CTacka2d b) { gc->Polyline(Linija2d({a, b}), CGfxContext::Plain); };

    gc->SelectPen(m_olovkaObrisa);
    gc->Polyline(Linija2d({{0, 0}, {500, 0}, {500, 100}, {0, 100}, {0, 0}}), CGfxContext::Plain);
    linija({0, 100}, {0, 500});
    linija({0, 500}, {500, 500});
    linija({500, 100}, {500, 500});
    linija({0, 500}, {0, 700});
    linija({500, 500}, {500, 700});
    gc->Polyline(Linija2d({{0, -200}, {0, -260}, {500, -260}, {500, -200}, {0, -200}}), CGfxContext::Plain);
    linija({760, 100}, {760, 700});
    linija({700, 100}, {700, 700});
    gc->SelectPen(m_olovkaPrekida);
    linija({500, 700}, {0, 700});
    linija({760, 700}, {700, 700});
    gc->SelectPen(m_olovkaZona);
    // These lines bound the end zones, 0 to 80 and 420 to 500, which the second table below labels
    // Hc.
    linija({80, 0}, {80, 700});
    linija({420, 0}, {420, 700});

    m_tekstKota.m_dVisina = 20;
    const auto simbol = [&]
    {
        CSimbolKota s(gc, m_olovkaKota, m_tekstKota, kTahoma);
        s.SetEndMarker(CSimbolKota::EM_ARROWS);
        s.SetVelicina(BSimbol::EV_DEVICE, 0.0);
        s.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
        return s;
    };
    struct SKota
    {
        const wchar_t* tekst;
        CSimbolKota::EOrto orto;
        double pomak;
        CTacka2d od, doTacke;
        CSimbolKota::EHorizTextAlign poravnanje;
    };
    const auto H = CSimbolKota::EO_HORIZONTAL, V = CSimbolKota::EO_VERTICAL;
    const auto A1 = CSimbolKota::EHT_BEFORE_FIRST, A2 = CSimbolKota::EHT_AFTER_SECOND;
    // The texts are fixed labels, not measured values. Their spans follow the sketch: Lsa runs
    // from 120 to 190 and from 190 to 260 because the S bars below stand 70 apart, so moving those
    // bars means moving these points too.
    const SKota prve[] = {
        {L"Lpr", V, 160, {230, 100}, {230, 150}, A2},  {L"Lpr", V, 230, {250, 500}, {250, 550}, A2},
        {L"Lpr", V, 780, {750, 100}, {750, 150}, A2},  {L"Lpr", V, 780, {750, 500}, {750, 550}, A2},
        {L"x", H, 80, {0, 60}, {20, 60}, A1},          {L"x", H, 300, {0, 260}, {20, 260}, A1},
        {L"x", H, 80, {480, 60}, {500, 60}, A2},       {L"x", H, 300, {480, 260}, {500, 260}, A2},
        {L"a", H, 300, {700, 260}, {705, 260}, A1},    {L"a", V, 100, {200, -200}, {200, -207}, A1},
        {L"Lsa", H, -170, {120, 200}, {190, 200}, A1}, {L"Lsa", H, -170, {190, 200}, {260, 200}, A1},
        {L"Lsa", V, 780, {750, 240}, {750, 310}, A1},  {L"Lsa", V, 780, {750, 310}, {750, 380}, A1},
    };
    const SKota druge[] = {
        {L"H", V, -40, {0, 100}, {0, 500}, A2},         {L"B", V, -40, {0, -200}, {0, -260}, A2},
        {L"H", V, 660, {700, 100}, {700, 500}, A2},     {L"Hc", H, -40, {0, 0}, {80, 0}, A2},
        {L"Hc", H, -40, {420, 0}, {500, 0}, A2},        {L"L", H, -80, {0, 0}, {500, 0}, A2},
        {L"B", H, -40, {700, 100}, {760, 100}, A2},     {L"Hc", H, -300, {0, -260}, {80, -300}, A2},
        {L"Hc", H, -300, {420, -300}, {500, -260}, A2}, {L"L", H, -340, {0, -260}, {500, -260}, A2},
    };
    for (const std::span<const SKota> tabela : {std::span<const SKota>(prve), std::span<const SKota>(druge)})
    {
        CSimbolKota s = simbol();
        for (const SKota& k : tabela)
        {
            s.SetHorizTextAlign(k.poravnanje);
            s.CrtajOrto(k.orto, k.pomak, k.od, k.doTacke, k.tekst);
        }
    }

    if (m_etaza)
    {
        // a to b is the sample bar, la to lb the line its series runs along, at right angles to
        // the bar. vertikalna picks the V steel, diameter and ends of the storey instead of the H
        // ones.
        struct SSerija
        {
            CTacka2d a, b, la, lb;
            double presekLinije, presekSipke;
            unsigned char vertikalna;
        };
        const SSerija serije[] = {
            {{20, 200}, {480, 200}, {400, 100}, {400, 500}, 0.4, 0.175, 0},
            {{20, 50}, {480, 50}, {400, 0}, {400, 100}, 0.4, 0.175, 0},
            {{250, 100}, {250, 550}, {80, 350}, {420, 350}, 0.5, 0.55, 1},
            {{250, 0}, {250, 150}, {80, 50}, {420, 50}, 0.3, 0.325, 1},
            {{250, 500}, {250, 700}, {80, 600}, {420, 600}, 0.3, 0.5, 1},
        };
        for (const SSerija& s : serije)
            NacrtajSeriju(Linija3d({s.a, s.b}), CDuz(CTacka(s.la), CTacka(s.lb)), s.presekLinije,
                          s.presekSipke, s.vertikalna);
        // The two bars lie 7 inside the faces at -200 and -260; the flag gives them different hook
        // codes.
        NacrtajHorizontalnuSipku(Linija3d({{20, -207}, {480, -207}}), 1);
        NacrtajHorizontalnuSipku(Linija3d({{20, -253}, {480, -253}}), 0);
        for (double x : {120, 190, 260, 330, 400})
            NacrtajSSipku(Linija3d({{x, -205}, {x, -255}}), 0);
        // When the storey has hooks, variants 0 and 1 put them on both ends, 2 and 3 only on the
        // lower one, so the bars that reach the cut at y = 700 end straight there.
        const struct
        {
            CTacka2d a, b;
            int varijanta;
        } vertikalne[] = {{{708, 0}, {708, 150}, 1},   {{752, 0}, {752, 150}, 0},
                          {{705, 100}, {705, 550}, 1}, {{755, 100}, {755, 550}, 0},
                          {{708, 500}, {708, 700}, 3}, {{752, 500}, {752, 700}, 2}};
        for (const auto& v : vertikalne)
            NacrtajVertikalnuSipku(Linija3d({v.a, v.b}), v.varijanta);
        for (double y : {170, 240, 310, 380, 450, 520, 590, 660})
            NacrtajSSipku(Linija3d({{702, y}, {758, y}}), 1);
    }

    // Each row holds the first point, the step and the count: {120, -210} with step 70 and n = 5
    // gives points at x = 120, 190, 260, 330 and 400, the places of the S bars.
    const struct
    {
        CTacka2d pocetak, korak;
        int n;
    } grupe[] = {
        {{120, -210}, {70, 0}, 5}, {{120, -250}, {70, 0}, 5}, {{94, -210}, {70, 0}, 5},
        {{94, -250}, {70, 0}, 5},  {{141, -210}, {70, 0}, 4}, {{141, -250}, {70, 0}, 4},
        {{5, -205}, {35, 0}, 3},   {{5, -255}, {35, 0}, 3},   {{425, -205}, {35, 0}, 3},
        {{425, -255}, {35, 0}, 3}, {{708, 170}, {0, 70}, 6},  {{752, 170}, {0, 70}, 6},
        {{710, 590}, {0, 70}, 2},  {{750, 590}, {0, 70}, 2},  {{712, 147}, {0, -23}, 6},
        {{748, 147}, {0, -23}, 6}, {{708, 193}, {0, 70}, 5},  {{752, 193}, {0, 70}, 5},
        {{708, 216}, {0, 70}, 5},  {{752, 216}, {0, 70}, 5},  {{710, 543}, {0, 70}, 3},
        {{750, 543}, {0, 70}, 3},  {{710, 566}, {0, 70}, 2},  {{750, 566}, {0, 70}, 2},
    };
    for (const auto& g : grupe)
    {
        for (int i = 0; i < g.n; ++i)
            m_aTackePreseka.Add(
                CTacka(g.pocetak.GetX() + i * g.korak.GetX(), g.pocetak.GetY() + i * g.korak.GetY(), 0));
        NacrtajTackePreseka();
        // NacrtajTackePreseka draws the whole array, so a group left in it would be drawn again
        // with the next one.
        m_aTackePreseka.RemoveAll();
    }

    NacrtajUzengiju(Linija3d({{78, -202}, {2, -202}, {2, -258}, {78, -258}, {78, -202}}));
    NacrtajUzengiju(Linija3d({{498, -202}, {422, -202}, {422, -258}, {498, -258}, {498, -202}}));
    m_etaza.reset();
}

// Measures of the bending item are multiplied by 100 for the sketch: a diameter of 0.012 gives a
// radius of 0.6, and an L1 of 0.12 gives a hook of 4 with delilacKuke 3 and of 6 with 2. kuka1 and
// kuka2 are the codes of the start and the end, 0 for a straight one.
void CEditWithGCArmBetZid::_NacrtajSipku(const CPoliLinija3d& poli, const CString& celik,
                                         const CString& precnik, int kuka1, int kuka2, bool sUzengija,
                                         double delilacKuke)
{
    CCmndGfxContext* gc = GetGC();
    const std::optional<CPropis> propis = Propis();
    if (!gc || !propis) return;
    COblikovanjeArmatureItem item;
    const CString grade = Celik(*propis, celik);
    if (sUzengija)
    {
        // When the regulation does not know the steel, or the steel has no stirrup example, item
        // keeps its default values and the drawing goes on with those.
        if (const CCelikItem* c = propis->GetCelik(grade))
            if (const COblikovanjeArmatureItem* primer = c->GetOblArmExampleZaUzengije()) item = *primer;
    }
    else
        CMisc::GetOblArm(*propis, grade, precnik, item);
    const CGeometrijaSipke g = Geometrija(poli);
    CCrtezSipke c;
    c.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    c.m_pGeometrija = &g;
    c.m_eZavrsetakPocetka = kuka1;
    c.m_eZavrsetakKraja = kuka2;
    c.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * 100;
    c.m_dUgaoKuke = item.GetAlfa();
    c.m_dDuzinaKuke = item.GetL1() / delilacKuke * 100;
    c.m_dPoluprecnikSavijanja = item.GetR1() / 2 * 100;
    c.Crtaj(gc);
}

void CEditWithGCArmBetZid::NacrtajHorizontalnuSipku(const CPoliLinija3d& poli, int gornja)
{
    if (!m_etaza) return;
    // Both ends share one code: 2 for the upper bar, 1 for the lower one, and 0 when the storey's
    // H bars do not end in hooks.
    const int kuka = m_etaza->m_nKrajH != CEtazniZid::ekKuka ? 0 : gornja ? 2 : 1;
    _NacrtajSipku(poli, m_etaza->m_strCelikH, m_etaza->m_strPrecnikH, kuka, kuka, false, 3);
}

void CEditWithGCArmBetZid::NacrtajVertikalnuSipku(const CPoliLinija3d& poli, int varijanta)
{
    if (!m_etaza) return;
    // The first index is the variant, the second the start or end of the bar. The range check
    // below guards the indexing, so a variant outside 0 to 3 gives straight ends.
    static constexpr int kKuke[4][2] = {{1, 1}, {2, 2}, {1, 0}, {2, 0}};
    const bool kuka = m_etaza->m_nKrajV == CEtazniZid::ekKuka && varijanta >= 0 && varijanta < 4;
    _NacrtajSipku(poli, m_etaza->m_strCelikV, m_etaza->m_strPrecnikV, kuka ? kKuke[varijanta][0] : 0,
                  kuka ? kKuke[varijanta][1] : 0, false, 3);
}

// Shifts the ends along the wall: in x for the horizontal section, in y for the vertical one. For
// the bar at x = 120 the C form moves both ends to 117 with hook code 1 at each. The S form moves
// them to 116 and 124 with codes 1 and 2, so the bar leans. A polyline with fewer than two nodes
// draws nothing.
void CEditWithGCArmBetZid::NacrtajSSipku(const CPoliLinija3d& poli, unsigned char bocniPogled)
{
    if (!m_etaza || poli.BrojCvorova() < 2) return;
    CTacka a = poli.GetCvor(0), b = poli.GetCvor(poli.BrojCvorova() - 1);
    const auto pomeri = [](CTacka& t, double dx, double dy)
    { t = CTacka(t.GetX() + dx, t.GetY() + dy, t.GetZ()); };
    if (m_etaza->m_bOblikC)
    {
        pomeri(a, bocniPogled ? 0 : -3, bocniPogled ? -3 : 0);
        pomeri(b, bocniPogled ? 0 : -3, bocniPogled ? -3 : 0);
    }
    else
    {
        pomeri(a, bocniPogled ? 0 : -4, bocniPogled ? -4 : 0);
        pomeri(b, bocniPogled ? 0 : 4, bocniPogled ? 4 : 0);
    }
    CPoliLinija3d s;
    s.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
    _NacrtajSipku(s, m_etaza->m_strCelikS, m_etaza->m_strPrecnikS, 1, m_etaza->m_bOblikC ? 1 : 2, true, 2);
}

// Uses the example steel of the regulation, not the steel of the storey, so it does not depend on
// m_etaza. The hook takes the angle GetAlfa_u and the length L2, which is not divided as L1 is for
// the other bars.
void CEditWithGCArmBetZid::NacrtajUzengiju(const CPoliLinija3d& poli)
{
    CCmndGfxContext* gc = GetGC();
    const std::optional<CPropis> propis = Propis();
    if (!gc || !propis) return;
    COblikovanjeArmatureItem item;
    if (const CCelikItem* primer = propis->GetCelikExample())
        if (const CCelikItem* c = propis->GetCelik(primer->GetNaziv()))
            if (const COblikovanjeArmatureItem* u = c->GetOblArmExampleZaUzengije()) item = *u;
    const CGeometrijaSipke g = Geometrija(poli);
    CCrtezSipke c;
    c.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije);
    c.m_pGeometrija = &g;
    c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = 1;
    c.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * 100;
    c.m_dUgaoKuke = item.GetAlfa_u();
    c.m_dDuzinaKuke = item.GetL2() * 100;
    c.m_dPoluprecnikSavijanja = item.GetR1() / 2 * 100;
    c.Crtaj(gc);
}

// Draws the points the caller has collected in m_aTackePreseka, with a radius of 1.5 sketch units,
// and leaves emptying the array to the caller.
void CEditWithGCArmBetZid::NacrtajTackePreseka()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    CCrtezPoprecnogPreseka presek;
    presek.m_centriSipki = m_aTackePreseka;
    presek.m_vNormala = CVektor::zVektor;
    presek.m_dRazmera = 1.0;
    presek.m_dPoluprecnik = 1.5;
    presek.m_boja = (int)AcedGetRGB(gEntDrawSett.getR().m_PoprecniPresek.m_BojaSipke.m_nBoja);
    presek.Crtaj(gc);
}

void CEditWithGCArmBetZid::NacrtajSeriju(const CPoliLinija3d& sipka, const CDuz& duz, double presekLinije,
                                         double presekSipke, unsigned char vertikalna)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_etaza) return;
    CString stil, celik, precnik;
    int kraj = 0;
    std::optional<CPropis> propis;
    {
        // The regulation and the style name are copied out in this block, so the document is
        // closed again before the drawing starts. Without a document no series is drawn.
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return;
        propis = dokument->GetPropis();
        stil = dokument->GetStilKoteR().DajDefaultNazivStila(SerijaUOsnovi, 0);
    }
    celik = Celik(*propis, vertikalna ? m_etaza->m_strCelikV : m_etaza->m_strCelikH);
    precnik = vertikalna ? m_etaza->m_strPrecnikV : m_etaza->m_strPrecnikH;
    kraj = vertikalna ? m_etaza->m_nKrajV : m_etaza->m_nKrajH;
    COblikovanjeArmatureItem item;
    CMisc::GetOblArm(*propis, celik, precnik, item);

    CLinijaSerije linija;
    linija.SetDuz(duz, CVektor::zVektor, CToler::gDefltTol);
    linija.SetBrojKomadaNaSegmentu(0, 2);
    linija.SetParamPresekaLS(presekLinije);
    linija.SetParamPresekaSipkePoc(presekSipke);
    linija.SetParamPresekaSipkeSred(presekSipke);
    linija.SetParamPresekaSipkeKraj(presekSipke);
    CKonstSerijaUosnovi serija;
    serija.SetLinijaSerije(linija);
    serija.SetStilKotiranja(stil);
    gc->SetZoomAllUpdateStatus(1);

    CPozicijaSipke pozicija;
    pozicija.SetGeometrijuSipke(Geometrija(sipka));
    pozicija.SetStrOblArm(item.GetNaziv());
    pozicija.SetStrCelik(celik);
    pozicija.SetRedniBr(2);
    // Both ends get the same type, 1 for a hook and 0 for any other end of the storey's bars.
    pozicija.SetTipKuke(1, kraj != CEtazniZid::ekKuka ? 0 : 1);
    pozicija.SetTipKuke(2, kraj != CEtazniZid::ekKuka ? 0 : 1);
    CPodaciZaDCCrtanjeKSO podaci;
    podaci.m_pPozicija = &pozicija;
    // The series draws as in the series dialogs: at their sample scale and unit.
    CVestackaRazmera razmera(50, 0.02);
    // podaci holds only a pointer to pozicija, so pozicija has to stay alive until this call
    // returns.
    serija.CrtajSeUdijalogu(gc, podaci);
}
