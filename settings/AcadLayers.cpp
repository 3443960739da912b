#include "settings/AcadLayers.h"
#include "settings/TabelaSimbola.h"
#include "coresvc/Assert.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

AcDbObjectId StandardniLejerId(ES4StandardniLejer lejer)
{
    static const wchar_t* const kImena[] = {L"S4_OP", L"S4_GR", L"S4_GZ", L"S4_DZ"};
    if (lejer < 0 || lejer > 3) S4_ASSERT(0);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return AcDbObjectId();
    AcDbLayerTable* pTable = nullptr;
    db->getLayerTable(pTable, AcDb::kForRead);
    S4_ASSERT(pTable);
    return NadjiIliDodajZapis<AcDbLayerTableRecord>(
        pTable, kImena[lejer], [](AcDbLayerTableRecord*) {}, [](AcDbLayerTableRecord*) {});
}
