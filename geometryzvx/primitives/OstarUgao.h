// The acute angle between two directions, shared by the lines, segments and planes (not
// exported).
#pragma once

#include "host/ge/AcGeVector3d.h"

#include <numbers>

// The angle between a and b folded into 0 .. pi/2.
inline double gfnOstarUgao(AcGeVector3d const& a, AcGeVector3d const& b)
{
    const double ugao = a.angleTo(b);
    return ugao > std::numbers::pi / 2 ? std::numbers::pi - ugao : ugao;
}
