/*
 * Checks how a series gets its height, the distance to its second row, and how a point is placed
 * between the two rows. A picked point sets height, angle and radial state together; a plain
 * number changes the length and keeps the side. The relative height then reads that stored state,
 * so those tests pick first and measure afterwards. GetDuzinaVisine gives the bare length, while
 * GetOznacenaVisina is negative for bars that run inwards on an arc or circle.
 */
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeVisinaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A quarter circle of radius 10 about the origin, from (10,0,0) to (0,10,0).
CLinijaSerije Cetvrtina()
{
    CLinijaSerije l;
    // The middle point lies at 45 degrees, about (7.07, 7.07), on the same circle as the two ends.
    const double s = 10 / std::sqrt(2.0);
    // EXPECT rather than ASSERT: a fatal check can only stand in a function that returns void.
    EXPECT_EQ(1, l.SetLuk(Luk3(CTacka(10, 0, 0), CTacka(s, s, 0), CTacka(0, 10, 0)), tol));
    return l;
}

CLinijaSerije Krug(double R)
{
    CLinijaSerije l;
    EXPECT_EQ(1, l.SetKrug(CTacka(0, 0, 0), CTacka(R, 0, 0), CVektor(0, 0, 1), tol));
    return l;
}

// Expected outcome of one pick; the fields after rezultat count only when it is 1.
struct Izvod
{
    int rezultat;
    int radijalno;
    // A bare length: inward bars are told by the angle 3 pi/2, not by a minus sign.
    double visina;
    double ugao;
};

// Refused; a negative height or angle below is not checked.
const Izvod kOdbijeno{0, 0, 0, 0};

// The line comes by value, so a pick changes only this copy and the caller can use one constant
// line for many cases. With q = 0 a pick along the radius of an arc makes it radial at once; with
// q = 1 the position of the arc relative to the pick decides.
void Proveri(CLinijaSerije l, CTacka const& p, int q, Izvod const& ocekivano, char const* opis)
{
    SCOPED_TRACE(opis);
    const CLinijaSerije pre = l;
    // A failure here leaves only this function; the calling test goes on with its next case.
    ASSERT_EQ(ocekivano.rezultat, l.OdrediVisinuPrekoTacke(p, tol, q));
    if (!ocekivano.rezultat)
    {
        // An empty list of differences: a refused pick must not leave a half-changed line.
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
        return;
    }
    EXPECT_EQ(ocekivano.radijalno, l.GetRadijalno());
    if (ocekivano.visina >= 0)
    {
        EXPECT_NEAR(ocekivano.visina, l.GetDuzinaVisine(), 1e-9);
    }
    if (ocekivano.ugao >= 0)
    {
        EXPECT_NEAR(ocekivano.ugao, l.GetUgao(), 1e-9);
    }
}

