/*
 * Pulls a point onto one of two axes through the output point, choosing the axis by where the
 * point lies against the rectangle around all candidates. Both constructors end in _Init, which
 * measures that rectangle in the plane of the two directions. Tacka and PravacTeksta share
 * _OblastV, so the snapped point and the text direction agree. Moving the output point rebuilds
 * the axes but leaves the region test as it was.
 */
#include "geometryzvx/dimensions/MultiOrtoMod.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/dimensions/OrtoMod.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

CMultiOrtoMod::CMultiOrtoMod(CTacka const& ishodiste, CVektor const& prvi, CVektor const& drugi,
                             OCArray<CTacka> const& kandidati)
{
    _Init(ishodiste, prvi, drugi, kandidati);
}

CMultiOrtoMod::CMultiOrtoMod(CTacka const& ishodiste, CVektor const& normala,
                             OCArray<CTacka> const& kandidati)
{
    CVektor prvi, drugi;
    COrtoMod::PravciIzNormale(normala, prvi, drugi);
    _Init(ishodiste, prvi, drugi, kandidati);
}

void CMultiOrtoMod::_Init(CTacka const& ishodiste, CVektor const& prvi, CVektor const& drugi,
                          OCArray<CTacka> const& kandidati)
{
    CToler const& tol = CToler::gDefltTol;
    m_bInicijalizovan = false;
    m_Prvi = prvi.Normal(tol);
    m_Drugi = drugi.Normal(tol);
    m_Normala = (m_Prvi * m_Drugi).Normal(tol);
    if (kandidati.GetSize() == 0) return;
    m_IzlazRef = kandidati[0];
    int err = 0;
    const CCoordMapping ravan(ishodiste, m_Prvi, m_Drugi, err, tol);
    if (err) return;
    CGabarit2d g;
    for (CTacka const& t : kandidati)
        g.ProsiriZaTacku(ravan.To2d(t));
    m_UlazRef = ravan.To3d(g.GetCentar());
    m_dSirina = g.GetDeltaX();
    m_dVisina = g.GetDeltaY();
    // A single point still gets a square to divide by its diagonals.
    if (CToler::Jednaki(m_dSirina, 0, tol) && CToler::Jednaki(m_dVisina, 0, tol))
        m_dSirina = m_dVisina = 10 * tol.GetTackaToler();
    SetIzlazRefTacka(m_IzlazRef);
    m_bInicijalizovan = true;
}

void CMultiOrtoMod::SetIzlazRefTacka(CTacka const& p)
{
    m_IzlazRef = p;
    m_PrvaOsa.Set(m_IzlazRef, m_Prvi);
    m_DrugaOsa.Set(m_IzlazRef, m_Drugi);
}

bool CMultiOrtoMod::_OblastV(CTacka const& p) const
{
    CToler const& tol = CToler::gDefltTol;
    const CVektor v = p - m_UlazRef;
    const double a1 = std::fabs(CVektor::SkalarniProizvod(v, m_Prvi));
    const double a2 = std::fabs(CVektor::SkalarniProizvod(v, m_Drugi));
    // Inside the rectangle the position of p no longer matters: a group 4 wide and 2 high takes
    // the second direction throughout.
    if (CToler::ManjiJednak(a1, m_dSirina / 2, tol) && CToler::ManjiJednak(a2, m_dVisina / 2, tol))
        return m_dSirina >= m_dVisina;
    // Cross-multiplied, so a zero width or height needs no division. With 4 by 2 extents, offsets
    // of 3 and 2 give 8 >= 6, the second direction.
    return a2 * m_dSirina >= a1 * m_dVisina;
}

CTacka CMultiOrtoMod::Tacka(CTacka const& p) const
{
    return (_OblastV(p) ? m_DrugaOsa : m_PrvaOsa).ProjekcijaTacke(p, CToler::gDefltTol);
}

CVektor CMultiOrtoMod::PravacTeksta(CTacka const& p) const
{
    return _OblastV(p) ? m_Prvi : m_Drugi;
}
