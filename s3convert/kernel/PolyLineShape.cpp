// Reversal of the kernel polyline and the same-shape test.
#include "s3convert/kernel/PolyLine.h"

#include <cmath>

namespace s3kernel
{
namespace
{
// A vertex of one polyline against the one of the other: points that do not differ, or markers
// of nearly the same bulge.
bool Matches(PolyLineVertex const& a, PolyLineVertex const& b)
{
    if (IsArcMarker(a)) return IsArcMarker(b) && NearlyEqual(a.y, b.y);
    return !IsArcMarker(b) && !PointsDiffer(a, b);
}

bool SameInOrder(PolyLine const& a, PolyLine const& b)
{
    for (int i = 0; i < a.GetCount(); ++i)
        if (!Matches(a.Vertex(i), b.Vertex(i))) return false;
    return true;
}

// a against b started at the first of b's vertices 0 … n-2 that coincides with a's first.
bool SameRotated(PolyLine const& a, PolyLine const& b)
{
    const int n = a.GetCount();
    for (int k = 0; k <= n - 2; ++k)
    {
        if (IsArcMarker(b.Vertex(k)) || !PointsCoincide(b.Vertex(k), a.Vertex(0))) continue;
        for (int i = 0; i <= n - 2; ++i)
            if (!Matches(a.Vertex(i), b.Vertex((i + k) % (n - 1)))) return false;
        return true;
    }
    return false;
}
} // namespace

void PolyLine::Reverse()
{
    const PolyLine copy(*this);
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
    {
        PolyLineVertex v = copy.Vertex(n - 1 - i);
        if (IsArcMarker(v)) v.y = -v.y;
        m_vertices.ElementAt(i) = v;
    }
}

bool PolyLine::IsSameShape(PolyLine const& other) const
{
    const int n = GetCount();
    if (n != other.GetCount() || GetSegmentCount() != other.GetSegmentCount()) return false;
    if (GetSegmentCount() == 1 && n == 2)
    {
        PolyLineVertex const &a0 = Vertex(0), &a1 = Vertex(1), &b0 = other.Vertex(0), &b1 = other.Vertex(1);
        return (PointsCoincide(a0, b0) && PointsCoincide(a1, b1)) ||
               (PointsCoincide(a0, b1) && PointsCoincide(a1, b0));
    }
    if (GetSegmentCount() == 1 && n == 3 && IsArcMarker(Vertex(1)) && IsArcMarker(other.Vertex(1)))
    {
        PolyLineVertex const &a0 = Vertex(0), &a2 = Vertex(2), &b0 = other.Vertex(0), &b2 = other.Vertex(2);
        const double bulge = Vertex(1).y, theirs = other.Vertex(1).y;
        return (PointsCoincide(a0, b0) && PointsCoincide(a2, b2) &&
                std::fabs(bulge - theirs) < KernelTolerance()) ||
               (PointsCoincide(a0, b2) && PointsCoincide(a2, b0) &&
                std::fabs(bulge + theirs) < KernelTolerance());
    }
    if (SameInOrder(*this, other)) return true;
    PolyLine reversed(other);
    reversed.Reverse();
    if (SameInOrder(*this, reversed)) return true;
    if (n < 2 || !PointsCoincide(Vertex(0), Vertex(n - 1))) return false;
    return SameRotated(*this, other) || SameRotated(*this, reversed);
}

} // namespace s3kernel
