/*
 * Draws the slab area to be tiled and lets the user pick a segment of it. The picked area and its
 * added openings are the fixed input, and PreracunajOfset derives the area to tile from them and
 * the segment offsets in the shared data object. The selection is one number, contour in the high
 * 16 bits and segment in the low 16, which the mouse handler writes and Draw and PreracunajOfset
 * read. A failed offset clears m_bIspravna, which leaves the last good area in place, hides the
 * selection and brings up a message. Drawing does not recalculate, so PreracunajOfset has to be
 * called after an offset changes.
 */
#include "cmdbarseries/EditWithCmndGCPoplocavanje.h"
#include "cmdbarseries/AcadDrawingSwitch_Poplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanjeNotifier.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

pgLinija Olovka(int tip, double debljina, COLORREF boja)
{
    return CEditWithCmndGCLinijaSerije::Olovka(boja, tip, debljina);
}

void Nacrtaj(CCmndGfxContext* gc, CPoliLinija2d const& p)
{
    if (p.BrojSegmenata() > 0) gc->Polyline3d(CPoliLinija3d(p, Tol()), CGfxContext::Plain);
}

// The line segment moved by v.
CPoliLinija2d Pomerena(CTacka2d const& a, CTacka2d const& b, CVektor2d const& v)
{
    return CPoliLinija2d(CDuz2d(a + v, b + v), Tol());
}

// The two lines beside segment i of p: w along the outward normal n, s against it.
void Paralelne(CPoliLinija2d const& p, int i, CVektor2d const& n, double w, double s, CPoliLinija2d& A,
               CPoliLinija2d& B)
{
    CDuz2d duz;
    CLuk2d luk;
    if (p.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D)
    {
        const CTacka2d C = luk.GetCentar();
        const double R = luk.GetRadius();
        // Three points of the arc are moved along their own radii, which keeps the centre: with R
        // = 5, w = 1 and s = 2 the new arcs have radii 6 and 3.
        const CTacka2d t[3] = {luk.GetTeme1(), luk.GetTackaNaLuku(0.5), luk.GetTeme2()};
        CVektor2d u[3];
        for (int k = 0; k < 3; ++k)
        {
            u[k] = CVektor2d(C, t[k]);
            u[k].Normalizuj(Tol());
        }
        int errA = 0, errB = 0;
        CLuk2d a(t[0] + u[0] * w, t[1] + u[1] * w, t[2] + u[2] * w, errA);
        CLuk2d b(t[0] - u[0] * s, t[1] - u[1] * s, t[2] - u[2] * s, errB);
        // A width larger than the radius would push points through the centre and turn the arc
        // over, so then, or when an arc cannot be built, the chord is shifted instead.
        if (!errA && !errB && R >= std::max(std::fabs(w), std::fabs(s)))
        {
            A = CPoliLinija2d(a, Tol());
            B = CPoliLinija2d(b, Tol());
            return;
        }
        duz = CDuz2d(luk.GetTeme1(), luk.GetTeme2());
    }
    A = Pomerena(duz.GetTeme1(), duz.GetTeme2(), n * w);
    B = Pomerena(duz.GetTeme1(), duz.GetTeme2(), n * -s);
}

// Contour k of the picked area: 0 its outline, k the k-th opening.
bool UnetaKontura3d(CPodaciZaPoplSerSipki const& d, int k, CPoliLinija3d& p)
{
    if (k == 0)
    {
        d.m_PovrsinaUneta.GetKaoPoli3d(-1, p, Tol());
        return true;
    }
    if (k < 1 || k > d.m_arrDodateRupe.GetSize()) return false;
    p = d.m_arrDodateRupe[k - 1];
    return true;
}

