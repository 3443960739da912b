/*
 * Turns one bar series of the strip footing into a filled SSerijaTT and then has a throwaway
 * series entity draw from it. The Pripremi methods only compute: they fill the position, place the
 * line, choose the section kind and set the dimension line's reference point. Nacrtaj reads the
 * result and is the step that reaches the graphics context. The drawing record keeps a pointer to
 * the position in the same holder, so the holder has to stay alive until Nacrtaj returns.
 */
#include "elementwizards/footing/ui/DrawHelperTT.h"

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"

namespace
{
// The position the series draws for: the bar in its canonical place, its hooks, steel, bending
// item, stirrup flag and number.
void Pozicija(CPozicijaSipke& p, const CWizardTemeljnaTraka& w, const CString& oblArm, int redniBroj,
              const CPoliLinija3d& sipka, const APodaciOblikSipke& oblik, bool uzengija)
{
    // The transform is worked out from the bar's own geometry and applied to this local object, so
    // the series' polyline keeps its place in the footing.
    CGeometrijaSipke geometrija(sipka);
    CTransform kanonski;
    geometrija.GetTransformacijuUkanonskiPolozaj(kanonski, CToler::gDefltTol);
    geometrija.Transformisi(kanonski);
    p.SetTipKuke(1, oblik.m_eKukaPocetak);
    p.SetTipKuke(2, oblik.m_eKukaKraj);
    p.SetStrCelik(w.m_strCelik);
    p.SetStrOblArm(oblArm);
    p.SetUzengija(uzengija ? 1 : 0);
    p.SetGeometrijuSipke(geometrija);
    p.SetRedniBr(redniBroj);
}

// One template serves both section kinds because their records share these field names. The font
// heights are multiplied in place, so a second call on the same record would scale them twice.
template <class R, class Stil>
void Zapis(R& r, const Stil* stil, const APozicijaSipke* pozicija, double s, int v)
{
    r.m_pStil = stil;
    r.m_pPozicija = pozicija;
    r.m_bPostojeciObjekat = 0;
    r.m_bOznaka1 = r.m_bOznaka2 = v;
    r.m_svojstva.m_TekstKote.m_FontPozicije.m_dVisina *= s;
    r.m_svojstva.m_TekstKote.m_FontKote.m_dVisina *= s;
}
} // namespace

CDrawHelperTT::~CDrawHelperTT() = default;

double CDrawHelperTT::Pomak(const CEntPrDataSet_SerijaBazna& svojstva, double f) const
{
    // A scale of zero or less gives no offset instead of a division by zero. With a tick of 2,
    // both scales 50 and f = 3 the result is 2 / 50 * 50 * 3 = 6.
    return m_dRazmera > 0 ? svojstva.m_RibljaKost.m_dVelicinaCrtica / m_dRazmera * DrawingScale() * f : 0.0;
}

void CDrawHelperTT::PripremiSeriju(SSerijaTT& out, const CWizardTemeljnaTraka& w, const CString& oblArm,
                                   int redniBroj, const CPoliLinija3d& sipka, const CLinijaSerije& linija,
                                   const APodaciOblikSipke& oblik,
                                   const CPodaciStilaKote_SerijaUPoprecnomPreseku* stilPoprecni,
                                   const CPodaciStilaKote_SerijaUPoduznomPreseku* stilPoduzni, double s,
                                   double y0, int v, double f) const
{
    const CToler& tol = CToler::gDefltTol;
    out.linija = linija;
    // A lift within tolerance of zero, or a negative one, leaves the line where it was.
    if (CToler::Veci(y0, 0.0, tol))
    {
        CTransform gore;
        gore.Transliraj(CVektor(0, y0, 0));
        out.linija.Transformisi(gore);
    }
    Pozicija(out.pozicija, w, oblArm, redniBroj, sipka, oblik, oblik.m_bKaoUzengija);
    // A level line is seen as bars cut across, one with height as bars seen lengthwise. Only the
    // matching record is filled, and Nacrtaj reads only that one.
    out.uPoprecnom = CToler::Jednaki(out.linija.GetDuzinaVisine(), 0.0, tol);
    double e = 0;
    if (out.uPoprecnom)
    {
        Zapis(out.pop, stilPoprecni, &out.pozicija, s, v);
        e = Pomak(out.pop.m_svojstva, f);
    }
    else
    {
        Zapis(out.pod, stilPoduzni, &out.pozicija, s, v);
        e = Pomak(out.pod.m_svojstva, f);
    }
    const CPoliLinija3d& p = out.linija.GetPoli3d();
    // The node is read after the lift, so the dimension line follows the moved series: a node at y
    // = 0.5 with e = 0.1 gives 0.4. A line without nodes keeps its own reference point.
    if (p.BrojCvorova() > 0) out.linija.SetRefTackuKotneLinije(CTacka(0, p.GetCvor(0).GetY() - e, 0), 1, tol);
}

