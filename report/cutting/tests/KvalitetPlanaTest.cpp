#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/PorodicaPlanova.h"
#include "report/cutting/tests/ProveraPlana.h"
#include "testkit/TempFolderTest.h"

#include <string>
#include <vector>

namespace KvalitetPlanaTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// The optimiser of a group of the family, in metres; its clock stands still, so that only the
// step budgets bound method 4 and the plan is the same on any machine.
void Napuni(CProracunPlanaSecenja& p, const SPrimerPlana& primer)
{
    for (const auto& [d, n] : primer.vrste)
        EXPECT_TRUE(p.DodajVrstu(CId(), -1, n, d / 100.0));
    p.PripremiRedosled();
    p.m_sat = SatKojiStoji();
}

// The registry store is the test's own: the driver reads its two values there.
using KvalitetPlanaTest = CTempFolderTest;

// Groups of the family: {number, sum of lengths in cm, pieces, fewest stock bars}. The fewest bars
// were found once by an exact search over the counts left (each bar a filling that holds the
// longest piece left and takes whatever else still fits), those of the first 48 checked by a
// second search that puts piece after piece into bars.
struct SReferent
{
    unsigned broj;
    long long zbirCm;
    int komada, najmanjeSipki;
};
// Up to 7 kinds of up to 6 pieces.
const SReferent kMali[] = {
    {0, 4176, 19, 4},    {1, 5295, 15, 9},    {2, 8953, 20, 7},    {3, 3226, 9, 3},     {4, 4688, 13, 10},
    {5, 1973, 4, 2},     {6, 4383, 5, 4},     {7, 3732, 11, 8},    {8, 6991, 9, 7},     {9, 8495, 25, 8},
    {10, 2462, 10, 5},   {11, 9825, 18, 8},   {12, 6848, 24, 6},   {13, 3675, 9, 7},    {14, 29202, 34, 29},
    {15, 7338, 19, 7},   {16, 3540, 18, 6},   {17, 9294, 15, 9},   {18, 8383, 16, 8},   {19, 8332, 22, 17},
    {20, 6032, 9, 5},    {21, 6849, 14, 7},   {22, 4859, 27, 9},   {23, 2473, 9, 2},    {24, 8727, 15, 8},
    {25, 4874, 26, 9},   {26, 17633, 23, 15}, {27, 7677, 12, 8},   {28, 4653, 17, 9},   {29, 15647, 25, 13},
    {30, 6389, 12, 6},   {31, 3474, 12, 7},   {32, 6746, 14, 5},   {33, 8763, 19, 8},   {34, 1929, 11, 4},
    {35, 15920, 29, 12}, {36, 6982, 10, 8},   {37, 5355, 19, 10},  {38, 13267, 18, 17}, {39, 7108, 14, 7},
    {40, 1966, 6, 4},    {41, 6200, 6, 6},    {42, 11488, 25, 11}, {43, 7118, 17, 14},  {44, 7328, 13, 7},
    {45, 5674, 16, 5},   {46, 5807, 22, 11},  {47, 6510, 25, 5},
};
// Up to 5 kinds of up to 15 pieces.
const SReferent kVeci[] = {
    {100, 10012, 26, 22}, {101, 11189, 34, 9},  {102, 31756, 50, 32}, {103, 2545, 8, 6},
    {104, 19525, 34, 17}, {105, 15000, 24, 16}, {106, 9665, 49, 17},  {107, 7562, 16, 6},
    {108, 15890, 22, 20}, {109, 5693, 11, 11},  {110, 15043, 38, 15}, {111, 13286, 22, 12},
    {112, 5727, 28, 11},  {113, 28638, 41, 30}, {114, 10764, 23, 10}, {115, 5592, 30, 10},
    {116, 11772, 26, 10}, {117, 8810, 31, 8},   {118, 7374, 32, 17},  {119, 10804, 14, 10},
    {120, 22976, 46, 20}, {121, 7160, 36, 13},  {122, 6289, 14, 5},   {123, 20982, 30, 19},
};

TEST_F(KvalitetPlanaTest, SmallGroupsGetTheFewestBars)
{
    for (const auto& [tabela, vrsta, komada] :
         {std::tuple{std::vector<SReferent>(std::begin(kMali), std::end(kMali)), 7, 6},
          {std::vector<SReferent>(std::begin(kVeci), std::end(kVeci)), 5, 15}})
        for (const SReferent& r : tabela)
        {
            const SPrimerPlana primer = PrimerPlana(r.broj, vrsta, komada);
            SCOPED_TRACE("group " + std::to_string(r.broj));
            // The family is the one the table was made for.
            ASSERT_EQ(r.zbirCm, primer.ZbirCm());
            ASSERT_EQ(r.komada, primer.Komada());
            CProracunPlanaSecenja p(primer.duzinaSipkeCm / 100.0, 1);
            Napuni(p, primer);
            const std::vector<int> kolicine = Kolicine(p);
            OCArray<CId> predugacke;
            ASSERT_EQ(1, p.NapraviPlanSecenja(predugacke, tol));
            EXPECT_TRUE(ProveriPlan(p, kolicine, true));
            EXPECT_EQ(r.najmanjeSipki, BrojSipki(p)) << Plan(p);
        }
}
TEST_F(KvalitetPlanaTest, NoPlanBelowTheBoundNorAboveMethodOne)
{
    // Up to 30 kinds of up to 40 pieces: the driver uses no more bars than method 1 alone, and no
    // fewer than the sum of the lengths over the stock length, rounded up.
    for (unsigned broj = 300; broj < 360; ++broj)
    {
        const SPrimerPlana primer = PrimerPlana(broj, 30, 40);
        SCOPED_TRACE("group " + std::to_string(broj));
        CProracunPlanaSecenja prvi(primer.duzinaSipkeCm / 100.0, 1), p(primer.duzinaSipkeCm / 100.0, 1);
        Napuni(prvi, primer);
        Napuni(p, primer);
        const int postupak1 = prvi.Postupak1(-1, tol);
        const std::vector<int> kolicine = Kolicine(p);
        OCArray<CId> predugacke;
        ASSERT_EQ(1, p.NapraviPlanSecenja(predugacke, tol));
        EXPECT_TRUE(ProveriPlan(p, kolicine, true));
        const long long granica = (primer.ZbirCm() + primer.duzinaSipkeCm - 1) / primer.duzinaSipkeCm;
        EXPECT_LE(granica, BrojSipki(p));
        EXPECT_GE(postupak1, BrojSipki(p));
    }
}
} // namespace
} // namespace KvalitetPlanaTests
