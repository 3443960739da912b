// Circle entity of the host's drawing database: centre, radius, thickness and the normal of its
// plane.
#pragma once

#include "host/AcDbArc.h"

class AcDbCircle : public AcDbCurve
{
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle)

    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const { return m_center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { return m_radius; }
    // A radius not above 0 is refused (eInvalidInput).
    Acad::ErrorStatus setRadius(double radius);
    AcGeVector3d normal() const { return m_normal; }
    // A null vector is refused (eInvalidInput).
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // The extrusion along the normal (DXF group 39, written when not 0); a value that is not
    // finite is refused (eInvalidInput).
    double thickness() const { return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);

    // Both at angle 0 of the normal's object coordinate system.
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    // Moves, turns, mirrors and scales uniformly; another scaling is refused (eInvalidInput).
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    AcGePoint3d m_center;
    double m_radius = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal{0, 0, 1};
    AcDbArc::DxfCenter m_dxfCenter;
};
