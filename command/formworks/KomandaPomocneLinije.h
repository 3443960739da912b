// The command LPom: host polylines at a distance beside the selected geometry, on the side of a
// point.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CToler;

COMMAND_API void KomandaPomocneLinije();

// The polylines split into segments, split again where they cross, freed of duplicates,
// chained into planar polylines, smoothed and joined. Crossings and duplicates are found by a
// sweep and a grid; parovima compares every pair instead (same result, quadratic cost).
COMMAND_API void UlancajPomocneLinije(OCArray<CPoliLinija3d> const& ulaz, OCArray<CPoliLinija3d>& lanci,
                                      CToler const& tol, bool parovima = false);

// The offset curves of the chain on the side of the point: -d when the +d side is strictly
// farther, else +d; a side whose offset fails or gives nothing counts as infinitely far. Empty
// when both fail.
COMMAND_API void PomocneLinijeLanca(CPoliLinija3d const& lanac, double d, CTacka const& strana,
                                    OCArray<CPoliLinija3d>& out, CToler const& tol);
