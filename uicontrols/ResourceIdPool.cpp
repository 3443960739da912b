#include "uicontrols/ResourceIdPool.h"
#include "coresvc/Assert.h"

CResourceIdPool gResourceIdPool(11000, 200);

CResourceIdPool::CResourceIdPool(int first, unsigned int count) : m_first(first), m_count(count)
{
    m_listId.SetSize((int)m_count);
    for (unsigned int i = 0; i < m_count; ++i)
        m_listId[(int)i] = (unsigned int)m_first + i;
}

unsigned int CResourceIdPool::GetId()
{
    S4_ASSERT(!m_listId.IsEmpty());
    const int last = m_listId.GetUpperBound();
    const unsigned int id = m_listId[last];
    m_listId.RemoveAt(last);
    return id;
}

void CResourceIdPool::ReleaseId(unsigned int id)
{
    m_listId.Add(id);
}
