// Reading a whole record or nothing: the object's fields are kept before the read and put
// back when it fails.
#pragma once

#include "host/DbDatabase.h"
#include "host/DwgFiler.h"

namespace CeoZapis
{
// citaj() reads the record and answers its status; vrati(filer) reads the kept fields back.
template <class Citaj, class Vrati>
Acad::ErrorStatus Procitaj(const AcDbObject& objekat, Citaj citaj, Vrati vrati)
{
    AcDbDwgFiler pre(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
    pre.setDatabase(objekat.database());
    objekat.dwgOutFields(&pre);
    Acad::ErrorStatus es = citaj();
    if (es != Acad::eOk)
    {
        AcDbDwgFiler natrag(pre.bytes(), AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
        natrag.setDatabase(objekat.database());
        vrati(&natrag);
    }
    return es;
}
} // namespace CeoZapis
