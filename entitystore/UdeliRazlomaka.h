// The reading of a fraction list of shares of a length: the splicing division cuts pieces by
// it, the mesh tiling moves end sheets by it.
#pragma once

#include "classlib/CArray.h"

// Denominators outside 1..12 are left out and only the first two that remain count: the
// threshold t = S/d1 and the target g = S/d2 (g = t for one). False without one.
inline bool UdeliRazlomaka(const CArray<int, int>& razlomci, double S, double& t, double& g)
{
    int d[2] = {0, 0}, m = 0;
    for (int i = 0; i < razlomci.GetSize() && m < 2; i++)
        if (razlomci[i] >= 1 && razlomci[i] <= 12) d[m++] = razlomci[i];
    if (m == 0) return false;
    t = S / d[0];
    g = m == 2 ? S / d[1] : t;
    return true;
}
