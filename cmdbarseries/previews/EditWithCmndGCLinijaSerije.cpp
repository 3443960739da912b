/*
 * Draws one series from a cache that NapuniKesh fills, so a changed line or offset shows only
 * after the cache is filled again and a redraw follows. Outside choice mode, Draw also renews the
 * candidate points; the base class tests them against the mouse and DrawEx marks the one found. A
 * right click then sends the dialog a copy of the line with that candidate as its fixed point.
 * Without a dialog the offsets are zero and nothing is drawn.
 */
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The point of the line's own system in the cache's plane.
CTacka2d UKesh(CTacka p, CTransform const& T)
{
    // p is a copy, so the caller's point keeps its place; z is dropped only after the transform
    // has laid the point into the plane.
    p.Transformisi(T);
    return CTacka2d(p.GetX(), p.GetY());
}
} // namespace

pgLinija CEditWithCmndGCLinijaSerije::Olovka(unsigned long boja, int tip, double debljina)
{
    pgLinija l;
    l.m_nTip = tip;
    l.m_dDebljina = debljina;
    l.m_bDebljinaUPikselima = 1;
    l.m_crBoja = boja;
    return l;
}

CEditWithCmndGCLinijaSerije::CEditWithCmndGCLinijaSerije() = default;

void CEditWithCmndGCLinijaSerije::NapuniKesh(CLinijaSerije const& linija)
{
    double poc = 0, kraj = 0, gore = 0, dole = 0;
    if (m_pDijalog)
    {
        poc = m_pDijalog->DajOfsetPocetka();
        kraj = m_pDijalog->DajOfsetKraja();
        gore = m_pDijalog->DajOfsetGore();
        dole = m_pDijalog->DajOfsetDole();
    }
    // The choice flag goes into the fill, so PostaviIzborCrta has to be called before NapuniKesh
    // for the cache to take it into account.
    linija.NapuniKesh(m_kesh, m_eTip, poc, kraj, gore, dole, Tol(), m_bIzborCrta);
}

void CEditWithCmndGCLinijaSerije::IzaberiSegment(int i)
{
    // The index is stored before the dialog is told, so a handler that reads it back finds the new
    // segment. Its range is not checked here.
    m_nTekuciSegment = i;
    if (m_pDijalog) m_pDijalog->PromenjenSegment(i);
    RequestRedraw();
}

void CEditWithCmndGCLinijaSerije::PostaviVelicinuTacke(double r)
{
    m_dVelicinaTacke = r;
    // Before the control has its window there is nothing to redraw.
    if (m_hWnd) RequestRedraw();
}

