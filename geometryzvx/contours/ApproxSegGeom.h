// What a projection of a 3D segment gives when it cannot be an exact 2D segment: a polyline
// that approximates it, or the single point it shrinks to.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"

struct SApproxSegGeom
{
    CPoliLinija2d m_Poli;
    OCArray<CTacka2d> m_Tacke;
};
