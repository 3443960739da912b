/*
 * Answers questions about a chain of line and arc segments: its points, lengths, extents, plane,
 * intersections and bar geometry. Vertices are stored in local coordinates and leave through
 * World, so a change of the LCS shows at once in later answers. The arc flags steer the walk along
 * the chain: SegmentStart and NextStart find a segment's first vertex, IsArcAt tells its kind, and
 * ReadLine or ReadArc fetch its points and refuse degenerate ones. Circles and spirals are stored
 * as ordinary segments too, and their centre, radius, lap or pitch are worked out from the
 * vertices once CheckType has accepted them. GetLengths and GetBarGeometry build on those values,
 * while the intersections visit each curve and collect distinct points.
 */
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/GePoly3dSpan.h"
#include "coresvc/Assert.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCurve3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGePlane.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using gepoly3d::Finite;
using gepoly3d::SpansArc;
using gepoly3d::SpansLine;

namespace
{
// Shared by ReadLine, ReadArc and GetLengths, which raise it for points that are not numbers as
// well as for segments without length.
const char* const kZeroLength = "Polyline::SGetAt Zero Length Error";

// Adds p unless the array holds it already.
void AddOnce(AcGePoint3dArray& points, const AcGePoint3d& p)
{
    // The comparison uses the host's context tolerance, not GetGlobalTolerance. The first of
    // several nearly equal points is the one kept, so the order of adding decides which
    // coordinates the caller sees.
    for (int i = 0; i < points.length(); ++i)
        if (points[i].isEqualTo(p, AcGeContext::gTol)) return;
    points.append(p);
}

// The points of one intersection call, the second before the first.
void AddFound(AcGePoint3dArray& points, bool found, int n, const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    if (!found) return;
    // With n = 2 and two points that agree within tolerance, as at a near tangency, p2 is stored
    // and p1 is then dropped as a duplicate.
    if (n >= 2) AddOnce(points, p2);
    if (n >= 1) AddOnce(points, p1);
}

// The sum of the magnitudes of a point's coordinates, and of those of the difference of two
// points: at least each coordinate and at least their distance.
double Magnitude(const AcGePoint3d& p)
{
    return std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z);
}
// From (0, 0, 0) to (3, 4, 0) this gives 7 where the distance is 5. Overestimating is harmless in
// a margin: it only sends more pairs to the host intersection.
double Size(const AcGePoint3d& p, const AcGePoint3d& q)
{
    return std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z);
}

// A bounded straight entity as the reject of ClearlyApart sees it. A common point of the host
// intersection lies within a few equal-point values of both pieces, plus the equal-vector value
// times their lengths for nearly parallel ones, plus the rounding of the host's arithmetic,
// bounded by the magnitudes of the ends; each piece adds its own share to the margin.
struct SReach
{
    // The box spans the entity from its base point to parameter 1, which is the whole of a line
    // segment but only a piece of a line or ray. The result may therefore be used to reject only
    // when the entity is bounded.
    SReach(const AcGeLinearEnt3d& line, const AcGeTol& tol)
        : a0(line.pointOnLine()), a1(line.evalPoint(1)), low(std::min(a0.x, a1.x), std::min(a0.y, a1.y), 0),
          high(std::max(a0.x, a1.x), std::max(a0.y, a1.y), 0), perSize(4 * tol.equalVector()),
          margin(10 * tol.equalPoint() + 1e-9 + perSize * Size(a0, a1) +
                 1e-9 * (Magnitude(a0) + Magnitude(a1)))
    {
    }

    // The order of declaration matters here and on the next line: members are initialised in that
    // order, low and high read a0 and a1, and margin reads perSize.
    AcGePoint3d a0, a1, low, high;
    double perSize, margin;
};

