// Rectangles and areas that the 2D area tests build on.
#pragma once

#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <vector>

// Counter-clockwise from (x0, y0).
inline CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Linije({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

// The contour with the holes added unchecked.
inline CPovrsina2d Oblast(CPoliLinija2d const& kontura, std::vector<CPoliLinija2d> const& rupe = {})
{
    int greska = -1;
    CPovrsina2d p(kontura, greska);
    EXPECT_EQ(0, greska);
    for (auto const& r : rupe)
        p.DodajRupu(r);
    return p;
}

// The extents of the area are (x0, y0) .. (x1, y1).
inline testing::AssertionResult Gabarit(CPovrsina2d const& p, double x0, double y0, double x1, double y1)
{
    const CGabarit2d g = p.GetGabarit();
    if (Blizu(g.GetMinTeme(), x0, y0) && Blizu(g.GetMaxTeme(), x1, y1)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "extents " << g.GetMinTeme().GetX() << "," << g.GetMinTeme().GetY()
                                       << " .. " << g.GetMaxTeme().GetX() << "," << g.GetMaxTeme().GetY();
}
