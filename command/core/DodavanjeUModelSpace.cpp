/*
 * Appends new entities to model space of the working database and builds the formwork polyline on
 * top of that. Ownership is the point to watch: DodajUModelSpace() takes the entity over in either
 * case, leaving it open in the database or deleting it.
 */
#include "command/core/DodavanjeUModelSpace.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbPolyline.h"
#include "settings/AcadLayers.h"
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
        // The database did not take the entity, so it is still an ordinary heap object and must be
        // deleted rather than closed. The caller's pointer is dead after a false answer.
        delete entitet;
        id.setNull();
    }
    return dodat;
}

void MaterijalizujOplatu(CPoliLinija3d const& kontura, OCArray<AcDbObjectId>& ids, int naLejeruOplate)
{
    CProveraVelikihKoordinata::Provera(kontura.GetGabarit());
    auto* poli = new AcDbPolyline;
    if (!kontura.MakeAcDbPolyline(*poli, -1, CToler::gDefltTol))
    {
        // Not yet appended, so nothing but this function owns the polyline.
        delete poli;
        return;
    }
    AcDbObjectId id;
    if (!DodajUModelSpace(poli, id)) return;
    // The model space's append puts a new entity on the current layer.
    if (naLejeruOplate) poli->setLayer(StandardniLejerId(eslOplata));
    // Colour index 256 is ByLayer.
    poli->setColorIndex(256);
    poli->close();
    ids.Add(id);
}
