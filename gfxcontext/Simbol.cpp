#include "gfxcontext/Simbol.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"

#include <algorithm>
#include <cmath>

namespace
{
// v / |v|, or v itself when shorter than 0.0001.
CVektor2d Jedinicni(CVektor2d const& v)
{
    const double n = v.Duzina();
    return n > 0.0001 ? v / n : v;
}
} // namespace

void CSimbolVrhStrelice::Crtaj(CTacka2d const& from, CTacka2d const& tip)
{
    CGfxContext* g = gc();
    const CPoint A = g->ToDevice(from);
    const CPoint T = g->ToDevice(tip);
    long L = 0, W = 0;
    if (GetTipVelicine() == EV_WORLD)
    {
        L = g->ToDevice(GetVelicina(), 0);
        W = g->ToDevice(GetVelicina() * 0.5, 0);
    }
    else if (GetVelicina() > 0)
        L = 6, W = 3;
    else
        L = 5, W = 2;

    const long dx = T.x - A.x, dy = T.y - A.y;
    const long n = (long)std::floor(std::sqrt(double(dx) * dx + double(dy) * dy) + 0.5);
    // A negative world size must not let a head of no length through to the division.
    if (n <= 0 || (m_ePolje == EP_PUNO && n <= L)) return;

    const CPoint B(T.x - L * dx / n, T.y - L * dy / n);
    const CPoint P1(B.x + W * dy / n, B.y - W * dx / n);
    const CPoint P2(B.x - W * dy / n, B.y + W * dx / n);
    CDC* pDC = g->GetSafeDC();
    if (m_ePolje == EP_PUNO)
    {
        CBrush cetka(m_crBoja);
        CBrush* stara = pDC->SelectObject(&cetka);
        const POINT tacke[3] = {T, P2, P1};
        pDC->Polygon(tacke, 3);
        pDC->SelectObject(stara);
    }
    else
    {
        pDC->MoveTo(T);
        pDC->LineTo(P2);
        pDC->MoveTo(T);
        pDC->LineTo(P1);
    }
    g->ReleaseSafeDC();
}

void CSimbolStrelica::Crtaj(CTacka2d const& from, CTacka2d const& tip)
{
    gc()->SelectPen(m_Linija);
    gc()->Line(from, tip);
    CSimbolVrhStrelice::Crtaj(from, tip);
}

void CSimbolNatpisSaStrelicom::Crtaj(CTacka2d const& a, CTacka2d const& b, CString const& text)
{
    CGfxContext* g = gc();
    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    const int staraProvidnost = g->SetTextOpacity(m_eTransparency == ETT_OPAQUE ? 1 : 0);
    if (m_eSmerTeksta == EST_HORIZONTALNO)
    {
        const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
        unsigned ravnanje = dy > 0 ? TA_TOP : TA_BOTTOM;
        ravnanje |= dx > 0 ? TA_RIGHT : (dx == 0 ? TA_CENTER : TA_LEFT);
        g->Text(text, a, ravnanje, 0.0);
    }
    else if (m_eSmerTeksta == EST_DUZ_STRELICE)
        g->TextInDirection(text, a, a - b, CGfxContext::VerticalCentre);
    g->SetTextOpacity(staraProvidnost);

    if (m_eSmerStrelice == ESS_OD_NATPISA)
        CSimbolStrelica::Crtaj(a, b);
    else if (m_eSmerStrelice == ESS_KA_NATPISU)
        CSimbolStrelica::Crtaj(b, a);
}

CTacka2d CSimbolKruznaStrelica::Crtaj(CTacka2d const& centre, double radius, CVektor2d const& from,
                                      CVektor2d const& to)
{
    CGfxContext* g = gc();
    g->SelectPen(m_Linija);
    const CVektor2d d = Jedinicni(from), c = Jedinicni(to);
    const CTacka2d S = centre + d * radius, E = centre + c * radius;
    if (S == E) return S;

    const double z = d.ZVektorskogProizvoda(c);
    const int smer = z > 0.0001 ? 1 : (z < -0.0001 ? -1 : 0);
    // The middle of the shorter arc lies along d + c; opposite directions turn by +90 degrees.
    double alfa = 0;
    CTacka2d M;
    if (smer != 0)
    {
        const CVektor2d s = d + c;
        alfa = std::atan2(s.GetY(), s.GetX());
        M = centre + CVektor2d(std::cos(alfa), std::sin(alfa)) * radius;
    }
    else
        M = centre + Jedinicni(CVektor2d(-d.GetY(), d.GetX())) * radius;

    int err = 0;
    CLuk2d luk(S, M, E, err);
    if (err) return M;
    g->Polyline(CPoliLinija2d(luk, CToler::gDefltTol), CGfxContext::Plain);

    const CTacka2d rezultat =
        smer != 0 ? M + CVektor2d(std::cos(alfa) * GetVelicina(), 2 * GetVelicina()) : M;
    const CVektor2d tangenta = smer == -1 ? CVektor2d(c.GetY(), -c.GetX()) : CVektor2d(-c.GetY(), c.GetX());
    CSimbolVrhStrelice::Crtaj(E - tangenta * radius, E);
    return rezultat;
}

