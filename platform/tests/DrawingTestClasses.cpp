#include "DrawingTestClasses.h"

ACRX_DXF_DEFINE_MEMBERS(CTestObject, AcDbObject, 0, L"STVTESTOBJ", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CTestEntity, AcDbEntity, 0, L"STVTEST", L"Stavrix7")

void AddTestContent(AcDbDatabase& db, AcDbObjectId* objectId, AcDbObjectId* entityId)
{
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForWrite);
    auto* a = new AcDbLayerTableRecord;
    a->setName(L"A");
    a->setColorIndex(3);
    a->setIsLocked(true);
    layers->add(a);
    a->close();
    layers->close();

    AcDbDictionary* named = nullptr;
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    auto* object = new CTestObject;
    object->m_value = 42;
    object->m_text = L"tekst";
    AcDbObjectId target;
    named->setAt(L"STVDATA", object, target);
    object->close();
    named->close();

    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    auto* entity = new CTestEntity;
    entity->m_size = 0.1;
    entity->m_target = target;
    AcDbObjectId id;
    model->appendAcDbEntity(id, entity);
    entity->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1.0 / 3, 2, 0));
    model->appendAcDbEntity(line);
    line->close();
    model->close();
    if (objectId) *objectId = target;
    if (entityId) *entityId = id;
}
