/*
 * Checks the axis-aligned 2D box: growth from empty, containment, relations between two boxes,
 * distance, scaling and transformation. Boxes are mostly built by Box, which grows an empty box
 * one axis at a time, and are judged by Je at 1e-9, while the calls that take a tolerance get the
 * shared default. An empty box is stored inverted, with its minimum above its maximum, and many of
 * the edge cases follow from that. Relations between two boxes are mostly checked in both argument
 * orders.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "coresvc/OCArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Gabarit2dTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// x0 .. x1 by y0 .. y1, taken as they are.
CGabarit2d Box(double x0, double x1, double y0, double y1)
{
    // Starting from empty, the first value on an axis becomes both of its ends and the second can
    // only widen it.
    CGabarit2d g;
    g.ProsiriPoX(x0);
    g.ProsiriPoX(x1);
    g.ProsiriPoY(y0);
    g.ProsiriPoY(y1);
    return g;
}

// Empty on x, y0 .. y1 on y.
CGabarit2d SamoY(double y0, double y1)
{
    // The x axis keeps the inverted ends of an empty box, which the scaling cases need.
    CGabarit2d g;
    g.ProsiriPoY(y0);
    g.ProsiriPoY(y1);
    return g;
}

testing::AssertionResult Je(CGabarit2d const& g, double x0, double x1, double y0, double y1)
{
    if (g.IsEqual(Box(x0, x1, y0, y1), CToler(1e-9, 1e-9, 1e-9, nullptr))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << g.GetMinTeme().GetX() << ".." << g.GetMaxTeme().GetX() << " by "
                                       << g.GetMinTeme().GetY() << ".." << g.GetMaxTeme().GetY();
}

TEST(Gabarit2d, EmptyBoxGrowsFromItsFirstPoint)
{
    CGabarit2d g;
    EXPECT_TRUE(g.IsEmpty(tol));
    EXPECT_TRUE(g.Neispravan(tol));
    // The minimum is 1e88 and the maximum -1e88, so the width is -1e88 - 1e88. Because of the
    // inversion, the first point added replaces both ends.
    EXPECT_EQ(g.GetDeltaX(), -2e88);
    EXPECT_TRUE(Blizu(g.GetMinTeme(), 1e88, 1e88));

    CGabarit2d x;
    // Each axis is empty on its own, and the box stays empty until both have received a value.
    x.ProsiriPoX(5);
    EXPECT_EQ(x.GetMinTeme().GetX(), 5);
    EXPECT_EQ(x.GetMaxTeme().GetX(), 5);
    EXPECT_FALSE(x.IsEmptyPoX());
    EXPECT_TRUE(x.IsEmptyPoY());
    EXPECT_TRUE(x.IsEmpty(tol));

    g.ProsiriZaTacku(CTacka2d(3, 4));
    EXPECT_TRUE(Je(g, 3, 3, 4, 4));
    EXPECT_FALSE(g.IsEmpty(tol));
    // Not empty and still Neispravan: a single point has no extent on either axis.
    EXPECT_TRUE(g.Neispravan(tol));
    g.ProsiriZaDuz(CDuz2d(CTacka2d(5, 0), CTacka2d(-1, 2)));
    EXPECT_TRUE(Je(g, -1, 5, 0, 4));

    // An empty box taken as it is spreads the other to the ends of the numbers.
    CGabarit2d h = Box(0, 1, 0, 1);
    h.Prosiri(CGabarit2d());
    EXPECT_TRUE(Je(h, -1e88, 1e88, -1e88, 1e88));
    g.SetEmpty();
    EXPECT_TRUE(g.IsEmpty(tol));
}

TEST(Gabarit2d, Construction)
{
    // The two numbers are signed extents from the given point: -1 reaches left to x = 1 and 3
    // reaches up to y = 5. Zero, in the next case, leaves that axis flat.
    EXPECT_TRUE(Je(CGabarit2d(CTacka2d(2, 2), -1, 3), 1, 2, 2, 5));
    EXPECT_TRUE(Je(CGabarit2d(CTacka2d(2, 2), 0, -3), 2, 2, -1, 2));
    EXPECT_TRUE(Je(CGabarit2d(CTacka2d(3, -1), CTacka2d(1, 4)), 1, 3, -1, 4));
    const CGabarit2d g(CTacka2d(1, 2), CTacka2d(5, 8));
    EXPECT_TRUE(Blizu(g.GetCentar(), 3, 5));
    EXPECT_TRUE(Blizu(g.GetVektor(), 4, 6));
    CDuz2d d;
    g.ToDuz2d(d);
    EXPECT_TRUE(Blizu(d.GetTeme1(), 1, 2));
    EXPECT_TRUE(Blizu(d.GetTeme2(), 5, 8));
    CTacka2d p[2];
    g.GetTemena(p);
    EXPECT_TRUE(Blizu(p[1], 5, 8));
    CGabarit2d eps;
    // The box reaches 1e-4 from the point in each direction.
    eps.NapraviEps(CTacka2d(1, 1));
    EXPECT_TRUE(Je(eps, 1 - 1e-4, 1 + 1e-4, 1 - 1e-4, 1 + 1e-4));
}

TEST(Gabarit2d, PointsAndContainment)
{
    const CGabarit2d g = Box(0, 2, 0, 1);
    // The tolerance widens the box on every side: 2.00005 still belongs to a box ending at 2,
    // 2.0002 doesn't.
    EXPECT_TRUE(g.PripadaTacka(CTacka2d(2.00005, 1), tol));
    EXPECT_FALSE(g.PripadaTacka(CTacka2d(2.0002, 0.5), tol));
    EXPECT_FALSE(g.PripadaTacka(CTacka2d(1, -0.0002), tol));
    // The operator is a query that returns 1 or 0 and uses a tolerance of its own.
    EXPECT_EQ(g << CTacka2d(-0.00005, 0), 1);
    EXPECT_EQ(g << CTacka2d(3, 0), 0);
    EXPECT_TRUE(Je(g, 0, 2, 0, 1)); // the test does not grow the box
    EXPECT_TRUE(g.PripadaPoX(-0.00005, tol));
    EXPECT_FALSE(g.PripadaPoY(1.001, tol));
    EXPECT_TRUE(g.PripadaDuz(CDuz2d(CTacka2d(0, 0), CTacka2d(2, 1)), tol));
    EXPECT_FALSE(g.PripadaDuz(CDuz2d(CTacka2d(0, 0), CTacka2d(2, 1.1)), tol));
    EXPECT_TRUE(g.Podskup(Box(0, 2.00005, 0.5, 1), tol));
    EXPECT_FALSE(g.Podskup(Box(-0.001, 1, 0, 1), tol));
    // Only sizes matter, not positions: 2.00005 by 1 fits into 2 by 1 within the tolerance,
    // although the boxes lie far apart. The next one fails because its height is 1.001.
    EXPECT_TRUE(CGabarit2d::MozeDaStane(Box(10, 12.00005, 7, 8), g, tol));
    EXPECT_FALSE(CGabarit2d::MozeDaStane(Box(0, 1, 0, 1.001), g, tol));
}

TEST(Gabarit2d, RelationsOfTwoBoxes)
{
    const CGabarit2d a = Box(0, 1, 0, 1);
    const struct
    {
        const char* name;
        CGabarit2d b;
        // Disjunktni needs a gap larger than the tolerance and Preklapanje an overlap larger than
        // it, so near contact makes both false and neither is the negation of the other. Presek
        // takes no tolerance: sharing the edge x = 1 counts, a gap of 0.00005 doesn't.
        bool disjunktni, preklapanje, presek;
    } cases[] = {
        {"touching", Box(1, 2, 0, 1), false, false, true},
        {"apart by less than the tolerance", Box(1.00005, 2, 0, 1), false, false, false},
        {"apart", Box(1.001, 2, 0, 1), true, false, false},
        {"apart only on y", Box(0, 1, -3, -1), true, false, false},
        {"overlapping by less than the tolerance", Box(0.99995, 2, 0, 1), false, false, true},
        {"overlapping", Box(0.5, 2, 0.5, 2), false, true, true},
        {"inside", Box(0.2, 0.3, 0.2, 0.3), false, true, true},
    };
    OCArray<CGabarit2d> niz;
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGabarit2d::Disjunktni(a, c.b, tol), c.disjunktni);
        EXPECT_EQ(CGabarit2d::Disjunktni(c.b, a, tol), c.disjunktni);
        EXPECT_EQ(CGabarit2d::Preklapanje(a, c.b, tol), c.preklapanje);
        EXPECT_EQ(CGabarit2d::Preklapanje(c.b, a, tol), c.preklapanje);
        // The array form counts every box that does not overlap as disjoint.
        niz.SetSize(0);
        // This box is far from a in every row, so the answer for the array depends on c.b alone.
        niz.Add(Box(5, 6, 5, 6));
        niz.Add(c.b);
        EXPECT_EQ(CGabarit2d::Disjunktni(a, niz, tol), !c.preklapanje);
        // The preset shows that the output is left alone when there is no intersection.
        CGabarit2d presek = Box(7, 7, 7, 7);
        EXPECT_EQ(CGabarit2d::Presek(a, c.b, presek), c.presek);
        if (!c.presek)
        {
            EXPECT_TRUE(Je(presek, 7, 7, 7, 7));
        }
    }
    EXPECT_TRUE(CGabarit2d::Disjunktni(a, OCArray<CGabarit2d>(), tol));
    EXPECT_TRUE(CGabarit2d::DisjunktniPoX(a, Box(3, 4, 0, 1), tol));
    EXPECT_FALSE(CGabarit2d::DisjunktniPoY(a, Box(3, 4, 0, 1), tol));

    CGabarit2d out;
    ASSERT_TRUE(CGabarit2d::Presek(a, Box(0.5, 2, -1, 0.25), out));
    EXPECT_TRUE(Je(out, 0.5, 1, 0, 0.25));
    // Boxes that share only a corner intersect in a box of zero size.
    ASSERT_TRUE(CGabarit2d::Presek(a, Box(1, 2, 1, 2), out));
    EXPECT_TRUE(Je(out, 1, 1, 1, 1));
    CGabarit2d u = a;
    // The same box is source and destination, so its old limits have to be used before they are
    // overwritten.
    CGabarit2d::Unija(u, Box(3, 4, -1, 0), u);
    EXPECT_TRUE(Je(u, 0, 4, -1, 1));
}

TEST(Gabarit2d, ShortestDistance)
{
    const CGabarit2d a = Box(0, 1, 0, 1);
    const struct
    {
        const char* name;
        CGabarit2d b;
        // The gaps on the two axes combine as a right triangle: 4 - 1 = 3 and 5 - 1 = 4 give 5.
        // Where the ranges meet on one axis, only the other gap counts.
        double d;
    } cases[] = {
        {"apart on both axes", Box(4, 5, 5, 6), 5},
        {"b left and below", Box(-4, -3, -4, -3), std::sqrt(18.0)},
        {"side by side", Box(3, 4, 0.5, 3), 2},
        {"b above", Box(0.5, 3, 3, 4), 2},
        {"b below", Box(-2, 0.5, -3, -1), 1},
        {"overlapping", Box(0.5, 3, 0.5, 4), 0},
        {"touching", Box(1, 2, 0, 1), 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CGabarit2d::NajkraceOdstojanjeDvajuGabarita(a, c.b, tol), c.d, 1e-12);
        EXPECT_NEAR(CGabarit2d::NajkraceOdstojanjeDvajuGabarita(c.b, a, tol), c.d, 1e-12);
    }
}

TEST(Gabarit2d, Skaliranje)
{
    const struct
    {
        const char* name;
        CGabarit2d g;
        // Scaling keeps the centre: 0 to 2 by two gives -1 to 3. With factor one a flat axis takes
        // the length of the other, so height 4 turns x = 0 into -2 to 2, while a point stays a
        // point. An inverted axis first becomes 0 to 1, hence -1 to 2 for the empty box by three,
        // and in the row with factor zero the sizes aren't scaled.
        double f;
        double x0, x1, y0, y1;
    } cases[] = {
        {"twice", Box(0, 2, 0, 4), 2, -1, 3, -2, 6},
        {"half", Box(0, 2, 0, 4), 0.5, 0.5, 1.5, 1, 3},
        {"flat on x by one", Box(0, 0, 0, 4), 1, -2, 2, 0, 4},
        {"flat on y by one", Box(0, 4, 1, 1), 1, 0, 4, -1, 3},
        {"a point by one", Box(1, 1, 1, 1), 1, 1, 1, 1, 1},
        {"a box by one", Box(0, 2, 0, 4), 1, 0, 2, 0, 4},
        {"inverted x by zero", SamoY(0, 4), 0, 0, 1, 0, 4},
        {"inverted x by two", SamoY(0, 4), 2, -0.5, 1.5, -2, 6},
        {"empty by three", CGabarit2d(), 3, -1, 2, -1, 2},
    };
    // Taken by value, because the table is const and Skaliranje changes the box.
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        c.g.Skaliranje(c.f);
        EXPECT_TRUE(Je(c.g, c.x0, c.x1, c.y0, c.y1));
    }
}

TEST(Gabarit2d, GrowingAndDegenerateBoxes)
{
    CGabarit2d g = Box(0, 0.00005, 0, 3);
    EXPECT_TRUE(g.Neispravan(tol));
    // Only the axis that is too thin is widened, by 1 on each side. The height of 3 is left as it
    // is.
    g.NapraviIspravan(1, tol);
    EXPECT_TRUE(Je(g, -1, 1.00005, 0, 3));
    EXPECT_FALSE(g.Neispravan(tol));
    // A negative amount shrinks the box, here by 0.5 on each of its four sides.
    g.Prosiri(-0.5);
    EXPECT_TRUE(Je(g, -0.5, 0.50005, 0.5, 2.5));
    EXPECT_TRUE(g == Box(-0.5, 0.5, 0.5, 2.5));
    EXPECT_FALSE(g != Box(-0.5, 0.5, 0.5, 2.5));
    EXPECT_TRUE(g.IsNotEqual(Box(-0.5, 0.5, 0.5, 2.5), CToler(1e-6, 1e-6, 1e-6, nullptr)));
}

TEST(Gabarit2d, Transformisi)
{
    CTransform2d t;
    t.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 4);
    CGabarit2d g = Box(0, 1, 0, 1);
    ASSERT_TRUE(g.Transformisi(t));
    const double h = std::sqrt(0.5);
    // The corners turn to (0,0), (h,h), (0,2h) and (-h,h), and the result is the upright box
    // around all four.
    EXPECT_TRUE(Je(g, -h, h, 0, 2 * h));

    CTransform2d pomak;
    pomak.Transliraj(CVektor2d(1, 2));
    // The move comes first, then the scaling: x goes from 0..1 to 1..2 to -2..-4. The negative
    // factor swaps the ends, so they must be put back in order.
    pomak.Skaliraj(CTacka2d(0, 0), -2);
    g = Box(0, 1, 0, 3);
    ASSERT_TRUE(g.Transformisi(pomak));
    EXPECT_TRUE(Je(g, -4, -2, -10, -4));

    CGabarit2d ravna = Box(0, 0, 0, 4);
    // A box without width is refused and keeps its limits, and so does an empty one.
    EXPECT_FALSE(ravna.Transformisi(t));
    EXPECT_TRUE(Je(ravna, 0, 0, 0, 4));
    CGabarit2d prazna;
    EXPECT_FALSE(prazna.Transformisi(t));
    EXPECT_TRUE(prazna.IsEmpty(tol));
}
} // namespace

} // namespace Gabarit2dTests
