// Free 3D vector of the host geometry library.
#pragma once

#include "host/ge/AcGeTol.h"

#include <cmath>

class AcGeMatrix3d;

class AcGeVector3d
{
public:
    AcGeVector3d() = default;
    AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double length() const
    {
        const double l = std::sqrt(x * x + y * y + z * z);
        // Squares of components beyond 1e154 overflow: hypot gives their finite length.
        return std::isinf(l) ? std::hypot(x, y, z) : l;
    }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    // Unsigned angle to v, 0 .. pi.
    double angleTo(const AcGeVector3d& v) const;
    // Angle to v counter-clockwise about ref, 0 .. 2 pi (2 pi excluded).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& ref) const;

    // Length within the equal-vector value of 0, or of 1.
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    // The difference is a zero-length vector.
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Direction tests: the angle between the vectors within the equal-vector value of
    // 0 or pi (parallel), of 0 (codirectional), of pi/2 (perpendicular); false when either
    // vector has zero length.
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    // A zero-length vector stays as it is.
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol)
    {
        const double l = length();
        if (!(l <= tol.equalVector())) *this /= l;
        return *this;
    }
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const
    {
        AcGeVector3d v(*this);
        return v.normalize(tol);
    }
    // Right-hand rotation about axis; a zero axis leaves the vector as it is.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    // A vector perpendicular to this one, by the host's arbitrary-axis rule.
    AcGeVector3d perpVector() const;
    // The rotation that turns this vector's direction onto vec's, about their common
    // perpendicular; opposite vectors turn by a half-turn about axis (made perpendicular, or any
    // perpendicular when it cannot be). The identity when either vector is null.
    AcGeMatrix3d rotateTo(const AcGeVector3d& vec, const AcGeVector3d& axis) const;
    // The vector moved along projectDirection into the plane with the normal planeNormal;
    // itself when the direction lies in such a plane.
    AcGeVector3d project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection) const;
    // Applies the linear part of the transformation (no translation).
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);

    AcGeVector3d operator+(const AcGeVector3d& v) const { return AcGeVector3d(x + v.x, y + v.y, z + v.z); }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return AcGeVector3d(x - v.x, y - v.y, z - v.z); }
    AcGeVector3d operator-() const { return AcGeVector3d(-x, -y, -z); }
    AcGeVector3d operator*(double s) const { return AcGeVector3d(x * s, y * s, z * s); }
    AcGeVector3d operator/(double s) const { return AcGeVector3d(x / s, y / s, z / s); }
    AcGeVector3d& operator+=(const AcGeVector3d& v)
    {
        x += v.x, y += v.y, z += v.z;
        return *this;
    }
    AcGeVector3d& operator-=(const AcGeVector3d& v)
    {
        x -= v.x, y -= v.y, z -= v.z;
        return *this;
    }
    AcGeVector3d& operator*=(double s)
    {
        x *= s, y *= s, z *= s;
        return *this;
    }
    AcGeVector3d& operator/=(double s)
    {
        x /= s, y /= s, z /= s;
        return *this;
    }

    double x = 0.0, y = 0.0, z = 0.0;
};

// A scalar times a vector, as the host writes it.
inline AcGeVector3d operator*(double s, const AcGeVector3d& v)
{
    return v * s;
}
