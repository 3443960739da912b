/*
 * Computes how much room marked dimension text needs and builds the outlines drawn round it:
 * circle, rectangle, rhombus or octagon, with or without a line struck through. The constructor
 * works out the gaps and the centre shift once from the two fonts; PoliLinijaOznake later uses
 * that shift to place the centre and leaves the drawing to the static DajPoliLinijuOznake. Gaps
 * and outlines rest on the same radius from DajPoluprecnikKruga, so a change to the height method
 * or the factor has to reach both.
 */
#include "geometryzvx/dimensions/GeometrijaOznacenihTekstova.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Both factors are shares of the mark's radius, not of the text height.
const double CGeometrijaOznacenihTekstova::s_FaktorHorzRazmaka = 0.15;
const double CGeometrijaOznacenihTekstova::s_FaktorVertRazmaka = 0.1;

CGeometrijaOznacenihTekstova::CGeometrijaOznacenihTekstova(CGeometrijaFonta const& normalni,
                                                           CGeometrijaFonta const& oznaceni,
                                                           CVektor2d const& pravac, bool strana,
                                                           double faktor, int citljiv)
    : CPravciTekstova(pravac, strana, citljiv), m_NormalniFont(normalni), m_OznaceniFont(oznaceni),
      m_dFaktor(faktor), m_eMetod(eVisinaCeleLinije)
{
    // Called in the body, after all the members it reads have been initialised; the last four
    // arguments are members it fills.
    DajRazmakeZbogOznacavanja(m_NormalniFont, m_OznaceniFont, m_bStrana, m_eMetod, m_dFaktor, m_dRazmakHorz,
                              m_dRazmakVertNormal, m_dRazmakVertOznacen, m_dPomerajCentra);
}

// Half the diagonal of a box w * k wide and h high, times f. With w = 3, h = 4, k = 1 and f = 1 it
// is 2.5, and the circle passes through the corners of the box.
double CGeometrijaOznacenihTekstova::DajPoluprecnikKruga(double h, double w, double k, double f)
{
    return 0.5 * f * std::sqrt((w * k) * (w * k) + h * h);
}

// With ascent 10, internal leading 2 and descent 3, the whole line is 13 high and the other method
// gives 8, the capitals alone.
double CGeometrijaOznacenihTekstova::DajVisinuOznacenogFonta(CGeometrijaFonta const& font,
                                                             EMetodOznacavanja metod)
{
    if (metod == eVisinaCeleLinije) return font.m_dAscent + font.m_dDescent;
    return font.m_dAscent - font.m_dInternalLeading;
}

// Example for the whole line height with strana true and f = 1: marked width 6, ascent 6, descent
// 2, normal descent 1. Then h = 8, r = 5, e = 1, k = 0.5 and g = max(1, 2 + 1) = 3. The gaps are
// horz = 5 - 3 + 0.75 = 2.75, vertNormal = 2.5 and vertOznacen = 1.5. Each vertical gap plus its
// own font's descent is 3.5, so both fonts share one baseline.
void CGeometrijaOznacenihTekstova::DajRazmakeZbogOznacavanja(CGeometrijaFonta const& N,
                                                             CGeometrijaFonta const& M, bool strana,
                                                             EMetodOznacavanja metod, double f, double& horz,
                                                             double& vertNormal, double& vertOznacen,
                                                             double& pomerajCentra)
{
    const double h = DajVisinuOznacenogFonta(M, metod), w = M.m_dSirina;
    const double r = DajPoluprecnikKruga(h, w, 1, f);
    const double dN = strana ? N.m_dDescent : N.m_dInternalLeading;
    const double dM = strana ? M.m_dDescent : M.m_dInternalLeading;
    const double e = r - h / 2; // how far the mark reaches beyond the marked cell
    const double k = r * s_FaktorVertRazmaka;
    horz = r - w / 2 + r * s_FaktorHorzRazmaka;
    // The mark is centred on the whole cell or on the capitals, so its edge lies dM + e or just e
    // from the baseline or capital tops. A small f makes e negative; the maximum with dN then
    // keeps vertNormal at k or more.
    const double g = metod == eVisinaCeleLinije ? std::max(dN, dM + e) : std::max(e, dN);
    vertNormal = g - dN + k;
    vertOznacen = g - dM + k;
    pomerajCentra = metod == eVisinaCeleLinije ? dM : 0.0;
}

