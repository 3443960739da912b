#include "entitystore/EntityIterator.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

CEntityIterator::CEntityIterator(AcDbDatabase* db, const wchar_t* block)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (!db || db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectId id;
    if (blocks->getAt(block ? block : ACDB_MODEL_SPACE, id) == Acad::eOk)
        Uzmi(dynamic_cast<const AcDbBlockTableRecord*>(id.object()));
    blocks->close();
}

CEntityIterator::CEntityIterator(const AcDbBlockTableRecord* block)
{
    Uzmi(block);
}

void CEntityIterator::Uzmi(const AcDbBlockTableRecord* block)
{
    AcDbBlockTableRecordIterator* it = nullptr;
    if (!block || block->newIterator(it) != Acad::eOk) return;
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk) m_ids.push_back(id);
    }
    delete it;
}

void CEntityIterator::Preskoci()
{
    while (!is_done() && m_ids[m_nTekuci].GetObjectId().isErased())
        ++m_nTekuci;
}

void CEntityIterator::next()
{
    if (!is_done()) ++m_nTekuci;
    Preskoci();
}

void CEntityIterator::seek(const CId& id)
{
    m_nTekuci = m_ids.size();
    if (id.GetObjectId().isNull() || id.GetObjectId().isErased()) return;
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
        {
            m_nTekuci = i;
            return;
        }
}
