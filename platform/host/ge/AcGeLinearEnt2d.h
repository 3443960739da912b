// The part that the host geometry library's 2D line and line segment share: a point p and a
// vector v. A segment is the points p + t * v for t in 0 .. 1, a line those for every t.
#pragma once

#include "host/ge/AcGePoint2d.h"

class AcGeLine2d;

class AcGeLinearEnt2d
{
public:
    // Owned through this base by the caller of overlap.
    virtual ~AcGeLinearEnt2d() = default;
    AcGeLinearEnt2d(const AcGeLinearEnt2d&) = default;
    AcGeLinearEnt2d& operator=(const AcGeLinearEnt2d&) = default;

    AcGePoint2d pointOnLine() const { return m_point; }
    // Of unit length; zero for a segment of zero length.
    AcGeVector2d direction() const;

    bool isParallelTo(const AcGeLinearEnt2d& e, const AcGeTol& tol = AcGeContext::gTol) const;
    // Both lie on one infinite line; the bounds of a segment do not count.
    bool isColinearTo(const AcGeLinearEnt2d& e, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // 0 when the two meet.
    double distanceTo(const AcGeLinearEnt2d& e, const AcGeTol& tol = AcGeContext::gTol) const;
    // True only for exactly one common point: parallel entities give none.
    bool intersectWith(const AcGeLinearEnt2d& e, AcGePoint2d& p,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // The line through p perpendicular to this one.
    void getPerpLine(const AcGePoint2d& p, AcGeLine2d& line) const;
    // The common part of two collinear entities, new and owned by the caller: a line when both
    // are lines, else a segment running in this entity's direction (of zero length where two
    // segments only touch). False, nothing made, when they have no common part.
    bool overlap(const AcGeLinearEnt2d& e, AcGeLinearEnt2d*& result,
                 const AcGeTol& tol = AcGeContext::gTol) const;

protected:
    AcGeLinearEnt2d(const AcGePoint2d& p, const AcGeVector2d& v, bool bounded)
        : m_point(p), m_vector(v), m_bounded(bounded)
    {
    }

    // The parameter of the nearest point, kept within the bounds of a segment.
    double nearestParam(const AcGePoint2d& p) const;
    AcGePoint2d pointAt(double t) const { return m_point + m_vector * t; }

    AcGePoint2d m_point;
    AcGeVector2d m_vector;
    bool m_bounded;
};
