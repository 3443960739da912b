// The legacy polyline answering the host's curve questions: its parameter is the distance along
// it from its start.
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/GePoly3dSpan.h"
#include "s3convert/GePoly/Misc.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeLine3d.h"

#include <cmath>
#include <memory>

namespace s3poly
{
namespace
{
double Distance(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return (b - a).length();
}

// The arc from start through the point at parameter t to end, of the arc's own circle.
AcGeCircArc3d SubArc(const AcGeCircArc3d& arc, double from, double to)
{
    // The middle point comes from the mean of the two parameters, so the rebuilt arc runs the same
    // way round as the given one: 0 to 90 degrees passes through the point at 45. The two
    // parameters must differ, or the three points coincide and fix no circle.
    return AcGeCircArc3d(arc.evalPoint(from), arc.evalPoint(0.5 * (from + to)), arc.evalPoint(to));
}
} // namespace

// Gives 0 for a segment whose points can't be read, and for an arc whose three points span none.
// That test comes before the circle is built from them. The distance walks below pass over such a
// segment without moving along the polyline.
double ClGePolyline3d::SegmentLength(int n) const
{
    bool isArc = false;
    AcGePoint3d s, m, e;
    if (!SegmentPoints(n, isArc, s, m, e)) return 0.0;
    if (!isArc) return Distance(s, e);
    return gepoly3d::SpansArc(s, m, e, GetGlobalTolerance()) ? GetArcLength(AcGeCircArc3d(s, m, e)) : 0.0;
}

Acad::ErrorStatus ClGePolyline3d::GetStartParam(double& param) const
{
    param = 0.0;
    return Acad::eOk;
}

// On an empty polyline param is left untouched, so callers either rule that case out first or
// start their variable at 0.
Acad::ErrorStatus ClGePolyline3d::GetEndParam(double& param) const
{
    // A damaged record may hold no vertex at all: there is no end to tell.
    if (m_vertices.isEmpty()) return Acad::eDegenerateGeometry;
    param = GetTotalLength();
    return Acad::eOk;
}

Acad::ErrorStatus ClGePolyline3d::GetStartPoint(AcGePoint3d& point) const
{
    if (m_vertices.isEmpty()) return Acad::eDegenerateGeometry;
    point = World(0);
    return Acad::eOk;
}

Acad::ErrorStatus ClGePolyline3d::GetEndPoint(AcGePoint3d& point) const
{
    if (m_vertices.isEmpty()) return Acad::eDegenerateGeometry;
    point = World(m_vertices.length() - 1);
    return Acad::eOk;
}

// Walks the segments, taking each passed length off x until the rest falls inside one. With
// lengths 3 and 4, x = 5 leaves 2, a point 2 along the second segment. Distances outside 0 to the
// total length are refused with no tolerance.
Acad::ErrorStatus ClGePolyline3d::GetPointAtDistance(double x, AcGePoint3d& point) const
{
    if (m_vertices.isEmpty()) return Acad::eDegenerateGeometry;
    double length = 0.0;
    GetEndParam(length);
    if (x < 0.0 || x > length) return Acad::eInvalidInput;
    const double tol = GetGlobalTolerance().equalPoint();
    // The end needs its own answer: the loop would pass over the last segment too and find
    // nothing.
    if (std::fabs(x - length) < tol)
    {
        point = World(m_vertices.length() - 1);
        return Acad::eOk;
    }
    const int count = GetSegmentCount();
    if (count == 0)
    {
        point = World(0);
        return Acad::eOk;
    }
    for (int i = 0; i < count; ++i)
    {
        const double d = SegmentLength(i);
        // A distance at a joint goes on to the next segment: with lengths 3 and 4, x = 3 becomes 0
        // on the second. What is left of x stays above -tol, so a segment of zero length is passed
        // over too, and the divisions by length below get a positive d.
        if (d < x + tol)
        {
            x -= d;
            continue;
        }
        bool isArc = false;
        AcGePoint3d s, m, e;
        // The result needs no check, since a positive d means SegmentLength has already read these
        // points.
        SegmentPoints(i, isArc, s, m, e);
        if (!isArc)
            point = s + (e - s).normal() * x;
        else
        {
            const AcGeCircArc3d arc(s, m, e);
            // Arc length grows evenly with the angle, so the share x / d of the length is the same
            // share of the sweep: a quarter of the way along a half circle is 45 degrees past its
            // start.
            point = arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * x / d);
        }
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

// The reverse of GetPointAtDistance: the full lengths of the segments before the one holding the
// point, plus the part run within it. On failure dist is not written.
Acad::ErrorStatus ClGePolyline3d::DistAtPoint(const AcGePoint3d& point, double& dist) const
{
    const AcGeTol tol = GetGlobalTolerance();
    if (GetSegmentCount() == 0)
    {
        if (m_vertices.isEmpty()) return Acad::eDegenerateGeometry;
        // Without segments the curve is a single vertex, and that point alone has a distance, 0.
        if (!point.isEqualTo(World(0), tol)) return Acad::eInvalidInput;
        dist = 0.0;
        return Acad::eOk;
    }
    const int k = FindSegmentOfPoint(point, tol);
    // A point on no segment has no distance along the polyline.
    if (k < 0) return Acad::eInvalidInput;
    double sum = 0.0;
    for (int i = 0; i < k; ++i)
        sum += SegmentLength(i);
    bool isArc = false;
    AcGePoint3d s, m, e;
    SegmentPoints(k, isArc, s, m, e);
    if (!isArc)
        sum += Distance(s, point);
    else
    {
        const AcGeCircArc3d arc(s, m, e);
        const double t0 = arc.paramOf(s), t1 = arc.paramOf(e);
        // The share of the sweep up to the point gives the same share of the arc's length: halfway
        // round an arc of length 10 adds 5.
        sum += GetArcLength(arc) * (arc.paramOf(point) - t0) / (t1 - t0);
    }
    dist = sum;
    return Acad::eOk;
}

// Passes the value through with no range check, so a distance beyond the end is refused only once
// a point is asked for.
Acad::ErrorStatus ClGePolyline3d::GetParamAtDist(double value, double& result) const
{
    result = value;
    return Acad::eOk;
}

// Order 1 gives the first derivative, any other value the second. The result is not of unit
// length: on a line the first derivative is the whole vector from start to end, on an arc it is as
// long as the radius.
Acad::ErrorStatus ClGePolyline3d::DerivAt(const AcGePoint3d& point, int order, AcGeVector3d& deriv) const
{
    if (m_type == typeSpirala) return Acad::eNotApplicable;
    const int k = FindSegmentOfPoint(point, GetGlobalTolerance());
    if (k < 0) return Acad::eInvalidInput;
    bool isArc = false;
    AcGePoint3d s, m, e;
    SegmentPoints(k, isArc, s, m, e);
    if (!isArc)
    {
        deriv = order == 1 ? e - s : AcGeVector3d(0, 0, 0);
        return Acad::eOk;
    }
    // The arc's point c + r (cos t ref + sin t (n x ref)) differentiated by its angle t.
    const AcGeCircArc3d arc(s, m, e);
    const double t = arc.paramOf(point), r = arc.radius();
    const AcGeVector3d x = arc.refVec(), y = arc.normal().crossProduct(x);
    // At t = 0 with radius 2 the first derivative is 2y, along the tangent, and the second is -2x,
    // towards the centre.
    deriv = order == 1 ? (x * -std::sin(t) + y * std::cos(t)) * r : (x * std::cos(t) + y * std::sin(t)) * -r;
    return Acad::eOk;
}

Acad::ErrorStatus ClGePolyline3d::GetTangentAt(const AcGePoint3d& point, AcGeVector3d& deriv) const
{
    return DerivAt(point, 1, deriv);
}

Acad::ErrorStatus ClGePolyline3d::GetSecondDerivAtPoint(const AcGePoint3d& point, AcGeVector3d& deriv) const
{
    return DerivAt(point, 2, deriv);
}

// Goes from distance to point and then searches for the segment again, so at a joint the segment
// FindSegmentOfPoint picks sets the direction, not the one where the distance walk stopped.
Acad::ErrorStatus ClGePolyline3d::GetFirstDeriv(double param, AcGeVector3d& deriv) const
{
    if (m_type == typeSpirala) return Acad::eNotApplicable;
    AcGePoint3d p;
    GetPointAtDistance(param, p);
    return GetTangentAt(p, deriv);
}

Acad::ErrorStatus ClGePolyline3d::GetSecondDeriv(double param, AcGeVector3d& deriv) const
{
    if (m_type == typeSpirala) return Acad::eNotApplicable;
    AcGePoint3d p;
    GetPointAtDistance(param, p);
    return GetSecondDerivAtPoint(p, deriv);
}

// Starts from the first vertex and keeps the nearest of the closest points found on the segments.
Acad::ErrorStatus ClGePolyline3d::GetClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve) const
{
    if (m_vertices.isEmpty() || GetSegmentCount() == 0) return Acad::eDegenerateGeometry;
    const AcGeTol tol = GetGlobalTolerance();
    AcGePoint3d best = World(0);
    double nearest = Distance(best, given);
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            const AcGePoint3d p = isArc ? arc.closestPointTo(given, tol) : line.closestPointTo(given, tol);
            // The strict comparison keeps the earlier point when two are equally near.
            if (const double d = Distance(p, given); d < nearest) best = p, nearest = d;
        });
    onCurve = best;
    return Acad::eOk;
}

