// Pens and world shapes that the drawing tests and the benchmark draw.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DrawPrimitives.h"

#include <vector>

namespace world_shapes
{
// A solid pen one pixel wide.
inline pgLinija Pen(COLORREF colour)
{
    pgLinija line;
    line.m_nTip = 0;
    line.m_dDebljina = 1;
    line.m_bDebljinaUPikselima = 1;
    line.m_crBoja = colour;
    return line;
}

// The straight polyline through the points.
inline CPoliLinija2d Poly(std::vector<CTacka2d> const& points)
{
    CPoliLinija2d poly;
    for (size_t i = 1; i < points.size(); ++i)
        poly.DodajDuzBezProvereSamopresec(CDuz2d(points[i - 1], points[i]), CToler::gDefltTol, true);
    return poly;
}

// A closed square contour, counter-clockwise from its lower-left corner.
inline CPoliLinija2d Square(double x, double y, double side)
{
    return Poly({CTacka2d(x, y), CTacka2d(x + side, y), CTacka2d(x + side, y + side), CTacka2d(x, y + side),
                 CTacka2d(x, y)});
}
} // namespace world_shapes
