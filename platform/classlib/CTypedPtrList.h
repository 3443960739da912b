// Lists of pointers of the class library: the untyped CPtrList and the typed list over it.
#pragma once

#include "classlib/CList.h"

class CPtrList : public CList<void*, void*>
{
};

// A list of TYPE pointers kept in BASE_CLASS (CPtrList).
template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS
{
public:
    // Elements are handed out by value.
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    TYPE GetNext(POSITION& pos) const { return (TYPE)BASE_CLASS::GetNext(pos); }
    TYPE GetAt(POSITION pos) const { return (TYPE)BASE_CLASS::GetAt(pos); }
    void SetAt(POSITION pos, TYPE value) { BASE_CLASS::SetAt(pos, value); }

    POSITION AddHead(TYPE value) { return BASE_CLASS::AddHead(value); }
    POSITION AddTail(TYPE value) { return BASE_CLASS::AddTail(value); }
    // Appends the elements of another list, in order.
    void AddTail(CTypedPtrList* other)
    {
        for (POSITION pos = other->GetHeadPosition(); pos;)
            AddTail(other->GetNext(pos));
    }
    POSITION InsertBefore(POSITION pos, TYPE value) { return BASE_CLASS::InsertBefore(pos, value); }
    POSITION InsertAfter(POSITION pos, TYPE value) { return BASE_CLASS::InsertAfter(pos, value); }
    POSITION Find(TYPE value, POSITION startAfter = nullptr) const
    {
        return BASE_CLASS::Find(value, startAfter);
    }
};
