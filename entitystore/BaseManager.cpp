#include "entitystore/BaseManager.h"
#include "entitystore/BrojTransakcija.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/BaseManagerIzvadjeni.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>

namespace
{
std::vector<CId>& Log()
{
    static std::vector<CId> log;
    return log;
}

// Nothing is recorded before the first clear: a session that never looks keeps no log.
bool s_bBelezi = false;

// The managers alive on a drawing and what they took out of lists; it goes with the drawing.
struct SIzvadjeni : AcDbDatabaseReactor
{
    int zivih = 0;
    bool cisti = false;
    std::vector<CId> izvadjeni;
    std::map<CId, std::vector<CId>> vlasnici;
    std::set<CId> pocisceni;
    void goodbye(const AcDbDatabase* db) override;
};

// Set once the drawings' records are gone with the module.
bool gbModulZavrsen = false;

// The records of the drawings alive; as the module ends, each drawing lets its reactor go, so
// that a drawing closed later calls nothing of this module.
struct SCrtezi
{
    std::map<const AcDbDatabase*, std::unique_ptr<SIzvadjeni>> mapa;
    ~SCrtezi()
    {
        for (auto& [db, s] : mapa)
            const_cast<AcDbDatabase*>(db)->removeReactor(s.get());
        gbModulZavrsen = true;
    }
};

std::map<const AcDbDatabase*, std::unique_ptr<SIzvadjeni>>& Crtezi()
{
    static SCrtezi crtezi;
    return crtezi.mapa;
}

void SIzvadjeni::goodbye(const AcDbDatabase* db)
{
    if (!gbModulZavrsen) Crtezi().erase(db);
}

SIzvadjeni* Izvadjeni(AcDbDatabase* db, bool napravi)
{
    if (!db || gbModulZavrsen) return nullptr;
    auto it = Crtezi().find(db);
    if (it != Crtezi().end()) return it->second.get();
    if (!napravi) return nullptr;
    auto* s = new SIzvadjeni;
    Crtezi()[db].reset(s);
    db->addReactor(s);
    return s;
}

// The ids a container lists, each container read once until an erase may change the lists.
class CNavedeni
{
public:
    bool Navodi(const CId& vlasnik, const CId& id)
    {
        auto it = m_liste.find(vlasnik);
        if (it == m_liste.end()) it = m_liste.emplace(vlasnik, Procitaj(vlasnik)).first;
        return it->second.count(id) != 0;
    }
    void Zaboravi() { m_liste.clear(); }

private:
    static std::set<CId> Procitaj(const CId& vlasnik)
    {
        std::set<CId> ids;
        auto* s = dynamic_cast<AArxSadrzalac*>(vlasnik.GetObjectId().object());
        if (!s || vlasnik.GetObjectId().isErased()) return ids;
        for (int k = 0; k < s->CountObjectArrays(); ++k)
            if (std::unique_ptr<AObjectIdArray> a(s->ObjectArrayR(k)); a)
                for (int i = 0; i < a->BrojElemenata(); ++i)
                    ids.insert(a->DajId(i));
        for (int k = 0; k < s->CountEntityArrays(); ++k)
            if (std::unique_ptr<AEntityIdArray> a(s->EntityArrayR(k)); a)
                for (int i = 0; i < a->BrojElemenata(); ++i)
                    ids.insert(a->DajId(i));
        return ids;
    }
    std::map<CId, std::set<CId>> m_liste;
};

CId Roditelj(const AcDbObject* o)
{
    if (auto* obj = dynamic_cast<const S4Object*>(o)) return obj->GetParent();
    if (auto* ent = dynamic_cast<const S4Entity*>(o)) return ent->GetParent();
    return CId();
}

// Erases what no owner lists any more; an erase that takes more out is seen to in turn.
void Pocisti(SIzvadjeni& s)
{
    if (s.cisti) return;
    s.cisti = true;
    while (!s.izvadjeni.empty())
    {
        std::vector<CId> ids;
        ids.swap(s.izvadjeni);
        std::map<CId, std::vector<CId>> vlasnici;
        vlasnici.swap(s.vlasnici);
        std::set<CId> vidjeni;
        CNavedeni navedeni;
        for (const CId& id : ids)
        {
            if (!vidjeni.insert(id).second) continue;
            AcDbObject* o = id.GetObjectId().object();
            if (!o || o->isErased() || navedeni.Navodi(Roditelj(o), id)) continue;
            const std::vector<CId>& novi = vlasnici[id];
            if (std::any_of(novi.begin(), novi.end(), [&](const CId& v) { return navedeni.Navodi(v, id); }))
                continue;
            AcDbObject* otvoren = nullptr;
            if (acdbOpenObject(otvoren, id.GetObjectId(), AcDb::kForWrite) != Acad::eOk) continue;
            // An erase may take ids out of other lists.
            navedeni.Zaboravi();
            if (otvoren->erase() == Acad::eOk) s.pocisceni.insert(id);
            otvoren->close();
        }
    }
    s.vlasnici.clear();
    s.cisti = false;
}
} // namespace

