/*
 * Checks points in space and in the plane against results worked out by hand: equality, polar
 * angles, equality on an unrolled cylinder, coplanarity, arithmetic and division of a segment. The
 * tests don't depend on each other's order. Results that are exact in binary are compared with
 * EXPECT_EQ, rounded ones through operator==, which here accepts a difference of 5e-5 and refuses
 * one of 2e-4, so it can't show smaller errors.
 */
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace TackaTests
{
using std::numbers::pi;

TEST(Tacka, EqualityUsesTheTolerance)
{
    // Tighter than the 5e-5 between a and b, so the same pair is equal by operator== and different
    // once this tolerance is passed in.
    const CToler fine(1e-6, 1e-6, 1e-6, nullptr);
    const CTacka a(1, 0, 0), b(1.00005, 0, 0), far(1.0002, 0, 0);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a.IsEqual(b, fine));
    EXPECT_TRUE(a.IsNotEqual(b, fine));
    EXPECT_FALSE(a == far);

    const CTacka2d a2(1, 0), b2(1.00005, 0);
    EXPECT_TRUE(a2 == b2);
    EXPECT_FALSE(a2.IsEqual(b2, fine));
    EXPECT_TRUE(a2 != CTacka2d(1, 0.0002));

    // Equal within the point tolerance, inclusive, measured as a distance.
    const CToler quarter(0.25, 0.25, 0.25, nullptr);
    // 0.25 is exact in binary, so the distance equals the tolerance without rounding and the
    // inclusive limit is really what is tested.
    EXPECT_TRUE(CTacka(0, 0, 0).IsEqual(CTacka(0, 0, 0.25), quarter));
    // Each coordinate differs by 0.2, less than 0.25, but the distance is sqrt(0.08), about 0.283.
    // A comparison coordinate by coordinate would call these equal.
    EXPECT_FALSE(CTacka(0, 0, 0).IsEqual(CTacka(0.2, 0.2, 0), quarter));
}

TEST(Tacka, PolarAngles)
{
    // Alfa is the angle in the XY plane, beta the elevation above it. On the z axis alfa is
    // undefined while beta is still plus or minus pi/2; at the origin both fail.
    struct
    {
        CTacka p;
        double alfa;
        bool alfaOk;
        double beta;
        bool betaOk;
    } const cases[] = {
        {CTacka(-1, 0, 5), pi, true, std::asin(5 / std::sqrt(26.0)), true},
        {CTacka(0, 0, 5), 0, false, pi / 2, true},
        {CTacka(1, 0, 1), 0, true, pi / 4, true},
        {CTacka(1, -1, 0), -pi / 4, true, 0, true},
        {CTacka(0, 0, -3), 0, false, -pi / 2, true},
        {CTacka(0, 0, 0), 0, false, 0, false},
        {CTacka(1e-11, 0, 0), 0, false, 0, false}, // the origin within the host tolerance
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.p.GetX() << ", " << c.p.GetY() << ", " << c.p.GetZ());
        // 99 is no possible angle: a failed call must still write 0, not leave the output as it
        // was.
        double alfa = 99, beta = 99;
        EXPECT_EQ(c.p.GetAlfa(alfa), c.alfaOk);
        EXPECT_NEAR(alfa, c.alfa, 1e-12);
        EXPECT_EQ(c.p.GetBeta(beta), c.betaOk);
        EXPECT_NEAR(beta, c.beta, 1e-12);
    }

    struct
    {
        CTacka2d p;
        double alfa;
        bool ok;
    } const cases2d[] = {
        {CTacka2d(0, -2), -pi / 2, true},
        {CTacka2d(-3, 0), pi, true},
        {CTacka2d(-1, 1), 3 * pi / 4, true},
        {CTacka2d(0, 0), 0, false},
    };
    for (auto const& c : cases2d)
    {
        double alfa = 99;
        EXPECT_EQ(c.p.GetAlfa(alfa), c.ok);
        EXPECT_NEAR(alfa, c.alfa, 1e-12);
    }
}

