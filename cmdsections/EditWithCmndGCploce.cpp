/*
 * Draws the plan in layers: the muted reinforcement first, the selected object over it, then the
 * cutting line and its two side arrows on top. Each Draw asks the owner dialog afresh for the
 * selection and the turn side, while the line and its direction are kept here from
 * PostaviLinijuPreseka. Strelice is plain geometry without drawing state; Draw feeds it the Z axis
 * of the current UCS, so the side of the arrows depends on that axis. Neither setter requests a
 * redraw, so a caller that changes the line or the display kind must do it.
 */
#include "cmdsections/EditWithCmndGCploce.h"
#include "cmdsections/IDijalogPresekPloce.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezMreze.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"
#include "settings/EntityDrawSettings.h"

namespace
{
// A one-segment polyline; nothing for an empty segment.
void NacrtajDuz(CCmndGfxContext* gc, CDuz const& d)
{
    const CToler& tol = CToler::gDefltTol;
    // A segment shorter than the tolerance is dropped here, which lets Draw pass a line that was
    // never set.
    if (d.IsEmpty(tol)) return;
    CPoliLinija3d p;
    if (p.DodajSegment(d, TPL_KRAJ, 0, tol)) gc->Polyline3d(p, CGfxContext::Plain);
}

// Z of the current UCS in world coordinates; turning the UCS over swaps the side on which Strelice
// puts the arrows.
CVektor OsaZ()
{
    AcGeMatrix3d m;
    acdbUcsMatrix(m);
    AcGePoint3d o;
    AcGeVector3d x, y, z;
    m.getCoordSystem(o, x, y, z);
    return CVektor(z.x, z.y, z.z);
}

pgLinija Pero(int tip, double debljina, COLORREF boja)
{
    pgLinija p;
    p.m_nTip = tip;
    p.m_dDebljina = debljina;
    p.m_bDebljinaUPikselima = 1;
    p.m_crBoja = boja;
    return p;
}
} // namespace

CEditWithCmndGCploce::CEditWithCmndGCploce() = default;
CEditWithCmndGCploce::~CEditWithCmndGCploce() = default;

void CEditWithCmndGCploce::PostaviLinijuPreseka(CDuz const& linija, int obrnuta)
{
    m_linija = linija;
    m_bObrnuta = obrnuta;
}

void CEditWithCmndGCploce::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

bool CEditWithCmndGCploce::Strelice(CDuz const& linija, int obrnuta, int obrniStranu, CVektor const& z,
                                    CTacka strelice[2][3])
{
    // Sizes are fractions of the line's length L, so the arrows keep their proportion to it. For
    // (0,0)-(100,0), z = (0,0,1) and both flags 0, w is (0,1,0); the first arrow is A (0,3), B
    // (3.8,3), C (1.9,6.3), the second A (100,3), B (96.2,3), C (98.1,6.3).
    const CToler& tol = CToler::gDefltTol;
    CVektor v = linija.GetTeme2() - linija.GetTeme1();
    if (obrnuta) v = -v;
    if (v.IsNull(tol)) return false;
    const double L = v.Duzina();
    v.Normalizuj(tol);
    CVektor w = z * v;
    w.Normalizuj(tol);
    if (obrniStranu) w = -w;
    const CTacka krajevi[2] = {linija.GetTeme1(), linija.GetTeme2()};
    for (int k = 0; k < 2; ++k)
    {
        // B along v from the first end and against it from the second, so that both arrows lie
        // beside the line; C, their tip, away from it.
        const double smer = k == 0 ? 1.0 : -1.0;
        const CTacka A = krajevi[k] + w * (0.03 * L);
        strelice[k][0] = A;
        strelice[k][1] = A + v * (smer * 0.038 * L);
        strelice[k][2] = A + v * (smer * 0.019 * L) + w * (0.033 * L);
    }
    return true;
}

void CEditWithCmndGCploce::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!m_pDijalog || !gc) return;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const COLORREF sekundarna = (COLORREF)s.m_Dijalog.m_SekundarnaLinija;
    const COLORREF normalna = (COLORREF)s.m_Dijalog.m_NormalnaLinija;

    CCrtezMreze prigusena;
    prigusena.m_olovka.m_crBoja = sekundarna;
    prigusena.m_olovkaDijagonale.m_crBoja = sekundarna;
    if (m_nNacinPrikaza == kSve)
    {
        // A null id and empty highlight sets mean that nothing is picked out in this pass; the
        // selection is drawn separately below.
        CId nijedna;
        CHighlightedRedrawUtility::CIstaknute istaknute;
        CHighlightedRedrawUtility::CSavijanja savijanja;
        CHighlightedRedrawUtility::HighlightedRedraw(gc, 1, nijedna, istaknute, savijanja);
        CHighlightedMrezaRedrawUtility::CIstaknute istaknuteMreze;
        CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, 2, nijedna, istaknuteMreze, prigusena, nullptr,
                                                          -1);
    }
    else
    {
        // Each utility draws only its own kinds among the ids.
        CArray<CId> ids;
        m_pDijalog->DajIdoveEntiteta(ids);
        const pgLinija pero = Pero(0, 1.0, sekundarna);
        CHighlightedRedrawUtility::Redraw(gc, ids, &pero);
        CHighlightedMrezaRedrawUtility::Redraw(gc, ids, prigusena);
    }

    const CId izabran = m_pDijalog->DajIdSelektovanog();
    if (!izabran.IsNull())
    {
        CArray<CId> jedan;
        jedan.Add(izabran);
        // No pen is given, unlike the muted pass, so the bar appears in its own colours; a mesh
        // gets the equivalent through svoje.
        CHighlightedRedrawUtility::Redraw(gc, jedan, nullptr);
        CCrtezMreze svoje;
        svoje.PostaviOlovku(s.m_Mreza.m_Boja.m_nBojaMreze, s.m_Mreza.m_Boja.m_nBojaDijagonale);
        CHighlightedMrezaRedrawUtility::Redraw(gc, jedan, svoje);
    }

    gc->SelectPen(Pero(1, 2.0, normalna));
    NacrtajDuz(gc, m_linija);

    CTacka strelice[2][3];
    if (!Strelice(m_linija, m_bObrnuta, m_pDijalog->DajObrniStranu(), OsaZ(), strelice)) return;
    gc->SelectPen(Pero(0, 1.0, normalna));
    for (auto const& t : strelice)
    {
        NacrtajDuz(gc, CDuz(t[0], t[1]));
        NacrtajDuz(gc, CDuz(t[0], t[2]));
        NacrtajDuz(gc, CDuz(t[1], t[2]));
    }
}
