#include "settings/AcadLayers.h"
#include "coresvc/Assert.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

AcDbObjectId StandardniLejerId(ES4StandardniLejer lejer)
{
    static const wchar_t* const kImena[] = {L"S4_OP", L"S4_GR", L"S4_GZ", L"S4_DZ"};
    if (lejer < 0 || lejer > 3) S4_ASSERT(0);
    AcDbObjectId id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return id;
    AcDbLayerTable* pTable = nullptr;
    db->getLayerTable(pTable, AcDb::kForRead);
    S4_ASSERT(pTable);
    const wchar_t* ime = kImena[lejer];
    if (pTable->has(ime))
    {
        AcDbLayerTableRecord* zapis = nullptr;
        if (pTable->getAt(ime, zapis, AcDb::kForRead) == Acad::eOk)
        {
            id = zapis->objectId();
            zapis->close();
        }
    }
    else
    {
        auto* zapis = new AcDbLayerTableRecord;
        zapis->setName(ime);
        pTable->upgradeOpen();
        if (pTable->add(id, zapis) == Acad::eOk)
            zapis->close();
        else
            delete zapis;
    }
    pTable->close();
    return id;
}