void CEditWithCmndGCLinijaSerije::PreDraw()
{
    GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCLinijaSerije::NacrtajTacke(CArray<CTacka2d> const& tacke, unsigned long boja)
{
    CCmndGfxContext* gc = GetGC();
    pgSrafura ispuna;
    ispuna.m_bProvidna = 0;
    ispuna.m_crIspuna = boja;
    ispuna.m_crSrafura = boja;
    gc->SelectBrush(ispuna);
    // The floor of 2 pixels keeps the dots visible when the view is zoomed far out and the radius
    // would round to 0 or 1.
    const long r = std::max(2L, gc->ToDevice(m_dVelicinaTacke, 1));
    // The dots go straight to the device context below, so their points are added to the zoom-all
    // extents here, even when no device context is to be had.
    for (int i = 0; i < tacke.GetSize(); ++i)
        gc->UpdateZoomAllGabarit(tacke[i]);
    if (CDC* dc = gc->GetSafeDC())
        for (int i = 0; i < tacke.GetSize(); ++i)
        {
            const CPoint c = gc->ToDevice(tacke[i]);
            // GDI leaves out the right and bottom edge of the box, hence the + 1: with c.x = 10
            // and r = 2 the box runs from 8 to 13 and covers pixels 8 to 12, even on both sides.
            dc->Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        }
    gc->ReleaseSafeDC();
    gc->SelectNullBrush();
}

void CEditWithCmndGCLinijaSerije::Draw()
{
    if (!m_pDijalog || m_pDijalog->ViseSerija()) return;
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;
    const pgLinija normalna = Olovka(boje.m_NormalnaLinija), selektovana = Olovka(boje.m_SelektovanaLinija),
                   sekundarna = Olovka(boje.m_SekundarnaLinija);

    gc->SelectPen(sekundarna);
    for (int i = 0; i < m_kesh.m_nizSipki.GetSize(); ++i)
        gc->Line(m_kesh.m_nizSipki[i].GetTeme1(), m_kesh.m_nizSipki[i].GetTeme2());
    if (m_kesh.m_nizPreseka.GetSize() > 0) NacrtajTacke(m_kesh.m_nizPreseka, boje.m_SekundarnaLinija);

    // In choice mode no segment is current.
    NacrtajOkvire(gc, m_kesh, m_bIzborCrta ? INT_MIN : m_nTekuciSegment, normalna, selektovana);

    // This branch returns before the candidates are filled. A control in choice mode from its
    // first drawing therefore has none, the hover index stays -1 and a right click changes
    // nothing.
    if (m_bIzborCrta)
    {
        gc->SelectPen(selektovana);
        for (int i = 0; i < m_kesh.m_nizRetkihSipki.GetSize(); ++i)
            gc->Line(m_kesh.m_nizRetkihSipki[i].GetTeme1(), m_kesh.m_nizRetkihSipki[i].GetTeme2());
        NacrtajTacke(m_kesh.m_nizRetkihPreseka, boje.m_SelektovanaLinija);
        return;
    }

    CLinijaSerije const* linija = m_pDijalog->DajLinijuSerije();
    if (!linija) return;
    NacrtajFiksnuTacku(gc, *linija, RGB(255, 0, 0));
    OsveziKandidate(*linija, m_kandidati);
}

void CEditWithCmndGCLinijaSerije::NacrtajOkvire(CCmndGfxContext* gc, CKeshZaCrtanjeLinijeSerije const& kesh,
                                                int tekuci, pgLinija const& normalna,
                                                pgLinija const& selektovana)
{
    for (int i = 0; i < kesh.m_nizOkvira.GetSize(); ++i)
    {
        // A frame can border two segments and is selected for either: one stored with segment 2
        // and neighbour 3 lights up when the current segment is 2 and when it is 3.
        const bool jeTekuci =
            kesh.m_nizSegmentOkvira[i] == tekuci || kesh.m_nizSusedniSegmentOkvira[i] == tekuci;
        if (!jeTekuci && kesh.m_nizSkrivenOkvir[i]) continue;
        gc->SelectPen(jeTekuci ? selektovana : normalna);
        gc->Polyline(kesh.m_nizOkvira[i], CGfxContext::Plain);
    }
}

void CEditWithCmndGCLinijaSerije::NacrtajFiksnuTacku(CCmndGfxContext* gc, CLinijaSerije const& linija,
                                                     unsigned long boja)
{
    CTransform T;
    // The line gives its fixed point in its own system, so the point needs the line's transform to
    // the cache plane before it can be turned into pixels.
    linija.GetTransformToKesh(T, Tol());
    const CPoint fiksna = gc->ToDevice(UKesh(linija.GetFiksnuTacku(Tol()), T));
    ASerija::KruzniMarker(gc->GetSafeDC(), fiksna, ASerija::m_nMarkerR, 0, boja);
    gc->ReleaseSafeDC();
}

void CEditWithCmndGCLinijaSerije::OsveziKandidate(CLinijaSerije const& linija, OCArray<CTacka2d>& out)
{
    CTransform T;
    linija.GetTransformToKesh(T, Tol());
    OCArray<CTacka> kandidati;
    linija.GetMoguceFiksneTacke(kandidati, Tol());
    out.SetSize(kandidati.GetSize());
    for (int i = 0; i < kandidati.GetSize(); ++i)
        out[i] = UKesh(kandidati[i], T);
}

void CEditWithCmndGCLinijaSerije::DrawEx()
{
    if (!m_pDijalog) return;
    if (CLinijaSerije const* linija = m_pDijalog->DajLinijuSerije())
        NacrtajKandidata(GetGC(), *linija, m_kandidati, m_nKandidat);
}

void CEditWithCmndGCLinijaSerije::NacrtajKandidata(CCmndGfxContext* gc, CLinijaSerije const& linija,
                                                   OCArray<CTacka2d> const& kandidati, int kandidat)
{
    // The hover index changes only with the mouse while the candidates are renewed at drawing, so
    // it can outlive its list: index 4 with 3 candidates left is skipped.
    if (kandidat < 0 || kandidat >= kandidati.GetSize() || linija.GetIndexFiksneTacke() == kandidat) return;
    CDC* dc = gc->GetSafeDisplayDC();
    if (!dc) return;
    // XOR with this pen gives the same grey on any plain background: on black the pen is C0C0C0
    // and stays so, on white it is 3F3F3F and FFFFFF ^ 3F3F3F is again C0C0C0. The old mode is put
    // back for later drawing.
    const int stari = dc->SetROP2(R2_XORPEN);
    ASerija::KruzniMarker(dc, gc->ToDisplayDevice(kandidati[kandidat]), ASerija::m_nMarkerR, 0,
                          gc->GetBackgroundColor() ^ 0xC0C0C0);
    dc->SetROP2(stari);
    gc->ReleaseSafeDisplayDC(dc);
}

bool CEditWithCmndGCLinijaSerije::BiraSegment() const
{
    return m_pDijalog && !m_pDijalog->ViseSerija();
}

void CEditWithCmndGCLinijaSerije::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if ((flags & MK_CONTROL) || m_nKandidat < 0 || !m_pDijalog) return;
    CLinijaSerije const* linija = m_pDijalog->DajLinijuSerije();
    if (!linija || linija->GetIndexFiksneTacke() == m_nKandidat) return;
    // The dialog's line is read-only here, so the change is made on a copy and the dialog receives
    // the whole new line.
    CLinijaSerije nova(*linija);
    nova.SetIndexFiksneTacke(m_nKandidat);
    m_pDijalog->PostaviLinijuSerije(nova);
    m_pDijalog->ZumirajOstalePrikaze(0);
    RequestRedraw();
}
