// The kernel's polyline of straight and circular-arc segments.
//
// Arcs are encoded in the vertex list: a vertex whose x is exactly kArcMarker is an arc marker,
// its y the bulge (2·sagitta/chord) of the arc from the vertex before it to the vertex after it.
// A positive bulge is a clockwise arc: its middle lies left of the chord from start to end. The
// first and last vertex are points, every marker stands between two points, and a closed
// polyline stores its start point twice. A polyline read from a damaged image may break these
// rules: the routines below then throw kArrayFailure where they would need a missing vertex,
// and never read outside the list.
#pragma once

#include "s3convert/kernel/ClCppArray.h"
#include "s3convert/kernel/KernelGeometry.h"

#include <vector>

namespace s3kernel
{
inline constexpr double kArcMarker = 1e10;

class EntPov;

// b − a brought into [−π, π].
double NormalizeAngleDifference(double a, double b);

using PolyLineVertex = KernelPoint;

inline bool IsArcMarker(PolyLineVertex const& v)
{
    return v.x == kArcMarker;
}

// x·10ⁿ + 0.5 truncated toward zero to a 32-bit integer, over 10ⁿ; a value outside that range
// saturates at −2147483648. x itself for n < 0. (Not the rounding of the current geometry.)
double RoundToDecimals(double x, int n);
// RoundToDecimals(x, n) as its eight bytes, each a signed byte, weighted 461 … 468.
int32_t HashRoundedDouble(double x, char n);

// Puts a pair of segments (kinds as the segment walk gives them) in canonical form: 0 two lines
// (line1, line2), 1 a line and an arc (the line in line1, the arc in arc1), 2 two arcs (arc1,
// arc2); -1 when either cannot be formed (kind 0), a pair that has no points.
int ClassifySegmentPair(int kind1, PolyLineLine& line1, PolyLineArc& arc1, int kind2,
                        PolyLineLine const& line2, PolyLineArc const& arc2);

class PolyLine
{
public:
    PolyLine() = default;
    // The closed rectangle of the box, clockwise from its min corner; status 1 and no vertex when
    // the corners coincide.
    PolyLine(KernelBox2d const& box, int& status);
    PolyLine(PolyLine const& other);
    // Throws kArrayFailure on self-assignment.
    PolyLine& operator=(PolyLine const& other);
    virtual ~PolyLine() = default;

    // Appends v; false for the first vertex, true when the polyline held one before.
    virtual bool AddPoint(PolyLineVertex v);

    int32_t GetCount() const { return m_vertices.GetSize(); }
    ClCppArray<PolyLineVertex>& Vertices() { return m_vertices; }
    ClCppArray<PolyLineVertex> const& Vertices() const { return m_vertices; }
    PolyLineVertex const& Vertex(int i) const { return m_vertices.ElementAt(i); }

    // The segment that starts at vertex i: 1 a line, 2 an arc (i then indexes its marker), 0 an
    // arc that cannot be formed (i moves onto the marker too, arc untouched). Throws kArrayFailure
    // when vertex i + 1, or the arc's end vertex, does not exist.
    int GetNextSegment(int& i, PolyLineLine& line, PolyLineArc& arc) const;
    // Calls f(kind, line, arc, from) for each segment in order, kind as GetNextSegment answers it,
    // from the index of the segment's first vertex.
    template <class F> void ForEachSegment(F&& f) const
    {
        const int n = GetCount();
        if (n < 2) return;
        PolyLineLine line;
        PolyLineArc arc;
        for (int i = 0;; ++i)
        {
            const int from = i;
            const int kind = GetNextSegment(i, line, arc);
            f(kind, line, arc, from);
            if (i + 1 >= n - 1) break;
        }
    }
    int GetSegmentCount() const;

