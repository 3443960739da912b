#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "entitystore/BaseManager.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

bool KonvertujBazu(AcDbDatabase*, AcDbDatabase*, bool, CKonvertorPropisa*, AProgressController*, CKonvGreske*)
{
    // The converters of the legacy objects come with the legacy classes: nothing to convert.
    return true;
}

namespace
{
// Removes and erases every entry of the dictionary that opens as a legacy object.
void ObrisiUnose(S3BaseManager& mgr, AcDbDictionary* recnik)
{
    std::vector<std::pair<std::wstring, CId>> unosi;
    {
        std::unique_ptr<AcDbDictionaryIterator> it(recnik->newIterator());
        for (; it && !it->done(); it->next())
            unosi.emplace_back(it->name(), CId(it->objectId()));
    }
    for (const auto& [kljuc, id] : unosi)
    {
        AcDbObject* objekat = mgr.getobjW(id);
        if (!objekat) continue;
        recnik->remove(kljuc.c_str());
        objekat->erase(true);
        mgr.closeobj(objekat);
    }
}
} // namespace

bool ObrisiLegacyPodatke(AcDbDatabase* database)
{
    AcDbDatabase* db = database ? database : CDefaultBaseAutoSwitch::DefaultDb();
    if (!db) return true;
    S3BaseManager mgr(db);
    std::vector<CId> entiteti;
    mgr.ZaLegacyEntitete(
        [&](const CId& id)
        {
            entiteti.push_back(id);
            return true;
        });
    for (const CId& id : entiteti)
        mgr.removeent(id);
    AcDbDictionary* named = nullptr;
    if (db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk || !named) return true;
    for (const wchar_t* ime : {L"DictS3", L"DictS3Id"})
    {
        AcDbObjectId id;
        if (named->getAt(ime, id) != Acad::eOk) continue;
        AcDbDictionary* recnik = nullptr;
        if (acdbOpenObject(recnik, id, AcDb::kForWrite) != Acad::eOk || !recnik) continue;
        ObrisiUnose(mgr, recnik);
        named->remove(ime);
        recnik->erase(true);
        recnik->close();
    }
    named->close();
    return true;
}
