#include "report/cutting/ProracunPlanaSecenja.h"
#include "report/cutting/tests/ProveraPlana.h"
#include "coresvc/RegistryNames.h"
#include "testkit/TempFolderTest.h"
#include "host/DbDatabase.h"

#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ProracunPlanaSecenjaTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;
const double t = tol.GetTackaToler();
const CString kReport = gstrProductKey + L"\\Report";

// Ids of objects of a drawing that need not exist: the plan only hands them back.
CId Id(int n)
{
    static AcDbDatabase db;
    AcDbObjectId id;
    db.getAcDbObjectId(id, true, AcDbHandle(1000 + n));
    return CId(id);
}

struct SVrsta
{
    double duzina;
    int komada;
};

// The kinds on stock L, position i + 1 for kind i, ordered and ready for the driver.
void Dodaj(CProracunPlanaSecenja& p, const std::vector<SVrsta>& vrste)
{
    for (size_t i = 0; i < vrste.size(); ++i)
        EXPECT_TRUE(p.DodajVrstu(Id((int)i + 1), -1, vrste[i].komada, vrste[i].duzina));
    p.PripremiRedosled();
}

// The registry store is the test's own: the driver reads its two values there.
class ProracunPlanaSecenjaTest : public CTempFolderTest
{
protected:
    // The plan of the driver, checked; "refused" when it made none.
    static std::string Napravi(CProracunPlanaSecenja& p)
    {
        const std::vector<int> kolicine = Kolicine(p);
        OCArray<CId> predugacke;
        if (!p.NapraviPlanSecenja(predugacke, tol)) return "refused";
        EXPECT_EQ(0, predugacke.GetSize());
        EXPECT_TRUE(ProveriPlan(p, kolicine, true));
        return Plan(p);
    }
};

TEST_F(ProracunPlanaSecenjaTest, DriverPlansOfSmallGroups)
{
    const struct
    {
        const char* ime;
        std::vector<SVrsta> vrste;
        std::string plan;
    } slucajevi[] = {
        {"four to a bar, repeated", {{2.5, 10}}, "[2.5 2.5 2.5 2.5] x2 + [2.5 2.5] x1"},
        {"longest first", {{7, 1}, {5, 1}, {4, 1}}, "[7 5] x1 + [4] x1"},
        // Method 2 gives as many bars: method 1's plan stays.
        {"equal counts keep the first plan", {{6, 1}, {5, 1}, {3, 2}}, "[6 5] x1 + [3 3] x1"},
        // Method 1 needs 3 bars, the improvement of method 2 only 2.
        {"fewer bars are taken", {{5, 2}, {4, 2}, {3, 2}}, "[5 4 3] x2"},
        {"a piece of the stock length", {{12, 2}, {1, 1}}, "[12] x2 + [1] x1"},
        {"within the tolerance of the stock length", {{12 + t / 2, 1}}, "[12] x1"},
        // Long pieces (twice at least the stock) start the bars, the short ones fill them.
        {"long pieces first", {{1, 6}, {6.5, 2}}, "[6.5 1 1 1 1 1] x1 + [6.5 1] x1"},
        {"equal lengths by kind", {{3, 1}, {4, 1}, {3, 3}}, "[4 3 3] x1 + [3 3] x1"},
        {"nothing to place", {{2, 0}}, ""},
        {"no kinds", {}, ""},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, s.vrste);
        EXPECT_EQ(s.plan, Napravi(p));
    }
}

TEST_F(ProracunPlanaSecenjaTest, PiecesLongerThanTheStockAreRefusedWithTheirPositions)
{
    CProracunPlanaSecenja p(12, 1);
    Dodaj(p, {{3, 2}, {12 + 2 * t, 1}, {4, 1}, {13, 0}, {20, 3}});
    OCArray<CId> predugacke;
    predugacke.Add(Id(99));
    EXPECT_EQ(0, p.NapraviPlanSecenja(predugacke, tol));
    // A kind with nothing left to place is no reason to refuse.
    ASSERT_EQ(2, predugacke.GetSize());
    EXPECT_EQ(Id(2), predugacke[0]);
    EXPECT_EQ(Id(5), predugacke[1]);
    EXPECT_EQ(0, p.m_aPopune.GetSize());
    EXPECT_EQ(0, p.m_aBrojSipki.GetSize());
}

