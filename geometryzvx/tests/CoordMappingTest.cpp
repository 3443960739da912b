/*
 * Checks the mapping between a plane in space and its own 2D coordinates against results worked
 * out by hand. To3d lifts a 2D point or vector onto the plane and To2d projects back along the
 * normal, so several tests send a value through one and recover it with the other. Constructors
 * report through err, where 0 means a usable plane and 1 a fallback to the world XY plane. Helpers
 * compare component by component and print both triples on a mismatch.
 */
#include "geometryzvx/CoordMapping.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Transform.h"
#include "geometryzvx/Transform2d.h"
#include "geometryzvx/Vektor.h"
#include "geometryzvx/Vektor2d.h"
#include "geometryzvx/tests/Blizu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace
{
CToler const& tol = CToler::gDefltTol;

// The bound is absolute and applies to each coordinate separately, far tighter than the tolerance
// handed to the mapping, so a result that is merely within tol still fails.
testing::AssertionResult Blizu3(CTacka const& p, double x, double y, double z)
{
    if (std::fabs(p.GetX() - x) <= 1e-9 && std::fabs(p.GetY() - y) <= 1e-9 && std::fabs(p.GetZ() - z) <= 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ()
                                       << ") is not (" << x << ", " << y << ", " << z << ")";
}

// Vectors go through the point overload, so both kinds share one bound and one failure message.
testing::AssertionResult Blizu3(CVektor const& v, double x, double y, double z)
{
    return Blizu3(CTacka(v.GetX(), v.GetY(), v.GetZ()), x, y, z);
}

// The plane's axes follow from its normal: x horizontal, y up the plane where it can be.
TEST(CoordMapping, AxesFromTheNormal)
{
    // Component of a unit vector at 45 degrees. For the normal (1, 0, 1), x is (0, 1, 0) and y is
    // (-k, 0, k), whose cross product (k, 0, k) is the normalised normal.
    const double k = std::sqrt(0.5);
    const struct
    {
        const char* ime;
        CVektor n;
        double x[3], y[3];
    } slucajevi[] = {
        {"up", CVektor(0, 0, 1), {1, 0, 0}, {0, 1, 0}},
        {"down", CVektor(0, 0, -2), {-1, 0, 0}, {0, 1, 0}},
        {"along x", CVektor(1, 0, 0), {0, 1, 0}, {0, 0, 1}},
        {"along -y", CVektor(0, -3, 0), {1, 0, 0}, {0, 0, 1}},
        {"tilted", CVektor(1, 0, 1), {0, 1, 0}, {-k, 0, k}},
    };
    const CTacka p(1, 2, 3);
    for (auto const& s : slucajevi)
    {
        // Starts at a value no outcome here produces, so the check for 0 proves that the
        // constructor writes err on success too.
        int err = 7;
        const CCoordMapping m(p, s.n, err, tol);
        EXPECT_EQ(err, 0) << s.ime;
        // Some normals in the table have length 2 or 3; the mapping must hand back a unit vector,
        // so the expected one is normalised first.
        const CVektor z = s.n.Normal(tol);
        EXPECT_TRUE(Blizu3(m.GetNormal(), z.GetX(), z.GetY(), z.GetZ())) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(0, 0)), 1, 2, 3)) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(1, 0)), s.x[0], s.x[1], s.x[2])) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(0, 1)), s.y[0], s.y[1], s.y[2])) << s.ime;
        // Right-handed: x cross y is the normal.
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(1, 0)) * m.To3d(CVektor2d(0, 1)), z.GetX(), z.GetY(), z.GetZ()))
            << s.ime;
        // A point off the plane projects along the normal.
        EXPECT_TRUE(Blizu(m.To2d(m.To3d(CTacka2d(3, -4)) + z * 5), 3, -4)) << s.ime;
        // Vectors lose their normal part as well: twice the x axis plus z comes out as (2, 0),
        // with no shift by the origin p.
        EXPECT_TRUE(Blizu(m.To2d(CVektor(s.x[0], s.x[1], s.x[2]) * 2 + z), 2, 0)) << s.ime;
    }
}

TEST(CoordMapping, PointsOfTheWorkedExamples)
{
    int err = 0;
    const CTacka o(0, 0, 0);
    const CCoordMapping gore(o, CVektor(0, 0, 1), err, tol);
    EXPECT_TRUE(Blizu(gore.To2d(CTacka(3, 4, 5)), 3, 4));
    EXPECT_TRUE(Blizu3(gore.To3d(CTacka2d(3, 4)), 3, 4, 0));
    // Seen from below, the x axis is world -x, so x = 3 turns into -3 while y stays 4.
    EXPECT_TRUE(Blizu(CCoordMapping(o, CVektor(0, 0, -1), err, tol).To2d(CTacka(3, 4, 0)), -3, 4));
    // For a normal along x the plane's axes are world y and z, which makes (0, 2, 7) read as (2,
    // 7).
    EXPECT_TRUE(Blizu(CCoordMapping(o, CVektor(1, 0, 0), err, tol).To2d(CTacka(0, 2, 7)), 2, 7));
    // Vectors ignore where the plane lies.
    EXPECT_TRUE(
        Blizu(CCoordMapping(CTacka(5, 5, 5), CVektor(1, 0, 0), err, tol).To2d(CVektor(0, 2, 7)), 2, 7));
}

