// The map of a deep clone or write-block: each source id with the id of its clone.
#pragma once

#include "host/DbObject.h"

#include <vector>

class AcDbIdPair
{
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false)
        : m_key(key), m_value(value), m_isCloned(isCloned), m_isPrimary(isPrimary)
    {
    }
    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    bool isCloned() const { return m_isCloned; }
    bool isPrimary() const { return m_isPrimary; }
    void setKey(AcDbObjectId id) { m_key = id; }
    void setValue(AcDbObjectId id) { m_value = id; }
    void setIsCloned(bool on) { m_isCloned = on; }
    void setIsPrimary(bool on) { m_isPrimary = on; }

private:
    AcDbObjectId m_key, m_value;
    bool m_isCloned = false;
    bool m_isPrimary = false;
};

class AcDbIdMapping
{
public:
    // Adds the pair, or replaces the one of its key.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills the pair of the key the given pair names; false when the map has none.
    bool compute(AcDbIdPair& pair) const;
    // Takes the pair of the key out; false when the map has none.
    bool del(AcDbObjectId key);
    AcDbDatabase* destDb() const { return m_destDb; }
    AcDbDatabase* origDb() const { return m_origDb; }
    void setDestDb(AcDbDatabase* db) { m_destDb = db; }
    void setOrigDb(AcDbDatabase* db) { m_origDb = db; }
    const std::vector<AcDbIdPair>& pairs() const { return m_pairs; }

private:
    std::vector<AcDbIdPair> m_pairs;
    AcDbDatabase* m_destDb = nullptr;
    AcDbDatabase* m_origDb = nullptr;
};

// Walks the pairs of a map in order.
class AcDbIdMappingIter
{
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& map) : m_map(map) {}
    void start() { m_index = 0; }
    bool done() const { return m_index >= m_map.pairs().size(); }
    void next() { ++m_index; }
    bool getMap(AcDbIdPair& pair) const
    {
        if (done()) return false;
        pair = m_map.pairs()[m_index];
        return true;
    }

private:
    const AcDbIdMapping& m_map;
    size_t m_index = 0;
};
