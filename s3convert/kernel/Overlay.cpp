#include "s3convert/kernel/Overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace s3kernel
{
namespace
{
PolyLineVertex const& Last(PolyLine const& p)
{
    return p.Vertex(p.GetCount() - 1);
}

void Append(ClCppArray<PolyLine>& list, PolyLine const& p)
{
    list.SetAtGrow(list.GetSize(), p);
}

bool Closes(PolyLine const& p)
{
    return p.GetCount() > 0 && p.IsClosed();
}

// The segment starting at vertex from as a polyline of its own.
PolyLine PieceAt(PolyLine const& p, int from, int kind)
{
    PolyLine piece;
    const int count = kind == 1 ? 2 : 3;
    for (int k = 0; k < count; ++k)
        piece.AddPoint(p.Vertex(from + k));
    return piece;
}

constexpr double kTwoPi = 2 * std::numbers::pi;

KernelPoint PointOfArc(PolyLineArc const& arc, double angle)
{
    return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

double DistanceToLine(KernelPoint const& p, PolyLineLine const& line)
{
    const double dx = line.end.x - line.start.x, dy = line.end.y - line.start.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - line.start.x) * dx + (p.y - line.start.y) * dy) / length2, 0.0, 1.0)
                    : 0;
    return Distance2d(p, {line.start.x + t * dx, line.start.y + t * dy});
}

double DistanceToArc(KernelPoint const& p, PolyLineArc const& arc)
{
    const double low = arc.direction == 1 ? arc.end : arc.start;
    const double high = arc.direction == 1 ? arc.start : arc.end;
    double theta = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    theta = low + std::fmod(std::fmod(theta - low, kTwoPi) + kTwoPi, kTwoPi);
    if (theta <= high) return std::fabs(Distance2d(p, arc.centre) - arc.radius);
    return std::min(Distance2d(p, PointOfArc(arc, low)), Distance2d(p, PointOfArc(arc, high)));
}

double DistanceToBoundary(PolyLine const& boundary, KernelPoint const& p)
{
    double d = HUGE_VAL;
    boundary.ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if (kind != 0) d = std::min(d, kind == 1 ? DistanceToLine(p, line) : DistanceToArc(p, arc));
        });
    return d;
}

// The winding number of the boundary about p with no tolerance: the angles its segments sweep
// as seen from p, an arc's as its chord's plus a full turn where p lies between chord and arc.
int ExactWinding(PolyLine const& boundary, KernelPoint const& p)
{
    double sum = 0;
    boundary.ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if (kind == 0) return;
            KernelPoint s = line.start, e = line.end;
            if (kind == 2)
            {
                arc.GetStartPoint(s);
                arc.GetEndPoint(e);
            }
            const double ax = s.x - p.x, ay = s.y - p.y, bx = e.x - p.x, by = e.y - p.y;
            sum += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
            if (kind != 2 || !(Distance2d(p, arc.centre) < arc.radius)) return;
            KernelPoint m;
            arc.GetMidPoint(m);
            const double cx = e.x - s.x, cy = e.y - s.y;
            const double sideOfArc = cx * (m.y - s.y) - cy * (m.x - s.x);
            const double sideOfPoint = cx * (p.y - s.y) - cy * (p.x - s.x);
            if (sideOfArc * sideOfPoint > 0) sum += arc.direction == 1 ? -kTwoPi : kTwoPi;
        });
    return (int)std::lround(sum / kTwoPi);
}

// Whether a piece (one segment, not crossing the other outline) lies inside the other. A piece
// that runs within the tolerance of the other outline all along without lying on it, as beside
// a vertex a hair past the other's edge, would count as on the boundary and so inside, whichever
// side it is on; the pieces of the other outline beside it are placed by their true side, and
// the passes could not join them. Such a piece is placed by the exact side of its middle.
// (A piece counted outside has a probe past the tolerance: its side is plain.)
bool PieceInside(PolyLine const& piece, int kind, PolyLineLine const& line, PolyLineArc const& arc,
                 PolyLine const& other)
{
    const bool inside = piece.IsInside(other) != 0;
    // Outside counts only where a probe lies past the tolerance, which the probes below test.
    if (!inside || kind == 0) return inside;
    KernelPoint probes[3];
    for (int k = 0; k < 3; ++k)
    {
        const double f = (k + 1) / 4.0;
        probes[k] = kind == 1 ? KernelPoint{line.start.x + f * (line.end.x - line.start.x),
                                            line.start.y + f * (line.end.y - line.start.y)}
                              : PointOfArc(arc, arc.start + f * (arc.end - arc.start));
        if (other.ClassifyPoint(probes[k]) != 2) return inside;
    }
    if (kind == 1 ? line.LiesOnBoundary(other) : arc.LiesOnBoundary(other)) return inside;
    // Too near the other outline for its side to be more than rounding.
    if (DistanceToBoundary(other, probes[1]) <= 1e-2 * KernelTolerance()) return inside;
    return ExactWinding(other, probes[1]) != 0;
}

