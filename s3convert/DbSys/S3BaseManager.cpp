#include "s3convert/DbSys/S3BaseManager.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "coresvc/ErrorRecord.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <memory>

namespace
{
const wchar_t* const kRecnici[] = {L"DictS3", L"DictS3Id"};

// The key of the id in the dictionary; false when it holds none.
bool KljucOd(const AcDbDictionary& recnik, const AcDbObjectId& id, std::wstring& kljuc)
{
    std::unique_ptr<AcDbDictionaryIterator> it(recnik.newIterator());
    for (; it && !it->done(); it->next())
        if (it->objectId() == id)
        {
            kljuc = it->name();
            return true;
        }
    return false;
}
} // namespace

AcRxClass* S3BaseManager::KlasaObjekta()
{
    static AcRxClassCache cache;
    return acrxFindClass(L"S3DbObject", cache);
}

AcRxClass* S3BaseManager::KlasaEntiteta()
{
    static AcRxClassCache cache;
    return acrxFindClass(L"S3DbEntity", cache);
}

AcDbDatabase* S3BaseManager::Baza()
{
    return m_pDb ? m_pDb : CDefaultBaseAutoSwitch::DefaultDb();
}

AcDbDictionary* S3BaseManager::DajRecnikPoIndeksu(int index, AcDb::OpenMode mode)
{
    AcDbDatabase* db = Baza();
    if (!db || index < 0 || index > 2) return nullptr;
    AcDbDictionary* named = nullptr;
    if (db->getNamedObjectsDictionary(named, index == 2 ? mode : AcDb::kForRead) != Acad::eOk) return nullptr;
    if (index == 2) return named;
    AcDbObjectId id;
    const bool ima = named->getAt(kRecnici[index], id) == Acad::eOk;
    named->close();
    AcDbDictionary* recnik = nullptr;
    if (!ima || acdbOpenObject(recnik, id, mode) != Acad::eOk) return nullptr;
    return recnik;
}

namespace
{
// The object open in the mode when it is of the class; else closed again, null.
template <class T> T* OtvoriAko(const CId& id, AcDb::OpenMode mode, AcRxClass* klasa)
{
    T* objekat = nullptr;
    if (acdbOpenObject(objekat, id.GetObjectId(), mode) != Acad::eOk || !objekat) return nullptr;
    if (klasa && objekat->isKindOf(klasa)) return objekat;
    objekat->close();
    return nullptr;
}
} // namespace

AcDbObject* S3BaseManager::openobj(CId id, AcDb::OpenMode mode)
{
    return OtvoriAko<AcDbObject>(id, mode, KlasaObjekta());
}

AcDbEntity* S3BaseManager::openent(CId id, AcDb::OpenMode mode)
{
    return OtvoriAko<AcDbEntity>(id, mode, KlasaEntiteta());
}

void S3BaseManager::closeobj(AcDbObject* object)
{
    if (object) object->close();
}

void S3BaseManager::closeent(AcDbEntity* entity)
{
    if (entity) entity->close();
}

bool S3BaseManager::removeent(CId id)
{
    AcDbEntity* entitet = openent(id, AcDb::kForWrite);
    if (!entitet) return false;
    entitet->erase(true);
    entitet->close();
    return true;
}

bool S3BaseManager::removeobj(CId id)
{
    for (int i = 0; i < 3; ++i)
    {
        AcDbDictionary* recnik = DajRecnikPoIndeksu(i, AcDb::kForWrite);
        if (!recnik) continue;
        std::wstring kljuc;
        if (!KljucOd(*recnik, id.GetObjectId(), kljuc) || recnik->remove(kljuc.c_str()) != Acad::eOk)
        {
            recnik->close();
            continue;
        }
        AcDbObject* objekat = openobj(id, AcDb::kForWrite);
        if (objekat)
        {
            objekat->erase(true);
            objekat->close();
        }
        recnik->close();
        return objekat != nullptr;
    }
    return false;
}

bool S3BaseManager::existobj(CId id)
{
    for (int i = 0; i < 3; ++i)
        if (AcDbDictionary* recnik = DajRecnikPoIndeksu(i, AcDb::kForRead))
        {
            std::wstring kljuc;
            const bool ima = KljucOd(*recnik, id.GetObjectId(), kljuc);
            recnik->close();
            if (ima) return true;
        }
    return false;
}

