// Reading a whole record or nothing: the object's fields are kept before the read and put
// back when it fails.
#pragma once

#include "host/DbDatabase.h"
#include "host/DwgFiler.h"

namespace CeoZapis
{
// citaj() reads the record and answers its status; vrati(filer) reads the kept fields back.
// The ids of an object outside a drawing are kept as ids of the drawing read from.
template <class Citaj, class Vrati>
Acad::ErrorStatus Procitaj(const AcDbObject& objekat, AcDbDatabase* citanIz, Citaj citaj, Vrati vrati)
{
    AcDbDatabase* db = objekat.database() ? objekat.database() : citanIz;
    AcDbDwgFiler pre(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
    pre.setDatabase(db);
    objekat.dwgOutFields(&pre);
    Acad::ErrorStatus es = citaj();
    if (es != Acad::eOk)
    {
        AcDbDwgFiler natrag(pre.bytes(), AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
        natrag.setDatabase(db);
        vrati(&natrag);
    }
    return es;
}
} // namespace CeoZapis
