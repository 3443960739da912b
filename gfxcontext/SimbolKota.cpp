#include "gfxcontext/SimbolKota.h"
#include "gfxcontext/GfxContext.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"

#include <algorithm>
#include <cmath>

namespace
{
CVektor2d Jedinicni(CVektor2d const& v)
{
    const double n = v.Duzina();
    return n > 0.0001 ? v / n : v;
}
} // namespace

double CSimbolKota::_VisinaTeksta() const
{
    return m_Tekst.m_bVisinaUPikselima ? gc()->ToWorld((long)m_Tekst.m_dVisina, 0)
                                       : m_Tekst.m_dVisina * gc()->MilimetersToMeters(1.0);
}

double CSimbolKota::_VelicinaSimbola(double c)
{
    if (m_bCalcExtent) return c;
    switch (m_eWorldSize)
    {
    case EWS_ZOOM_ALL_MAX:
    {
        CGabarit2d const& z = gc()->GetZoomAllGabarit();
        return std::max(z.GetDeltaX(), z.GetDeltaY()) * GetVelicina();
    }
    case EWS_ZOOM_ALL_WIDTH:
        return gc()->GetZoomAllGabarit().GetDeltaX() * GetVelicina();
    case EWS_SIZE:
        return GetVelicina();
    default:
        return c;
    }
}

void CSimbolKota::_Projekcija(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                              CTacka2d const& p2, CPrava2d& line, CVektor2d& u0, CTacka2d& q1,
                              CTacka2d& q2) const
{
    CToler const& tol = CToler::gDefltTol;
    u0 = Jedinicni(direction);
    line.Set(point, u0);
    q1 = line.ProjekcijaTacke(p1, tol);
    q2 = line.ProjekcijaTacke(p2, tol);
    if (CToler::Manji(CVektor2d::SkalarniProizvod(q2 - q1, u0), 0.0, tol)) std::swap(q1, q2);
}

CGabarit2d CSimbolKota::Crtaj(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                              CTacka2d const& p2)
{
    CPrava2d L;
    CVektor2d u0;
    CTacka2d q1, q2;
    _Projekcija(point, direction, p1, p2, L, u0, q1, q2);
    double g = (q2 - q1).Duzina();
    if (CToler::Jednaki(g, 0.0, CToler::gDefltTol))
    {
        if (m_eKotirajDuzinuNula == EKN_SKIP)
        {
            CGabarit2d rezultat;
            if (GetTipVelicine() == EV_DEVICE)
                rezultat.NapraviEps(q1);
            else if (GetTipVelicine() == EV_WORLD)
            {
                const double c = _VisinaTeksta();
                double m = _VelicinaSimbola(c);
                if (m <= 0) m = c;
                rezultat.ProsiriZaTacku(q1);
                rezultat.ProsiriZaTacku(q1 + u0 * m);
                rezultat.ProsiriZaTacku(q1 - u0 * m);
            }
            return rezultat;
        }
        g = 0;
    }
    const CComplexUnit jedinica{CMeasurementUnit(m_eUnit, 0)};
    CString tekst;
    gfnFormatDouble(tekst, jedinica.ToLocal(g), 2, 0);
    return _GenerickoCrtanje(L, q1, q2, tekst);
}

CGabarit2d CSimbolKota::Crtaj(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                              CTacka2d const& p2, CString const& text)
{
    CPrava2d L;
    CVektor2d u0;
    CTacka2d q1, q2;
    _Projekcija(point, direction, p1, p2, L, u0, q1, q2);
    return _GenerickoCrtanje(L, q1, q2, text);
}

CGabarit2d CSimbolKota::CrtajOrto(EOrto orto, double position, CTacka2d const& p1, CTacka2d const& p2)
{
    if (orto == EO_HORIZONTAL) return Crtaj(CTacka2d(0, position), CVektor2d(1, 0), p1, p2);
    if (orto == EO_VERTICAL) return Crtaj(CTacka2d(position, 0), CVektor2d(0, 1), p1, p2);
    return CGabarit2d();
}

CGabarit2d CSimbolKota::CrtajOrto(EOrto orto, double position, CTacka2d const& p1, CTacka2d const& p2,
                                  CString const& text)
{
    if (orto == EO_HORIZONTAL) return Crtaj(CTacka2d(0, position), CVektor2d(1, 0), p1, p2, text);
    if (orto == EO_VERTICAL) return Crtaj(CTacka2d(position, 0), CVektor2d(0, 1), p1, p2, text);
    return CGabarit2d();
}

