/*
 * Draws a turned pair of axes in two ways. The interactive form works from a slope: it clips the
 * lines y = kx and y = -x/k to a box widened to hold the world origin, and puts an arc and the
 * angle between the horizontal and the first axis. The report form works from an angle and an
 * origin: it cuts each axis to the extents, then sizes arrows, arcs and offsets as fractions of
 * those extents. Its axes and its marks come from two separate calls, which share the clipping
 * helper and the scale base but keep no state between them.
 */
#include "gfxcontext/SimbolZarotiraniKoordinatniSistem2d.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/SimbolKota.h"
#include "coresvc/Format.h"
#include "coresvc/MixedFont.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"

#include <algorithm>
#include <cmath>

namespace
{
// 180 divided by pi, turning radians into degrees.
const double kStepeni = 57.29577951308232;
}

// Needs a box that contains the origin, as both callers' box does. Then y1 < k * x can't hold for
// a zero k, so the divisions are reached with a nonzero slope. For x and y limits of -10..10 and
// -5..5 and k = 2, the right end would be at y = 20, above 5, so it becomes (2.5, 5); the left end
// becomes (-2.5, -5). The start is on the left whatever the sign of k, which the caller relies on
// when it orients the second axis.
void CSimbolZarotiraniKoordinatniSistem2d::_PripremiJednuOsu(double x0, double y0, double x1, double y1,
                                                             double k, CTacka2d& start, unsigned& startAlign,
                                                             CTacka2d& end, unsigned& endAlign)
{
    if (y1 < k * x1)
        end = CTacka2d(y1 / k, y1), endAlign = TA_RIGHT;
    else if (k * x1 < y0)
        end = CTacka2d(y0 / k, y0), endAlign = TA_BOTTOM | TA_RIGHT;
    else
        end = CTacka2d(x1, k * x1), endAlign = TA_RIGHT;

    if (y1 < k * x0)
        start = CTacka2d(y1 / k, y1), startAlign = TA_LEFT | TA_TOP;
    else if (k * x0 < y0)
        start = CTacka2d(y0 / k, y0), startAlign = TA_BOTTOM;
    else
        start = CTacka2d(x0, k * x0), startAlign = TA_BOTTOM;
}

