// The host's line and plane of a line and a plane of the library, for the host's computations
// (not exported).
#pragma once

#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

inline AcGeLine3d gfnHostPrava(CPrava const& p)
{
    return p.GetAcGeLine3d();
}

inline AcGePlane gfnHostRavan(CRavan const& r)
{
    return r.GetAcGePlane();
}
