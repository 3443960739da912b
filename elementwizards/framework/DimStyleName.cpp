#include "elementwizards/framework/DimStyleName.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <memory>

CString GetCurrentDimStyleName()
{
    CString ime;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return ime;
    const AcDbObjectId tekuci = db->dimstyle();
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbObjectId id;
        if (it->getRecordId(id) != Acad::eOk || id != tekuci) continue;
        AcDbSymbolTableRecord* stil = nullptr;
        if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) break;
        const wchar_t* naziv = nullptr;
        if (stil->getName(naziv) == Acad::eOk && naziv) ime = naziv;
        stil->close();
        break;
    }
    stilovi->close();
    return ime;
}
