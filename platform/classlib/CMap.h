// Map template of the class library: a hash table of chained associations.
// The bucket of a key is HashKey(key) modulo the table size (17 unless InitHashTable sets
// another); a new association goes to the head of its bucket's chain. Iteration runs bucket
// by bucket and along each chain, so the order follows the class library's exactly.
#pragma once

#include "classlib/CString.h"
#include "classlib/Types.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

typedef struct __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// Identity hash of the class library: the key shifted right by four bits.
template <class ARG_KEY> inline uint32_t HashKey(ARG_KEY key)
{
    static_assert(std::is_integral_v<std::decay_t<ARG_KEY>> || std::is_enum_v<std::decay_t<ARG_KEY>> ||
                      std::is_pointer_v<std::decay_t<ARG_KEY>>,
                  "CMap: HashKey needs an integer, enum or pointer key");
    return (uint32_t)(((uintptr_t)(intptr_t)key) >> 4);
}

// Text keys: the class library's string hash.
template <> inline uint32_t HashKey<const wchar_t*>(const wchar_t* key)
{
    uint32_t hash = 0;
    while (*key)
        hash = (hash << 5) + hash + (uint32_t)*key++;
    return hash;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap
{
public:
    explicit CMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() = default;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    unsigned GetHashTableSize() const { return m_nHashTableSize; }

    // Sets the bucket count; only for an empty map, as in the class library.
    void InitHashTable(unsigned nHashSize, bool bAllocNow = true)
    {
        assert(m_nCount == 0 && "CMap::InitHashTable on a filled map");
        assert(nHashSize > 0 && "CMap::InitHashTable with no buckets");
        m_table.clear();
        m_nHashTableSize = nHashSize > 0 ? nHashSize : 17;
        if (bAllocNow) m_table.assign(m_nHashTableSize, nullptr);
    }

    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        const CAssoc* a = Find(key);
        if (!a) return false;
        value = a->value;
        return true;
    }
    VALUE& operator[](ARG_KEY key)
    {
        if (CAssoc* a = Find(key)) return a->value;
        if (m_table.empty()) m_table.assign(m_nHashTableSize, nullptr);
        uint32_t hash = HashKey<ARG_KEY>(key);
        CAssoc* a = NewAssoc();
        a->nHashValue = hash;
        a->key = key;
        CAssoc*& head = m_table[hash % m_nHashTableSize];
        a->pNext = head;
        head = a;
        return a->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    bool RemoveKey(ARG_KEY key)
    {
        if (m_table.empty()) return false;
        CAssoc** link = &m_table[HashKey<ARG_KEY>(key) % m_nHashTableSize];
        for (; *link; link = &(*link)->pNext)
            if ((*link)->key == key)
            {
                CAssoc* a = *link;
                *link = a->pNext;
                FreeAssoc(a);
                return true;
            }
        return false;
    }
    // Empties the map; the bucket count stays.
    void RemoveAll()
    {
        m_table.clear();
        m_blocks.clear();
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        assert(!m_table.empty() && rNextPosition && "CMap::GetNextAssoc past the end");
        CAssoc* a = (CAssoc*)rNextPosition;
        if (rNextPosition == BEFORE_START_POSITION)
        {
            a = nullptr;
            for (unsigned b = 0; b < m_nHashTableSize && !a; ++b)
                a = m_table[b];
        }
        CAssoc* next = a->pNext;
        for (unsigned b = a->nHashValue % m_nHashTableSize + 1; !next && b < m_nHashTableSize; ++b)
            next = m_table[b];
        rNextPosition = (POSITION)next;
        rKey = a->key;
        rValue = a->value;
    }

private:
    struct CAssoc
    {
        CAssoc* pNext = nullptr;
        uint32_t nHashValue = 0;
        KEY key{};
        VALUE value{};
    };

    CAssoc* Find(ARG_KEY key) const
    {
        if (m_table.empty()) return nullptr;
        for (CAssoc* a = m_table[HashKey<ARG_KEY>(key) % m_nHashTableSize]; a; a = a->pNext)
            if (a->key == key) return a;
        return nullptr;
    }
    // Associations come from blocks of m_nBlockSize, as in the class library.
    CAssoc* NewAssoc()
    {
        if (!m_pFreeList)
        {
            m_blocks.push_back(std::make_unique<CAssoc[]>(m_nBlockSize));
            CAssoc* block = m_blocks.back().get();
            for (int i = m_nBlockSize - 1; i >= 0; --i)
            {
                block[i].pNext = m_pFreeList;
                m_pFreeList = &block[i];
            }
        }
        CAssoc* a = m_pFreeList;
        m_pFreeList = a->pNext;
        ++m_nCount;
        return a;
    }
    void FreeAssoc(CAssoc* a)
    {
        a->key = KEY();
        a->value = VALUE();
        a->pNext = m_pFreeList;
        m_pFreeList = a;
        if (--m_nCount == 0) RemoveAll();
    }

    std::vector<CAssoc*> m_table;
    std::vector<std::unique_ptr<CAssoc[]>> m_blocks;
    CAssoc* m_pFreeList = nullptr;
    unsigned m_nHashTableSize = 17;
    int m_nCount = 0;
    int m_nBlockSize;
};

// Map of pointers to pointers of the class library.
class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

// Map of texts to pointers of the class library: a key is compared exactly (case matters).
class CMapStringToPtr : public CMap<CString, const wchar_t*, void*, void*>
{
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
