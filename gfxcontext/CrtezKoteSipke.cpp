/*
 * Draws the two bar dimensions, each starting from _Postavi and leaving without drawing if it
 * fails. The label is measured and written first, then the lines follow in the dimension line's
 * colour. The standard form ends with the symbol on the dimensioned point, the spiral form with
 * two end strokes.
 */
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityPropertyGroups.h"

#include <algorithm>
#include <numbers>

void CCrtezKoteSipkeStd::Crtaj(CCmndGfxContext* gc) const
{
    SPostavka p;
    if (!_Postavi(gc, p)) return;
    CTacka2d T = p.A;
    // The landing is the short line between the leader and a centred label; m_dZazor of 0.02 gives
    // 1.
    const double g = m_bRavnanjePoSredini ? 50 * m_pKotnaLinija->m_dZazor : 0.0;
    if (m_bRavnanjePoSredini)
    {
        T += p.d * g;
        const bool gore = m_nizTekstovaGore.GetSize() > 0;
        const bool dole = m_nizTekstovaDole.GetSize() > 0;
        if (gore != dole)
        {
            // A one-sided label is centred on the landing.
            const CVektor2d n = CPravciTekstova(p.d, true, 1).VertOrt();
            CNizOznacenihTekstova const& niz = gore ? m_nizTekstovaGore : m_nizTekstovaDole;
            // The room of one line of the two fonts along d, measured upwards whichever side.
            const double h = niz.VertikalniGabarit(gc, p.d, CNizOznacenihTekstova::eIznad, p.normalni,
                                                   p.oznaceni, m_pTekstKote->m_dRelVelicinaSimbola);
            const double t = std::max(niz.DajVisinuPisanija(gc, p.normalni, p.oznaceni), h);
            // The label shifts by half its height back across the line: t = 3 moves it 1.5,
            // against n for an upper label and along n for a lower one.
            T += n * (gore ? -t / 2 : t / 2);
        }
    }
    const double len = _DuzinaNatpisa(gc, p);
    _CrtajNatpis(gc, p, T, len);
    if (!m_bCrtajLinijuISimbol) return;

    pgLinija olovka;
    acadColor_to_pgLinija(m_pKotnaLinija->m_nBoja, olovka);
    gc->SelectPen(olovka);
    gc->Line(p.S, p.A);
    if (!m_bRavnanjePoSredini)
    {
        if (CToler::Veci(len, 0, CToler::gDefltTol)) gc->Line(p.A, p.A + p.d * len);
    }
    else if (CToler::Veci(g, 0, CToler::gDefltTol))
        gc->Line(p.A, p.A + p.d * g);
    // The vector runs from the symbol to the text start, so arrows open towards the label.
    CrtajSimbolKote(gc, m_tSimbol, m_tPocetak - m_tSimbol, m_vSmerElementa, m_dRazmera);
}

void CCrtezKoteSipkeSpirala::Crtaj(CCmndGfxContext* gc) const
{
    SPostavka p;
    if (!_Postavi(gc, p)) return;
    const double len = _DuzinaNatpisa(gc, p);
    // Starting half the length before A centres the label on it: a length of 6 starts 3 back.
    _CrtajNatpis(gc, p, p.A - p.d * (len / 2), len);
    const double L = m_dDuzinaKotneLinije;
    if (L < 0) return;

    pgLinija olovka;
    acadColor_to_pgLinija(m_pKotnaLinija->m_nBoja, olovka);
    gc->SelectPen(olovka);
    const CTacka2d P1 = p.A - p.d * (L / 2);
    const CTacka2d P2 = p.A + p.d * (L / 2);
    gc->Line(P1, P2);
    // The end strokes point towards the dimensioned point.
    CVektor2d m = p.d;
    m.Rotacija(std::numbers::pi / 2);
    m.Normalizuj(CToler::gDefltTol);
    // The sign tells on which side of the line the dimensioned point lies. Within tolerance of the
    // line neither side is chosen, and m becomes null, giving the strokes no length.
    const double strana = CVektor2d::SkalarniProizvod(p.S - p.A, m);
    const double tol = CToler::gDefltTol.GetVektorToler();
    if (strana < -tol)
        m = -m;
    else if (strana <= tol)
        m = CVektor2d(0, 0);
    const double e = gc->MilimetersToMeters(m_pKotnaLinija->m_dVelicinaSimbola);
    gc->Line(P1, P1 + m * e);
    gc->Line(P2, P2 + m * e);
}
