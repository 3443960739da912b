// The module-wide constant geometry, defined in one place so that it is built in this order:
// the default tolerance before the 2D axes that use it.
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
// Passed to the line and plane constructors below and not read back here. It starts as a constant
// 0, before those objects are built.
int gIgnorisano = 0;
} // namespace

// Holds a second tolerance ten times finer, whose own pointer is nullptr, so the chain ends there.
// Static objects in other source files can't count on this one being built before them.
CToler CToler::gDefltTol(1e-4, 1e-4, 1e-4, new CToler(1e-5, 1e-5, 1e-5, nullptr));
const CGabarit CGabarit::gMaxModelGabarit(CTacka(-15000, -15000, -15000), CTacka(15000, 15000, 15000));
const CPrava CPrava::xOsa(CTacka(0, 0, 0), CTacka(1, 0, 0), gIgnorisano);
const CPrava CPrava::yOsa(CTacka(0, 0, 0), CTacka(0, 1, 0), gIgnorisano);
const CPrava CPrava::zOsa(CTacka(0, 0, 0), CTacka(0, 0, 1), gIgnorisano);
const CPrava2d CPrava2d::xOsa(CTacka2d(0, 0), CTacka2d(1, 0), gIgnorisano, CToler::gDefltTol);
const CPrava2d CPrava2d::yOsa(CTacka2d(0, 0), CTacka2d(0, 1), gIgnorisano, CToler::gDefltTol);
const CRavan CRavan::ravanxy(CTacka(0, 0, 0), CVektor(1, 0, 0), CVektor(0, 1, 0), gIgnorisano);
const CRavan CRavan::ravanyz(CTacka(0, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1), gIgnorisano);
// The directions are x then z, whose cross product is (0, -1, 0); their order matters wherever the
// side of the plane does.
const CRavan CRavan::ravanxz(CTacka(0, 0, 0), CVektor(1, 0, 0), CVektor(0, 0, 1), gIgnorisano);
// Built after the lines and planes, which is why those spell out CTacka(0, 0, 0) instead of using
// origin.
const CTacka CTacka::origin(0, 0, 0);
const CTacka2d CTacka2d::origin(0, 0);
const CVektor CVektor::xVektor(1, 0, 0);
const CVektor CVektor::yVektor(0, 1, 0);
const CVektor CVektor::zVektor(0, 0, 1);
const CVektor2d CVektor2d::xVektor(1, 0);
const CVektor2d CVektor2d::yVektor(0, 1);