TEST_F(ProracunPlanaSecenjaTest, KindsWithoutLengthOrWithNegativeCountsAreLeftOut)
{
    CProracunPlanaSecenja p(12, 1);
    EXPECT_FALSE(p.DodajVrstu(Id(1), -1, 5, 0));
    EXPECT_FALSE(p.DodajVrstu(Id(2), -1, 5, -1));
    EXPECT_FALSE(p.DodajVrstu(Id(3), -1, 5, t / 2));
    EXPECT_FALSE(p.DodajVrstu(Id(4), -1, 5, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(p.DodajVrstu(Id(5), -1, 5, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(p.DodajVrstu(Id(6), -1, -1, 2));
    EXPECT_TRUE(p.DodajVrstu(Id(7), 2, 3, 4));
    ASSERT_EQ(1, p.m_aKomadi.GetSize());
    const CPodaciPozSipkeZaPlanSecenja& k = p.m_aKomadi[0];
    EXPECT_EQ(Id(7), k.m_idPozicije);
    EXPECT_EQ(2, k.m_nIndeksSipke);
    EXPECT_EQ(3, k.m_nKomada);
    EXPECT_EQ(4, k.m_dDuzina);
    p.PripremiRedosled();
    EXPECT_EQ("[4 4 4] x1", Napravi(p));
}

TEST_F(ProracunPlanaSecenjaTest, MethodsOneAndTwoApart)
{
    const struct
    {
        const char* ime;
        std::vector<SVrsta> vrste;
        std::string postupak1, postupak2;
    } slucajevi[] = {
        {"a bar without rest is not improved",
         {{7, 1}, {5, 1}, {4, 1}},
         "[7 5] x1 + [4] x1",
         "[7 5] x1 + [4] x1"},
        {"5 replaced by 3 and refilled",
         {{6, 1}, {5, 1}, {3, 2}},
         "[6 5] x1 + [3 3] x1",
         "[6 3 3] x1 + [5] x1"},
        {"improved bar repeated", {{5, 2}, {4, 2}, {3, 2}}, "[5 5] x1 + [4 4 3] x1 + [3] x1", "[4 5 3] x2"},
        // 7 is long: replaced by a 4 the bar would be [4 4 4] without rest, but a short piece
        // never takes the place of a long one.
        {"a long piece only by a long one", {{7, 1}, {4, 3}}, "[7 4] x1 + [4 4] x1", "[7 4] x1 + [4 4] x1"},
        {"one kind",
         {{2.5, 10}},
         "[2.5 2.5 2.5 2.5] x2 + [2.5 2.5] x1",
         "[2.5 2.5 2.5 2.5] x2 + [2.5 2.5] x1"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        for (int postupak : {1, 2})
        {
            CProracunPlanaSecenja p(12, 1);
            Dodaj(p, s.vrste);
            const std::vector<int> kolicine = Kolicine(p);
            const int broj = postupak == 1 ? p.Postupak1(-1, tol) : p.Postupak2(0, tol);
            EXPECT_EQ(postupak == 1 ? s.postupak1 : s.postupak2, Plan(p)) << "method " << postupak;
            EXPECT_EQ(BrojSipki(p), broj);
            EXPECT_TRUE(ProveriPlan(p, kolicine, false));
        }
    }
}

TEST_F(ProracunPlanaSecenjaTest, MethodsStopAtTheirBound)
{
    for (int postupak : {1, 2})
    {
        SCOPED_TRACE(postupak);
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, {{7, 3}, {5, 3}, {4, 3}});
        auto pokreni = [&](int granica)
        { return postupak == 1 ? p.Postupak1(granica, tol) : p.Postupak2(granica, tol); };
        const CArray<int, int> kolicine = [&]
        {
            CArray<int, int> k;
            p.SacuvajKolicine(k);
            return k;
        }();
        // Without a bound: [7 5] x3, [4 4 4] x1.
        EXPECT_EQ(4, pokreni(-1));
        for (const auto& [granica, broj, popuna] : {std::tuple{1, 3, 1}, {3, 3, 1}, {4, 4, 2}, {5, 4, 2}})
        {
            SCOPED_TRACE(granica);
            p.VratiKolicine(kolicine);
            p.m_aPopune.RemoveAll();
            p.m_aBrojSipki.RemoveAll();
            EXPECT_EQ(broj, pokreni(granica));
            EXPECT_EQ(popuna, p.m_aPopune.GetSize());
        }
    }
}

TEST_F(ProracunPlanaSecenjaTest, SharedOperations)
{
    CProracunPlanaSecenja p(12, 1);
    Dodaj(p, {{4, 3}, {6, 2}, {5, 1}, {2, 5}});
    // Long pieces first on an empty bar; then the longest that fits.
    EXPECT_EQ(1, p.NadjiKomadKojiStaje(0, tol));
    EXPECT_EQ(1, p.NadjiKomadKojiStaje(6, tol));
    EXPECT_EQ(2, p.NadjiKomadKojiStaje(6.5, tol));
    EXPECT_EQ(0, p.NadjiKomadKojiStaje(7.5, tol));
    EXPECT_EQ(3, p.NadjiKomadKojiStaje(8.5, tol));
    EXPECT_EQ(3, p.NadjiKomadKojiStaje(10 + t / 2, tol));
    EXPECT_EQ(-1, p.NadjiKomadKojiStaje(10 + 2 * t, tol));
    EXPECT_EQ(-1, p.NadjiKomadKojiStaje(10.1, tol));
    EXPECT_EQ(1, p.m_aKomadi[1].m_bDugacak);
    EXPECT_EQ(0, p.m_aKomadi[2].m_bDugacak);
    EXPECT_EQ(1, p.m_aRedosled[0]);
    EXPECT_EQ(3, p.m_aRedosled[3]);

    CPopunjenaDuzina popuna;
    EXPECT_EQ(12, p.Ostatak(popuna));
    popuna.Dodaj(0, 0);
    popuna.Dodaj(0, 4);
    popuna.Dodaj(3, 8);
    EXPECT_DOUBLE_EQ(2, p.Ostatak(popuna));

    // The bar's own pieces are taken; the counts left allow r more bars, r + 1 in all.
    const struct
    {
        int cetvorke, dvojke, broj, ostaloCetvorki, ostaloDvojki;
    } ponavljanja[] = {
        {4, 3, 3, 0, 1}, {5, 3, 3, 1, 1}, {4, 1, 2, 2, 0}, {1, 9, 1, 1, 9}, {0, 9, 1, 0, 9},
    };
    for (const auto& s : ponavljanja)
    {
        SCOPED_TRACE(s.cetvorke * 100 + s.dvojke);
        CArray<int, int> k;
        for (int v : {s.cetvorke, 2, 1, s.dvojke})
            k.Add(v);
        p.VratiKolicine(k);
        EXPECT_EQ(s.broj, p.BrojPonavljanja(popuna));
        EXPECT_EQ(s.ostaloCetvorki, p.m_aKomadi[0].m_nKomada);
        EXPECT_EQ(s.ostaloDvojki, p.m_aKomadi[3].m_nKomada);
    }

    CPopunjenaDuzina a, b;
    a.Dodaj(1, 0);
    a.Dodaj(2, 6);
    b.KopirajPocetak(5, a);
    EXPECT_TRUE(a.Jednaka(b));
    b.m_aPocetci[1] = 6 + t / 2;
    EXPECT_TRUE(a.Jednaka(b));
    b.m_aPocetci[1] = 6 + 2 * t;
    EXPECT_FALSE(a.Jednaka(b));
    b.KopirajPocetak(1, a);
    EXPECT_FALSE(a.Jednaka(b));
    EXPECT_EQ(1, b.BrojKomada());
}

// Methods 3 and 4 as the test gives them: what they return, the plan they leave and the bound
// each was given.
class CProracunSaZamenama : public CProracunPlanaSecenja
{
public:
    using CProracunPlanaSecenja::CProracunPlanaSecenja;
    struct SZamena
    {
        // -1: the bound.
        int broj = -1;
        std::vector<std::pair<std::vector<int>, int>> plan;
        std::vector<int> granice;
    };
    SZamena m_postupak3, m_postupak4;

    int Postupak3(int granica, const CToler&) override { return Zameni(m_postupak3, granica); }
    int Postupak4(int granica, const CToler&) override { return Zameni(m_postupak4, granica); }

private:
    int Zameni(SZamena& z, int granica)
    {
        z.granice.push_back(granica);
        for (const auto& [komadi, broj] : z.plan)
        {
            CPopunjenaDuzina popuna;
            double pocetak = 0;
            for (int k : komadi)
            {
                popuna.Dodaj(k, pocetak);
                pocetak += m_aKomadi[k].m_dDuzina;
            }
            m_aPopune.Add(popuna);
            m_aBrojSipki.Add(broj);
        }
        return z.broj < 0 ? std::max(granica, 0) : z.broj;
    }
};

TEST_F(ProracunPlanaSecenjaTest, RangeCountFromTheRegistry)
{
    ASSERT_TRUE(MakeKey(HKEY_CURRENT_USER, kReport));
    const struct
    {
        int vrednost; // -1: none stored
        int opsega;
    } slucajevi[] = {{-1, 270}, {5, 90},   {9, 90},   {10, 90},  {11, 99},
                     {30, 270}, {44, 396}, {45, 405}, {46, 405}, {60, 405}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.vrednost);
        if (s.vrednost >= 0)
        {
            ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kReport, L"BrojOpsega_x9", s.vrednost));
        }
        CProracunPlanaSecenja::gm_nBrojOpsega = 0;
        CProracunPlanaSecenja p(12, 1);
        Dodaj(p, {{5, 1}});
        EXPECT_EQ("[5] x1", Napravi(p));
        EXPECT_EQ(s.opsega, CProracunPlanaSecenja::gm_nBrojOpsega);
        std::vector<BYTE> zapisano;
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, kReport, L"BrojOpsega_x9", zapisano));
        ASSERT_EQ(4u, zapisano.size());
        // The value stays as stored; a missing one is written with its default.
        EXPECT_EQ(s.vrednost >= 0 ? s.vrednost : 30, *(const int*)zapisano.data());
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, kReport, L"Postupak3", zapisano));
        EXPECT_EQ(1, *(const int*)zapisano.data());
    }
}

