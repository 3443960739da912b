// The legacy entity whose shape is one legacy polyline in the entity's own frame: the host's
// curve questions on its shape in the drawing, its drawing and its box.
#pragma once

#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/GePoly/GePoly3d.h"

class S3DbPoly : public S3DbEntity
{
public:
    ACRX_DECLARE_MEMBERS(S3DbPoly)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    S3DbPoly();

    void SetGeometry(const s3poly::ClGePolyline3d& geometry);
    void GetStoredGeometry(s3poly::ClGePolyline3d& geometry) const;
    // The stored shape placed by the entity matrix.
    void GetWorldGeometry(s3poly::ClGePolyline3d& geometry) const;
    bool IsSpiral() const;

    virtual void CopyPolyData(const S3DbPoly& other);
    // The shape as drawn, in the entity's own frame.
    virtual void GetGeometry(s3poly::ClGePolyline3d& geometry) const = 0;
    // The drawn shape placed by the entity matrix.
    virtual void GetDisplayGeometry(s3poly::ClGePolyline3d& geometry) const;
    // The drawn shape segment by segment, and its outline of the width carried into the drawing
    // (none below the point tolerance, for an explode or a proxy image, or of one vertex).
    virtual Adesk::Boolean DrawWithWidth(AcGiWorldDraw* wd, double width);

    void TransformMatrix(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // The drawn shape, once per model-space insertion of a block that holds the entity (through
    // the insertion's transform), else once as it stands.
    void DrawToDC(ClWorldDC& dc, const SLegacyDrawData& data) const override;
    // Each segment of the drawn shape with its selection marker 1, 2, ...
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    // The host's curve questions on the shape in the drawing; the parameter is the distance
    // along it from its start.
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const override;
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& p) const override;
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& p, double& dist) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& p, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override;
    Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const override;
    Acad::ErrorStatus getArea(double& area) const override;
    Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& deriv) const override;
    Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, const AcGeVector3d& direction,
                                        AcGePoint3d& onCurve) const override;
    // Host polylines of the shape in the drawing at the distance, appended to curves.
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const override;
    Adesk::Boolean isPlanar() const override;
    Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
    // One parameter cuts the shape in two; two give the shape with the stretch between them
    // replaced by its chord, then that stretch. Each piece is the shape of a copy of this entity,
    // appended to curves (the caller owns them). eInvalidInput for another count of parameters
    // or one off the shape.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
    // At the parameters of the points; eInvalidInput when one lies off the shape.
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const override;
    // A circle always, a spiral never, a polyline whose ends meet.
    bool isClosed() const override;
    bool isPeriodic() const override;

    // Towards a world point: the start or the end of the shape goes to it; a spiral cannot be
    // extended (eNotApplicable).
    Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
    // Extending to a parameter is not supported (eNotApplicable).
    Acad::ErrorStatus extend(double newParam) override;

    // The host's intersection with the whole shape (marker 0 or below: the stored shape in the
    // drawing) or with segment marker - 1 of the drawn shape (eInvalidInput past its last
    // segment), through a temporary host curve.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                       Adesk::LongPtr otherMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                       const AcGePlane& projPlane, AcGePoint3dArray& points,
                                       Adesk::LongPtr thisMarker, Adesk::LongPtr otherMarker) const override;

    // Version 1: the polyline's own record after the entity base.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // A polyline's vertices; a circle's centre and seam; a spiral's two axis points.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The snap points of the drawn segment the pick hit.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // All grips together move the entity's matrix; else the moved vertices, a circle's centre
    // (the whole ring) or seam (the ring through it), a spiral's axis point. A shape that cannot
    // take the move answers eInvalidInput, unchanged.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    s3poly::ClGePolyline3d m_Geometry;
};
