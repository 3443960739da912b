// Arc entity of the host's drawing database: centre, radius, normal and two angles measured
// counter-clockwise about the normal from the x axis of the normal's object coordinate system
// (the arbitrary-axis rule of the drawing format).
#pragma once

#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/AcDbOsnapMode.h"

class AcDbArc : public AcDbCurve
{
public:
    ACRX_DECLARE_MEMBERS(AcDbArc)

    AcDbArc() = default;
    // In a plane parallel to XY.
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);

    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    AcGeVector3d normal() const { return m_normal; }
    // 0 .. 2 pi.
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    // The parameter is the angle; the end parameter is not below the start one.
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& p) const override;
    // Moves, turns, mirrors and scales uniformly; another scaling is refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // A parameter beyond the end parameter becomes the end angle, one before the start parameter
    // the start angle; one in between, or one that would close the circle, is refused
    // (eInvalidInput).
    Acad::ErrorStatus extend(double newParam) override;
    // The start or end angle becomes that of a point on the arc's circle; a point off it is
    // refused (eInvalidInput).
    Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
    // End points: both ends; middle: the point at the middle angle; centre: the centre; any other
    // mode adds nothing. The marker, pick point, last point and view change nothing.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

    // The x axis of the object coordinate system of the normal n.
    static AcGeVector3d ocsXAxis(const AcGeVector3d& n);
    // A point in the object coordinate system of the normal n, and back; the world itself for
    // the Z axis.
    static AcGePoint3d toOcs(const AcGePoint3d& p, const AcGeVector3d& n);
    static AcGePoint3d fromOcs(const AcGePoint3d& p, const AcGeVector3d& n);
    // The scale of a map that moves, turns, mirrors and scales uniformly; false for another.
    static bool uniformScale(const AcGeMatrix3d& xform, double& scale);
    // A normal read from a file: kept as it is when it is of unit length within rounding, so that
    // a drawing written again holds the same digits.
    static AcGeVector3d unitNormal(const AcGeVector3d& n);

    // The centre in the object coordinate system as the DXF file gave it, written back unchanged
    // while the centre and the normal stay (converting back and forth would move its last digits).
    class DxfCenter
    {
    public:
        // Keeps the centre read in the object coordinate system of n; its world point.
        AcGePoint3d read(const AcGePoint3d& ocs, const AcGeVector3d& n);
        // Writes the circle group: the thickness when not 0, the centre (the one read while kept,
        // else center in the system of n), the radius and the normal n; the filer's status.
        Acad::ErrorStatus write(AcDbDxfFiler* filer, const AcGePoint3d& center, double radius,
                                const AcGeVector3d& n, double thickness = 0.0) const;
        // After the centre or the normal changed.
        void forget() { m_kept = false; }

    private:
        AcGePoint3d m_ocs;
        bool m_kept = false;
    };

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d pointAt(double angle) const;
    double angleOf(const AcGePoint3d& p) const;

    AcGePoint3d m_center;
    double m_radius = 0.0;
    AcGeVector3d m_normal{0, 0, 1};
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    DxfCenter m_dxfCenter;
};
