// Contours for the series area tests.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

// The polyline through the nodes, unchecked for crossings; segment i is the arc through luci[i]
// where there is one.
inline CPoliLinija2d Poli(std::vector<CTacka2d> const& cvorovi, std::map<int, CTacka2d> const& luci = {})
{
    CPoliLinija2d p;
    for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
    {
        auto luk = luci.find((int)i);
        if (luk == luci.end())
        {
            EXPECT_TRUE(
                p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false))
                << i;
            continue;
        }
        int greska = 1;
        const CLuk2d l(cvorovi[i], luk->second, cvorovi[i + 1], greska);
        EXPECT_EQ(0, greska) << i;
        EXPECT_TRUE(p.DodajLukBezProvereSamopresec(l, CToler::gDefltTol, false)) << i;
    }
    return p;
}

// The rectangle (0,0), (100,0), (100,40), (0,40).
inline CPoliLinija2d Pravougaonik()
{
    return Poli({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}});
}

// The upper half annulus of radii 10 and 5 about the origin: side 0 the outer arc from (10,0),
// side 2 the inner arc, sides 1 and 3 on the x axis, both pointing along +x.
inline CPoliLinija2d PoluPrsten()
{
    return Poli({{10, 0}, {-10, 0}, {-5, 0}, {5, 0}, {10, 0}}, {{0, {0, 10}}, {2, {0, 5}}});
}
