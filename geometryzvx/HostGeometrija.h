// The host's line and plane of a line and a plane of the library, for the host's computations
// (not exported).
#pragma once

#include "geometryzvx/Prava.h"
#include "geometryzvx/Ravan.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Vektor.h"

inline AcGeLine3d gfnHostPrava(CPrava const& p)
{
    return p.GetAcGeLine3d();
}

inline AcGePlane gfnHostRavan(CRavan const& r)
{
    return r.GetAcGePlane();
}
