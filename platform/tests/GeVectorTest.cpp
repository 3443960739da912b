/*
 * Checks lengths, directions, angles and rotations of points and vectors, first on values worked
 * out by hand and then against reference computations. The last two tests hold the quick decisions
 * to the computed length and to ge::HasDirection, with tables that crowd values round the
 * tolerance, where a shortcut would first disagree. Point distances are measured against the point
 * value of a tolerance, lengths and directions against its vector value, so the tests set the two
 * apart where it matters.
 */
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/GeVectorTests.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace GeVectorTests
{
using std::numbers::pi;

namespace
{
AcGeTol Tol(double point, double vector)
{
    AcGeTol tol;
    tol.setEqualPoint(point);
    tol.setEqualVector(vector);
    return tol;
}
} // namespace

TEST(AcGe, DirectionTests)
{
    const AcGeTol tol = Tol(1e-4, 1e-4);
    const AcGeVector3d v(1, 2, 3), zero;
    // The tolerance acts as an angle in radians: raising z from 3 to 3.00001 turns (1, 2, 3) by
    // about 1.6e-6, within 1e-4, while 3.01 turns it by about 1.6e-3. A null vector has no
    // direction and passes none of the tests.
    struct
    {
        AcGeVector3d w;
        bool parallel, codirectional, perpendicular;
    } const cases[] = {
        {AcGeVector3d(2, 4, 6), true, true, false},
        {AcGeVector3d(-0.1, -0.2, -0.3), true, false, false},
        {AcGeVector3d(1, 2, 3.00001), true, true, false}, // within the angle tolerance
        {AcGeVector3d(1, 2, 3.01), false, false, false},
        {AcGeVector3d(3, 0, -1), false, false, true},
        {AcGeVector3d(0, 3, -2), false, false, true},
        {zero, false, false, false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w.x << ", " << c.w.y << ", " << c.w.z);
        EXPECT_EQ(v.isParallelTo(c.w, tol), c.parallel);
        EXPECT_EQ(c.w.isParallelTo(v, tol), c.parallel);
        EXPECT_EQ(v.isCodirectionalTo(c.w, tol), c.codirectional);
        EXPECT_EQ(v.isPerpendicularTo(c.w, tol), c.perpendicular);
    }
    const AcGeVector2d a(1, 2);
    EXPECT_TRUE(a.isParallelTo(AcGeVector2d(-2, -4), tol));
    EXPECT_FALSE(a.isCodirectionalTo(AcGeVector2d(-2, -4), tol));
    EXPECT_TRUE(a.isPerpendicularTo(AcGeVector2d(-2, 1), tol));
    EXPECT_FALSE(a.isParallelTo(AcGeVector2d(), tol));
}

TEST(AcGe, LengthTestsAndNormalisation)
{
    const AcGeTol tol = Tol(1e-4, 1e-3);
    // A length equal to the tolerance still counts as zero.
    EXPECT_TRUE(AcGeVector3d(0, 0.001, 0).isZeroLength(tol));
    EXPECT_FALSE(AcGeVector3d(0, 0.0011, 0).isZeroLength(tol));
    EXPECT_TRUE(AcGeVector3d(0, 1.0009, 0).isUnitLength(tol));
    EXPECT_FALSE(AcGeVector2d(0, 1.0011).isUnitLength(tol));
    EXPECT_TRUE(AcGeVector3d(1, 1, 1).isEqualTo(AcGeVector3d(1, 1.0005, 1), tol));
    EXPECT_FALSE(AcGeVector2d(1, 1).isEqualTo(AcGeVector2d(1, 1.002), tol));

    // Shorter than the vector value of 1e-3, so normalize leaves it as it is instead of scaling it
    // up to 1.
    AcGeVector3d small(0, 0.0005, 0);
    small.normalize(tol);
    EXPECT_EQ(small.y, 0.0005);
    const AcGeVector3d n = AcGeVector3d(0, 3, -4).normal(tol);
    EXPECT_DOUBLE_EQ(n.y, 0.6);
    EXPECT_DOUBLE_EQ(n.z, -0.8);
    const AcGeVector2d n2 = AcGeVector2d(-5, 0).normal(tol);
    EXPECT_EQ(n2.x, -1);

    EXPECT_TRUE(AcGePoint3d(1, 1, 1).isEqualTo(AcGePoint3d(1, 1, 1.0001), tol));
    // An offset of 1e-4 in two coordinates is a distance of about 1.41e-4: the distance is tested,
    // not each coordinate.
    EXPECT_FALSE(AcGePoint3d(1, 1, 1).isEqualTo(AcGePoint3d(1, 1.0001, 1.0001), tol));
    EXPECT_TRUE(AcGePoint2d(0, 0).isEqualTo(AcGePoint2d(0.25, 0), Tol(0.25, 0)));
    // The host's default: 1e-10 between points.
    EXPECT_TRUE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0, 0, 1e-11)));
    EXPECT_FALSE(AcGePoint3d(0, 0, 0).isEqualTo(AcGePoint3d(0, 0, 1e-9)));
}