void BaseManagerIzvadjeni::Izvadjen(const CId& id)
{
    if (SIzvadjeni* s = Izvadjeni(id.GetObjectId().database(), true)) s->izvadjeni.push_back(id);
}

void BaseManagerIzvadjeni::Dodat(const CId& id, const CId& vlasnik)
{
    SIzvadjeni* s = Izvadjeni(id.GetObjectId().database(), false);
    if (s && s->zivih > 0) s->vlasnici[id].push_back(vlasnik);
}

bool BaseManagerIzvadjeni::Pociscen(const CId& id)
{
    SIzvadjeni* s = Izvadjeni(id.GetObjectId().database(), false);
    return s && id.GetObjectId().isErased() && s->pocisceni.count(id);
}

namespace
{
AcDbDatabase* gPodrazumevanaBaza = nullptr;
} // namespace

CDefaultBaseAutoSwitch::CDefaultBaseAutoSwitch(AcDbDatabase* db) : m_pPrethodna(gPodrazumevanaBaza)
{
    gPodrazumevanaBaza = db;
}

CDefaultBaseAutoSwitch::~CDefaultBaseAutoSwitch()
{
    gPodrazumevanaBaza = m_pPrethodna;
}

AcDbDatabase* CDefaultBaseAutoSwitch::Podrazumevana()
{
    return gPodrazumevanaBaza ? gPodrazumevanaBaza : acdbHostApplicationServices()->workingDatabase();
}

namespace
{
std::atomic<long> g_nOtvorenihTransakcija{0};
} // namespace

long OpenedTransactionCount()
{
    return g_nOtvorenihTransakcija.load(std::memory_order_relaxed);
}

CBaseManager::CBaseManager(AcDbDatabase* db, ETransactionLevel level)
    : m_pDb(db ? db : CDefaultBaseAutoSwitch::Podrazumevana()), m_eLevel(level)
{
    g_nOtvorenihTransakcija.fetch_add(1, std::memory_order_relaxed);
    if (m_pDb && level == etlLevel3) m_nMark = m_pDb->beginUndoMark();
    if (SIzvadjeni* s = Izvadjeni(m_pDb, true)) s->zivih++;
}

CBaseManager::~CBaseManager()
{
    commit(true);
    SIzvadjeni* s = Izvadjeni(m_pDb, false);
    if (s && --s->zivih == 0) Pocisti(*s);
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
    if (!object) return BaseManagerIzvadjeni::Pociscen(id);
    bool erased = object->erase() == Acad::eOk;
    closeobj(object);
    return erased;
}

bool CBaseManager::removeent(const CId& id)
{
    S4Entity* entity = getentW(id);
    if (!entity) return BaseManagerIzvadjeni::Pociscen(id);
    bool erased = entity->erase() == Acad::eOk;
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
    s_bBelezi = true;
}

void CBaseManager::ZapisiPrecrtavanje(const CId& id)
{
    if (s_bBelezi) Log().push_back(id);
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
