#include "s3convert/kernel/PolyLine.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace s3kernel
{
namespace
{
// Points of an arc no farther apart than maxStep in angle, at most this many.
constexpr double kMaxArcSteps = 1e6;
} // namespace

double RoundToDecimals(double x, int n)
{
    if (n < 0) return x;
    const double p = std::pow(10.0, n);
    const double v = x * p + 0.5;
    // The plain cast of a value outside int32 is undefined: it saturates as the hardware's does.
    const int32_t t =
        v > -2147483649.0 && v < 2147483648.0 ? (int32_t)v : std::numeric_limits<int32_t>::min();
    return t / p;
}

int32_t HashRoundedDouble(double x, char n)
{
    static_assert(std::endian::native == std::endian::little);
    const double r = RoundToDecimals(x, n);
    signed char bytes[8];
    std::memcpy(bytes, &r, 8);
    int32_t h = 0;
    for (int k = 0; k < 8; ++k)
        h += bytes[k] * (461 + k);
    return h;
}

PolyLine::PolyLine(PolyLine const& other)
{
    for (int i = 0; i < other.GetCount(); ++i)
        AddPoint(other.Vertex(i));
}

PolyLine& PolyLine::operator=(PolyLine const& other)
{
    m_vertices.Copy(other.m_vertices);
    return *this;
}

bool PolyLine::AddPoint(PolyLineVertex v)
{
    const int n = GetCount();
    m_vertices.SetAtGrow(n, v);
    return n > 0;
}

int PolyLine::GetNextSegment(int& i, PolyLineLine& line, PolyLineArc& arc) const
{
    const int j = i + 1;
    if (j < 0 || j >= GetCount()) ArrayFailure();
    PolyLineVertex const& next = m_vertices.ElementAt(j);
    if (!IsArcMarker(next))
    {
        line = {m_vertices.ElementAt(i), next};
        return 1;
    }
    if (i + 2 >= GetCount()) ArrayFailure();
    PolyLineArc built;
    int error = 0;
    ArcFromBulge(m_vertices.ElementAt(i), m_vertices.ElementAt(i + 2), next.y, built, error);
    i = j;
    if (error) return 0;
    arc = built;
    return 2;
}

int PolyLine::GetSegmentCount() const
{
    int n = 0;
    for (int i = 1; i < GetCount(); ++i)
        if (!IsArcMarker(m_vertices.ElementAt(i))) ++n;
    return n;
}

void PolyLine::GetBox(KernelBox2d& box, bool extend) const
{
    if (GetCount() == 0) return;
    PolyLineVertex const& first = Vertex(0);
    KernelBox2d work{first.x, first.y, first.x, first.y};
    // An arc that cannot be formed stays a straight segment.
    ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int from)
        {
            if (kind == 2)
            {
                KernelBox2d arcBox;
                arc.GetBoundingBox(arcBox);
                BoxAddPoint(work, {arcBox.x1, arcBox.y1});
                BoxAddPoint(work, {arcBox.x2, arcBox.y2});
            }
            else if (kind == 1)
                BoxAddSegment(work, line);
            else
            {
                BoxAddPoint(work, Vertex(from));
                BoxAddPoint(work, Vertex(from + 2));
            }
        });
    if (!extend)
        box = work;
    else
    {
        BoxAddPoint(box, {work.x1, work.y1});
        BoxAddPoint(box, {work.x2, work.y2});
    }
}

void PolyLine::Linearize(PolyLine& out, double maxStep) const
{
    if (&out == this)
    {
        PolyLine copy(*this);
        copy.Linearize(out, maxStep);
        return;
    }
    if (out.GetCount() > 0) out.m_vertices.SetSize(0);
    const int n = GetCount();
    for (int k = 0; k < n; ++k)
    {
        PolyLineVertex const& v = Vertex(k);
        if (!IsArcMarker(v))
        {
            out.AddPoint(v);
            continue;
        }
        PolyLineVertex const& from = m_vertices.ElementAt(k - 1);
        PolyLineVertex const& to = m_vertices.ElementAt(k + 1);
        PolyLineArc arc;
        int error = 0;
        ArcFromBulge(from, to, v.y, arc, error);
        if (error)
        {
            if (PointsCoincide(from, to)) ++k;
            continue;
        }
        const double e = std::fabs(arc.end - arc.start);
        const double q = maxStep > 0 ? e / maxStep : 0;
        int f = q >= 0 && q < kMaxArcSteps ? (int)q : q >= kMaxArcSteps ? (int)kMaxArcSteps : 0;
        if (f > 0 && e - f * maxStep < maxStep / 2) --f;
        if (f <= 0) continue;
        const double step = (arc.direction ? -e : e) / (f + 1);
        for (int s = 1; s <= f; ++s)
        {
            const double a = arc.start + s * step;
            out.AddPoint({arc.centre.x + arc.radius * std::cos(a), arc.centre.y + arc.radius * std::sin(a)});
        }
    }
}

double PolyLine::GetSignedArea() const
{
    PolyLine flat;
    Linearize(flat, std::numbers::pi / 18);
    double s = 0;
    for (int i = 0; i + 1 < flat.GetCount(); ++i)
    {
        PolyLineVertex const& a = flat.Vertex(i);
        PolyLineVertex const& b = flat.Vertex(i + 1);
        s += a.x * b.y - a.y * b.x;
    }
    if (std::fabs(s) < KernelTolerance()) s = 0;
    return s / 2;
}

void PolyLine::TransformBy(KernelMatrix const& m)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        PolyLineVertex& v = m_vertices.ElementAt(i);
        if (IsArcMarker(v))
            v.y *= m.sign;
        else
        {
            const KernelVector p = m.TransformPoint({v.x, v.y, 0});
            v = {p.x, p.y};
        }
    }
}

void PolyLine::Transform(PolyLine& out, KernelMatrix const& m) const
{
    if (&out == this)
    {
        out.TransformBy(m);
        return;
    }
    if (out.GetCount() > 0) out.m_vertices.SetSize(0);
    for (int i = 0; i < GetCount(); ++i)
    {
        PolyLineVertex v = Vertex(i);
        if (IsArcMarker(v))
            v.y *= m.sign;
        else
        {
            const KernelVector p = m.TransformPoint({v.x, v.y, 0});
            v = {p.x, p.y};
        }
        out.AddPoint(v);
    }
}

double PolyLine::GetFingerprint() const
{
    const int n = GetCount();
    if (n < 1) ArrayFailure();
    const int k = PointsCoincide(Vertex(0), Vertex(n - 1)) ? n - 1 : n;
    double a = 0;
    for (int i = 0; i < k; ++i)
    {
        PolyLineVertex const& v = Vertex(i);
        if (IsArcMarker(v))
            a += (RoundToDecimals(v.y * v.y * v.y, 3) + 3.223) * n;
        else
            a += (RoundToDecimals(v.y * v.y * v.y, 3) + RoundToDecimals(v.x * v.x * v.x, 3)) * n;
    }
    ForEachSegment(
        [&](int kind, PolyLineLine const& line, PolyLineArc const& arc, int)
        {
            if (kind == 1)
                a += RoundToDecimals(Distance2d(line.start, line.end), 3);
            else if (kind == 2)
            {
                KernelPoint s, e;
                arc.GetStartPoint(s);
                arc.GetEndPoint(e);
                a += RoundToDecimals(Distance2d(s, e), 3);
            }
        });
    return a;
}

} // namespace s3kernel