TEST_F(ProracunPlanaSecenjaTest, MethodThreeRunsUnlessTheRegistrySaysNot)
{
    ASSERT_TRUE(MakeKey(HKEY_CURRENT_USER, kReport));
    for (const auto& [vrednost, pokrenut] : {std::pair{-1, true}, {1, true}, {2, true}, {0, false}})
    {
        SCOPED_TRACE(vrednost);
        if (vrednost >= 0)
        {
            ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kReport, L"Postupak3", vrednost));
        }
        CProracunSaZamenama p(12, 1);
        Dodaj(p, {{7, 1}, {5, 1}, {4, 1}});
        p.m_postupak3.broj = 2;
        p.m_postupak3.plan = {{{0, 1}, 1}, {{2}, 1}};
        Napravi(p);
        EXPECT_EQ(pokrenut ? std::vector<int>{2} : std::vector<int>{}, p.m_postupak3.granice);
    }
}

TEST_F(ProracunPlanaSecenjaTest, MethodFourRunsOnlyOnSmallGroups)
{
    // (sum of counts, kinds): the gate at both of its corners and just outside.
    const struct
    {
        int s, n;
        bool pokrenut;
    } slucajevi[] = {{121, 6, true}, {121, 7, false}, {120, 25, true}, {120, 26, false},
                     {400, 6, true}, {401, 6, false}, {401, 1, false}, {1, 1, true}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.s) + " pieces of " + std::to_string(s.n) + " kinds");
        CProracunSaZamenama p(12, 1);
        std::vector<SVrsta> vrste;
        for (int i = 0; i < s.n; ++i)
            vrste.push_back({1 + 0.1 * i, s.s / s.n + (i < s.s % s.n ? 1 : 0)});
        Dodaj(p, vrste);
        Napravi(p);
        EXPECT_EQ(s.pokrenut, p.m_postupak4.granice.size() == 1);
    }
}

