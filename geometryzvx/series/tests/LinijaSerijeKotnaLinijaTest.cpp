/*
 * Checks how a picked point becomes a dimension line position and how it is read back. The
 * position is held as three values: the row it is measured from (GetUodnosuNaLS is 1 for the line
 * itself, 0 for the second row one height away), KL1 along the line, and KL2 along the bars or the
 * radius. The tests set height and angle through LinijaSerijeStanje, call a placing method, then
 * compare these values and the reference point rebuilt from them. The last test covers the rule
 * that moves a line with height to its other row, which depends on the global user coordinate
 * system.
 */
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

namespace LinijaSerijeKotnaLinijaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// Puts the identity matrix back when a test leaves its scope, even through a failed ASSERT. The
// matrix is global, so a turned one would otherwise carry over into later tests.
struct SvetskiUcs
{
    ~SvetskiUcs() { host::SetUcsMatrix(AcGeMatrix3d()); }
};

CLinijaSerije SaVisinom(double visina, double ugao)
{
    CLinijaSerije l = Prava(100);
    LinijaSerijeStanje::Visina(l, visina);
    LinijaSerijeStanje::Ugao(l, ugao);
    return l;
}

void OcekujTacku(CTacka const& ocekivana, CTacka const& t)
{
    EXPECT_NEAR(ocekivana.GetX(), t.GetX(), 1e-9);
    EXPECT_NEAR(ocekivana.GetY(), t.GetY(), 1e-9);
    EXPECT_NEAR(ocekivana.GetZ(), t.GetZ(), 1e-9);
}

struct Mesto
{
    const char* opis;
    CLinijaSerije linija;
    CTacka p;
    int orto;
    int ls;
    double kl1, kl2;
    CTacka ref; // where the reference point comes back
};

TEST(LinijaSerijeKotnaLinija, PlaceFromAPickedPoint)
{
    const double s = std::sqrt(0.5);
    // The row changes past half the height: with height 10, y = 7 is nearer the second row and
    // gives KL2 = 7 - 10 = -3, while y = 5 is a tie and stays on the line. Inside the height KL1
    // drops to 0, so the point comes back at x = 0 and not at the picked 30. The slanted point
    // (20,10) splits into 10 along the line and 10/s along the 45 degree bars.
    const Mesto slucajevi[] = {
        {"start, no height", Prava(100), CTacka(0, 0, 0), 0, 1, 0, 0, CTacka(0, 0, 0)},
        {"away from the bars", Prava(100), CTacka(30, -5, 4), 0, 1, 30, -5, CTacka(30, -5, 0)},
        {"nearer the second row, within", SaVisinom(10, kPi / 2), CTacka(30, 7, 0), 0, 0, 0, -3,
         CTacka(0, 7, 0)},
        {"beyond the second row", SaVisinom(10, kPi / 2), CTacka(30, 12, 0), 0, 0, 30, 2, CTacka(30, 12, 0)},
        {"half-way stays on the line", SaVisinom(10, kPi / 2), CTacka(30, 5, 0), 0, 1, 0, 5, CTacka(0, 5, 0)},
        {"below the line", SaVisinom(10, kPi / 2), CTacka(30, -4, 0), 0, 1, 30, -4, CTacka(30, -4, 0)},
        {"orthogonal", SaVisinom(10, kPi / 2), CTacka(30, 12, 0), 1, 0, 0, 2, CTacka(0, 12, 0)},
        // Slanted bars: the coordinates are oblique, along the line and along the bars.
        {"slanted", SaVisinom(0, kPi / 4), CTacka(20, 10, 0), 0, 1, 10, 10 / s, CTacka(20, 10, 0)},
        {"slanted, second row", SaVisinom(10 / s, kPi / 4), CTacka(20, 7, 0), 0, 0, 0, -3 / s,
         CTacka(7, 7, 0)},
    };
    for (Mesto const& m : slucajevi)
    {
        SCOPED_TRACE(m.opis);
        CLinijaSerije l = m.linija;
        l.SetRefTackuKotneLinije(m.p, m.orto, tol);
        EXPECT_EQ(m.ls, l.GetUodnosuNaLS());
        EXPECT_NEAR(m.kl1, l.GetParamKL1(), 1e-9);
        EXPECT_NEAR(m.kl2, l.GetParamKL2(), 1e-9);
        OcekujTacku(m.ref, l.GetRefTackuKotneLinije(tol));
    }
}

TEST(LinijaSerijeKotnaLinija, WithinTheHeight)
{
    struct Slucaj
    {
        int radijalno;
        double visina, ugao;
        int ls;
        double kl2;
        int unutra;
    };
    // A straight series counts KL2 along its bars, but a radial one counts it outwards even when
    // the bars point inwards. So with the angle at 3 pi/2, -3 from the line lies inside and 3
    // outside. A zero height has no inside.
    const Slucaj slucajevi[] = {
        {0, 0, kPi / 2, 1, 3, 0},      {0, 10, kPi / 2, 1, 3, 1},      {0, 10, kPi / 2, 1, -3, 0},
        {0, 10, kPi / 2, 0, -3, 1},    {0, 10, kPi / 2, 0, 3, 0},      {1, 10, kPi / 2, 1, 3, 1},
        {1, 10, 3 * kPi / 2, 1, 3, 0}, {1, 10, 3 * kPi / 2, 1, -3, 1}, {1, 10, 3 * kPi / 2, 0, 3, 1},
    };
    for (Slucaj const& s : slucajevi)
    {
        CLinijaSerije l = Polukrug(s.radijalno);
        LinijaSerijeStanje::Visina(l, s.visina);
        LinijaSerijeStanje::Ugao(l, s.ugao);
        l.SetUodnosuNaLS(s.ls);
        l.SetParamKL2(s.kl2);
        EXPECT_EQ(s.unutra, l.KotnaLinijaUnutarVisine())
            << s.radijalno << " " << s.ugao << " " << s.ls << " " << s.kl2;
    }
}

