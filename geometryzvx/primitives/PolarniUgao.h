// Polar angle shared by the points and the vectors (not exported).
#pragma once

#include <cmath>

// Angle of (x, y) from the x axis in -pi .. pi, pi on the negative x axis; (x, y) must not
// be (0, 0).
inline double gfnPolarniUgao(double x, double y)
{
    const double alfa = std::acos(x / std::sqrt(x * x + y * y));
    return y < 0.0 ? -alfa : alfa;
}
