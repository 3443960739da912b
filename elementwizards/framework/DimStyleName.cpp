#include "elementwizards/framework/DimStyleName.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <memory>

bool ZaSvakiStilKota(
    const std::function<void(const wchar_t* ime, AcDbSymbolTableRecord& stil, bool tekuci)>& f)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbObjectId tekuci = db->dimstyle();
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* stil = nullptr;
        if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
        const wchar_t* ime = nullptr;
        if (stil->getName(ime) == Acad::eOk && ime) f(ime, *stil, stil->objectId() == tekuci);
        stil->close();
    }
    stilovi->close();
    return true;
}

CString GetCurrentDimStyleName()
{
    CString ime;
    ZaSvakiStilKota(
        [&](const wchar_t* naziv, AcDbSymbolTableRecord&, bool tekuci)
        {
            if (tekuci && ime.IsEmpty()) ime = naziv;
        });
    return ime;
}
