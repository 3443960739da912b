#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/PorodicaPlanova.h"
#include "report/cutting/tests/ProveraPlana.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Postupak4Tests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// A clock that answers the given seconds, one read after the other, the last one for ever after;
// citanja counts the reads.
CProracunPlanaSecenja::FSat SatPoRedu(std::vector<double> sekunde, std::shared_ptr<int> citanja)
{
    return [sekunde, citanja]
    {
        const double s = sekunde[std::min<size_t>((size_t)(*citanja)++, sekunde.size() - 1)];
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(s)));
    };
}

class Postupak4Test : public PostupakTest
{
};

TEST_F(Postupak4Test, APatternIsCutFromAnotherWhenItsPiecesCanBe)
{
    // One group per length, in ascending order.
    const std::vector<double> duzine = {1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CProracunPlanaSecenja p(12, 1);
    Dodaj(p, {{1.5, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}});
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    p.NapraviGrupe(grupe, tol);
    ASSERT_EQ((int)duzine.size(), grupe.GetSize());
    auto obrazac = [&](const std::vector<double>& komadi)
    {
        std::map<int, int> poGrupi;
        for (double d : komadi)
            ++poGrupi[(int)(std::find(duzine.begin(), duzine.end(), d) - duzine.begin())];
        CPopunjenaDuzina2 u;
        for (const auto& [g, n] : poGrupi)
            u.Dodaj(g, n);
        u.Saberi(grupe);
        return u;
    };
    const struct
    {
        std::vector<double> a, b;
        bool moze;
    } slucajevi[] = {
        // The first 5 is cut from the 10, the leftover 5 serves the second.
        {{5, 5}, {10}, true},
        // The 10 lies in a longer group than any piece of the other.
        {{10}, {5, 5}, false},
        {{5}, {5, 5}, true},
        {{3, 3}, {3, 3}, true},
        {{5, 5}, {9}, false},
        // As long, with fewer pieces: some piece would have to be made of two.
        {{7, 3}, {7, 1.5, 1.5}, false},
        // The 4 they share aside, a 4 is cut from the 8 and the 3 from its leftover.
        {{4, 4, 3}, {8, 4}, true},
        // Cut from the 6s, two 5s leave pieces of 1, too short for the 2.
        {{5, 5, 2}, {6, 6}, false},
        {{5, 5, 1.5}, {6, 6}, false},
        {{5, 4, 2}, {6, 6}, true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(::testing::PrintToString(s.a) + " from " + ::testing::PrintToString(s.b));
        EXPECT_EQ(s.moze, obrazac(s.a).MozeSeIsecIz(obrazac(s.b), grupe, tol));
    }
}

TEST_F(Postupak4Test, CoveringSetsStaySorted)
{
    CPopunjenaDuzina2 u;
    for (int m : {7, 2, 9, 2, 0})
        u.DodajUSkup(m);
    EXPECT_EQ((std::vector<int>{0, 2, 7, 9}),
              std::vector<int>(u.m_aNadredjene.begin(), u.m_aNadredjene.end()));
    EXPECT_TRUE(u.NadjiUSkupu(7));
    EXPECT_FALSE(u.NadjiUSkupu(8));
    CArray<int, int> nova;
    for (int m : {3, 0, 8, 1, 2, 5, 6, 4, 7, 9})
        nova.Add(m);
    u.Prenumerisi(nova);
    EXPECT_EQ((std::vector<int>{3, 4, 8, 9}),
              std::vector<int>(u.m_aNadredjene.begin(), u.m_aNadredjene.end()));
}

TEST_F(Postupak4Test, PlansOfSmallGroups)
{
    const struct
    {
        const char* ime;
        std::vector<SVrsta> vrste;
        std::string plan;
    } slucajevi[] = {
        {"whole bars", {{3, 4}}, "[3 3 3 3] x1"},
        {"the leftover on a bar of its own", {{6, 2}, {5, 2}}, "[6 6] x1 + [5 5] x1"},
        {"the bound is ignored", {{3, 8}}, "[3 3 3 3] x2"},
        // [10.61 1.39] is the only pattern; after it the three 10.61 left make one leftover of
        // 31.83, which fits no bar: no solution.
        {"a leftover longer than the stock is no bar", {{10.61, 4}, {1.39, 1}}, ""},
        {"nothing to place", {{2, 0}}, ""},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, s.vrste);
        const std::vector<int> kolicine = Kolicine(p);
        const int broj = p.Postupak4(1, tol);
        EXPECT_EQ(s.plan, Plan(p));
        EXPECT_EQ(BrojSipki(p), broj);
        if (broj)
        {
            EXPECT_TRUE(ProveriPlan(p, kolicine, false));
        }
    }
}

TEST_F(Postupak4Test, TheSearchEndsAtTheLowerBound)
{
    // The first solution of as many bars as the lower bound ends the search: the clock is read at
    // the start, for each pattern, when the search starts and at each step, one per bar here,
    // though the budget is 8 000 steps a bar.
    const struct
    {
        std::vector<SVrsta> vrste;
        std::string plan;
        int citanja;
    } slucajevi[] = {
        {{{3, 40}}, "[3 3 3 3] x10", 1 + 1 + 1 + 10},
        // Patterns [4 4 4], [4 4 3], [4 3 3] and [3 3 3 3], and other ways to four bars.
        {{{4, 6}, {3, 8}}, "[4 4 4] x2 + [3 3 3 3] x2", 1 + 4 + 1 + 4},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.plan);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, s.vrste);
        const auto citanja = std::make_shared<int>(0);
        p.m_sat = SatPoRedu({0}, citanja);
        const int broj = p.Postupak4(-1, tol);
        EXPECT_EQ(s.plan, Plan(p));
        EXPECT_EQ(BrojSipki(p), broj);
        EXPECT_EQ(s.citanja, *citanja);
    }
}

