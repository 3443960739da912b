// A growable array that drawing code reuses for its point lists: it is grown, never shrunk, so
// steady drawing allocates nothing.
#pragma once

template <class T> class CObjectPool
{
public:
    CObjectPool() = default;
    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;
    ~CObjectPool() { delete[] m_pArray; }

    // Makes room for n elements; a pool that must grow loses its contents.
    void NewSize(int n)
    {
        if (m_nCapacity >= n) return;
        delete[] m_pArray;
        m_pArray = nullptr;
        m_pArray = new T[n];
        m_nCapacity = n;
    }
    int GetCapacity() const { return m_nCapacity; }

    T& operator[](int i) { return m_pArray[i]; }
    T const& operator[](int i) const { return m_pArray[i]; }
    T* Buffer() const { return m_pArray; }

private:
    T* m_pArray = nullptr;
    int m_nCapacity = 0;
};
