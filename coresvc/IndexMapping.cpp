#include "coresvc/IndexMapping.h"

#include <utility>
#include <vector>

CIndexMapping::CIndexMapping(int count)
{
    Initialize(count);
}

CIndexMapping::CIndexMapping(const CIndexMapping& other)
{
    *this = other;
}

CIndexMapping& CIndexMapping::operator=(const CIndexMapping& other)
{
    if (this == &other) return *this;
    m_noviUStari = other.m_noviUStari;
    m_stariUNovi.RemoveAll();
    int oldIndex, newIndex;
    for (POSITION pos = other.m_stariUNovi.GetStartPosition(); pos;)
    {
        other.m_stariUNovi.GetNextAssoc(pos, oldIndex, newIndex);
        m_stariUNovi.SetAt(oldIndex, newIndex);
    }
    return *this;
}

void CIndexMapping::Initialize(int count)
{
    m_noviUStari.RemoveAll();
    m_stariUNovi.RemoveAll();
    for (int i = 0; i < count; ++i)
    {
        m_noviUStari.Add(i);
        m_stariUNovi.SetAt(i, i);
    }
}

void CIndexMapping::Add(int source)
{
    m_noviUStari.Add(source < 0 ? -1 : ToOld(source));
}

void CIndexMapping::RemoveAt(int newIndex)
{
    m_noviUStari.RemoveAt(newIndex);
    std::vector<std::pair<int, int>> pairs;
    int oldIndex, image;
    for (POSITION pos = m_stariUNovi.GetStartPosition(); pos;)
    {
        m_stariUNovi.GetNextAssoc(pos, oldIndex, image);
        pairs.emplace_back(oldIndex, image);
    }
    for (const auto& [old, image] : pairs)
        if (image == newIndex)
            m_stariUNovi.RemoveKey(old);
        else if (image > newIndex)
            m_stariUNovi.SetAt(old, image - 1);
}

int CIndexMapping::ToOld(int newIndex) const
{
    return newIndex < 0 || newIndex >= m_noviUStari.GetSize() ? -1 : m_noviUStari[newIndex];
}

int CIndexMapping::ToNew(int oldIndex) const
{
    int newIndex;
    return m_stariUNovi.Lookup(oldIndex, newIndex) ? newIndex : -1;
}

bool CIndexMapping::IsNew(int newIndex) const
{
    int oldIndex = ToOld(newIndex);
    return oldIndex == -1 || ToNew(oldIndex) != newIndex;
}

CString CIndexMapping::Dump() const
{
    CString text;
    text.Format(L"IndexMapping New->Old=%d, Old->New=%d.\n", m_noviUStari.GetSize(), m_stariUNovi.GetCount());
    for (int i = 0; i < m_noviUStari.GetSize(); ++i)
        text.AppendFormat(L"A:New=%d Old=%d New=%d\n", i, ToOld(i), ToNew(ToOld(i)));
    int oldIndex, newIndex;
    for (POSITION pos = m_stariUNovi.GetStartPosition(); pos;)
    {
        m_stariUNovi.GetNextAssoc(pos, oldIndex, newIndex);
        bool used = false;
        for (int i = 0; i < m_noviUStari.GetSize() && !used; ++i)
            used = m_noviUStari[i] == oldIndex;
        if (!used) text.AppendFormat(L"M:Old=%d New=%d\n", oldIndex, newIndex);
    }
    return text;
}