TEST(LinijaSerijeVisina, HeightFromAPickedPoint)
{
    const double t = tol.GetTackaToler();
    const CLinijaSerije prava = Prava(10);
    Proveri(prava, CTacka(10, 5, 0), 0, {1, 0, 5, kPi / 2}, "square to the end");
    // Height and angle are those of the vector from the end (10,0,0) to the pick: here (2,5), with
    // length 5.39 and angle 68.2 degrees.
    Proveri(prava, CTacka(12, 5, 0), 0, {1, 0, std::sqrt(29.0), std::atan2(5.0, 2.0)}, "slanted");
    // Below the line the angle goes on round the turn, 360 - 68.2 = 291.8 degrees, instead of
    // turning negative.
    Proveri(prava, CTacka(12, -5, 0), 0, {1, 0, std::sqrt(29.0), 2 * kPi - std::atan2(5.0, 2.0)}, "below");
    Proveri(prava, CTacka(15, 0, 0), 0, kOdbijeno, "collinear");
    Proveri(prava, CTacka(10, 5, 3), 0, kOdbijeno, "off the plane");
    Proveri(prava, CTacka(10, 0, 0), 0, kOdbijeno, "at the end");

    // The end of the quarter circle is (0,10,0); along the radius the shortcut makes it radial.
    const CLinijaSerije luk = Cetvrtina();
    Proveri(luk, CTacka(0, 13, 0), 0, {1, 1, 3, kPi / 2}, "radially out");
    Proveri(luk, CTacka(0, 4, 0), 0, {1, 1, 6, 3 * kPi / 2}, "radially in");
    // Refused although it is 1.5 tolerances away from the centre. The same point passes below with
    // the side test, where the bars stay parallel and do not run together.
    Proveri(luk, CTacka(0, 1.5 * t, 0), 0, kOdbijeno, "in to the centre");
    // Without the shortcut the arc lies on one side of the pick: parallel bars.
    Proveri(luk, CTacka(0, 13, 0), 1, {1, 0, 3, -1}, "out, side test");
    Proveri(luk, CTacka(0, 1.5 * t, 0), 1, {1, 0, 10 - 1.5 * t, -1}, "in, side test");
    // Seen along this pick the arc lies on both sides of its centre: radial by the distance.
    Proveri(luk, CTacka(3, 7, 0), 1, {1, 1, 10 - std::sqrt(58.0), 3 * kPi / 2}, "both sides");

    CLinijaSerije veliki;
    ASSERT_EQ(1, veliki.SetLuk(Luk3(CTacka(10, 0, 0), CTacka(0, 10, 0), CTacka(-10, -3, 0)), tol));
    // The picks are offset from the end that the polyline really holds. Height and angle are left
    // unchecked; what matters is that such an arc turns radial with either value of q.
    const CTacka kraj = veliki.GetPoli3d().GetCvor(1);
    Proveri(veliki, kraj + CVektor(0, 0.5, 0), 1, {1, 1, -1, -1}, "more than half a circle");
    Proveri(veliki, kraj + CVektor(2, 0, 0), 0, {1, 1, -1, -1}, "more than half a circle, sideways");

    const CLinijaSerije krug = Krug(5);
    // On a circle the height is the distance to the circle wherever round it the pick lies:
    // (0,3,0) is 2 inside the radius 5.
    Proveri(krug, CTacka(0, 3, 0), 0, {1, 1, 2, 3 * kPi / 2}, "circle, inside");
    Proveri(krug, CTacka(7, 0, 0), 0, {1, 1, 2, kPi / 2}, "circle, outside");
    Proveri(krug, CTacka(0, 5, 0), 0, kOdbijeno, "circle, on it");
    Proveri(krug, CTacka(0, 0, 0), 0, kOdbijeno, "circle, centre");
}

// Parallel bars picked on the arc follow the pick: the second row passes through it.
TEST(LinijaSerijeVisina, ParallelArcBarsFollowThePick)
{
    CLinijaSerije l = Polukrug(0);
    ASSERT_EQ(1, l.OdrediVisinuPrekoTacke(CTacka(50, 10, 0), tol, 1));
    ASSERT_EQ(0, l.GetRadijalno());
    ASSERT_DOUBLE_EQ(10.0, l.GetDuzinaVisine());
    double r = -1;
    CVektor dir;
    // Halfway between the arc and the row ten above it, at the top and at x = -30.
    ASSERT_EQ(1, l.GetRelativnuVisinuTacke(CTacka(0, 55, 0), 0, r, CVektor(0, 1, 0), dir, tol));
    EXPECT_NEAR(0.5, r, 1e-9);
    EXPECT_NEAR(1.0, dir.GetY(), 1e-9);
    ASSERT_EQ(1, l.GetRelativnuVisinuTacke(CTacka(-30, 45, 0), 0, r, CVektor(0, 1, 0), dir, tol));
    EXPECT_NEAR(0.5, r, 1e-9);
    // The point is 12 above the arc, 1.2 heights, and a margin of 0.1 reaches only to 1.1.
    EXPECT_EQ(0, l.GetRelativnuVisinuTacke(CTacka(-30, 52, 0), 0.1, r, CVektor(0, 1, 0), dir, tol));
}