void CSimbolZarotiraniKoordinatniSistem2d::Crtaj(CGabarit2d const& extents, CString const& xLabel,
                                                 CString const& yLabel, double k, int alfa)
{
    CGfxContext* g = gc();
    // A zero slope has no finite perpendicular slope -1 / k, so unturned axes are left to
    // Crtaj_0_180. Both early exits stand before the text opacity is changed.
    if (g->IsSimulateDraw() || CToler::Jednaki(k, 0.0, CToler::gDefltTol)) return;
    const double x0 = std::min(extents.GetMinTeme().GetX(), 0.0),
                 x1 = std::max(extents.GetMaxTeme().GetX(), 0.0);
    const double y0 = std::min(extents.GetMinTeme().GetY(), 0.0),
                 y1 = std::max(extents.GetMaxTeme().GetY(), 0.0);
    g->SetTextOpacity(1);

    CTacka2d S, E;
    unsigned sA = 0, eA = 0;
    _PripremiJednuOsu(x0, y0, x1, y1, k, S, sA, E, eA);

    // The radius and pen width are in pixels. With world sizing the radius is a quarter of the
    // smaller side of the extents: for 8 by 4 at 0.01 world units per pixel, 4 * 0.25 / 0.01 gives
    // 100. The width may round to 0, which GDI draws as a one-pixel solid pen.
    long R = 50, w = 1;
    if (GetTipVelicine() == EV_WORLD)
    {
        R = (long)std::floor(std::min(extents.GetDeltaX(), extents.GetDeltaY()) * 0.25 / g->ToWorld(1, 0) +
                             0.5);
        w = (long)std::floor(0.0001 / g->ToWorld(1, 0) + 0.5);
    }
    const CPoint O = g->ToDevice(CTacka2d(0, 0));
    {
        CDC* pDC = g->GetSafeDC();
        CPen olovka(PS_SOLID, (int)w, m_Linija.m_crBoja);
        CPen* stara = pDC->SelectObject(&olovka);
        const int stariSmer = pDC->SetArcDirection(k < 0 ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
        // GDI takes the last two points as rays from the centre, so the end point need not lie on
        // the circle. Device y grows downwards, hence the minus before R * k. The arc direction
        // set above follows the sign of k, otherwise a negative slope would draw the large
        // remainder of the circle.
        pDC->Arc(O.x - R, O.y - R, O.x + R, O.y + R, O.x + R, O.y, O.x + R, (int)std::lround(O.y - R * k));
        pDC->SetArcDirection(stariSmer);
        // The old pen goes back before olovka is destroyed at the end of the block, since a pen
        // must not be deleted while it is selected.
        pDC->SelectObject(stara);
        g->ReleaseSafeDC();
    }

    // Half-angle formulas: t is 1 / cos of the axis angle, so c and s are the cosine and sine of
    // half of it, with the sign of k on s. For k = 1 they are about 0.924 and 0.383, the values
    // for 22.5 degrees. The angle text thus sits on the bisector of the arc.
    const double t = std::sqrt(k * k + 1);
    const double s = std::sqrt((1 - 1 / t) * 0.5) * (k < 0 ? -1 : 1), c = std::sqrt((1 + 1 / t) * 0.5);
    const double H = m_Tekst.m_bVisinaUPikselima
                         ? m_Tekst.m_dVisina
                         : m_Tekst.m_dVisina * g->MilimetersToMeters(1.0) / g->ToWorld(1, 0);
    // One text height beyond the arc, then half a height left and up, because the text is placed
    // by its upper left corner while the bisector point should fall near its middle.
    const CPoint polozaj((int)std::lround((R + H) * c + O.x - H * 0.5),
                         (int)std::lround(O.y - (R + H) * s - H * 0.5));
    const CTacka2d P = g->ToWorldFromMemDC(polozaj);
    CString ugao;
    if (alfa)
    {
        // In the Symbol face the letter a shows as a Greek alpha.
        ugao = L"a";
        g->SelectFont(m_Tekst, L"Symbol", 0.0, 0.0);
    }
    else
    {
        // The sign is dropped, so k = -1 also reads 45 degrees; the side on which the arc lies
        // tells the direction.
        gfnFormatDouble(ugao, std::fabs(std::atan(k)) * kStepeni, 1, 0);
        ugao += L"\u00B0";
        g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    }
    g->Text(ugao, P, 0);

    // The axis labels in the text style's face, also after the alpha.
    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    CSimbolStrelica strelica(g, m_Linija, CSimbolVrhStrelice::EP_PUNO);
    strelica.SetVelicina(GetTipVelicine(), GetVelicina());
    strelica.Crtaj(S, E);
    g->Text(xLabel, E, eA);

    const double ky = -1 / k;
    _PripremiJednuOsu(x0, y0, x1, y1, ky, S, sA, E, eA);
    // The clipped line runs left to right, which for a falling line puts its end at the bottom.
    // Swapping both the points and their alignments makes the second axis point upwards: with k =
    // 1 and a box of -10..10 the head moves from (10, -10) to (-10, 10).
    if (ky < 0) std::swap(S, E), std::swap(sA, eA);
    strelica.Crtaj(S, E);
    g->Text(yLabel, E, eA);
    g->SetTextOpacity(0);
}

void CSimbolZarotiraniKoordinatniSistem2d::Crtaj_0_180(CGabarit2d const& extents, CString const& xLabel,
                                                       CString const& yLabel, int turned)
{
    CGfxContext* g = gc();
    if (g->IsSimulateDraw()) return;
    const double x0 = std::min(extents.GetMinTeme().GetX(), 0.0),
                 x1 = std::max(extents.GetMaxTeme().GetX(), 0.0);
    const double y0 = std::min(extents.GetMinTeme().GetY(), 0.0),
                 y1 = std::max(extents.GetMaxTeme().GetY(), 0.0);
    // Labels are set off by one percent of the box, back from the arrow head and to one side of
    // the axis.
    const double cx = 0.01 * (x1 - x0), cy = 0.01 * (y1 - y0);
    CSimbolStrelica strelica(g, m_Linija, CSimbolVrhStrelice::EP_PUNO);
    strelica.SetVelicina(GetTipVelicine(), GetVelicina());
    if (!turned)
    {
        strelica.Crtaj(CTacka2d(x0, 0), CTacka2d(x1, 0));
        g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
        g->Text(xLabel, CTacka2d(x1 - cx, -cy), TA_RIGHT);
        strelica.Crtaj(CTacka2d(0, y0), CTacka2d(0, y1));
        g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
        g->Text(yLabel, CTacka2d(cx, y1 - cy), TA_LEFT | TA_TOP);
    }
    else
    {
        strelica.Crtaj(CTacka2d(x1, 0), CTacka2d(x0, 0));
        g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
        g->Text(xLabel, CTacka2d(x0 + cx, -cy), TA_LEFT | TA_TOP);
        strelica.Crtaj(CTacka2d(0, y1), CTacka2d(0, y0));
        g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
        g->Text(yLabel, CTacka2d(cx, y0 + cy), TA_BOTTOM);
    }
}

double CSimbolZarotiraniKoordinatniSistem2d::_Osnova(CGabarit2d const& extents) const
{
    return m_bPropToWidth ? extents.GetDeltaX() : std::max(extents.GetDeltaX(), extents.GetDeltaY());
}

// Gives false when no line can be set from p and dir or when it misses the extents. Otherwise the
// second end of seg is the one towards dir, and callers put arrow heads and labels there without
// checking again.
bool CSimbolZarotiraniKoordinatniSistem2d::_Odsecak(CTacka2d const& p, CVektor2d const& dir,
                                                    CGabarit2d const& extents, CDuz2d& seg)
{
    CToler const& tol = CToler::gDefltTol;
    CPrava2d prava;
    if (!prava.Set(p, dir) || !prava.PresekSaGabaritom(extents, seg, tol)) return false;
    if (CVektor2d::SkalarniProizvod(seg.GetVektor(), dir) < 0) seg.Obrni();
    return true;
}

void CSimbolZarotiraniKoordinatniSistem2d::CrtajZaIzvestajIspod(CGabarit2d const& extents,
                                                                CTacka2d const& origin, double angle,
                                                                CString const& xLabel, CString const& yLabel)
{
    const CVektor2d u(std::cos(angle), std::sin(angle)), w(-std::sin(angle), std::cos(angle));
    _IscrtajJednuOsuZaIzvestaj(origin, u, extents, xLabel);
    _IscrtajJednuOsuZaIzvestaj(origin, w, extents, yLabel);
}

int CSimbolZarotiraniKoordinatniSistem2d::_IscrtajJednuOsuZaIzvestaj(CTacka2d const& origin,
                                                                     CVektor2d const& dir,
                                                                     CGabarit2d const& extents,
                                                                     CString const& label)
{
    CGfxContext* g = gc();
    CToler const& tol = CToler::gDefltTol;
    CDuz2d seg;
    if (!_Odsecak(origin, dir, extents, seg)) return 0;
    const double a = GetVelicina() * _Osnova(extents);
    // With less than one arrow size of axis on either side of the origin, a plain line is drawn
    // without head or label. This still counts as drawn and returns 1.
    if (!seg.PripadaTacka(origin + dir * a, tol) || !seg.PripadaTacka(origin - dir * a, tol))
    {
        g->Line(seg.GetTeme1(), seg.GetTeme2());
        return 1;
    }
    CSimbolStrelica strelica(g, m_Linija, CSimbolVrhStrelice::EP_PUNO);
    strelica.SetVelicina(EV_WORLD, a);
    strelica.Crtaj(seg.GetTeme1(), seg.GetTeme2());

    const double minX = extents.GetMinTeme().GetX(), minY = extents.GetMinTeme().GetY();
    const double maxX = extents.GetMaxTeme().GetX(), maxY = extents.GetMaxTeme().GetY();
    const double ex = 0.1 * extents.GetDeltaX(), ey = 0.1 * extents.GetDeltaY();
    const double bx = seg.GetTeme2().GetX(), by = seg.GetTeme2().GetY();
    double px = bx, py = by;
    unsigned f = 0;
    // The label is placed by the edge on which the head lies. A corner belongs to the left or
    // right edge, as those are tested first. Within a tenth of the extents from a corner the label
    // is also moved inwards by one arrow size; elsewhere the side depends on where the head lies
    // relative to the origin.
    if (CToler::Jednaki(bx, maxX, tol))
    {
        if (by < minY + ey)
            py += a, f = TA_BOTTOM | TA_RIGHT;
        else if (by > maxY - ey)
            py -= a, f = TA_RIGHT;
        else
            f = by <= origin.GetY() ? TA_RIGHT : TA_BOTTOM | TA_RIGHT;
    }
    else if (CToler::Jednaki(bx, minX, tol))
    {
        if (by < minY + ey)
            py += a, f = TA_BOTTOM;
        else if (by > maxY - ey)
            py -= a, f = TA_RIGHT;
        else
            f = by < origin.GetY() ? TA_RIGHT : TA_BOTTOM;
    }
    else if (CToler::Jednaki(by, maxY, tol))
    {
        if (bx < minX + ex)
            px += a, f = 0;
        else if (bx > maxX - ex)
            px -= a, f = TA_RIGHT;
        else
            f = bx < origin.GetX() ? TA_RIGHT : 0;
    }
    else if (CToler::Jednaki(by, minY, tol))
    {
        if (bx < minX + ex)
            px += a, f = TA_BOTTOM;
        else if (bx > maxX - ex)
            px -= a, f = TA_BOTTOM | TA_RIGHT;
        else
            f = bx < origin.GetX() ? TA_BOTTOM | TA_RIGHT : TA_BOTTOM;
    }
    // TA_CENTER and TA_BASELINE serve as masks for the horizontal and vertical alignment bits;
    // TA_LEFT and TA_TOP are zero. For extents 0..10, origin (5, 5), angle 0 and a = 0.2, the head
    // is at (10, 5), the flag is TA_RIGHT, and the label goes to (9.6, 4.8), below the axis and
    // behind the head.
    if ((f & TA_CENTER) == TA_RIGHT)
        px -= 2 * a;
    else if ((f & TA_CENTER) == TA_LEFT)
        px += a;
    if ((f & TA_BASELINE) == TA_BOTTOM)
        py += 4 * a;
    else if ((f & TA_BASELINE) == TA_TOP)
        py -= a;
    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    g->Text(label, CTacka2d(px, py), f, 0.0, CVektor2d(0, 0));
    return 1;
}

int CSimbolZarotiraniKoordinatniSistem2d::_IscrtajLukIUgaoZaIzvestaj(CVektor2d const& from,
                                                                     CTacka2d const& origin,
                                                                     CVektor2d const& dir,
                                                                     CGabarit2d const& extents,
                                                                     CString const& label)
{
    CGfxContext* g = gc();
    CToler const& tol = CToler::gDefltTol;
    CDuz2d seg;
    if (!_Odsecak(origin, dir, extents, seg)) return 0;
    const double m = _Osnova(extents);
    CSimbolKruznaStrelica strelica(g, m_Linija, CSimbolVrhStrelice::EP_PUNO);
    strelica.SetVelicina(EV_WORLD, GetVelicina() * m);
    // With a base of 10 the radius is 1, the clearance wanted around the origin 0.2 and the length
    // needed 1.5. If the origin is too near the edge or outside, the arc is centred 1.5 back from
    // the outer end of the axis. If the axis is shorter than 1.5, the result is 0 and nothing is
    // drawn.
    const double r = 0.1 * m, c = 0.02 * m, e = 1.5 * r;
    CTacka2d M;
    if (seg.PripadaTacka(origin + dir * c, tol) && seg.PripadaTacka(origin - dir * c, tol) &&
        e < seg.Duzina())
        M = strelica.Crtaj(origin, r, from, dir);
    else if (e > seg.Duzina())
        return 0;
    else
        M = strelica.Crtaj(seg.GetTeme2() - dir * e, r, from, dir);

    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    CDC* pDC = g->GetSafeDC();
    CMixedFont::TextOutW(pDC, g->ToDevice(M), label);
    g->ReleaseSafeDC();
    return 1;
}

void CSimbolZarotiraniKoordinatniSistem2d::CrtajZaIzvestajIznad(
    CGabarit2d const& extents, CTacka2d const& point, CTacka2d const& origin, double angle, EJedinice kind,
    ELengthUnit unit, int noValue, CString const& label, CString const& text1, CString const& text2)
{
    const CVektor2d u(std::cos(angle), std::sin(angle)), w(-std::sin(angle), std::cos(angle));
    if (!CToler::Jednaki(angle, 0.0, CToler::gDefltTol))
    {
        CString oznaka = label;
        if (!noValue)
        {
            const double deg = angle * kStepeni;
            CString vrednost;
            // Brings the angle into -180..180 before dropping the sign: 270 becomes -90 and is
            // written as 90.
            gfnFormatDouble(vrednost, std::fabs(deg - std::floor((deg + 180) / 360) * 360), 1, 0);
            oznaka += L"=" + vrednost + L"\u00B0";
        }
        // The second axis makes the same angle with the vertical, so it can carry the arc when the
        // first has no room.
        if (!_IscrtajLukIUgaoZaIzvestaj(CVektor2d(1, 0), origin, u, extents, oznaka))
            _IscrtajLukIUgaoZaIzvestaj(CVektor2d(0, 1), origin, w, extents, oznaka);
    }
    // Distance along u is the point's first coordinate in the turned system, distance along w its
    // second.
    _IscrtajKotu(extents, point, origin, u, w, kind, unit, text1);
    _IscrtajKotu(extents, point, origin, w, u, kind, unit, text2);
}

void CSimbolZarotiraniKoordinatniSistem2d::_IscrtajKotu(CGabarit2d const& extents, CTacka2d const& p,
                                                        CTacka2d const& origin, CVektor2d const& dir,
                                                        CVektor2d const& along, EJedinice kind,
                                                        ELengthUnit unit, CString const& text)
{
    CGfxContext* g = gc();
    CToler const& tol = CToler::gDefltTol;
    CDuz2d seg1, seg2;
    if (!_Odsecak(origin, along, extents, seg1) || !_Odsecak(p, along, extents, seg2)) return;

    // The first line across both segments, through one of their ends.
    struct SPokusaj
    {
        CTacka2d kroz;
        CDuz2d const* drugi;
        // B ends up on seg2, the line through p, in all four cases. With extents 0..10, origin (2,
        // 3), p (6, 7) and angle 0, the first attempt for the first coordinate goes through (2, 0)
        // and meets seg2 at (6, 0), so the measured length is 4.
        bool naDrugom; // B is where the line meets the other segment
    } pokusaji[] = {
        {seg1.GetTeme1(), &seg2, true},
        {seg2.GetTeme1(), &seg1, false},
        {seg1.GetTeme2(), &seg2, true},
        {seg2.GetTeme2(), &seg1, false},
    };
    CTacka2d P, Q, B;
    bool nadjen = false;
    for (SPokusaj const& t : pokusaji)
    {
        CPrava2d prava;
        if (!prava.Set(t.kroz, dir) || !t.drugi->PresekSaPravom(prava, Q, tol)) continue;
        P = t.kroz;
        B = t.naDrugom ? Q : P;
        nadjen = true;
        break;
    }
    if (!nadjen) return;

    g->SelectFont(m_Tekst, m_strFace, 0.0, 0.0);
    if (kind != EJ_STRELICE)
    {
        CSimbolKota kota(g, m_Linija, m_Tekst, m_strFace);
        kota.SetUnit(unit);
        kota.SetVelicina(EV_WORLD, 0.02);
        kota.SetWorldSize(CSimbolKota::EWS_ZOOM_ALL_MAX);
        kota.SetTextTransparency(CSimbolKota::ETT_UNCHANGED);
        kota.SetKotirajDuzinuNula(CSimbolKota::EKN_SKIP);
        // The measured length is written here; the caller's text is used by the arrow form alone.
        // A point lying on the axis gives zero length and no dimension.
        kota.Crtaj(P, dir, P, Q);
    }
    else
    {
        const double c = 0.02 * _Osnova(extents);
        CSimbolNatpisSaStrelicom strelica(g, m_Linija, CSimbolVrhStrelice::EP_PUNO, m_Tekst, m_strFace);
        strelica.SetVelicina(EV_WORLD, c);
        strelica.SetSmerStrelice(CSimbolNatpisSaStrelicom::ESS_KA_NATPISU);
        strelica.SetTextTransparency(CSimbolNatpisSaStrelicom::ETT_TRANSPARENT);
        strelica.SetSmerTeksta(CSimbolNatpisSaStrelicom::EST_DUZ_STRELICE);
        // The arrow lies a tenth of the way from B towards the point, with its first end four
        // arrow sizes further along dir.
        const CTacka2d vrh = B + (p - B) * 0.1;
        strelica.Crtaj(vrh + dir * (4 * c), vrh, text);
    }
    // A copy, so that m_Linija keeps its own line type for later marks.
    pgLinija tackasta = m_Linija;
    tackasta.m_nTip = 2;
    g->SelectPen(tackasta);
    g->Line(p, B);
}