// Whether the entity and the segment from b0 to b1 lie so far apart that the host intersection
// finds no common point whatever its tolerance allows: a box test, then the plain distance of
// their shadows in the xy plane, which never exceeds their distance in space. Near pairs answer
// false and are left to the host intersection, so the answers stay those of the host.
bool ClearlyApart(const SReach& a, const AcGePoint3d& b0, const AcGePoint3d& b1)
{
    // The entity's share was computed once in SReach; the segment adds its own here. A coordinate
    // that is not a number makes the margin one too, every comparison with it is then false, and
    // the pair counts as near.
    const double margin = a.margin + a.perSize * Size(b0, b1) + 1e-9 * (Magnitude(b0) + Magnitude(b1));
    if (a.low.x - std::max(b0.x, b1.x) > margin || std::min(b0.x, b1.x) - a.high.x > margin ||
        a.low.y - std::max(b0.y, b1.y) > margin || std::min(b0.y, b1.y) - a.high.y > margin)
        return true;

    const AcGePoint3d &a0 = a.a0, &a1 = a.a1;
    // The sign tells on which side of the line from o to p the point q lies. A product of two such
    // values that is not positive means the two ends lie on opposite sides or one lies on the
    // line; both pairs must show this for the shadows to meet.
    const auto cross = [](const AcGePoint3d& o, const AcGePoint3d& p, const AcGePoint3d& q)
    { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    // Shadows that cross or touch are near.
    if (cross(a0, a1, b0) * cross(a0, a1, b1) <= 0 && cross(b0, b1, a0) * cross(b0, b1, a1) <= 0)
        return false;
    // Otherwise their distance is that of an end from the other shadow.
    const auto distance2 = [](const AcGePoint3d& p, const AcGePoint3d& s0, const AcGePoint3d& s1)
    {
        const double vx = s1.x - s0.x, vy = s1.y - s0.y, wx = p.x - s0.x, wy = p.y - s0.y;
        const double c = vx * vx + vy * vy;
        // The parameter of the foot of the perpendicular, held to the piece. For s0 = (0, 0), s1 =
        // (10, 0) and p = (13, 4) it is 1.3, cut to 1, so the offset is (3, 4) and the result 25.
        // A shadow that is a single point has c = 0 and is measured from s0.
        const double t = c > 0 ? std::clamp((wx * vx + wy * vy) / c, 0.0, 1.0) : 0.0;
        const double dx = wx - t * vx, dy = wy - t * vy;
        return dx * dx + dy * dy;
    };
    const double nearest = std::min(
        {distance2(a0, b0, b1), distance2(a1, b0, b1), distance2(b0, a0, a1), distance2(b1, a0, a1)});
    // Both sides are squares, which saves the root; the margin is positive, so the order is the
    // same.
    return nearest > margin * margin;
}

// (end - M) x (A - M), normalised, with M the chord's middle and A the arc's midpoint.
AcGeVector3d TurnOfArc(const AcGeCircArc3d& arc, AcGePoint3d& chordMiddle, AcGePoint3d& arcMiddle)
{
    // The z of the result is negative for a counter-clockwise arc seen from +Z. From (1, 0) over
    // (0, 1) to (-1, 0), M is (0, 0) and the product (-1, 0) x (0, 1) has z = -1. GetArcSagitta
    // and GetArcBulge take their signs from this.
    const AcGePoint3d start = arc.startPoint(), end = arc.endPoint();
    chordMiddle = start + (end - start) / 2;
    arcMiddle = GetArcMidPoint(arc);
    return (end - chordMiddle).crossProduct(arcMiddle - chordMiddle).normal();
}

// 10^d by repeated squaring, in single precision.
float PowerOfTen(int d)
{
    // Negating in unsigned arithmetic also works for the smallest int, whose negation would
    // overflow as an int.
    unsigned n = d < 0 ? 0u - static_cast<unsigned>(d) : static_cast<unsigned>(d);
    float result = 1.0f, base = 10.0f;
    while (n != 0)
    {
        // For d = 5, binary 101, the result takes 10, skips 100 and takes 10000, giving 100000.
        // The base is squared once more after its last use, and an overflow to infinity there does
        // not matter.
        if (n & 1u) result *= base;
        base *= base;
        n >>= 1;
    }
    // A magnitude too large for single precision gives infinity for positive d and 0 for negative
    // d; RoundToDecimals handles both.
    return d < 0 ? 1.0f / result : result;
}
} // namespace

AcGeTol GetGlobalTolerance()
{
    return CToler::gDefltTol.GetAcGeTol();
}

AcGePoint3d GetArcMidPoint(AcGeCircArc3d arc)
{
    // The parameter of a circular arc is its angle, so the mean of the two end parameters halves
    // the arc's length as well.
    const double t0 = arc.paramOf(arc.startPoint(), AcGeContext::gTol);
    const double t1 = arc.paramOf(arc.endPoint(), AcGeContext::gTol);
    return arc.evalPoint((t0 + t1) / 2);
}

