#include "entitystore/EntityStoreUtils.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "ui/CComboBox.h"

#include <memory>

int CEntityStoreUtils::InitComboStilDimenz(CComboBox& kombo, CArray<AcDbObjectId>& idovi, int omoguci,
                                           AcDbDatabase* db)
{
    kombo.ResetContent();
    idovi.RemoveAll();
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    int izabran = -1;
    if (db && db->getDimStyleTable(stilovi, AcDb::kForRead) == Acad::eOk)
    {
        const AcDbObjectId tekuci = db->dimstyle();
        AcDbSymbolTable::Iterator* it = nullptr;
        stilovi->newIterator(it);
        std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
        for (; it && !it->done(); it->step())
        {
            AcDbSymbolTableRecord* stil = nullptr;
            if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
            if (stil->objectId() == tekuci) izabran = idovi.GetSize();
            idovi.Add(stil->objectId());
            kombo.InsertString(-1, stil->name());
            stil->close();
        }
        stilovi->close();
    }
    kombo.SetCurSel(izabran);
    kombo.EnableWindow(omoguci != 0);
    return izabran;
}
