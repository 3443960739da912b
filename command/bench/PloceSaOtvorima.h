// The slabs the benchmarks tile, in metres at the record's default scale.
#pragma once

#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <utility>
#include <vector>

// Drawing units per metre.
inline constexpr double U = 100.0;

// The closed outline through the points given in metres.
inline CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        p.DodajSegment(CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)),
                       CToler::gDefltTol, false);
    }
    return p;
}

// A 2 x 1.5 m opening with its lower left corner at (x, y).
inline CPoliLinija2d Otvor(double x, double y)
{
    return Poligon({{x, y}, {x + 2.0, y}, {x + 2.0, y + 1.5}, {x, y + 1.5}});
}

// A slab 11n x 33 m with three rows of n openings, each row shifted 0.37 m along the slab.
inline CPovrsina2d PlocaSaRedovimaOtvora(int n)
{
    int err = 0;
    CPovrsina2d oblast(Poligon({{0, 0}, {11.0 * n, 0}, {11.0 * n, 33}, {0, 33}}), err);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < 3; j++)
            oblast.DodajRupu(Otvor(5.0 + 11.0 * i + 0.37 * j, 6.0 + 11.0 * j));
    return oblast;
}

// A 30 x 20 m slab, with four openings or none.
inline CPovrsina2d Ploca30x20SaOtvorima(bool otvori)
{
    int err = 0;
    CPovrsina2d oblast(Poligon({{0, 0}, {30, 0}, {30, 20}, {0, 20}}), err);
    if (otvori)
        for (auto [x, y] : {std::pair{3.0, 3.0}, {10.0, 12.0}, {18.0, 6.0}, {25.0, 14.0}})
            oblast.DodajRupu(Otvor(x, y));
    return oblast;
}