// Components whose squares overflow still have a length: a line through two far points read
// from a record keeps its direction.
TEST(AcGe, HugeComponentsKeepTheirLengthAndDirection)
{
    // (4e200)^2 is 1.6e401, beyond the largest double of about 1.8e308, so squaring the components
    // as they stand would give infinity.
    EXPECT_DOUBLE_EQ(AcGeVector2d(3e200, -4e200).length(), 5e200);
    EXPECT_DOUBLE_EQ(AcGeVector3d(0, 3e200, -4e200).length(), 5e200);
    const AcGeVector2d n2 = AcGeVector2d(-1.7e232, 3e-322).normal();
    EXPECT_DOUBLE_EQ(n2.x, -1);
    const AcGeVector3d n3 = AcGeVector3d(0, 0, 1e300).normal();
    EXPECT_DOUBLE_EQ(n3.z, 1);
}

TEST(AcGe, AnglesAndRotation)
{
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_NEAR(x.angleTo(AcGeVector3d(-1, 0, 0)), pi, 1e-15);
    // The cosine of 1e-9 is 5e-19 short of 1 and rounds to 1, so an angle taken from the arc
    // cosine would be 0.
    EXPECT_NEAR(x.angleTo(AcGeVector3d(1, 1e-9, 0)), 1e-9, 1e-20); // exact near 0
    EXPECT_NEAR(x.angleTo(y, z), pi / 2, 1e-15);
    // With a reference axis the angle is counted counterclockwise round it and can pass pi: y to x
    // about z is three quarters of a turn. Without an axis it is the smaller angle.
    EXPECT_NEAR(y.angleTo(x, z), 3 * pi / 2, 1e-15);
    EXPECT_NEAR(x.angleTo(AcGeVector3d(-1, 0, 0), z), pi, 1e-15);
    EXPECT_EQ(x.angleTo(x * 3, z), 0);
    EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(-1, -1)), 3 * pi / 4, 1e-15);

    AcGeVector3d v = x;
    // The length of the axis has no effect, and the null axis further down turns nothing.
    v.rotateBy(pi / 2, z * 5);
    EXPECT_NEAR(v.x, 0, 1e-15);
    EXPECT_NEAR(v.y, 1, 1e-15);
    v.rotateBy(pi / 2, x);
    EXPECT_NEAR(v.z, 1, 1e-15);
    v.rotateBy(1.0, AcGeVector3d());
    EXPECT_NEAR(v.z, 1, 1e-15);

    EXPECT_EQ(x.crossProduct(y).z, 1);
    const AcGeVector3d d = AcGePoint3d(1, 2, 3) - AcGePoint3d(0, 2, 5);
    EXPECT_EQ(d.x, 1);
    EXPECT_EQ(d.z, -2);
    EXPECT_EQ(AcGePoint3d(0, 0, 0).distanceTo(AcGePoint3d(2, 3, 6)), 7);
}

TEST(AcGe, RotateToTurnsOneDirectionOntoAnother)
{
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1), o;
    const struct
    {
        // Opposite vectors leave the axis of the half-turn open, and there osa decides: for x to
        // -x with y + x the part along x is dropped, the turn goes about y, and z lands on -z.
        // With osa along x several axes would do, so that row probes x alone.
        AcGeVector3d od, ka, osa;
        AcGeVector3d probna, ocekivana; // probna under the matrix
    } slucajevi[] = {
        {x * 2, y * 3, z, x, y},                                 // a quarter turn about z
        {z, x, o, z * 4, x * 4},                                 // lengths stay
        {x, x * 7, z, y, y},                                     // the same direction: identity
        {x, -x, z, y, -y},                                       // opposite: a half-turn about z
        {x, -x, y + x, z, -z},                                   // about the part of the axis across x
        {x, -x, x, x, -x},                                       // an axis along x: any perpendicular
        {o, x, z, AcGeVector3d(1, 2, 3), AcGeVector3d(1, 2, 3)}, // null: identity
        {x, o, z, AcGeVector3d(1, 2, 3), AcGeVector3d(1, 2, 3)},
    };
    for (auto const& s : slucajevi)
    {
        AcGeVector3d v = s.probna;
        v.transformBy(s.od.rotateTo(s.ka, s.osa));
        EXPECT_TRUE(v.isEqualTo(s.ocekivana)) << v.x << " " << v.y << " " << v.z;
        AcGeVector3d jedinicni = s.od;
        jedinicni.transformBy(s.od.rotateTo(s.ka, s.osa));
        // A null vector has no direction to compare. The others are compared as unit vectors
        // because a rotation keeps the length: x * 2 becomes y * 2, while ka is y * 3.
        if (!s.od.isZeroLength() && !s.ka.isZeroLength())
        {
            EXPECT_TRUE(jedinicni.normal().isEqualTo(s.ka.normal()));
        }
    }
}

