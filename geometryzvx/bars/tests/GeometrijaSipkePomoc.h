// Building and comparing bar geometries in the tests.
#pragma once

#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>

// Coordinates within e.
inline testing::AssertionResult Blizu3d(double x, double y, double z, double ex, double ey, double ez,
                                        double e = 1e-9)
{
    if (std::fabs(x - ex) <= e && std::fabs(y - ey) <= e && std::fabs(z - ez) <= e)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << x << ", " << y << ", " << z << ") is not (" << ex << ", " << ey << ", " << ez << ")";
}

inline testing::AssertionResult Blizu3d(CTacka const& p, double x, double y, double z, double e = 1e-9)
{
    return Blizu3d(p.GetX(), p.GetY(), p.GetZ(), x, y, z, e);
}

inline testing::AssertionResult Blizu3d(CVektor const& v, double x, double y, double z, double e = 1e-9)
{
    return Blizu3d(v.GetX(), v.GetY(), v.GetZ(), x, y, z, e);
}

// A ring about the origin in the XY plane through (r, 0, 0).
inline CGeometrijaSipke Krug(double r, double preklop)
{
    CGeometrijaSipke g;
    EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), preklop, CVektor::zVektor));
    return g;
}

// A spiral along +x from the origin, drawn in the XY plane.
inline CGeometrijaSipke Spirala(double duzinaOse, double r, double visinaFaze)
{
    CGeometrijaSipke g;
    EXPECT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(duzinaOse, 0, 0), r, visinaFaze, CVektor::zVektor));
    return g;
}
