// 3D transformation matrix of the host geometry library: 4 x 4 entries, row by row. A point
// is a column: the matrix maps p to M * p; the translation is column 3.
#pragma once

#include "host/ge/AcGePoint3d.h"

class AcGeLine3d;
class AcGePlane;

class AcGeMatrix3d
{
public:
    // The identity.
    AcGeMatrix3d();

    AcGeMatrix3d& setToIdentity();
    double operator()(unsigned row, unsigned column) const { return entry[row][column]; }
    double& operator()(unsigned row, unsigned column) { return entry[row][column]; }

    double det() const;
    // No inverse within the tolerance: the determinant of the linear part, measured against
    // the product of its column lengths, within the equal-vector value of 0 (so a scaling is
    // not singular however small); a null column or an entry that is not a finite number is.
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    // A singular matrix has no inverse: inverse() gives it unchanged, invert() leaves it so.
    AcGeMatrix3d inverse() const;
    AcGeMatrix3d& invert();
    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    AcGeMatrix3d& operator*=(const AcGeMatrix3d& m);
    // this = m * this.
    AcGeMatrix3d& preMultiplyBy(const AcGeMatrix3d& m);
    // Entry by entry: the translation within the equal-point value, the rest within the
    // equal-vector value.
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    // The translation and the images of the three axes: columns 3, 0, 1 and 2.
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                        AcGeVector3d& zAxis) const;
    // The map with that translation and those images of the three axes (columns 3, 0, 1, 2).
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                 const AcGeVector3d& zAxis);
    // The largest length of a column of the linear part.
    double scale() const;

    // Right-hand rotation about the axis through center; a zero axis gives the identity.
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d());
    static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d());
    // Reflection through a point.
    static AcGeMatrix3d mirroring(const AcGePoint3d& point);
    // Reflection in a plane.
    static AcGeMatrix3d mirroring(const AcGePlane& plane);
    // Reflection about a line: the half-turn about it.
    static AcGeMatrix3d mirroring(const AcGeLine3d& line);
    // The map from the plane's coordinate system (origin, axes of getCoordSystem and the
    // normal) to the world.
    AcGeMatrix3d& setToPlaneToWorld(const AcGePlane& plane);
    static AcGeMatrix3d planeToWorld(const AcGePlane& plane);
    // The map that takes the first coordinate system (origin and axes) onto the second.
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                      const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                      const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                      const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);

    double entry[4][4];
};