double GetArcLength(AcGeCircArc3d arc)
{
    const double t0 = arc.paramOf(arc.startPoint(), AcGeContext::gTol);
    const double t1 = arc.paramOf(arc.endPoint(), AcGeContext::gTol);
    // The last argument is the tolerance allowed to the host's length calculation.
    return arc.length(t0, t1, 1e-4);
}

AcGePoint3d GetArcPointAtParam(AcGeCircArc3d arc, double t)
{
    return arc.evalPoint(t);
}

double GetArcSagitta(AcGeCircArc3d arc)
{
    AcGePoint3d chordMiddle, arcMiddle;
    const AcGeVector3d turn = TurnOfArc(arc, chordMiddle, arcMiddle);
    const double d = chordMiddle.distanceTo(arcMiddle);
    // Only a turn along +Z itself counts as positive, so an arc in a tilted plane gets a negative
    // value whichever way it runs. GetArcBulge looks only at the sign of z and can differ from
    // this for such arcs.
    return turn.isCodirectionalTo(AcGeVector3d(0, 0, 1), AcGeContext::gTol) ? d : -d;
}

double GetArcBulge(AcGeCircArc3d arc)
{
    AcGePoint3d chordMiddle, arcMiddle;
    // A half circle gives tan(pi / 4) = 1 and a quarter circle about 0.414. The two points filled
    // in by TurnOfArc are not needed here; only its direction is.
    const double t = std::tan((arc.endAng() - arc.startAng()) / 4);
    return TurnOfArc(arc, chordMiddle, arcMiddle).z > 0.0 ? t : -t;
}

double RoundToDecimals(double x, int d)
{
    // For x = 1234 and d = -2 the factor is 0.01, the scaled value 12.34 and the result 12 / 0.01,
    // about 1200. The powers from 10^0 to 10^10 are exact in single precision, but 0.01 is not, so
    // rounding to tens or hundreds can leave a tiny remainder.
    const double factor = PowerOfTen(d);
    // Beyond single precision: as many decimals as a double has leave x, as many tens as
    // that round it to 0.
    if (std::isinf(factor)) return x;
    // This has to come before the division at the end, which would otherwise divide by 0.
    if (factor == 0.0) return 0.0;
    const double scaled = x * factor;
    // Catches an x that is not finite and a product that overflows; both return x as it came.
    if (!std::isfinite(scaled)) return x;
    // Halves go towards plus infinity: with d = 0, 2.5 becomes 3 and -2.5 becomes -2.
    return std::floor(scaled + 0.5) / factor;
}

ClGePolyline3d::ClGePolyline3d() = default;

void ClGePolyline3d::Clear()
{
    *this = ClGePolyline3d();
}

void ClGePolyline3d::SetLCS(const AcGeMatrix3d& m)
{
    // SetAxes inverts the LCS, so a singular one must never be stored. The local vertices and axes
    // keep their numbers when the LCS is replaced.
    if (m.isSingular(GetGlobalTolerance()))
    {
        S4_WARNING("SetLCS Singular Matrix Error");
        return;
    }
    m_lcs = m;
}

int ClGePolyline3d::transformBy(const AcGeMatrix3d& m)
{
    if (m.isSingular(GetGlobalTolerance()))
    {
        S4_WARNING("transformBy Singular Matrix Error");
        return 3;
    }
    // Multiplying from the left applies m after the step from local to world, so m acts on world
    // points. Success is 0 here, unlike in most other operations of the class.
    m_lcs.preMultiplyBy(m);
    return 0;
}

int ClGePolyline3d::SetAxes(AcGeVector3d first, AcGeVector3d second)
{
    // The parameters are copies, so normalising them leaves the caller's vectors alone. Both are
    // checked before either axis is stored.
    first.normalize(AcGeContext::gTol);
    second.normalize(AcGeContext::gTol);
    // Also refuses a direction that is not a number.
    if (!(first.length() >= 1e-4) || !(second.length() >= 1e-4)) return 0;
    // The axes are kept in local coordinates like the vertices and so follow the LCS. Under an LCS
    // that scales by 2, world (1, 0, 0) is stored as (0.5, 0, 0), and GetAxes gives back the unit
    // vector.
    const AcGeMatrix3d toLocal = m_lcs.inverse();
    m_axis1 = first.transformBy(toLocal);
    m_axis2 = second.transformBy(toLocal);
    return 1;
}

