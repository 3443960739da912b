#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeStrelaTests
{
CToler const& kTol = CToler::gDefltTol;

// The rise that gives a chord of 10 the sweep (degrees).
double StrelaZaSweep(double sweep)
{
    const double a = Stepeni(sweep) / 2;
    return 5 / std::sin(a) * (1 - std::cos(a));
}

CLuk Luk(CLinijaSerije const& l)
{
    CDuz duz;
    CLuk luk;
    EXPECT_EQ(ASegment3d::SG_LUK3D, l.GetPoli3d().GetSegment(0, duz, luk, kTol));
    return luk;
}

TEST(LinijaSerijeStrela, RiseZero)
{
    CLinijaSerije radijalni = RadijalniLuk(10, 90);
    EXPECT_TRUE(Nepromenjena(radijalni, [](CLinijaSerije& x) { return x.SetFn(0, 0, kTol); }));
    // Within the tolerance of 0: a line stays as it is.
    CLinijaSerije prava = Prava(10);
    for (double f : {0.0, 1e-5, -1e-5})
        EXPECT_TRUE(Nepromenjena(
            prava, [&](CLinijaSerije& x) { return x.SetFn(f, 0, kTol); }, 1))
            << f;
    CLinijaSerije krug = Krug(5);
    EXPECT_TRUE(Nepromenjena(krug, [](CLinijaSerije& x) { return x.SetFn(1, 0, kTol); }));

    // A parallel arc becomes its chord, with the normal of the user coordinate system; the bar
    // angle, the height and the dimension line stay.
    CLinijaSerije l = Polukrug(0);
    LinijaSerijeStanje::PostaviSve(l, 4, Stepeni(80), 0, 0, 0);
    l.SetRefTackuKotneLinije(CTacka(0, -3, 0), 0, kTol);
    const CTacka ref = l.GetRefTackuKotneLinije(kTol);
    ASSERT_EQ(1, l.SetFn(0, 0, kTol));
    EXPECT_EQ(CLinijaSerije::eDuz, l.GetTipGeomLinije());
    OcekujTacke(CTacka(-50, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(50, 0, 0), l.GetPoli3d().GetCvor(1));
    OcekujTacke(CTacka(0, 0, 1), l.GetNormala().ToTacka());
    EXPECT_EQ(Stepeni(80), l.GetUgao());
    EXPECT_EQ(4.0, l.GetDuzinaVisine());
    OcekujTacke(ref, l.GetRefTackuKotneLinije(kTol));
}

TEST(LinijaSerijeStrela, RiseBendsALineAndScalesAnArc)
{
    CSvetskiUcs ucs;
    CLinijaSerije l = Prava(10);
    l.SetRefTackuKotneLinije(CTacka(3, -2, 0), 0, kTol);
    ASSERT_EQ(1, l.SetFn(1, 0, kTol));
    EXPECT_EQ(CLinijaSerije::eLuk, l.GetTipGeomLinije());
    EXPECT_EQ(0, l.GetRadijalno());
    EXPECT_TRUE(l.GetNormala().IsNull(kTol));
    // The normal is the Z axis of the user coordinate system: the rise comes back.
    EXPECT_NEAR(1.0, l.GetFn(), 1e-9);
    OcekujTacke(CTacka(5, 1, 0), Luk(l).SrednjaTacka());
    OcekujTacke(CTacka(3, -2, 0), l.GetRefTackuKotneLinije(kTol));

    // The same sign keeps the side, the other sign turns it over.
    ASSERT_EQ(1, l.SetFn(2, 0, kTol));
    EXPECT_NEAR(2.0, l.GetFn(), 1e-9);
    OcekujTacke(CTacka(5, 2, 0), Luk(l).SrednjaTacka());
    ASSERT_EQ(1, l.SetFn(-3, 0, kTol));
    EXPECT_NEAR(-3.0, l.GetFn(), 1e-9);
    OcekujTacke(CTacka(5, -3, 0), Luk(l).SrednjaTacka());

    // Turned upside down the user coordinate system sees the arc the other way round.
    CTransform naglavce;
    naglavce.Rotiraj(CTacka(), CVektor(1, 0, 0), kPi);
    host::SetUcsMatrix(naglavce.GetAcGeMatrix3d());
    EXPECT_NEAR(3.0, l.GetFn(), 1e-9);
}

TEST(LinijaSerijeStrela, RiseMakesTheSeriesRadial)
{
    // At 60 degrees parallel bars fit an arc up to 120 degrees: at 150 the series turns radial.
    CLinijaSerije l = Prava(10);
    LinijaSerijeStanje::PostaviSve(l, 0, Stepeni(60), 0, 0, 0.2);
    ASSERT_EQ(1, l.SetFn(StrelaZaSweep(150), 0, kTol));
    EXPECT_EQ(1, l.GetRadijalno());
    EXPECT_EQ(kPi / 2, l.GetUgao());
    EXPECT_EQ(0.0, l.GetNagib());
    EXPECT_NEAR(Stepeni(150), std::fabs(Luk(l).UgaonaDuzina()), 1e-9);

    // Below 120 degrees it stays parallel, with its slope.
    l = Prava(10);
    LinijaSerijeStanje::PostaviSve(l, 0, Stepeni(60), 0, 0, 0.2);
    ASSERT_EQ(1, l.SetFn(StrelaZaSweep(110), 0, kTol));
    EXPECT_EQ(0, l.GetRadijalno());
    EXPECT_EQ(Stepeni(60), l.GetUgao());
    EXPECT_EQ(0.2, l.GetNagib());

    // Bars at 250 degrees lie on the other side: inwards.
    l = Prava(10);
    LinijaSerijeStanje::Ugao(l, Stepeni(250));
    ASSERT_EQ(1, l.SetFn(5, 0, kTol));
    EXPECT_EQ(3 * kPi / 2, l.GetUgao());
}

TEST(LinijaSerijeStrela, RadialWithAHeightNeedsRoom)
{
    // A half circle of radius 5: bars at 70 degrees with the height h become radial.
    for (auto [h, prima] : {std::pair{5 - 0.0009, 0}, std::pair{5 - 0.0001, 0}, std::pair{4.99, 1}})
    {
        SCOPED_TRACE(h);
        CLinijaSerije l = Prava(10);
        LinijaSerijeStanje::PostaviSve(l, h, Stepeni(70), 0, 0, 0);
        if (prima)
        {
            EXPECT_EQ(1, l.SetFn(5, 0, kTol));
            EXPECT_EQ(h, l.GetDuzinaVisine());
        }
        else
            EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetFn(5, 0, kTol); }));
    }
}

