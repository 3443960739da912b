/*
 * Checks the grouping of piece lengths that comes before cutting patterns are searched, and the
 * way back from groups to pieces. Kinds within the tolerance of one length form a set, and sets of
 * similar length form a group that stands for its longest set. The first tests run NapraviGrupe on
 * chosen or random lengths and pass the result to Ispravne, which checks the rules common to all
 * groupings. The later ones take pieces out of a group, count repetitions of a bar of groups and
 * turn such bars into bars of kinds. These last steps lower the stored piece counts, so the order
 * of calls matters. The number of ranges is static state shared by all calculations, which the
 * fixture restores.
 */
#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/ProveraPlana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace GrupeKomadaTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;
// The tests use half of this for lengths that must count as equal and twice this for a length that
// must not.
const double t = tol.GetTackaToler();

// The range count for one test; the process-wide value comes back after it.
class GrupeKomadaTest : public ::testing::Test
{
protected:
    void SetUp() override { m_sacuvan = CProracunPlanaSecenja::gm_nBrojOpsega; }
    void TearDown() override { CProracunPlanaSecenja::gm_nBrojOpsega = m_sacuvan; }

    // Kinds of the given lengths (and counts, 1 by default) on stock 12.
    static void Dodaj(CProracunPlanaSecenja& p, const std::vector<double>& duzine,
                      const std::vector<int>& komada = {})
    {
        // A kind longer than the stock is accepted here too, such as 13 on stock 12; it is the
        // grouping that leaves it out.
        for (size_t i = 0; i < duzine.size(); ++i)
            EXPECT_TRUE(p.DodajVrstu(CId(), -1, i < komada.size() ? komada[i] : 1, duzine[i]));
        // Called once the last kind is in, because the groups are built from the prepared
        // calculation.
        p.PripremiRedosled();
    }

    // The group that holds kind k; -1 when none does.
    static int Grupa(const OCArray<CSkupPodatPozSlicneDuzine>& grupe, int k)
    {
        for (int g = 0; g < grupe.GetSize(); ++g)
            for (const CSkupPodatPozIsteDuzine& s : grupe[g].m_aSkupovi)
                for (int i : s.m_aKomadiSkupa)
                    if (i == k) return g;
        return -1;
    }

