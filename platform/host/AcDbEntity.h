// Entities of the host's drawing database: objects with a layer, a colour index and a line
// type that draw themselves. The host allocates and releases them on its own heap; a caller
// that does not add a new entity to a drawing deletes it.
#pragma once

#include "host/AcCmColor.h"
#include "host/AcDbOsnapMode.h"
#include "host/DbObject.h"
#include "host/ge/AcGePoint3d.h"

#include <string>

template <class T> class AcArray;
typedef AcArray<AcGePoint3d> AcGePoint3dArray;
typedef AcArray<int> AcDbIntArray;
class AcDbExtents;
class AcGeMatrix3d;
class AcGePlane;
class AcGeVector3d;
class AcGiWorldDraw;

class AcDbEntity : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity)

    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) = 0;

    const wchar_t* layer() const { return m_layer.c_str(); }
    // A drawing's entity takes only a layer that the drawing has (eKeyNotFound).
    Acad::ErrorStatus setLayer(const wchar_t* name);
    // The layer of the drawing's layer record with that id.
    Acad::ErrorStatus setLayer(AcDbObjectId layerId);
    AcDbObjectId layerId() const;
    // 256 is "by layer", 0 "by block".
    int colorIndex() const { return m_colorIndex; }
    Acad::ErrorStatus setColorIndex(int index);
    AcCmColor color() const;
    // The stand-in's entities have no sub-entities of their own colour.
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    const wchar_t* linetype() const { return m_linetype.c_str(); }
    Acad::ErrorStatus setLinetype(const wchar_t* name);
    // The line type of the drawing's line type record with that id.
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId);
    // The entity's line-type scale (DXF group 48, written when not 1); eInvalidInput for one
    // that is not a positive number. The binary filing does not carry it.
    double linetypeScale() const { return m_linetypeScale; }
    Acad::ErrorStatus setLinetypeScale(double scale);
    // The current layer of the drawing, colour by layer and line type "ByLayer".
    void setDatabaseDefaults(AcDbDatabase* database);

    Adesk::Boolean worldDraw(AcGiWorldDraw* wd) { return subWorldDraw(wd); }
    // Asks that the graphics of an entity open for writing be drawn anew; the stand-in counts
    // the requests (neither stored nor undone).
    void recordGraphicsModified(bool setModified = true)
    {
        if (setModified && isWriteEnabled()) ++m_graphicsModified;
    }
    int graphicsModifiedCount() const { return m_graphicsModified; }

    // Shown highlighted on the screen: here a flag of the entity in memory, neither stored nor
    // undone; an entity opened for read may set it.
    Acad::ErrorStatus highlight() const
    {
        m_highlighted = true;
        return Acad::eOk;
    }
    Acad::ErrorStatus unhighlight() const
    {
        m_highlighted = false;
        return Acad::eOk;
    }
    bool isHighlighted() const { return m_highlighted; }

    // The world box of what the entity draws; eNotApplicable, the box unchanged, when it draws
    // no point.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

    // The grip points (world) appended to points, with the snap modes and geometry ids of
    // each where the entity gives them. The host's default: none.
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const;
    // Moves the grips at those indices (into getGripPoints' points) by offset. The default has
    // none: eInvalidIndex for any index, eOk for none.
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);

    // The snap points of the mode on the sub-entity that the pick hit (its selection marker),
    // appended to snapPoints (world). The host's default: none.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const;

    // The points a stretch may move, appended to points (world). The host's default: none.
    virtual Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const;
    // Moves the stretch points at those indices (into getStretchPoints' points) by offset. The
    // default has none: eInvalidIndex for any index, eOk for none.
    virtual Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);

    // The points where this entity meets other, in world coordinates, appended to points (each
    // once); the markers name the selected segments of either. The host's entities answer for
    // lines, arcs, circles and lightweight polylines (a polyline is not extended); another
    // entity answers through its own override, and eNotApplicable when it has none.
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect kind, AcGePoint3dArray& points,
                                    Adesk::LongPtr thisMarker = 0, Adesk::LongPtr otherMarker = 0) const
    {
        return subIntersectWith(other, kind, points, thisMarker, otherMarker);
    }
    // The same where the projections of both onto the plane meet (points on the plane); an arc
    // whose plane is not parallel to it is passed over.
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect kind, const AcGePlane& projPlane,
                                    AcGePoint3dArray& points, Adesk::LongPtr thisMarker = 0,
                                    Adesk::LongPtr otherMarker = 0) const
    {
        return subIntersectWith(other, kind, projPlane, points, thisMarker, otherMarker);
    }

    // The host's defaults: not planar, and no plane (eNotApplicable).
    virtual Adesk::Boolean isPlanar() const { return false; }
    virtual Acad::ErrorStatus getPlane(AcGePlane&, AcDb::Planarity&) const { return Acad::eNotApplicable; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // Draws nothing; true when the drawing is finished.
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw*) { return true; }
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                               AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                               Adesk::LongPtr otherMarker) const;
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const;

    Acad::ErrorStatus writeOpenRefusal() const override;
    // eInvalidInput when a number the entity would save is not finite.
    Acad::ErrorStatus writeCloseRefusal() const override;
    // A text of a binary filer.
    static Acad::ErrorStatus readText(AcDbDwgFiler* filer, std::wstring& text);

private:
    std::wstring m_layer = L"0";
    int m_colorIndex = 256;
    std::wstring m_linetype = L"ByLayer";
    double m_linetypeScale = 1.0;
    mutable bool m_highlighted = false;
    int m_graphicsModified = 0;
};

// The host's curve protocol. Each curve answers what it can; the defaults answer
// eNotApplicable, and not closed nor periodic.
class AcDbCurve : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve)
    virtual bool isClosed() const { return false; }
    virtual bool isPeriodic() const { return false; }
    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const = 0;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const = 0;
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const;
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& p, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& p, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& p) const;
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const;
    // New curves appended to curves, which the caller deletes.
    virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcArray<void*>& curves) const;
    virtual Acad::ErrorStatus getSplitCurves(const AcArray<double>& params, AcArray<void*>& curves) const;
    // The second derivative, the nearest point as seen along a direction, and the split at points.
    virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                                AcGePoint3d& onCurve) const;
    virtual Acad::ErrorStatus getSplitCurves(const AcArray<AcGePoint3d>& points,
                                             AcArray<void*>& curves) const;
    virtual Acad::ErrorStatus getArea(double& area) const;
    virtual Acad::ErrorStatus extend(double newParam);
    virtual Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);
};

inline Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false)
{
    return acdbOpenObject(entity, id, mode, openErased);
}