// Contour k of the picked area in the area's own plane.
bool UnetaKontura2d(CPodaciZaPoplSerSipki const& d, int k, CPoliLinija2d& p)
{
    if (k == 0)
    {
        d.m_PovrsinaUneta.GetPovrsina2d().GetKontura(p);
        return true;
    }
    CPoliLinija3d p3;
    if (!UnetaKontura3d(d, k, p3)) return false;
    // Openings are kept in space, so the inverse of the area's transform brings them into the same
    // plane as the outline before they are flattened.
    CTransform T = d.m_PovrsinaUneta.GetTransform();
    T.InvertujTransformaciju();
    p3.Transformisi(T);
    p3.GetProjektovanuPoli2dSaLukovima(p, Tol());
    return true;
}

// Two arcs with one centre and radius.
bool PunKrug(CPoliLinija2d const& p)
{
    if (p.BrojSegmenata() != 2) return false;
    CDuz2d d;
    CLuk2d l1, l2;
    if (p.GetSegment(0, d, l1, Tol()) != CSegment2d::SG_LUK2D) return false;
    if (p.GetSegment(1, d, l2, Tol()) != CSegment2d::SG_LUK2D) return false;
    // Two arcs alone are not enough, since a lens shape has two as well; centre and radius must
    // agree within tolerance.
    return l1.GetCentar().IsEqual(l2.GetCentar(), Tol()) &&
           CToler::Jednaki(l1.GetRadius(), l2.GetRadius(), Tol());
}
} // namespace

CEditWithCmndGCPoplocavanje::CEditWithCmndGCPoplocavanje(CPodaciZaPoplSerSipki* podaci,
                                                         CEditWithCmndGCPoplocavanjeNotifier* notifier)
    : m_pPodaci(podaci), m_pNotifier(notifier)
{
    m_penKontura = Olovka(0, 1.0, (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija);
}

CEditWithCmndGCPoplocavanje::~CEditWithCmndGCPoplocavanje()
{
    // The state is read from the switch, so it has to be stored before the switch is deleted.
    SnimiPozadinu();
    delete m_pPrekidac;
}

void CEditWithCmndGCPoplocavanje::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    delete m_pPrekidac;
    m_pPrekidac = new CAcadDrawingSwitch_Poplocavanje(this);
}

void CEditWithCmndGCPoplocavanje::SnimiPozadinu()
{
    if (m_pPrekidac)
        CRegUtility().WriteInt(L"Init", CAcadDrawingSwitch_Poplocavanje::s_szKljuc,
                               m_pPrekidac->GetDrawStatus() ? 1 : 0, 2, 1);
}

void CEditWithCmndGCPoplocavanje::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.2);
    SetCurrentViewColors();
}

void CEditWithCmndGCPoplocavanje::DrawEx()
{
    if (!m_bIspravna) Obavestenje(CString(gPyLang.Do(L"Promenjena geometrija je neispravna")), 1);
}