TEST_F(ProracunPlanaSecenjaTest, AMethodIsTakenOnlyWithFewerBars)
{
    // Methods 1 and 2 need 2 bars. Each later method is given the best count so far as its bound;
    // its plan is taken when its count is lower, so that on equal counts the earlier one stays.
    // The driver goes by the count a method answers: the plans here are only told apart.
    const std::string prvi = "[6 5] x1 + [3 3] x1", treci = "[6 3 3] x1 + [5] x1",
                      cetvrti = "[3 3] x1 + [6 5] x1";
    const struct
    {
        const char* ime;
        int broj3, broj4;
        std::string plan;
        std::vector<int> granice4;
    } slucajevi[] = {
        {"no later method fewer", 2, 2, prvi, {2}},  {"method 4 finds nothing", 2, 0, prvi, {2}},
        {"method 3 makes no plan", 0, 0, prvi, {2}}, {"method 3 more", 3, 0, prvi, {2}},
        {"method 3 fewer", 1, 0, treci, {1}},        {"method 4 ties method 3", 1, 1, treci, {1}},
        {"method 4 fewer", 2, 1, cetvrti, {2}},
    };
    ASSERT_TRUE(MakeKey(HKEY_CURRENT_USER, kReport));
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProracunSaZamenama p(12, 1);
        Dodaj(p, {{6, 1}, {5, 1}, {3, 2}});
        p.m_postupak3.broj = s.broj3;
        p.m_postupak3.plan = {{{0, 2, 2}, 1}, {{1}, 1}};
        p.m_postupak4.broj = s.broj4;
        p.m_postupak4.plan = {{{2, 2}, 1}, {{0, 1}, 1}};
        EXPECT_EQ(s.plan, Napravi(p));
        EXPECT_EQ(std::vector<int>{2}, p.m_postupak3.granice);
        EXPECT_EQ(s.granice4, p.m_postupak4.granice);
    }
}

