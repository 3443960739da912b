#include "cmdsections/PogledCeogPreseka.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PogledCeogPresekaTests
{

TEST(PogledCeogPreseka, ATransformKeepingZOnZIsTakenWithoutItsScaleAnyOtherLeavesTheView)
{
    const CToler tol;
    const double pi = std::numbers::pi;
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, pi / 6);
    okret.Transliraj(CVektor(10, 20, 5));
    CTransform uvecan(okret);
    uvecan.Skaliraj(CTacka(0, 0, 0), 2.5);
    CTransform naopako(okret);
    naopako.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, pi);
    CTransform nagnut;
    nagnut.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, pi / 2);
    CTransform malo;
    malo.Rotiraj(CTacka(0, 0, 0), CVektor::yVektor, 1e-3);
    CTransform nula;
    nula.SetNull();

    const CTransform stari = []
    {
        CTransform t;
        t.Transliraj(CVektor(-7, 3, 0));
        return t;
    }();
    struct Slucaj
    {
        const char* ime;
        CTransform stvoriteljska;
        bool uzet;
        CTransform ocekivan;
    };
    const Slucaj slucajevi[] = {
        {"identity", CTransform(), true, CTransform()},
        {"turn about z", okret, true, okret},
        {"scaled turn", uvecan, true, okret},
        {"z reversed", naopako, true, naopako},
        {"z on y", nagnut, false, stari},
        {"z slightly tilted", malo, false, stari},
        {"singular", nula, false, stari},
    };
    for (const Slucaj& s : slucajevi)
    {
        CTransform pogled(stari);
        EXPECT_EQ(s.uzet, gfnPogledIzStvoriteljske(s.stvoriteljska, pogled, tol)) << s.ime;
        EXPECT_TRUE(pogled.IsEqual(s.ocekivan, tol)) << s.ime;
    }
}

} // namespace PogledCeogPresekaTests
