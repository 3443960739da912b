#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "ui/CComboBox.h"

#include <memory>

int FillDimStyleCombo(CComboBox& kombo, int& izabran, CArray<AcDbObjectId>& idovi, const CString& ime)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return izabran;
    const AcDbObjectId tekuci = db->dimstyle();
    int poImenu = -1, tekuciIndeks = -1;
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* stil = nullptr;
        if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
        const wchar_t* naziv = nullptr;
        if (stil->getName(naziv) == Acad::eOk && naziv)
        {
            const int i = kombo.AddString(naziv);
            idovi.Add(stil->objectId());
            if (poImenu < 0 && ime == naziv) poImenu = i;
            if (tekuciIndeks < 0 && stil->objectId() == tekuci) tekuciIndeks = i;
        }
        stil->close();
    }
    stilovi->close();
    izabran = poImenu >= 0 ? poImenu : tekuciIndeks;
    kombo.SetCurSel(izabran);
    return izabran;
}

CString FillSortedDimStyleCombo(CComboBox& kombo)
{
    kombo.ResetContent();
    CString imeTekuceg;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (!db || db->getDimStyleTable(stilovi, AcDb::kForRead) != Acad::eOk) return imeTekuceg;
    const AcDbObjectId tekuci = db->dimstyle();
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
    for (; it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* stil = nullptr;
        if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
        if (const wchar_t* ime = stil->name())
        {
            kombo.AddString(ime);
            if (stil->objectId() == tekuci) imeTekuceg = ime;
        }
        stil->close();
    }
    stilovi->close();
    // The list is sorted: the current style is found by its name.
    const int i = imeTekuceg.IsEmpty() ? -1 : kombo.FindStringExact(-1, imeTekuceg);
    kombo.SetCurSel(i);
    if (i < 0) imeTekuceg.Empty();
    return imeTekuceg;
}