void CEditWithCmndGCPoplocavanje::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_pPodaci) return;
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    if (m_pPrekidac && m_pPrekidac->GetDrawStatus()) CEditWithCmndGCPreview::Draw();

    gc->SelectPen(m_penKontura);
    CPoliLinija3d p3;
    d.m_PovrsinaUneta.GetKaoPoli3d(-1, p3, Tol());
    gc->Polyline3d(p3, CGfxContext::Plain);
    for (int k = 0; k < d.m_arrDodateRupe.GetSize(); ++k)
        gc->Polyline3d(d.m_arrDodateRupe[k], CGfxContext::Plain);

    const COLORREF normalna = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    const int brojRupa = d.m_Povrsina.GetPovrsina2d().BrojRupa();
    // Contour 0 is the outline and c the opening c - 1 of the area to tile, which matches the
    // numbering used in the segment map keys.
    for (int c = 0; c <= brojRupa; ++c)
    {
        CPoliLinija3d k3;
        d.m_Povrsina.GetKaoPoli3d(c - 1, k3, Tol());
        CPoliLinija2d k2;
        k3.GetProjektovanuPoli2dSaLukovima(k2, Tol());
        const bool smer = k2.GetSmer();
        for (int i = 0; i < k2.BrojSegmenata(); ++i)
        {
            CDuz2d duz;
            CLuk2d luk;
            CPoliLinija2d S;
            if (k2.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D)
                S = CPoliLinija2d(luk, Tol());
            else
                S = CPoliLinija2d(duz, Tol());
            const CTacka2d p0 = S.GetCvor(0), p1 = S.GetCvor(S.BrojCvorova() - 1);
            const CVektor2d v(p0, p1);
            // For v = (1, 0) this gives (0, -1) when smer is true and (0, 1) when it is false, so
            // n keeps to the same side of the contour whichever way it runs.
            CVektor2d n = smer ? CVektor2d(v.GetY(), -v.GetX()) : CVektor2d(-v.GetY(), v.GetX());
            n.Normalizuj(Tol());
            CPodaciSegmentaOblArm& seg = d.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(c, i)];
            // Widths are stored in metres and drawn in units: 0.3 m at 0.01 m per unit becomes 30.
            const double w = seg.m_dSirinaOslUnutra / d.m_dMetaraPoJedinici;
            const double s = seg.m_dSirinaOslSpolja / d.m_dMetaraPoJedinici;
            auto crtajS = [&](int tip)
            {
                gc->SelectPen(Olovka(tip, 3.0, normalna));
                Nacrtaj(gc, S);
            };
            auto crtajAB = [&](int tip)
            {
                CPoliLinija2d A, B;
                Paralelne(k2, i, n, w, s, A, B);
                gc->SelectPen(Olovka(tip, 1.0, normalna));
                Nacrtaj(gc, A);
                Nacrtaj(gc, B);
            };
            // m_bIvica is tested before m_bUnutar and wins when both are set; a segment with
            // neither flag gets no line here.
            if (seg.m_bIvica)
            {
                if (seg.m_bOslonac)
                    crtajAB(0);
                else
                    crtajS(0);
            }
            else if (seg.m_bUnutar)
            {
                if (seg.m_bOslonac)
                {
                    const bool tackasto = seg.m_bDodir && seg.m_bSmanjenaDebljina;
                    crtajS(seg.m_bDodir && !seg.m_bSmanjenaDebljina ? 3 : 1);
                    crtajAB(tackasto ? 1 : 0);
                }
                else if (seg.m_bDodir)
                    crtajS(seg.m_bSmanjenaDebljina ? 2 : 3);
                else
                    crtajS(1);
            }
        }
    }

    if (!m_bIspravna) return;
    CPoliLinija3d izabrana;
    // The highlight is taken from the picked area, not the offset one, so it lies on the contour
    // the user clicks. A key such as 0x20003 means contour 2, segment 3; an index past the current
    // contour draws nothing.
    if (!UnetaKontura3d(d, m_nIzabraniSegment >> 16, izabrana)) return;
    const int i = m_nIzabraniSegment & 0xFFFF;
    if (i >= izabrana.BrojSegmenata()) return;
    CDuz duz;
    CLuk luk;
    CPoliLinija3d jedan;
    if (izabrana.GetSegment(i, duz, luk, Tol()) == ASegment3d::SG_LUK3D)
        jedan.DodajSegment(luk, TPL_KRAJ, 0, Tol());
    else
        jedan.DodajSegment(duz, TPL_KRAJ, 0, Tol());
    gc->SelectPen(Olovka(0, 2.0, (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SelektovanaLinija));
    gc->Polyline3d(jedan, CGfxContext::Plain);
}

