// A named record of a symbol table, found or added.
#pragma once

#include "host/DbSymbolTable.h"

// The id of the record ime in pTable (open for reading; closed here). postojeci(zapis) gets the
// record that is there, open for reading; novi(zapis) a new one before it is added. A null id
// when the record cannot be opened or added.
template <class Zapis, class Tabela, class Postojeci, class Novi>
AcDbObjectId NadjiIliDodajZapis(Tabela* pTable, const wchar_t* ime, Postojeci postojeci, Novi novi)
{
    AcDbObjectId id;
    if (pTable->has(ime))
    {
        Zapis* zapis = nullptr;
        if (pTable->getAt(ime, zapis, AcDb::kForRead) == Acad::eOk)
        {
            id = zapis->objectId();
            postojeci(zapis);
            zapis->close();
        }
    }
    else
    {
        auto* zapis = new Zapis;
        zapis->setName(ime);
        novi(zapis);
        pTable->upgradeOpen();
        if (pTable->add(id, zapis) == Acad::eOk)
            zapis->close();
        else
            delete zapis;
    }
    pTable->close();
    return id;
}
