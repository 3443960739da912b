/*
 * Checks where the dimension line of a COblastSerije lies and how its position is stored. A
 * default distance or a picked point is turned into parameters, and GetRefTackuKotneLinije and
 * GetKotnaLinija turn those back into a point and a line. KL2 is measured along side 3 from its
 * middle, positive towards the side's end; in a radial area that makes it a difference of radii.
 * KL1 holds a picked point's offset across side 3.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

namespace OblastSerijeKotnaLinijaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// Side 3 from (0,6) to (0,0), 6 long; side 2 along y = 6.
CPoliLinija2d Sest()
{
    return Poli({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}});
}

TEST(OblastSerijeKotnaLinija, DefaultBeyondSide2OfAParallelArea)
{
    COblastSerije o = NagnutaOblast(Sest());
    // The sign chooses the end of side 3. Here -2 goes 2 past its start at y = 6, to y = 8; the
    // middle is at y = 3, so KL2 is 3 - 8 = -5.
    o.PostaviPolozajKotneLinijeNaDefault(-2, tol);
    EXPECT_NEAR(-5.0, o.GetParamKL2(), 1e-12);
    OcekujTacke(NagnutoUCrtez({0, 8}), o.GetRefTackuKotneLinije(tol));

    CPoliLinija3d kl;
    CTacka pocetak;
    o.GetKotnaLinija(kl, tol, &pocetak);
    ASSERT_EQ(2, kl.BrojCvorova());
    OcekujTacke(NagnutoUCrtez({0, 8}), kl.GetCvor(0));
    OcekujTacke(NagnutoUCrtez({10, 8}), kl.GetCvor(1));
    // The start point is the end of side 3 nearer to the dimension line, not a point on the line
    // itself.
    OcekujTacke(NagnutoUCrtez({0, 6}), pocetak);

    // Beyond side 0 the line follows side 0, from the end of side 3.
    o.SetRefTackuKotneLinije(NagnutoUCrtez({0, -1}), 0, tol);
    // The point at y = -1 lies past the other end of side 3, so KL2 changes sign: 3 - (-1) = 4.
    EXPECT_NEAR(4.0, o.GetParamKL2(), 1e-9);
    o.GetKotnaLinija(kl, tol, &pocetak);
    OcekujTacke(NagnutoUCrtez({0, -1}), kl.GetCvor(0));
    OcekujTacke(NagnutoUCrtez({10, -1}), kl.GetCvor(1));
    OcekujTacke(NagnutoUCrtez({0, 0}), pocetak);
}

TEST(OblastSerijeKotnaLinija, PickedPointOfAParallelArea)
{
    const struct
    {
        CTacka2d p;
        int orto;
        double kl1, kl2;
    } slucajevi[] = {
        {{0, 5}, 0, 0, -2},   // on side 3, 1 from its start
        {{7, 5}, 0, 0, -2},   // within the bars' reach
        {{4, 7}, 0, 4, -4},   // beyond side 2
        {{-4, 7}, 0, -4, -4}, // beyond side 2, the other way
        {{4, 7}, 1, 0, -4},   // orthogonal mode
        {{-4, -2}, 0, -4, 5}, // beyond side 0
    };
    for (auto const& s : slucajevi)
    {
        COblastSerije o = NagnutaOblast(Sest());
        o.SetRefTackuKotneLinije(NagnutoUCrtez(s.p), s.orto, tol);
        EXPECT_NEAR(s.kl2, o.GetParamKL2(), 1e-9) << s.p.GetX() << "," << s.p.GetY();
        EXPECT_NEAR(s.kl1, OblastSerijeStanje::ParamKL1(o), 1e-9) << s.p.GetX() << "," << s.p.GetY();
        // The picked point comes back only when its x was stored. Where KL1 is 0 the reference
        // point lies on the line of side 3, which for (7,5) is not the point picked.
        if (!s.orto && s.kl1 != 0) OcekujTacke(NagnutoUCrtez(s.p), o.GetRefTackuKotneLinije(tol));
    }
}

TEST(OblastSerijeKotnaLinija, ZeroKL2CopiesSide2)
{
    // Side 2 an arc: the copy through the middle of side 3 keeps the arc.
    COblastSerije o = NagnutaOblast(Poli({{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, {{2, {5, 8}}}));
    CPoliLinija3d kl;
    // The arc's ends drop from y = 6 to y = 3 and its middle from (5,8) to (5,5): a shift by half
    // of side 3, with no change of shape. The start point is optional, so null is passed.
    o.GetKotnaLinija(kl, tol, nullptr);
    ASSERT_EQ(1, kl.BrojSegmenata());
    CDuz d;
    CLuk luk;
    // GetSegment reports which of the two outputs applies, so the kind is asserted before the arc
    // is read.
    ASSERT_EQ(ASegment3d::SG_LUK3D, kl.GetSegment(0, d, luk, tol));
    OcekujTacke(NagnutoUCrtez({0, 3}), luk.GetTeme1());
    OcekujTacke(NagnutoUCrtez({5, 5}), luk.SrednjaTacka());
    OcekujTacke(NagnutoUCrtez({10, 3}), luk.GetTeme2());
}

TEST(OblastSerijeKotnaLinija, RadialArea)
{
    // Radii 5 and 10 about the origin; side 3 from (5,0) to (10,0).
    COblastSerije o = NagnutaOblast(PoluPrsten());
    // A pick at the centre has radius 0, which no arc can have. The line is expected at radius 2.5
    // instead, and KL2 is that less the middle radius 7.5.
    o.SetRefTackuKotneLinije(NagnutoUCrtez({0, 0}), 0, tol);
    EXPECT_NEAR(2.5 - 7.5, o.GetParamKL2(), 1e-9);
    OcekujTacke(NagnutoUCrtez({2.5, 0}), o.GetRefTackuKotneLinije(tol));

    // Only the distance from the centre counts here: the pick is straight above it at radius 9,
    // yet the reference point lies on side 3 at (9,0).
    o.SetRefTackuKotneLinije(NagnutoUCrtez({0, 9}), 1, tol);
    EXPECT_NEAR(1.5, o.GetParamKL2(), 1e-9);
    OcekujTacke(NagnutoUCrtez({9, 0}), o.GetRefTackuKotneLinije(tol));

    // A positive distance goes past the end of side 3: 10 + 2 = 12, and 12 - 7.5 = 4.5.
    o.PostaviPolozajKotneLinijeNaDefault(2, tol);
    EXPECT_NEAR(4.5, o.GetParamKL2(), 1e-9);
    OcekujTacke(NagnutoUCrtez({12, 0}), o.GetRefTackuKotneLinije(tol));
    CPoliLinija3d kl;
    CTacka pocetak;
    o.GetKotnaLinija(kl, tol, &pocetak);
    CDuz d;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_LUK3D, kl.GetSegment(0, d, luk, tol));
    OcekujTacke(NagnutoUCrtez({12, 0}), luk.GetTeme1());
    OcekujTacke(NagnutoUCrtez({0, 12}), luk.SrednjaTacka());
    OcekujTacke(NagnutoUCrtez({-12, 0}), luk.GetTeme2());
    OcekujTacke(NagnutoUCrtez({10, 0}), pocetak);

    // Inside the middle radius the measure starts at the inner end of side 3.
    o.SetRefTackuKotneLinije(NagnutoUCrtez({0, 3}), 0, tol);
    o.GetKotnaLinija(kl, tol, &pocetak);
    OcekujTacke(NagnutoUCrtez({5, 0}), pocetak);

    COblastSerije kopija = NagnutaOblast(Sest());
    // The source is radial and the target parallel. KL2 is taken over as a number, hence the exact
    // comparison, and means a radius difference in one and a distance in the other.
    kopija.PrekopirajPodatkeKotneLinije(o);
    EXPECT_EQ(o.GetParamKL2(), kopija.GetParamKL2());
}
} // namespace
} // namespace OblastSerijeKotnaLinijaTests
