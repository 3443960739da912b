// Arcs and small polylines that the 2D polyline tests build on.
#pragma once

#include "geometryzvx/Duz2d.h"
#include "geometryzvx/Luk2d.h"
#include "geometryzvx/PoliLinija2d.h"
#include "geometryzvx/Toler.h"

#include <gtest/gtest.h>

inline CLuk2d Luk(CTacka2d const& a, CTacka2d const& m, CTacka2d const& b)
{
    int err = 1;
    CLuk2d luk(a, m, b, err);
    EXPECT_EQ(err, 0);
    return luk;
}

// Arc (0,0)-(0.5,0.5)-(1,0) and line (1,0)-(2,0).
inline CPoliLinija2d LukPaDuz()
{
    CPoliLinija2d p(Luk(CTacka2d(0, 0), CTacka2d(0.5, 0.5), CTacka2d(1, 0)), CToler::gDefltTol);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 0), CTacka2d(2, 0)), CToler::gDefltTol, false);
    return p;
}