    // Every kind up to the stock length in exactly one group, none empty, by ascending length,
    // each standing for its longest set with the counts and flags of its kinds.
    static ::testing::AssertionResult Ispravne(const CProracunPlanaSecenja& p,
                                               const OCArray<CSkupPodatPozSlicneDuzine>& grupe)
    {
        std::ostringstream greska;
        // Counts how often a kind turns up in the groups, so that both a lost and a doubled kind
        // are found at the end.
        std::vector<int> puta(p.m_aKomadi.GetSize(), 0);
        for (int g = 0; g < grupe.GetSize(); ++g)
        {
            const CSkupPodatPozSlicneDuzine& grupa = grupe[g];
            // Without a set there is no longest length to read, so the remaining checks are
            // skipped for this group.
            if (!grupa.m_aSkupovi.GetSize())
            {
                greska << "group " << g << " empty; ";
                continue;
            }
            // Compared exactly, without tolerance: the group must carry the very value of its
            // first set.
            if (grupa.m_dDuzina != grupa.m_aSkupovi[0].m_dDuzina)
                greska << "group " << g << " not its longest; ";
            // Equal lengths in neighbouring groups pass; only a descent is an error.
            if (g && grupe[g - 1].m_dDuzina > grupa.m_dDuzina) greska << "group " << g << " out of order; ";
            int komada = 0, dugacak = 0;
            for (int s = 0; s < grupa.m_aSkupovi.GetSize(); ++s)
            {
                const CSkupPodatPozIsteDuzine& skup = grupa.m_aSkupovi[s];
                // Neighbouring sets must differ by more than the tolerance, otherwise they should
                // have been one set.
                if (s && !CToler::Veci(grupa.m_aSkupovi[s - 1].m_dDuzina, skup.m_dDuzina, tol))
                    greska << "group " << g << " set " << s << " out of order; ";
                for (int k : skup.m_aKomadiSkupa)
                {
                    ++puta[k];
                    komada += p.m_aKomadi[k].m_nKomada;
                    dugacak |= p.m_aKomadi[k].m_bDugacak;
                    if (!CToler::Jednaki(p.m_aKomadi[k].m_dDuzina, skup.m_dDuzina, tol))
                        greska << "kind " << k << " in a set of another length; ";
                }
            }
            if (komada != grupa.m_nKomada || dugacak != grupa.m_bDugacak)
                greska << "group " << g << " miscounted; ";
        }
        // The bound includes the tolerance: on stock 12 a kind of 12 + t / 2 must be in one group,
        // a kind of 12 + 2t in none.
        for (int k = 0; k < (int)puta.size(); ++k)
            if (puta[k] != (CToler::ManjiJednak(p.m_aKomadi[k].m_dDuzina, p.m_dDuzinaSipke, tol) ? 1 : 0))
                greska << "kind " << k << " in " << puta[k] << " groups; ";
        if (greska.str().empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << greska.str();
    }

private:
    int m_sacuvan = 0;
};

TEST_F(GrupeKomadaTest, LengthsFallIntoTheRangesOfTheThirds)
{
    // 30 ranges to the ninth, stock 12: widths 4/120, 4/90 and 4/60. More lengths than ranges,
    // so the groups keep the lower bounds of their ranges.
    CProracunPlanaSecenja::gm_nBrojOpsega = 270;
    // The range count is split 4 : 3 : 2 over the thirds of the stock, here 120 + 90 + 60 = 270,
    // so the ranges are finest for short pieces.
    const double w1 = 4.0 / 120, w2 = 4.0 / 90, w3 = 4.0 / 60;
    // A range excludes its lower bound and includes its upper one: 8 belongs to the range that
    // starts at 4 + 89 × w2, and 8.01 to the one that starts at 8. A length within the tolerance
    // above a bound still belongs below it, as 4 + t / 2 shows.
    const struct
    {
        double duzina;
        double donja; // -1: in no group
    } probe[] = {
        {4, 119 * w1},        {4 + t / 2, 119 * w1},
        {4.001, 4},           {0.01, 0},
        {t / 2 + 2 * w1, w1}, {1.5 * w1, w1},
        {8, 4 + 89 * w2},     {8.01, 8},
        {12, 8 + 59 * w3},    {12 + t / 2, 8 + 59 * w3},
        {12 + 2 * t, -1},     {13, -1},
    };
    std::vector<double> duzine;
    // The first third gets 100 of these lengths for its 120 ranges, so some ranges stay empty. The
    // 270 groups are reached by splitting groups elsewhere, and both parts of a split keep the
    // lower bound of their range.
    for (int i = 1; i <= 300; ++i)
        duzine.push_back(0.04 * i - 0.013);
    for (const auto& s : probe)
        duzine.push_back(s.duzina);
    CProracunPlanaSecenja p(12, 1);
    Dodaj(p, duzine);
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    p.NapraviGrupe(grupe, tol);
    EXPECT_TRUE(Ispravne(p, grupe));
    EXPECT_EQ(270, grupe.GetSize());
    for (size_t i = 0; i < std::size(probe); ++i)
    {
        SCOPED_TRACE(probe[i].duzina);
        // The probes were added after the 300 filling lengths, so probe i is kind 300 + i.
        const int g = Grupa(grupe, 300 + (int)i);
        if (probe[i].donja < 0)
            EXPECT_EQ(-1, g);
        else
        {
            ASSERT_GE(g, 0);
            EXPECT_NEAR(probe[i].donja, grupe[g].m_dDonjaGranica, 1e-12);
        }
    }
}

TEST_F(GrupeKomadaTest, FewLengthsEachMakeAGroup)
{
    CProracunPlanaSecenja::gm_nBrojOpsega = 90;
    CProracunPlanaSecenja p(12, 1);
    // 3 and 3 + t / 2 form one set of 3 + 4 = 7 pieces, which leaves four sets for 90 ranges. With
    // so few sets, a group's lower bound is its own length and not that of a range.
    Dodaj(p, {7, 3.02, 3, 3 + t / 2, 12}, {1, 2, 3, 4, 5});
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    p.NapraviGrupe(grupe, tol);
    EXPECT_TRUE(Ispravne(p, grupe));
    ASSERT_EQ(4, grupe.GetSize());
    const struct
    {
        double duzina;
        int komada, dugacak;
        std::vector<int> vrste;
    } ocekivane[] = {{3, 7, 0, {2, 3}}, {3.02, 2, 0, {1}}, {7, 1, 1, {0}}, {12, 5, 1, {4}}};
    for (int g = 0; g < 4; ++g)
    {
        SCOPED_TRACE(g);
        // Exact equality: the set of kinds 2 and 3 keeps the length 3 and does not move to 3 + t /
        // 2.
        EXPECT_EQ(ocekivane[g].duzina, grupe[g].m_dDuzina);
        EXPECT_EQ(ocekivane[g].duzina, grupe[g].m_dDonjaGranica);
        EXPECT_EQ(ocekivane[g].komada, grupe[g].m_nKomada);
        EXPECT_EQ(ocekivane[g].dugacak, grupe[g].m_bDugacak);
        ASSERT_EQ(1, grupe[g].m_aSkupovi.GetSize());
        const CArray<int, int>& vrste = grupe[g].m_aSkupovi[0].m_aKomadiSkupa;
        EXPECT_EQ(ocekivane[g].vrste, std::vector<int>(vrste.begin(), vrste.end()));
    }
}

TEST_F(GrupeKomadaTest, MoreLengthsThanRangesFillEveryRange)
{
    // The fixed seed gives the same sequence of random numbers on every run, so a failure can be
    // repeated.
    std::mt19937 slucajni(7);
    std::uniform_real_distribution<double> duzina(0.2, 11.8);
    std::uniform_int_distribution<int> komada(1, 20);
    for (int v : {10, 30, 45})
    {
        SCOPED_TRACE(v);
        CProracunPlanaSecenja::gm_nBrojOpsega = 9 * v;
        std::vector<double> duzine;
        std::vector<int> brojevi;
        for (int i = 0; i < 1000; ++i)
        {
            // Rounding to hundredths makes some of the lengths coincide, so sets of several kinds
            // occur as well.
            duzine.push_back(std::round(duzina(slucajni) * 100) / 100);
            brojevi.push_back(komada(slucajni));
        }
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, duzine, brojevi);
        OCArray<CSkupPodatPozSlicneDuzine> grupe;
        p.NapraviGrupe(grupe, tol);
        EXPECT_TRUE(Ispravne(p, grupe));
        // No length is below 0.2, so the first range, at most 0.1 wide, is empty in all three
        // cases. The full number of groups therefore depends on splitting groups that hold more
        // than one set.
        EXPECT_EQ(9 * v, grupe.GetSize());
    }
}

