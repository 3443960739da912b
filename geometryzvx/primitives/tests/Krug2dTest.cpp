/*
 * Tests the planar circle CKrug2d: how its radius is normalised, the difference between disc and
 * circumference, the arcs cut from it, its intersections and its transformation. Most cases use
 * the default circle, centred at the origin with radius 1, so expected points can be worked out by
 * hand. Counts returned by the intersection calls say how many of the output points are
 * meaningful.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Krug2dTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(Krug2d, RadiusIsNeverZeroOrNegative)
{
    // A negative radius loses its sign and a zero one becomes 1. From (2, 3) to (5, 7) the offsets
    // 3 and 4 give radius 5, and two equal points fall back to 1 like an explicit zero.
    const struct
    {
        const char* name;
        CKrug2d k;
        double r;
    } cases[] = {
        {"default", CKrug2d(), 1},
        {"negative", CKrug2d(CTacka2d(2, 3), -5), 5},
        {"zero", CKrug2d(CTacka2d(2, 3), 0), 1},
        {"through a point", CKrug2d(CTacka2d(2, 3), CTacka2d(5, 7)), 5},
        {"through its centre", CKrug2d(CTacka2d(2, 3), CTacka2d(2, 3)), 1},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.k.GetRadius(), c.r);
    }
    CKrug2d k(CTacka2d(2, 3), 4);
    k.Init();
    EXPECT_TRUE(k == CKrug2d());
    CGabarit2d g;
    // The extents rely on the normalised radius: 2 - 5 = -3 up to 2 + 5 = 7 in x. With -5 kept,
    // the corners would be swapped.
    CKrug2d(CTacka2d(2, 3), -5).GetGabarit(g);
    EXPECT_TRUE(Blizu(g.GetMinTeme(), -3, -2));
    EXPECT_TRUE(Blizu(g.GetMaxTeme(), 7, 8));
}

TEST(Krug2d, Membership)
{
    const CKrug2d k(CTacka2d(1, 1), 2);
    EXPECT_TRUE(k.PripadaTackaKrugu(CTacka2d(3.00005, 1), tol));
    EXPECT_FALSE(k.PripadaTackaKrugu(CTacka2d(3.0002, 1), tol));
    // PripadaTackaKrugu covers the whole disc, so the centre belongs; PripadaTackaKruznici below
    // covers the circumference and refuses it.
    EXPECT_TRUE(k.PripadaTackaKrugu(CTacka2d(1, 1), tol));
    EXPECT_TRUE(k.PripadaTackaKruznici(CTacka2d(1, -0.99995), tol));
    EXPECT_FALSE(k.PripadaTackaKruznici(CTacka2d(1, 1), tol));
    // The centre has no direction to project along, so the result falls back to the point at angle
    // zero, (1 + 2, 1).
    EXPECT_TRUE(Blizu(k.ProjekcijaTackeNaKrug(CTacka2d(1, 1), tol), 3, 1));
    EXPECT_TRUE(Blizu(k.ProjekcijaTackeNaKrug(CTacka2d(-5, 7), tol), 1 - std::sqrt(2.0), 1 + std::sqrt(2.0)));

    CPrava2d prava;
    ASSERT_TRUE(k.Tangenta(CTacka2d(1, 3), prava, tol));
    // At the top of the circle the tangent heads left, the counter-clockwise direction. The point
    // must lie on the circumference, so (1, 2) is refused further down.
    EXPECT_TRUE(Blizu(prava.GetVektor(), -1, 0));
    EXPECT_NEAR(prava.OdstojanjeDoTacke(CTacka2d(-4, 3), tol), 0, 1e-12);
    EXPECT_FALSE(k.Tangenta(CTacka2d(1, 2), prava, tol));
}

TEST(Krug2d, GetLuk)
{
    const CKrug2d k;
    CLuk2d luk;
    // The flag selects the arc to the right of the line from the first point to the second.
    // Heading from (1, 0) to (-1, 0), right is up, which makes the arc counter-clockwise.
    ASSERT_TRUE(k.GetLuk(CTacka2d(1, 0), CTacka2d(-1, 0), true, luk, tol));
    EXPECT_TRUE(luk.IsEqual(CLuk2d(), tol));
    EXPECT_TRUE(luk.GetSmer());
    ASSERT_TRUE(k.GetLuk(CTacka2d(1, 0), CTacka2d(-1, 0), false, luk, tol));
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), 0, -1));
    EXPECT_FALSE(luk.GetSmer());
    // Right of (0, 1) -> (1, 0) lies the long way round.
    ASSERT_TRUE(k.GetLuk(CTacka2d(0, 1), CTacka2d(1, 0), true, luk, tol));
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), -std::sqrt(0.5), -std::sqrt(0.5)));
    ASSERT_TRUE(k.GetLuk(CTacka2d(0, 1), CTacka2d(1, 0), false, luk, tol));
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), std::sqrt(0.5), std::sqrt(0.5)));

    int err = 0;
    // A valid arc that differs from the default, so that an overwritten output would show. The
    // call is refused because the two points nearly coincide.
    CLuk2d netaknut(CTacka2d(0, 0), CTacka2d(1, 1), CTacka2d(2, 0), err);
    EXPECT_FALSE(k.GetLuk(CTacka2d(1, 0), CTacka2d(1, 0.00005), true, netaknut, tol));
    EXPECT_TRUE(Blizu(netaknut.GetTeme2(), 2, 0));
}

TEST(Krug2d, Intersections)
{
    const CKrug2d k;
    CTacka2d p1(9, 9), p2(9, 9);
    // The line meets the circle at x = -1 and x = 1, but the segment stops at the centre and
    // reaches just the first.
    EXPECT_EQ(k.PreseciSaDuzi(CDuz2d(CTacka2d(-2, 0), CTacka2d(0, 0)), p1, p2, tol), 1);
    EXPECT_TRUE(Blizu(p1, -1, 0));
    EXPECT_EQ(k.PreseciSaDuzi(CDuz2d(CTacka2d(-0.5, 0), CTacka2d(0.5, 0)), p1, p2, tol), 0);
    int err = 0;
    EXPECT_EQ(
        k.PreseciSaPravom(CPrava2d(CTacka2d(0, -1.00005), CTacka2d(1, -1.00005), err, tol), p1, p2, tol), 1);
    EXPECT_EQ(k.PreseciSaPravom(CPrava2d(CTacka2d(-3, 0), CTacka2d(0, 3), err, tol), p1, p2, tol), 0);
    EXPECT_EQ(k.PreseciSaPravom(CPrava2d(CTacka2d(0, 0), CTacka2d(1, 1), err, tol), p1, p2, tol), 2);
    // The order of the two points is left open: the check uses the absolute value and the symmetry
    // about the centre.
    EXPECT_NEAR(std::fabs(p1.GetX()), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(p1.GetX() + p2.GetX(), 0, 1e-12);

    // Only the points that the arc reaches.
    const CLuk2d gornji;
    EXPECT_EQ(CKrug2d(CTacka2d(1, 0), 1).PreseciSaLukom(gornji, p1, p2, tol), 1);
    EXPECT_TRUE(Blizu(p1, 0.5, std::sqrt(0.75)));

    // Touching means a centre distance equal to the sum of the radii (3 = 1 + 2) or to their
    // difference (0.5 = 1 - 0.5). Coincident circles share infinitely many points and report 0.
    const struct
    {
        const char* name;
        CKrug2d b;
        int n;
    } cases[] = {
        {"crossing", CKrug2d(CTacka2d(1, 0), 1), 2},
        {"touching outside", CKrug2d(CTacka2d(3, 0), 2), 1},
        {"touching inside", CKrug2d(CTacka2d(0.5, 0), 0.5), 1},
        {"inside", CKrug2d(CTacka2d(0.2, 0), 0.5), 0},
        {"apart", CKrug2d(CTacka2d(5, 0), 1), 0},
        {"the same", CKrug2d(), 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CKrug2d::PreseciKruznica(k, c.b, p1, p2, tol), c.n);
        EXPECT_EQ(CKrug2d::PreseciKruznica(c.b, k, p1, p2, tol), c.n);
        if (c.n == 1)
        {
            EXPECT_TRUE(Blizu(p1, 1, 0));
        }
    }
}

TEST(Krug2d, SeceGabarit)
{
    const CKrug2d k;
    const struct
    {
        const char* name;
        CGabarit2d g;
        bool sece;
    } cases[] = {
        {"a small box inside the disc", CGabarit2d(CTacka2d(-0.1, -0.1), CTacka2d(0.1, 0.1)), false},
        {"a box around it", CGabarit2d(CTacka2d(-2, -2), CTacka2d(2, 2)), true},
        {"its own extents", CGabarit2d(CTacka2d(-1, -1), CTacka2d(1, 1)), true},
        {"across the line", CGabarit2d(CTacka2d(0.5, -0.1), CTacka2d(2, 0.1)), true},
        {"outside", CGabarit2d(CTacka2d(0.8, 0.8), CTacka2d(2, 2)), false},
    };
    // The box is tested against the circumference, not the disc: a box well inside gives false,
    // while one that encloses the circle gives true. The box from (0.8, 0.8) overlaps the circle's
    // extents, yet its nearest corner is about 1.13 from the centre.
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(k.SeceGabarit(c.g, tol), c.sece);
    }
}

TEST(Krug2d, ComparisonAndTransformation)
{
    CKrug2d k(CTacka2d(1, 2), 3);
    EXPECT_TRUE(k == CKrug2d(CTacka2d(1.00005, 2), 3.00005));
    EXPECT_TRUE(k != CKrug2d(CTacka2d(1, 2), 3.001));
    EXPECT_TRUE(k.IsNotEqual(CKrug2d(CTacka2d(1.00005, 2), 3), CToler(1e-6, 1e-6, 1e-6, nullptr)));

    CTransform2d t;
    // The quarter turn takes (1, 2) to (-2, 1) and the scaling takes that to (-4, 2), with the
    // radius going from 3 to 6. Both act about the origin, so their order does not affect the
    // result.
    t.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    t.Skaliraj(CTacka2d(0, 0), 2);
    k.Transformisi(t);
    EXPECT_TRUE(Blizu(k.GetCentar(), -4, 2));
    EXPECT_NEAR(k.GetRadius(), 6, 1e-12);
    // A turned circle is still the same circle.
    EXPECT_TRUE(k == CKrug2d(CTacka2d(-4, 2), 6));
    CKrug2d kopija;
    kopija = k;
    EXPECT_TRUE(kopija.IsEqual(k, CToler(1e-12, 1e-12, 1e-12, nullptr)));
}
} // namespace

} // namespace Krug2dTests