// The direction is ignored: the answer is the nearest point in space.
Acad::ErrorStatus ClGePolyline3d::GetClosestPointToAlong(const AcGePoint3d& given, const AcGeVector3d&,
                                                         AcGePoint3d& onCurve) const
{
    return GetClosestPointTo(given, onCurve);
}

// The host does the offsetting on a temporary polyline that lives only for this call. The array
// receives plain pointers to new curves, which the caller must free.
Acad::ErrorStatus ClGePolyline3d::GetOffsetCurves(double offset, AcDbVoidPtrArray& curves) const
{
    AcDbPolyline pline;
    if (!ToDbPolyline(pline, 0.0)) return Acad::eNotApplicable;
    return pline.getOffsetCurves(offset, curves);
}

Acad::ErrorStatus ClGePolyline3d::GetArea(double& area) const
{
    if (m_type == typeSpirala) return Acad::eDegenerateGeometry;
    AcDbPolyline pline;
    if (!ToDbPolyline(pline, 0.0)) return Acad::eDegenerateGeometry;
    return pline.getArea(area);
}

// The caller must make sure there is at least one segment, or the index for the end becomes -1.
Acad::ErrorStatus ClGePolyline3d::ReplaceEndSegment(int atStart, const AcGeCurve3d& curve)
{
    // Put together on a copy, so that a refused step leaves the polyline as it was.
    ClGePolyline3d changed(*this);
    const int n = atStart ? 0 : GetSegmentCount() - 1;
    // Removal has to come first: inserted earlier at 0, the new curve would itself be the segment
    // removed.
    if (!changed.SRemoveAt(n) || !(atStart ? changed.SInsertAt(0, curve) : changed.AppendSegment(curve)))
        return Acad::eInvalidInput;
    *this = changed;
    return Acad::eOk;
}

