// Whole shapes of the legacy polyline: circles, spirals, merged segments and hooks.
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/GePoly3dSpan.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeLine3d.h"

#include <cmath>
#include <numbers>

namespace s3poly
{

namespace
{
constexpr double kPi = std::numbers::pi;

AcGeVector3d Turned(AcGeVector3d v, double angle, const AcGeVector3d& axis)
{
    return v.rotateBy(angle, axis);
}

AcGePoint3d TurnedAbout(const AcGePoint3d& p, const AcGePoint3d& centre, double angle,
                        const AcGeVector3d& axis)
{
    return centre + Turned(p - centre, angle, axis);
}
} // namespace

// Builds a flat zigzag: a full-width leg at start, corners alternating between the edges -radius
// and +radius while moving half a pitch along u, and a full-width leg at the end. With a length of
// 10 and a pitch of 4 the corners stand at 0, 0, 2, 4, 6, 8, 10 and 10 along the axis.
int ClGePolyline3d::MakeSpiral(const AcGePoint3d& start, const AcGePoint3d& end, double radius, double pitch,
                               const AcGeVector3d& normal)
{
    const double t = GetGlobalTolerance().equalPoint();
    if (!(radius >= t) || !(pitch >= t)) return 0;
    const double d = start.distanceTo(end);
    // A pitch beyond the axis makes no turn.
    if (pitch > d + t) return 0;
    const AcGeVector3d u = (end - start).normal(), v = normal.crossProduct(u).normal();
    // v is zero when start and end coincide or the normal runs along the axis. This check and
    // those above return before Clear, so the polyline is still as it was.
    if (v.isZeroLength()) return 0;
    // Saved before Clear and put back ahead of the first AppendPoint, so that the vertices are
    // added under the same coordinate system.
    const AcGeMatrix3d lcs = m_lcs;
    Clear();
    m_lcs = lcs;
    SetAxes(u, v);

    const auto last = [this](int back) { return World(m_vertices.length() - 1 - back); };
    AppendPoint(start - radius * v);
    AppendPoint(start + radius * v);
    AppendPoint(start - radius * v + (pitch / 2) * u);
    const double h = pitch / 2;
    double covered = h;
    // covered is the position of the last corner along the axis. The margin leaves the last leg to
    // the cut below, so a length of whole half pitches gains no extra sliver from rounding.
    while (d > covered + h + 1e-4)
    {
        if (!AppendPoint(last(1) + pitch * u)) return 0;
        covered += h;
    }
    if (d > covered)
    {
        // The last leg is cut at the end line: with length 9 and pitch 4 it heads from 8 to 10 and
        // stops at 9, on the axis itself.
        const AcGePoint3d from = last(0), towards = last(1) + pitch * u;
        AcGePoint3d cut;
        if (!AcGeLine3d(from, towards).intersectWith(AcGeLine3d(start + d * u, v), cut)) return 0;
        if (!AppendPoint(cut)) return 0;
    }

    const AcGePoint3d L = last(0);
    AcGePoint3d A, B;
    const AcGeLine3d across(L, v);
    if (!across.intersectWith(AcGeLine3d(start - radius * v, u), A) ||
        !across.intersectWith(AcGeLine3d(start + radius * v, u), B))
        return 0;
    const AcGeTol tol = GetGlobalTolerance();
    // An end on one edge needs only the crossing to the other. Otherwise the path first goes to
    // the edge the last leg came from, the one at less than a right angle to it, and then across
    // the full width.
    if (L.isEqualTo(A, tol))
        AppendPoint(B);
    else if (L.isEqualTo(B, tol))
        AppendPoint(A);
    else if ((A - L).angleTo(last(1) - L) < kPi / 2)
        AppendPoint(A), AppendPoint(B);
    else
        AppendPoint(B), AppendPoint(A);
    m_type = typeSpirala;
    return 1;
}

// Makes a circle of two arcs that meet opposite the seam and overlap by lap, half on either side
// of it. With r = 100 and lap = 10, theta is 0.1: the first arc starts 0.05 before the seam and
// the second ends 0.05 after it. It is built aside, so a failure leaves this polyline unchanged.
int ClGePolyline3d::MakeCircle(const AcGePoint3d& centre, const AcGePoint3d& seam, double lap,
                               const AcGeVector3d& normal)
{
    const double r = centre.distanceTo(seam);
    if (!(r >= 1e-4)) return 0;
    const double theta = lap / r;
    // A lap short of a full turn keeps s away from the point opposite the seam, so the first arc
    // has distinct ends. The small negative bound admits a lap of 0 that rounding has pushed below
    // it.
    if (!(theta >= -1e-4 && theta <= 2 * kPi - 1e-4)) return 0;
    const AcGeVector3d u = (seam - centre).normal(), p = normal.crossProduct(u).normal();
    if (p.isZeroLength()) return 0;
    const AcGeVector3d s = Turned(u, -theta / 2, normal), e = Turned(u, theta / 2, normal);

    ClGePolyline3d circle;
    circle.m_lcs = m_lcs;
    if (!circle.AppendSegment(AcGeCircArc3d(centre + r * s, centre + r * p, centre - r * u)) ||
        !circle.AppendSegment(AcGeCircArc3d(centre - r * u, centre - r * p, centre + r * e)))
        return 0;
    circle.SetAxes(u.crossProduct(normal), u);
    circle.m_type = typeKrug;
    *this = circle;
    return 1;
}

ClGePolyline3d JoinPolylines(const ClGePolyline3d& first, const ClGePolyline3d& second)
{
    ClGePolyline3d joined(first);
    if (!joined.AppendPolyline(second)) return first;
    return joined;
}

// Keeps one segment pending and lets MergeTwoSegments try to take in the next; a refused one sends
// the pending segment to the result and becomes pending itself. Segments that VisitCurves finds
// without extent drop out.
ClGePolyline3d ClGePolyline3d::MergeSegments() const
{
    if (GetSegmentCount() < 2) return *this;
    ClGePolyline3d result;
    result.m_lcs = m_lcs;
    AcGeLineSeg3d line;
    AcGeCircArc3d arc;
    bool isArc = false, started = false;
    const auto append = [&]
    {
        if (isArc)
            result.AppendSegment(arc);
        else
            result.AppendSegment(line);
    };
    VisitCurves(
        [&](bool segIsArc, const AcGeCircArc3d& segArc, const AcGeLineSeg3d& segLine)
        {
            // started is tested first, since line and arc hold nothing to merge with before the
            // first visit.
            if (started && MergeTwoSegments(line, arc, isArc, segLine, segArc, segIsArc)) return;
            if (started) append();
            AssignSegmentValue(line, arc, isArc, segLine, segArc, segIsArc);
            started = true;
        });
    if (started) append();
    result.m_type = m_type;

    AcGeCircArc3d first, second;
    if (result.m_type != typePoliLinija || result.GetSegmentCount() != 2 || !result.GetSegment(0, first) ||
        !result.GetSegment(1, second))
        return result;
    const CToler tol = gepoly3d::LegacyToler();
    const double r = first.radius(), sum = GetArcLength(first) + GetArcLength(second);
    // Only arcs with one centre, radius and sense of turning that together make at least a full
    // turn become a circle; otherwise the merged polyline is returned.
    if (!first.center().isEqualTo(second.center(), tol.GetAcGeTol()) ||
        std::abs(r - second.radius()) >= 1e-4 ||
        !first.normal().isEqualTo(second.normal(), tol.GetAcGeTol()) ||
        !CToler::VeciJednak(sum, 2 * kPi * r, tol))
        return result;
    // The lap is centred on the seam: the seam lies half the lap on from where the arcs start,
    // so the circle starts there too.
    const double lap = CToler::Jednaki(sum, 2 * kPi * r, tol) ? 0.0 : sum - 2 * kPi * r;
    const AcGePoint3d seam = TurnedAbout(first.startPoint(), first.center(), lap / r / 2, first.normal());
    ClGePolyline3d circle;
    circle.m_lcs = m_lcs;
    if (!circle.MakeCircle(first.center(), seam, lap, first.normal())) return result;
    return circle;
}

namespace
{
// The points of a hook bend that starts at A going along u, turning about the centre A + o s.
struct SBend
{
    AcGePoint3d A, middle, E, T;
};

// The turn leaves A against u, so u points into the bar. With A = (50, 0), u along x, s along y, o
// = 50 and a quarter turn, E is (0, 50) and the tail runs on from there along y.
SBend Bend(const AcGePoint3d& A, const AcGeVector3d& u, const AcGeVector3d& s, double o, double angle,
           double tail)
{
    const AcGePoint3d K = A + o * s;
    const AcGeVector3d axis = -u.crossProduct(s);
    const AcGeVector3d q = Turned(-s, angle, axis);
    const AcGePoint3d E = K + o * q;
    return {A, K + o * Turned(-s, angle / 2, axis), E, E + tail * axis.crossProduct(q).normal()};
}
} // namespace

// Builds hooks at the start only; the far end is reversed, hooked and reversed back. The result
// runs through tail, bend and then the polyline shortened to A. On failure the result is a plain
// copy and the return value 0, while a spiral is copied without a hook and returns 1.
int ClGePolyline3d::AddHook(ClGePolyline3d& result, int atStart, double radius, double angle, double length,
                            double allowance, int otherSide) const
{
    if (m_type == typeSpirala)
    {
        result = *this;
        return 1;
    }
    if (!atStart)
    {
        ClGePolyline3d reversed(*this);
        reversed.Reverse();
        ClGePolyline3d hooked;
        // The side is taken from the direction of travel, which the reversal turns round, hence
        // the flipped flag.
        if (!reversed.AddHook(hooked, 1, radius, angle, length, allowance, !otherSide))
        {
            result = *this;
            return 0;
        }
        hooked.Reverse();
        result = hooked;
        return 1;
    }
    const auto fail = [&]
    {
        result = *this;
        return 0;
    };
    if (GetSegmentCount() == 0)
    {
        result.Clear();
        result.m_type = m_type;
        return 1;
    }
    if (!(angle >= kPi / 2) || !std::isfinite(angle) || !std::isfinite(length)) return fail();

    const AcGeTol tol = GetGlobalTolerance();
    const double o = allowance / 2 + radius;
    // length counts from the end of the bend's first quarter: for o = 50, a half turn and a length
    // of 200, the rest of the bend takes 78.54 and the tail 121.46.
    const double tail = std::abs(length - (angle - kPi / 2) * o);
    const AcGeVector3d n = GetNormal();
    if (!(o > 0.0) || n.isZeroLength()) return fail();
    SBend bend;
    AcGeCircArc3d arc;
    AcGeLineSeg3d line;
    if (GetSegment(0, line))
    {
        const AcGeVector3d u = line.direction();
        const AcGeVector3d s = n.crossProduct(u).normal() * (otherSide ? -1.0 : 1.0);
        // A lies o along the bar so that the bend reaches back just to the old start. A first line
        // shorter than o has no room for it and fails.
        bend = Bend(line.startPoint() + o * u, u, s, o, angle, tail);
        if (!line.isOn(bend.A, tol)) return fail();
    }
    else if (GetSegment(0, arc))
    {
        const AcGePoint3d C = arc.center();
        const double R = arc.radius();
        const bool inside = (arc.normal().angleTo(n) < kPi / 2) != static_cast<bool>(otherSide);
        const double across = inside ? R - o : R + o, offset = radius + allowance;
        const double radicand = across * across - offset * offset;
        if (!(radicand >= 0.0)) return fail();
        const AcGeVector3d w = (arc.startPoint() - C).normal(), body = arc.normal().crossProduct(w).normal();
        const AcGeVector3d d = (std::sqrt(radicand) * w + o * body).normal();
        const AcGePoint3d A = C + R * d;
        bend = Bend(A, arc.normal().crossProduct(d).normal(), inside ? -d : d, o, angle, tail);
        double at = 0.0;
        if (!arc.isOn(A, at, tol)) return fail();
        // The bend may use up at most the first half of the arc.
        if (!CToler::VeciJednak(arc.length(at, arc.endAng()), GetArcLength(arc) / 2, gepoly3d::LegacyToler()))
            return fail();
    }
    else
        return fail();

    ClGePolyline3d hooked;
    hooked.m_lcs = m_lcs;
    hooked.m_axis1 = m_axis1;
    hooked.m_axis2 = m_axis2;
    hooked.m_type = m_type;
    // Taken from E to A, the way the hooked polyline runs. The split lies a quarter before A: a
    // bend of 135 degrees gives an arc of 45 and one of 90.
    const AcGeCircArc3d whole(bend.E, bend.middle, bend.A);
    const double t0 = whole.paramOf(bend.E), t1 = whole.paramOf(bend.A), split = t1 - kPi / 2;
    if (!(t1 - t0 > 1e-9)) return fail();
    // The bend beyond its quarter next to the bar is an arc of its own; a bend of a quarter or
    // hardly more is that quarter alone.
    const AcGePoint3d S = whole.evalPoint(split);
    const bool quarter = !(split - t0 > 1e-9) || S.isEqualTo(bend.E, tol);
    ClGePolyline3d leg(*this);
    // A hook as long as its bend has no tail.
    if (!bend.T.isEqualTo(bend.E, tol) && !hooked.AppendSegment(AcGeLineSeg3d(bend.T, bend.E))) return fail();
    if (quarter ? !hooked.AppendSegment(AcGeCircArc3d(bend.E, whole.evalPoint((t0 + t1) / 2), bend.A))
                : !hooked.AppendSegment(AcGeCircArc3d(bend.E, whole.evalPoint((t0 + split) / 2), S)) ||
                      !hooked.AppendSegment(AcGeCircArc3d(S, whole.evalPoint((split + t1) / 2), bend.A)))
        return fail();
    // Moving the copy's first vertex to A drops the piece of bar that the hook replaces and lets
    // the two parts join there.
    if (!leg.PSetAt(0, bend.A) || !hooked.AppendPolyline(leg)) return fail();
    result = hooked;
    return 1;
}
} // namespace s3poly
