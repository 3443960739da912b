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

AcDbObjectId CEntityStoreUtils::GetIdStilDimenz(const CString& ime, AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    if (stilovi->getAt(ime, id) != Acad::eOk || id.isErased()) id = AcDbObjectId();
    stilovi->close();
    return id;
}

CString CEntityStoreUtils::GetDefaultIdStilDimenz(AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId tekuci = db ? db->dimstyle() : AcDbObjectId();
    AcDbSymbolTableRecord* stil = nullptr;
    if (tekuci.isNull() || acdbOpenObject(stil, tekuci, AcDb::kForRead) != Acad::eOk) return CString();
    CString ime = stil->name();
    stil->close();
    return ime;
}
