// Validity, intersections and editing of the kernel polyline.
#include "s3convert/kernel/PolyLine.h"

#include <algorithm>
#include <cmath>

namespace s3kernel
{
namespace
{
struct Segment
{
    int kind = 0;
    PolyLineLine line;
    PolyLineArc arc;
    KernelBox2d box;
};

// The segments of a well-formed polyline in walk order; none for one that is not.
std::vector<Segment> Segments(PolyLine const& p)
{
    std::vector<Segment> segments;
    if (!p.IsWellFormed()) return segments;
    p.ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            Segment s{kind, line, arc, {}};
            if (kind == 2)
                arc.GetBoundingBox(s.box);
            else
            {
                s.box = {line.start.x, line.start.y, line.start.x, line.start.y};
                BoxAddPoint(s.box, line.end);
            }
            segments.push_back(s);
        });
    return segments;
}

bool IsEndOf(Segment const& s, KernelPoint const& p)
{
    return s.kind == 1 ? SegmentEndAt(s.line, p) != 0 : s.arc.IsEndPoint(p) != 0;
}

// Whether two segments (a before b in the walk) meet at a point that is not an end point of both.
bool Crosses(Segment const& a, Segment const& b)
{
    PolyLineLine line = a.line;
    PolyLineArc arc = a.arc;
    const int pair = ClassifySegmentPair(a.kind, line, arc, b.kind, b.line, b.arc);
    if (pair < 0) return false;
    if (pair == 0)
    {
        KernelPoint p;
        return IntersectSegments(a.line, b.line, p) && !(IsEndOf(a, p) && IsEndOf(b, p));
    }
    KernelPoint p1, p2;
    const int n = pair == 1 ? IntersectSegmentArc(arc, line, p1, p2) : a.arc.IntersectArc(b.arc, p1, p2);
    const bool end1 = n >= 1 && IsEndOf(a, p1) && IsEndOf(b, p1);
    const bool end2 = n >= 2 && IsEndOf(a, p2) && IsEndOf(b, p2);
    if (n == 1) return !end1;
    if (n == 2) return !(end1 && end2);
    return false;
}

// Each point once, the first of coinciding ones kept in its place.
std::vector<KernelPoint> Distinct(std::vector<KernelPoint> const& points)
{
    std::vector<KernelPoint> kept;
    for (KernelPoint const& p : points)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](KernelPoint const& q) { return PointsCoincide(q, p); }))
            kept.push_back(p);
    return kept;
}

void Push(std::vector<KernelPoint>& points, int n, KernelPoint const& p1, KernelPoint const& p2)
{
    if (n >= 1) points.push_back(p1);
    if (n >= 2) points.push_back(p2);
}

template <class F> std::vector<KernelPoint> Collect(PolyLine const& p, F pointsOf)
{
    std::vector<KernelPoint> points;
    for (Segment const& s : Segments(p))
        pointsOf(s, points);
    return Distinct(points);
}
} // namespace

int ClassifySegmentPair(int kind1, PolyLineLine& line1, PolyLineArc& arc1, int kind2,
                        PolyLineLine const& line2, PolyLineArc const& arc2)
{
    if ((kind1 != 1 && kind1 != 2) || (kind2 != 1 && kind2 != 2)) return -1;
    if (kind1 == 1 && kind2 == 1) return 0;
    if (kind1 == 2 && kind2 == 2) return 2;
    if (kind1 == 1)
        arc1 = arc2;
    else
        line1 = line2;
    return 1;
}

PolyLine::PolyLine(KernelBox2d const& box, int& status)
{
    if (PointsCoincide({box.x1, box.y1}, {box.x2, box.y2}))
    {
        status = 1;
        return;
    }
    status = 0;
    const double x0 = std::min(box.x1, box.x2), x1 = std::max(box.x1, box.x2);
    const double y0 = std::min(box.y1, box.y2), y1 = std::max(box.y1, box.y2);
    for (PolyLineVertex v : {PolyLineVertex{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}})
        AddPoint(v);
}

bool PolyLine::IsWellFormed() const
{
    const int n = GetCount();
    if (n == 0) return true;
    if (IsArcMarker(Vertex(0)) || IsArcMarker(Vertex(n - 1))) return false;
    for (int i = 1; i < n; ++i)
        if (IsArcMarker(Vertex(i)) && IsArcMarker(Vertex(i - 1))) return false;
    return true;
}

int PolyLine::IsClosed() const
{
    if (GetCount() == 0) ArrayFailure();
    return PointsDiffer(Vertex(0), Vertex(GetCount() - 1)) ? 0 : 1;
}

