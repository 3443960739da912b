// The open polyline of straight segments through the points that the previews' samples are
// drawn from.
#pragma once

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <initializer_list>
#include <vector>

namespace sp
{
inline CPoliLinija3d Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d p;
    const std::vector<CTacka> t(tacke);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_BILO_KOJI, 1, CToler::gDefltTol);
    return p;
}
} // namespace sp
