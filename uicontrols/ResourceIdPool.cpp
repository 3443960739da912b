#include "uicontrols/ResourceIdPool.h"
#include "coresvc/Assert.h"

CResourceIdPool gResourceIdPool(11000, 200);

CResourceIdPool::CResourceIdPool(int first, unsigned int count) : m_first(first), m_count(count)
{
    for (unsigned int i = 0; i < m_count; ++i)
        m_listId.AddHead((unsigned int)m_first + i);
}

unsigned int CResourceIdPool::GetId()
{
    S4_ASSERT(!m_listId.IsEmpty());
    return m_listId.RemoveHead();
}

void CResourceIdPool::ReleaseId(unsigned int id)
{
    m_listId.AddHead(id);
}