// Moves one end along the line or circle of its own end segment, so it can shorten as well as
// lengthen. The other segments stay as they are.
Acad::ErrorStatus ClGePolyline3d::ExtendToPoint(int atStart, const AcGePoint3d& toPoint)
{
    if (m_type == typeSpirala) return Acad::eNotApplicable;
    const int count = GetSegmentCount();
    if (count == 0) return Acad::eCannotExtend;
    bool isArc = false;
    AcGePoint3d s, m, e;
    if (!SegmentPoints(atStart ? 0 : count - 1, isArc, s, m, e)) return Acad::eInvalidInput;
    const AcGeTol tol = GetGlobalTolerance();
    if (isArc)
    {
        if (!gepoly3d::SpansArc(s, m, e, tol)) return Acad::eInvalidInput;
        std::unique_ptr<AcDbArc> arc(GeArcToDbArc(AcGeCircArc3d(s, m, e)));
        // eOk is zero, so the branch is taken only on an error, before the polyline is touched.
        if (const Acad::ErrorStatus es = arc->extend(atStart != 0, toPoint)) return es;
        return ReplaceEndSegment(atStart, CMisc::DbArcToGeArc(arc.get()));
    }
    if (!gepoly3d::SpansLine(s, e, tol)) return Acad::eInvalidInput;
    const AcGeLine3d line(s, e);
    if (!line.isOn(toPoint, tol)) return Acad::eInvalidInput;
    const AcGePoint3d foot = line.closestPointTo(toPoint, tol);
    const bool nearerStart = Distance(foot, s) < Distance(foot, e);
    // The point must lie nearer the end being moved. On a line from 0 to 10, moving the start to 3
    // leaves 3 to 10, while 6 is refused for the start and accepted for the end.
    if (atStart ? !nearerStart : nearerStart) return Acad::eInvalidInput;
    return ReplaceEndSegment(atStart, atStart ? AcGeLineSeg3d(foot, e) : AcGeLineSeg3d(s, foot));
}

