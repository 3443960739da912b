// The records of a recorded enhanced metafile, for tests that check what a drawing recorded.
#pragma once

#include "gfxcontext/EnhMetaFile.h"

#include <cstring>
#include <string>
#include <vector>

namespace emf_records
{
// The records of the metafile's bytes, in order; a record of a bad size ends the list.
inline std::vector<std::string> RecordsOf(CEnhMetaFile const& emf)
{
    OCArray<unsigned char> bytes;
    emf._GetBits(bytes);
    std::vector<std::string> records;
    const size_t total = (size_t)bytes.GetSize();
    for (size_t at = 0; at + sizeof(EMR) <= total;)
    {
        EMR head;
        std::memcpy(&head, bytes.GetData() + at, sizeof head);
        if (head.nSize < sizeof(EMR) || head.nSize > total - at) break;
        records.emplace_back((char const*)bytes.GetData() + at, head.nSize);
        at += head.nSize;
    }
    return records;
}

inline DWORD TypeOf(std::string const& record)
{
    return ((EMR const*)record.data())->iType;
}

// The first record of the type, or "".
inline std::string Find(std::vector<std::string> const& records, DWORD type)
{
    for (auto const& r : records)
        if (TypeOf(r) == type) return r;
    return "";
}

// A record as the enumeration hands it: 4-byte aligned.
class CRecord
{
public:
    explicit CRecord(std::string const& bytes) : m_words((bytes.size() + 3) / 4 + 1)
    {
        std::memcpy(m_words.data(), bytes.data(), bytes.size());
    }
    ENHMETARECORD const* get() const { return (ENHMETARECORD const*)m_words.data(); }
    template <class T> T* as() { return (T*)m_words.data(); }
    template <class T> T const* as() const { return (T const*)m_words.data(); }
    size_t size() const { return m_words.size() * 4; }

private:
    std::vector<DWORD> m_words;
};
} // namespace emf_records
