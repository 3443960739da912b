#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <memory>

namespace
{
// The first entity of the walk that opens as a legacy entity.
bool ImaLegacyEntitet(S3BaseManager& mgr, CEntityIterator& it)
{
    for (; !it.is_done(); it.next())
        if (AcDbEntity* entitet = mgr.getentR(it.getId()))
        {
            mgr.closeent(entitet);
            return true;
        }
    return false;
}
} // namespace

bool IsLegacyDrawing(AcDbDatabase* database)
{
    AcDbDatabase* db = database ? database : CDefaultBaseAutoSwitch::DefaultDb();
    if (!db) return false;
    AcDbDictionary* named = nullptr;
    if (db->getNamedObjectsDictionary(named, AcDb::kForRead) == Acad::eOk && named)
    {
        const bool recnici = named->has(L"DictS3") || named->has(L"DictS3Id");
        named->close();
        if (recnici) return true;
    }
    S3BaseManager mgr(db);
    CEntityIterator model(db, ACDB_MODEL_SPACE);
    if (ImaLegacyEntitet(mgr, model)) return true;
    AcDbBlockTable* blokovi = nullptr;
    if (db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk || !blokovi) return false;
    AcDbSymbolTable::Iterator* sirov = nullptr;
    blokovi->newIterator(sirov);
    std::unique_ptr<AcDbSymbolTable::Iterator> it(sirov);
    bool ima = false;
    for (; it && !it->done() && !ima; it->step())
    {
        AcDbSymbolTableRecord* zapis = nullptr;
        if (it->getRecord(zapis, AcDb::kForRead) != Acad::eOk || !zapis) continue;
        auto* blok = dynamic_cast<AcDbBlockTableRecord*>(zapis);
        if (blok && !blok->isLayout())
        {
            CEntityIterator entiteti(blok);
            ima = ImaLegacyEntitet(mgr, entiteti);
        }
        zapis->close();
    }
    blokovi->close();
    return ima;
}