TEST_F(Postupak4Test, TimeLimitsInWholeSeconds)
{
    // 4 × 3 on 12: the clock is read at the start, before the one pattern is kept, when the
    // search starts and at its one step, which finds the solution. Patterns are made until more than 4 whole
    // seconds after the start, the search runs until more than 5 whole seconds after its own start.
    const struct
    {
        std::vector<double> sekunde;
        int broj;
    } slucajevi[] = {
        {{0, 4.999, 5, 10.999}, 1}, {{0, 5, 5, 5}, 0},  {{10, 14.5, 14.5, 14.5}, 1},
        {{0, 0, 0, 5.999}, 1},      {{0, 0, 0, 6}, 0},  {{0, 0, 3, 8.999}, 1},
        {{0, 0, 3, 9}, 0},          {{0, 4, 9, 14}, 1}, {{0, 4, 9, 15}, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(::testing::PrintToString(s.sekunde));
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, {{3, 4}});
        const auto citanja = std::make_shared<int>(0);
        p.m_sat = SatPoRedu(s.sekunde, citanja);
        EXPECT_EQ(s.broj, p.Postupak4(-1, tol));
        EXPECT_EQ(s.broj ? "[3 3 3 3] x1" : "", Plan(p));
    }
}

// The registry store is the test's own: the driver reads its two values there.
using Postupak4DriverTest = CTempFolderTest;

TEST_F(Postupak4DriverTest, OutOfTimeTheDriverKeepsTheEarlierPlan)
{
    // Group 218 of the family: 14 kinds, 42 pieces on stock 12, a lower bound of 14 bars that
    // only method 4 reaches; methods 1 to 3 need 15.
    const SPrimerPlana primer = PrimerPlana(218, 25, 5);
    ASSERT_EQ(42, primer.Komada());
    const struct
    {
        const char* ime;
        std::vector<double> sekunde;
        int sipki;
    } slucajevi[] = {
        {"in time", {0}, 14},
        {"past 4 s before any pattern", {0, 5}, 15},
        {"past 4 s after the first pattern", {0, 0, 5}, 15},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProracunPlanaSecenja p(primer.duzinaSipkeCm / 100.0, 1);
        for (const auto& [d, n] : primer.vrste)
            EXPECT_TRUE(p.DodajVrstu(CId(), -1, n, d / 100.0));
        p.PripremiRedosled();
        p.m_sat = SatPoRedu(s.sekunde, std::make_shared<int>(0));
        const std::vector<int> kolicine = Kolicine(p);
        OCArray<CId> predugacke;
        ASSERT_EQ(1, p.NapraviPlanSecenja(predugacke, tol));
        EXPECT_TRUE(ProveriPlan(p, kolicine, true));
        EXPECT_EQ(s.sipki, BrojSipki(p));
    }
}
} // namespace
} // namespace Postupak4Tests