TEST_F(GrupeKomadaTest, TheFreePlaceSplitsTheGroupOfTheLargestGain)
{
    // 90 ranges: block 3 has 20 ranges of width 0.2 from 8. Every range holds a length but the
    // last one, two ranges hold two: one free place for 91 sets. The gain of a split is the
    // difference of the lengths times the pieces of the shorter set: (8.15 - 8.05) × a against
    // (8.35 - 8.30) × b.
    CProracunPlanaSecenja::gm_nBrojOpsega = 90;
    // The gains are 0.1 against 0.05, 0.1 against 0.15, and 0.4 against 0.35, so the first, second
    // and first group is split. The last case shows that the piece count alone does not decide.
    for (const auto& [a, b, deliSeA] : {std::tuple{1, 1, true}, {1, 3, false}, {4, 7, true}})
    {
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
        std::vector<double> duzine;
        std::vector<int> komada;
        // One length in the middle of each range: 40 ranges of 0.1, then 30 of 4 / 30, then 19 of
        // the 20 ranges of 0.2. The range from 11.8 to 12 stays empty.
        for (int i = 0; i < 40; ++i)
            duzine.push_back(0.05 + 0.1 * i);
        for (int i = 0; i < 30; ++i)
            duzine.push_back(4 + 4.0 / 30 * (i + 0.5));
        for (int i = 0; i < 19; ++i)
            duzine.push_back(8.1 + 0.2 * i);
        komada.assign(duzine.size(), 1);
        // Kinds 70 and 71 are the first two of the last third. They stay in their ranges, 8 to 8.2
        // and 8.2 to 8.4, and are joined there by kinds 89 and 90 added below.
        duzine[70] = 8.15;
        duzine[71] = 8.35;
        duzine.push_back(8.05);
        komada.push_back(a);
        duzine.push_back(8.30);
        komada.push_back(b);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, duzine, komada);
        OCArray<CSkupPodatPozSlicneDuzine> grupe;
        p.NapraviGrupe(grupe, tol);
        EXPECT_TRUE(Ispravne(p, grupe));
        ASSERT_EQ(90, grupe.GetSize());
        const int ga = Grupa(grupe, 89), gb = Grupa(grupe, 90);
        // The shorter kind of the split group is left alone in its group, while the other group
        // still holds both of its sets.
        EXPECT_EQ(deliSeA ? 1 : 2, grupe[ga].m_aSkupovi.GetSize());
        EXPECT_EQ(deliSeA ? 2 : 1, grupe[gb].m_aSkupovi.GetSize());
        // The tail of the split group before its head.
        const int deljena = deliSeA ? ga : gb;
        EXPECT_EQ(Grupa(grupe, deliSeA ? 70 : 71), deljena + 1);
        // Exact equality holds because both parts take over the bound of the range they came from.
        EXPECT_EQ(grupe[deljena].m_dDonjaGranica, grupe[deljena + 1].m_dDonjaGranica);
    }
}