TEST_F(ProracunPlanaSecenjaTest, TheDriverSortsAndMergesTheBarsOfAMethod)
{
    // A method's bars in any order, equal ones apart: the plan has each once, its pieces by
    // descending length, the lower kind first among equal lengths, offsets from 0.
    CProracunSaZamenama p(12, 1);
    Dodaj(p, {{3, 1}, {4, 5}, {3, 6}});
    p.m_postupak4.broj = 1;
    p.m_postupak4.plan = {{{2, 1, 2}, 1}, {{1, 2, 2}, 1}, {{2, 1, 1}, 1}, {{2, 0, 1}, 1}};
    EXPECT_EQ("[4 3 3] x2 + [4 4 3] x1 + [4 3 3] x1", Napravi(p));
    ASSERT_EQ(3, p.m_aPopune.GetSize());
    EXPECT_EQ((std::vector<int>{1, 0, 2}),
              std::vector<int>(p.m_aPopune[2].m_aIndeksi.begin(), p.m_aPopune[2].m_aIndeksi.end()));
    EXPECT_EQ((std::vector<double>{0, 4, 7}),
              std::vector<double>(p.m_aPopune[2].m_aPocetci.begin(), p.m_aPopune[2].m_aPocetci.end()));
}

// Method 2 gives the same bars, kind for kind and place for place, whether the trials of kinds of
// one length share their refill or each kind is tried by itself: over random kinds with many
// lengths alike, kinds few enough that a refill takes every piece of the kind tried, lengths
// apart by less than the tolerance, and short pieces enough for the refill limit of a bar.
TEST_F(ProracunPlanaSecenjaTest, MethodTwoIsTheSameWhenKindsOfOneLengthShareTheirTrial)
{
    const struct
    {
        const char* ime;
        int vrsta, najviseKomada;
        double stok, najkraca, najduza, korak;
    } slucajevi[] = {
        {"a few lengths, one to three pieces a kind", 60, 3, 12, 1, 4.5, 0.5},
        {"lengths to the centimetre, up to 25 pieces", 300, 25, 12, 0.5, 11.5, 0.01},
        {"short pieces on a short stock, one or two a kind", 400, 2, 6, 0.5, 3, 0.25},
        {"lengths a ten-millionth apart", 120, 4, 14, 2, 5, 1e-7},
        // No sum of these lengths is the stock's, so no trial ends the search early.
        {"thousands of short kinds: the refill limit", 3000, 3, 12, 0.313, 1.513, 0.1},
    };
    const auto popune = [](const CProracunPlanaSecenja& p)
    {
        std::vector<std::tuple<std::vector<int>, std::vector<double>, int>> r;
        for (int b = 0; b < p.m_aPopune.GetSize(); ++b)
            r.emplace_back(
                std::vector<int>(p.m_aPopune[b].m_aIndeksi.begin(), p.m_aPopune[b].m_aIndeksi.end()),
                std::vector<double>(p.m_aPopune[b].m_aPocetci.begin(), p.m_aPopune[b].m_aPocetci.end()),
                p.m_aBrojSipki[b]);
        return r;
    };
    for (const auto& s : slucajevi)
        for (unsigned seme : {1u, 2u, 3u})
        {
            SCOPED_TRACE(std::string(s.ime) + ", seed " + std::to_string(seme));
            std::mt19937 slucajni(seme);
            const int koraka = (int)std::lround((s.najduza - s.najkraca) / std::max(s.korak, 1e-6));
            std::uniform_int_distribution<int> duzina(0, std::min(koraka, 1000000)),
                komada(1, s.najviseKomada);
            std::vector<SVrsta> vrste;
            for (int i = 0; i < s.vrsta; ++i)
                vrste.push_back({s.najkraca + s.korak * duzina(slucajni), komada(slucajni)});
            std::vector<std::tuple<std::vector<int>, std::vector<double>, int>> planovi[2];
            int broj[2] = {0, 0};
            for (const bool poDuzini : {true, false})
            {
                CProracunPlanaSecenja p(s.stok, 1);
                p.m_bProbePoDuzini = poDuzini;
                Dodaj(p, vrste);
                const std::vector<int> kolicine = Kolicine(p);
                broj[poDuzini] = p.Postupak2(0, tol);
                EXPECT_TRUE(ProveriPlan(p, kolicine, false));
                const std::vector<int> ostalo = Kolicine(p);
                EXPECT_EQ(0, std::accumulate(ostalo.begin(), ostalo.end(), 0)) << "every piece cut";
                planovi[poDuzini] = popune(p);
            }
            EXPECT_EQ(broj[0], broj[1]);
            EXPECT_TRUE(planovi[0] == planovi[1]);
        }
}
} // namespace
} // namespace ProracunPlanaSecenjaTests
