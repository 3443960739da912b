// 2D transformation matrix of the host geometry library: 3 x 3 entries, row by row. A point
// is a column: the matrix maps p to M * p; the translation is column 2.
#pragma once

#include "host/ge/AcGePoint2d.h"

class AcGeLine2d;

class AcGeMatrix2d
{
public:
    // The identity.
    AcGeMatrix2d();

    AcGeMatrix2d& setToIdentity();
    double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
    double& operator()(unsigned row, unsigned column) { return entry[row][column]; }

    double det() const;
    // A singular matrix has no inverse: inverse() gives it unchanged, invert() leaves it so.
    AcGeMatrix2d inverse() const;
    AcGeMatrix2d& invert();
    AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
    AcGeMatrix2d& operator*=(const AcGeMatrix2d& m);
    // this = m * this.
    AcGeMatrix2d& preMultiplyBy(const AcGeMatrix2d& m);
    // Entry by entry, as AcGeMatrix3d::isEqualTo.
    bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    // The largest length of a column of the linear part.
    double scale() const;

    // Counter-clockwise rotation about center.
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d());
    static AcGeMatrix2d scaling(double scale, const AcGePoint2d& center = AcGePoint2d());
    // Reflection through a point.
    static AcGeMatrix2d mirroring(const AcGePoint2d& point);
    // Reflection in a line.
    static AcGeMatrix2d mirroring(const AcGeLine2d& line);

    double entry[3][3];
};