void ClGePolyline3d::GetAxes(AcGeVector3d* first, AcGeVector3d* second) const
{
    // transformBy changes the vector it is called on, hence the temporary copy; World copies its
    // vertex for the same reason.
    if (first) *first = AcGeVector3d(m_axis1).transformBy(m_lcs);
    if (second) *second = AcGeVector3d(m_axis2).transformBy(m_lcs);
}

AcGeVector3d ClGePolyline3d::GetNormal() const
{
    AcGeVector3d first, second;
    GetAxes(&first, &second);
    // Parallel reference directions give the null vector, which GetBarGeometry tests for before it
    // passes the normal on with a polyline.
    return first.crossProduct(second);
}

AcGePoint3d ClGePolyline3d::World(int i) const
{
    AcGePoint3d p = m_vertices[i];
    return p.transformBy(m_lcs);
}

bool ClGePolyline3d::IsArcAt(int s) const
{
    // Here s is a vertex index, not a segment number. A flagged vertex counts as an arc's middle
    // only when a vertex follows it, so a caller may read s + 2 after a yes.
    return s + 2 < m_vertices.length() && s + 1 < m_arcFlags.length() && m_arcFlags[s + 1] != 0;
}

int ClGePolyline3d::SegmentStart(int n) const
{
    // Segment numbers are not vertex numbers, because an arc uses up two steps. With flags 0, 1,
    // 0, 0 segment 0 is an arc from vertex 0, segment 1 starts at vertex 2, and asking for segment
    // 2 reaches the last vertex and gives -1. The cost grows with n, so loops over all segments
    // step with NextStart instead.
    const int last = m_vertices.length() - 1;
    int s = 0;
    for (int k = 0; k < n && s < last; ++k)
        s = NextStart(s);
    return s < last ? s : -1;
}

int ClGePolyline3d::PGetAt(int n, AcGePoint3d& p, int* flag) const
{
    if (n < 0 || n >= m_vertices.length())
    {
        S4_WARNING("Polyline::PGetAt Error");
        return 0;
    }
    p = World(n);
    if (flag) *flag = n < m_arcFlags.length() ? m_arcFlags[n] : 0;
    return 1;
}

int ClGePolyline3d::GetSegmentCount() const
{
    // Vertices with flag 0 are the joints and ends of the chain, one more than the segments: flags
    // 0, 1, 0, 0 give 2. No vertices, or a single one, give 0.
    int zeros = 0;
    for (int i = 0; i < m_arcFlags.length(); ++i)
        if (m_arcFlags[i] == 0) ++zeros;
    return zeros > 0 ? zeros - 1 : 0;
}

int ClGePolyline3d::ReadLine(int s, AcGePoint3d& start, AcGePoint3d& end) const
{
    // The caller must know that vertex s + 1 exists. The points are written before the test, so
    // they are filled in even when the answer is 0.
    start = World(s);
    end = World(s + 1);
    if (SpansLine(start, end, GetGlobalTolerance())) return 1;
    S4_WARNING(kZeroLength);
    return 0;
}

int ClGePolyline3d::ReadArc(int s, AcGePoint3d& start, AcGePoint3d& mid, AcGePoint3d& end) const
{
    start = World(s);
    mid = World(s + 1);
    end = World(s + 2);
    if (SpansArc(start, mid, end, GetGlobalTolerance())) return 1;
    S4_WARNING(kZeroLength);
    return 0;
}

int ClGePolyline3d::SGetAt(int n, AcGePoint3d& start, AcGePoint3d& end) const
{
    const int count = GetSegmentCount();
    if (n < 0 || n > count)
    {
        S4_WARNING("Polyline::SGetAt Error");
        return 0;
    }
    // The count passes the range check above so that it can be refused without a warning. A
    // negative s means the walk ran out of vertices before segment n.
    const int s = SegmentStart(n);
    if (n == count || s < 0 || IsArcAt(s)) return 0;
    return ReadLine(s, start, end);
}

int ClGePolyline3d::SGetAtArc(int n, AcGePoint3d& start, AcGePoint3d& mid, AcGePoint3d& end) const
{
    const int count = GetSegmentCount();
    if (n < 0 || n > count)
    {
        S4_WARNING("Polyline::SGetAt Error");
        return 0;
    }
    const int s = SegmentStart(n);
    if (n == count || s < 0 || !IsArcAt(s)) return 0;
    return ReadArc(s, start, mid, end);
}

