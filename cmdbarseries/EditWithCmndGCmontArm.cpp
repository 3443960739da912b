/*
 * Shows the dialog's reinforcement entity, the entered and offset areas around it and the label,
 * and turns mouse moves and clicks into a segment choice. The geometry comes from m_pDlg, which
 * has to be set first; without it nothing is drawn or picked. Moving the mouse finds the segment
 * near the pointer, and a click promotes that segment to the selected one and tells the dialog.
 * Areas are drawn through m_t2d and then the entity's scale, and the mouse position goes back
 * through the same two steps in reverse.
 */
#include "cmdbarseries/EditWithCmndGCmontArm.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"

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

// Takes the area by value, so the caller's own copy stays unchanged. The scale comes after the
// transformation and is about the origin, hence it also scales any shift in t: a shift of 3 with
// factor 2 appears as 6.
CPovrsina2d UPrikazu(CPovrsina2d p, CTransform2d const& t, double faktor)
{
    p.Transformisi(t);
    CTransform2d s;
    s.Skaliraj(CTacka2d(0, 0), faktor);
    p.Transformisi(s);
    return p;
}

// The null result for an index past the openings matters when the number of openings has changed
// since a segment was chosen.
CPoliLinija2d const* Kontura(CPovrsina2d const& p, int k)
{
    if (k < 0) return p.GetKontura();
    return k < p.BrojRupa() ? p.GetRupu(k) : nullptr;
}

// Segment i of the contour as a polyline of its own; empty outside the contour.
CPoliLinija2d Segment(CPoliLinija2d const& p, int i)
{
    if (i < 0 || i >= p.BrojSegmenata()) return CPoliLinija2d();
    CDuz2d duz;
    CLuk2d luk;
    if (p.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D) return CPoliLinija2d(luk, Tol());
    return CPoliLinija2d(duz, Tol());
}

void CrtajSegmente(CGfxContext* gc, CPoliLinija2d const& p, CGabarit2d& gabarit)
{
    for (int i = 0; i < p.BrojSegmenata(); ++i)
    {
        const CPoliLinija2d s = Segment(p, i);
        gc->Polyline(s, CGfxContext::Plain);
        gabarit.Prosiri(s.GetGabarit());
    }
}
} // namespace

CEditWithCmndGCmontArm::CEditWithCmndGCmontArm()
{
    m_penPokazani = Olovka(2, 2.0, RGB(255, 0, 0));
    m_penIzabrani = Olovka(0, 2.0, RGB(255, 0, 0));
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        SetRazmera(dok->GetRazmera());
        mgr.closeobj(dok);
    }
}

CEditWithCmndGCmontArm::~CEditWithCmndGCmontArm() = default;

void CEditWithCmndGCmontArm::ResetujIzbor()
{
    m_nIzabraniSeg = 0;
    m_nIzabranaKontura = -1;
}

// Both directions are stored together because Draw uses one and the mouse handler the other;
// setting m_t2d alone would make picking miss.
void CEditWithCmndGCmontArm::PostaviTransformaciju(CTransform2d const& t)
{
    m_t2d = t;
    m_t2dInv = t;
    m_t2dInv.InvertujTransformaciju();
}

void CEditWithCmndGCmontArm::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCmontArm::DrawEx() {}

bool CEditWithCmndGCmontArm::MisAktivan() const
{
    return m_pDlg && !(m_pDlg->DajIzmenu() && m_pDlg->DajBrojIzmena() > 1) &&
           m_pDlg->DajVrstu() == CMontaznaArmatura::evOblast;
}

bool CEditWithCmndGCmontArm::PomerenaUPrikazu(CPovrsina2d& oblast) const
{
    if (!m_pDlg) return false;
    oblast = UPrikazu(m_pDlg->DajPomerenu(), m_t2d, m_pDlg->DajArmaturu()->GetScaleFactor());
    return true;
}

