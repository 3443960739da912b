/*
 * Feeds spans of pixels to gfx::CCoverageMask and compares what it holds after Normalize with a
 * result worked out the slow way, one pixel at a time. Expected is that slow model and Normalized
 * drives the mask; both give rows of y, x0 and x1, where x1 is the first column past the span. The
 * test runs both over named cases and then over generated ones.
 */
#include "gfx/CoverageMask.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace CoverageMaskTests
{
namespace
{
using Spans = std::vector<std::vector<int>>; // y, x0, x1

// The spans of the pixels the spans cover, by row and column: what a normalized mask holds.
Spans Expected(const Spans& spans)
{
    // The set drops repeated pixels and sorts by y, then x, so the loop below needs to look only
    // at the last span: {1, 0, 3} and {1, 2, 4} come out as {1, 0, 4}.
    std::set<std::pair<int, int>> pixels;
    for (const std::vector<int>& s : spans)
        for (int x = s[1]; x < s[2]; ++x)
            pixels.insert({s[0], x});
    Spans out;
    for (auto [y, x] : pixels)
        if (!out.empty() && out.back()[0] == y && out.back()[2] == x)
            ++out.back()[2];
        else
            out.push_back({y, x, x + 1});
    return out;
}

Spans Normalized(const Spans& spans)
{
    gfx::CCoverageMask mask;
    for (const std::vector<int>& s : spans)
        mask.Add(s[0], s[1], s[2]);
    mask.Normalize();
    Spans out;
    for (const gfx::SSpan& s : mask.Spans())
        out.push_back({s.y, s.x0, s.x1});
    return out;
}

TEST(CoverageMaskTest, NormalizeCoversEachPixelOnceInOrderOfRows)
{
    // The rows of the far coordinates lie 4000000000 apart, more than a 32-bit int holds, so
    // comparing rows by subtraction would overflow.
    struct SCase
    {
        const char* name;
        Spans spans;
    } cases[] = {
        {"none", {}},
        {"one", {{3, 1, 4}}},
        {"in order", {{0, 0, 2}, {0, 5, 6}, {1, 1, 3}, {4, 0, 1}}},
        {"rows upwards", {{4, 7, 8}, {3, 6, 7}, {2, 5, 6}, {1, 4, 5}}},
        {"upwards and to the left in a row", {{2, 9, 10}, {2, 5, 6}, {1, 8, 9}, {1, 3, 4}}},
        {"touching and overlapping", {{1, 0, 3}, {1, 3, 5}, {1, 2, 4}, {1, 7, 9}, {1, 6, 7}}},
        {"the same span twice", {{2, 1, 4}, {2, 1, 4}, {0, 1, 2}, {0, 1, 2}}},
        {"lines of a polyline",
         {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {2, 2, 3}, {1, 3, 4}, {0, 4, 5}, {0, 5, 9}}},
        {"one pixel apart", {{0, 0, 2}, {0, 3, 4}}},
        {"far coordinates", {{-2000000000, -5, 5}, {2000000000, 0, 1}, {-2000000000, 4, 9}}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Normalized(c.spans), Expected(c.spans)) << c.name;

    // Runs of any length in either direction, and no order at all.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-20, 20), length(1, 4), run(1, 30);
    for (int round = 0; round < 200; ++round)
    {
        Spans spans;
        while (spans.size() < 300)
        {
            // Rounds take turns at staying in a row, going down and going up; every fifth round
            // ignores that and draws a row for each span.
            const int n = run(random), dy = round % 3 == 0 ? 0 : (round % 3 == 1 ? 1 : -1);
            int y = coordinate(random);
            for (int i = 0; i < n; ++i, y += dy)
            {
                const int x = coordinate(random);
                spans.push_back({round % 5 == 4 ? coordinate(random) : y, x, x + length(random)});
            }
        }
        ASSERT_EQ(Normalized(spans), Expected(spans)) << "round " << round;
    }
}
} // namespace
} // namespace CoverageMaskTests