TEST_F(GrupeKomadaTest, SetsOfOneGroupByDescendingLength)
{
    CSkupPodatPozSlicneDuzine g;
    // The lengths come in no order, so a new set has to find its place among the existing ones:
    // 4.5 goes between 5 and 4. Kinds 2 and 6 open no set but join those of kinds 0 and 1.
    for (const auto& [k, d] :
         {std::pair{0, 5.0}, {1, 4.0}, {2, 5.0 + t / 2}, {3, 6.0}, {4, 4.5}, {5, 3.0}, {6, 4.0}})
        g.DodajKomad(k, d, tol);
    std::string opis;
    for (const CSkupPodatPozIsteDuzine& s : g.m_aSkupovi)
    {
        opis += std::to_string((int)(s.m_dDuzina * 10)) + ":";
        for (int k : s.m_aKomadiSkupa)
            opis += std::to_string(k);
        opis += " ";
    }
    EXPECT_EQ("60:3 50:02 45:4 40:16 30:5 ", opis);
}

TEST_F(GrupeKomadaTest, PiecesTakenFromAGroupLongestFirst)
{
    // The pieces are 2, 4 and 5 of three kinds. For c = 3 both pieces of kind 0 go first, then one
    // of kind 1, leaving 0, 3 and 5. Asking for 12 gives just the 11 there are, and asking for 0
    // gives an empty list.
    const struct
    {
        int c;
        std::vector<int> indeksi;
        int ostaloPrve, ostaloDruge, ostaloTrece;
    } slucajevi[] = {
        {3, {0, 0, 1}, 0, 3, 5},
        {2, {0, 0}, 0, 4, 5},
        {1, {0}, 1, 4, 5},
        {6, {0, 0, 1, 1, 1, 1}, 0, 0, 5},
        {9, {0, 0, 1, 1, 1, 1, 2, 2, 2}, 0, 0, 2},
        {12, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2}, 0, 0, 0},
        {0, {}, 2, 4, 5},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.c);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, {5, 4.95, 4.95}, {2, 4, 5});
        CSkupPodatPozSlicneDuzine g;
        for (int k = 0; k < 3; ++k)
            g.DodajKomad(k, p.m_aKomadi[k].m_dDuzina, tol);
        CArray<int, int> indeksi;
        CArray<double, double> duzine;
        // A leftover entry that must be gone after the call: the results replace the array's
        // contents and are not appended.
        indeksi.Add(7);
        g.UzmiKomade(s.c, indeksi, duzine, p.m_aKomadi);
        EXPECT_EQ(s.indeksi, std::vector<int>(indeksi.begin(), indeksi.end()));
        ASSERT_EQ(indeksi.GetSize(), duzine.GetSize());
        for (int i = 0; i < indeksi.GetSize(); ++i)
            EXPECT_EQ(p.m_aKomadi[indeksi[i]].m_dDuzina, duzine[i]);
        // Taking pieces lowers the counts in the calculation's own list of kinds, which is how a
        // later call knows what is left.
        EXPECT_EQ(s.ostaloPrve, p.m_aKomadi[0].m_nKomada);
        EXPECT_EQ(s.ostaloDruge, p.m_aKomadi[1].m_nKomada);
        EXPECT_EQ(s.ostaloTrece, p.m_aKomadi[2].m_nKomada);
    }
}