TEST(LinijaSerijeVisina, SettingTheHeight)
{
    CLinijaSerije prava = Prava(10);
    // Angle and flag get values other than the defaults, so that keeping them and resetting them
    // can be told apart below.
    LinijaSerijeStanje::Ugao(prava, 1.0);
    prava.SetUodnosuNaLS(0);
    const CLinijaSerije pre = prava;
    EXPECT_EQ(0, prava.SetDuzinaVisine(0, eKonstSerijaUPoduznomPreseku, tol));
    EXPECT_EQ(0, prava.SetDuzinaVisine(-3, eKonstSerijaUPoduznomPreseku, tol));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, prava));
    ASSERT_EQ(1, prava.SetDuzinaVisine(4, eKonstSerijaUPoduznomPreseku, tol));
    EXPECT_EQ(4.0, prava.GetDuzinaVisine());
    EXPECT_EQ(1.0, prava.GetUgao());
    EXPECT_EQ(0, prava.GetUodnosuNaLS());
    // A positive length below the tolerance is accepted as no height, and angle and flag return to
    // their defaults.
    ASSERT_EQ(1, prava.SetDuzinaVisine(tol.GetTackaToler() / 2, eKonstSerijaUPoprecnomPreseku, tol));
    EXPECT_EQ(0.0, prava.GetDuzinaVisine());
    EXPECT_EQ(kPi / 2, prava.GetUgao());
    EXPECT_EQ(1, prava.GetUodnosuNaLS());

    // Bars inwards on a circle of radius 5 cannot reach past the centre.
    CLinijaSerije krug = Krug(5);
    ASSERT_EQ(1, krug.OdrediVisinuPrekoTacke(CTacka(0, 3, 0), tol, 0));
    EXPECT_EQ(-2.0, krug.GetOznacenaVisina());
    EXPECT_EQ(0, krug.SetDuzinaVisine(5, eKonstSerijaUOsnovi, tol));
    // The length is given without a sign; the inward side comes from the earlier pick.
    EXPECT_EQ(1, krug.SetDuzinaVisine(4.5, eKonstSerijaUOsnovi, tol));
    EXPECT_EQ(-4.5, krug.GetOznacenaVisina());
    CLinijaSerije spolja = Krug(5);
    ASSERT_EQ(1, spolja.OdrediVisinuPrekoTacke(CTacka(0, 8, 0), tol, 0));
    // Outwards there is no centre in the way, so 7 may exceed the radius of 5.
    EXPECT_EQ(1, spolja.SetDuzinaVisine(7, eKonstSerijaUOsnovi, tol));
    EXPECT_EQ(7.0, spolja.GetOznacenaVisina());

    // No second row: radial for arcs and circles, bars square to the line.
    for (CLinijaSerije l : {Prava(10), Cetvrtina(), krug})
    {
        // The circle arrives with -4.5 from above and the quarter arc with parallel bars, so both
        // have something to lose.
        l.OdrediOdstojanjeDrugogReda0(tol);
        EXPECT_EQ(l.GetTipGeomLinije() == CLinijaSerije::eDuz ? 0 : 1, l.GetRadijalno());
        EXPECT_EQ(0.0, l.GetDuzinaVisine());
        EXPECT_EQ(kPi / 2, l.GetUgao());
    }
}

// A line and an arc are dragged from their end, where the height is measured from; a circle from
// its centre.
TEST(LinijaSerijeVisina, DragPoint)
{
    EXPECT_EQ(CTacka(10, 0, 0), Prava(10).GetTackuZaVucenjeVisine());
    EXPECT_EQ(CTacka(0, 10, 0), Cetvrtina().GetTackuZaVucenjeVisine());
    EXPECT_EQ(CTacka(0, 0, 0), Krug(5).GetTackuZaVucenjeVisine());
}

