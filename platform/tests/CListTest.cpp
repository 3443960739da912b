/*
 * Checks the linked list through positions, which stay valid while neighbours are added, and
 * checks creation of an object from its runtime class. The list test runs as one chain of edits,
 * so each expected content follows from the edits before it.
 */
#include "classlib/CList.h"
#include "classlib/CObject.h"
#include "classlib/CPtrArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace CListTests
{
namespace
{
// Collects the values from head to tail; GetNext returns a value and moves the position on, to
// null after the tail.
std::vector<int> Values(const CList<int, int>& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

class CMade : public CObject
{
    DECLARE_DYNCREATE(CMade)
};
IMPLEMENT_DYNCREATE(CMade, CObject)
} // namespace

TEST(CListTest, InsertFindAndRemoveKeepTheChain)
{
    CList<int, int> list;
    list.AddTail(2);
    list.AddHead(1);
    POSITION four = list.AddTail(4);
    list.InsertBefore(four, 3);
    list.InsertAfter(four, 5);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Values(list));
    EXPECT_EQ(four, list.Find(4));
    // The search starts after the given position, so the head's own 1 is not found.
    EXPECT_EQ(nullptr, list.Find(1, list.GetHeadPosition()));
    EXPECT_EQ(four, list.FindIndex(3));
    EXPECT_EQ(nullptr, list.FindIndex(5));
    list.RemoveAt(four);
    EXPECT_EQ(1, list.RemoveHead());
    EXPECT_EQ(5, list.RemoveTail());
    EXPECT_EQ((std::vector<int>{2, 3}), Values(list));
    // GetPrev returns the 3 at the tail and leaves the position on the 2 before it.
    POSITION pos = list.GetTailPosition();
    EXPECT_EQ(3, list.GetPrev(pos));
    EXPECT_EQ(2, list.GetAt(pos));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    try
    {
        list.GetHead();
        ADD_FAILURE() << "GetHead of an empty list";
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
    }
    list.AddHead(9); // a list emptied works as new
    EXPECT_EQ(9, list.GetTail());

    CPtrArray pointers;
    pointers.Add(&list);
    EXPECT_EQ((void*)&list, pointers[0]);
}

TEST(CListTest, DynamicCreationMakesObjectsOfTheClass)
{
    CObject* made = RUNTIME_CLASS(CMade)->CreateObject();
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CMade)));
    delete made;
    // CObject is not declared for dynamic creation, so nothing is made.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
}

} // namespace CListTests