bool S3BaseManager::existent(CId id)
{
    CEntityIterator it(CDefaultBaseAutoSwitch::DefaultDb(), ACDB_MODEL_SPACE);
    it.seek(id);
    return !it.is_done();
}

bool S3BaseManager::lookup_name(const CString& name, CId& out, int dictionary)
{
    AcDbDictionary* recnik = DajRecnikPoIndeksu(dictionary, AcDb::kForRead);
    if (!recnik) return false;
    AcDbObjectId id;
    const bool ima = recnik->getAt(name.GetString(), id) == Acad::eOk;
    recnik->close();
    if (ima) out = CId(id);
    return ima;
}

bool S3BaseManager::lookup_id(CId id, CString& out, int dictionary)
{
    out = CString();
    AcDbDictionary* recnik = DajRecnikPoIndeksu(dictionary, AcDb::kForRead);
    if (!recnik) return false;
    std::wstring kljuc;
    const bool ima = KljucOd(*recnik, id.GetObjectId(), kljuc);
    recnik->close();
    if (ima) out = CString(kljuc.c_str());
    return ima;
}

bool S3BaseManager::ZaLegacyEntitete(const std::function<bool(const CId&)>& posao)
{
    AcDbDatabase* db = Baza();
    if (!db) return true;
    // The legacy entities of one walk; false when the task stopped it.
    const auto obidji = [&](CEntityIterator& it)
    {
        for (; !it.is_done(); it.next())
        {
            const CId id = it.getId();
            AcDbEntity* entitet = getentR(id);
            if (!entitet) continue;
            closeent(entitet);
            if (!posao(id)) return false;
        }
        return true;
    };
    CEntityIterator model(db, ACDB_MODEL_SPACE);
    if (!obidji(model)) return false;
    AcDbBlockTable* blokovi = nullptr;
    if (db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk || !blokovi) return true;
    AcDbSymbolTable::Iterator* sirov = nullptr;
    blokovi->newIterator(sirov);
    std::unique_ptr<AcDbSymbolTable::Iterator> it(sirov);
    bool dalje = true;
    for (; it && !it->done() && dalje; it->step())
    {
        AcDbSymbolTableRecord* zapis = nullptr;
        if (it->getRecord(zapis, AcDb::kForRead) != Acad::eOk || !zapis) continue;
        auto* blok = dynamic_cast<AcDbBlockTableRecord*>(zapis);
        if (blok && !blok->isLayout())
        {
            CEntityIterator entiteti(blok);
            dalje = obidji(entiteti);
        }
        zapis->close();
    }
    blokovi->close();
    return dalje;
}

int S3BaseManager::PrebrojOplateIPozicije()
{
    // A drawing without the root counts none; it is not created for the count.
    AcDbObject* objekat = nullptr;
    if (ClS3App::OpenRoot(objekat, AcDb::kForRead, false, Baza()) != Acad::eOk || !objekat) return 0;
    const ClS3App* koren = ClS3App::cast(objekat);
    const ClObjIdArray oplate = koren ? koren->GetOplate() : ClObjIdArray();
    objekat->close();
    int broj = 0;
    for (int i = 0; i < oplate.GetCount(); ++i)
    {
        AcDbObject* o = getobjR(oplate.GetAt(i));
        if (const ClOplata* oplata = ClOplata::cast(o))
            broj += 1 + oplata->GetPozicijeSipki().GetCount() + oplata->GetPozicijeMreza().GetCount();
        closeobj(o);
    }
    return broj;
}

int S3BaseManager::PrebrojObjekte()
{
    int broj = PrebrojOplateIPozicije();
    ZaLegacyEntitete(
        [&](const CId&)
        {
            ++broj;
            return true;
        });
    return broj;
}

bool S3Strict::Neuspeh(const char* format, const CId* id, const char* source, int line)
{
    const CString opis = BaseManagerStrict::Opis(format, id, source, line);
    gfnErrorRecord(opis.GetString(), "S3BaseManager", line);
    acutPrintf(L"\n%s\n", opis.GetString());
    return false;
}
