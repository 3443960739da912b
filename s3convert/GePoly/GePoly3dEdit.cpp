// Editing of the legacy polyline: vertices and segments in place, appending, removing,
// reversing, bend arcs at the corners, and the joining of two segment values.
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/GePoly3dSpan.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCurve3d.h"

#include <cmath>
#include <numbers>

namespace s3poly
{

using gepoly3d::Finite;
using gepoly3d::SpansArc;
using gepoly3d::SpansLine;

namespace
{
// The parameter midpoint of the arc through three points; false when they, or the arc with its
// midpoint, span no circle.
bool ArcMiddle(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end, AcGePoint3d& mid)
{
    const AcGeTol tol = GetGlobalTolerance();
    if (!SpansArc(start, through, end, tol)) return false;
    const AcGePoint3d m = GetArcMidPoint(AcGeCircArc3d(start, through, end));
    if (!SpansArc(start, m, end, tol)) return false;
    // Written after both tests, so a failure leaves mid alone and the caller may pass one variable
    // as both through and mid, as PSetAt does.
    mid = m;
    return true;
}

// The bend arc of radius R in the corner C between the legs from A and to B.
struct SBend
{
    // t1 and t2 are the tangent points on the incoming and the outgoing leg, mid is the arc's
    // point nearest the corner, and toMiddle leads from the centre to mid with length R.
    AcGePoint3d t1, mid, t2, centre;
    AcGeVector3d toMiddle;
};

// False when the legs run on in one direction or fold back onto each other, when a leg has no
// length, or when a tangent point falls outside its leg.
bool FitBend(const AcGePoint3d& A, const AcGePoint3d& C, const AcGePoint3d& B, double R, SBend& bend)
{
    const AcGeTol tol = GetGlobalTolerance();
    // Both legs need a length before their directions can be normalised.
    if (!SpansLine(A, C, tol) || !SpansLine(C, B, tol)) return false;
    const AcGeVector3d d1 = (C - A).normal(), d2 = (B - C).normal();
    if (d1.isCodirectionalTo(d2, AcGeContext::gTol)) return false;
    const double pi = std::numbers::pi;
    // theta is the angle by which the path turns: 0 straight on, pi folded back. Close to pi the
    // tangent below goes to 0 and t grows without bound, hence the limit. The negated comparison
    // also refuses a NaN.
    const double theta = d1.angleTo(d2);
    if (!(theta < pi - 1e-9)) return false;
    // Distance from the corner to the tangent points. With R = 10, a turn of 90 degrees gives 10 /
    // tan(45) = 10, and a turn of 60 degrees gives 10 / tan(60) = 5.77.
    const double t = R / std::tan((pi - theta) / 2);
    bend.t1 = C - d1 * t;
    bend.t2 = C + d2 * t;
    if (!AcGeLineSeg3d(A, C).isOn(bend.t1, AcGeContext::gTol) ||
        !AcGeLineSeg3d(C, B).isOn(bend.t2, AcGeContext::gTol))
        return false;
    // The double cross product leaves the part of d2 that is square to d1, which points to the
    // side the path turns to: d1 = (1, 0, 0) and d2 = (0, 1, 0) give (0, 1, 0).
    const AcGeVector3d towardsCentre = d1.crossProduct(d2).normal().crossProduct(d1).normal();
    bend.centre = bend.t1 + towardsCentre * R;
    // The line from the centre to the corner halves the bend, so going R along it from the centre
    // reaches the arc's middle.
    bend.toMiddle = (C - bend.centre).normal() * R;
    bend.mid = bend.centre + bend.toMiddle;
    return SpansArc(bend.t1, bend.mid, bend.t2, tol);
}
} // namespace

AcGePoint3d ClGePolyline3d::Local(AcGePoint3d world) const
{
    // The identity, the common LCS, is its own inverse.
    bool identity = true;
    // The comparison is exact: a matrix that differs from the identity in the last bit is inverted
    // like any other.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            identity = identity && m_lcs.entry[r][c] == (r == c ? 1.0 : 0.0);
    return world.transformBy(identity ? m_lcs : m_lcs.inverse());
}

// Here s and e are the vertex indices of a segment's start and end, and S and E their new local
// positions. True when S or E would fall on the vertex next to it, or on the far end of an
// adjoining arc, whose next vertex is just its middle. farEndTol applies to the far end of the
// following arc alone.
bool ClGePolyline3d::TouchesNeighbours(int s, int e, const AcGePoint3d& S, const AcGePoint3d& E,
                                       const AcGeTol& farEndTol) const
{
    const AcGeTol tol = GetGlobalTolerance();
    return (s > 0 && S.isEqualTo(m_vertices[s - 1], tol)) ||
           (s >= 2 && IsArcAt(s - 2) && S.isEqualTo(m_vertices[s - 2], tol)) ||
           (e + 1 < m_vertices.length() && E.isEqualTo(m_vertices[e + 1], tol)) ||
           (IsArcAt(e) && E.isEqualTo(m_vertices[e + 2], farEndTol));
}

// Adjoining arcs keep their far ends and still pass through their old middle points; what is
// stored is the new parameter midpoint. Both are computed before either is written, so a false
// result leaves the polyline unchanged. Callers store S and E afterwards.
bool ClGePolyline3d::RecentreNeighbours(int s, int e, const AcGePoint3d& S, const AcGePoint3d& E)
{
    const bool before = s >= 2 && IsArcAt(s - 2), after = IsArcAt(e);
    AcGePoint3d midBefore, midAfter;
    if (before && !ArcMiddle(m_vertices[s - 2], m_vertices[s - 1], S, midBefore)) return false;
    if (after && !ArcMiddle(E, m_vertices[e + 1], m_vertices[e + 2], midAfter)) return false;
    if (before) m_vertices[s - 1] = midBefore;
    if (after) m_vertices[e + 1] = midAfter;
    return true;
}

int ClGePolyline3d::PSetAt(int n, const AcGePoint3d& p)
{
    const int N = m_vertices.length();
    if (n < 0 || n >= N)
    {
        S3_POLY_WARNING("Polyline::PSetAt Error");
        return 0;
    }
    const AcGeTol tol = GetGlobalTolerance();
    AcGePoint3d P = Local(p);
    if (!Finite(P)) return 0;
    const auto equals = [&](int i) { return P.isEqualTo(m_vertices[i], tol); };
    // The new position may not fall on a neighbouring vertex or on the other end of an arc that
    // starts or ends here, since that would leave a segment without length or an arc without a
    // circle.
    if ((n + 1 < N && equals(n + 1)) || (n > 0 && equals(n - 1)) || (IsArcAt(n) && equals(n + 2)) ||
        (n >= 2 && IsArcAt(n - 2) && equals(n - 2)))
        return 0;
    // A true IsArcAt(n - 1) means that vertex n is an arc's middle. The stored point becomes the
    // parameter midpoint of the new arc, so reading the vertex back can give a point other than p.
    if (n > 0 && IsArcAt(n - 1))
    {
        // An arc's middle: the arc now runs through P.
        if (!ArcMiddle(m_vertices[n - 1], P, m_vertices[n + 1], P)) return 0;
    }
    else if (!RecentreNeighbours(n, n, P, P))
        return 0;
    m_vertices[n] = P;
    return 1;
}

// Makes segment n an arc, whether it was a line or an arc before. The points are world points, and
// mid may be any point between the ends because its parameter midpoint is what gets stored. Every
// refusal comes before the first vertex is written.
int ClGePolyline3d::SSetAt(int n, const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end)
{
    const int count = GetSegmentCount();
    if (n < 0 || n > count)
    {
        S3_POLY_WARNING("Polyline::SSetAt Error");
        return 0;
    }
    const AcGePoint3d S = Local(start), E = Local(end);
    AcGePoint3d M;
    if (!ArcMiddle(S, Local(mid), E, M)) return 0;
    const int s = SegmentStart(n);
    if (n == count || s < 0) return 0;
    const bool wasArc = IsArcAt(s);
    const int e = NextStart(s);
    // The tolerance for the far end of the following arc depends on what the segment was: the
    // global one for an arc, the context's for a line.
    if (TouchesNeighbours(s, e, S, E, wasArc ? GetGlobalTolerance() : AcGeContext::gTol)) return 0;
    if (!RecentreNeighbours(s, e, S, E)) return 0;
    m_vertices[s] = S;
    // The end is stored before the insertion below, which moves it up by one: with s = 2 and e =
    // 3, the middle goes to index 3 and the end to 4.
    m_vertices[e] = E;
    if (wasArc)
        m_vertices[s + 1] = M;
    else
    {
        m_vertices.insertAt(s + 1, M);
        m_arcFlags.insertAt(s + 1, 1);
    }
    return 1;
}

// The counterpart of SSetAt for lines: segment n becomes straight, and a former arc loses its
// middle together with the flag. All checks precede the writes, so 0 means nothing has changed.
int ClGePolyline3d::MoveSegment(int n, const AcGePoint3d& start, const AcGePoint3d& end)
{
    const int count = GetSegmentCount();
    if (n < 0 || n > count)
    {
        S3_POLY_WARNING("Polyline::SGetAt Error");
        return 0;
    }
    const AcGePoint3d S = Local(start), E = Local(end);
    if (!SpansLine(S, E, GetGlobalTolerance())) return 0;
    const int s = SegmentStart(n);
    if (n == count || s < 0) return 0;
    const bool wasArc = IsArcAt(s);
    const int e = NextStart(s);
    if (TouchesNeighbours(s, e, S, E, GetGlobalTolerance())) return 0;
    if (!RecentreNeighbours(s, e, S, E)) return 0;
    m_vertices[s] = S;
    m_vertices[e] = E;
    if (wasArc)
    {
        m_vertices.removeAt(s + 1);
        m_arcFlags.removeAt(s + 1);
    }
    return 1;
}

int ClGePolyline3d::SetSegment(int n, const AcGeCurve3d& c)
{
    // The casts rest on the exact type test before them; curves of other types are refused with 0.
    if (c.type() == AcGe::kCircArc3d)
    {
        const AcGeCircArc3d& arc = static_cast<const AcGeCircArc3d&>(c);
        return SSetAt(n, arc.startPoint(), GetArcMidPoint(arc), arc.endPoint());
    }
    if (c.type() == AcGe::kLineSeg3d)
    {
        const AcGeLineSeg3d& line = static_cast<const AcGeLineSeg3d&>(c);
        return MoveSegment(n, line.startPoint(), line.endPoint());
    }
    return 0;
}

int ClGePolyline3d::AppendPoint(const AcGePoint3d& p)
{
    if (!Finite(p)) return 0;
    const int N = m_vertices.length();
    // The comparison is made in world points, while the vertex is stored in local ones. A repeat
    // of the last vertex would give a segment without length.
    if (N > 0 && p.isEqualTo(World(N - 1), GetGlobalTolerance())) return 0;
    m_vertices.append(Local(p));
    m_arcFlags.append(0);
    return 1;
}

// Adds two vertices for an arc, with flags 1 and 0, and one for a line, with flag 0. An empty
// polyline gets the start as well, so a first arc gives the flags 0, 1, 0. The curve is tested
// before anything is appended, so a refusal changes nothing.
int ClGePolyline3d::AppendSegment(const AcGeCurve3d& c)
{
    const AcGeTol tol = GetGlobalTolerance();
    AcGePoint3d start, mid, end;
    const bool isArc = c.type() == AcGe::kCircArc3d;
    if (isArc)
    {
        const AcGeCircArc3d& arc = static_cast<const AcGeCircArc3d&>(c);
        start = arc.startPoint(), end = arc.endPoint(), mid = GetArcMidPoint(arc);
        if (!SpansArc(start, mid, end, tol)) return 0;
    }
    else if (c.type() == AcGe::kLineSeg3d)
    {
        const AcGeLineSeg3d& line = static_cast<const AcGeLineSeg3d&>(c);
        start = line.startPoint(), end = line.endPoint();
        if (!SpansLine(start, end, tol)) return 0;
    }
    else
        return 0;
    const int N = m_vertices.length();
    if (N == 0)
    {
        m_vertices.append(Local(start));
        // For a non-empty polyline the curve must start at the last vertex within tolerance. That
        // vertex stays as the joint; the curve's own start is not stored.
        m_arcFlags.append(0);
    }
    else if (!start.isEqualTo(World(N - 1), tol))
        return 0;
    if (isArc)
    {
        m_vertices.append(Local(mid));
        m_arcFlags.append(1);
    }
    m_vertices.append(Local(end));
    m_arcFlags.append(0);
    return 1;
}

int ClGePolyline3d::AppendPolyline(const ClGePolyline3d& other)
{
    // Working on a copy makes the joining all or nothing, and lets a polyline be appended to
    // itself, since other does not grow during the loop.
    ClGePolyline3d joined(*this);
    const int last = other.m_vertices.length() - 1;
    for (int s = 0; s < last; s = other.NextStart(s))
    {
        AcGePoint3d start, mid, end;
        const int appended =
            other.IsArcAt(s)
                ? other.ReadArc(s, start, mid, end) && joined.AppendSegment(AcGeCircArc3d(start, mid, end))
                : other.ReadLine(s, start, end) && joined.AppendSegment(AcGeLineSeg3d(start, end));
        if (!appended) return 0;
    }
    *this = joined;
    return 1;
}

int ClGePolyline3d::SRemoveAt(int n)
{
    const int s = n >= 0 && n < GetSegmentCount() ? SegmentStart(n) : -1;
    if (s < 0) return 0;
    const int e = NextStart(s);
    // Segment 0 goes with its vertices; an inner one leaves its start, and the segments after it
    // move back by its chord.
    int from = 0, to = e;
    if (n > 0)
    {
        // The shift closes the gap. With corners at x = 0, 10, 25, 30, removing segment 1 gives a
        // shift of 10 - 25 = -15; the corner at 25 goes, 30 moves to 15, and 0, 10, 15 remain.
        const AcGeVector3d back = m_vertices[s] - m_vertices[e];
        for (int i = e + 1; i < m_vertices.length(); ++i)
            m_vertices[i] += back;
        from = s + 1, to = e + 1;
    }
    for (int i = from; i < to; ++i)
    {
        // Later elements slide down after each removal, so the same index is removed again.
        // Vertices and flags go in pairs to stay aligned.
        m_vertices.removeAt(from);
        m_arcFlags.removeAt(from);
    }
    // One vertex left over makes no segment, so the polyline becomes empty.
    if (m_vertices.length() < 2)
    {
        m_vertices.removeAll();
        m_arcFlags.removeAll();
    }
    return 1;
}

void ClGePolyline3d::Reverse()
{
    // Mirroring both arrays keeps an arc's flag on its middle vertex: the flags 0, 0, 1, 0 become
    // 0, 1, 0, 0.
    m_vertices.reverse();
    m_arcFlags.reverse();
}

ClGePolyline3d& ClGePolyline3d::RoundCorners(ClGePolyline3d& result, double bendRadius, double barDiameter,
                                             AcDbIntArray* bendSegments) const
{
    // Segment indices are added behind whatever bendSegments already holds.
    RoundInto(result, bendRadius, barDiameter, bendSegments, nullptr, nullptr);
    return result;
}

ClGePolyline3d& ClGePolyline3d::RoundCornersWithCentres(ClGePolyline3d& result, double bendRadius,
                                                        double barDiameter, AcGePoint3dArray& centres,
                                                        AcGeVector3dArray& toMiddle) const
{
    // Unlike a list of bend segments, both arrays are emptied first. Equal indices in them
    // describe the same bend.
    RoundInto(result, bendRadius, barDiameter, nullptr, &centres, &toMiddle);
    return result;
}

void ClGePolyline3d::RoundInto(ClGePolyline3d& result, double bendRadius, double barDiameter,
                               AcDbIntArray* bendSegments, AcGePoint3dArray* centres,
                               AcGeVector3dArray* toMiddle) const
{
    if (centres) centres->removeAll();
    if (toMiddle) toMiddle->removeAll();
    // The path is bent to the given radius plus half the diameter: 20 and 10 give R = 25. The
    // negated comparison below also catches a NaN.
    const double R = bendRadius + barDiameter / 2;
    if (m_type != typePoliLinija || GetSegmentCount() < 2 || bendRadius == 0.0 || !(R > 0.0) ||
        !std::isfinite(R))
    {
        result = *this;
        return;
    }
    const int listedBefore = bendSegments ? bendSegments->length() : 0;
    // A segment that cannot be carried over leaves the polyline as it is.
    const auto keepUnrounded = [&]
    {
        // Entries that the caller had in the list before this call are kept.
        while (bendSegments && bendSegments->length() > listedBefore)
            bendSegments->removeLast();
        if (centres) centres->removeAll();
        if (toMiddle) toMiddle->removeAll();
        result = *this;
    };

    // Built in world points.
    const AcGeTol tol = GetGlobalTolerance();
    // The matrix of bent is the identity, so its vertices can be used directly as world points.
    // result is assigned at the end, after this polyline has been read completely.
    ClGePolyline3d bent;
    // True while the chain ends in a straight leg. A corner is bent only between two lines, so an
    // arc, stored or newly made, resets it.
    bool afterStraight = false;
    const int last = m_vertices.length() - 1;
    for (int s = 0; s < last; s = NextStart(s))
    {
        if (IsArcAt(s))
        {
            if (!bent.AppendSegment(AcGeCircArc3d(World(s), World(s + 1), World(s + 2))))
                return keepUnrounded();
            afterStraight = false;
            continue;
        }
        const AcGePoint3d end = World(s + 1);
        SBend bend;
        if (afterStraight)
        {
            const int k = bent.m_vertices.length() - 1;
            // The first leg is taken as it stands in bent, already shortened by the bend before,
            // so two bends cannot claim the same stretch of it. If no bend fits, the corner stays
            // sharp.
            if (FitBend(bent.m_vertices[k - 1], bent.m_vertices[k], end, R, bend))
            {
                // A leg that the bend takes whole goes: the bend joins the one before.
                if (bend.t1.isEqualTo(bent.m_vertices[k - 1], tol))
                {
                    bent.m_vertices.removeLast();
                    bent.m_arcFlags.removeLast();
                }
                else
                    bent.m_vertices[k] = bend.t1;
                if (bent.AppendSegment(AcGeCircArc3d(bend.t1, bend.mid, bend.t2)))
                {
                    if (bendSegments) bendSegments->append(bent.GetSegmentCount() - 1);
                    if (centres) centres->append(bend.centre);
                    if (toMiddle) toMiddle->append(bend.toMiddle);
                }
                afterStraight = false;
            }
        }
        // The segment from where the chain has come to, which a bend may have taken whole.
        const AcGePoint3d from =
            bent.m_vertices.isEmpty() ? World(s) : bent.m_vertices[bent.m_vertices.length() - 1];
        // With R = 10 at a right angle, a leg of 50 continues from 10 beyond the corner and is 40
        // long. When nothing remains, the chain goes on from the bend's end.
        if (from.isEqualTo(end, tol)) continue;
        if (!bent.AppendSegment(AcGeLineSeg3d(from, end))) return keepUnrounded();
        afterStraight = true;
    }
    AcGeVector3d first, second;
    GetAxes(&first, &second);
    bent.SetAxes(first, second);
    bent.m_type = m_type;
    result = bent;
}

// The value that isArc does not select keeps its old content.
void AssignSegmentValue(AcGeLineSeg3d& line, AcGeCircArc3d& arc, bool& isArc, const AcGeLineSeg3d& fromLine,
                        const AcGeCircArc3d& fromArc, bool fromIsArc)
{
    isArc = fromIsArc;
    if (fromIsArc)
        arc = fromArc;
    else
        line = fromLine;
}

// The merged segment replaces the first one. A result of 0 means that both stay separate and the
// first is untouched.
int MergeTwoSegments(AcGeLineSeg3d& line, AcGeCircArc3d& arc, bool isArc, const AcGeLineSeg3d& secondLine,
                     const AcGeCircArc3d& secondArc, bool secondIsArc)
{
    if (isArc != secondIsArc) return 0;
    const CToler toler = gepoly3d::LegacyToler();
    const AcGeTol& tol = toler.GetAcGeTol();
    if (!isArc)
    {
        // Only a line that goes on from the first one's end the same way: a fold back stays two legs.
        if (!secondLine.startPoint().isEqualTo(line.endPoint(), tol) || !line.isColinearTo(secondLine, tol) ||
            !(line.direction().dotProduct(secondLine.direction()) > 0.0))
            return 0;
        // A line from 0 to 10 and one from 10 to 25 become one from 0 to 25.
        line.set(line.startPoint(), secondLine.endPoint());
        return 1;
    }
    // Both arcs must lie on one circle, run round it the same way and meet end to start.
    if (!arc.center().isEqualTo(secondArc.center(), tol) ||
        !(std::fabs(arc.radius() - secondArc.radius()) < 1e-4) ||
        !secondArc.startPoint().isEqualTo(arc.endPoint(), tol) ||
        !arc.normal().isCodirectionalTo(secondArc.normal(), tol))
        return 0;
    // The summed length is measured against the whole circumference, because an arc is set from
    // three points below and a closed circle would have its start and end in the same one.
    if (!CToler::Manji(GetArcLength(arc) + GetArcLength(secondArc), 2 * std::numbers::pi * secondArc.radius(),
                       toler))
        return 0;
    const AcGePoint3d start = arc.startPoint(), through = arc.endPoint(), end = secondArc.endPoint();
    CLuk joined;
    int refused = 0;
    // A trial with the joint as the through point; arc is changed once this has not been refused.
    joined.Init(start, through, end, refused, toler);
    if (refused) return 0;
    arc.set(start, through, end);
    return 1;
}
} // namespace s3poly
