// 3D point of the host geometry library.
#pragma once

#include "host/ge/AcGeVector3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d
{
public:
    AcGePoint3d() = default;
    AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    // The points lie within the equal-point value of each other.
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    // Applies the whole affine transformation.
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    // The point moved along vec onto the plane; itself when vec is parallel to the plane.
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& vec) const;
    // The foot of the perpendicular on the plane.
    AcGePoint3d orthoProject(const AcGePlane& plane) const;

    AcGeVector3d operator-(const AcGePoint3d& p) const { return AcGeVector3d(x - p.x, y - p.y, z - p.z); }
    AcGePoint3d operator+(const AcGeVector3d& v) const { return AcGePoint3d(x + v.x, y + v.y, z + v.z); }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return AcGePoint3d(x - v.x, y - v.y, z - v.z); }
    AcGePoint3d& operator+=(const AcGeVector3d& v)
    {
        x += v.x, y += v.y, z += v.z;
        return *this;
    }
    AcGePoint3d& operator-=(const AcGeVector3d& v)
    {
        x -= v.x, y -= v.y, z -= v.z;
        return *this;
    }

    double x = 0.0, y = 0.0, z = 0.0;
};