TEST(LinijaSerijeKotnaLinija, RadialPlace)
{
    // Radius 50 about the origin, starting at (-50,0,0); bars outwards.
    CLinijaSerije l = Polukrug(1);
    LinijaSerijeStanje::Ugao(l, kPi / 2);
    // Five tolerances from the centre still counts as the centre, and the line then goes to half
    // the radius.
    l.SetRefTackuKotneLinije(CTacka(0, 5 * tol.GetTackaToler(), 0), 0, tol);
    EXPECT_EQ(1, l.GetUodnosuNaLS());
    EXPECT_NEAR(-25.0, l.GetParamKL2(), 1e-9);
    OcekujTacku(CTacka(-25, 0, 0), l.GetRefTackuKotneLinije(tol));

    // Exactly 0.3 R goes towards the centre, beyond it outwards.
    l.PostaviPolozajKotneLinijeNaDefault(15);
    EXPECT_NEAR(-15.0, l.GetParamKL2(), 1e-9);
    l.PostaviPolozajKotneLinijeNaDefault(20);
    EXPECT_NEAR(20.0, l.GetParamKL2(), 1e-9);
    EXPECT_EQ(0.0, l.GetParamKL1());

    // With a height of 10 a point 58 from the centre is nearer the second row.
    LinijaSerijeStanje::Visina(l, 10);
    // The second row lies at 50 + 10 = 60, so KL2 = 58 - 60. Only the distance of the pick is
    // kept: the reference point comes back on the radius through the line's start.
    l.SetRefTackuKotneLinije(CTacka(0, 58, 0), 0, tol);
    EXPECT_EQ(0, l.GetUodnosuNaLS());
    EXPECT_NEAR(-2.0, l.GetParamKL2(), 1e-9);
    OcekujTacku(CTacka(-58, 0, 0), l.GetRefTackuKotneLinije(tol));
}

TEST(LinijaSerijeKotnaLinija, DefaultPlaceOfAStraightSeries)
{
    CLinijaSerije l = SaVisinom(10, kPi / 2);
    // Start beyond the second row with KL1 = 30, so that the default has to reset all three
    // values.
    l.SetRefTackuKotneLinije(CTacka(30, 12, 0), 0, tol);
    l.PostaviPolozajKotneLinijeNaDefault(8);
    EXPECT_EQ(1, l.GetUodnosuNaLS());
    EXPECT_EQ(0.0, l.GetParamKL1());
    EXPECT_NEAR(-8.0, l.GetParamKL2(), 1e-9);
}

TEST(LinijaSerijeKotnaLinija, ConventionForSeriesWithHeight)
{
    SvetskiUcs vrati;
    CLinijaSerije dole = SaVisinom(10, 3 * kPi / 2);
    // The line moves to its second row and the angle turns by pi, so the bars still cover the
    // strip from y = -10 to 0.
    dole.PrimeniKonvencijuZaSerijeSaVisinom(tol);
    OcekujTacku(CTacka(0, -10, 0), dole.GetPoli3d().GetCvor(0));
    OcekujTacku(CTacka(100, -10, 0), dole.GetPoli3d().GetCvor(1));
    EXPECT_NEAR(kPi / 2, dole.GetUgao(), 1e-9);
    CLinijaSerije opet = dole;
    // A second application must find nothing left to turn.
    opet.PrimeniKonvencijuZaSerijeSaVisinom(tol);
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(dole, opet));

    // Along Y the bars must point to -X.
    CLinijaSerije uzY;
    ASSERT_EQ(1, uzY.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(0, 100, 0)), CVektor(0, 0, 1), tol));
    LinijaSerijeStanje::Visina(uzY, 10);
    LinijaSerijeStanje::Ugao(uzY, 3 * kPi / 2);
    uzY.PrimeniKonvencijuZaSerijeSaVisinom(tol);
    OcekujTacku(CTacka(10, 0, 0), uzY.GetPoli3d().GetCvor(0));
    EXPECT_NEAR(kPi / 2, uzY.GetUgao(), 1e-9);

    // Never a radial series or one without height.
    for (CLinijaSerije l : {Polukrug(1), SaVisinom(0, 3 * kPi / 2)})
    {
        // The arc needs a height and a turned angle here; otherwise the missing height alone could
        // leave it unchanged and the radial exception would go unchecked.
        if (l.GetRadijalno())
        {
            LinijaSerijeStanje::Visina(l, 10);
            LinijaSerijeStanje::Ugao(l, 3 * kPi / 2);
        }
        const CLinijaSerije pre = l;
        l.PrimeniKonvencijuZaSerijeSaVisinom(tol);
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
    }

    // Up is taken in the user coordinate system: with its Y turned down, bars along +Y break it.
    CTransform ucs;
    ucs.Rotiraj(CTacka(), CVektor(1, 0, 0), kPi);
    host::SetUcsMatrix(ucs.GetAcGeMatrix3d());
    // World +Y is now down for the user, so the line moves from y = 0 to y = 10 and the angle from
    // pi/2 to 3 pi/2.
    CLinijaSerije gore = SaVisinom(10, kPi / 2);
    gore.PrimeniKonvencijuZaSerijeSaVisinom(tol);
    OcekujTacku(CTacka(0, 10, 0), gore.GetPoli3d().GetCvor(0));
    EXPECT_NEAR(3 * kPi / 2, gore.GetUgao(), 1e-9);
}
} // namespace

} // namespace LinijaSerijeKotnaLinijaTests