CGabarit2d CSimbolKota::_GenerickoCrtanje(CPrava2d const& line, CTacka2d const& q1, CTacka2d const& q2,
                                          CString const& text)
{
    CGfxContext* g = gc();
    const int stariStatus = m_Tekst.m_bVisinaUPikselima ? g->SetZoomAllUpdateStatus(0) : 0;
    const bool crtaj = !m_bCalcExtent;
    const double c = _VisinaTeksta();
    const double d = _VelicinaSimbola(c);
    const CVektor2d n = Jedinicni(line.GetNormal());
    const CVektor2d v = n * d;

    CGabarit2d rezultat;
    if (crtaj)
    {
        g->SelectPen(m_Linija);
        g->Line(q1, q2);
        g->Line(q1 - v, q1 + v);
        g->Line(q2 - v, q2 + v);
    }
    for (CTacka2d const& p : {q1 - v, q1 + v, q2 - v, q2 + v})
        rezultat.ProsiriZaTacku(p);

    const double duzina = (q2 - q1).Duzina();
    const CVektor2d u = Jedinicni(q2 - q1);
    const int k = text.GetLength();
    const bool nestaje = 0.75 * k * c >= duzina;
    const int polozaj =
        (m_eHorizTextAlign == EHT_BEFORE_FIRST || m_eHorizTextAlign == EHT_AFTER_SECOND) && nestaje
            ? (int)m_eHorizTextAlign
            : (int)EHT_ON_LINE;

    const bool strelice = m_eEndMarker == EM_ARROWS;
    if (m_eEndMarker == EM_TICKS)
    {
        const CVektor2d t = (u + n) * d;
        if (crtaj)
        {
            g->Line(q1 - t, q1 + t);
            g->Line(q2 - t, q2 + t);
            g->Line(q1 - u * d, q1);
            g->Line(q2 + u * d, q2);
        }
        for (CTacka2d const& p : {q1 - t, q1 + t, q2 - t, q2 + t, q1 - u * d, q2 + u * d})
            rezultat.ProsiriZaTacku(p);
    }
    else if (strelice)
    {
        CSimbolVrhStrelice vrh(g, m_Linija.m_crBoja, (CSimbolVrhStrelice::EPolje)m_eArrowStyle);
        if (GetTipVelicine() == EV_WORLD)
            vrh.SetVelicina(EV_WORLD, d);
        else
            vrh.SetVelicina(EV_DEVICE, GetVelicina());
        const bool unutra =
            m_eArrowPlacement == EAP_INSIDE || (m_eArrowPlacement == EAP_AUTO && duzina > 2 * d);
        const bool spolja =
            m_eArrowPlacement == EAP_OUTSIDE || (m_eArrowPlacement == EAP_AUTO && duzina <= 2 * d);
        if (unutra && crtaj)
        {
            vrh.Crtaj(q1, q2);
            vrh.Crtaj(q2, q1);
        }
        else if (spolja)
        {
            const CTacka2d o1 = q1 - u * (1.2 * d), o2 = q2 + u * (1.2 * d);
            if (crtaj)
            {
                g->SelectPen(m_Linija);
                g->Line(o1, q1);
                g->Line(o2, q2);
                vrh.Crtaj(o1, q1);
                vrh.Crtaj(o2, q2);
            }
            rezultat.ProsiriZaTacku(o1);
            rezultat.ProsiriZaTacku(o2);
        }
    }

    if (crtaj)
    {
        double alfa = 0;
        u.GetAlfa(alfa, CToler::gDefltTol);
        g->SelectFont(m_Tekst, m_strFace, alfa * 57.29577951308232, 0.0);
        if (m_eTextTransparency == ETT_OPAQUE) g->SetTextOpacity(1);
        if (polozaj == EHT_ON_LINE)
        {
            if (m_eVertTextAlign == EVT_ABOVE)
                g->TextAboveLine(text, q1, q2, 0);
            else if (m_eVertTextAlign == EVT_BELOW)
                g->TextBelowLine(text, q1, q2, 0);
        }
        else
        {
            const auto a =
                m_eVertTextAlign == EVT_BELOW ? CGfxContext::VerticalTop : CGfxContext::VerticalBottom;
            if (polozaj == EHT_BEFORE_FIRST)
                g->TextInDirection(text, q1 - u * d, -u, a);
            else
                g->TextInDirection(text, q2 + u * d, u, a);
            if (strelice && m_eArrowPlacement == EAP_OUTSIDE)
            {
                g->SelectPen(m_Linija);
                g->Line(q1 - u * (2 * d), q2 + u * (2 * d));
            }
        }
        if (m_eTextTransparency == ETT_OPAQUE) g->SetTextOpacity(0);
    }
    if (m_Tekst.m_bVisinaUPikselima) g->SetZoomAllUpdateStatus(stariStatus);
    return rezultat;
}

void CSimbolKota::IspisiJedinice()
{
    if (m_bCalcExtent) return;
    CGfxContext* g = gc();
    const int stariStatus = g->SetZoomAllUpdateStatus(0);
    const CString oznaka = L"[" + CComplexUnit(CMeasurementUnit(m_eUnit, 0)).Symbol() + L"]";
    CGabarit2d const& prozor = g->GetVisibleWorldWindow();
    CPoint polozaj = g->ToDevice(CTacka2d(prozor.GetMaxTeme().GetX(), prozor.GetMinTeme().GetY()));
    polozaj.x -= 2;
    polozaj.y -= 1;
    const double H = m_Tekst.m_bVisinaUPikselima
                         ? m_Tekst.m_dVisina
                         : m_Tekst.m_dVisina * g->MilimetersToMeters(1.0) / g->ToWorld(1, 0);

    CDC* pDC = g->GetSafeDC();
    LOGFONTW lf{};
    lf.lfHeight = -::MulDiv((int)H, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    wcsncpy(lf.lfFaceName, (LPCWSTR)m_strFace, LF_FACESIZE - 1);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* staraFont = pDC->SelectObject(&font);
    const UINT staroRavnanje = pDC->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    const COLORREF staraPozadina = pDC->SetBkColor(g->GetBackgroundColor());
    const int stariMod = pDC->SetBkMode(OPAQUE);
    const COLORREF staraBoja = pDC->SetTextColor(m_Tekst.m_crBoja);
    pDC->TextOut(polozaj.x, polozaj.y, oznaka);
    pDC->SetTextColor(staraBoja);
    pDC->SetBkMode(stariMod);
    pDC->SetBkColor(staraPozadina);
    pDC->SetTextAlign(staroRavnanje);
    pDC->SelectObject(staraFont);
    g->ReleaseSafeDC();
    g->SetZoomAllUpdateStatus(stariStatus);
}
