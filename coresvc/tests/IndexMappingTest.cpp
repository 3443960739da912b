/*
 * Checks a two-way table between old and new positions of a list while entries are added, copied
 * and removed. Every edit case starts from three entries and then queries both directions,
 * including indexes out of range. The key distinction is between an original entry and a copy:
 * both lead back to the same old index, but only the original is reached from it.
 */
#include "coresvc/IndexMapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace IndexMappingTests
{
namespace
{
// A toOld of -1 means no old entry stands behind the new one. isNew can be true with a valid
// toOld: that is a copy of an old entry.
struct SExpect
{
    int newIndex, toOld;
    bool isNew;
};

TEST(IndexMappingTest, FollowsAddsAndRemovals)
{
    struct
    {
        const char* what;
        std::function<void(CIndexMapping&)> edit;
        std::vector<SExpect> entries;
        std::vector<std::pair<int, int>> toNew; // old index, its new index
    } const kCases[] = {
        {"identity",
         [](CIndexMapping&) {},
         {{0, 0, false}, {2, 2, false}, {3, -1, true}, {-1, -1, true}},
         {{0, 0}, {2, 2}, {3, -1}, {-1, -1}}},
        {"copy of an entry", [](CIndexMapping& m) { m.Add(1); }, {{3, 1, true}, {1, 1, false}}, {{1, 1}}},
        {"brand-new entry", [](CIndexMapping& m) { m.Add(-1); }, {{3, -1, true}}, {}},
        {"copy of a new entry", [](CIndexMapping& m) { m.Add(-1), m.Add(3); }, {{4, -1, true}}, {}},
        {"first removed",
         [](CIndexMapping& m) { m.RemoveAt(0); },
         {{0, 1, false}, {1, 2, false}, {2, -1, true}},
         {{0, -1}, {1, 0}, {2, 1}}},
        {"original removed, its copy stays new",
         [](CIndexMapping& m)
         {
             // The copy is appended at index 3 and moves to 2 when entry 0 goes. It still leads
             // back to old 0, but old 0 now maps to -1: the copy does not take the place of its
             // original.
             m.Add(0);
             m.RemoveAt(0);
         },
         {{2, 0, true}, {0, 1, false}},
         {{0, -1}, {1, 0}, {2, 1}}},
        {"copy removed",
         [](CIndexMapping& m) { m.Add(2), m.RemoveAt(3); },
         {{2, 2, false}, {3, -1, true}},
         {{2, 2}}},
    };
    for (const auto& c : kCases)
    {
        CIndexMapping mapping(3);
        c.edit(mapping);
        for (const SExpect& e : c.entries)
        {
            EXPECT_EQ(e.toOld, mapping.ToOld(e.newIndex)) << c.what << " ToOld(" << e.newIndex << ")";
            EXPECT_EQ(e.isNew, mapping.IsNew(e.newIndex)) << c.what << " IsNew(" << e.newIndex << ")";
        }
        for (const auto& [oldIndex, newIndex] : c.toNew)
            EXPECT_EQ(newIndex, mapping.ToNew(oldIndex)) << c.what << " ToNew(" << oldIndex << ")";
    }
}

TEST(IndexMappingTest, CopiesAndDumps)
{
    CIndexMapping mapping(3);
    // New to old goes from 0, 1, 2 to 0, 1, 2, 2 and, after the removal, to 0, 2, 2. Old entries 0
    // and 2 remain, which makes the 2 in the dump's header. Both rows for old 2 show new index 1,
    // the original's place.
    mapping.Add(2);
    mapping.RemoveAt(1);
    CIndexMapping copy(mapping);
    // Resetting the source after copying shows that the copy shares no storage with it.
    mapping.Initialize(1);
    EXPECT_EQ(L"IndexMapping New->Old=1, Old->New=1.\nA:New=0 Old=0 New=0\n", mapping.Dump().Str());
    EXPECT_EQ(L"IndexMapping New->Old=3, Old->New=2.\n"
              L"A:New=0 Old=0 New=0\n"
              L"A:New=1 Old=2 New=1\n"
              L"A:New=2 Old=2 New=1\n",
              copy.Dump().Str());
    const CIndexMapping& ista = copy;
    copy = ista;
    mapping = copy;
    EXPECT_EQ(copy.Dump().Str(), mapping.Dump().Str());
    EXPECT_TRUE(mapping.IsNew(2));
    EXPECT_EQ(L"IndexMapping New->Old=0, Old->New=0.\n", CIndexMapping().Dump().Str());
}
} // namespace

} // namespace IndexMappingTests
