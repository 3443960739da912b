#include "TestKlase.h"
#include "host/DxfDrawingWriter.h"
#include "tvdll/TvDllInterface.h"

#include <dlfcn.h>
#include <memory>

ACRX_DXF_DEFINE_MEMBERS(CTestObjekat, S4Object, 0, L"S4TESTOBJEKAT", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CTestKontejner, S4Object, 0, L"S4TESTKONTEJNER", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CTestEntitet, S4Entity, 0, L"S4TESTENTITET", L"Stavrix7")

SCrtez::SCrtez()
{
    CBaseManager mgr(&db, etlLevel1);
    AcDbDictionary* nod = nullptr;
    db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
    auto* k = new CTestKontejner;
    AcDbObjectId id;
    nod->setAt(L"S4DICT", k, id);
    nod->close();
    kontejner = id;
    std::unique_ptr<AObjectIdArray> objekti(k->ObjectArrayW(0));
    auto* o = new CTestObjekat;
    o->m_nBroj = 7;
    o->m_strNaziv = L"prvi";
    objekat = objekti->DodajNovi(o, mgr);
    std::unique_ptr<AEntityIdArray> entiteti(k->EntityArrayW(0));
    prvi = entiteti->DodajNovi(new CTestEntitet, mgr);
    drugi = entiteti->DodajNovi(new CTestEntitet, mgr);
    k->close();
}

std::string Tekst(const AcDbDatabase& db)
{
    AcDbDxfFiler filer;
    DxfDrawingWriter(db).write(filer);
    return filer.toText();
}

bool RegistrujKlase()
{
    void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
    auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
    // A second call in the same process finds the classes already registered.
    return dajInterfejs && dajInterfejs()->Setup(nullptr) &&
           (acrxFindClass(L"CTestObjekat") || CTestObjekat::rxInit()) &&
           (acrxFindClass(L"CTestKontejner") || CTestKontejner::rxInit()) &&
           (acrxFindClass(L"CTestEntitet") || CTestEntitet::rxInit());
}
