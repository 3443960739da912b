// Building and comparing 3D polylines in the tests.
#pragma once

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// The nodes within 1e-9.
inline testing::AssertionResult Cvorovi3d(CPoliLinija3d const& p, std::vector<CTacka> const& ocekivani)
{
    const CToler tacno(1e-9, 1e-9, 1e-9, nullptr);
    if (p.BrojCvorova() != (int)ocekivani.size())
        return testing::AssertionFailure() << p.BrojCvorova() << " nodes, not " << ocekivani.size();
    for (int i = 0; i < p.BrojCvorova(); i++)
        if (!p.GetCvor(i).IsEqual(ocekivani[i], tacno))
            return testing::AssertionFailure() << "node " << i << " is (" << p.GetCvor(i).GetX() << ", "
                                               << p.GetCvor(i).GetY() << ", " << p.GetCvor(i).GetZ() << ")";
    return testing::AssertionSuccess();
}

// The arc through three points, which must make one.
inline CLuk Luk3(CTacka const& s, CTacka const& m, CTacka const& e)
{
    int err = 1;
    CLuk luk(s, m, e, err);
    EXPECT_EQ(err, 0);
    return luk;
}

// Lines through the points in order.
inline CPoliLinija3d Linije(std::vector<CTacka> const& tacke)
{
    CPoliLinija3d p;
    for (size_t i = 1; i < tacke.size(); i++)
        EXPECT_EQ(1, p.DodajSegment(CDuz(tacke[i - 1], tacke[i]), TPL_KRAJ, 0, CToler::gDefltTol)) << i;
    return p;
}

// A braced list of points picks this form, also where the other point type's form is in view.
inline CPoliLinija3d Linije(std::initializer_list<CTacka> tacke)
{
    return Linije(std::vector<CTacka>(tacke));
}
