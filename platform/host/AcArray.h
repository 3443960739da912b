// The host's array template: a growing array indexed from 0.
#pragma once

#include "host/DbObject.h"
#include "host/ge/AcGePoint3d.h"

#include <algorithm>
#include <vector>

template <class T> class AcArray
{
public:
    AcArray() = default;
    // The lengths only reserve room.
    AcArray(int physicalLength, int /*growLength*/)
    {
        m_items.reserve(physicalLength > 0 ? physicalLength : 0);
    }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_items.empty(); }
    AcArray& append(const T& item)
    {
        m_items.push_back(item);
        return *this;
    }
    // The array must not be empty.
    AcArray& removeLast()
    {
        m_items.pop_back();
        return *this;
    }
    T& last() { return m_items.back(); }
    // Index 0 .. length; the items from i on move up by one.
    AcArray& insertAt(int i, const T& item)
    {
        m_items.insert(m_items.begin() + i, item);
        return *this;
    }
    // Index 0 .. length - 1; the items after it move down by one.
    AcArray& removeAt(int i)
    {
        m_items.erase(m_items.begin() + i);
        return *this;
    }
    AcArray& reverse()
    {
        std::reverse(m_items.begin(), m_items.end());
        return *this;
    }
    AcArray& removeAll()
    {
        m_items.clear();
        return *this;
    }
    T& at(int i) { return m_items.at(static_cast<size_t>(i)); }
    const T& at(int i) const { return m_items.at(static_cast<size_t>(i)); }
    T& operator[](int i) { return at(i); }
    const T& operator[](int i) const { return at(i); }
    bool contains(const T& item) const
    {
        for (const T& x : m_items)
            if (x == item) return true;
        return false;
    }

private:
    std::vector<T> m_items;
};

typedef AcArray<AcDbObjectId> AcDbObjectIdArray;
typedef AcArray<AcGePoint3d> AcGePoint3dArray;
typedef AcArray<int> AcDbIntArray;
typedef AcArray<double> AcGeDoubleArray;
typedef AcArray<AcGeVector3d> AcGeVector3dArray;
