/*
 * Exercises the axis-aligned box CGabarit from its empty state through growth, union,
 * construction, tolerance queries, intersection and rotation. Results are read back as two corners
 * and compared by ExpectGabarit at 1e-12, while the queries mostly run at the default tolerance,
 * which accepts a coordinate 0.5e-4 outside and refuses one 2e-4 outside. Steps inside a test
 * build on the same box, so their order matters.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace GabaritTests
{
namespace
{
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-12, 1e-12, 1e-12, nullptr);

// Both checks are non-fatal, so a wrong minimum corner does not hide a wrong maximum; the streamed
// coordinates show what was actually produced.
void ExpectGabarit(CGabarit const& g, CTacka const& min, CTacka const& max)
{
    EXPECT_TRUE(g.GetMinTeme().IsEqual(min, kFina))
        << g.GetMinTeme().GetX() << ", " << g.GetMinTeme().GetY() << ", " << g.GetMinTeme().GetZ();
    EXPECT_TRUE(g.GetMaxTeme().IsEqual(max, kFina))
        << g.GetMaxTeme().GetX() << ", " << g.GetMaxTeme().GetY() << ", " << g.GetMaxTeme().GetZ();
}

TEST(Gabarit, EmptinessAndGrowing)
{
    CGabarit g;
    EXPECT_TRUE(g.IsEmpty(kTol));
    // The default box is inside out in x (max -1 below min 0) and flat in y and z.
    ExpectGabarit(g, CTacka(0, 0, 0), CTacka(-1, 0, 0));
    g.ProsiriZaTacku(CTacka(2, 3, 4));
    EXPECT_FALSE(g.IsEmpty(kTol));
    // Growing an empty box replaces both corners. Keeping the old minimum would have given (0, 0,
    // 0) to (2, 3, 4).
    ExpectGabarit(g, CTacka(2, 3, 4), CTacka(2, 3, 4));
    g.ProsiriZaDuz(CDuz(CTacka(0, 5, 4), CTacka(3, 3, -1)));
    ExpectGabarit(g, CTacka(0, 3, -1), CTacka(3, 5, 4));
    g.Prosiri(0.5);
    ExpectGabarit(g, CTacka(-0.5, 2.5, -1.5), CTacka(3.5, 5.5, 4.5));
    g.SetEmpty();
    EXPECT_TRUE(g.IsEmpty(kTol));
    // SetEmpty leaves the minimum corner alone and puts the maximum one unit below it in each
    // coordinate, for example 2.5 - 1 = 1.5 in y.
    ExpectGabarit(g, CTacka(-0.5, 2.5, -1.5), CTacka(-1.5, 1.5, -2.5));

    // Only x decides: a box turned inside out in y alone is not empty.
    CGabarit plitak(CTacka(0, 0, 0), CTacka(4, 1, 4));
    plitak.Prosiri(-1.0);
    ExpectGabarit(plitak, CTacka(1, 1, 1), CTacka(3, 0, 3));
    EXPECT_FALSE(plitak.IsEmpty(kTol));

    CGabarit u;
    CGabarit::Unija(CGabarit(CTacka(0, 0, 0), CTacka(1, 1, 1)), CGabarit(CTacka(2, -1, 0), CTacka(3, 0, 5)),
                    u);
    ExpectGabarit(u, CTacka(0, -1, 0), CTacka(3, 1, 5));
}

TEST(Gabarit, Construction)
{
    const CTacka p(10, 20, 30);
    // Sizes are signed: -2 from x = 10 reaches 8, and the corners are then put in order.
    ExpectGabarit(CGabarit(p, -2, 0, 3), CTacka(8, 20, 30), CTacka(10, 20, 33));
    ExpectGabarit(CGabarit(p, CVektor(1, -1, 0)), CTacka(10, 19, 30), CTacka(11, 20, 30));
    const CGabarit g(CTacka(3, -1, 2), CTacka(1, 4, 2));
    ExpectGabarit(g, CTacka(1, -1, 2), CTacka(3, 4, 2));
    EXPECT_TRUE(g.GetCentar().IsEqual(CTacka(2, 1.5, 2), kFina));
    EXPECT_TRUE(g.GetVektor().IsEqual(CVektor(2, 5, 0), kFina));
    EXPECT_EQ(g.GetDeltaY(), 5);
    EXPECT_EQ(CGabarit().GetDeltaX(), -1);
    CDuz d;
    g.ToDuz(d);
    EXPECT_TRUE(d.IsEqual(CDuz(CTacka(1, -1, 2), CTacka(3, 4, 2)), kFina));

    ExpectGabarit(CGabarit::gMaxModelGabarit, CTacka(-15000, -15000, -15000), CTacka(15000, 15000, 15000));
    EXPECT_EQ(CGabarit::GetPrekoracenMaxGabarit(), 0);
    // This value is static and shared by the whole process, so it has to be put back to 0 for
    // whatever runs next.
    CGabarit::SetPrekoracenMaxGabarit(1);
    EXPECT_EQ(CGabarit::GetPrekoracenMaxGabarit(), 1);
    CGabarit::SetPrekoracenMaxGabarit(0);

    // The z values are sorted, so this box differs from g just in its maximum z, by 0.5e-4. The
    // operators accept that; an explicit 1e-6 does not.
    const CGabarit blizu(CTacka(1, -1, 2.00005), CTacka(3, 4, 2));
    EXPECT_TRUE(g == blizu);
    EXPECT_FALSE(g != blizu);
    EXPECT_FALSE(g.IsEqual(blizu, CToler(1e-6, 1e-6, 1e-6, nullptr)));
}

TEST(Gabarit, MembershipAndRelations)
{
    const CGabarit g(CTacka(0, 0, 0), CTacka(2, 2, 2));
    EXPECT_TRUE(g.PripadaPoX(2.00005, kTol));
    EXPECT_FALSE(g.PripadaPoY(-0.0002, kTol));
    EXPECT_TRUE(g.PripadaPoZ(1, kTol));
    EXPECT_TRUE(g.PripadaTacka(CTacka(2.00005, 0, 1), kTol));
    EXPECT_FALSE(g.PripadaTacka(CTacka(1, 1, 2.0002), kTol));
    // The default tolerance, whatever the caller gives.
    EXPECT_TRUE(g.PripadaDuz(CDuz(CTacka(1, 1, 1), CTacka(2.00005, 1, 1)), kFina));
    EXPECT_FALSE(g.PripadaDuz(CDuz(CTacka(1, 1, 1), CTacka(2.0002, 1, 1)), kFina));

    // The argument is the candidate subset and g the container.
    EXPECT_TRUE(g.Podskup(CGabarit(CTacka(0, 0, 0), CTacka(2, 1, 2.00005)), kTol));
    EXPECT_FALSE(g.Podskup(CGabarit(CTacka(-1, 0, 0), CTacka(1, 1, 1)), kTol));

    // In the "0.5e-4 apart" row both answers are false: Disjunktni forgives the gap within its
    // tolerance, while Presek takes no tolerance and finds nothing in common.
    struct
    {
        const char* name;
        CGabarit other;
        bool disjunktni, presek;
        CTacka min, max;
    } const cases[] = {
        {"overlapping", CGabarit(CTacka(1, 1, 1), CTacka(3, 3, 3)), false, true, CTacka(1, 1, 1),
         CTacka(2, 2, 2)},
        {"touching in a face", CGabarit(CTacka(2, 0, 0), CTacka(3, 1, 1)), false, true, CTacka(2, 0, 0),
         CTacka(2, 1, 1)},
        {"0.5e-4 apart", CGabarit(CTacka(2.00005, 0, 0), CTacka(3, 1, 1)), false, false, {}, {}},
        {"apart in z", CGabarit(CTacka(0, 0, 3), CTacka(1, 1, 4)), true, false, {}, {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGabarit::Disjunktni(g, c.other, kTol), c.disjunktni);
        EXPECT_EQ(CGabarit::Disjunktni(c.other, g, kTol), c.disjunktni);
        // Preset to a recognisable box, because a failed Presek must leave its output unchanged.
        CGabarit out(CTacka(9, 9, 9), CTacka(9, 9, 9));
        EXPECT_EQ(CGabarit::Presek(g, c.other, out), c.presek);
        if (c.presek)
            ExpectGabarit(out, c.min, c.max);
        else
            ExpectGabarit(out, CTacka(9, 9, 9), CTacka(9, 9, 9));
    }
}

TEST(Gabarit, Transformisi)
{
    CGabarit kocka(CTacka(-0.5, -0.5, -0.5), CTacka(0.5, 0.5, 0.5));
    CTransform t;
    t.Rotiraj(CTacka(), CVektor(0, 0, 1), std::numbers::pi / 4);
    ASSERT_TRUE(kocka.Transformisi(t));
    // Turned by 45 degrees, the corner (0.5, 0.5) lands on an axis at distance sqrt(0.5), so the
    // refitted box is wider than the cube.
    const double h = std::sqrt(0.5);
    ExpectGabarit(kocka, CTacka(-h, -h, -0.5), CTacka(h, h, 0.5));

    CGabarit prazan;
    EXPECT_FALSE(prazan.Transformisi(t));
    ExpectGabarit(prazan, CTacka(0, 0, 0), CTacka(-1, 0, 0));
}
} // namespace

} // namespace GabaritTests
