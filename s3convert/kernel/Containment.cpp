// Where points, segments and polylines lie against a closed kernel polyline or an area; the
// boundary always counts as inside.
#include "s3convert/kernel/EntPov.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace s3kernel
{
namespace
{
constexpr double kPi = std::numbers::pi;

KernelPoint Middle(KernelPoint const& a, KernelPoint const& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// A line or an arc inside the outline and not in a hole: along a hole's edge it is the area's.
template <class Segment> bool ContainsSegment(EntPov const& area, Segment const& s)
{
    if (!s.IsInside(area.Outline())) return false;
    for (int i = 0; i < area.Holes().GetSize(); ++i)
    {
        if (s.LiesOnBoundary(area.Holes()[i])) return true;
        if (s.IsInside(area.Holes()[i])) return false;
    }
    return true;
}
} // namespace

double NormalizeAngleDifference(double a, double b)
{
    const double d = b - a;
    if (d > kPi) return d - 2 * kPi;
    if (d < -kPi) return d + 2 * kPi;
    return d;
}

int PolyLine::IsPointOnBoundary(KernelPoint const& p) const
{
    if (GetCount() < 2 || !IsWellFormed()) return 0;
    int on = 0;
    ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if ((kind == 1 && PointOnSegment(p, line)) || (kind == 2 && PointOnArc(p, arc))) on = 1;
        });
    return on;
}

int PolyLine::ClassifyPoint(KernelPoint const& p) const
{
    const int n = GetCount();
    if (n == 0 || !IsWellFormed()) return 0;
    KernelBox2d box;
    GetBox(box, false);
    // The margin is the distance at which points coincide (its square is the tolerance): a
    // point that close to a vertex is on the boundary, also past the box's corner.
    const double t = std::max(KernelTolerance(), std::sqrt(KernelTolerance()));
    box = {box.x1 - t, box.y1 - t, box.x2 + t, box.y2 + t};
    if (!PointInBox(p, box)) return 0;
    if (IsPointOnBoundary(p)) return 2;
    double previous;
    if (!AngleOfVector(p, Vertex(0), previous)) return 1;
    double sum = 0;
    for (int k = 1; k < n; ++k)
    {
        PolyLineVertex const& v = Vertex(k);
        PolyLineArc arc;
        int error = 1;
        KernelPoint to = v;
        if (IsArcMarker(v))
        {
            to = Vertex(k + 1);
            ArcFromBulge(Vertex(k - 1), to, v.y, arc, error);
            ++k;
        }
        double current;
        if (!AngleOfVector(p, to, current)) return 1;
        if (NearlyEqual(current, 0)) current = 2 * kPi;
        double step = NormalizeAngleDifference(previous, current);
        if (!error)
        {
            const double half = arc.direction ? -kPi : kPi;
            if (NearlyEqual(std::fabs(step), kPi))
                step = half;
            else if (const int where = arc.LocatePoint(p); where == 1)
                step = half;
            else if (where == 2)
                step = step > 0 ? step - 2 * kPi : step + 2 * kPi;
        }
        sum += step;
        previous = NearlyEqual(current, 2 * kPi) ? 0 : current;
    }
    return sum >= kPi || sum <= -kPi ? 1 : 0;
}

int PolyLineLine::IsInside(PolyLine const& boundary) const
{
    if (!boundary.ClassifyPoint(start) || !boundary.ClassifyPoint(end)) return 0;
    std::vector<KernelPoint> points = boundary.IntersectLine(*this);
    if (points.empty()) return 1;
    points.push_back(start);
    points.push_back(end);
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i; j < points.size(); ++j)
            if (!boundary.ClassifyPoint(Middle(points[i], points[j]))) return 0;
    return 1;
}