TEST(Tacka, CylinderEqualityRecognisesTwoPeriods)
{
    const CToler& tol = CToler::gDefltTol;
    // The period is 10 along x and y isn't wrapped. From 0.5, both 10.5 and 20.5 are the same
    // place, but 30.5, three periods away, is not; 5.5 is half a period off.
    struct
    {
        double x1, y1, x2, y2;
        bool equal;
    } const cases[] = {
        {0.5, 1, 0.5, 1, true},      {0.5, 1, 10.5, 1, true},  {10.5, 1, 0.5, 1, true},
        {0.5, 1, 20.5, 1, true},     {0.5, 1, 30.5, 1, false}, {0.5, 1, 10.50005, 1, true},
        {0.5, 1, 10.5, 1.01, false}, {0.5, 1, 5.5, 1, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(CTacka2d(c.x1, c.y1).CilIsEqual(CTacka2d(c.x2, c.y2), 10.0, tol), c.equal)
            << c.x1 << " " << c.y1 << " ~ " << c.x2 << " " << c.y2;
}

TEST(Tacka, Nekomplanarne)
{
    const CToler& tol = CToler::gDefltTol;
    const CTacka tetrahedron[] = {CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1)};
    // The last three sets lie in one plane: a square at z = 2, three collinear points with any
    // fourth, and a repeated point that leaves just three distinct ones.
    const CTacka square[] = {CTacka(0, 0, 2), CTacka(1, 0, 2), CTacka(1, 1, 2), CTacka(0, 1, 2)};
    const CTacka threeCollinear[] = {CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(2, 0, 0), CTacka(0, 0, 1)};
    const CTacka twoEqual[] = {CTacka(0, 0, 0), CTacka(0, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1)};
    EXPECT_TRUE(CTacka::Nekomplanarne(tetrahedron, tol));
    EXPECT_FALSE(CTacka::Nekomplanarne(square, tol));
    EXPECT_FALSE(CTacka::Nekomplanarne(threeCollinear, tol));
    EXPECT_FALSE(CTacka::Nekomplanarne(twoEqual, tol));
}

TEST(Tacka, ArithmeticAndMeasures)
{
    CTacka p(1, 2, 3);
    const CTacka q(4, 6, 3);
    const CVektor d = q - p;
    EXPECT_EQ(d.GetX(), 3);
    EXPECT_EQ(d.GetY(), 4);
    EXPECT_EQ(d.GetZ(), 0);
    EXPECT_EQ(CTacka::OdstojanjeTacaka(p, q), 5);
    EXPECT_EQ(CTacka::KvadratOdstojanjaTacaka(p, q), 25);
    EXPECT_TRUE(p + d == q);
    EXPECT_TRUE(q - d == p);
    p += d;
    EXPECT_TRUE(p == q);
    p -= d;
    EXPECT_TRUE(p == CTacka(1, 2, 3));
    EXPECT_DOUBLE_EQ(CTacka(2, 3, 6).GetRadius(), 7);
    EXPECT_TRUE(CTacka(CTacka2d(1, 2)) == CTacka(1, 2, 0));

    CTacka polar;
    // Radius, alfa, beta: z = 2 sin(pi/6) = 1, and the remaining 2 cos(pi/6) = sqrt(3) falls on y
    // because alfa is pi/2.
    polar.SetPolar(2, pi / 2, pi / 6);
    EXPECT_TRUE(polar == CTacka(0, std::sqrt(3.0), 1));

    CTacka2d a(1, 1);
    const CTacka2d b(4, 5);
    EXPECT_EQ(CTacka2d::OdstojanjeTacaka(a, b), 5);
    EXPECT_EQ(CTacka2d::KvadratOdstojanjaTacaka(a, b), 25);
    EXPECT_TRUE(a + (b - a) == b);
    a.SetCoord(1, 7);
    EXPECT_EQ(a.GetCoord(0), 1);
    EXPECT_EQ(a.GetCoord(1), 7);
    EXPECT_TRUE(CTacka2d(CTacka(1, 2, 3)) == CTacka2d(1, 2));
    EXPECT_TRUE(CTacka2d(3, 4).To3d(5) == CTacka(3, 4, 5));
}

TEST(Tacka, DivisionPoints)
{
    const CTacka2d a(0, 4), b(8, -4);
    CTacka2d out;
    CTacka2d::Srediste(a, b, out);
    EXPECT_TRUE(out == CTacka2d(4, 0));
    // The fraction is measured from the first point: (0, 4) + 3/4 of (8, -8) = (6, -2). Swapped
    // arguments would give (2, 2).
    CTacka2d::Podela3_4(a, b, out);
    EXPECT_TRUE(out == CTacka2d(6, -2));
    CTacka2d::Podela2_3(CTacka2d(0, 3), CTacka2d(3, 0), out);
    EXPECT_TRUE(out == CTacka2d(2, 1));
}

} // namespace TackaTests