// The length test without the root decides as the rounded root does: at t and one unit in the
// last place either side, at half and twice t and just inside them, for zero, huge components
// (the root overflows), infinities, NaN and tolerances out of the range it shortcuts.
TEST(AcGeVector, LengthAtMostAsTheRoot)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    std::vector<std::array<double, 4>> table;
    // The first three directions have length 1, so f * t is the length of the vector up to
    // rounding and f = 1 sits at the limit. (-1, 1, 1) is about 1.73 times as long.
    for (double t : {1e-10, 1e-6, 0.37, 1.0, 3e7, 1e-120, 1e120})
        for (double f : {0.0, 0.25, 0.4999999999999999, 0.5, 0.5000000000000001, 0.9999999999999999, 1.0,
                         1.0000000000000002, 1.9999999999999998, 2.0, 2.0000000000000004, 1e3})
            for (const auto& d :
                 {std::array<double, 3>{1, 0, 0}, {0.6, 0.8, 0}, {0.48, 0.6, 0.64}, {-1, 1, 1}})
                table.push_back({d[0] * f * t, d[1] * f * t, d[2] * f * t, t});
    // (1e200, 1e200, 0) is about 1.41e200 long and so exceeds 1e200, but the squares of both
    // overflow to infinity and would compare as equal. A NaN length is not at most anything.
    for (double t : {1e-10, 1e200})
    {
        table.push_back({1e200, 1e200, 0, t});
        table.push_back({1e160, 0, 0, t});
        table.push_back({inf, 0, 0, t});
        table.push_back({nan, 0, 0, t});
        table.push_back({-0.0, 0, 0, t});
    }
    for (const auto& [x, y, z, t] : table)
    {
        const double l = AcGeVector3d(x, y, z).length();
        EXPECT_EQ(ge::LengthAtMost(x, y, z, t), l <= t) << x << " " << y << " " << z << " " << t;
        AcGeTol tol;
        tol.setEqualVector(t);
        EXPECT_EQ(AcGeVector3d(x, y, z).isZeroLength(tol), l <= t);
    }
}

// The direction tests decide as the angle does: for angles about 0, pi/2 and pi at the
// tolerance, at a quarter and four times it and between, vectors of other lengths, zero,
// non-finite components, and tolerances out of the range decided without the angle.
TEST(AcGeVector, DirectionTestsAsTheAngle)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (double t : {1e-12, 1e-10, 1e-6, 0.05, 0.1, 1e-14, 0.3})
    {
        AcGeTol tol;
        tol.setEqualVector(t);
        std::vector<AcGeVector3d> b;
        for (double base : {0.0, pi / 2, pi})
            for (double f : {0.0, 0.2, 0.25, 0.26, 0.5, 0.99, 1.0, 1.01, 2.0, 3.9, 4.0, 4.1, 10.0})
                for (double s : {1.0, -1.0})
                {
                    // base is an angle at which one of the tests holds exactly, f * t the distance
                    // from it and s the side. With base pi / 2, t = 0.1, f = 2 and s = -1, u is
                    // about 1.37, outside the tolerance for perpendicular.
                    const double u = base + s * f * t;
                    b.push_back(AcGeVector3d(std::cos(u), std::sin(u), 0) * 3.7);
                    b.push_back(AcGeVector3d(std::cos(u) * 1e-3, 0, std::sin(u) * 1e-3));
                }
        b.push_back(AcGeVector3d(0, 0, 0));
        // Longer than the tolerance only when t is 1e-14, so it falls on both sides of the
        // zero-length limit.
        b.push_back(AcGeVector3d(1e-13, 0, 0));
        b.push_back(AcGeVector3d(inf, 1, 0));
        b.push_back(AcGeVector3d(nan, 1, 0));
        b.push_back(AcGeVector3d(1e200, 1e200, 0));
        const AcGeVector3d a(1, 0, 0), az(0.8, 0, 0.6);
        // Against a, which lies along x, the finite vectors built from u differ by that very
        // angle. Pairing v with itself adds zero with zero and NaN with NaN.
        for (const AcGeVector3d& v : b)
            for (const AcGeVector3d& u : {a, az, v})
            {
                using ge::EDirection;
                // Agreement with ge::HasDirection is what counts, not a fixed answer, so a change
                // to that function changes what is demanded here.
                EXPECT_EQ(u.isParallelTo(v, tol), ge::HasDirection(u, v, EDirection::Parallel, tol))
                    << t << " " << v.x << " " << v.y << " " << v.z;
                EXPECT_EQ(u.isCodirectionalTo(v, tol), ge::HasDirection(u, v, EDirection::Codirectional, tol))
                    << t << " " << v.x << " " << v.y << " " << v.z;
                EXPECT_EQ(u.isPerpendicularTo(v, tol), ge::HasDirection(u, v, EDirection::Perpendicular, tol))
                    << t << " " << v.x << " " << v.y << " " << v.z;
            }
    }
}
} // namespace GeVectorTests
