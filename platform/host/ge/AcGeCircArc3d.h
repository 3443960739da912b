// Circular arc of the host geometry library: centre, unit normal, unit reference vector in
// the plane, radius and an angle interval. The arc turns counter-clockwise about its normal;
// the parameter of a point is its angle from the reference vector, so an arc set through
// three points has the parameter 0 at its start and its sweep at its end.
#pragma once

#include "host/ge/AcGeBoundBlock3d.h"
#include "host/ge/AcGeCurve3d.h"
#include "host/ge/AcGeInterval.h"
#include "host/ge/AcGePoint3d.h"

#include <numbers>

class AcGeLine3d;
class AcGeLinearEnt3d;
class AcGePlane;

class AcGeCircArc3d : public AcGeCurve3d
{
public:
    // The unit circle in the XY plane.
    AcGeCircArc3d() = default;
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAng, double endAng);
    AcGeCircArc3d(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end)
    {
        set(start, point, end);
    }

    // The arc from start through point to end; collinear or coincident points leave an arc of
    // radius 0 there.
    AcGeCircArc3d& set(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end);
    // A radius within the equal-point value, coincident start, middle or end point, or a
    // middle point on the line of the chord.
    bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeVector3d refVec() const { return m_refVec; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }
    AcGePoint3d startPoint() const { return evalPoint(m_startAng); }
    AcGePoint3d endPoint() const { return evalPoint(m_endAng); }
    void getInterval(AcGeInterval& interval) const { interval.set(m_startAng, m_endAng); }
    // The plane of the arc: origin the centre.
    void getPlane(AcGePlane& plane) const;
    // Extents of the arc (not of its circle).
    AcGeBoundBlock3d boundBlock() const;
    AcGeBoundBlock3d orthoBoundBlock() const override { return boundBlock(); }
    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    // The length along the circle between two parameters, whichever comes first.
    double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;

    AcGePoint3d evalPoint(double param) const;
    // Angle of the point's projection, nearest the interval: a point before the start gets a
    // negative parameter, one past the end one above the end angle.
    double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    // The nearest pair of points of the two curves; the one on other goes to pntOnOther.
    AcGePoint3d closestPointTo(const AcGeLinearEnt3d& other, AcGePoint3d& pntOnOther,
                               const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGeCircArc3d& other, AcGePoint3d& pntOnOther,
                               const AcGeTol& tol = AcGeContext::gTol) const;
    // The tangent line at p, which must lie on the arc.
    bool tangent(const AcGePoint3d& p, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

    // Points that lie on both bounded curves: none, one or two (two arcs on one circle have
    // none).
    bool intersectWith(const AcGeLinearEnt3d& other, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc3d& other, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    // Angle of v about the normal from the reference vector, 0 .. 2 pi.
    double angleOf(const AcGeVector3d& v) const;
    // Keeps the candidates that lie on this arc and on onOther.
    template <class Curve>
    static void keep(const AcGeCircArc3d& arc, const Curve& other, const AcGePoint3d* candidates, int n,
                     int& numInt, AcGePoint3d& p1, AcGePoint3d& p2, const AcGeTol& tol);

    AcGePoint3d m_center;
    AcGeVector3d m_normal{0, 0, 1};
    AcGeVector3d m_refVec{1, 0, 0};
    double m_radius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 2 * std::numbers::pi;
};
