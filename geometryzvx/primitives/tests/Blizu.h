// Comparisons of planar values for the tests, with the values shown when they fail.
#pragma once

#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <cmath>

inline testing::AssertionResult Blizu(CTacka2d const& p, double x, double y, double e = 1e-9)
{
    if (std::fabs(p.GetX() - x) <= e && std::fabs(p.GetY() - y) <= e) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << p.GetX() << ", " << p.GetY() << ") is not (" << x << ", " << y << ")";
}

inline testing::AssertionResult Blizu(CVektor2d const& v, double x, double y, double e = 1e-9)
{
    return Blizu(v.ToTacka(), x, y, e);
}