int PolyLine::IsSelfIntersectingPairwise() const
{
    if (GetCount() < 3) return 0;
    const std::vector<Segment> segments = Segments(*this);
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j)
            if (Crosses(segments[i], segments[j])) return 1;
    return 0;
}

int PolyLine::IsSelfIntersecting() const
{
    if (GetCount() < 3) return 0;
    const std::vector<Segment> segments = Segments(*this);
    // Pairs whose boxes, widened past every tolerance of the pairwise tests, do not overlap have
    // no common point.
    const double margin = 10 * KernelTolerance();
    // The boxes in x order beside their segments' indices: the sweep reads them in turn.
    struct Box
    {
        KernelBox2d box;
        int index;
    };
    std::vector<std::pair<double, int>> keys(segments.size());
    for (size_t k = 0; k < segments.size(); ++k)
    {
        KernelBox2d const& b = segments[k].box;
        // Boxes that do not order (a coordinate not a number, or infinite) leave every pair to test.
        if (!std::isfinite(b.x1) || !std::isfinite(b.x2) || !std::isfinite(b.y1) || !std::isfinite(b.y2))
            return IsSelfIntersectingPairwise();
        keys[k] = {b.x1, (int)k};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Box> boxes(segments.size());
    for (size_t k = 0; k < keys.size(); ++k)
        boxes[k] = {segments[keys[k].second].box, keys[k].second};
    for (size_t k = 0; k < boxes.size(); ++k)
    {
        KernelBox2d const& a = boxes[k].box;
        for (size_t l = k + 1; l < boxes.size(); ++l)
        {
            KernelBox2d const& b = boxes[l].box;
            if (b.x1 > a.x2 + margin) break;
            if (b.y1 > a.y2 + margin || a.y1 > b.y2 + margin) continue;
            const int i = std::min(boxes[k].index, boxes[l].index),
                      j = std::max(boxes[k].index, boxes[l].index);
            if (Crosses(segments[i], segments[j])) return 1;
        }
    }
    return 0;
}

int PolyLine::IsValidOutline() const
{
    const int n = GetCount();
    if (n == 0) ArrayFailure();
    if (!IsWellFormed()) return 0;
    // No point twice but the closing pair: neighbours along x within the tolerance's root.
    std::vector<int> points;
    for (int i = 0; i < n; ++i)
        if (!IsArcMarker(Vertex(i))) points.push_back(i);
    std::sort(points.begin(), points.end(), [&](int a, int b) { return Vertex(a).x < Vertex(b).x; });
    const double reach = std::sqrt(KernelTolerance());
    for (size_t k = 0; k < points.size(); ++k)
        for (size_t l = k + 1; l < points.size() && Vertex(points[l]).x - Vertex(points[k]).x <= reach; ++l)
        {
            const int a = std::min(points[k], points[l]), b = std::max(points[k], points[l]);
            if (!(a == 0 && b == n - 1) && PointsCoincide(Vertex(a), Vertex(b))) return 0;
        }
    if (PointsDiffer(Vertex(0), Vertex(n - 1))) return 0;
    if (IsSelfIntersecting()) return 0;
    return NearlyEqual(std::fabs(GetSignedArea()), 0) ? 0 : 1;
}

std::vector<KernelPoint> PolyLine::IntersectLine(PolyLineLine const& line) const
{
    return Collect(*this,
                   [&](Segment const& s, std::vector<KernelPoint>& points)
                   {
                       KernelPoint p1, p2;
                       if (s.kind == 1)
                           Push(points, IntersectSegments(s.line, line, p1), p1, p2);
                       else if (s.kind == 2)
                           Push(points, IntersectSegmentArc(s.arc, line, p1, p2), p1, p2);
                   });
}

std::vector<KernelPoint> PolyLine::IntersectArc(PolyLineArc const& arc) const
{
    return Collect(*this,
                   [&](Segment const& s, std::vector<KernelPoint>& points)
                   {
                       KernelPoint p1, p2;
                       if (s.kind == 1)
                           Push(points, IntersectSegmentArc(arc, s.line, p1, p2), p1, p2);
                       else if (s.kind == 2)
                           Push(points, s.arc.IntersectArc(arc, p1, p2), p1, p2);
                   });
}

std::vector<KernelPoint> PolyLine::IntersectInfiniteLine(KernelLine const& line) const
{
    return Collect(*this,
                   [&](Segment const& s, std::vector<KernelPoint>& points)
                   {
                       KernelPoint p1, p2;
                       if (s.kind == 1)
                           Push(points, IntersectLineSegment(line, s.line, p1), p1, p2);
                       else if (s.kind == 2)
                           Push(points, IntersectLineArc(line, s.arc, p1, p2), p1, p2);
                   });
}

std::vector<KernelPoint> PolyLine::IntersectPolyLine(PolyLine const& other) const
{
    const std::vector<Segment> theirs = Segments(other);
    return Collect(*this,
                   [&](Segment const& a, std::vector<KernelPoint>& points)
                   {
                       for (Segment const& b : theirs)
                       {
                           PolyLineLine line = a.line;
                           PolyLineArc arc = a.arc;
                           KernelPoint p1, p2;
                           switch (ClassifySegmentPair(a.kind, line, arc, b.kind, b.line, b.arc))
                           {
                           case 0:
                               if (IntersectSegments(a.line, b.line, p1))
                                   points.push_back(p1);
                               else if (PointOnSegment(a.line.start, b.line))
                                   points.push_back(a.line.start);
                               else if (PointOnSegment(a.line.end, b.line))
                                   points.push_back(a.line.end);
                               else if (PointOnSegment(b.line.start, a.line))
                                   points.push_back(b.line.start);
                               else if (PointOnSegment(b.line.end, a.line))
                                   points.push_back(b.line.end);
                               break;
                           case 1:
                               Push(points, IntersectSegmentArc(arc, line, p1, p2), p1, p2);
                               break;
                           case 2:
                           {
                               const int n = a.arc.IntersectArc(b.arc, p1, p2);
                               if (n > 0)
                               {
                                   Push(points, n, p1, p2);
                                   break;
                               }
                               // Arcs of one circle: the ends that lie on the other arc.
                               KernelPoint ends[4];
                               a.arc.GetStartPoint(ends[0]);
                               a.arc.GetEndPoint(ends[1]);
                               b.arc.GetStartPoint(ends[2]);
                               b.arc.GetEndPoint(ends[3]);
                               for (int k = 0; k < 4; ++k)
                                   if (PointOnArc(ends[k], k < 2 ? b.arc : a.arc)) points.push_back(ends[k]);
                               break;
                           }
                           default:
                               break;
                           }
                       }
                   });
}

int PolyLine::InsertPoint(KernelPoint const& p)
{
    for (int i = 0; i < GetCount(); ++i)
        if (!IsArcMarker(Vertex(i)) && PointsCoincide(Vertex(i), p)) return 1;
    return InsertPointOnSegment(p);
}

int PolyLine::InsertPointOnSegment(KernelPoint const& p)
{
    const int n = GetCount();
    if (n < 2 || !IsWellFormed()) return 0;
    const KernelPoint at = p;
    PolyLineLine line;
    PolyLineArc arc, first, second;
    for (int i = 0;; ++i)
    {
        const int from = i;
        const int kind = GetNextSegment(i, line, arc);
        if (kind == 1 && PointOnSegment(at, line) && SegmentEndAt(line, at) == 0)
        {
            m_vertices.InsertAt(from + 1, at, 1);
            return 1;
        }
        if (kind == 2 && arc.Split(at, first, second))
        {
            // A part too flat to be built as an arc (its sagitta within the tolerance) is kept
            // as the straight line it is: as an arc it would be no segment at all.
            const auto builds = [](KernelPoint const& p, KernelPoint const& q, double bulge)
            {
                PolyLineArc built;
                int error = 0;
                ArcFromBulge(p, q, bulge, built, error);
                return error == 0;
            };
            const KernelPoint start = m_vertices.ElementAt(from), end = m_vertices.ElementAt(from + 2);
            const bool firstArc = builds(start, at, first.GetBulge());
            const bool secondArc = builds(at, end, second.GetBulge());
            m_vertices.RemoveAt(from + 1, 1);
            int k = from + 1;
            if (firstArc) m_vertices.InsertAt(k++, {kArcMarker, first.GetBulge()}, 1);
            m_vertices.InsertAt(k++, at, 1);
            if (secondArc) m_vertices.InsertAt(k, {kArcMarker, second.GetBulge()}, 1);
            return 1;
        }
        if (i + 1 >= n - 1) return 0;
    }
}

int PolyLine::InsertSelfIntersections()
{
    const PolyLine copy(*this);
    const std::vector<KernelPoint> points = IntersectPolyLine(copy);
    for (KernelPoint const& p : points)
        // Each insertion makes p an end of the segment it split: as many as segments pass through p.
        for (int guard = GetCount(); guard > 0 && InsertPointOnSegment(p); --guard)
        {
        }
    return (int)points.size();
}

int PolyLine::Simplify()
{
    if (GetCount() < 3 || !IsWellFormed()) return 0;
    int merges = 0;
    PolyLineLine l1, l2;
    PolyLineArc a1, a2;
    for (int i = 0;;)
    {
        const int n = GetCount();
        int j = i;
        const int k1 = GetNextSegment(j, l1, a1);
        const int s2 = j + 1;
        if (s2 >= n - 1) break;
        int m = s2;
        const int k2 = GetNextSegment(m, l2, a2);
        if (k1 == 1 && k2 == 1 && LinesCoincide(LineOfSegment(l1), LineOfSegment(l2)))
        {
            m_vertices.RemoveAt(s2, 1);
            ++merges;
            continue;
        }
        if (k1 == 2 && k2 == 2 && NearlyEqual(a1.radius, a2.radius) && PointsCoincide(a1.centre, a2.centre) &&
            PointsDiffer(Vertex(i), Vertex(m + 1)))
        {
            PolyLineArc merged;
            int error = 0;
            ArcThroughThreePoints(Vertex(i), Vertex(m + 1), Vertex(s2), merged, error);
            if (!error)
            {
                m_vertices.RemoveAt(s2, 2);
                m_vertices.ElementAt(i + 1).y = merged.GetBulge();
                ++merges;
                continue;
            }
        }
        i = s2;
    }

    // Across the closing vertex.
    const int n = GetCount();
    if (n < 3 || !PointsCoincide(Vertex(0), Vertex(n - 1))) return merges;
    int kinds[2];
    PolyLineLine lines[2];
    PolyLineArc arcs[2];
    GetNeighbourSegments(0, kinds, lines, arcs);
    if (kinds[0] == 1 && kinds[1] == 1 && LinesCoincide(LineOfSegment(lines[0]), LineOfSegment(lines[1])))
    {
        m_vertices.RemoveAt(0, 1);
        m_vertices.ElementAt(GetCount() - 1) = Vertex(0);
        return merges + 1;
    }
    if (kinds[0] == 2 && kinds[1] == 2 && n >= 5 && NearlyEqual(arcs[0].radius, arcs[1].radius) &&
        PointsCoincide(arcs[0].centre, arcs[1].centre) && PointsDiffer(Vertex(2), Vertex(n - 3)))
    {
        PolyLineArc merged;
        int error = 0;
        ArcThroughThreePoints(Vertex(n - 3), Vertex(2), Vertex(n - 1), merged, error);
        if (error) return merges;
        m_vertices.RemoveAt(0, 2);
        const int left = GetCount();
        m_vertices.ElementAt(left - 2).y = merged.GetBulge();
        m_vertices.ElementAt(left - 1) = Vertex(0);
        return merges + 1;
    }
    return merges;
}

void PolyLine::GetNeighbourSegments(int i, int kinds[2], PolyLineLine lines[2], PolyLineArc arcs[2]) const
{
    const int n = GetCount();
    m_vertices.ElementAt(i);
    auto segment =
        [&](int from, int to, PolyLineVertex const& marker, int& kind, PolyLineLine& line, PolyLineArc& arc)
    {
        if (!IsArcMarker(marker))
        {
            kind = 1;
            line = {Vertex(from), Vertex(to)};
            return;
        }
        int error = 0;
        ArcFromBulge(Vertex(from), Vertex(to), marker.y, arc, error);
        kind = error ? 0 : 2;
    };
    const int c = i == 0 ? n - 1 : i;
    PolyLineVertex const& before = m_vertices.ElementAt(c - 1);
    if (IsArcMarker(before))
        segment(c - 2, c, before, kinds[0], lines[0], arcs[0]);
    else
        segment(c - 1, c, before, kinds[0], lines[0], arcs[0]);
    const int s = i == n - 1 ? 0 : i;
    PolyLineVertex const& after = m_vertices.ElementAt(s + 1);
    if (IsArcMarker(after))
        segment(s, s + 2, after, kinds[1], lines[1], arcs[1]);
    else
        segment(s, s + 1, after, kinds[1], lines[1], arcs[1]);
}

void PolyLine::AppendTail(PolyLine const& other)
{
    const int n = other.GetCount();
    for (int k = 1; k < n; ++k)
        AddPoint(other.Vertex(k));
}

int PolyLine::FindVertex(KernelPoint const& p, int start) const
{
    if (start < 0) ArrayFailure();
    for (int i = start; i < GetCount(); ++i)
        if (!IsArcMarker(Vertex(i)) && PointsCoincide(Vertex(i), p)) return i;
    return -1;
}

} // namespace s3kernel
