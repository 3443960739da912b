/*
 * Checks the tolerance object: its point, vector and matrix values, the comparisons that use them,
 * and the chain of higher tolerances it may hold. The last tolerance in a chain answers itself as
 * its higher one, so a walk ends when the pointer stops changing. The copy tests build a chain of
 * three levels with MakeChain and verify it with ExpectChain, after the source was deleted,
 * assigned to itself or replaced by its own next level.
 */
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TolerTests
{
TEST(Toler, StoresAbsoluteValues)
{
    CToler tol(-0.01, 0.02, -1e-9, nullptr);
    EXPECT_EQ(tol.GetTackaToler(), 0.01);
    EXPECT_EQ(tol.GetVektorToler(), 0.02);
    EXPECT_EQ(tol.GetMatToler(), 1e-9);
    EXPECT_EQ(tol.GetHigherTolerance(), &tol);

    tol.SetTackaToler(-0.5);
    tol.SetVektorToler(-0.25);
    tol.SetMatToler(-2.0);
    EXPECT_EQ(tol.GetTackaToler(), 0.5);
    EXPECT_EQ(tol.GetVektorToler(), 0.25);
    EXPECT_EQ(tol.GetMatToler(), 2.0);
    // The host's tolerance object must follow the setters as well, with the sign already removed.
    EXPECT_EQ(tol.GetAcGeTol().equalPoint(), 0.5);
    EXPECT_EQ(tol.GetAcGeTol().equalVector(), 0.25);

    // Negative zero keeps its sign: the value is negated only when it is less than zero, and -0.0
    // is not. Replacing that by std::fabs would change this result.
    tol.SetTackaToler(-0.0);
    EXPECT_TRUE(std::signbit(tol.GetTackaToler()));
}

TEST(Toler, DefaultsAndGlobalDefault)
{
    CToler tol;
    AcGeTol host;
    EXPECT_EQ(tol.GetTackaToler(), host.equalPoint());
    EXPECT_EQ(tol.GetVektorToler(), host.equalVector());
    EXPECT_EQ(tol.GetMatToler(), 1e-10);
    EXPECT_EQ(tol.GetHigherTolerance(), &tol);

    CToler const& d = CToler::gDefltTol;
    EXPECT_EQ(d.GetTackaToler(), 1e-4);
    EXPECT_EQ(d.GetVektorToler(), 1e-4);
    EXPECT_EQ(d.GetMatToler(), 1e-4);
    // The global default has one higher tolerance, ten times finer, which ends the chain by
    // pointing to itself.
    CToler const* h = d.GetHigherTolerance();
    ASSERT_NE(h, &d);
    EXPECT_EQ(h->GetTackaToler(), 1e-5);
    EXPECT_EQ(h->GetVektorToler(), 1e-5);
    EXPECT_EQ(h->GetMatToler(), 1e-5);
    EXPECT_EQ(h->GetHigherTolerance(), h);
}

TEST(Toler, Comparisons)
{
    const CToler tol(0.25, 0.25, 0.25, nullptr);
    // All values differ by amounts around 0.25, which is exact in binary. For 0.5 and 1.0 the
    // difference exceeds it, so the first is less; for 1.0 and 1.25 it equals it, so they are
    // equal and neither strict comparison holds.
    struct
    {
        double a, b;
        bool jednaki, razliciti, manji, manjiJednak, veci, veciJednak;
    } const cases[] = {
        {1.0, 1.25, true, false, false, true, false, true},  // the boundary is inclusive
        {1.25, 1.0, true, false, false, true, false, true},  // not greater within the tolerance
        {0.75, 1.0, true, false, false, true, false, true},  // not less within the tolerance
        {0.5, 1.0, false, true, true, true, false, false},   //
        {1.0, 0.5, false, true, false, false, true, true},   //
        {1.0, 1.1, true, false, false, true, false, true},   // a < b numerically, yet not less
        {-3.0, -3.0, true, false, false, true, false, true}, //
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(CToler::Jednaki(c.a, c.b, tol), c.jednaki);
        EXPECT_EQ(CToler::Razliciti(c.a, c.b, tol), c.razliciti);
        EXPECT_EQ(CToler::Manji(c.a, c.b, tol), c.manji);
        EXPECT_EQ(CToler::ManjiJednak(c.a, c.b, tol), c.manjiJednak);
        EXPECT_EQ(CToler::Veci(c.a, c.b, tol), c.veci);
        EXPECT_EQ(CToler::VeciJednak(c.a, c.b, tol), c.veciJednak);
    }
}

TEST(Toler, ComparisonsWithNaNAreAllFalse)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CToler tol(0.25, 0.25, 0.25, nullptr);
    // Infinity minus infinity is NaN, so two equal infinities also fail every comparison.
    // Razliciti is false here too, and so can't be replaced by the negation of Jednaki.
    for (auto [a, b] : {std::pair{nan, 1.0}, std::pair{1.0, nan}, std::pair{inf, inf}})
    {
        EXPECT_FALSE(CToler::Jednaki(a, b, tol));
        EXPECT_FALSE(CToler::Razliciti(a, b, tol));
        EXPECT_FALSE(CToler::Manji(a, b, tol));
        EXPECT_FALSE(CToler::ManjiJednak(a, b, tol));
        EXPECT_FALSE(CToler::Veci(a, b, tol));
        EXPECT_FALSE(CToler::VeciJednak(a, b, tol));
    }
}

