// What the sketches wrote into a drawing's model space, entity by entity in the order written,
// and layers to write them on.
#pragma once

#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <string>
#include <vector>

struct SModelEntity
{
    // "LWPOLYLINE", "LINE", "ARC", "MTEXT" or "other".
    std::string kind;
    std::wstring layer;
    int colour = 0;
    // A polyline's vertices and bulges, a line's ends, an arc's start and end.
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    std::wstring linetype;
    double linetypeScale = 1;
    AcGePoint3d centre;
    double radius = 0;
    std::wstring contents;
    double height = 0;
    double rotation = 0;
    int attachment = 0;
    AcDbObjectId style;
};

inline std::vector<SModelEntity> ReadModelSpace(AcDbDatabase& db)
{
    std::vector<SModelEntity> all;
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return all;
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    if (!space) return all;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        SModelEntity m;
        m.kind = "other";
        m.layer = e->layer();
        m.colour = e->colorIndex();
        m.linetype = e->linetype();
        m.linetypeScale = e->linetypeScale();
        if (auto* p = AcDbPolyline::cast(e))
        {
            m.kind = "LWPOLYLINE";
            for (unsigned i = 0; i < p->numVerts(); ++i)
            {
                AcGePoint3d v;
                double b = 0;
                p->getPointAt(i, v);
                p->getBulgeAt(i, b);
                m.points.push_back(v);
                m.bulges.push_back(b);
            }
        }
        else if (auto* l = AcDbLine::cast(e))
        {
            m.kind = "LINE";
            m.points = {l->startPoint(), l->endPoint()};
        }
        else if (auto* a = AcDbArc::cast(e))
        {
            m.kind = "ARC";
            AcGePoint3d s, t;
            a->getStartPoint(s);
            a->getEndPoint(t);
            m.points = {s, t};
            m.centre = a->center();
            m.radius = a->radius();
        }
        else if (auto* t = AcDbMText::cast(e))
        {
            m.kind = "MTEXT";
            m.points = {t->location()};
            m.contents = t->contents();
            m.height = t->textHeight();
            m.rotation = t->rotation();
            m.attachment = t->attachment();
            m.style = t->textStyle();
        }
        e->close();
        all.push_back(m);
    }
    delete it;
    space->close();
    return all;
}

inline std::vector<SModelEntity> OfKind(const std::vector<SModelEntity>& all, const std::string& kind)
{
    std::vector<SModelEntity> some;
    for (const SModelEntity& e : all)
        if (e.kind == kind) some.push_back(e);
    return some;
}

// A new layer of that name in the drawing.
inline AcDbObjectId AddLayer(AcDbDatabase& db, const wchar_t* name)
{
    AcDbObjectId id;
    AcDbLayerTable* table = nullptr;
    if (db.getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    if (table->add(id, record) == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return id;
}
