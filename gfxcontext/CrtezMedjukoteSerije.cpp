#include "gfxcontext/CrtezMedjukoteSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityPropertyGroups.h"

void CCrtezMedjukoteSerije::Crtaj(CCmndGfxContext* gc) const
{
    SPostavka p;
    if (!_Postavi(gc, p)) return;
    const double len = _DuzinaNatpisa(gc, p);
    _CrtajNatpis(gc, p, p.A - p.d * (len / 2), len);
    if (!m_bCrtajLiniju) return;

    pgLinija olovka;
    acadColor_to_pgLinija(m_pKotnaLinija->m_nBoja, olovka);
    gc->SelectPen(olovka);
    const CVektor q(p.d * (len / 2));
    const CTacka E1 = m_tPocetak + q;
    const CTacka E2 = m_tPocetak - q;
    const double r = gc->MilimetersToMeters(m_pKotnaLinija->m_dVelicinaSimbola) / m_dRazmera;
    const double t = CDuz(E1, E2).OdstojanjeDoTacke(m_tReferentna);
    // A reference point within the symbol's reach of the underline, or no label: the label alone.
    if (!(r < t) || !CToler::Veci(len, 0, CToler::gDefltTol)) return;
    gc->Line(gc->To2d(E1), gc->To2d(E2));
    const CTacka N =
        CTacka::OdstojanjeTacaka(E2, m_tReferentna) < CTacka::OdstojanjeTacaka(E1, m_tReferentna) ? E2 : E1;
    gc->Line(gc->To2d(N), gc->To2d(m_tReferentna));
    CrtajSimbolKote(gc, m_tReferentna, N - m_tReferentna, CVektor(p.d), m_dRazmera);
}
