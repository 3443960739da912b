// Plane of the host geometry library: an origin and two axes in the plane; the normal is the
// unit cross product of the axes.
#pragma once

#include "host/ge/AcGePoint3d.h"

class AcGeLine3d;
class AcGeLinearEnt3d;
class AcGeMatrix3d;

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
    // a x + b y + c z + d = 0: the origin is the plane's point nearest (0, 0, 0), the axes as
    // for the point-normal form. A null (a, b, c) gives the origin (0, 0, 0) and a null normal.
    AcGePlane(double a, double b, double c, double d);

    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& axis1, const AcGeVector3d& axis2);
    AcGePlane& set(double a, double b, double c, double d);

    AcGeVector3d normal() const { return m_normal; }
    AcGePoint3d pointOnPlane() const { return m_origin; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;
    // a x + b y + c z + d = 0 with (a, b, c) the unit normal and d = -normal . origin.
    void getCoefficients(double& a, double& b, double& c, double& d) const;

    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
    bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The point where the entity crosses the plane; false when it is parallel to the plane or
    // (a segment) ends before it.
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& p,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // The common line; false for parallel planes.
    bool intersectWith(const AcGePlane& other, AcGeLine3d& line,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    // Origin and axes transformed; the normal follows the transformed axes (a mirroring turns
    // it over).
    AcGePlane& transformBy(const AcGeMatrix3d& m);

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_axis1, m_axis2, m_normal;
};
