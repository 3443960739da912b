// Plane of the host geometry library: an origin and two axes in the plane; the normal is the
// unit cross product of the axes.
#pragma once

#include "host/ge/AcGePoint3d.h"

class AcGeLine3d;

class AcGePlane
{
public:
    // The XY plane: origin (0, 0, 0), axes x and y.
    AcGePlane();
    // Through origin, perpendicular to normal; the axes are chosen.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    // Origin and two axes; collinear axes give a null normal.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& axis1, const AcGeVector3d& axis2);
    // Origin p1, axes p2 - p1 and p3 - p1, normal along their cross product; collinear
    // points give a null normal.
    AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    AcGeVector3d normal() const { return m_normal; }
    AcGePoint3d pointOnPlane() const { return m_origin; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;

    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
    bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The common line; false for parallel planes.
    bool intersectWith(const AcGePlane& other, AcGeLine3d& line,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_axis1, m_axis2, m_normal;
};