int PolyLineArc::IsInside(PolyLine const& boundary) const
{
    KernelPoint s, e;
    double bulge;
    GetEndsAndBulge(s, e, bulge);
    if (!boundary.ClassifyPoint(s) || !boundary.ClassifyPoint(e)) return 0;
    std::vector<KernelPoint> points = boundary.IntersectArc(*this);
    if (points.empty()) return 1;
    points.push_back(s);
    points.push_back(e);
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i; j < points.size(); ++j)
            for (int direction : {0, 1})
            {
                // The part of this arc between the two points: the one whose middle lies on it.
                PolyLineArc part;
                int error = 0;
                ArcFromCircle(*this, points[i], points[j], direction, part, error);
                if (error) continue;
                KernelPoint middle;
                part.GetMidPoint(middle);
                if (!PointOnArc(middle, *this)) continue;
                if (!boundary.ClassifyPoint(middle)) return 0;
                break;
            }
    return 1;
}

int PolyLine::IsInside(PolyLine const& boundary) const
{
    if (GetCount() < 2) return 1;
    // A broken arc encoding has no segments to place: refused.
    if (!IsWellFormed()) return 0;
    int inside = 1;
    ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if (inside && ((kind == 1 && !line.IsInside(boundary)) || (kind == 2 && !arc.IsInside(boundary))))
                inside = 0;
        });
    return inside;
}

int PolyLineLine::LiesOnBoundary(PolyLine const& p) const
{
    if (p.GetCount() < 2 || !p.IsWellFormed()) return 0;
    int on = 0;
    p.ForEachSegment([&](int kind, PolyLineLine const& line, PolyLineArc const&, int)
                     { on = on || (kind == 1 && PointOnSegment(start, line) && PointOnSegment(end, line)); });
    return on;
}

int PolyLineArc::LiesOnBoundary(PolyLine const& p) const
{
    if (p.GetCount() < 2 || !p.IsWellFormed()) return 0;
    KernelPoint s, e, m;
    GetStartPoint(s);
    GetEndPoint(e);
    GetMidPoint(m);
    int on = 0;
    p.ForEachSegment(
        [&](int kind, PolyLineLine const&, PolyLineArc const& arc, int)
        {
            on = on ||
                 (kind == 2 && PointOnArc(s, arc) && PointOnArc(e, arc) && NearlyEqual(arc.radius, radius) &&
                  PointsCoincide(arc.centre, centre) && PointOnArc(m, arc));
        });
    return on;
}

int EntPov::AddHole(PolyLine const& p)
{
    // A hole that is empty or breaks the arc encoding is refused, as is one against such an
    // outline: nothing throws for a bad polyline.
    if (p.GetCount() == 0 || !p.IsWellFormed() || !m_outline.IsWellFormed()) return 0;
    if (p.IsSelfIntersecting() || !p.IsClosed() || !p.IsInside(m_outline)) return 0;
    m_holes.SetAtGrow(m_holes.GetSize(), p);
    return 1;
}

bool EntPov::ContainsLine(PolyLineLine const& line) const
{
    return ContainsSegment(*this, line);
}

bool EntPov::ContainsArc(PolyLineArc const& arc) const
{
    return ContainsSegment(*this, arc);
}

void EntPov::SplitAtBoundary(PolyLine& p) const
{
    for (KernelPoint const& point : m_outline.IntersectPolyLine(p))
        p.InsertPoint(point);
    for (int i = 0; i < m_holes.GetSize(); ++i)
        for (KernelPoint const& point : m_holes.ElementAt(i).IntersectPolyLine(p))
            p.InsertPoint(point);
}

int PolyLine::IsInsideArea(EntPov const& area) const
{
    if (!IsInside(area.Outline())) return 0;
    if (GetCount() > 0 && IsClosed())
        for (int i = 0; i < area.Holes().GetSize(); ++i)
        {
            PolyLine const& hole = area.Holes()[i];
            if (IsInside(hole) || hole.IsInside(*this)) return 0;
        }
    const EntPov copyOfArea(area);
    PolyLine split(*this);
    copyOfArea.SplitAtBoundary(split);
    if (split.GetCount() < 2 || !split.IsWellFormed()) return 1;
    int inside = 1;
    split.ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if (inside && ((kind == 1 && !copyOfArea.ContainsLine(line)) ||
                           (kind == 2 && !copyOfArea.ContainsArc(arc))))
                inside = 0;
        });
    return inside;
}

} // namespace s3kernel