void AddPieces(ClCppArray<BoundaryPiece>& pieces, PolyLine const& p, PolyLine const& other, int32_t outside,
               int32_t inside)
{
    if (p.GetCount() < 2) return;
    p.ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int from)
        {
            const PolyLine piece = PieceAt(p, from, kind);
            pieces.SetAtGrow(
                pieces.GetSize(),
                BoundaryPiece(piece, PieceInside(piece, kind, line, arc, other) ? inside : outside));
        });
}

// The lowest-indexed piece of the kind, -1 when none.
int FirstOfKind(ClCppArray<BoundaryPiece> const& pieces, int32_t kind)
{
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces[i].kind == kind) return i;
    return -1;
}
} // namespace

int BoundaryPieceList::SplitIntoPieces(PolyLine const& first, PolyLine const& second)
{
    PolyLine a(first), b(second);
    if (m_pieces.GetSize() > 0) m_pieces.SetSize(0);
    const std::vector<KernelPoint> points = a.IntersectPolyLine(b);
    if (points.empty()) return 0;
    // Points that coincide are one crossing: a crossing close to a vertex, or a crossing of a line
    // a hair from one of an arc, must cut every segment that passes within the point tolerance of
    // it, or the piece past it would reach across the other outline. Each such segment is cut at
    // its point nearest to the crossing.
    const auto insert = [](PolyLine& p, KernelPoint const& at)
    {
        p.InsertPoint(at);
        std::vector<KernelPoint> near;
        p.ForEachSegment(
            [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
            {
                KernelPoint q;
                if (kind == 1)
                {
                    const double dx = line.end.x - line.start.x, dy = line.end.y - line.start.y;
                    const double length2 = dx * dx + dy * dy;
                    if (length2 <= 0) return;
                    const double t = ((at.x - line.start.x) * dx + (at.y - line.start.y) * dy) / length2;
                    if (t <= 0 || t >= 1) return;
                    q = {line.start.x + t * dx, line.start.y + t * dy};
                    if (!PointsCoincide(q, at) || PointsCoincide(q, line.start) ||
                        PointsCoincide(q, line.end))
                        return;
                }
                else
                {
                    const double d = Distance2d(at, arc.centre);
                    if (d <= 0) return;
                    q = {arc.centre.x + (at.x - arc.centre.x) * arc.radius / d,
                         arc.centre.y + (at.y - arc.centre.y) * arc.radius / d};
                    if (!PointsCoincide(q, at) || !PointOnArc(q, arc) || arc.IsEndPoint(q)) return;
                }
                near.push_back(q);
            });
        for (KernelPoint const& q : near)
            p.InsertPointOnSegment(q);
    };
    for (KernelPoint const& p : points)
    {
        insert(a, p);
        insert(b, p);
    }
    // A vertex of one outline on the other's edge cuts that edge too: along a stretch both
    // outlines share, the pieces of both then end at the same points and are found as twins.
    const auto insertVertices = [&](PolyLine& p, PolyLine const& of)
    {
        for (int i = 0; i < of.GetCount(); ++i)
            if (!IsArcMarker(of.Vertex(i)) && p.IsPointOnBoundary(of.Vertex(i))) insert(p, of.Vertex(i));
    };
    const PolyLine aCut(a);
    insertVertices(a, b);
    insertVertices(b, aCut);
    AddPieces(m_pieces, a, b, kPieceFirstOutside, kPieceFirstInside);
    AddPieces(m_pieces, b, a, kPieceSecondOutside, kPieceSecondInside);
    return (int)points.size();
}

int BoundaryPieceList::FindPieceFrom(int32_t kind, KernelPoint const& p)
{
    for (int i = 0; i < m_pieces.GetSize(); ++i)
    {
        BoundaryPiece& piece = m_pieces[i];
        if (piece.kind != kind) continue;
        if (PointsCoincide(piece.polyline.Vertex(0), p)) return i;
        if (PointsCoincide(Last(piece.polyline), p))
        {
            piece.polyline.Reverse();
            return i;
        }
    }
    return -1;
}

void BoundaryPieceList::MarkSharedPieces(int32_t kind)
{
    for (int i = 0; i + 1 < m_pieces.GetSize(); ++i)
        for (int j = i + 1; j < m_pieces.GetSize();)
            if (m_pieces[j].polyline.IsSameShape(m_pieces[i].polyline))
            {
                m_pieces.RemoveAt(j, 1);
                m_pieces[i].kind = kind;
            }
            else
                ++j;
}

void BoundaryPieceList::KeepOutsidePieces()
{
    for (int i = 0; i < m_pieces.GetSize();)
        if (m_pieces[i].kind == kPieceFirstInside || m_pieces[i].kind == kPieceSecondInside)
            m_pieces.RemoveAt(i, 1);
        else
        {
            if (m_pieces[i].kind != kPieceUsed) m_pieces[i].kind = kPieceFirstOutside;
            ++i;
        }
}

void PolyLine::SplitAtRepeatedVertices(ClCppArray<PolyLine>& out)
{
    Simplify();
    if (GetCount() > 0 && IsValidOutline()) return;
    out.SetSize(0);
    Append(out, *this);
    // Every cut shortens a polygon: the bound only stops a run that numbers would not end.
    int budget = 4 * (GetCount() + 4) * (GetCount() + 4);
    for (int o = 0; o < out.GetSize() && budget > 0;)
    {
        PolyLine& p = out[o];
        p.InsertSelfIntersections();
        int cuts = 0;
        for (int l = 0; l < p.GetCount() && --budget > 0; ++l)
        {
            const PolyLineVertex v = p.Vertex(l);
            if (IsArcMarker(v) || (l == 0 && PointsCoincide(v, Last(p)))) continue;
            const int m = p.FindVertex(v, l + 1);
            if (m < 0) continue;
            PolyLine loop;
            for (int k = l; k <= m; ++k)
                loop.AddPoint(p.Vertex(k));
            p.Vertices().RemoveAt(l + 1, m - l);
            // The array keeps its elements in place: p stays valid.
            Append(out, loop);
            ++cuts;
            l = -1;
        }
        o = cuts ? 0 : o + 1;
    }
}

int OverlayOutlines(PolyLine const& first, PolyLine const& second, ClCppArray<PolyLine> lists[3],
                    BoundaryPieceList& pieces)
{
    PolyLine a(first), b(second);
    if (a.IsSameShape(b))
    {
        Append(lists[2], a);
        return 1;
    }
    // The larger region is handled as the first; list 0 stays the caller's first argument's.
    const bool swapped = std::fabs(a.GetSignedArea()) < std::fabs(b.GetSignedArea());
    if (swapped) std::swap(a, b);
    ClCppArray<PolyLine>& firstOnly = swapped ? lists[1] : lists[0];
    ClCppArray<PolyLine>& secondOnly = swapped ? lists[0] : lists[1];
    if (pieces.SplitIntoPieces(a, b) == 0) return 0;
    ClCppArray<BoundaryPiece>& list = pieces.Pieces();
    // One outline inside the other, touching it only: the passes would run along the outer one
    // past the touching points and lose the inner region. No overlay: the caller's containment
    // tests place it.
    const bool firstInside = FirstOfKind(list, kPieceFirstInside) >= 0;
    const bool secondOutside = FirstOfKind(list, kPieceSecondOutside) >= 0;
    if ((!firstInside && !secondOutside) ||
        (FirstOfKind(list, kPieceFirstOutside) < 0 && FirstOfKind(list, kPieceSecondInside) < 0))
        return 0;
    pieces.MarkSharedPieces(kPieceShared);

    struct Pass
    {
        int32_t start, continuation;
        ClCppArray<PolyLine>& result;
    };
    const Pass passes[] = {{kPieceFirstOutside, kPieceSecondInside, firstOnly},
                           {kPieceSecondOutside, kPieceFirstInside, secondOnly}};
    for (Pass const& pass : passes)
        for (int i = FirstOfKind(list, pass.start); i >= 0; i = FirstOfKind(list, pass.start))
        {
            PolyLine polygon = list[i].polyline;
            list.RemoveAt(i, 1);
            while (!PointsCoincide(Last(polygon), polygon.Vertex(0)))
            {
                const KernelPoint end = Last(polygon);
                int k;
                if ((k = pieces.FindPieceFrom(pass.start, end)) >= 0)
                {
                    polygon.AppendTail(list[k].polyline);
                    list.RemoveAt(k, 1);
                }
                else if ((k = pieces.FindPieceFrom(pass.continuation, end)) >= 0)
                {
                    polygon.AppendTail(list[k].polyline);
                    list[k].kind = kPieceUsed;
                }
                else if ((k = pieces.FindPieceFrom(kPieceShared, end)) >= 0)
                {
                    polygon.AppendTail(list[k].polyline);
                    list[k].kind = kPieceSharedUsed;
                }
                else if ((k = pieces.FindPieceFrom(kPieceSharedUsed, end)) >= 0)
                {
                    polygon.AppendTail(list[k].polyline);
                    list.RemoveAt(k, 1);
                }
                else
                    return 0;
            }
            Append(pass.result, polygon);
        }

    // The common part: every piece left, joined end to end.
    while (list.GetSize() > 0)
    {
        PolyLine polygon = list[0].polyline;
        list.RemoveAt(0, 1);
        for (bool appended = true; appended && !Closes(polygon);)
        {
            appended = false;
            for (int k = 0; k < list.GetSize() && !Closes(polygon);)
            {
                PolyLine& piece = list[k].polyline;
                const bool from = PointsCoincide(piece.Vertex(0), Last(polygon));
                if (!from && !PointsCoincide(Last(piece), Last(polygon)))
                {
                    ++k;
                    continue;
                }
                if (!from) piece.Reverse();
                polygon.AppendTail(piece);
                list.RemoveAt(k, 1);
                appended = true;
            }
        }
        Append(lists[2], polygon);
    }

    for (int l = 0; l < 3; ++l)
        for (int i = lists[l].GetSize() - 1; i >= 0; --i)
            if (!Closes(lists[l][i])) lists[l].RemoveAt(i, 1);
    if (lists[0].GetSize() == 0 && lists[1].GetSize() == 0 && lists[2].GetSize() == 0) return 0;
    for (int l = 0; l < 3; ++l)
        for (int i = lists[l].GetSize() - 1; i >= 0; --i)
        {
            ClCppArray<PolyLine> loops;
            lists[l][i].SplitAtRepeatedVertices(loops);
            if (loops.GetSize() == 0) continue;
            lists[l].RemoveAt(i, 1);
            lists[l].Append(loops);
        }
    return 1;
}

int MergeOutlines(PolyLine const& first, PolyLine const& second, PolyLine& out, BoundaryPieceList& pieces)
{
    if (first.IsSameShape(second))
    {
        out = first;
        return 1;
    }
    if (first.IsInside(second))
    {
        out = second;
        return 1;
    }
    if (second.IsInside(first))
    {
        out = first;
        return 1;
    }
    if (pieces.SplitIntoPieces(first, second) == 0) return 0;
    ClCppArray<BoundaryPiece>& list = pieces.Pieces();
    if (FirstOfKind(list, kPieceFirstInside) < 0 && FirstOfKind(list, kPieceSecondInside) < 0) return 0;
    pieces.MarkSharedPieces();
    pieces.KeepOutsidePieces();
    // Only a closed outline is a union: pieces that run out before it closes answer 0.
    const int start = FirstOfKind(list, kPieceFirstOutside);
    if (start < 0) return 0;
    PolyLine merged = list[start].polyline;
    list.RemoveAt(start, 1);
    while (!PointsCoincide(Last(merged), merged.Vertex(0)))
    {
        int k = pieces.FindPieceFrom(kPieceFirstOutside, Last(merged));
        if (k < 0) k = pieces.FindPieceFrom(kPieceUsed, Last(merged));
        if (k < 0) return 0;
        merged.AppendTail(list[k].polyline);
        list.RemoveAt(k, 1);
        if (list.GetSize() == 0 && !PointsCoincide(Last(merged), merged.Vertex(0))) return 0;
    }
    out = merged;
    return 1;
}

} // namespace s3kernel
