// Straight line, ray or line segment of the host geometry library: a point and a vector; the
// parameter t names the point + t * vector. A segment runs over 0 .. 1, a ray over 0 ..
// infinity, a line is unbounded.
#pragma once

#include "host/ge/AcGeCurve3d.h"
#include "host/ge/AcGePoint3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGeLinearEnt3d : public AcGeCurve3d
{
public:
    bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kLinearEnt3d || id == type(); }
    AcGeBoundBlock3d orthoBoundBlock() const override;

    bool isBounded() const { return m_boundedBelow && m_boundedAbove; }
    AcGePoint3d pointOnLine() const { return m_point; }
    // The unit direction; null for a degenerate entity.
    AcGeVector3d direction() const;

    AcGePoint3d evalPoint(double param) const { return m_point + m_vector * param; }
    // Parameter of the foot of the perpendicular from p on the unbounded line; 0 for a
    // degenerate entity.
    double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // The nearest pair of points of the two entities; the one on other goes to pntOnOther.
    AcGePoint3d closestPointTo(const AcGeLinearEnt3d& other, AcGePoint3d& pntOnOther,
                               const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // Parallel, and on one unbounded line.
    bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    // True only for exactly one common point (collinear segments that touch end to end have
    // one).
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& p,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // False when the entity is parallel to the plane or (a segment) ends before it.
    bool intersectWith(const AcGePlane& plane, AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // The common piece of two collinear entities: a new object that the caller deletes, a line
    // when it is unbounded both ways, a ray from its end when one way, else a segment running the
    // way this one runs. False when they share no piece longer than the equal-point value.
    bool overlap(const AcGeLinearEnt3d& other, AcGeLinearEnt3d*& result,
                 const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m);

protected:
    AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& vector, bool boundedBelow,
                    bool boundedAbove)
        : m_point(point), m_vector(vector), m_boundedBelow(boundedBelow), m_boundedAbove(boundedAbove)
    {
    }
    AcGeLinearEnt3d(const AcGeLinearEnt3d&) = default;
    AcGeLinearEnt3d& operator=(const AcGeLinearEnt3d&) = default;

    // The ends of the parameter range: 0 and 1, or an infinity where unbounded.
    double lower() const;
    double upper() const;
    // The parameter brought into the entity's range.
    double clamp(double param) const;
    // The parameter range of other, parallel to this one, in this one's parameters.
    void rangeOf(const AcGeLinearEnt3d& other, double& lo, double& hi) const;

    AcGePoint3d m_point;
    AcGeVector3d m_vector;
    bool m_boundedBelow, m_boundedAbove;
};
