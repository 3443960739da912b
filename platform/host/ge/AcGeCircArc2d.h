// Circular arc or full circle of the host geometry library. Its parameter is the angle swept
// from the start point in the arc's direction: 0 at the start, the sweep at the end.
#pragma once

#include "host/ge/AcGeBoundBlock2d.h"
#include "host/ge/AcGeInterval.h"
#include "host/ge/AcGePoint2d.h"

class AcGeLine2d;
class AcGeLinearEnt2d;
class AcGeMatrix2d;

class AcGeCircArc2d
{
public:
    // The unit circle.
    AcGeCircArc2d() = default;
    AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }

    // A full circle, counter-clockwise from the direction of the x axis.
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
    // The arc from p1 through p2 to p3. Collinear or coincident points leave an arc of radius
    // 0 at p1, which isDegenerate tells.
    AcGeCircArc2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);

    // True when the arc is not one within tol: its radius, or the chord, the height of the arc
    // over its chord or the distance of the middle point from an end.
    bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isClockWise() const { return m_clockwise; }
    AcGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    AcGePoint2d startPoint() const { return evalPoint(0.0); }
    AcGePoint2d endPoint() const { return evalPoint(m_sweep); }
    void getInterval(AcGeInterval& interval) const { interval.set(0.0, m_sweep); }
    AcGePoint2d evalPoint(double param) const;

    // The parameter of the point's projection onto the circle; past the end it is counted
    // back from the start (negative) when the start is the nearer end.
    double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d closestPointTo(const AcGePoint2d& p, double& param,
                               const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

    // The points that lie on both (0, 1 or 2); true when there is one. A line that touches
    // the circle within tol gives one point; circles with one centre give none.
    bool intersectWith(const AcGeLinearEnt2d& line, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // The tangent at p in the arc's direction; false when p is not on the arc.
    bool tangent(const AcGePoint2d& p, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeBoundBlock2d orthoBoundBlock() const;
    // Full circles by centre and radius; arcs also by their ends and direction.
    bool isEqualTo(const AcGeCircArc2d& arc, const AcGeTol& tol = AcGeContext::gTol) const;
    // Exact for similarities; a mirroring reverses the direction.
    AcGeCircArc2d& transformBy(const AcGeMatrix2d& m);

private:
    bool isFull() const;
    // Keeps the candidates that lie on this arc and on the other curve.
    template <class Curve>
    bool keepOnBoth(const Curve& other, int count, AcGePoint2d const* candidates, int& n, AcGePoint2d& p1,
                    AcGePoint2d& p2, const AcGeTol& tol) const;

    AcGePoint2d m_center;
    double m_radius = 1.0;
    // Polar angle of the start point.
    double m_startAngle = 0.0;
    double m_sweep = 6.283185307179586;
    bool m_clockwise = false;
};
