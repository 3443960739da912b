/*
 * Turns a creating transformation into a view without scale, refusing one that tilts the z axis.
 */
#include "cmdsections/PogledCeogPreseka.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

bool gfnPogledIzStvoriteljske(const CTransform& stvoriteljska, CTransform& pogled, const CToler& tol)
{
    // The third column is the image of the z axis.
    const CVektor z(stvoriteljska.GetKoef(0, 2), stvoriteljska.GetKoef(1, 2), stvoriteljska.GetKoef(2, 2));
    if (z.IsNull(tol) || !z.Kolinearan(CVektor::zVektor, tol)) return false;
    CTransform t(stvoriteljska);
    const double s = t.GetScale();
    // A scale of 2 is undone by 0.5; testing s > 0 first prevents division by zero.
    if (s > 0 && CToler::Razliciti(s, 1.0, tol)) t.Skaliraj(CTacka(0, 0, 0), 1.0 / s);
    pogled = t;
    return true;
}