int ClGePolyline3d::GetSegment(int n, AcGeCurve3d& c) const
{
    AcGePoint3d start, mid, end;
    // The kind of the curve passed in chooses the reader and makes the cast valid. On refusal the
    // curve keeps its earlier shape, as set comes only after a successful read.
    if (c.type() == AcGe::kCircArc3d)
    {
        if (!SGetAtArc(n, start, mid, end)) return 0;
        static_cast<AcGeCircArc3d&>(c).set(start, mid, end);
        return 1;
    }
    if (c.type() == AcGe::kLineSeg3d)
    {
        if (!SGetAt(n, start, end)) return 0;
        static_cast<AcGeLineSeg3d&>(c).set(start, end);
        return 1;
    }
    return 0;
}

int ClGePolyline3d::IsArcSegment(int n) const
{
    // This tries to build the arc rather than looking at the flag, so a flagged segment whose
    // points span no circle answers 0, with a warning.
    AcGeCircArc3d arc;
    return GetSegment(n, arc);
}

std::vector<std::optional<std::pair<AcGePoint3d, AcGePoint3d>>> ClGePolyline3d::StraightSegments() const
{
    const int count = GetSegmentCount();
    // One entry per segment, so positions stay equal to segment numbers even where an arc or an
    // unreadable segment leaves its entry empty.
    std::vector<std::optional<std::pair<AcGePoint3d, AcGePoint3d>>> result(count);
    const int last = m_vertices.length() - 1;
    int s = 0;
    for (int n = 0; n < count && s < last; ++n, s = NextStart(s))
    {
        AcGePoint3d a, b;
        if (!IsArcAt(s) && ReadLine(s, a, b)) result[n].emplace(a, b);
    }
    return result;
}

int ClGePolyline3d::SGetAt(int n, AcGeCurve3d*& c) const
{
    if (n < 0 || n >= GetSegmentCount()) return 0;
    std::unique_ptr<AcGeCurve3d> curve;
    // An arc that cannot be read answers 0 here and gets a line segment, which GetSegment then
    // refuses because the stored segment is an arc. The unique_ptr frees the curve on that path,
    // and c is assigned only on success.
    if (IsArcSegment(n))
        curve = std::make_unique<AcGeCircArc3d>();
    else
        curve = std::make_unique<AcGeLineSeg3d>();
    if (!GetSegment(n, *curve))
    {
        S4_WARNING("ClGePolyline3d::SGetAt");
        return 0;
    }
    c = curve.release();
    return 1;
}

