// Row assignment of intervals side by side and the overlap of two intervals.
#include "command/splicing/RasporediURedove.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace RasporediURedoveTests
{
struct SSlucaj
{
    std::string naziv;
    std::vector<SElementReda> elementi;
    std::vector<int> redovi;
};

TEST(RasporediURedove, RowsOfIntervals)
{
    const std::vector<SSlucaj> slucajevi = {
        {"half overlap joins, less opens a row", {{0, 10, 0, 1}, {0, 10, 1, 1}, {6, 16, 2, 1}}, {0, 0, 1}},
        {"the nearer interval of equal y is found",
         {{0, 10, 0, 1}, {20, 30, 0, 1}, {0, 10, 1, 1}},
         {0, 1, 0}},
        {"a single on the next level merges", {{0, 10, 0, 1}, {0, 3, 1, 1}}, {0, 0}},
        {"equal y never share a row", {{0, 10, 0, 1}, {0, 10, 0, 1}}, {0, 1}},
        {"classes never share a row", {{0, 10, 0, 3}, {0, 10, 1, 1}}, {0, 1}},
        {"pieces of bars side by side",
         {{0, 7.42, 0, 1},
          {6.69, 18.69, 0, 1},
          {17.96, 29.96, 0, 1},
          {0, 7.42, 0.15, 1},
          {6.69, 18.69, 0.15, 1},
          {17.96, 29.96, 0.15, 1},
          {0, 7.42, 0.3, 1},
          {6.69, 18.69, 0.3, 1},
          {17.96, 29.96, 0.3, 1}},
         {0, 1, 2, 0, 1, 2, 0, 1, 2}},
        // The staggered pieces of the second variant (cut at the other end) form their own rows.
        {"staggered bars keep their variant's rows",
         {{0, 12, 0, 1},
          {11.27, 23.27, 0, 1},
          {22.54, 29.96, 0, 1},
          {0, 12, 0.3, 1},
          {11.27, 23.27, 0.3, 1},
          {22.54, 29.96, 0.3, 1}},
         {0, 1, 2, 0, 1, 2}},
        // Of two rows the larger overlap wins; on an equal overlap the smaller remainder.
        {"the larger overlap wins", {{0, 10, 0, 1}, {4, 14, 0, 1}, {3, 13, 1, 1}}, {0, 1, 1}},
        {"then the smaller remainder", {{0, 10, 0, 1}, {4, 10, 0, 1}, {4, 14, 1, 1}}, {0, 1, 1}},
        {"no elements", {}, {}},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(RasporediURedove(s.elementi), s.redovi) << s.naziv;
}

TEST(RasporediURedove, OverlapOfTwoIntervals)
{
    struct SPreklapanje
    {
        const char* naziv;
        double a1, a2, b1, b2;
        double w, r, ra, rb;
    };
    const SPreklapanje slucajevi[] = {
        {"touching", 0, 10, 10, 20, 0, 20, 10, 10},
        {"apart", 0, 10, 15, 20, 0, 15, 10, 5},
        {"inside", 0, 10, 2, 5, 3, 7, 7, 0},
        {"crossing", 0, 10, 6, 16, 4, 12, 6, 6},
        {"equal within the tolerance", 0, 10, 0, 10 + 1e-12, 10, 0, 0, 0},
        {"touching within the tolerance", 0, 10, 10 - 1e-12, 20, 0, 20 + 1e-12, 10, 10 + 1e-12},
    };
    for (auto const& s : slucajevi)
    {
        double w = -1, r = -1, ra = -1, rb = -1;
        PreklapanjeIntervala(s.a1, s.a2, s.b1, s.b2, w, r, ra, rb);
        EXPECT_DOUBLE_EQ(w, s.w) << s.naziv;
        EXPECT_DOUBLE_EQ(r, s.r) << s.naziv;
        EXPECT_DOUBLE_EQ(ra, s.ra) << s.naziv;
        EXPECT_DOUBLE_EQ(rb, s.rb) << s.naziv;
    }
    // Exact zeros, not merely small ones.
    double w, r, ra, rb;
    PreklapanjeIntervala(0, 10, 10 - 1e-12, 20, w, r, ra, rb);
    EXPECT_EQ(w, 0.0);
    PreklapanjeIntervala(0, 10, 0, 10 + 1e-12, w, r, ra, rb);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(rb, 0.0);
}

TEST(RasporediURedove, EqualKeysKeepTheirOrder)
{
    std::vector<SZaUregjivanje> k = {{0.3, 0}, {0.0, 1}, {0.3 + 1e-12, 2}, {0.0, 3}, {0.15, 4}, {0.3, 5}};
    SortirajZaUregjivanje(k);
    std::vector<int> indeksi;
    for (auto const& x : k)
        indeksi.push_back(x.m_nIndeks);
    EXPECT_EQ(indeksi, (std::vector<int>{1, 3, 4, 0, 2, 5}));
}
namespace
{
// Bars of pieces along x, level by level in y: pieces of stock lengths or of any length, lapped or
// not, a bar now and then of another class or at a y within the tolerance of the one before, and
// pieces whose overlap is half of one of them within a few tolerances.
std::vector<SElementReda> NasumicniRedovi(std::uint32_t seme, int nivoa)
{
    std::mt19937 g(seme);
    auto U = [&](double a, double b) { return a + (b - a) * (g() / 4294967296.0); };
    const double t = CToler::gDefltTol.GetTackaToler();
    const double pomaci[] = {0.0, t / 2, t, 2 * t, -t / 2, -2 * t};
    std::vector<SElementReda> e;
    double y = 0;
    for (int i = 0; i < nivoa; i++)
    {
        y += g() % 6 == 0 ? t / 2 : 0.15;
        const int klasa = g() % 5 == 0 ? 2 : 1;
        double x = g() % 3 == 0 ? U(0, 3) : 0.0;
        const double kraj = 20 + 20 * (g() % 3);
        while (x < kraj)
        {
            const double duzine[] = {12.0, 7.42, 6.0, U(1, 12)};
            const double d = duzine[g() % 4];
            e.push_back({x, x + d, y, klasa});
            const double preklop = g() % 4 == 0 ? d / 2 + pomaci[g() % 6] : (g() % 2 ? 0.73 : U(0, 1));
            x += d - preklop;
        }
    }
    return e;
}
} // namespace

// Rows of random bars against those stored in tests/data/RasporediURedove.txt.
TEST(RasporediURedove, RowsOfRandomBarsAsStored)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "command/tiling/tests/data/RasporediURedove.txt");
    ASSERT_TRUE(in);
    int slucajeva = 0;
    for (std::string linija; std::getline(in, linija);)
    {
        if (linija.empty() || linija[0] == '#') continue;
        std::istringstream l(linija);
        std::uint32_t seme = 0;
        int nivoa = 0;
        l >> seme >> nivoa;
        std::vector<int> zapamceno;
        for (int r; l >> r;)
            zapamceno.push_back(r);
        EXPECT_EQ(RasporediURedove(NasumicniRedovi(seme, nivoa)), zapamceno) << seme << " " << nivoa;
        slucajeva++;
    }
    EXPECT_GT(slucajeva, 0);
}
} // namespace RasporediURedoveTests