namespace
{
// A tolerance with a chain of two higher tolerances.
CToler MakeChain()
{
    // The higher levels come from new and no test deletes them: the tolerance that receives them
    // owns them. Nine different values let a swapped level or field show.
    return CToler(1e-2, 2e-2, 3e-2, new CToler(1e-3, 2e-3, 3e-3, new CToler(1e-4, 2e-4, 3e-4, nullptr)));
}

void ExpectChain(CToler const& tol)
{
    CToler const* h1 = tol.GetHigherTolerance();
    ASSERT_NE(h1, &tol);
    CToler const* h2 = h1->GetHigherTolerance();
    ASSERT_NE(h2, h1);
    EXPECT_EQ(h2->GetHigherTolerance(), h2);
    EXPECT_EQ(tol.GetTackaToler(), 1e-2);
    EXPECT_EQ(h1->GetVektorToler(), 2e-3);
    EXPECT_EQ(h2->GetMatToler(), 3e-4);
}
} // namespace

TEST(Toler, CopiesOwnAnIndependentChain)
{
    // On the heap so that it can be deleted before the copies are checked; a copy that shared its
    // levels would then read freed memory.
    CToler* source = new CToler(MakeChain());
    CToler copy(*source);
    CToler assigned;
    assigned = *source;
    EXPECT_NE(copy.GetHigherTolerance(), source->GetHigherTolerance());
    EXPECT_NE(assigned.GetHigherTolerance(), source->GetHigherTolerance());
    delete source;
    ExpectChain(copy);
    ExpectChain(assigned);

    // Assigning a tolerance without a higher one releases the chain.
    assigned = CToler(0.5, 0.5, 0.5, nullptr);
    EXPECT_EQ(assigned.GetHigherTolerance(), &assigned);
    EXPECT_EQ(assigned.GetTackaToler(), 0.5);
}

TEST(Toler, SelfAssignmentKeepsTheChain)
{
    CToler tol = MakeChain();
    CToler const* higher = tol.GetHigherTolerance();
    CToler& same = tol;
    // Releasing the old chain before copying would destroy the source as well. The pointer checked
    // next must not even change.
    tol = same;
    EXPECT_EQ(tol.GetHigherTolerance(), higher);
    ExpectChain(tol);
}

TEST(Toler, AssigningFromItsOwnHigherTolerance)
{
    CToler tol = MakeChain();
    // The source is part of the chain being replaced, so its values and its own higher level must
    // be taken before the old chain is released. The result has two levels: 1e-3, then 1e-4.
    tol = *tol.GetHigherTolerance();
    EXPECT_EQ(tol.GetTackaToler(), 1e-3);
    EXPECT_EQ(tol.GetVektorToler(), 2e-3);
    CToler const* h = tol.GetHigherTolerance();
    ASSERT_NE(h, &tol);
    EXPECT_EQ(h->GetTackaToler(), 1e-4);
    EXPECT_EQ(h->GetHigherTolerance(), h);
}

} // namespace TolerTests