void CDrawHelperTT::PripremiKosuSeriju(SSerijaTT& out, const CWizardTemeljnaTraka& w,
                                       const CPodaciSerijePoduzne& serija, const APodaciOblikSipke& oblik,
                                       const CPodaciStilaKote_SerijaUPoprecnomPreseku* stil, double s, int v,
                                       int strana, double f) const
{
    const CToler& tol = CToler::gDefltTol;
    out.linija = serija.m_linijaSerije;
    Pozicija(out.pozicija, w, serija.m_strOblArm, serija.m_nRedniBroj, serija.m_poliLinijaSipke, oblik,
             false);
    // Set outright, because a sloped line has height and the test in PripremiSeriju would take it
    // for a lengthwise view.
    out.uPoprecnom = true;
    Zapis(out.pop, stil, &out.pozicija, s, v);
    const CPoliLinija3d& p = out.linija.GetPoli3d();
    // Without two nodes there is no slope to measure from; the position and record are already
    // filled, so the holder can still be drawn.
    if (p.BrojCvorova() < 2) return;
    CTacka P0 = p.GetCvor(0), P1 = p.GetCvor(p.BrojCvorova() - 1);
    P0 = CTacka(P0.GetX(), P0.GetY(), 0);
    P1 = CTacka(P1.GetX(), P1.GetY(), 0);
    // The ends are ordered left to right so that the side chosen by strana does not depend on the
    // direction in which the line was entered.
    if (CToler::Manji(P1.GetX(), P0.GetX(), tol)) std::swap(P0, P1);
    const CVektor d(P0, P1);
    // For d = (4, 3) strana 1 gives (3, -4), normalized to (0.6, -0.8), which is below the slope;
    // the other side gives (-0.6, 0.8). Coinciding ends leave a null vector, so the reference
    // point is then P0 itself.
    CVektor preko = strana == 1 ? CVektor(d.GetY(), -d.GetX(), 0) : CVektor(-d.GetY(), d.GetX(), 0);
    if (!preko.IsNull(tol)) preko.Normalizuj(tol);
    out.linija.SetRefTackuKotneLinije(P0 + preko * Pomak(out.pop.m_svojstva, f), 1, tol);
}

void CDrawHelperTT::Nacrtaj(const SSerijaTT& s)
{
    if (s.uPoprecnom)
    {
        CKonstSerijaUpoprecnomPreseku serija;
        serija.SetLinijaSerije(s.linija);
        serija.CrtajSeUdijalogu(m_pGc, s.pop);
    }
    else
    {
        CKonstSerijaUpoduznomPreseku serija;
        serija.SetLinijaSerije(s.linija);
        serija.CrtajSeUdijalogu(m_pGc, s.pod);
    }
}

void CDrawHelperTT::CrtajKosuSeriju(const CWizardTemeljnaTraka& w, const CPodaciSerijePoduzne& serija,
                                    const APodaciOblikSipke& oblik,
                                    const CPodaciStilaKote_SerijaUPoprecnomPreseku* stil, double s, int v,
                                    int strana, double f)
{
    SSerijaTT t;
    PripremiKosuSeriju(t, w, serija, oblik, stil, s, v, strana, f);
    Nacrtaj(t);
}
