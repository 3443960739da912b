// Distances for the offset tests.
#pragma once

#include "classlib/CArray.h"

#include <vector>

inline CArray<double, double> Niz(std::vector<double> const& v)
{
    CArray<double, double> a;
    for (double d : v)
        a.Add(d);
    return a;
}
