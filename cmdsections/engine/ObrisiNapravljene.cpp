/*
 * Erases listed drawing objects while the current layer is unlocked, then restores the lock
 * through the second function, which can also be called alone.
 */
#include "cmdsections/engine/ObrisiNapravljene.h"
#include "entitystore/S4Entity.h"
#include "host/DbDatabase.h"
#include "host/DbObject.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

void ObrisiNapravljene(const OCArray<AcDbObjectId>& ids)
{
    if (ids.GetSize() == 0) return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const bool bioZakljucan = S4Entity::UnlockCurrentLayer(db);
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        AcDbObject* o = nullptr;
        // An id that does not open, such as one already erased, is skipped so that the rest are
        // still processed.
        if (acdbOpenObject(o, ids[i], AcDb::kForWrite, false) != Acad::eOk) continue;
        o->erase();
        o->close();
    }
    if (bioZakljucan) ZakljucajTekuciSloj(db);
}

void ZakljucajTekuciSloj(AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTableRecord* sloj = nullptr;
    if (!db || acdbOpenObject(sloj, db->clayer(), AcDb::kForWrite) != Acad::eOk) return;
    sloj->setIsLocked(true);
    sloj->close();
}