// Failed constructions leave the world XY plane at the origin.
TEST(CoordMapping, DegenerateInputGivesTheIdentity)
{
    const CTacka p(1, 2, 3);
    int err = 0;
    // The normal is not exactly zero but shorter than the tolerance, and that is enough to be
    // refused. The origin p is dropped too: (3, 4, 5) maps to (3, 4), not to an offset from (1, 2,
    // 3).
    const CCoordMapping nula(p, CVektor(0, 0, 0.00001), err, tol);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(Blizu(nula.To2d(CTacka(3, 4, 5)), 3, 4));
    EXPECT_TRUE(Blizu3(nula.GetNormal(), 0, 0, 1));

    // Two directions span no plane when either is zero or when they are parallel, opposite senses
    // included.
    const struct
    {
        CVektor x, v;
    } slucajevi[] = {
        {CVektor(0, 0, 0), CVektor(0, 1, 0)},
        {CVektor(1, 0, 0), CVektor(0, 0, 0)},
        {CVektor(1, 0, 0), CVektor(-3, 0, 0)},
    };
    for (auto const& s : slucajevi)
    {
        // Cleared on each pass so that the 1 left by the previous case cannot satisfy the check.
        err = 0;
        const CCoordMapping m(p, s.x, s.v, err, tol);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(3, 4)), 3, 4, 0));
    }
}

TEST(CoordMapping, PlaneFromTwoDirections)
{
    int err = 7;
    // x along world y, the second direction to its right seen from above: the normal points down.
    const CCoordMapping m(CTacka(1, 1, 1), CVektor(0, 2, 0), CVektor(1, 1, 0), err, tol);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(Blizu3(m.GetNormal(), 0, 0, -1));
    // Relative to the origin (1, 1, 1) the point is (0, 2, 0), two units along the x axis.
    EXPECT_TRUE(Blizu(m.To2d(CTacka(1, 3, 1)), 2, 0));
    // The offset (1, 0, 6) has one unit along y; the 6 runs along the normal and drops out.
    EXPECT_TRUE(Blizu(m.To2d(CTacka(2, 1, 7)), 0, 1));
}

TEST(CoordMapping, TransformationsKeepTheirInverses)
{
    int err = 0;
    CCoordMapping m(CTacka(1, 2, 3), CVektor(1, 0, 1), err, tol);
    CTransform2d rotacija;
    rotacija.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    m.DodajTransform2d(rotacija);
    // The same plane without the rotation, used as the reference for where 2D points lie in space.
    const CCoordMapping bez(CTacka(1, 2, 3), CVektor(1, 0, 1), err, tol);
    // The 2D picture is turned before lifting, so projecting turns it back; points of the plane
    // come back where they were.
    for (CTacka2d const& p : {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(-2.5, 4)})
    {
        const CTacka u = bez.To3d(p);
        // Projection applies the inverse quarter turn, (x, y) to (y, -x): (1, 0) gives (0, -1) and
        // (-2.5, 4) gives (4, 2.5).
        EXPECT_TRUE(Blizu(m.To2d(u), p.GetY(), -p.GetX()));
        const CTacka natrag = m.To3d(m.To2d(u));
        EXPECT_TRUE(Blizu3(natrag, u.GetX(), u.GetY(), u.GetZ()));
    }
    EXPECT_TRUE(Blizu(m.To2d(bez.To3d(CVektor2d(1, 0))), 0, -1));
    const CTacka x1 = bez.To3d(CTacka2d(1, 0));
    EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(0, -1)), x1.GetX(), x1.GetY(), x1.GetZ()));

    // The plane moves with the model; copies carry all of it.
    CTransform pomak;
    pomak.Transliraj(CVektor(0, 0, 10));
    m.Transformisi(pomak);
    // Built from a different mapping first, so the assignment below has to replace existing state
    // and not just fill a fresh object.
    CCoordMapping kopija(bez);
    kopija = m;
    const CCoordMapping kopija2(m);
    // A braced list needs one element type; as_const turns the pointers to the non-const objects
    // into the same const pointer type as the third.
    for (CCoordMapping const* k : {&std::as_const(m), &std::as_const(kopija), &kopija2})
    {
        EXPECT_TRUE(Blizu3(k->To3d(CTacka2d(0, 0)), 1, 2, 13));
        EXPECT_TRUE(Blizu(k->To2d(bez.To3d(CTacka2d(1, 0)) + CVektor(0, 0, 10)), 0, -1));
        EXPECT_TRUE(Blizu3(k->GetNormal(), std::sqrt(0.5), 0, std::sqrt(0.5)));
    }
}

TEST(CoordMapping, FromATransformation)
{
    CTransform t;
    // The rotation must come before the translation: (1, 0, 0) turns to (0, 1, 0) and then moves
    // to (1, 3, 3). The other order would give (-2, 2, 3).
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
    t.Transliraj(CVektor(1, 2, 3));
    const CCoordMapping m(t);
    EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(1, 0)), 1, 3, 3));
    EXPECT_TRUE(Blizu(m.To2d(CTacka(1, 3, 3)), 1, 0));
    EXPECT_TRUE(Blizu3(m.GetNormal(), 0, 0, 1));
}
} // namespace
