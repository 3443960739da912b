#include "classlib/CMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace CMapTests
{
namespace
{
typedef CMap<LONG, LONG, LONG, LONG> CLongMap;

std::vector<LONG> Keys(const CLongMap& map)
{
    std::vector<LONG> keys;
    LONG key, value;
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}
} // namespace

// The bucket is (key >> 4) modulo the table size, with the key widened with its sign; each
// bucket lists its newest association first.
TEST(CMapTest, IteratesBucketByBucketNewestFirst)
{
    CLongMap map;
    EXPECT_EQ(17u, map.GetHashTableSize());
    for (LONG key : {1, 2, 16, 272, 40, -1})
        map[key] = key * 10;
    // Bucket 0: 1, 2, 272 (17 % 17) and -1 (0xFFFFFFFF % 17); bucket 1: 16; bucket 2: 40.
    EXPECT_EQ((std::vector<LONG>{-1, 272, 2, 1, 16, 40}), Keys(map));

    CLongMap small;
    small.InitHashTable(5);
    for (LONG key : {16, 32, 48, 80})
        small.SetAt(key, 0);
    // Hashes 1, 2, 3, 5: buckets 1, 2, 3, 0.
    EXPECT_EQ((std::vector<LONG>{80, 16, 32, 48}), Keys(small));
}

TEST(CMapTest, LookupReplaceAndRemove)
{
    CLongMap map;
    LONG value = -5;
    EXPECT_FALSE(map.Lookup(7, value));
    EXPECT_EQ(-5, value);
    EXPECT_EQ(nullptr, map.GetStartPosition());

    for (LONG key = 0; key < 25; ++key) // more than two allocation blocks
        map.SetAt(key, key + 100);
    map.SetAt(7, 1);
    EXPECT_EQ(25, map.GetCount());
    EXPECT_TRUE(map.Lookup(7, value));
    EXPECT_EQ(1, value);

    EXPECT_TRUE(map.RemoveKey(7));
    EXPECT_FALSE(map.RemoveKey(7));
    EXPECT_FALSE(map.Lookup(7, value));
    EXPECT_EQ(24, (int)Keys(map).size());
    map[7] = 3; // reuses a freed association
    EXPECT_TRUE(map.Lookup(7, value));
    EXPECT_EQ(3, value);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_TRUE(Keys(map).empty());
    map.SetAt(1, 2);
    EXPECT_EQ(std::vector<LONG>{1}, Keys(map));
}

// Text keys match exactly, case included; the text hash places "ab" and "ba" apart.
TEST(CMapTest, TextKeysMatchExactly)
{
    CMapStringToPtr map(10);
    int a = 1, b = 2;
    map.SetAt(L"Stil", &a);
    map[L"stil"] = &b;
    EXPECT_EQ(2, map.GetCount());
    void* value = nullptr;
    ASSERT_TRUE(map.Lookup(L"Stil", value));
    EXPECT_EQ(&a, value);
    ASSERT_TRUE(map.Lookup(CString(L"stil"), value));
    EXPECT_EQ(&b, value);
    EXPECT_FALSE(map.Lookup(L"Sti", value));
    EXPECT_FALSE(map.Lookup(L"", value));
    EXPECT_TRUE(map.RemoveKey(L"Stil"));
    EXPECT_FALSE(map.Lookup(L"Stil", value));
    CString key;
    POSITION pos = map.GetStartPosition();
    map.GetNextAssoc(pos, key, value);
    EXPECT_EQ(L"stil", key);
    EXPECT_EQ(nullptr, pos);
}

} // namespace CMapTests
