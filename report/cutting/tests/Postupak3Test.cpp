#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/ProveraPlana.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace Postupak3Tests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

class Postupak3Test : public PostupakTest
{
};

TEST_F(Postupak3Test, BestBarOverTheGroupsRepeated)
{
    // Stock 12; fewer lengths than ranges, so each length is its own group.
    const struct
    {
        const char* ime;
        std::vector<SVrsta> vrste;
        std::string plan;
    } slucajevi[] = {
        // 5 + 5 leaves 2; 5 + 3.5 + 3.5 leaves nothing and ends the search.
        {"no rest ends the search", {{5, 2}, {3.5, 2}}, "[5 3.5 3.5] x1 + [5] x1"},
        // [6 6] has fewer pieces and no rest either, but comes after.
        {"the first without rest", {{7.5, 1}, {6, 2}, {1.5, 3}}, "[7.5 1.5 1.5 1.5] x1 + [6 6] x1"},
        // 2 × 6 would leave nothing, but while 7 has pieces every bar takes one.
        {"a long piece on every bar", {{7, 3}, {2, 6}}, "[7 2 2] x3"},
        {"long pieces side by side", {{6, 2}, {7, 2}, {2, 4}}, "[6 6] x1 + [7 2 2] x2"},
        // [5 5 0.85 0.85] comes first and leaves 0.3 as [3.9 3.9 3.9] does with fewer pieces.
        {"of equal rests the fewer pieces",
         {{5, 2}, {3.9, 3}, {0.85, 2}},
         "[3.9 3.9 3.9] x1 + [5 5 0.85 0.85] x1"},
        {"cut as often as the groups allow", {{2.5, 10}}, "[2.5 2.5 2.5 2.5] x2 + [2.5 2.5] x1"},
        {"a piece of the stock length", {{12, 2}, {1, 1}}, "[12] x2 + [1] x1"},
        {"nothing to place", {{2, 0}}, ""},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, s.vrste);
        const std::vector<int> kolicine = Kolicine(p);
        const int broj = p.Postupak3(-1, tol);
        EXPECT_EQ(s.plan, Plan(p));
        EXPECT_EQ(BrojSipki(p), broj);
        EXPECT_TRUE(ProveriPlan(p, kolicine, false));
    }
}

TEST_F(Postupak3Test, StopsAtItsBoundWithTheBarsOfGroups)
{
    // Kind 0 (3 × 8) is group 1, kind 1 (2 × 1) group 0: [3 3 3 3] is cut twice, then [2].
    const struct
    {
        int granica, broj;
        bool gotov;
    } slucajevi[] = {{-1, 3, true}, {0, 3, true}, {1, 2, false}, {2, 2, false}, {3, 3, false}, {4, 3, true}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.granica);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, {{3, 8}, {2, 1}});
        const std::vector<int> kolicine = Kolicine(p);
        EXPECT_EQ(s.broj, p.Postupak3(s.granica, tol));
        if (s.gotov)
        {
            EXPECT_EQ("[3 3 3 3] x2 + [2] x1", Plan(p));
            EXPECT_TRUE(ProveriPlan(p, kolicine, false));
            continue;
        }
        ASSERT_LE(1, p.m_aPopune.GetSize());
        EXPECT_EQ((std::vector<int>{1, 1, 1, 1}),
                  std::vector<int>(p.m_aPopune[0].m_aIndeksi.begin(), p.m_aPopune[0].m_aIndeksi.end()));
        EXPECT_EQ(2, p.m_aBrojSipki[0]);
    }
}

TEST_F(Postupak3Test, MethodsOverGroupsRefuseKindsThatFitNoGroup)
{
    // Such kinds never come through DodajVrstu; put in directly they would divide by zero or lose
    // their pieces. A kind with no pieces left does not matter.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [duzina, komada, odbijeno] : {std::tuple{0.0, 2, true},
                                                   {-1.0, 2, true},
                                                   {nan, 2, true},
                                                   {12.01, 2, true},
                                                   {0.0, 0, false},
                                                   {12.0, 1, false}})
    {
        SCOPED_TRACE(std::to_string(duzina) + " x" + std::to_string(komada));
        for (int postupak : {3, 4})
        {
            CProracunPlanaSecenja p(12, 1);
            Dodaj(p, {{5, 2}});
            CPodaciPozSipkeZaPlanSecenja losa;
            losa.m_nKomada = komada;
            losa.m_dDuzina = duzina;
            p.m_aKomadi.Add(losa);
            const int broj = postupak == 3 ? p.Postupak3(-1, tol) : p.Postupak4(-1, tol);
            EXPECT_EQ(odbijeno, broj == 0) << "method " << postupak;
            if (odbijeno)
            {
                EXPECT_EQ(0, p.m_aPopune.GetSize()) << "method " << postupak;
            }
        }
    }
}
} // namespace
} // namespace Postupak3Tests
