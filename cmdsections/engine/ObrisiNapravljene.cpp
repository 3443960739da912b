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
        if (acdbOpenObject(o, ids[i], AcDb::kForWrite, false) != Acad::eOk) continue;
        o->erase();
        o->close();
    }
    AcDbLayerTableRecord* sloj = nullptr;
    if (bioZakljucan && db && acdbOpenObject(sloj, db->clayer(), AcDb::kForWrite) == Acad::eOk)
    {
        sloj->setIsLocked(true);
        sloj->close();
    }
}