    // The box of the polyline with its arcs' bulges; an empty polyline leaves box as it is. With
    // extend, box is widened by it.
    void GetBox(KernelBox2d& box, bool extend) const;
    // Points only: each arc replaced by points at equal angles no farther apart than maxStep.
    // Throws kArrayFailure for a marker at either end.
    void Linearize(PolyLine& out, double maxStep) const;
    // Positive for a counter-clockwise closed outline; the sum has no closing term.
    double GetSignedArea() const;
    // Points through m; every bulge times m's orientation sign.
    void TransformBy(KernelMatrix const& m);
    void Transform(PolyLine& out, KernelMatrix const& m) const;
    // The shape's number for the checksum. Throws kArrayFailure on an empty polyline.
    double GetFingerprint() const;

    // First and last vertex do not differ. Throws kArrayFailure on an empty polyline.
    int IsClosed() const;
    // Two segments meet at a point that is not an end point of both (touching at shared
    // vertices, collinear overlaps too, does not count). Segments are paired when their boxes,
    // sorted along x, overlap: the same answer as every pair tested.
    int IsSelfIntersecting() const;
    // Every pair of segments tested.
    int IsSelfIntersectingPairwise() const;
    // Closed, simple, of an area, and no point vertex twice but the closing one; a marker at
    // either end or two adjacent markers make it invalid. Throws kArrayFailure when empty.
    int IsValidOutline() const;
    // True when the arc encoding holds: points at both ends, no two markers adjacent.
    bool IsWellFormed() const;

    // Intersection points in the order found, each once (a polyline that is not well formed has
    // none).
    std::vector<KernelPoint> IntersectLine(PolyLineLine const& line) const;
    std::vector<KernelPoint> IntersectArc(PolyLineArc const& arc) const;
    std::vector<KernelPoint> IntersectInfiniteLine(KernelLine const& line) const;
    // Crossings and contacts, overlaps giving the end points that lie on the other segment.
    std::vector<KernelPoint> IntersectPolyLine(PolyLine const& other) const;

    // Makes p, lying on the polyline, a vertex (an arc split in two); 1 also when it is one
    // already, 0 when no segment holds it.
    int InsertPoint(KernelPoint const& p);
    int InsertPointOnSegment(KernelPoint const& p);
    // Makes every point where the polyline meets itself a vertex; the number of those points,
    // vertices included.
    int InsertSelfIntersections();
    // Merges neighbouring lines of one infinite line and neighbouring arcs of one circle, across
    // the closing vertex too; the number of merges.
    int Simplify();
    // The segment ending at vertex i and the one starting there, wrapping at the ends: kinds 1
    // line, 2 arc, 0 an arc that cannot be formed. Throws kArrayFailure outside the list.
    void GetNeighbourSegments(int i, int kinds[2], PolyLineLine lines[2], PolyLineArc arcs[2]) const;
    // Every vertex of other but its first.
    void AppendTail(PolyLine const& other);
    // The first vertex from start on that coincides with p (markers never do), -1 when none.
    // Throws kArrayFailure for a negative start.
    int FindVertex(KernelPoint const& p, int start) const;

    // On one of the segments.
    int IsPointOnBoundary(KernelPoint const& p) const;
    // 0 outside, 1 inside, 2 on the boundary of this closed polyline (a winding-angle sum); a
    // polyline that is not well formed has nothing inside.
    int ClassifyPoint(KernelPoint const& p) const;
    // Every segment inside or on the closed boundary; 1 for fewer than two vertices.
    int IsInside(PolyLine const& boundary) const;
    // Inside the area's outline and outside its holes (their boundaries count as the area's).
    int IsInsideArea(EntPov const& area) const;

    // Simplifies the polygon; when it still is no valid outline, out receives its remainder and
    // the simple loops cut where it touches itself (out is left alone otherwise).
    void SplitAtRepeatedVertices(ClCppArray<PolyLine>& out);

    // In place: the vertices backwards, every bulge negated.
    void Reverse();
    // The same curve whatever the direction and, when closed, the start vertex.
    bool IsSameShape(PolyLine const& other) const;

private:
    ClCppArray<PolyLineVertex> m_vertices;
};

} // namespace s3kernel