TEST(LinijaSerijeVisina, RelativeHeightOnAStraightSeries)
{
    CLinijaSerije l = Prava(10);
    ASSERT_EQ(1, l.OdrediVisinuPrekoTacke(CTacka(10, 10, 0), tol, 0));
    // The band runs from y = 0 to y = 10 and the margin counts in heights. So y = 12 lies at 1.2:
    // a margin of 0.25 lets it in, cut to 1, and 0.1 does not. Turning ref round counts from the
    // other row, 0.4 becoming 0.6. The height above the plane is ignored, and x = 11 is past the
    // end, where no margin helps.
    struct Slucaj
    {
        CTacka p;
        double margina;
        CVektor ref;
        int rezultat;
        double r;
    } const slucajevi[] = {
        {CTacka(5, 12, 0), 0.25, CVektor(0, 1, 0), 1, 1.0}, {CTacka(5, 12, 0), 0.1, CVektor(0, 1, 0), 0, -1},
        {CTacka(5, -2, 0), 0.25, CVektor(0, 1, 0), 1, 0.0}, {CTacka(5, 4, 0), 0, CVektor(0, 1, 0), 1, 0.4},
        {CTacka(5, 4, 0), 0, CVektor(0, -1, 0), 1, 0.6},    {CTacka(5, 4, 7), 0, CVektor(0, 1, 0), 1, 0.4},
        {CTacka(11, 4, 0), 0.5, CVektor(0, 1, 0), 0, -1},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.p.GetX() + s.p.GetY() * 100 + s.margina);
        // Starts outside 0 to 1, so the refused cases also show that r is left alone.
        double r = -1;
        CVektor dir;
        ASSERT_EQ(s.rezultat, l.GetRelativnuVisinuTacke(s.p, s.margina, r, s.ref, dir, tol));
        EXPECT_NEAR(s.r, r, 1e-9);
    }
    double r = -1;
    CVektor dir;
    ASSERT_EQ(1, l.GetRelativnuVisinuTacke(CTacka(5, 4, 0), 0, r, CVektor(0, 1, 0), dir, tol));
    EXPECT_TRUE(dir.IsEqual(CVektor(0, 1, 0), tol));

    // A series without a height has no band.
    EXPECT_EQ(0, Prava(10).GetRelativnuVisinuTacke(CTacka(5, 0, 0), 1, r, CVektor(0, 1, 0), dir, tol));
}

TEST(LinijaSerijeVisina, RelativeHeightOnARadialSeries)
{
    // Radius 10, bars inwards, height 4: the band runs from radius 6 to radius 10.
    CLinijaSerije l = Cetvrtina();
    ASSERT_EQ(1, l.OdrediVisinuPrekoTacke(CTacka(0, 6, 0), tol, 0));
    ASSERT_EQ(-4.0, l.GetOznacenaVisina());
    const double s = std::sqrt(0.5);
    double r = -1;
    CVektor dir;
    ASSERT_EQ(1, l.GetRelativnuVisinuTacke(CTacka(8 * s, 8 * s, 0), 0, r, CVektor(0, 0, 0), dir, tol));
    // Radius 8 in the band from 6 to 10 gives (8 - 6) / 4. Without a reference direction the count
    // runs outwards from the inner edge, although the bars run inwards.
    EXPECT_NEAR(0.5, r, 1e-9);
    EXPECT_TRUE(dir.IsEqual(CVektor(s, s, 0), tol));
    // Radius 5.5 lies at -0.125, so the margin of 0.25 admits it and r is cut to 0.
    ASSERT_EQ(1, l.GetRelativnuVisinuTacke(CTacka(5.5, 0.1, 0), 0.25, r, CVektor(0, 0, 0), dir, tol));
    EXPECT_EQ(0.0, r);
    EXPECT_EQ(0, l.GetRelativnuVisinuTacke(CTacka(5.5, 0.1, 0), 0.1, r, CVektor(0, 0, 0), dir, tol));
    // Outside the quarter, and at the centre.
    EXPECT_EQ(0, l.GetRelativnuVisinuTacke(CTacka(-8, 1, 0), 0, r, CVektor(0, 0, 0), dir, tol));
    EXPECT_EQ(0, l.GetRelativnuVisinuTacke(CTacka(0, 0, 0), 0, r, CVektor(0, 0, 0), dir, tol));
    // The direction found earlier does not survive the refusals.
    EXPECT_TRUE(dir.IsNull(tol));

    // A circle covers every direction; bars outwards run from the circle out.
    CLinijaSerije krug = Krug(5);
    ASSERT_EQ(1, krug.OdrediVisinuPrekoTacke(CTacka(0, 9, 0), tol, 0));
    ASSERT_EQ(1, krug.GetRelativnuVisinuTacke(CTacka(-6, 0, 0), 0, r, CVektor(0, 0, 0), dir, tol));
    // The band runs from radius 5 to 9, and radius 6 is a quarter of the way.
    EXPECT_NEAR(0.25, r, 1e-9);
    EXPECT_TRUE(dir.IsEqual(CVektor(-1, 0, 0), tol));
}
} // namespace

} // namespace LinijaSerijeVisinaTests
