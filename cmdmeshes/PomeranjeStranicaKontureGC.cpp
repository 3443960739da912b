/*
 * Draws the outlines of the dialog and turns the mouse position into a side. Outlines are held in
 * their own coordinates: Draw applies the dialog's m_t to copies, and mouse points come back
 * through m_tInv. A mouse move remembers the side under it, and a click passes that remembered
 * side to the dialog, which updates its fields and the selection kept here.
 */
#include "cmdmeshes/PomeranjeStranicaKontureGC.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"

namespace
{
pgLinija Olovka(int tip, double debljina, COLORREF boja)
{
    pgLinija l;
    l.m_nTip = tip;
    l.m_dDebljina = debljina;
    l.m_crBoja = boja;
    return l;
}
} // namespace

CPomeranjeStranicaKontureGC::CPomeranjeStranicaKontureGC()
    : m_olovkaPodMisem(Olovka(2, 2.0, RGB(255, 0, 0))), m_olovkaIzabrane(Olovka(0, 2.0, RGB(255, 0, 0)))
{
}

bool CPomeranjeStranicaKontureGC::NadjiStranicu(const CTacka2d& p, double h, int& stranica,
                                                int& kontura) const
{
    // Both stay -1 when no side is near enough, and OnMouseMove stores that as no side under the
    // mouse.
    stranica = kontura = -1;
    if (!m_pDlg) return false;
    double najbliza = 0;
    for (int c = -1; c < m_pDlg->BrojKontura() - 1; ++c)
        for (int s = 0; s < m_pDlg->BrojPomerenihStranica(c); ++s)
        {
            const std::unique_ptr<CSegment2d> segment = m_pDlg->PomerenaStranica(s, c);
            if (!segment) continue;
            const double d = segment->OdstojanjeDoTacke(p, CToler::gDefltTol);
            if (!CToler::ManjiJednak(d, h, CToler::gDefltTol)) continue;
            // At equal distance the later side wins.
            if (stranica >= 0 && d > najbliza) continue;
            // With h = 4 and distances 3, 5 and 2 the first side is taken, the second is out of
            // reach and the third replaces the first.
            najbliza = d;
            stranica = s;
            kontura = c;
        }
    return stranica >= 0;
}

CTacka2d CPomeranjeStranicaKontureGC::UKonturi(CPoint point)
{
    CTacka2d p = GetGC()->ToWorld(point);
    if (m_pDlg) p.Transformisi(m_pDlg->m_tInv);
    return p;
}

void CPomeranjeStranicaKontureGC::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!gc || gc->IsDynamicPanActive()) return;
    int s = -1, c = -1;
    // The capture distance is turned from pixels into world length at the current zoom, so it
    // stays the same on the screen.
    NadjiStranicu(UKonturi(point), gc->ToWorld((long)kHvatanje, 1), s, c);
    // Redraws only when the side under the mouse changes, not on every move.
    if (s == m_nStranicaPodMisem && c == m_nKonturaPodMisem) return;
    m_nStranicaPodMisem = s;
    m_nKonturaPodMisem = c;
    RequestRedraw();
}

void CPomeranjeStranicaKontureGC::OnLButtonDown(UINT flags, CPoint point)
{
    // The base class gets the click without the Shift flag.
    CEditWithCmndGC::OnLButtonDown(flags & ~MK_SHIFT, point);
    if (!m_pDlg || m_nStranicaPodMisem < 0) return;
    if (m_nStranicaPodMisem == m_nStranica && m_nKonturaPodMisem == m_nKontura) return;
    m_pDlg->IzaberiStranicu(m_nStranicaPodMisem, m_nKonturaPodMisem, true);
    RequestRedraw();
}

void CPomeranjeStranicaKontureGC::PreDraw()
{
    SetCurrentViewColors();
    if (GetGC()) GetGC()->SetZoomAllMargin(1.35);
}

void CPomeranjeStranicaKontureGC::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!m_pDlg || !gc) return;
    const CPomeranjeStranicaKontureDlg& d = *m_pDlg;
    auto crtaj = [&](const CPoliLinija2d& p)
    {
        // Transforms a copy; the dialog's outline must stay in its own coordinates.
        CPoliLinija2d u = p;
        u.Transformisi(d.m_t);
        gc->Polyline(u, CGfxContext::Plain);
    };
    auto crtajPovrsinu = [&](const CPovrsina2d& p)
    {
        crtaj(*p.GetKontura());
        for (int i = 0; i < p.BrojRupa(); ++i)
            crtaj(*p.GetRupu(i));
    };
    // The drawing order matters: background, given outline, shaped outline, then the highlighted
    // sides, each over the earlier ones.
    gc->SelectPen(Olovka(0, 1.0, gc->GetDiscreteColor(CGfxContext::ContrastMedium)));
    for (int i = 0; i < d.m_pozadina.GetSize(); ++i)
        crtaj(d.m_pozadina[i]);
    gc->SelectPen(Olovka(2, 1.0, gc->GetDiscreteColor(CGfxContext::ContrastFaint)));
    d.m_bPovrsina ? crtajPovrsinu(d.m_data) : crtaj(d.m_dataLinija);
    gc->SelectPen(Olovka(0, 2.0, RGB(0, 255, 0)));
    d.m_bPovrsina ? crtajPovrsinu(d.m_pomerena) : crtaj(d.m_pomerenaLinija);

    auto crtajStranicu = [&](int s, int c, const pgLinija& olovka)
    {
        const std::unique_ptr<CSegment2d> segment = d.PomerenaStranica(s, c);
        if (!segment) return;
        gc->SelectPen(olovka);
        crtaj(CPoliLinija2d(*segment, CToler::gDefltTol));
    };
    // A shaped contour may have fewer sides than before; the selection then falls back to its
    // first side. If it has none, crtajStranicu gets null and draws nothing.
    if (m_nStranica >= d.BrojPomerenihStranica(m_nKontura)) m_nStranica = 0;
    crtajStranicu(m_nStranica, m_nKontura, m_olovkaIzabrane);
    if (m_nStranicaPodMisem >= 0 && (m_nStranicaPodMisem != m_nStranica || m_nKonturaPodMisem != m_nKontura))
        crtajStranicu(m_nStranicaPodMisem, m_nKonturaPodMisem, m_olovkaPodMisem);
}
