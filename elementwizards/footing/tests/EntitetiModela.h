// The entities of a drawing's model space, in order, for the footing tests.
#pragma once

#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <vector>

// Collects the ids of the model space entities by opening the block table and then the model space
// record and stepping an iterator over it; if either cannot be opened the list comes back empty,
// just as for an empty drawing.
inline std::vector<AcDbObjectId> EntitetiModela(AcDbDatabase& db)
{
    std::vector<AcDbObjectId> ids;
    AcDbBlockTable* blokovi = nullptr;
    if (db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return ids;
    AcDbBlockTableRecord* model = nullptr;
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blokovi->close();
    if (!model) return ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    delete it;
    model->close();
    return ids;
}