double ClGePolyline3d::GetLengths(AcGeDoubleArray& lengths, const int* decimals) const
{
    lengths.removeAll();
    const auto round = [decimals](double x) { return decimals ? RoundToDecimals(x, *decimals) : x; };
    switch (m_type)
    {
    case typePoliLinija:
    {
        const int last = m_vertices.length() - 1;
        for (int s = 0; s < last; s = NextStart(s))
        {
            AcGePoint3d start, mid, end;
            if (IsArcAt(s))
            {
                if (!ReadArc(s, start, mid, end)) return 0.0;
                lengths.append(GetArcLength(AcGeCircArc3d(start, mid, end)));
                continue;
            }
            // A straight segment of no length measures 0; one that is not a number, nothing.
            start = World(s);
            end = World(s + 1);
            if (!Finite(start) || !Finite(end))
            {
                S4_WARNING(kZeroLength);
                return 0.0;
            }
            lengths.append(start.distanceTo(end));
        }
        double total = 0.0;
        // Each length is rounded in place before it is added, so the total agrees with the listed
        // lengths. Two segments of 10.4 at 0 decimals give 10 + 10 = 20, not 21.
        for (int i = 0; i < lengths.length(); ++i)
            total += lengths[i] = round(lengths[i]);
        return total;
    }
    case typeKrug:
    {
        AcGePoint3d centre, seam;
        double lap = 0.0;
        AcGeVector3d normal;
        double total = 0.0;
        // The diameter and the lap are rounded before use, and the sum again. A radius of 50.3
        // without lap at 0 decimals gives the diameter 101 and the length 317; the unrounded
        // diameter 100.6 would give 316.
        if (GetCircleData(centre, seam, lap, normal))
            total = round(std::numbers::pi * round(2 * centre.distanceTo(seam)) + round(lap));
        lengths.append(total);
        return total;
    }
    case typeSpirala:
    {
        AcGePoint3d centre, axisEnd;
        double radius = 0.0, pitch = 0.0;
        AcGeVector3d normal;
        double total = 0.0;
        if (GetSpiralData(centre, axisEnd, radius, pitch, normal))
        {
            // The developed length follows from the rounded dimensions, not the stored ones, so
            // that it can be recomputed from them.
            const double D = round(2 * radius), p = round(pitch), h = round(centre.distanceTo(axisEnd));
            // Rounding may leave no pitch.
            if (p > 0.0)
            {
                const double k4PiSquared = 39.47841760435743;
                // The length of the helix per radian of turn: the rise per radian is p / (2 pi)
                // and the way round per radian is D / 2.
                const double e = std::sqrt(p * p / k4PiSquared + (D / 2) * (D / 2));
                const double turns = std::trunc(h / p);
                const double k2Pi = 2 * std::numbers::pi;
                // The part turn and the whole turns are added separately. With D = 100, p = 50 and
                // h = 120, e is about 50.63, there are 2 whole turns and a rest of 20, or 0.4 of a
                // turn, and the length is about 763.5.
                total = round((h - turns * p) * (k2Pi / p) * e + e * k2Pi * turns);
            }
        }
        lengths.append(total);
        return total;
    }
    default:
        S4_FATAL(L"ClGePolyline3d::GetLengths");
    }
}

AcGeLineSeg3d ClGePolyline3d::GetExtents() const
{
    AcGeBoundBlock3d box;
    bool any = false;
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
        {
            const AcGeBoundBlock3d b = isArc ? arc.orthoBoundBlock() : line.orthoBoundBlock();
            // The first box is assigned, not merged, because a default box sits at the origin and
            // would draw the origin into the extents.
            if (any)
                box.extend(b.minPoint()).extend(b.maxPoint());
            else
                box = b, any = true;
        });
    return AcGeLineSeg3d(box.minPoint(), box.maxPoint());
}

Acad::ErrorStatus ClGePolyline3d::GetPlane(AcGePlane& plane, int& planar) const
{
    planar = 0;
    if (m_type == typeSpirala) return Acad::eNonPlanarEntity;
    // The plane is assigned before the vertices are tested, so a caller gets it even with the
    // answer that the polyline is not planar. An empty polyline gives a plane through the origin
    // and counts as planar.
    plane = AcGePlane(m_vertices.isEmpty() ? AcGePoint3d() : World(0), GetNormal());
    const AcGeTol tol = GetGlobalTolerance();
    // The middle vertices of arcs are tested too, so an arc that bulges out of the plane is
    // noticed even when both its ends lie on it.
    for (int i = 0; i < m_vertices.length(); ++i)
        if (!plane.isOn(World(i), tol)) return Acad::eNonPlanarEntity;
    planar = 1;
    return Acad::eOk;
}

int ClGePolyline3d::IsPlanar() const
{
    if (m_type == typeSpirala) return 0;
    AcGePlane plane;
    int planar = 0;
    GetPlane(plane, planar);
    return planar;
}