TEST_F(GrupeKomadaTest, RepetitionsOfABarOfGroups)
{
    // The bar holds group 0 twice and group 2 once: the counts give r more bars, r in all.
    const struct
    {
        // The result is the smallest whole quotient of pieces by uses: 4 / 2 = 2 and 3 / 1 = 3
        // give 2 bars, leaving 0 and 1. If one group on the bar runs short the result is 0 and no
        // count changes, as with 1 and 9.
        int prva, treca, r, ostaloPrve, ostaloTrece;
    } slucajevi[] = {{4, 3, 2, 0, 1}, {5, 2, 2, 1, 0}, {2, 9, 1, 0, 8}, {1, 9, 0, 1, 9}, {6, 0, 0, 6, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.prva * 100 + s.treca);
        CProracunPlanaSecenja p(12, 1);
        OCArray<CSkupPodatPozSlicneDuzine> grupe;
        // Only the counts are filled in; the groups have no sets, so the result must come from the
        // counts alone.
        grupe.SetSize(3);
        grupe[0].m_nKomada = s.prva;
        grupe[1].m_nKomada = 5;
        grupe[2].m_nKomada = s.treca;
        CPopunjenaDuzina bar;
        bar.Dodaj(2, 0);
        bar.Dodaj(0, 4);
        bar.Dodaj(0, 7);
        EXPECT_EQ(s.r, p.BrojPonavljanjaGrupa(bar, grupe));
        EXPECT_EQ(s.ostaloPrve, grupe[0].m_nKomada);
        // A group that is not on the bar neither limits the repetitions nor loses pieces.
        EXPECT_EQ(5, grupe[1].m_nKomada);
        EXPECT_EQ(s.ostaloTrece, grupe[2].m_nKomada);
    }
}

TEST_F(GrupeKomadaTest, BarsOfGroupsBecomeBarsOfPieces)
{
    // Kinds 0 and 1 share the length 4 and so a set; the group bar [4 4 3] cut 3 times takes
    // kind 0 twice and kind 1 four times. Equal bars in a row are merged.
    CProracunPlanaSecenja::gm_nBrojOpsega = 90;
    CProracunPlanaSecenja p(12, 1);
    Dodaj(p, {4, 4, 3, 2}, {2, 4, 3, 2});
    // Read before the conversion, which uses up the counts that the final check needs.
    const std::vector<int> kolicine = Kolicine(p);
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    p.NapraviGrupe(grupe, tol);
    ASSERT_EQ(3, grupe.GetSize());
    CPopunjenaDuzina bar;
    // The groups stand by ascending length, so index 2 is length 4, index 1 is 3 and index 0 is 2.
    // The second argument is the place along the bar where the piece starts.
    bar.Dodaj(2, 0);
    bar.Dodaj(2, 4);
    bar.Dodaj(1, 8);
    // The patterns and their bar counts are parallel arrays, so an entry is added to both.
    p.m_aPopune.Add(bar);
    p.m_aBrojSipki.Add(3);
    CPopunjenaDuzina dvojke;
    dvojke.Dodaj(0, 0);
    dvojke.Dodaj(0, 2);
    p.m_aPopune.Add(dvojke);
    p.m_aBrojSipki.Add(1);
    p.PretvoriGrupeUKomade(grupe);
    // The six pieces of length 4 are used as 0 0 1 1 1 1, filling the first place of the three
    // bars and then the second. That gives kinds 0 1 2 twice and 1 1 2 once, which are not merged
    // although their lengths are equal.
    EXPECT_EQ("[4 4 3] x2 + [4 4 3] x1 + [2 2] x1", Plan(p));
    ASSERT_EQ(3, p.m_aPopune.GetSize());
    EXPECT_EQ((std::vector<int>{0, 1, 2}),
              std::vector<int>(p.m_aPopune[0].m_aIndeksi.begin(), p.m_aPopune[0].m_aIndeksi.end()));
    EXPECT_EQ((std::vector<int>{1, 1, 2}),
              std::vector<int>(p.m_aPopune[1].m_aIndeksi.begin(), p.m_aPopune[1].m_aIndeksi.end()));
    EXPECT_TRUE(ProveriPlan(p, kolicine, false));
}
} // namespace
} // namespace GrupeKomadaTests
