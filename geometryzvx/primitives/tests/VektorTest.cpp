/*
 * Pins the numeric behaviour of the 2D and 3D vector classes: noise removal, normalising,
 * products, tolerant comparison, angles, rotation and division by zero. Results that must come
 * back snapped or untouched go through ExpectExactly, those that may carry rounding through
 * ExpectNear. Several tests take CToler::gDefltTol, and their expected values place its limit
 * between 0.00009 and 0.0002, so a change of that default moves them. The death tests at the end
 * let a failing check kill a child process and then read the log it left.
 */
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/tests/DnevnikGresaka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>

namespace VektorTests
{
using std::numbers::pi;

namespace
{
// EXPECT_EQ compares with ==, under which -0.0 equals 0.0, so the sign of a zero needs a separate
// signbit check.
void ExpectExactly(CVektor const& v, double x, double y, double z)
{
    EXPECT_EQ(v.GetX(), x);
    EXPECT_EQ(v.GetY(), y);
    EXPECT_EQ(v.GetZ(), z);
}

// The margin is absolute and applies per component; it covers rounding and is far below the
// geometric tolerance.
void ExpectNear(CVektor const& v, double x, double y, double z)
{
    EXPECT_NEAR(v.GetX(), x, 1e-12);
    EXPECT_NEAR(v.GetY(), y, 1e-12);
    EXPECT_NEAR(v.GetZ(), z, 1e-12);
}

// Each component of a unit vector at 45 degrees in a coordinate plane.
const double r2 = std::sqrt(0.5);
} // namespace

TEST(Vektor2d, PunUgaoIsSignedClockwise)
{
    // From the x axis a clockwise turn counts as positive: (0, -1) gives pi/2 and (0, 1) gives
    // -pi/2. The opposite direction must come out as -pi, not pi.
    const CVektor2d x(1, 0);
    struct
    {
        CVektor2d b;
        double angle;
    } const cases[] = {
        {CVektor2d(0, -1), pi / 2}, {CVektor2d(0, 1), -pi / 2}, {CVektor2d(-1, 0), -pi},
        {CVektor2d(3, 0), 0},       {CVektor2d(1, -1), pi / 4}, {CVektor2d(-1, 1), -3 * pi / 4},
    };
    for (auto const& c : cases)
        EXPECT_NEAR(CVektor2d::PunUgao(x, c.b), c.angle, 1e-12) << c.b.GetX() << ", " << c.b.GetY();
    EXPECT_NEAR(CVektor2d::Ugao(x, CVektor2d(0, -1)), pi / 2, 1e-12);
}

TEST(Vektor, IzbaciShumove)
{
    // A tolerance of its own keeps the rows below independent of the default one.
    const CToler tol(1e-4, 1e-4, 1e-4, nullptr);
    struct
    {
        CVektor in;
        CVektor out;
    } const cases[] = {
        {CVektor(0.99999, 0.00001, 0), CVektor(1, 0, 0)},                   // onto the axis, length not kept
        {CVektor(5, 0.00001, 0), CVektor(1, 0, 0)},                         //
        {CVektor(0.00001, -3, 0), CVektor(0, -1, 0)},                       //
        {CVektor(0, 0.00002, -0.5), CVektor(0, 0, -1)},                     //
        {CVektor(0.70711, 0.70711, 0.00002), CVektor(0.70711, 0.70711, 0)}, // per component
        {CVektor(0.99995, 0.5, -1.00003), CVektor(1, 0.5, -1)},             //
        {CVektor(0.3, 0.4, 0.5), CVektor(0.3, 0.4, 0.5)}, // nothing near an axis or 0, 1, -1
    };
    for (auto const& c : cases)
    {
        // IzbaciShumove changes the vector in place, so it works on a copy and the row stays
        // intact for the trace message.
        CVektor v = c.in;
        v.IzbaciShumove(tol);
        SCOPED_TRACE(testing::Message() << c.in.GetX() << ", " << c.in.GetY() << ", " << c.in.GetZ());
        // Exact comparison holds because a snapped component becomes exactly 0, 1 or -1 and the
        // others must pass through untouched. In the sixth row 0.5 keeps the vector off an axis,
        // so 0.99995 and -1.00003 are rounded one by one.
        ExpectExactly(v, c.out.GetX(), c.out.GetY(), c.out.GetZ());
    }
}

TEST(Vektor, Normalizovan)
{
    // The two arguments matter when the vector itself is null: the answer is then the part of the
    // second that is perpendicular to the first, normalised. For a = (2, 0, 0) and b = (1, -1, 0)
    // the x part of b drops out and (0, -1, 0) remains.
    const CToler& tol = CToler::gDefltTol;
    const CVektor null, x(1, 0, 0), y(0, 1, 0);
    ExpectNear(null.Normalizovan(x, y, tol), 0, 1, 0);
    // Perpendicular to a, on the side of b.
    ExpectNear(null.Normalizovan(CVektor(2, 0, 0), CVektor(1, -1, 0), tol), 0, -1, 0);
    // a and b collinear: b normalised.
    ExpectNear(null.Normalizovan(x, CVektor(-3, 0, 0), tol), -1, 0, 0);
    // Not null: its own direction.
    ExpectNear(CVektor(0, 0, 5).Normalizovan(x, y, tol), 0, 0, 1);
    // Everything null stays null.
    ExpectExactly(null.Normalizovan(null, null, tol), 0, 0, 0);
}

TEST(Vektor, GetProizvoljnuNormalu)
{
    const CToler& tol = CToler::gDefltTol;
    ExpectNear(CVektor(1, 1, 0).GetProizvoljnuNormalu(tol), -r2, r2, 0);
    // An x of 0.00001 is under the tolerance and counts as zero, so the answer equals that for a
    // pure z vector.
    ExpectNear(CVektor(0.00001, 0, 1).GetProizvoljnuNormalu(tol), 0, 1, 0);
    // z is the largest, y (index 1) the second of the tied zeros: (0, 1, -0).
    const CVektor n = CVektor(0, 0, 5).GetProizvoljnuNormalu(tol);
    ExpectExactly(n, 0, 1, 0);
    // ExpectExactly cannot tell -0 from 0, so the sign of z is checked here.
    EXPECT_TRUE(std::signbit(n.GetZ()));
    ExpectExactly(CVektor().GetProizvoljnuNormalu(tol), 0, 0, 0);

    // These inputs are checked by property instead of by value: the result must be a unit vector
    // perpendicular to v. They include negative components, a tie for the largest one and a vector
    // along an axis.
    for (CVektor v : {CVektor(3, -4, 12), CVektor(-0.2, 7, 7), CVektor(0, -2, 0), CVektor(1, 2, 3)})
    {
        const CVektor m = v.GetProizvoljnuNormalu(tol);
        EXPECT_TRUE(m.IsUnit(tol));
        EXPECT_NEAR(CVektor::SkalarniProizvod(m, v), 0, 1e-12);
    }
}

TEST(Vektor, CrossProductNorm)
{
    // Swapping the factors flips the sign, and the lengths 2 and 3 must not show in the result.
    ExpectNear(CVektor::CrossProductNorm(CVektor(2, 0, 0), CVektor(0, 3, 0)), 0, 0, 1);
    ExpectNear(CVektor::CrossProductNorm(CVektor(0, 3, 0), CVektor(2, 0, 0)), 0, 0, -1);
    ExpectExactly(CVektor::CrossProductNorm(CVektor(1, 2, 3), CVektor(-2, -4, -6)), 0, 0, 0);
    ExpectExactly(CVektor::CrossProductNorm(CVektor(), CVektor(0, 1, 0)), 0, 0, 0);
    // The raw product is (0, 0, 0.00001), too short to give a direction, so the answer is a null
    // vector and not the z axis.
    ExpectExactly(CVektor::CrossProductNorm(CVektor(1, 0, 0), CVektor(0, 0.00001, 0)), 0, 0, 0);
}

TEST(Vektor, TolerantPredicates)
{
    const CToler& tol = CToler::gDefltTol;
    const CVektor v(1, 2, 3);
    // The operators take no tolerance argument, yet they accept a difference of 0.00005 and refuse
    // 0.0002.
    EXPECT_TRUE(v == CVektor(1.00005, 2, 3));
    EXPECT_FALSE(v == CVektor(1.0002, 2, 3));
    EXPECT_TRUE(v != CVektor(1.0002, 2, 3));
    // Kolinearan ignores the sense of the direction; Istosmeran also requires the same sense, so
    // the factor -2 passes the first and fails the second.
    EXPECT_TRUE(v.Kolinearan(CVektor(-2, -4, -6), tol));
    EXPECT_FALSE(v.Istosmeran(CVektor(-2, -4, -6), tol));
    EXPECT_TRUE(v.Istosmeran(CVektor(2, 4, 6), tol));
    EXPECT_FALSE(v.Kolinearan(CVektor(1, 2, 3.1), tol));
    // A null vector has no direction and is collinear with nothing.
    EXPECT_FALSE(v.Kolinearan(CVektor(), tol));
    // The scalar product is 3 - 3 = 0 here, and 3 - 2.7 = 0.3 in the next check.
    EXPECT_TRUE(v.Ortogonalan(CVektor(3, 0, -1), tol));
    EXPECT_FALSE(v.Ortogonalan(CVektor(3, 0, -0.9), tol));
    EXPECT_TRUE(CVektor(0, 0.00009, 0).IsNull(tol));
    EXPECT_FALSE(CVektor(0, 0.0002, 0).IsNull(tol));
    EXPECT_TRUE(CVektor(0.6, 0.8, 0.00005).IsUnit(tol));

    const CVektor2d w(1, 2);
    EXPECT_TRUE(w == CVektor2d(1.00005, 2));
    EXPECT_TRUE(w.Kolinearan(CVektor2d(-1, -2), tol));
    EXPECT_FALSE(w.Istosmeran(CVektor2d(-1, -2), tol));
    EXPECT_TRUE(w.Ortogonalni(CVektor2d(-4, 2), tol));
    EXPECT_TRUE(CVektor2d(0.6, -0.8).IsUnit(tol));
    EXPECT_TRUE(CVektor2d(0.00005, 0).IsNull(tol));
}

TEST(Vektor, AnglesAndRotation)
{
    const CVektor x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_NEAR(CVektor::Ugao(x, CVektor(-1, 0, 0)), pi, 1e-12);
    // The third argument sets the side from which the angle is measured. Reversing it turns pi/2
    // into 3 * pi / 2, so the result runs over a full turn, and equal directions give 0, not 2 *
    // pi.
    EXPECT_NEAR(CVektor::UgaoRef(x, y, z), pi / 2, 1e-12);
    EXPECT_NEAR(CVektor::UgaoRef(x, y, -z), 3 * pi / 2, 1e-12);
    EXPECT_EQ(CVektor::UgaoRef(x, CVektor(2, 0, 0), -z), 0);

    struct
    {
        CVektor v;
        double alfa;
        bool alfaOk;
        double beta;
        bool betaOk;
    } const cases[] = {
        {CVektor(-1, 0, 5), pi, true, std::asin(5 / std::sqrt(26.0)), true},
        {CVektor(0, 0, 5), 0, false, pi / 2, true},
        {CVektor(0.00005, 0, 0), 0, false, 0, false}, // null under the default tolerance
        {CVektor(1, -1, 0), -pi / 4, true, 0, true},
    };
    for (auto const& c : cases)
    {
        // The start value 99 shows whether the call wrote its output: even when it answers false,
        // the angle must be set to 0.
        double alfa = 99, beta = 99;
        EXPECT_EQ(c.v.GetAlfa(alfa), c.alfaOk);
        EXPECT_NEAR(alfa, c.alfa, 1e-12);
        EXPECT_EQ(c.v.GetBeta(beta), c.betaOk);
        EXPECT_NEAR(beta, c.beta, 1e-12);
    }
    double alfa = 99;
    EXPECT_TRUE(CVektor2d(0, -2).GetAlfa(alfa, CToler::gDefltTol));
    EXPECT_NEAR(alfa, -pi / 2, 1e-12);
    EXPECT_FALSE(CVektor2d(0.00001, 0).GetAlfa(alfa, CToler::gDefltTol));
    EXPECT_EQ(alfa, 0);

    CVektor r = x;
    r.Rotiranje(pi / 2, z);
    ExpectNear(r, 0, 1, 0);
    // The axis need not have unit length, and its reversed direction undoes the turn before it.
    r.Rotiranje(pi / 2, CVektor(0, 0, -3));
    ExpectNear(r, 1, 0, 0);
    r.Rotiranje(2 * pi / 3, CVektor(1, 1, 1));
    ExpectNear(r, 0, 1, 0);

    CVektor2d w(1, 0);
    w.Rotacija(pi / 2);
    EXPECT_NEAR(w.GetX(), 0, 1e-12);
    EXPECT_NEAR(w.GetY(), 1, 1e-12);
}

TEST(Vektor, ArithmeticAndNormalisation)
{
    CVektor v(1, 2, 3);
    ExpectExactly(v * CVektor(0, 1, 0), -3, 0, 1);
    v *= CVektor(0, 1, 0);
    ExpectExactly(v, -3, 0, 1);
    ExpectExactly(-v * 2, 6, 0, -2);
    EXPECT_TRUE(std::isinf((v / 0.0).GetX())); // no check of the divisor
    ExpectExactly(CVektor(CTacka(1, 1, 1), CTacka(2, 3, 4)), 1, 2, 3);
    EXPECT_TRUE(CTacka(1, 1, 1) + CVektor(1, 2, 3) == CTacka(2, 3, 4));

    const CToler& tol = CToler::gDefltTol;
    CVektor n(0, 3, 4);
    n.Normalizuj(tol);
    ExpectNear(n, 0, 0.6, 0.8);
    CVektor tiny(0, 0.00003, 0);
    tiny.Normalizuj(tol);
    // A vector under the tolerance is left as it was, not blown up to unit length.
    ExpectExactly(tiny, 0, 0.00003, 0);
    ExpectNear(CVektor(0, 0, -7).Normal(tol), 0, 0, -1);

    v.SetCoord(2, 9);
    EXPECT_EQ(v.GetCoord(0), -3);
    EXPECT_EQ(v.GetCoord(2), 9);
    CVektor p;
    p.SetPolar(2, pi, 0);
    ExpectNear(p, -2, 0, 0);

    CVektor2d w(3, 4);
    EXPECT_EQ(w.ZVektorskogProizvoda(CVektor2d(1, 0)), -4);
    w.Normalizuj(tol);
    EXPECT_NEAR(w.GetX(), 0.6, 1e-12);
    EXPECT_TRUE(CTacka2d(1, 1) + CVektor2d(CTacka2d(1, 1), CTacka2d(2, 3)) == CTacka2d(2, 3));
}

namespace
{
// Death tests whose checks write the error log into a temporary folder.
class VektorDeathTest : public CDnevnikGresakaTest
{
};
} // namespace

TEST_F(VektorDeathTest, DivisionByZeroInPlaceIsFatal)
{
    CVektor v(1, 2, 3);
    EXPECT_EXIT(v /= 0.0, testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(d != 0\\.\\)");
    // The newline after the name keeps this from matching the Vektor2d entry.
    EXPECT_NE(Log().find("ASSERT(d != 0.)\nFILE: Vektor\n"), std::string::npos) << Log();

    CVektor2d w(1, 2);
    EXPECT_EXIT(w /= 0.0, testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(d != 0\\.\\)");
    EXPECT_NE(Log().find("FILE: Vektor2d\n"), std::string::npos);

    // A divisor that is not a number passes the check.
    v /= std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(v.GetX()));
    // The fatal divisions ran in child processes, so w is still (1, 2) here and 2 / -0.5 gives -4.
    w /= -0.5;
    EXPECT_EQ(w.GetY(), -4);
}

} // namespace VektorTests
