#include "host/AcDbEntity.h"
#include "host/AcArray.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbExtents.h"
#include "host/DbSymbolTable.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ProxyGraphics.h"

#include <cmath>
#include <memory>

ACRX_DEFINE_MEMBERS(AcDbEntity)
ACRX_DEFINE_MEMBERS(AcDbCurve)

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const
{
    return subGetGripPoints(points, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d&)
{
    return indices.isEmpty() ? Acad::eOk : Acad::eInvalidIndex;
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const
{
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                             geomIds);
}

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::LongPtr, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::getStretchPoints(AcGePoint3dArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d&)
{
    return indices.isEmpty() ? Acad::eOk : Acad::eInvalidIndex;
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const
{
    AcGiWorldDraw wd;
    const_cast<AcDbEntity*>(this)->worldDraw(&wd);
    AcGePoint3d min, max;
    if (!host::PrimitiveExtents(wd.geometry().primitives(), min, max)) return Acad::eNotApplicable;
    extents.set(min, max);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::writeCloseRefusal() const
{
    // What the entity saves holds its whole geometry, whatever its class.
    AcDbDxfFiler filer;
    filer.setDatabase(database());
    filer.setCheckOnly(true);
    dxfOutFields(&filer);
    // The filer refuses every real that is not finite, so nothing written needs reading back.
    return filer.nonFinite() ? Acad::eInvalidInput : Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::readText(AcDbDwgFiler* filer, std::wstring& text)
{
    wchar_t* read = nullptr;
    Acad::ErrorStatus es = filer->readString(&read);
    if (es == Acad::eOk) text = read;
    acutDelBuffer(read);
    return es;
}

Acad::ErrorStatus AcDbEntity::setLayer(const wchar_t* name)
{
    if (!name || !*name) return Acad::eInvalidInput;
    if (AcDbDatabase* db = database())
    {
        AcDbLayerTable* layers = nullptr;
        if (Acad::ErrorStatus es = db->getLayerTable(layers, AcDb::kForRead)) return es;
        bool known = layers->has(name);
        layers->close();
        if (!known) return Acad::eKeyNotFound;
    }
    m_layer = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId)
{
    AcDbLayerTableRecord* record = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(record, layerId, AcDb::kForRead)) return es;
    const wchar_t* name = nullptr;
    Acad::ErrorStatus es = record->getName(name);
    const std::wstring copy = name ? name : L"";
    record->close();
    return es == Acad::eOk ? setLayer(copy.c_str()) : es;
}

AcDbObjectId AcDbEntity::layerId() const
{
    AcDbObjectId id;
    if (AcDbDatabase* db = database())
    {
        AcDbLayerTable* layers = nullptr;
        if (db->getLayerTable(layers, AcDb::kForRead) == Acad::eOk)
        {
            layers->getAt(m_layer.c_str(), id);
            layers->close();
        }
    }
    return id;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(int index)
{
    if (index < 0 || index > 256) return Acad::eInvalidInput;
    m_colorIndex = index;
    return Acad::eOk;
}

AcCmColor AcDbEntity::color() const
{
    AcCmColor color;
    color.setColorIndex((Adesk::UInt16)m_colorIndex);
    return color;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool)
{
    return setColorIndex(color.colorIndex());
}

Acad::ErrorStatus AcDbEntity::setLinetype(const wchar_t* name)
{
    if (!name || !*name) return Acad::eInvalidInput;
    m_linetype = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId)
{
    AcDbLinetypeTableRecord* record = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(record, linetypeId, AcDb::kForRead)) return es;
    const wchar_t* name = nullptr;
    Acad::ErrorStatus es = record->getName(name);
    const std::wstring copy = name ? name : L"";
    record->close();
    return es == Acad::eOk ? setLinetype(copy.c_str()) : es;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale)
{
    if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
    m_linetypeScale = scale;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database)
{
    if (database) m_layer = database->clayerName();
    m_colorIndex = 256;
    m_linetype = L"ByLayer";
}

Acad::ErrorStatus AcDbEntity::writeOpenRefusal() const
{
    AcDbDatabase* db = database();
    if (!db) return Acad::eOk;
    return db->isLayerLocked(m_layer.c_str()) ? Acad::eOnLockedLayer : Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_layer.c_str());
    filer->writeInt16((Adesk::Int16)m_colorIndex);
    return filer->writeString(m_linetype.c_str());
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
    Adesk::Int16 color = 256;
    readText(filer, m_layer);
    filer->readInt16(&color);
    m_colorIndex = color;
    return readText(filer, m_linetype);
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbObject::dxfOutFields(filer);
    filer->writeString(100, L"AcDbEntity");
    filer->writeString(8, m_layer.c_str());
    filer->writeString(6, m_linetype.c_str());
    if (m_linetypeScale != 1.0) filer->writeDouble(48, m_linetypeScale);
    const Acad::ErrorStatus es = filer->writeInt16(62, (Adesk::Int16)m_colorIndex);
    filer->commonGroupsEnd();
    return es;
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbEntity")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    while (filer->peekCode() != 100 && filer->peekCode() != -1)
    {
        // Proxy graphics: an entity is drawn by its own class.
        if (filer->peekCode() == 92 || filer->peekCode() == 310)
        {
            if (Acad::ErrorStatus es = filer->skipItem()) return es;
            continue;
        }
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        if (rb.restype == 8)
            m_layer = rb.resval.rstring;
        else if (rb.restype == 6)
            m_linetype = rb.resval.rstring;
        else if (rb.restype == 62 && rb.resval.rint >= 0 && rb.resval.rint <= 256)
            m_colorIndex = rb.resval.rint;
        else if (rb.restype == 48 && rb.resval.rreal > 0.0 && std::isfinite(rb.resval.rreal))
            m_linetypeScale = rb.resval.rreal;
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if (m_layer.empty() || m_linetype.empty()) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCurve::getStartParam(double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d&, double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getPointAtDist(double, AcGePoint3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d&, AcGeVector3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcArray<void*>&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcArray<double>&, AcArray<void*>&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getArea(double&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getSecondDeriv(double, AcGeVector3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d&, AcGeVector3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, const AcGeVector3d&, AcGePoint3d&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcArray<AcGePoint3d>&, AcArray<void*>&) const
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::extend(double)
{
    return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::extend(Adesk::Boolean, const AcGePoint3d&)
{
    return Acad::eNotApplicable;
}
