#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeGripoviTests
{
CToler const& kTol = CToler::gDefltTol;

CLuk Luk(CLinijaSerije const& l)
{
    CDuz duz;
    CLuk luk;
    EXPECT_EQ(ASegment3d::SG_LUK3D, l.GetPoli3d().GetSegment(0, duz, luk, kTol));
    return luk;
}

// The direction of the bars of a straight or parallel-arc series.
CVektor Sipke(CLinijaSerije const& l)
{
    CVektor pravac(l.GetPoli3d().GetCvor(0), l.GetPoli3d().GetCvor(1));
    pravac.Normalizuj(kTol);
    CVektor out;
    CVektor::GetVektorIzRavniPodUglom(pravac, out, l.GetNormaluNaRavan(), l.GetUgao(), kTol);
    return out;
}

TEST(LinijaSerijeGripovi, EndOfAStraightLine)
{
    CRazmaciKakoSuZadati razmaci;
    // With a height the bars keep their direction; without one they turn with the line.
    for (double visina : {0.0, 3.0})
    {
        SCOPED_TRACE(visina);
        CLinijaSerije l = Prava(10);
        LinijaSerijeStanje::Visina(l, visina);
        ASSERT_EQ(1, l.PomeriTackuDuzi(CVektor(0, 5, 0), 0, kTol, 0));
        OcekujTacke(CTacka(10, 5, 0), l.GetPoli3d().GetCvor(1));
        if (visina)
            OcekujTacke(CTacka(0, 1, 0), Sipke(l).ToTacka());
        else
            EXPECT_EQ(kPi / 2, l.GetUgao());
    }
    CLinijaSerije l = Prava(10);
    EXPECT_TRUE(
        Nepromenjena(l, [](CLinijaSerije& x) { return x.PomeriTackuDuzi(CVektor(0, 0, 1), 0, kTol, 0); }));
    EXPECT_TRUE(
        Nepromenjena(l, [](CLinijaSerije& x) { return x.PomeriTackuDuzi(CVektor(-10, 0, 0), 0, kTol, 0); }));
    // The bars of a series with a height would run almost along the line.
    LinijaSerijeStanje::Visina(l, 3);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackuDuzi(CVektor(-9.8, 10, 0), 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, EndSegmentTakesTheChange)
{
    CRazmaciKakoSuZadati razmaci;
    auto linija = []
    {
        CLinijaSerije l = Prava(10);
        PodeliSaRazmacima(l, {0.0, 0.4, 0.8}, {1, 1, 0.05});
        return l;
    };
    CLinijaSerije l = linija();
    ASSERT_EQ(1, l.PomeriTackuDuzi(CVektor(-1.9, 0, 0), 0, kTol, 0));
    const std::vector<double> d = Duzine(l);
    EXPECT_NEAR(4, d[0], 1e-9);
    EXPECT_NEAR(4, d[1], 1e-9);
    EXPECT_NEAR(0.1, d[2], 1e-9);

    l = linija();
    ASSERT_EQ(1, l.PomeriTackuDuzi(CVektor(3, 0, 0), 1, kTol, 0));
    EXPECT_NEAR(1, Duzine(l)[0], 1e-9);
    EXPECT_NEAR(4, Duzine(l)[1], 1e-9);

    // The last segment would vanish: refused before anything moves.
    l = linija();
    EXPECT_TRUE(
        Nepromenjena(l, [](CLinijaSerije& x) { return x.PomeriTackuDuzi(CVektor(-2, 0, 0), 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, SecondRowOfAStraightSeries)
{
    auto linija = []
    {
        CLinijaSerije l = Prava(10);
        LinijaSerijeStanje::Visina(l, 5);
        return l;
    };
    // The second row to a height vector at 5 degrees to the line, from the end of (0, 5, 0).
    auto pomak = [](double stepeni)
    { return CVektor(std::cos(Stepeni(stepeni)), std::sin(Stepeni(stepeni)), 0) * 5 - CVektor(0, 5, 0); };
    CLinijaSerije l = linija();
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return x.PomeriVisinuDuzi(pomak(4), 0, kTol, 0); }));
    EXPECT_TRUE(
        Nepromenjena(l, [&](CLinijaSerije& x) { return x.PomeriVisinuDuzi(CVektor(0, -5, 0), 0, kTol, 0); }));
    EXPECT_TRUE(
        Nepromenjena(l, [&](CLinijaSerije& x) { return x.PomeriVisinuDuzi(CVektor(0, 0, 1), 0, kTol, 0); }));
    ASSERT_EQ(1, l.PomeriVisinuDuzi(pomak(5), 0, kTol, 0));
    EXPECT_NEAR(Stepeni(5), l.GetUgao(), 1e-9);
    EXPECT_NEAR(5, l.GetDuzinaVisine(), 1e-9);

    // k 1: the series line moves, the second row stays.
    l = linija();
    ASSERT_EQ(1, l.PomeriVisinuDuzi(CVektor(0, 2, 0), 1, kTol, 0));
    EXPECT_NEAR(3, l.GetDuzinaVisine(), 1e-9);
    OcekujTacke(CTacka(0, 2, 0), l.GetPoli3d().GetCvor(0));
}

TEST(LinijaSerijeGripovi, RimOfACircle)
{
    // Bars inwards, height 2: the grip lies on the middle line at radius 4.
    CLinijaSerije l = Krug(5, 2, 1);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackuSaKruga(CVektor(-3, 0, 0), 0, kTol, 0); }));
    ASSERT_EQ(1, l.PomeriTackuSaKruga(CVektor(-2.5, 0, 0), 0, kTol, 0));
    EXPECT_NEAR(2.5, l.GetRadijusKruga(), 1e-9);
    EXPECT_EQ(2.0, l.GetDuzinaVisine());
    OcekujTacke(CTacka(2.5, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(2.5, 0, 0), l.GetPoli3d().GetCvor(2));

    // Without a height the grip is on the circle; a move around it turns the start.
    l = Krug(5);
    ASSERT_EQ(1, l.PomeriTackuSaKruga(CVektor(-5, 5, 0), 0, kTol, 0));
    EXPECT_NEAR(5, l.GetRadijusKruga(), 1e-9);
    OcekujTacke(CTacka(0, 5, 0), l.GetPoli3d().GetCvor(0));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackuSaKruga(CVektor(0, -5, 0), 0, kTol, 0); }));
    CLinijaSerije luk = RadijalniLuk(5, 90);
    EXPECT_TRUE(Nepromenjena(luk, [](CLinijaSerije& x)
                             { return x.PomeriTackuSaKruga(CVektor(1, 0, 0), 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, HeightGripOfACircle)
{
    struct
    {
        int unutra, k;
        double pomak; // along x from the grip
        double R, visina;
    } slucajevi[] = {
        {0, 0, 1, 10, 2},  // outwards, the second row from 11 to 12
        {0, 1, -1, 9, 2},  // the series line from 10 to 9, the outer row stays
        {1, 0, 1, 10, 0},  // inwards, the inner row from 9 to 10 would meet the line
        {1, 0, -2, 10, 3}, // to 7
        {1, 1, 1, 11, 2},  // the series line from 10 to 11, the inner row stays
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.unutra << " " << s.k << " " << s.pomak);
        CLinijaSerije l = Krug(10, 1, s.unutra);
        if (s.visina == 0)
        {
            EXPECT_TRUE(
                Nepromenjena(l, [&](CLinijaSerije& x)
                             { return x.PomeriVisinuSaKruga(CVektor(s.pomak, 0, 0), s.k, 0, kTol, 0); }));
            continue;
        }
        ASSERT_EQ(1, l.PomeriVisinuSaKruga(CVektor(s.pomak, 0, 0), s.k, 0, kTol, 0));
        EXPECT_NEAR(s.R, l.GetRadijusKruga(), 1e-9);
        EXPECT_NEAR(s.visina, l.GetDuzinaVisine(), 1e-9);
    }
    CLinijaSerije l = Krug(10, 1);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriVisinuSaKruga(CVektor(-2, 0, 0), 0, 0, kTol, 0); }));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriVisinuSaKruga(CVektor(1, 0, 0), 1, 0, kTol, 0); }));
    // Inwards, the inner row cannot reach the centre.
    l = Krug(10, 1, 1);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriVisinuSaKruga(CVektor(-9, 0, 0), 0, 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, PointsOfAnArc)
{
    // Moving the start: the arc passes through the new start; the bar angle stays.
    CLinijaSerije l = Polukrug(0);
    LinijaSerijeStanje::Ugao(l, Stepeni(80));
    ASSERT_EQ(1, l.PomeriTackeLuka(CVektor(10, 30, 0), 1, 0, 0, 0, kTol, 0));
    OcekujTacke(CTacka(-40, 30, 0), l.GetPoli3d().GetCvor(0));
    EXPECT_NEAR(50, Luk(l).GetRadius(), 1e-9);
    EXPECT_EQ(Stepeni(80), l.GetUgao());
    // Past half a circle, or too narrow for the bar angle.
    l = Polukrug(0);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackeLuka(CVektor(0, 10, 0), 0, 0, 1, 0, kTol, 0); }));
    LinijaSerijeStanje::Ugao(l, Stepeni(80));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackeLuka(CVektor(0, 5, 0), 0, 0, 1, 0, kTol, 0); }));
    // A radial arc may pass half a circle.
    l = Polukrug(1);
    EXPECT_EQ(1, l.PomeriTackeLuka(CVektor(0, 10, 0), 0, 0, 1, 0, kTol, 0));
    // Degenerate.
    l = Polukrug(1);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x)
                             { return x.PomeriTackeLuka(CVektor(100, 0, 0), 1, 0, 0, 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, PointsOfAnArcKeepingTheBars)
{
    // A radial arc of radius 10 with the height 2 outwards: its middle line has the radius 11.
    CLinijaSerije l = RadijalniLuk(10, 90, 2);
    EXPECT_TRUE(Nepromenjena(
        l, [](CLinijaSerije& x) { return x.PomeriTackeLuka2(CVektor(3, 1, 0), 0, 0, 1, 0, kTol, 0); }, 1));
    // The start of the middle line moves round it by 30 degrees; the middle grip does not move.
    ASSERT_EQ(1, l.PomeriTackeLuka2(CVektor(11 * std::cos(Stepeni(-30)) - 11, 11 * std::sin(Stepeni(-30)), 0),
                                    1, 0, 1, 0, kTol, 0));
    EXPECT_NEAR(10, Luk(l).GetRadius(), 1e-9);
    OcekujTacke(CTacka(10 * std::cos(Stepeni(-30)), 10 * std::sin(Stepeni(-30)), 0), Luk(l).GetTeme1());
    OcekujTacke(CTacka(0, 10, 0), Luk(l).GetTeme2());
    // The end moves along the middle line: from (0, 11) to (11 sin 30, 11 cos 30) on the same circle.
    l = RadijalniLuk(10, 90, 2);
    const CVektor v(11 * std::sin(Stepeni(30)), 11 * std::cos(Stepeni(30)) - 11, 0);
    ASSERT_EQ(1, l.PomeriTackeLuka2(v, 0, 1, 0, 0, kTol, 0));
    CLuk luk = Luk(l);
    EXPECT_NEAR(10, luk.GetRadius(), 1e-9);
    OcekujTacke(CTacka(10, 0, 0), luk.GetTeme1());
    OcekujTacke(CTacka(10 * std::sin(Stepeni(30)), 10 * std::cos(Stepeni(30)), 0), luk.GetTeme2());

    // Parallel bars keep their direction while the arc changes.
    CLinijaSerije p = Polukrug(0);
    const CVektor sipke = Sipke(p);
    ASSERT_EQ(1, p.PomeriTackeLuka2(CVektor(0, -10, 0), 0, 0, 1, 0, kTol, 0));
    EXPECT_TRUE(Sipke(p).IsEqual(sipke, kTol));
    ASSERT_EQ(1, p.PomeriTackeLuka2(CVektor(0, -5, 0), 1, 0, 0, 0, kTol, 0));
    EXPECT_TRUE(Sipke(p).IsEqual(sipke, kTol));
    EXPECT_NE(kPi / 2, p.GetUgao());
    p = Polukrug(0);
    EXPECT_TRUE(Nepromenjena(p, [](CLinijaSerije& x)
                             { return x.PomeriTackeLuka2(CVektor(0, 10, 0), 0, 0, 1, 0, kTol, 0); }));
}

TEST(LinijaSerijeGripovi, GripsOfAnArcSeries)
{
    struct
    {
        int grip, unutra;
        CVektor v;
        double R, ugao, visina;
    } slucajevi[] = {
        {3, 0, CVektor(-4, 0, 0), 10, 3 * kPi / 2, 3}, // the second row from 11 to 7: bars inwards
        {4, 0, CVektor(0, 2, 0), 10, kPi / 2, 3},      // the end of the second row to 13
        {0, 0, CVektor(-2, 0, 0), 8, kPi / 2, 3},      // the series line from 10 to 8
        {2, 1, CVektor(0, 0, 0), 10, 3 * kPi / 2, 1},  // unmoved
        {0, 1, CVektor(-2, 0, 0), 8, kPi / 2, 1},      // past the inner row at 9: bars outwards
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.grip << " " << s.unutra);
        CLinijaSerije l = RadijalniLuk(10, 90, 1, s.unutra);
        ASSERT_EQ(1, l.PomeriVisinuSaLuka(s.v, s.grip, 0, kTol, 0));
        EXPECT_NEAR(s.R, l.GetRadijusKruga(), 1e-9);
        EXPECT_EQ(s.ugao, l.GetUgao());
        EXPECT_NEAR(s.visina, l.GetDuzinaVisine(), 1e-9);
    }
    CLinijaSerije l = RadijalniLuk(10, 90, 1);
    struct
    {
        int grip;
        CVektor v;
    } odbijeni[] = {
        {3, CVektor(-1, 0, 0)}, {0, CVektor(1, 0, 0)}, {3, CVektor(-11, 0, 0)}, {6, CVektor(1, 0, 0)}};
    for (auto const& s : odbijeni)
        EXPECT_TRUE(
            Nepromenjena(l, [&](CLinijaSerije& x) { return x.PomeriVisinuSaLuka(s.v, s.grip, 0, kTol, 0); }))
            << s.grip;

    // Parallel bars: a second-row grip turns and stretches the height vector.
    CLinijaSerije p = Polukrug(0);
    LinijaSerijeStanje::Visina(p, 5);
    const CVektor h = Sipke(p) * 5;
    ASSERT_EQ(1, p.PomeriVisinuSaLuka(h, 3, 0, kTol, 0));
    EXPECT_NEAR(10, p.GetDuzinaVisine(), 1e-9);
    OcekujTacke(CTacka(-50, 0, 0), p.GetPoli3d().GetCvor(0));
    // A series-line grip moves the line against the second row.
    p = Polukrug(0);
    LinijaSerijeStanje::Visina(p, 5);
    ASSERT_EQ(1, p.PomeriVisinuSaLuka(h * 0.2, 0, 0, kTol, 0));
    EXPECT_NEAR(4, p.GetDuzinaVisine(), 1e-9);
    OcekujTacke(CTacka(-50, 0, 0) + h * 0.2, p.GetPoli3d().GetCvor(0));
    // A height along the chord does not fit.
    p = Polukrug(0);
    LinijaSerijeStanje::Visina(p, 5);
    EXPECT_TRUE(Nepromenjena(p, [&](CLinijaSerije& x)
                             { return x.PomeriVisinuSaLuka(CVektor(5, 0, 0) - h, 4, 0, kTol, 0); }));
}
} // namespace LinijaSerijeGripoviTests
