// Arcs and small polylines that the 2D polyline tests build on.
#pragma once

#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "testkit/Zapis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

inline CLuk2d Luk(CTacka2d const& a, CTacka2d const& m, CTacka2d const& b)
{
    int err = 1;
    CLuk2d luk(a, m, b, err);
    EXPECT_EQ(err, 0);
    return luk;
}

// Arc (0,0)-(0.5,0.5)-(1,0) and line (1,0)-(2,0).
inline CPoliLinija2d LukPaDuz()
{
    CPoliLinija2d p(Luk(CTacka2d(0, 0), CTacka2d(0.5, 0.5), CTacka2d(1, 0)), CToler::gDefltTol);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 0), CTacka2d(2, 0)), CToler::gDefltTol, false);
    return p;
}

// The lines through the points, in order.
inline CPoliLinija2d Linije(std::vector<CTacka2d> const& cvorovi)
{
    CPoliLinija2d p;
    for (size_t i = 1; i < cvorovi.size(); i++)
        EXPECT_TRUE(
            p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[i - 1], cvorovi[i]), CToler::gDefltTol, false));
    return p;
}

// A braced list of points picks this form, also where the other point type's form is in view.
inline CPoliLinija2d Linije(std::initializer_list<CTacka2d> cvorovi)
{
    return Linije(std::vector<CTacka2d>(cvorovi));
}

inline testing::AssertionResult Cvorovi(CPoliLinija2d const& p, std::vector<CTacka2d> const& ocekivani)
{
    if (p.BrojCvorova() != (int)ocekivani.size())
        return testing::AssertionFailure() << p.BrojCvorova() << " nodes, not " << ocekivani.size();
    for (int i = 0; i < p.BrojCvorova(); i++)
        if (!Blizu(p.GetCvor(i), ocekivani[i].GetX(), ocekivani[i].GetY()))
            return testing::AssertionFailure() << "node " << i << ": " << Blizu(p.GetCvor(i), 0, 0).message();
    return testing::AssertionSuccess();
}

// The closed square (0, 0), (10, 0), (10, 10), (0, 10), (0, 0).
inline CPoliLinija2d Kvadrat()
{
    return Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
}

// A node of a stored record; with luk set, the segment that ends at it is an arc entry through
// (lx, ly), whatever its three points make, as a file may hold it.
struct CvorZapisa
{
    double x, y;
    bool luk = false;
    double lx = 0, ly = 0;
};

inline CPoliLinija2d IzZapisa(std::vector<CvorZapisa> const& cvorovi)
{
    CZapis z;
    z.I(1).I((int)cvorovi.size());
    for (auto const& c : cvorovi)
    {
        z.D(c.x).D(c.y).B(c.luk ? 1 : 0);
        if (c.luk) z.D(c.lx).D(c.ly);
    }
    CPoliLinija2d p;
    CUcitanFiler f(z.Bajtovi());
    EXPECT_EQ(1, p.FromFiler(f));
    return p;
}
