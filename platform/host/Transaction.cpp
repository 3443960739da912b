#include "host/Transaction.h"

#include <algorithm>

AcDbTransactionManager::~AcDbTransactionManager()
{
    while (!m_transactions.empty())
        endTransaction();
}

AcTransaction* AcDbTransactionManager::startTransaction()
{
    m_transactions.push_back(new AcTransaction);
    return m_transactions.back();
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction()
{
    if (m_transactions.empty()) return Acad::eNotApplicable;
    AcTransaction* t = m_transactions.back();
    m_transactions.pop_back();
    for (auto it = t->m_objects.rbegin(); it != t->m_objects.rend(); ++it)
        (*it)->close();
    delete t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::getObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                                    bool openErased)
{
    object = nullptr;
    if (m_transactions.empty()) return Acad::eNotApplicable;
    for (AcTransaction* t : m_transactions)
        for (AcDbObject* held : t->m_objects)
            if (held->objectId() == id)
            {
                if (held->isErased() && !openErased) return Acad::eWasErased;
                if (mode == AcDb::kForWrite && !held->isWriteEnabled())
                    if (Acad::ErrorStatus es = held->upgradeOpen()) return es;
                object = held;
                return Acad::eOk;
            }
    if (Acad::ErrorStatus es = acdbOpenObject(object, id, mode, openErased)) return es;
    m_transactions.back()->m_objects.push_back(object);
    return Acad::eOk;
}
