// An entity appended to model space of a drawing by a test.
#pragma once

#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

// Appends the entity to model space and closes it: its id, the null id (the entity deleted)
// when the drawing refuses it.
inline AcDbObjectId DodajUModel(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbObjectId id;
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return id;
    const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    if (es != Acad::eOk) return id;
    if (model->appendAcDbEntity(id, entity) == Acad::eOk)
        entity->close();
    else
        delete entity;
    model->close();
    return id;
}