Acad::ErrorStatus ClGePolyline3d::ExtendToParam(double newParam)
{
    const int count = GetSegmentCount();
    if (count == 0) return Acad::eCannotExtend;
    if (m_type == typeSpirala || m_type == typeKrug) return Acad::eNotApplicable;
    double length = 0.0;
    GetEndParam(length);
    // The half in which the parameter falls chooses the end to move: with length 10, 7 works on
    // the end and 3 on the start.
    const bool atEnd = newParam >= 0.5 * length;
    if (newParam > 0.0 && newParam < length)
    {
        AcGePoint3d p;
        if (const Acad::ErrorStatus es = GetPointAtDistance(newParam, p)) return es;
        return ExtendToPoint(atEnd ? 0 : 1, p);
    }
    // Guards the division below. Written as a negation, it also turns away a length that is not a
    // number.
    if (!(length > 0.0)) return Acad::eInvalidInput;
    // Parameters strictly inside have already returned, so f is at most 0 or at least 1: before
    // the start of the end segment's parameter range, or past its end.
    const double f = newParam / length;
    bool isArc = false;
    AcGePoint3d s, m, e;
    if (!SegmentPoints(atEnd ? count - 1 : 0, isArc, s, m, e)) return Acad::eInvalidInput;
    const AcGeTol tol = GetGlobalTolerance();
    if (isArc)
    {
        if (!gepoly3d::SpansArc(s, m, e, tol)) return Acad::eInvalidInput;
        std::unique_ptr<AcDbArc> arc(GeArcToDbArc(AcGeCircArc3d(s, m, e)));
        double from = 0.0, to = 0.0;
        arc->getStartParam(from);
        arc->getEndParam(to);
        if (const Acad::ErrorStatus es = arc->extend(from + (to - from) * f)) return es;
        return ReplaceEndSegment(atEnd ? 0 : 1, CMisc::DbArcToGeArc(arc.get()));
    }
    if (!gepoly3d::SpansLine(s, e, tol)) return Acad::eInvalidInput;
    AcDbLine line(s, e);
    if (const Acad::ErrorStatus es = line.extend(Distance(s, e) * f)) return es;
    return ReplaceEndSegment(atEnd ? 0 : 1, AcGeLineSeg3d(line.startPoint(), line.endPoint()));
}

// Returns 1 when split and 0 when refused. For lines of length 3 and 4 cut at 5, the first line
// goes to first, and the second is cut into pieces of 2 and 2. Neither output may be this
// polyline, as both are cleared before its segments are read.
int ClGePolyline3d::SplitAtParam(double param, ClGePolyline3d& first, ClGePolyline3d& second) const
{
    AcGePoint3d p;
    if (m_type == typeSpirala || GetPointAtDistance(param, p) != Acad::eOk) return 0;
    // Cleared only once the point is known, so a refused parameter leaves both outputs as they
    // were.
    first.Clear();
    second.Clear();
    first.m_lcs = second.m_lcs = m_lcs;
    const AcGeTol tol = GetGlobalTolerance();
    const int k = FindSegmentOfPoint(p, tol);
    const int count = GetSegmentCount();
    for (int i = 0; i < count; ++i)
    {
        bool isArc = false;
        AcGePoint3d s, m, e;
        if (!SegmentPoints(i, isArc, s, m, e)) continue;
        ClGePolyline3d& part = i < k ? first : second;
        if (i != k)
        {
            isArc ? part.AppendSegment(AcGeCircArc3d(s, m, e)) : part.AppendSegment(AcGeLineSeg3d(s, e));
            continue;
        }
        // The segment holding the point: two pieces, or the whole on the side of its end there.
        if (p.isEqualTo(s, tol) || p.isEqualTo(e, tol))
        {
            // Keeping the segment whole avoids a piece of no length, and for an arc three
            // coincident points. Cut at 0, first stays empty and second takes everything.
            ClGePolyline3d& whole = p.isEqualTo(e, tol) ? first : second;
            isArc ? whole.AppendSegment(AcGeCircArc3d(s, m, e)) : whole.AppendSegment(AcGeLineSeg3d(s, e));
        }
        else if (isArc)
        {
            const AcGeCircArc3d arc(s, m, e);
            const double t = arc.paramOf(p);
            first.AppendSegment(SubArc(arc, arc.startAng(), t));
            second.AppendSegment(SubArc(arc, t, arc.endAng()));
        }
        else
        {
            first.AppendSegment(AcGeLineSeg3d(s, p));
            second.AppendSegment(AcGeLineSeg3d(p, e));
        }
    }
    return 1;
}

// Cuts twice, at a and then at b, and bridges the gap with a straight line. The outputs can be
// relied on only when 1 is returned, since the first cut already fills result.
int ClGePolyline3d::ReplaceStretchByChord(double a, double b, ClGePolyline3d& result,
                                          ClGePolyline3d& removed) const
{
    if (m_type == typeSpirala) return 0;
    if (a > b) std::swap(a, b);
    AcGePoint3d pa, pb;
    // Both points are taken from the whole polyline before any cut, while a and b still count from
    // its start.
    if (GetPointAtDistance(a, pa) != Acad::eOk || GetPointAtDistance(b, pb) != Acad::eOk) return 0;
    ClGePolyline3d rest, tail;
    if (!SplitAtParam(a, result, rest)) return 0;
    // Distances on rest begin again at its own start, so the part already in result is taken off:
    // with a = 2 and b = 5 the second cut is at 3.
    if (!rest.SplitAtParam(b - result.GetTotalLength(), removed, tail)) return 0;
    result.AppendSegment(AcGeLineSeg3d(pa, pb));
    result = result + tail;
    return 1;
}
} // namespace s3poly
