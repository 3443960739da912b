#include "host/AcDbIdMapping.h"

#include <algorithm>

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair)
{
    if (pair.key().isNull()) return Acad::eNullObjectId;
    for (AcDbIdPair& p : m_pairs)
        if (p.key() == pair.key())
        {
            p = pair;
            return Acad::eOk;
        }
    m_pairs.push_back(pair);
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const
{
    for (const AcDbIdPair& p : m_pairs)
        if (p.key() == pair.key())
        {
            pair = p;
            return true;
        }
    return false;
}

bool AcDbIdMapping::del(AcDbObjectId key)
{
    const auto it =
        std::find_if(m_pairs.begin(), m_pairs.end(), [&](const AcDbIdPair& p) { return p.key() == key; });
    if (it == m_pairs.end()) return false;
    m_pairs.erase(it);
    return true;
}
