// Whether two polylines have the same nodes, for test assertions.
#pragma once

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

// Compares nodes index by index within CToler::gDefltTol, so order and starting node matter; the
// failure message names the first index that differs.
inline ::testing::AssertionResult IstiCvorovi(const CPoliLinija3d& a, const CPoliLinija3d& b)
{
    // Equal counts keep GetCvor(i) in range for b.
    if (a.BrojCvorova() != b.BrojCvorova())
        return ::testing::AssertionFailure() << a.BrojCvorova() << " nodes against " << b.BrojCvorova();
    for (int i = 0; i < a.BrojCvorova(); ++i)
        if (!a.GetCvor(i).IsEqual(b.GetCvor(i), CToler::gDefltTol))
            return ::testing::AssertionFailure() << "node " << i << " differs";
    return ::testing::AssertionSuccess();
}
