// Open polylines of straight segments through the given points, for the column previews; a last
// point equal to the first closes the line.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <initializer_list>

inline CPoliLinija2d Poli2d(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d p;
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
        prethodna = &t;
    }
    return p;
}

inline CPoliLinija3d Poli3d(std::initializer_list<CTacka> tacke)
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