void CEditWithCmndGCmontArm::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !m_pDlg || (m_pDlg->DajIzmenu() && m_pDlg->DajBrojIzmena() > 1)) return;
    const CMontaznaArmatura& m = *m_pDlg->DajArmaturu();
    CGabarit2d gabarit;
    m.CrtajSeUdijalogu(gc, gabarit, m_pDlg->DajIzmenu(), nullptr, m_nBoja, 0);

    if (m_pDlg->DajVrstu() == CMontaznaArmatura::evOblast)
    {
        const pgLinija unete =
            Olovka(2, 1.0, (COLORREF)gc->GetDiscreteColor((CGfxContext::EDiscreteContrast)0));
        pgLinija rezultat =
            m.DajCrtajOkvir()
                ? Olovka(0, 2.0, (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_MontArm.m_BojaOkvira.m_nBoja))
                : Olovka(0, 1.0, (COLORREF)gc->GetDiscreteColor((CGfxContext::EDiscreteContrast)1));
        const double f = m.GetScaleFactor();
        const CPovrsina2d uneta = UPrikazu(m_pDlg->DajOblast().GetPovrsina2d(), m_t2d, f);
        gc->SelectPen(unete);
        for (int k = -1; k < uneta.BrojRupa(); ++k)
            CrtajSegmente(gc, *Kontura(uneta, k), gabarit);
        CPovrsina2d pomerena;
        PomerenaUPrikazu(pomerena);
        for (int k = -1; k < pomerena.BrojRupa(); ++k)
        {
            rezultat.m_nTip = k < 0 ? 0 : 2;
            gc->SelectPen(rezultat);
            CrtajSegmente(gc, *Kontura(pomerena, k), gabarit);
        }
        if (m_nIzabraniSeg >= 0)
            if (const CPoliLinija2d* p = Kontura(pomerena, m_nIzabranaKontura))
            {
                // After the area changes the selected index may lie past the contour, so it falls
                // back to segment 0 and stays so.
                if (m_nIzabraniSeg >= p->BrojSegmenata()) m_nIzabraniSeg = 0;
                gc->SelectPen(m_penIzabrani);
                gc->Polyline(Segment(*p, m_nIzabraniSeg), CGfxContext::Plain);
            }
        // The pointed segment is left out when it is also the selected one, as its pen would paint
        // over the selection.
        if (m_nPokazaniSeg >= 0 &&
            !(m_nPokazaniSeg == m_nIzabraniSeg && m_nPokazanaKontura == m_nIzabranaKontura))
            if (const CPoliLinija2d* p = Kontura(pomerena, m_nPokazanaKontura))
                if (m_nPokazaniSeg < p->BrojSegmenata())
                {
                    gc->SelectPen(m_penPokazani);
                    gc->Polyline(Segment(*p, m_nPokazaniSeg), CGfxContext::Plain);
                }
    }

    if (m.DajVrstu() == CMontaznaArmatura::evOblast || m.DajVrstu() == CMontaznaArmatura::evPresek)
    {
        CCrtezKoteSipkeStd kota;
        // The label is placed by the extent gathered so far, so this comes after all contours are
        // drawn; the label's own size is not added to that extent here.
        if (m_pDlg->NapraviTekstoveKote(kota) && !gabarit.IsEmptyPoX())
        {
            const double h = kota.VertikalniGabarit(gc, kota.m_dRazmera);
            PolozajNatpisa(gabarit, h, kota.m_tPocetak, kota.m_tSimbol);
            kota.m_vPravac = CVektor(1, 0, 0);
            kota.m_vSmerElementa = CVektor(1, 0, 0);
            kota.Duzina(gc);
            kota.Crtaj(gc);
        }
    }
    if (!gabarit.IsEmptyPoX()) gc->UpdateZoomAllGabarit(gabarit);
}

// For an extent from (0, 0) to (100, 50) and h = 2, druga is (0, 15) and prva (15, 13.8): half of
// 1.2 times the height lowers the text so that it is roughly centred on the leader's end.
void CEditWithCmndGCmontArm::PolozajNatpisa(CGabarit2d const& gabarit, double h, CTacka& prva, CTacka& druga)
{
    const CTacka2d min = gabarit.GetMinTeme();
    druga = CTacka(min.GetX(), min.GetY() + 0.3 * gabarit.GetDeltaY(), 0);
    prva = CTacka(druga.GetX() + 0.15 * gabarit.GetDeltaX(), druga.GetY() - 0.5 * 1.2 * h, 0);
}

bool CEditWithCmndGCmontArm::NajbliziSegment(CPovrsina2d const& p, CTacka2d const& t, double granica,
                                             int& seg, int& kontura)
{
    seg = kontura = -1;
    double najbliza = granica;
    for (int k = -1; k < p.BrojRupa(); ++k)
    {
        const CPoliLinija2d& granice = *Kontura(p, k);
        for (int i = 0; i < granice.BrojSegmenata(); ++i)
        {
            CDuz2d duz;
            CLuk2d luk;
            const double d = granice.GetSegment(i, duz, luk, Tol()) == CSegment2d::SG_LUK2D
                                 ? luk.OdstojanjeDoTacke(t, Tol())
                                 : duz.OdstojanjeDoTacke(t, Tol());
            // The nearest; a later one at the same distance wins.
            if (d > najbliza + Tol().GetTackaToler()) continue;
            // Keeping the smaller value stops the tolerance from adding up: a segment that wins a
            // tie by lying slightly farther away does not widen the limit for the next.
            najbliza = std::min(najbliza, d);
            seg = i;
            kontura = k;
        }
    }
    return seg >= 0;
}

void CEditWithCmndGCmontArm::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!gc || !MisAktivan()) return;
    const int staraSeg = m_nPokazaniSeg, staraKontura = m_nPokazanaKontura;
    // Cleared first, so leaving the reach of all segments also removes the old mark.
    m_nPokazaniSeg = m_nPokazanaKontura = -1;
    CTacka2d t = gc->ToWorld(point);
    const double f = m_pDlg->DajArmaturu()->GetScaleFactor();
    CTransform2d s;
    // Undoes Draw's last step first: with f = 2 a point drawn at (10, 4) becomes (5, 2), and
    // m_t2dInv then leads back to the area's plane. A factor of 0 or less counts as 1.
    s.Skaliraj(CTacka2d(0, 0), f > 0 ? 1.0 / f : 1.0);
    t.Transformisi(s);
    t.Transformisi(m_t2dInv);
    NajbliziSegment(m_pDlg->DajPomerenu(), t, gc->ToWorld(6L, 0), m_nPokazaniSeg, m_nPokazanaKontura);
    if (staraSeg != m_nPokazaniSeg || staraKontura != m_nPokazanaKontura) RequestRedraw();
}

void CEditWithCmndGCmontArm::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if ((flags & (MK_SHIFT | MK_CONTROL)) || !MisAktivan()) return;
    // Only the segment found by the last mouse move can be chosen, so there is no search here; -1
    // means none was in reach and the choice stays.
    if (m_nPokazaniSeg < 0 || (m_nPokazaniSeg == m_nIzabraniSeg && m_nPokazanaKontura == m_nIzabranaKontura))
        return;
    m_nIzabraniSeg = m_nPokazaniSeg;
    m_nIzabranaKontura = m_nPokazanaKontura;
    m_pDlg->PrikaziOfsetSegmenta(m_nIzabraniSeg, m_nIzabranaKontura, true);
    RequestRedraw();
}
