// The kernel's array: its growth and trimming rule, the elements it constructs and destroys, and
// its failures.
#include "KernelTestHelpers.h"

#include <functional>
#include <vector>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// Counts the elements alive, so that every constructed slot shows.
struct Counted
{
    static inline int alive = 0;
    int value = -1;

    Counted() { ++alive; }
    Counted(Counted const& other) : value(other.value) { ++alive; }
    Counted& operator=(Counted const&) = default;
    ~Counted() { --alive; }
};

class ClCppArrayTest : public testing::Test
{
protected:
    void SetUp() override { Counted::alive = 0; }
    void TearDown() override { EXPECT_EQ(Counted::alive, 0) << "every element destroyed with its array"; }
};

template <class T> std::vector<int> Values(ClCppArray<T> const& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a[i].value);
    return v;
}

Counted Value(int v)
{
    Counted c;
    c.value = v;
    return c;
}
} // namespace

TEST_F(ClCppArrayTest, GrowsByTheRuleAndTrimsWheneverTheSizeFits)
{
    ClCppArray<Counted> a;
    a.SetSize(4);
    EXPECT_EQ(a.GetCapacity(), 4);
    // Appends of the fifth, sixth and seventh element: 4 → 8 → 6 → 10.
    const int capacities[] = {8, 6, 10, 8, 12, 10};
    for (int k = 0; k < 6; ++k)
    {
        a.SetAtGrow(a.GetSize(), Value(k));
        EXPECT_EQ(a.GetSize(), 5 + k);
        EXPECT_EQ(a.GetCapacity(), capacities[k]) << "append " << 5 + k;
        EXPECT_EQ(Counted::alive, a.GetCapacity()) << "every slot below the capacity is constructed";
    }
    // The growth step is count / 8 within [4, 1024], or the one given.
    ClCppArray<Counted> big;
    big.SetSize(80);
    big.SetSize(81);
    EXPECT_EQ(big.GetCapacity(), 90);
    big.SetSize(100000);
    big.SetSize(100001);
    EXPECT_EQ(big.GetCapacity(), 101024);
    big.SetSize(0);
    big.SetSize(5, 3);
    big.SetSize(6);
    EXPECT_EQ(big.GetCapacity(), 8);
    EXPECT_EQ(big.GetGrowBy(), 3);
}

TEST_F(ClCppArrayTest, ShrinkingDestroysTheTailAndRegrowingGivesFreshDefaults)
{
    ClCppArray<Counted> a;
    a.SetSize(5);
    for (int i = 0; i < 5; ++i)
        a[i].value = i;
    a.SetSize(3);
    EXPECT_EQ(Counted::alive, 3) << "elements 3 and 4 destroyed";
    EXPECT_EQ(a.GetCapacity(), 3);
    a.SetSize(4);
    EXPECT_EQ(Values(a), (std::vector<int>{0, 1, 2, -1}));
    a.SetSize(0);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(a.GetCapacity(), 0);

    // The same for an element type whose spare blocks the array keeps.
    ClCppArray<PolyLineVertex> v;
    v.SetSize(5);
    for (int i = 0; i < 5; ++i)
        v[i] = {double(i), double(i)};
    v.SetSize(3);
    EXPECT_EQ(v.GetCapacity(), 3);
    v.SetSize(9);
    for (int i = 3; i < 9; ++i)
        EXPECT_TRUE(v[i].x == 0 && v[i].y == 0) << i;
    v.RemoveAt(0, 2);
    v.SetSize(9);
    EXPECT_TRUE(v[7].x == 0 && v[8].x == 0);
    EXPECT_EQ(v[0].x, 2);
}

TEST_F(ClCppArrayTest, RemoveAndInsert)
{
    ClCppArray<Counted> a;
    for (int i = 0; i < 5; ++i)
        a.SetAtGrow(i, Value(i));
    const int capacity = a.GetCapacity();
    a.RemoveAt(1, 2);
    EXPECT_EQ(Values(a), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(a.GetCapacity(), capacity);
    EXPECT_EQ(Counted::alive, capacity);
    a.SetSize(5, 0);
    EXPECT_EQ(Values(a), (std::vector<int>{0, 3, 4, -1, -1})) << "fresh defaults in the freed slots";

    struct Case
    {
        int at, n;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 1, {9, 0, 1, 2}},
        {1, 2, {0, 9, 9, 1, 2}},
        {3, 1, {0, 1, 2, 9}},
        {5, 2, {0, 1, 2, -1, -1, 9, 9}},
    };
    for (Case const& c : cases)
    {
        ClCppArray<Counted> b;
        for (int i = 0; i < 3; ++i)
            b.SetAtGrow(i, Value(i));
        b.InsertAt(c.at, Value(9), c.n);
        EXPECT_EQ(Values(b), c.expected) << c.at << ", " << c.n;
    }
    // An element of the array itself can be inserted.
    a.InsertAt(0, a[2], 1);
    EXPECT_EQ(a[0].value, 4);
}

TEST_F(ClCppArrayTest, BrokenPreconditionsThrowAndLeaveTheArray)
{
    ClCppArray<Counted> a;
    for (int i = 0; i < 3; ++i)
        a.SetAtGrow(i, Value(i));
    ClCppArray<Counted> other;
    other.SetSize(2);
    const int capacity = a.GetCapacity();
    ClCppArray<Counted> const& same = a;
    const std::function<void()> failing[] = {
        [&] { a.Copy(a); },
        [&] { a.Append(a); },
        [&] { a = same; },
        [&] { a.SetSize(-1); },
        [&] { a.SetAtGrow(-1, Value(7)); },
        [&] { a.GetAt(3); },
        [&] { a.ElementAt(-1); },
        [&] { a.RemoveAt(2, 2); },
        [&] { a.RemoveAt(-1, 1); },
        [&] { a.InsertAt(-1, Value(7), 1); },
        [&] { a.InsertAt(0, Value(7), 0); },
    };
    for (auto const& f : failing)
    {
        EXPECT_EQ(Failure(f), "Fatal error in class ClCppArray");
        EXPECT_EQ(Values(a), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(a.GetCapacity(), capacity);
    }
    EXPECT_EQ(a.Append(other), 3);
    EXPECT_EQ(Values(a), (std::vector<int>{0, 1, 2, -1, -1}));
    other.Copy(a);
    EXPECT_EQ(Values(other), Values(a));
}