TEST(LinijaSerijeStrela, CircleRadius)
{
    const CToler t3 = Tolerancija(0.001);
    CLinijaSerije krug = Krug(5);
    EXPECT_EQ(5.0, krug.GetRadijusKruga());
    EXPECT_TRUE(Nepromenjena(krug, [&](CLinijaSerije& x) { return x.SetRadijusKruga(0.005, 0, t3, 0); }));
    CLinijaSerije unutra = Krug(5, 2, 1);
    EXPECT_TRUE(Nepromenjena(unutra, [&](CLinijaSerije& x) { return x.SetRadijusKruga(2.005, 0, t3, 0); }));
    CLinijaSerije luk = RadijalniLuk(10, 90);
    EXPECT_TRUE(Nepromenjena(luk, [&](CLinijaSerije& x) { return x.SetRadijusKruga(3, 0, t3, 0); }));
    CLinijaSerije prava = Prava(10);
    EXPECT_TRUE(Nepromenjena(prava, [&](CLinijaSerije& x) { return x.SetRadijusKruga(3, 0, t3, 0); }));

    unutra.SetRefTackuKotneLinije(CTacka(6, 0, 0), 0, t3);
    ASSERT_EQ(1, unutra.SetRadijusKruga(2.1, 0, t3, 0));
    EXPECT_NEAR(2.1, unutra.GetRadijusKruga(), 1e-12);
    EXPECT_EQ(2.0, unutra.GetDuzinaVisine());
    CPoliLinija3d const& p = unutra.GetPoli3d();
    ASSERT_EQ(2, p.BrojSegmenata());
    OcekujTacke(CTacka(2.1, 0, 0), p.GetCvor(0));
    OcekujTacke(CTacka(-2.1, 0, 0), p.GetCvor(1));
    OcekujTacke(CTacka(2.1, 0, 0), p.GetCvor(2));
    EXPECT_NEAR(2 * kPi * 2.1, unutra.GetSumaLzaDlg(t3), 1e-9);
    // The dimension line stays where it was.
    OcekujTacke(CTacka(6, 0, 0), unutra.GetRefTackuKotneLinije(t3));
}

TEST(LinijaSerijeStrela, BarsExactlyAcrossNeedNoRoom)
{
    // More than half a circle of radius 61/12 makes the series radial; bars at exactly 90
    // degrees run outwards whatever the height.
    CLinijaSerije l = Prava(10);
    LinijaSerijeStanje::Visina(l, 61.0 / 12 - 0.0005);
    ASSERT_EQ(1, l.SetFn(6, 0, kTol));
    EXPECT_EQ(1, l.GetRadijalno());
    EXPECT_NEAR(61.0 / 12, Luk(l).GetRadius(), 1e-9);
}
} // namespace LinijaSerijeStrelaTests
