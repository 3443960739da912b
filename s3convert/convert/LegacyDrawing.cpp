/*
 * Checks the two dictionary keys first and walks the entities only when neither is there.
 */
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "entitystore/BaseManager.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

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
    // The callback answers false for the first legacy entity it gets, which makes the walk return
    // false and this function true.
    return !mgr.ZaLegacyEntitete([](const CId&) { return false; });
}