double CGeometrijaOznacenihTekstova::PomerajCentraKruga() const
{
    const double h = DajVisinuOznacenogFonta(m_OznaceniFont, m_eMetod);
    return 1.1 * DajPoluprecnikKruga(h, m_OznaceniFont.m_dSirina, 1, m_dFaktor);
}

// The larger of two needs: the mark's diameter with a tenth of r to spare, and the normal text
// with the gap in front of it. With r = 5 and h = 8 these are 10.5 and 1.5 + m, so the normal text
// decides once m exceeds 9.
double CGeometrijaOznacenihTekstova::VertikalniGabarit() const
{
    const double h = DajVisinuOznacenogFonta(m_OznaceniFont, m_eMetod);
    const double r = DajPoluprecnikKruga(h, m_OznaceniFont.m_dSirina, 1, m_dFaktor);
    const CGeometrijaFonta& N = m_NormalniFont;
    const double m = std::max(N.m_dAscent, N.m_dAscent - N.m_dInternalLeading + N.m_dDescent);
    return std::max(2.1 * r, r - h / 2 + r * s_FaktorVertRazmaka + m);
}

bool CGeometrijaOznacenihTekstova::PoliLinijaOznake(STipSimbolaTekstaKote::ETipSimbola tip, double n,
                                                    CTacka2d const& pocetak, CTacka2d const& kraj,
                                                    CArray<CPoliLinija2d, CPoliLinija2d const&>& oznake) const
{
    const double h = DajVisinuOznacenogFonta(m_OznaceniFont, m_eMetod);
    const double c = m_bStrana ? m_OznaceniFont.m_dDescent : m_OznaceniFont.m_dInternalLeading;
    CTacka2d centar((pocetak.GetX() + kraj.GetX()) / 2, (pocetak.GetY() + kraj.GetY()) / 2);
    // Moves from the middle of the text's edge to the middle of the capitals. For the whole line
    // height the shift below takes c back: with h = 8 and c = 2 the centre goes 6 out and 2 back,
    // to 4, half the cell.
    centar += VertOrt() * (h / 2 + c);
    if (m_dPomerajCentra != 0.0) centar -= VertOrt() * m_dPomerajCentra;
    return DajPoliLinijuOznake(tip, centar, CitljiviPravac(), h, m_OznaceniFont.m_dSirina, n, m_dFaktor,
                               oznake);
}

namespace
{
void DodajDuz(CPoliLinija2d& p, CTacka2d const& a, CTacka2d const& b)
{
    p.DodajSegment(CDuz2d(a, b), CToler::gDefltTol, false);
}

void DodajLuk(CPoliLinija2d& p, CTacka2d const& a, CTacka2d const& m, CTacka2d const& b)
{
    int err = 0;
    p.DodajSegment(CLuk2d(a, m, b, err), CToler::gDefltTol, false);
}

// Lines through the points and back to the first.
void DodajMnogougao(CPoliLinija2d& p, std::initializer_list<CTacka2d> temena)
{
    // The list needs at least one point, since prethodno is dereferenced after the loop for the
    // closing side.
    const CTacka2d* prethodno = nullptr;
    for (CTacka2d const& t : temena)
    {
        if (prethodno) DodajDuz(p, *prethodno, t);
        prethodno = &t;
    }
    DodajDuz(p, *prethodno, *temena.begin());
}
} // namespace

