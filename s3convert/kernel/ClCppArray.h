// The kernel's array: every element in its own heap block, the array holding pointers to them.
// Every slot below the capacity owns a constructed element; those past the count are fresh
// defaults. Growth and trimming follow SetSize's rule exactly (every SetSize that fits trims the
// spare capacity away).
//
// A broken precondition (negative size or index, an index at or past the count, a run past the
// count, copying or appending an array onto itself) throws kArrayFailure, a const char*, and
// leaves the array as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace s3kernel
{
inline constexpr const char* kArrayFailure = "Fatal error in class ClCppArray";

[[noreturn]] inline void ArrayFailure()
{
    throw kArrayFailure;
}

template <class T> class ClCppArray
{
public:
    ClCppArray() = default;
    ClCppArray(ClCppArray const& other) { Copy(other); }
    ClCppArray& operator=(ClCppArray const& other)
    {
        Copy(other);
        return *this;
    }
    ~ClCppArray() { Release(); }

    int32_t GetSize() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t GetGrowBy() const { return m_growBy; }

    void SetSize(int n, int growBy = -1)
    {
        if (n < 0) ArrayFailure();
        if (growBy != -1) m_growBy = growBy;
        if (n == 0)
        {
            Release();
            return;
        }
        if (m_capacity == 0)
        {
            // No storage: exactly n fresh elements.
            Fill(n);
            m_count = m_capacity = n;
            return;
        }
        if (n <= m_capacity)
        {
            if constexpr (kKeepSpares)
            {
                // Destroying and making anew a trivially destructible default is the same as
                // resetting it: the elements past the new count become defaults, the storage stays.
                for (int32_t k = n; k < m_count; ++k)
                    *m_slots[k] = T();
            }
            else
            {
                for (int32_t k = n; k < m_capacity; ++k)
                    delete m_slots[k];
                m_slots.resize(n);
            }
            m_count = m_capacity = n;
            return;
        }
        const int64_t g = m_growBy != 0 ? m_growBy : std::clamp(m_count / 8, 4, 1024);
        const int32_t capacity = (int32_t)std::min<int64_t>(std::max<int64_t>(n, m_capacity + g),
                                                            std::numeric_limits<int32_t>::max());
        if constexpr (!kKeepSpares)
        {
            for (int32_t k = m_count; k < m_capacity; ++k)
                delete m_slots[k];
            m_slots.resize(m_count);
        }
        Fill(capacity);
        m_count = n;
        m_capacity = capacity;
    }

    void SetAtGrow(int i, T const& v)
    {
        if (i < 0 || i == std::numeric_limits<int>::max()) ArrayFailure();
        if (i >= m_count) SetSize(i + 1);
        *m_slots[i] = v;
    }

    void InsertAt(int i, T const& v, int n = 1)
    {
        if (i < 0 || n <= 0 || (int64_t)std::max(i, m_count) + n > std::numeric_limits<int>::max())
            ArrayFailure();
        if (i < m_count)
        {
            const int32_t old = m_count;
            SetSize(m_count + n);
            // The fresh elements of the new tail move down to i.
            std::rotate(m_slots.begin() + i, m_slots.begin() + old, m_slots.begin() + old + n);
        }
        else
            SetSize(i + n);
        for (int k = i; k < i + n; ++k)
            *m_slots[k] = v;
    }

    void RemoveAt(int i, int n = 1)
    {
        if (i < 0 || n < 0 || (int64_t)i + n > m_count) ArrayFailure();
        for (int k = i; k < i + n; ++k)
        {
            if constexpr (kKeepSpares)
                *m_slots[k] = T();
            else
            {
                delete m_slots[k];
                m_slots[k] = new T();
            }
        }
        std::rotate(m_slots.begin() + i, m_slots.begin() + i + n, m_slots.begin() + m_count);
        m_count -= n;
    }

    void Copy(ClCppArray const& other)
    {
        if (&other == this) ArrayFailure();
        SetSize(other.m_count);
        for (int32_t k = 0; k < other.m_count; ++k)
            *m_slots[k] = *other.m_slots[k];
    }

    int Append(ClCppArray const& other)
    {
        if (&other == this) ArrayFailure();
        const int32_t old = m_count;
        SetSize(m_count + other.m_count);
        for (int32_t k = 0; k < other.m_count; ++k)
            *m_slots[old + k] = *other.m_slots[k];
        return old;
    }

    T GetAt(int i) const { return ElementAt(i); }
    T& ElementAt(int i)
    {
        if (i < 0 || i >= m_count) ArrayFailure();
        return *m_slots[i];
    }
    T const& ElementAt(int i) const
    {
        if (i < 0 || i >= m_count) ArrayFailure();
        return *m_slots[i];
    }
    T& operator[](int i) { return ElementAt(i); }
    T const& operator[](int i) const { return ElementAt(i); }

private:
    // Elements whose destruction does nothing keep their blocks past the capacity, as defaults,
    // so that the trim of every fitting SetSize costs nothing and appends stay linear.
    static constexpr bool kKeepSpares = std::is_trivially_destructible_v<T>;

    // Fresh default elements up to n slots of storage.
    void Fill(int32_t n)
    {
        if ((int32_t)m_slots.size() >= n) return;
        if (m_slots.capacity() < (size_t)n) m_slots.reserve(std::max<size_t>(n, m_slots.capacity() * 2));
        while ((int32_t)m_slots.size() < n)
            m_slots.push_back(new T());
    }

    void Release()
    {
        for (T* p : m_slots)
            delete p;
        std::vector<T*>().swap(m_slots);
        m_count = m_capacity = 0;
    }

    // Slots [0, capacity) are the array's; with kKeepSpares, those past it are default elements
    // kept for the next growth.
    std::vector<T*> m_slots;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_growBy = 0;
};

} // namespace s3kernel
