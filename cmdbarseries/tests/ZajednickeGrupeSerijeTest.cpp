// What the common groups of all series dialogs decide about a line in section: the side offsets
// moved one by one or to a common value, the picked angle and the couplers of a position.
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ZajednickeGrupeSerijeTests
{
using G = CZajednickeGrupeSerije;
constexpr double kPi = std::numbers::pi;
constexpr double kVelicina = 1.0;

// A line from the origin to the end point with the height (none for 0).
CLinijaSerije Linija(CTacka const& kraj, double visina)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), kraj), CVektor::zVektor, CToler::gDefltTol));
    if (visina != 0)
    {
        EXPECT_TRUE(l.SetDuzinaVisine(visina, ePromSerijaUPoprecnomPreseku, CToler::gDefltTol));
    }
    return l;
}

bool IsteTacke(CLinijaSerije const& a, CLinijaSerije const& b)
{
    return a.Jednake(b, CToler::gDefltTol) != 0;
}

TEST(ZajednickeGrupeSerijeTest, TheCommonOffsetMovesOnlyOpenSidesAsSingleMovesWould)
{
    const struct
    {
        const char* ime;
        bool otvorene[4];
    } slucajevi[] = {
        {"all open", {true, true, true, true}},
        {"left and up closed", {false, true, false, true}},
        {"only down open", {false, false, false, true}},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CLinijaSerije linija = Linija(CTacka(1000, 0, 0), 100);
        double levo = 0, desno = 5, gore = 0, dole = 0;
        double* const ofseti[4] = {&levo, &desno, &gore, &dole};
        ASSERT_TRUE(
            G::OfsetujSve(linija, 5, SOfsetiPromSerije::kRazliciti, ofseti, c.otvorene, true, kVelicina));

        // The same line from the moves of the open sides not yet at 5.
        CLinijaSerije ocekivana = Linija(CTacka(1000, 0, 0), 100);
        for (int strana : {2, 3, 0})
        {
            if (c.otvorene[strana])
            {
                ASSERT_TRUE(G::OfsetujStranu(ocekivana, strana, 5, true, kVelicina)) << strana;
            }
        }
        EXPECT_TRUE(IsteTacke(ocekivana, linija));
        EXPECT_EQ(c.otvorene[0] ? 5 : 0, levo);
        EXPECT_EQ(5, desno);
        EXPECT_EQ(c.otvorene[2] ? 5 : 0, gore);
        EXPECT_EQ(5, dole);
    }

    // Every open side already at the value: nothing moves.
    CLinijaSerije linija = Linija(CTacka(1000, 0, 0), 100);
    double svi[4] = {7, 7, 7, 7};
    double* const ofseti[4] = {&svi[0], &svi[1], &svi[2], &svi[3]};
    const bool otvorene[4] = {true, true, true, true};
    EXPECT_FALSE(G::OfsetujSve(linija, 7, 7, ofseti, otvorene, false, kVelicina));
    EXPECT_TRUE(IsteTacke(Linija(CTacka(1000, 0, 0), 100), linija));
}

TEST(ZajednickeGrupeSerijeTest, UpAndDownFollowTheSideOfTheArcsMiddle)
{
    // Side 2 with the arc's middle up is side 3 with it down.
    CLinijaSerije a = Linija(CTacka(1000, 0, 0), 100), b = a;
    ASSERT_TRUE(G::OfsetujStranu(a, 2, 10, true, kVelicina));
    ASSERT_TRUE(G::OfsetujStranu(b, 3, 10, false, kVelicina));
    EXPECT_TRUE(IsteTacke(a, b));
    CLinijaSerije c = Linija(CTacka(1000, 0, 0), 100);
    ASSERT_TRUE(G::OfsetujStranu(c, 3, 10, true, kVelicina));
    EXPECT_FALSE(IsteTacke(a, c));
}

TEST(ZajednickeGrupeSerijeTest, ThePickedAngleIsMeasuredFromTheFirstSegment)
{
    const struct
    {
        CTacka kraj;
        double pik, ugao;
    } slucajevi[] = {
        {CTacka(1000, 0, 0), kPi / 6, kPi / 6},
        {CTacka(0, 1000, 0), kPi / 2, 0},
        {CTacka(0, 1000, 0), kPi, kPi / 2},
    };
    for (auto const& c : slucajevi)
    {
        double ugao = -1;
        ASSERT_TRUE(G::UgaoOdPrvogSegmenta(Linija(c.kraj, 0), c.pik, ugao));
        EXPECT_NEAR(c.ugao, ugao, 1e-9) << c.pik;
    }
}

TEST(ZajednickeGrupeSerijeTest, CouplersOfAMissingPositionAreCleared)
{
    int pocetak = 1, kraj = 1;
    EXPECT_FALSE(G::ProcitajSpojnice(CId(), pocetak, kraj));
    EXPECT_EQ(0, pocetak);
    EXPECT_EQ(0, kraj);
}
} // namespace ZajednickeGrupeSerijeTests
