/*
 * Chooses between a vector and its negative by tolerant sign tests, so rounding noise around an
 * axis does not flip the result.
 */
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "geometryzvx/primitives/Toler.h"

CVektor2d Tekst::CitljiviPravac(CVektor2d v)
{
    CToler const& tol = CToler::gDefltTol;
    const double t90 = CPravciTekstova::sd_TgOtklonaOko90;
    const double t270 = CPravciTekstova::sd_TgOtklonaOko270;
    const double x = v.GetX(), y = v.GetY();
    bool obrni = false;
    // With both tangents at 0 only the exact verticals matter. With both at 0.1, (-1,20) has the
    // ratio 0.05 and stays, (-1,5) has 0.2 and is turned, and (1,-20) is turned as well.
    if (!CToler::Razliciti(t90, 0, tol) && !CToler::Razliciti(t270, 0, tol))
        obrni = CToler::Manji(x, 0, tol) || (CToler::Jednaki(x, 0, tol) && CToler::Manji(y, 0, tol));
    else if (CToler::Manji(x, 0, tol))
        obrni = !CToler::Veci(y, 0, tol) || CToler::Veci(-x / y, t90, tol);
    else if (CToler::Veci(x, 0, tol))
        obrni = CToler::Manji(y, 0, tol) && CToler::ManjiJednak(-x / y, t270, tol);
    else
        obrni = CToler::Manji(y, 0, tol);
    return obrni ? -v : v;
}

CVektor Tekst::VidljivaNormala(CVektor n)
{
    CToler const& tol = CToler::gDefltTol;
    const double p = n.GetZ();
    if (CToler::Veci(p, 0, tol)) return n;
    if (CToler::Manji(p, 0, tol)) return -n;
    // On the line x = y the sign of x decides: (-1,-1,0) becomes (1,1,0).
    const double px = n.GetX(), py = n.GetY();
    if (CToler::Veci(px, py, tol) || (CToler::Jednaki(px, py, tol) && CToler::VeciJednak(px, 0, tol)))
        return n;
    return -n;
}
