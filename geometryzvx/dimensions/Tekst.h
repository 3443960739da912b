// Directions of texts written along the drawing: a text that would read upside down is
// turned, and a plane normal is turned toward the viewer.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace Tekst
{
// v or -v, whichever reads from the bottom or the right edge of the sheet; the limits at the
// verticals are the tangents of CPravciTekstova.
GEOMETRYZVX_API CVektor2d CitljiviPravac(CVektor2d v);
// n or -n, whichever faces a viewer looking down the z axis; an in-plane normal is turned into
// the half-plane x > y.
GEOMETRYZVX_API CVektor VidljivaNormala(CVektor n);
} // namespace Tekst
