// Map template of the class library. Iteration runs in key order.
#pragma once

#include <map>

typedef struct __POSITION* POSITION;

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap
{
public:
    int GetCount() const { return (int)m_map.size(); }
    int GetSize() const { return (int)m_map.size(); }
    bool IsEmpty() const { return m_map.empty(); }
    void RemoveAll() { m_map.clear(); }

    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_map.find(key);
        if (it == m_map.end()) return false;
        value = it->second;
        return true;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { m_map[key] = value; }
    VALUE& operator[](ARG_KEY key) { return m_map[key]; }
    bool RemoveKey(ARG_KEY key) { return m_map.erase(key) > 0; }

    // Iteration: the position is the 1-based ordinal of the next entry, null at the end.
    POSITION GetStartPosition() const { return m_map.empty() ? nullptr : (POSITION)(uintptr_t)1; }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        uintptr_t n = (uintptr_t)pos;
        auto it = m_map.begin();
        std::advance(it, n - 1);
        key = it->first;
        value = it->second;
        pos = (n < m_map.size()) ? (POSITION)(n + 1) : nullptr;
    }

private:
    std::map<KEY, VALUE> m_map;
};
