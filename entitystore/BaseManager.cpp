#include "entitystore/BaseManager.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <algorithm>

namespace
{
std::vector<CId>& Log()
{
    static std::vector<CId> log;
    return log;
}
} // namespace

CBaseManager::CBaseManager(AcDbDatabase* db, ETransactionLevel level)
    : m_pDb(db ? db : acdbHostApplicationServices()->workingDatabase()), m_eLevel(level)
{
    if (m_pDb && level == etlLevel3) m_nMark = m_pDb->beginUndoMark();
}

CBaseManager::~CBaseManager()
{
    commit(true);
}

AcDbObject* CBaseManager::Open(const CId& id, AcDb::OpenMode mode)
{
    AcDbObject* object = nullptr;
    if (id.IsNull() || acdbOpenObject(object, id.GetObjectId(), mode) != Acad::eOk) return nullptr;
    m_otvoreni.push_back(object);
    return object;
}

void CBaseManager::Close(const AcDbObject* object)
{
    if (!object) return;
    // The last open of the object ends first.
    auto it = std::find(m_otvoreni.rbegin(), m_otvoreni.rend(), object);
    if (it == m_otvoreni.rend()) return;
    AcDbObject* closing = *it;
    m_otvoreni.erase(std::next(it).base());
    closing->close();
}

void CBaseManager::CloseAll()
{
    while (!m_otvoreni.empty())
    {
        AcDbObject* object = m_otvoreni.back();
        m_otvoreni.pop_back();
        object->close();
    }
}

// An open of the wrong kind is closed again.
template <class T> T* CBaseManager::OpenAs(const CId& id, AcDb::OpenMode mode)
{
    AcDbObject* object = Open(id, mode);
    auto* typed = dynamic_cast<T*>(object);
    if (object && !typed) Close(object);
    return typed;
}

S4Object* CBaseManager::getobjR(const CId& id)
{
    return OpenAs<S4Object>(id, AcDb::kForRead);
}

S4Object* CBaseManager::getobjW(const CId& id)
{
    return OpenAs<S4Object>(id, AcDb::kForWrite);
}

S4Entity* CBaseManager::getentR(const CId& id)
{
    return OpenAs<S4Entity>(id, AcDb::kForRead);
}

S4Entity* CBaseManager::getentW(const CId& id)
{
    return OpenAs<S4Entity>(id, AcDb::kForWrite);
}

void CBaseManager::closeobj(const S4Object* object)
{
    Close(object);
}

void CBaseManager::closeent(const S4Entity* entity)
{
    Close(entity);
}

bool CBaseManager::removeobj(const CId& id)
{
    S4Object* object = getobjW(id);
    bool erased = object && object->erase() == Acad::eOk;
    closeobj(object);
    return erased;
}

bool CBaseManager::removeent(const CId& id)
{
    S4Entity* entity = getentW(id);
    bool erased = entity && entity->erase() == Acad::eOk;
    closeent(entity);
    return erased;
}

bool CBaseManager::addent(CId& id, S4Entity* entity, const wchar_t* block)
{
    if (!m_pDb || !entity || entity->database()) return false;
    AcDbBlockTable* blocks = nullptr;
    if (m_pDb->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* record = nullptr;
    Acad::ErrorStatus es = blocks->getAt(block ? block : ACDB_MODEL_SPACE, record, AcDb::kForWrite);
    blocks->close();
    if (es != Acad::eOk) return false;
    AcDbObjectId added;
    es = record->appendAcDbEntity(added, entity);
    record->close();
    if (es != Acad::eOk) return false;
    m_otvoreni.push_back(entity);
    id = added;
    return true;
}

void CBaseManager::commit(bool keep)
{
    CloseAll();
    if (!m_nMark) return;
    if (keep)
        m_pDb->dropUndoMark(m_nMark);
    else
        m_pDb->rollBackToUndoMark(m_nMark);
    m_nMark = 0;
}

void CBaseManager::deepObjRedraw(const CId& id)
{
    ZapisiPrecrtavanje(id);
    if (S4Object* object = getobjR(id))
    {
        object->deepRedraw(*this);
        closeobj(object);
    }
}

const std::vector<CId>& CBaseManager::RedrawLog()
{
    return Log();
}

void CBaseManager::ClearRedrawLog()
{
    Log().clear();
}

void CBaseManager::ZapisiPrecrtavanje(const CId& id)
{
    Log().push_back(id);
}

CString BaseManagerStrict::Opis(const char* format, const CId* id, const char* source, int line)
{
    std::wstring wformat = os::AnsiToWide(format ? format : "");
    std::wstring wsource = os::AnsiToWide(source ? source : "");
    CString text;
    if (id)
        text.Format(wformat.c_str(), (const wchar_t*)id->GetDesc(), wsource.c_str(), line);
    else
        text.Format(wformat.c_str(), wsource.c_str(), line);
    return text;
}
