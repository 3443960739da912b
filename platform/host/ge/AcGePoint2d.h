// 2D point of the host geometry library.
#pragma once

#include "host/ge/AcGeVector2d.h"

class AcGeMatrix2d;

class AcGePoint2d
{
public:
    AcGePoint2d() = default;
    AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    double distanceTo(const AcGePoint2d& p) const { return (*this - p).length(); }
    // The points lie within the equal-point value of each other.
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        // Points clearly apart or clearly together are told without the square root: the
        // squared distance against four times and a quarter of the squared value.
        const double e = tol.equalPoint();
        if (e > 1e-150 && e < 1e150)
        {
            const double dx = x - p.x, dy = y - p.y, s = dx * dx + dy * dy;
            if (s > 4 * e * e) return false;
            if (s < 0.25 * e * e) return true;
        }
        return distanceTo(p) <= e;
    }
    // Applies the whole affine transformation.
    AcGePoint2d& transformBy(const AcGeMatrix2d& m);

    AcGeVector2d operator-(const AcGePoint2d& p) const { return AcGeVector2d(x - p.x, y - p.y); }
    AcGePoint2d operator+(const AcGeVector2d& v) const { return AcGePoint2d(x + v.x, y + v.y); }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return AcGePoint2d(x - v.x, y - v.y); }
    AcGePoint2d& operator+=(const AcGeVector2d& v)
    {
        x += v.x, y += v.y;
        return *this;
    }
    AcGePoint2d& operator-=(const AcGeVector2d& v)
    {
        x -= v.x, y -= v.y;
        return *this;
    }

    double x = 0.0, y = 0.0;
};