bool CGeometrijaOznacenihTekstova::DajPoliLinijuOznake(STipSimbolaTekstaKote::ETipSimbola tip,
                                                       CTacka2d const& C, CVektor2d const& pravac, double h,
                                                       double w, double n, double f,
                                                       CArray<CPoliLinija2d, CPoliLinija2d const&>& oznake)
{
    // Emptied first, so an unknown mark type returns false with no outlines from an earlier call.
    oznake.RemoveAll();
    // Taken for a single character: a longer text stretches the mark along the text but does not
    // make it higher.
    const double r = DajPoluprecnikKruga(h, w, 1, f);
    const CVektor2d u = pravac.Normal(CToler::gDefltTol);
    const CVektor2d v(-u.GetY(), u.GetX());
    // For w = 6, h = 8, f = 1 and n = 3, r is 5, a = 9 - 3 = 6 and G = 11. For n = 1, a is 0 and G
    // equals r.
    const double a = w * n / 2 - w / 2; // half of what n characters add to one
    const double G = a + r;
    const double d = r / 3;
    // The point x along the text and y across it from the centre.
    auto P = [&](double x, double y) { return C + u * x + v * y; };
    // n need not be whole. At n = 1.5, G is already larger than r, but the shapes for one
    // character are drawn with r, so those branches set polaDuzine back to r.
    const bool jedan = n < 2;

    CPoliLinija2d obris;
    double polaDuzine = G; // how far the outline reaches along the text
    switch (tip)
    {
    case STipSimbolaTekstaKote::etsKrug:
    case STipSimbolaTekstaKote::etsPrecrtanKrug:
        if (jedan)
        {
            // Two half circles, because an arc given by three points cannot start and end at the
            // same point.
            DodajLuk(obris, P(0, r), P(-r, 0), P(0, -r));
            DodajLuk(obris, P(0, -r), P(r, 0), P(0, r));
            polaDuzine = r;
        }
        else
        {
            DodajLuk(obris, P(-a, r), P(-G, 0), P(-a, -r));
            DodajDuz(obris, P(-a, -r), P(a, -r));
            DodajLuk(obris, P(a, -r), P(G, 0), P(a, r));
            DodajDuz(obris, P(a, r), P(-a, r));
        }
        break;
    case STipSimbolaTekstaKote::etsPravougaonik:
    case STipSimbolaTekstaKote::etsPrecrtanPravougaonik:
        // No case for one character is needed: with a = 0 this is a square of side 2r.
        DodajMnogougao(obris, {P(-G, r), P(-G, -r), P(G, -r), P(G, r)});
        break;
    case STipSimbolaTekstaKote::etsRomb:
    case STipSimbolaTekstaKote::etsPrecrtanRomb:
        if (jedan)
        {
            DodajMnogougao(obris, {P(0, r), P(-r, 0), P(0, -r), P(r, 0)});
            polaDuzine = r;
        }
        else
            DodajMnogougao(obris, {P(-a, r), P(-G, 0), P(-a, -r), P(a, -r), P(G, 0), P(a, r)});
        break;
    case STipSimbolaTekstaKote::etsOsmougao:
    case STipSimbolaTekstaKote::etsPrecrtanOsmougao:
        if (jedan)
        {
            // The corners run clockwise in the u, v frame, while the octagon for more characters
            // runs the other way, so users of the outline must not count on one direction.
            DodajMnogougao(obris,
                           {P(d, r), P(r, d), P(r, -d), P(d, -r), P(-d, -r), P(-r, -d), P(-r, d), P(-d, r)});
            polaDuzine = r;
        }
        else
            DodajMnogougao(obris, {P(-a - d, r), P(-G, d), P(-G, -d), P(-a - d, -r), P(a + d, -r), P(G, -d),
                                   P(G, d), P(a + d, r)});
        break;
    default:
        return false;
    }
    // The outline is the first element; a strike line, if there is one, follows it.
    oznake.Add(obris);

    // Depends on the order of ETipSimbola: the struck types must be numbered from etsPrecrtanKrug
    // on and the plain ones below it.
    if (tip >= STipSimbolaTekstaKote::etsPrecrtanKrug)
    {
        // The line sticks out past the outline by a tenth of r at each end: with r = 5 and G = 11
        // it runs from -11.5 to 11.5.
        const double L = polaDuzine + s_FaktorVertRazmaka * r;
        CPoliLinija2d crta;
        DodajDuz(crta, P(-L, 0), P(L, 0));
        oznake.Add(crta);
    }
    return true;
}
