/*
 * Draws one bar: Crtaj bends the geometry, or takes a bending made before by Savij, moves it by
 * m_transform and sends the line, the end marks, the thread or coupler symbols and the layer
 * symbol to the context. Savij works before the transform, so drawings for which IstoSavijanje
 * holds can share one result through m_pSavijena, each moving it for itself. The chords in that
 * result serve only while the arc division angle is the one they were cut at. Symbol sizes come
 * from the global settings, multiplied by m_dFaktorSimbola and divided by m_dRazmera.
 */
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/AnalizatorModifikovanePoliLinije3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
CEntPrDataSet_Sipka const& Podesavanja()
{
    return gEntDrawSett.getR().m_Sipka;
}

// These two codes are drawn as symbols on the finished line, so Savij must not pass them on as
// hooks.
bool NavojIliSpojnica(int zavrsetak)
{
    return zavrsetak == 3 || zavrsetak == 4;
}

void Nacrtaj(CCmndGfxContext* gc, OCArray<CPoliLinija3d> const& poli)
{
    for (int i = 0; i < poli.GetSize(); ++i)
        gc->Polyline3d(poli[i], CGfxContext::Plain);
}

// The chord ends of an end circle of radius r about the origin, cut as any polyline's arcs are
// at the division angle of now. Every bar's end circle of a size is these moved to its end: they
// are made once a size and angle on each thread, the last few kept.
std::vector<CTacka> const& TetiveKruzica(double r)
{
    struct SKrug
    {
        double r, ugao;
        std::vector<CTacka> tacke;
    };
    // The returned reference points into this vector and holds only until the next call on the
    // same thread, which may erase or move the entries.
    thread_local std::vector<SKrug> krugovi;
    const double ugao = GetUgaoPodeleLukova();
    for (SKrug const& k : krugovi)
        if (k.r == r && k.ugao == ugao) return k.tacke;
    // The entry made first goes, however lately it was used.
    if (krugovi.size() == 8) krugovi.erase(krugovi.begin());
    SKrug& k = krugovi.emplace_back(SKrug{r, ugao, {}});
    const CPoliLinija2d krug(CKrug2d(CTacka2d(0, 0), r), CToler::gDefltTol);
    // A radius that yields no segments stays kept with an empty list, and the caller then draws no
    // circle.
    if (krug.BrojSegmenata() == 0) return k.tacke;
    const CPoliLinija3d krug3d(krug, CToler::gDefltTol);
    CPoliLinija3d const* tetive = &krug3d;
    krug3d.GetPoliLinijuBezLukova(tetive);
    for (int i = 0; i < tetive->BrojCvorova(); ++i)
        k.tacke.push_back(tetive->GetCvor(i));
    return k.tacke;
}
} // namespace

CCrtezSipke::CCrtezSipke()
{
    PostaviOlovku(0);
}

void CCrtezSipke::PostaviOlovku(int colorIndex)
{
    acadColor_to_pgLinija(colorIndex, m_olovka);
}

int CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(int tipPokazivaca)
{
    switch (tipPokazivaca)
    {
    case 10:
        return 1;
    case 11:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

// Feeds the extents without drawing: first the moved, unbent geometry, then a square of half side
// r about each end, leaving room for pointers and bends.
void CCrtezSipke::_RacunajGabarit(CCmndGfxContext* gc, double k) const
{
    CGeometrijaSipke kopija(*m_pGeometrija);
    kopija.Transformisi(m_transform);
    gc->UpdateZoomAllGabaritGS(kopija);

    // The larger of pointer size and bend radius goes through the transform as a vector, so that a
    // scale there widens the margin too. With factor 2, size 3 and m_dRazmera 100, p is 0.06; a
    // bend radius of 0.08 wins, and a transform that doubles lengths makes r 0.16.
    const double p = m_dFaktorSimbola * Podesavanja().m_Boja.m_PokazivacSipke.m_dVelicina * k;
    CVektor margina(std::max(p, m_dPoluprecnikSavijanja), 0, 0);
    margina.Transformisi(m_transform);
    const double r = margina.Duzina();

    CPoliLinija3d krug;
    CPoliLinija3d const* poli = &kopija.GetPoliLinija3d();
    switch (kopija.GetTip())
    {
    case tgsSpirala:
        return;
    case tgsKrug:
        kopija.GetPoliLinijuKrugaZaCrtanje(krug);
        poli = &krug;
        break;
    default:
        break;
    }
    // Without nodes there is no end to measure, and the last index would be -1.
    if (poli->BrojCvorova() == 0) return;
    for (CTacka const& kraj : {poli->GetCvor(0), poli->GetCvor(poli->BrojCvorova() - 1)})
    {
        const CTacka2d c = gc->To2d(kraj);
        gc->UpdateZoomAllGabarit(
            CGabarit2d(CTacka2d(c.GetX() - r, c.GetY() - r), CTacka2d(c.GetX() + r, c.GetY() + r)));
    }
}

// Without a geometry only the map, the chords and their angle are reset; prava and savijena keep
// what they held.
void CCrtezSipke::Savij(SSavijena& out) const
{
    out.mapa.RemoveAll();
    out.tetive.clear();
    out.ugaoTetiva = 0;
    if (!m_pGeometrija) return;
    CEntPrDataSet_Sipka const& sett = Podesavanja();
    out.prava = *m_pGeometrija;
    if (m_pGeometrija->GetTip() == tgsSpirala)
    {
        // A spiral gets no chords and keeps the angle 0; Crtaj draws it before looking at any
        // bending.
        out.savijena = out.prava;
        return;
    }
    out.prava.PoliLinearizuj();
    CGeometrijaSipke& W = out.savijena;
    W = out.prava;
    OCArray<int>& mapa = out.mapa;
    if (!m_pMapaSegmenata)
    {
        CMarkiranjePoliLinije3d M;
        // At a thread or coupler end the pointer code does not stand for a pointer to be added to
        // the line: for a thread it picks the symbol kind instead.
        M.m_ePokazivacPocetak = NavojIliSpojnica(m_eZavrsetakPocetka) ? 0 : m_ePokazivacPocetka;
        M.m_ePokazivacKraj = NavojIliSpojnica(m_eZavrsetakKraja) ? 0 : m_ePokazivacKraja;
        M.m_dDuzinaPokazivaca = sett.m_Boja.m_PokazivacSipke.m_dVelicina;
        M.m_dMetaraPoJedinici = m_dRazmera;
        M.m_dRazmera = m_dFaktorSimbola;
        CSavijanjePoliLinije3d S(&M);
        S.m_eKukaPocetak = NavojIliSpojnica(m_eZavrsetakPocetka) ? 0 : m_eZavrsetakPocetka;
        S.m_eKukaKraj = NavojIliSpojnica(m_eZavrsetakKraja) ? 0 : m_eZavrsetakKraja;
        S.m_dUgaoKuke = m_dUgaoKuke;
        S.m_dDuzinaKuke = m_dDuzinaKuke;
        S.m_dPrecnikTrna = 2 * m_dPoluprecnikSavijanja;
        S.m_dPrecnikSipke = 2 * m_dPoluprecnikSipke;
        S.m_dMetaraPoJedinici = m_dRazmera;
        // The nodes of a straight bar fix no plane for its hooks, so the geometry's own normal is
        // given; for any other shape a zero vector is passed.
        const CVektor normala =
            W.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol) ? W.GetNormala() : CVektor(0, 0, 0);
        CPoliLinija3d poli(W.GetPoliLinija3d());
        int uspeh = 1;
        S.Modifikuj(uspeh, poli, normala, &mapa);
        W.SetPoliLinija3d(poli, CToler::gDefltTol);
    }
    CPoliLinija3d const* tetive = &W.GetPoliLinija3d();
    tetive->GetPoliLinijuBezLukova(tetive);
    for (int i = 0; i < tetive->BrojCvorova(); ++i)
        out.tetive.push_back(tetive->GetCvor(i));
    // Crtaj compares this exactly with the angle then in force and falls back to the whole
    // geometry when they differ.
    out.ugaoTetiva = GetUgaoPodeleLukova();
}

// Compares each field of the drawing that Savij reads; a new one read there must be added here, or
// drawings would share a wrong bending. Transform, pen, colours and layer are left out because
// they do not change it. Geometry and map are compared by address, so equal copies count as
// different.
bool CCrtezSipke::IstoSavijanje(CCrtezSipke const& d) const
{
    return m_pGeometrija == d.m_pGeometrija && m_pMapaSegmenata == d.m_pMapaSegmenata &&
           m_eZavrsetakPocetka == d.m_eZavrsetakPocetka && m_ePokazivacPocetka == d.m_ePokazivacPocetka &&
           m_eZavrsetakKraja == d.m_eZavrsetakKraja && m_ePokazivacKraja == d.m_ePokazivacKraja &&
           m_dUgaoKuke == d.m_dUgaoKuke && m_dDuzinaKuke == d.m_dDuzinaKuke &&
           m_dPoluprecnikSipke == d.m_dPoluprecnikSipke &&
           m_dPoluprecnikSavijanja == d.m_dPoluprecnikSavijanja && m_dRazmera == d.m_dRazmera &&
           m_dFaktorSimbola == d.m_dFaktorSimbola;
}

void CCrtezSipke::Crtaj(CCmndGfxContext* gc) const
{
    if (!gc || !m_pGeometrija) return;
    // Turns sizes from settings into drawing units, so m_dRazmera must not be zero.
    const double k = 1 / m_dRazmera;
    gc->SelectPen(m_olovka);
    if (m_bRacunajGabarit) _RacunajGabarit(gc, k);
    // Once _RacunajGabarit has given the extents, drawing must not widen them, so updating is
    // switched off; otherwise the context's state is kept.
    const int status = m_bRacunajGabarit ? 0 : (gc->GetZoomAllUpdateStatus() ? 1 : 0);

    if (m_pGeometrija->GetTip() == tgsSpirala)
    {
        CGeometrijaSipke spirala(*m_pGeometrija);
        spirala.Transformisi(m_transform);
        const int prethodni = gc->SetZoomAllUpdateStatus(status);
        gc->DrawGeometrijaSipke(spirala, CGfxContext::Plain);
        NacrtajSimvolSloja(gc, k, spirala);
        gc->SetZoomAllUpdateStatus(prethodni);
        return;
    }

    // Declared out here because savijena and mapa may refer into it until the end of the call.
    SSavijena vlastita;
    if (!m_pSavijena) Savij(vlastita);
    SSavijena const& savijena = m_pSavijena ? *m_pSavijena : vlastita;
    OCArray<int> const& mapa = savijena.mapa;
    OCArray<int> const& mapaSegmenata = m_pMapaSegmenata ? *m_pMapaSegmenata : mapa;
    const bool tetive = savijena.ugaoTetiva == GetUgaoPodeleLukova() && savijena.savijena.GetTip() == tgsPoli;
    // The bent geometry is moved whole only where more than its chords and end nodes are drawn.
    std::optional<CGeometrijaSipke> W;
    if (!tetive || m_bPokazivacUSvojojBoji || NavojIliSpojnica(m_eZavrsetakPocetka) ||
        NavojIliSpojnica(m_eZavrsetakKraja))
    {
        W.emplace(savijena.savijena);
        W->Transformisi(m_transform);
    }
    const int prethodni = gc->SetZoomAllUpdateStatus(status);

    if (m_bPokazivacUSvojojBoji)
    {
        // W is always filled here, since a separate pointer colour is one of the conditions above.
        // A negative index means that the part is absent.
        const CAnalizatorModifikovanePoliLinije3d delovi(
            W->GetPoliLinija3d(), &mapaSegmenata, CAnalizatorModifikovanePoliLinije3d::pOdvojiPokazivace);
        if (delovi.m_iSredina >= 0) gc->Polyline3d(delovi.m_PoliSredina, CGfxContext::Plain);
        // Only the colour differs; the pointers keep the other properties of the bar's pen.
        pgLinija olovka = m_olovka;
        olovka.m_crBoja = (COLORREF)m_bojaPokazivaca;
        gc->SelectPen(olovka);
        if (delovi.m_iPocetak >= 0) gc->Polyline3d(delovi.m_PoliPocetak, CGfxContext::Plain);
        if (delovi.m_iKraj >= 0) gc->Polyline3d(delovi.m_PoliKraj, CGfxContext::Plain);
    }
    else if (tetive)
    {
        thread_local std::vector<CTacka> tacke;
        // Moved as a copy, because the bending may be shared with other drawings.
        tacke = savijena.tetive;
        for (CTacka& t : tacke)
            t.Transformisi(m_transform);
        gc->Polyline3d(tacke.data(), (int)tacke.size(), CGfxContext::Plain);
    }
    else
        gc->DrawGeometrijaSipke(*W, CGfxContext::Plain);

    // An end's node and the one next to it, moved as the whole geometry moves its nodes.
    CPoliLinija3d const& cvorovi = (W ? *W : savijena.savijena).GetPoliLinija3d();
    const auto oznaka = [&](bool naPocetku, int pokazivac)
    {
        const int n = cvorovi.BrojCvorova();
        if (n < 2) return;
        // Of five nodes, the start takes 0 and 1 and the end takes 4 and 3, so P0 is the end
        // itself both times.
        CTacka P0 = cvorovi.GetCvor(naPocetku ? 0 : n - 1), P1 = cvorovi.GetCvor(naPocetku ? 1 : n - 2);
        if (!W)
        {
            P0.Transformisi(m_transform);
            P1.Transformisi(m_transform);
        }
        _NacrtajOznakuKraja(gc, P0, P1, pokazivac, k);
    };
    oznaka(true, m_ePokazivacPocetka);
    // Either end being a thread or coupler fills W, so no symbol is missed when it is empty.
    if (W)
    {
        _NacrtajNavojSpojnicu(gc, *W, true, m_eZavrsetakPocetka, m_ePokazivacPocetka, k);
        _NacrtajNavojSpojnicu(gc, *W, false, m_eZavrsetakKraja, m_ePokazivacKraja, k);
    }
    if (m_nSlojSipke)
    {
        // The layer symbol is placed along the unbent line, so hooks and pointers do not shift its
        // position.
        CGeometrijaSipke U(savijena.prava);
        U.Transformisi(m_transform);
        NacrtajSimvolSloja(gc, k, U);
    }
    oznaka(false, m_ePokazivacKraja);
    gc->SetZoomAllUpdateStatus(prethodni);
}

void CCrtezSipke::_NacrtajNavojSpojnicu(CCmndGfxContext* gc, CGeometrijaSipke const& geometrija,
                                        bool naPocetku, int zavrsetak, int pokazivac, double k) const
{
    if (!NavojIliSpojnica(zavrsetak)) return;
    // A coupler takes kind 1 whatever its pointer. A thread takes the kind from its pointer: 11
    // gives kind 2, and a pointer outside 10 to 12 gives kind 0.
    const int vrsta = zavrsetak == 3 ? DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(pokazivac) : 1;
    epgSimbolNavojaSpojnice const& simbol = Podesavanja().DajSimbolNavojaSpojnice(vrsta);
    pgLinija olovka = m_olovka;
    if (simbol.m_bSopstvenaBoja) acadColor_to_pgLinija(simbol.m_nBoja, olovka);
    gc->SelectPen(olovka);
    OCArray<CPoliLinija3d> poli;
    geometrija.DajPoliLinijeZaCrtanjeNavojaSpojnice(
        naPocetku ? 1 : 0, vrsta, m_dFaktorSimbola * simbol.m_dSirina * k,
        m_dFaktorSimbola * simbol.m_dVisina * k, simbol.DajBrojNavoja(), poli, CToler::gDefltTol);
    Nacrtaj(gc, poli);
}

void CCrtezSipke::_NacrtajOznakuKraja(CCmndGfxContext* gc, CTacka const& P0, CTacka const& P1, int pokazivac,
                                      double k) const
{
    CEntPrDataSet_Sipka const& sett = Podesavanja();
    if (pokazivac >= 5 && pokazivac <= 8)
    {
        // The label stands as far beyond the end as the next node lies before it: with P0 at (0,0)
        // and P1 at (1,0) it goes to (-1,0).
        const CTacka tacka = P0 + (P0 - P1);
        CNizOznacenihTekstova niz;
        niz.Add(COznaceniTekst(m_dRazmera == 1.0 ? CString(L"1") : CString(L" "), true));
        epgTekstKote const& kota = sett.m_TekstKote;
        pgTekstSaImenomFonta normalni, oznaceni;
        epgFont_to_pgFont(kota.m_FontKote, normalni, m_dRazmera);
        epgFont_to_pgFont(kota.m_FontPozicije, oznaceni, m_dRazmera);
        pgLinija olovka;
        acadColor_to_pgLinija(kota.m_nBojaSimbola, olovka);
        niz.Crtaj(gc, gc->To2d(tacka), CVektor2d(1, 0), 0, CNizOznacenihTekstova::eIznad, normalni, oznaceni,
                  olovka, kota.m_eTipSimbola, kota.m_dRelVelicinaMalogSimbola, kota.m_dRelRazmakSimbola, 1,
                  kota.m_dRelVelicinaSimbola);
    }
    else if (pokazivac == tpKruzic)
    {
        epgPokazivac const& kruzic = sett.m_Boja.m_Tacka;
        std::vector<CTacka> const& tetive = TetiveKruzica(kruzic.m_dVelicina * m_dFaktorSimbola * k);
        if (tetive.empty()) return;
        thread_local std::vector<CTacka> tacke;
        tacke.resize(tetive.size());
        // The kept chords lie about the origin and must stay there for other bars, so they are
        // only shifted by P0 into a buffer of their own. The circle is therefore not turned by the
        // bar's transform.
        for (size_t i = 0; i < tetive.size(); ++i)
            tacke[i].Set(P0.GetX() + tetive[i].GetX(), P0.GetY() + tetive[i].GetY(),
                         P0.GetZ() + tetive[i].GetZ());
        pgLinija olovka = m_olovka;
        if (kruzic.m_bSopstvenaBoja) acadColor_to_pgLinija(kruzic.m_nBoja, olovka);
        gc->SelectPen(olovka);
        gc->Polyline3d(tacke.data(), (int)tacke.size(), CGfxContext::Plain);
    }
}

void CCrtezSipke::NacrtajSimvolSloja(CCmndGfxContext* gc, double k, CGeometrijaSipke const& geometrija) const
{
    if (m_nSlojSipke == 0) return;
    epgSimbolSloja const& simbol = Podesavanja().m_SimbolSloja;
    const double polozaj = m_dParametarSimvolaSloja < 0
                               ? geometrija.NagjiPodrazumevaniPolozajZaSimvolSloja(CToler::gDefltTol)
                               : m_dParametarSimvolaSloja;
    OCArray<CPoliLinija3d> poli;
    // The size of the number gives the count of marks and its sign the side: -3 asks for three
    // marks with side 0, and 2 for two marks with side 1.
    geometrija.DajPoliLinijeZaCrtanjeSimvolovSlojev(
        std::abs(m_nSlojSipke), polozaj, m_nSlojSipke > 0 ? 1 : 0, m_dFaktorSimbola * simbol.m_dSirina * k,
        m_dFaktorSimbola * simbol.m_dVisina * k, 0, poli, CToler::gDefltTol);
    pgLinija olovka = m_olovka;
    if (m_bSimbolSlojaUSvojojBoji)
    {
        // Starts from a default pen, so unlike the pointers the symbol takes nothing but its
        // colour from this drawing.
        olovka = pgLinija();
        olovka.m_crBoja = (COLORREF)m_bojaSimbolaSloja;
    }
    gc->SelectPen(olovka);
    Nacrtaj(gc, poli);
}