void CSimbolKoordinatniSistem2d::Crtaj(CGabarit2d const& extents, CString const& xLabel,
                                       CString const& yLabel)
{
    _Crtaj(extents, xLabel, yLabel, CTacka2d(0, 0), false);
}

void CSimbolKoordinatniSistem2d::CrtajPomeren(CGabarit2d const& extents, CString const& xLabel,
                                              CString const& yLabel, CVektor2d const& origin)
{
    _Crtaj(extents, xLabel, yLabel, CTacka2d(origin.GetX(), origin.GetY()), true);
}

void CSimbolKoordinatniSistem2d::_Crtaj(CGabarit2d const& extents, CString const& xLabel,
                                        CString const& yLabel, CTacka2d const& o, bool pomeren)
{
    CGfxContext* g = gc();
    if (g->IsSimulateDraw()) return;
    const double ox = o.GetX(), oy = o.GetY();
    const double x0 = std::min(extents.GetMinTeme().GetX(), ox),
                 x1 = std::max(extents.GetMaxTeme().GetX(), ox);
    const double y0 = std::min(extents.GetMinTeme().GetY(), oy),
                 y1 = std::max(extents.GetMaxTeme().GetY(), oy);

    g->SelectPen(m_Linija);
    g->Line(x0, oy, x1, oy);
    g->Line(ox, y0, ox, y1);

    CSimbolVrhStrelice vrh(g, m_Linija.m_crBoja, CSimbolVrhStrelice::EP_PUNO);
    CTacka2d px, py;
    if (GetTipVelicine() == EV_WORLD)
    {
        const double s = std::max(extents.GetDeltaX(), extents.GetDeltaY()) * GetVelicina();
        vrh.SetVelicina(EV_WORLD, s);
        px = pomeren ? CTacka2d(x1 - s, oy) : CTacka2d(x1, 0);
        py = pomeren ? CTacka2d(ox + 0.6 * s, y1) : CTacka2d(s, y1);
    }
    else
    {
        vrh.SetVelicina(EV_DEVICE, GetVelicina());
        px = CTacka2d(x1, oy - g->ToWorld(1, 0));
        py = CTacka2d(ox + g->ToWorld(5, 0), y1);
    }
    vrh.Crtaj(CTacka2d(pomeren ? x0 : 0, oy), CTacka2d(x1, oy));
    vrh.Crtaj(CTacka2d(ox, pomeren ? y0 : 0), CTacka2d(ox, y1));

    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    g->Text(xLabel, px, TA_RIGHT);
    g->Text(yLabel, py, TA_LEFT);
}

CTackaSaOznakom::CTackaSaOznakom(CGfxContext* gc, pgTekst const& text, CString const& faceName)
    : BSimbol(gc), m_Tekst(text, faceName)
{
    SetVelicina(text.m_bVisinaUPikselima ? EV_DEVICE : EV_WORLD, text.m_dVisina * 0.25);
}

void CTackaSaOznakom::Crtaj(CTacka2d const& point, CString const& text)
{
    CGfxContext* g = gc();
    const CPoint c = g->ToDevice(point);
    CRect r;
    if (GetTipVelicine() == EV_WORLD)
    {
        const CVektor2d s(GetVelicina(), GetVelicina());
        const CPoint a = g->ToDevice(point - s), b = g->ToDevice(point + s);
        r = CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    else
    {
        // An absolute text height gives the dot's radius in pixels.
        const long p = (long)std::floor(GetVelicina() + 0.5);
        r = CRect(c.x - p, c.y - p, c.x + p, c.y + p);
    }
    if (r.IsRectEmpty()) r = CRect(c.x - 1, c.y - 1, c.x + 1, c.y + 1);

    CDC* pDC = g->GetSafeDC();
    CPen* staraOlovka = (CPen*)pDC->SelectStockObject(NULL_PEN);
    CBrush cetka(m_crDot);
    CBrush* staraCetka = pDC->SelectObject(&cetka);
    pDC->Ellipse(&r);
    pDC->SelectObject(staraCetka);
    pDC->SelectObject(staraOlovka);
    g->ReleaseSafeDC();

    int vrednost = m_eVert == EVR_GORE ? 1 : (m_eVert == EVR_DOLE ? 2 : 0);
    CVektor2d smer(1, 0);
    if (m_eHor == EHR_LEVO)
    {
        smer = CVektor2d(-1, 0);
        if (vrednost < 2) vrednost = 1 - vrednost;
    }
    g->SelectFont(m_Tekst, m_Tekst.m_strImeFonta, 0.0, 0.0);
    g->TextInDirection(text, point, smer, (CGfxContext::EVerticalAlignment)vrednost);
}
