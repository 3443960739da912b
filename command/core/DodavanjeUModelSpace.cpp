#include "command/DodavanjeUModelSpace.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

bool DodajUModelSpace(AcDbEntity* entitet, AcDbObjectId& id)
{
    id.setNull();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    bool dodat = false;
    if (db && db->getBlockTable(blokovi, AcDb::kForRead) == Acad::eOk)
    {
        AcDbBlockTableRecord* model = nullptr;
        if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) == Acad::eOk)
        {
            dodat = model->appendAcDbEntity(id, entitet) == Acad::eOk;
            model->close();
        }
        blokovi->close();
    }
    if (!dodat)
    {
        delete entitet;
        id.setNull();
    }
    return dodat;
}
