// An open polyline of straight segments through the given points.
#pragma once

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <initializer_list>

inline CPoliLinija3d Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d p;
    const CTacka* prethodna = nullptr;
    for (const CTacka& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz(*prethodna, t), TPL_KRAJ, 0, CToler::gDefltTol);
        prethodna = &t;
    }
    return p;
}