void CEditWithCmndGCPoplocavanje::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGCPreview::OnLButtonDown(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_pPodaci) return;
    CPodaciZaPoplSerSipki const& d = *m_pPodaci;
    const CTacka2d klik = gc->ToWorld(point);
    if (d.m_PovrsinaUneta.GetPovrsina2d().GetKontura()->BrojCvorova() == 0) return;

    const CTransform& T = gc->GetMapping2d3d().GetInvTransform();
    double najmanje = 1e40;
    int kljuc = -1;
    bool punKrug = false;
    for (int k = 0; k <= d.m_arrDodateRupe.GetSize(); ++k)
    {
        CPoliLinija3d p3;
        UnetaKontura3d(d, k, p3);
        p3.Transformisi(T);
        CPoliLinija2d p2;
        p3.GetProjektovanuPoli2dSaLukovima(p2, Tol());
        for (int i = 0; i < p2.BrojSegmenata(); ++i)
        {
            CDuz2d duz;
            CLuk2d luk;
            CPoliLinija2d S = p2.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D
                                  ? CPoliLinija2d(luk, Tol())
                                  : CPoliLinija2d(duz, Tol());
            CTacka2d q;
            int n = 0;
            const double r = S.NajblizaTackaNaPoliliniji(klik, q, n, Tol());
            // Strictly smaller, so of two segments at the same distance, as at a shared corner,
            // the first one found stays selected.
            if (r < najmanje)
            {
                najmanje = r;
                kljuc = (k << 16) | i;
                punKrug = PunKrug(p2);
            }
        }
    }
    if (kljuc < 0 || kljuc == m_nIzabraniSegment) return;
    m_nIzabraniSegment = kljuc;
    RequestRedraw();
    // Called after m_nIzabraniSegment is set, so the owner can read the new selection from inside
    // the call.
    if (m_pNotifier) m_pNotifier->SegmentIzabran(punKrug);
}

// Rebuilds one contour, the one the selection is on, from the picked geometry and takes the others
// from the current area. Starting from the picked contour keeps repeated calls from adding offsets
// up. Nothing is written to the area until all checks pass.
void CEditWithCmndGCPoplocavanje::PreracunajOfset()
{
    if (!m_pPodaci) return;
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    const int C = m_nIzabraniSegment >> 16;

    CPoliLinija2d uneta;
    if (!UnetaKontura2d(d, C, uneta)) return;
    CArray<double, double> ofseti;
    ofseti.SetSize(uneta.BrojSegmenata());
    for (int i = 0; i < ofseti.GetSize(); ++i)
        ofseti[i] = 0.0;
    POSITION pos = d.m_mapSegmenti.GetStartPosition();
    while (pos)
    {
        unsigned long kljuc = 0;
        CPodaciSegmentaOblArm seg;
        d.m_mapSegmenti.GetNextAssoc(pos, kljuc, seg);
        const int i = (int)(kljuc & 0xFFFF);
        if ((int)(kljuc >> 16) != C || i >= ofseti.GetSize()) continue;
        const double o = seg.m_dOfset / d.m_dMetaraPoJedinici;
        // The sign turns for openings: an offset of 0.1 m at 0.01 m per unit gives 10 on the
        // outline and -10 on an opening.
        ofseti[i] = C == 0 ? o : -o;
    }

    CPoliLinija2d pomerena;
    m_bIspravna = uneta.AdvancedOffsetKonture(ofseti, pomerena, Tol()) ? 1 : 0;
    if (!m_bIspravna) return;

    CPovrsina2d const& stara = d.m_Povrsina.GetPovrsina2d();
    CPovrsina2d nova;
    CPoliLinija2d spoljna;
    if (C == 0)
        spoljna = pomerena;
    else
        stara.GetKontura(spoljna);
    if (!nova.SetKontura(spoljna, Tol()))
    {
        m_bIspravna = 0;
        return;
    }
    for (int i = 0; i < stara.BrojRupa(); ++i)
    {
        CPoliLinija2d rupa;
        if (i + 1 == C)
            rupa = pomerena;
        else
            stara.GetRupu(i, rupa);
        // Each opening is tested before it is added, the unchanged ones too, since the outline may
        // have moved.
        m_bIspravna = nova.MozeSeDodatiRupa(rupa, Tol());
        if (!m_bIspravna) return;
        nova.DodajRupu(rupa);
    }
    d.m_Povrsina = CPovrsina3d(nova, d.m_Povrsina.GetTransform());
}
