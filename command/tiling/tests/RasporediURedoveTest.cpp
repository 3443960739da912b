// Row assignment of intervals side by side and the overlap of two intervals.
#include "command/tiling/RasporediURedove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RasporediURedoveTests
{
// One input with its expected assignment: redovi[i] is the row of elementi[i], in input order, so
// both lists have equal length. Rows are numbered from 0 as they are opened.
struct SSlucaj
{
    std::string naziv;
    // Each element is written as interval start, interval end, y and class.
    std::vector<SElementReda> elementi;
    std::vector<int> redovi;
};

TEST(RasporediURedove, RowsOfIntervals)
{
    // In the first case [6, 16] shares 4 of its 10 units with [0, 10], under half, so it opens row
    // 1. Where the larger overlap wins, [3, 13] shares 7 with row 0 but 9 with row 1. Where the
    // remainder decides, [4, 14] shares 6 with both rows, but 4 + 4 is left over against [0, 10]
    // and only 4 against [4, 10].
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
        // Expected overlap, total remainder and the remainder of each interval, with r = ra + rb.
        // Crossing [0, 10] and [6, 16] share 4 and leave 6 + 6 = 12. A gap counts for nothing: the
        // intervals set apart give 10 + 5, not 20.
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
        // No expected value is negative, so an output the call leaves unwritten fails its check.
        double w = -1, r = -1, ra = -1, rb = -1;
        PreklapanjeIntervala(s.a1, s.a2, s.b1, s.b2, w, r, ra, rb);
        EXPECT_DOUBLE_EQ(w, s.w) << s.naziv;
        // The comparison allows only 4 units in the last place, so 20 + 1e-12 does not pass for
        // 20: when the overlap snaps to zero, the remainders must still be the full lengths.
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
    // 0.3 and 0.3 + 1e-12 count as one key, so indices 0, 2, 5 stay in input order; comparing
    // exact values would put 5 before 2.
    std::vector<SZaUregjivanje> k = {{0.3, 0}, {0.0, 1}, {0.3 + 1e-12, 2}, {0.0, 3}, {0.15, 4}, {0.3, 5}};
    SortirajZaUregjivanje(k);
    std::vector<int> indeksi;
    for (auto const& x : k)
        indeksi.push_back(x.m_nIndeks);
    EXPECT_EQ(indeksi, (std::vector<int>{1, 3, 4, 0, 2, 5}));
}
} // namespace RasporediURedoveTests
