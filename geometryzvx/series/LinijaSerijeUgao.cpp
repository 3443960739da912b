// The bar angle, the radial state of an arc series and the slope along which lengths are measured.
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

double CLinijaSerije::OstarUgao(double a)
{
    a -= std::floor(a / pi) * pi;
    return a > pi / 2 ? pi - a : a;
}

int CLinijaSerije::ParalelneSipkeStaju(double sweep, double ugao, CToler const& tol)
{
    return !CToler::Manji(pi / 2 - std::fabs(sweep) / 2 + OstarUgao(ugao), pi / 2, tol);
}

int CLinijaSerije::SetUgao(double ugao, double x, CToler const& tol, int k)
{
    if (OstarUgao(ugao) < gm_cdMinDozvoljeniUgao) return 0;
    CLuk luk;
    if (ParalelniLuk() && LukKotneLinije(luk, tol) && !ParalelneSipkeStaju(luk.UgaonaDuzina(), ugao, tol))
        return 0;
    m_dUgao = ugao;
    OsveziDuzineSegmenata(tol, k, 0);
    if (x >= 0) ResetPolozajeMedjukota(x);
    return 1;
}

void CLinijaSerije::SetRadijalno(int r, double x, CToler const& tol, int g)
{
    r = r ? 1 : 0;
    if (m_eTipGeomLinije != eLuk || r == m_bRadijalno) return;
    const CTacka ref = GetRefTackuKotneLinije(tol);
    m_bRadijalno = r;
    if (r)
    {
        // The bars stay on their side of the line.
        m_dUgao = std::sin(m_dUgao) > 0 ? pi / 2 : 3 * pi / 2;
        m_dNagib = 0.0;
    }
    m_Normala = CVektor(0, 0, 0);
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    SetRefTackuKotneLinije(ref, 0, tol);
}

int CLinijaSerije::MozeImatiObaStanjaRadijalnosti(CToler const& tol) const
{
    CLuk luk;
    return m_eTipGeomLinije == eLuk && LukKotneLinije(luk, tol) &&
           !CToler::Veci(std::fabs(luk.UgaonaDuzina()), pi, tol);
}

void CLinijaSerije::SetNagib(double nagib, CToler const& tol)
{
    // Every length is divided by the cosine of the slope.
    if (!(std::cos(nagib) > 0.01)) return;
    m_dNagib = nagib;
    OsveziDuzineSegmenata(tol, 1, 0);
}
