#include "host/DbObject.h"

#include <algorithm>

AcDbObjectId AcDbObjectId::kNull;

AcDbObjectId AcDbObject::objectId() const
{
    AcDbObjectId id;
    if (m_database) id.m_object = const_cast<AcDbObject*>(this);
    return id;
}

void AcDbObject::setOwnerDatabase(AcDbDatabase* database)
{
    m_database = database;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (m_openMode == AcDb::kForWrite) return Acad::eOk;
    if (m_openCount > 1) return Acad::eHadMultipleReaders;
    m_openMode = AcDb::kForWrite;
    if (m_openCount == 0) m_openCount = 1;
    return Acad::eOk;
}

AcDbObject::~AcDbObject()
{
    std::vector<AcDbObjectReactor*> reactors = m_reactors;
    for (AcDbObjectReactor* reactor : reactors)
        reactor->goodbye(this);
}

Acad::ErrorStatus AcDbObject::close()
{
    if (m_openMode == AcDb::kForWrite)
    {
        m_openMode = AcDb::kForRead;
        m_openCount = 0;
        // A copy: a reactor may detach itself while it is told.
        std::vector<AcDbObjectReactor*> reactors = m_reactors;
        for (AcDbObjectReactor* reactor : reactors)
            reactor->modified(this);
        return Acad::eOk;
    }
    if (m_openCount > 0) --m_openCount;
    return Acad::eOk;
}

void AcDbObject::addReactor(AcDbObjectReactor* reactor)
{
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool)
{
    object = nullptr;
    AcDbObject* target = id.m_object;
    if (!target) return Acad::eNullObjectId;
    if (target->m_openCount > 0 && target->m_openMode == AcDb::kForWrite) return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite)
    {
        if (target->m_openCount > 0) return Acad::eWasOpenForRead;
        target->m_openMode = AcDb::kForWrite;
    }
    ++target->m_openCount;
    object = target;
    return Acad::eOk;
}