int ClGePolyline3d::CheckType() const
{
    const AcGeTol tol = GetGlobalTolerance();
    switch (m_type)
    {
    case typePoliLinija:
        return 1;
    case typeKrug:
    {
        AcGePoint3d s1, m1, e1, s2, m2, e2;
        if (GetSegmentCount() != 2 || !SGetAtArc(0, s1, m1, e1) || !SGetAtArc(1, s2, m2, e2)) return 0;
        const AcGeCircArc3d first(s1, m1, e1), second(s2, m2, e2);
        // Equal centres are enough: both arcs pass through the vertex they share, so their radii
        // agree as well.
        if (!first.center().isEqualTo(second.center(), tol)) return 0;
        // Either the second arc ends where the first began, or it runs on over the first one and
        // ends on it, which is the lapped form.
        return s1.isEqualTo(e2, tol) || first.isOn(e2, tol) ? 1 : 0;
    }
    case typeSpirala:
    {
        if (GetSegmentCount() < 2) return 0;
        for (int i = 0; i < m_arcFlags.length(); ++i)
            if (m_arcFlags[i] != 0) return 0;
        AcGePoint3d s0, e0, s1, e1;
        if (!SGetAt(0, s0, e0) || !SGetAt(1, s1, e1)) return 0;
        // The second stroke must end straight along the axis from the start of the first diameter.
        // With the diameter from (0, -50) to (0, 50) and a next crossing at (25, -50), the vectors
        // (25, 0) and (0, 100) are perpendicular.
        return (e1 - s0).isPerpendicularTo(e0 - s0, AcGeContext::gTol) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int ClGePolyline3d::GetCircleData(AcGePoint3d& centre, AcGePoint3d& seam, double& lap,
                                  AcGeVector3d& normal) const
{
    if (m_type != typeKrug || !CheckType()) return 0;
    AcGePoint3d s1, m1, e1, s2, m2, e2;
    if (!SGetAtArc(0, s1, m1, e1) || !SGetAtArc(1, s2, m2, e2)) return 0;
    const AcGeCircArc3d first(s1, m1, e1);
    centre = first.center();
    normal = GetNormal();
    if (s1.isEqualTo(e2, GetGlobalTolerance()))
    {
        seam = s1;
        lap = 0.0;
        return 1;
    }
    // In the lapped form the seam is not a vertex. It lies opposite the joint of the two arcs:
    // with the centre at the origin and the joint at (-50, 0) it is (50, 0).
    seam = centre - (e1 - centre);
    // The angle is measured from the start to the end about the normal, then multiplied by the
    // radius: 0.2 at radius 50 is a lap of 10. The sense matters, as about the opposite normal the
    // same points would give 2 pi - 0.2.
    lap = (s1 - centre).normal().angleTo((e2 - centre).normal(), normal) * first.radius();
    return 1;
}

int ClGePolyline3d::GetSpiralData(AcGePoint3d& centre, AcGePoint3d& axisEnd, double& radius, double& pitch,
                                  AcGeVector3d& normal) const
{
    if (m_type != typeSpirala || !CheckType()) return 0;
    AcGePoint3d start, across, from, halfPitch;
    if (!SGetAt(0, start, across) || !SGetAt(1, from, halfPitch)) return 0;
    centre = start + (across - start) / 2;
    radius = start.distanceTo(across) / 2;
    // Two successive crossings on the same side as the start would be a full pitch apart; this one
    // is the first on the other stroke and only half as far. With the start (0, -50) and halfPitch
    // (25, -50) the pitch is 50.
    pitch = 2 * start.distanceTo(halfPitch);
    normal = GetNormal();
    const AcGeLine3d axis(centre, (halfPitch - start).normal());
    // A line through the last vertex parallel to the first diameter cuts the axis at its end. For
    // an axis along x from (0, 0) and a last vertex (120, 50) that is (120, 0). When the two do
    // not meet, the other results have already been written although the answer is 0.
    const AcGeLine3d farEnd(World(m_vertices.length() - 1), across - start);
    return axis.intersectWith(farEnd, axisEnd, GetGlobalTolerance()) ? 1 : 0;
}

int ClGePolyline3d::GetBarGeometry(CGeometrijaSipke& bar) const
{
    const CToler& tol = CToler::gDefltTol;
    switch (m_type)
    {
    case typePoliLinija:
    {
        // The segments are gathered in a local object and handed to the bar only after the last
        // one is accepted, so a refusal part way leaves the bar as it was.
        CPoliLinija3d poly;
        const int last = m_vertices.length() - 1;
        for (int s = 0; s < last; s = NextStart(s))
        {
            AcGePoint3d start, mid, end;
            int refused = 0;
            if (IsArcAt(s))
            {
                if (!ReadArc(s, start, mid, end)) return 0;
                CLuk arc;
                arc.Init(start, mid, end, refused, tol);
                if (refused || !poly.DodajSegment(arc, TPL_BILO_KOJI, 0, tol)) return 0;
            }
            else
            {
                if (!ReadLine(s, start, end)) return 0;
                const CDuz line(start, end);
                if (line.IsEmpty(tol) || !poly.DodajSegment(line, TPL_BILO_KOJI, 0, tol)) return 0;
            }
        }
        bar.SetPoliLinija3d(poly, tol);
        const CVektor normal(GetNormal());
        if (poly.DaLiJeLinija(tol) && !normal.IsNull(tol)) bar.SetNormala(normal, tol);
        return 1;
    }
    case typeKrug:
    {
        AcGePoint3d centre, seam;
        double lap = 0.0;
        AcGeVector3d normal;
        if (!GetCircleData(centre, seam, lap, normal)) return 0;
        return bar.SetKrug(centre, seam, lap, -normal) ? 1 : 0;
    }
    case typeSpirala:
    {
        AcGePoint3d centre, axisEnd;
        double radius = 0.0, pitch = 0.0;
        AcGeVector3d normal;
        if (!GetSpiralData(centre, axisEnd, radius, pitch, normal)) return 0;
        return bar.SetSpirala(centre, axisEnd, radius, pitch, normal) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int ClGePolyline3d::IntersectWith(const AcGeCircArc3d& arc, AcGePoint3dArray& points) const
{
    points.removeAll();
    const AcGeTol tol = GetGlobalTolerance();
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& segArc, const AcGeLineSeg3d& segLine)
        {
            int n = 0;
            AcGePoint3d p1, p2;
            const bool found = isArc ? arc.intersectWith(segArc, n, p1, p2, tol)
                                     : arc.intersectWith(segLine, n, p1, p2, tol);
            AddFound(points, found, n, p1, p2);
        });
    return points.isEmpty() ? 0 : 1;
}

int ClGePolyline3d::IntersectWith(const AcGeLinearEnt3d& line, AcGePoint3dArray& points) const
{
    points.removeAll();
    const AcGeTol tol = GetGlobalTolerance();
    // Lines and rays reach beyond the box held in reach, so for them no segment is skipped.
    const bool bounded = line.isBounded();
    const SReach reach(line, tol);
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& segArc, const AcGeLineSeg3d& segLine)
        {
            int n = 0;
            AcGePoint3d p1, p2;
            bool found = false;
            // An arc can give two points. Two straight pieces give at most one and the host call
            // returns no count, so n is set by hand.
            if (isArc)
                found = segArc.intersectWith(line, n, p1, p2, tol);
            else if ((found = line.intersectWith(segLine, p1, tol)))
                n = 1;
            AddFound(points, found, n, p1, p2);
        },
        [&](const AcGePoint3d& start, const AcGePoint3d& end)
        { return bounded && ClearlyApart(reach, start, end); });
    return points.isEmpty() ? 0 : 1;
}

int ClGePolyline3d::IntersectWith(const ClGePolyline3d& other, AcGePoint3dArray& points) const
{
    points.removeAll();
    VisitCurves(
        [&](bool isArc, const AcGeCircArc3d& segArc, const AcGeLineSeg3d& segLine)
        {
            // The inner call empties the array it is given, so each segment needs its own; AddOnce
            // then merges them. A crossing at a joint is found from both neighbouring segments but
            // stored once.
            AcGePoint3dArray found;
            if (isArc)
                other.IntersectWith(segArc, found);
            else
                other.IntersectWith(segLine, found);
            for (int i = 0; i < found.length(); ++i)
                AddOnce(points, found[i]);
        });
    return points.isEmpty() ? 0 : 1;
}

void ClGePolyline3d::AppendStoredForm(std::string& bytes) const
{
    // Copies the value's bytes as they lie in memory. Coordinates are added one by one so that
    // only the numbers themselves enter, and the form depends on the platform's number layout.
    const auto add = [&bytes](const auto& v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(m_type);
    // Each list is preceded by its length, so vertices and flags cannot run into each other and
    // make two different polylines yield the same bytes.
    add(m_vertices.length());
    for (int i = 0; i < m_vertices.length(); ++i)
    {
        add(m_vertices[i].x);
        add(m_vertices[i].y);
        add(m_vertices[i].z);
    }
    add(m_arcFlags.length());
    for (int i = 0; i < m_arcFlags.length(); ++i)
        add(m_arcFlags[i]);
    // The vertices above are local, so the LCS has to be part of the form. The same world shape
    // under another LCS gives different bytes, as does -0.0 in place of 0.0: unequal bytes do not
    // prove unequal shapes.
    add(m_lcs.entry);
    for (const AcGeVector3d& v : {m_axis1, m_axis2})
    {
        add(v.x);
        add(v.y);
        add(v.z);
    }
}
