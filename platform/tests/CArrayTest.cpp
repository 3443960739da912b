/*
 * Exercises CArray at and beyond its bounds: bad indexes must throw and leave the elements alone,
 * while inserting or setting past the end grows the array.
 */
#include "classlib/CArray.h"

#include <gtest/gtest.h>

#include <functional>

namespace CArrayTests
{
TEST(CArray, IndexErrorsThrowAndLeaveTheArray)
{
    CArray<int> a;
    a.Add(10);
    a.Add(20);
    const CArray<int>& c = a;
    const std::function<void()> bad[] = {
        [&] { a[2] = 1; },          [&] { (void)c[-1]; },        [&] { a.SetAt(5, 1); },
        [&] { a.RemoveAt(1, 2); },  [&] { a.RemoveAt(-1); },     [&] { a.SetSize(-1); },
        [&] { a.InsertAt(-1, 1); }, [&] { a.SetAtGrow(-1, 1); }, [&] { (void)a.ElementAt(2); },
    };
    for (size_t i = 0; i < std::size(bad); i++)
    {
        bool thrown = false;
        try
        {
            bad[i]();
        }
        catch (CInvalidArgException* e)
        {
            thrown = true;
            // The exception arrives as a pointer, so the catcher has to release it.
            e->Delete();
        }
        EXPECT_TRUE(thrown) << "case " << i;
        ASSERT_EQ(a.GetSize(), 2);
        EXPECT_EQ(a[0], 10);
        EXPECT_EQ(a[1], 20);
    }
}

TEST(CArray, GrowingAndInserting)
{
    CArray<int> a;
    a.SetSize(2, 8);
    // Index 4 in an array of 2 makes the size 5.
    a.InsertAt(4, 7); // beyond the end: grows first
    ASSERT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[4], 7);
    // The argument refers into storage that growing to 10 may move, so its value has to survive
    // that.
    a.SetAtGrow(9, a[4]); // an element of the array itself
    ASSERT_EQ(a.GetSize(), 10);
    EXPECT_EQ(a[9], 7);
    a.RemoveAt(0, 9);
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0], 7);
}

} // namespace CArrayTests
