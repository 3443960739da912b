// Array template of the class library: value semantics, int indices. An index outside the
// array or a negative size throws the invalid-argument exception.
#pragma once

#include "classlib/CException.h"

#include <type_traits>
#include <vector>

// std::vector<bool> packs its elements and gives no references to them; the array keeps each
// bool in an element of its own.
struct CArrayBool
{
    bool b;
    CArrayBool(bool v = false) : b(v) {}
    operator bool&() { return b; }
    operator const bool&() const { return b; }
};

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;
    virtual ~CArray() = default;

    int GetSize() const { return (int)m_data.size(); }
    int GetCount() const { return (int)m_data.size(); }
    int GetUpperBound() const { return (int)m_data.size() - 1; }
    bool IsEmpty() const { return m_data.empty(); }
    void SetSize(int newSize, int /*growBy*/ = -1)
    {
        if (newSize < 0) AfxThrowInvalidArgException();
        m_data.resize(newSize);
    }
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }

    const TYPE& GetAt(int i) const
    {
        CheckIndex(i);
        return m_data[i];
    }
    TYPE& ElementAt(int i)
    {
        CheckIndex(i);
        return m_data[i];
    }
    void SetAt(int i, ARG_TYPE v) { ElementAt(i) = v; }
    const TYPE& operator[](int i) const { return GetAt(i); }
    TYPE& operator[](int i) { return ElementAt(i); }
    const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(m_data.data()); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(m_data.data()); }

    int Add(ARG_TYPE v)
    {
        m_data.push_back(v);
        return GetUpperBound();
    }
    void SetAtGrow(int i, ARG_TYPE v)
    {
        if (i < 0) AfxThrowInvalidArgException();
        if (i >= GetSize())
        {
            TYPE copy(v); // v may be an element that growing moves
            SetSize(i + 1);
            m_data[i] = copy;
            return;
        }
        m_data[i] = v;
    }
    void InsertAt(int i, ARG_TYPE v, int count = 1)
    {
        if (i < 0 || count <= 0) AfxThrowInvalidArgException();
        if (i >= GetSize()) SetSize(i);
        m_data.insert(m_data.begin() + i, count, v);
    }
    void RemoveAt(int i, int count = 1)
    {
        if (i < 0 || count < 0 || count > GetSize() - i) AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }
    int Append(const CArray& src)
    {
        int old = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return old;
    }
    void Copy(const CArray& src) { m_data = src.m_data; }
    // Exchanges the elements of the two arrays without copying any.
    void Swap(CArray& other) noexcept { m_data.swap(other.m_data); }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    void CheckIndex(int i) const
    {
        if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
    }

    using Element = std::conditional_t<std::is_same_v<TYPE, bool>, CArrayBool, TYPE>;
    std::vector<Element> m_data;
};
