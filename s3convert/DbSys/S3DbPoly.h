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

    void TransformMatrix(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    // Each segment of the drawn shape with its selection marker 1, 2, ...
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    // The host's curve questions on the shape in the drawing; the parameter is the distance
    // along it from its start.
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getStartParam(double& param) const;
    Acad::ErrorStatus getEndParam(double& param) const;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const;
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& p) const;
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& p, double& dist) const;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& p, double& param) const;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const;
    Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& deriv) const;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const;
    Acad::ErrorStatus getArea(double& area) const;
    // One parameter cuts the shape in two; two give the shape with the stretch between them
    // replaced by its chord, then that stretch. Each piece is the shape of a copy of this entity,
    // appended to curves (the caller owns them). eInvalidInput for another count of parameters
    // or one off the shape.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const;
    // A circle always, a spiral never, a polyline whose ends meet.
    bool isClosed() const;
    bool isPeriodic() const;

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
    s3poly::ClGePolyline3d m_Geometry;
};
