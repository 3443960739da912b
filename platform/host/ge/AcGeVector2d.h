// Free 2D vector of the host geometry library.
#pragma once

#include "host/ge/AcGeTol.h"

class AcGeMatrix2d;

// A plain value type with public components; the operators work component by component and apply
// no tolerance.
class AcGeVector2d
{
public:
    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    double length() const;
    // Unlike length(), this has no overflow fallback: the dot product of a vector with itself
    // becomes infinite for components beyond about 1e154.
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Unsigned angle to v, 0 .. pi.
    double angleTo(const AcGeVector2d& v) const;

    // The tests mean what they mean for AcGeVector3d.
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    // The default argument refers to the global object, so a change to gTol affects later calls
    // that pass no tolerance.
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Opposite vectors count as parallel but not as codirectional: (1, 0) and (-2, 0) pass here
    // and fail the next test.
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    // Works on a copy, so this vector stays unchanged, whereas normalize alters it.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    // Applies the linear part of the transformation (no translation).
    AcGeVector2d& transformBy(const AcGeMatrix2d& m);

    AcGeVector2d operator+(const AcGeVector2d& v) const { return AcGeVector2d(x + v.x, y + v.y); }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return AcGeVector2d(x - v.x, y - v.y); }
    AcGeVector2d operator-() const { return AcGeVector2d(-x, -y); }
    AcGeVector2d operator*(double s) const { return AcGeVector2d(x * s, y * s); }
    // A zero divisor is not intercepted: under IEEE arithmetic the components become infinite or
    // not a number.
    AcGeVector2d operator/(double s) const { return AcGeVector2d(x / s, y / s); }
    AcGeVector2d& operator+=(const AcGeVector2d& v)
    {
        x += v.x, y += v.y;
        return *this;
    }
    AcGeVector2d& operator-=(const AcGeVector2d& v)
    {
        x -= v.x, y -= v.y;
        return *this;
    }
    AcGeVector2d& operator*=(double s)
    {
        x *= s, y *= s;
        return *this;
    }
    AcGeVector2d& operator/=(double s)
    {
        x /= s, y /= s;
        return *this;
    }

    // The initialisers make a default-constructed vector the null vector.
    double x = 0.0, y = 0.0;
};
