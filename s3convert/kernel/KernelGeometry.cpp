#include "s3convert/kernel/KernelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace s3kernel
{
namespace
{
double gTol = 1e-4;
double gTol2 = 1e-8;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

KernelPoint PointAt(KernelCircle const& c, double angle)
{
    return {c.centre.x + c.radius * std::cos(angle), c.centre.y + c.radius * std::sin(angle)};
}

KernelPoint Midpoint(KernelPoint const& p, KernelPoint const& q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

bool ScaledLinesEqual(KernelLine const& l1, double s1, KernelLine const& l2, double s2)
{
    return NearlyEqual(s1 * l1.a, s2 * l2.a) && NearlyEqual(s1 * l1.b, s2 * l2.b) &&
           NearlyEqual(s1 * l1.c, s2 * l2.c);
}

// The candidates p1, p2 of a circle routine that pass keep, moved to the front.
template <class Keep> int KeepCandidates(int k, KernelPoint& p1, KernelPoint& p2, Keep keep)
{
    const bool first = k >= 1 && keep(p1);
    const bool second = k >= 2 && keep(p2);
    if (!first && second) p1 = p2;
    return (first ? 1 : 0) + (second ? 1 : 0);
}
} // namespace

double KernelTolerance()
{
    return gTol;
}

double KernelTolerance2()
{
    return gTol2;
}

void SetKernelTolerance(double t)
{
    gTol = t;
    gTol2 = t * t;
}

int NearlyEqual(double a, double b)
{
    return b - gTol < a && a < b + gTol ? 1 : 0;
}

int PointsCoincide(KernelPoint const& p, KernelPoint const& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    return dx * dx + dy * dy < gTol ? 1 : 0;
}

int PointsDiffer(KernelPoint const& p, KernelPoint const& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    return dx * dx + dy * dy > gTol ? 1 : 0;
}

double Distance2d(KernelPoint const& p, KernelPoint const& q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

int AngleOfVector(KernelPoint const& p, KernelPoint const& q, double& angle)
{
    if (PointsCoincide(p, q))
    {
        angle = 0;
        return 0;
    }
    angle = std::atan2(q.y - p.y, q.x - p.x);
    if (angle < 0) angle += kTwoPi;
    return 1;
}

double VectorLength(KernelVector const& v)
{
    auto part = [](double c) { return std::fabs(c) < gTol ? 0.0 : c; };
    const double x = part(v.x), y = part(v.y), z = part(v.z);
    return std::sqrt(x * x + y * y + z * z);
}

void NormalizeVector(KernelVector& v, KernelVector& out)
{
    const double length = VectorLength(v);
    if (length >= gTol)
    {
        v.x /= length;
        v.y /= length;
        v.z /= length;
    }
    out = v;
}

int PointInBox(KernelPoint const& p, KernelBox2d const& box)
{
    return std::min(box.x1, box.x2) - gTol <= p.x && p.x <= std::max(box.x1, box.x2) + gTol &&
                   std::min(box.y1, box.y2) - gTol <= p.y && p.y <= std::max(box.y1, box.y2) + gTol
               ? 1
               : 0;
}

void BoxAddPoint(KernelBox2d& box, KernelPoint const& p)
{
    box.x1 = std::min(box.x1, p.x);
    box.x2 = std::max(box.x2, p.x);
    box.y1 = std::min(box.y1, p.y);
    box.y2 = std::max(box.y2, p.y);
}

void BoxAddSegment(KernelBox2d& box, PolyLineLine const& s)
{
    BoxAddPoint(box, s.start);
    BoxAddPoint(box, s.end);
}

void Box3dAddPoint(KernelBox3d& box, KernelVector const& p)
{
    box.minX = std::min(box.minX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.minZ = std::min(box.minZ, p.z);
    box.maxX = std::max(box.maxX, p.x);
    box.maxY = std::max(box.maxY, p.y);
    box.maxZ = std::max(box.maxZ, p.z);
}

int SegmentEndAt(PolyLineLine const& s, KernelPoint const& p)
{
    if (PointsCoincide(p, s.start)) return 1;
    if (PointsCoincide(p, s.end)) return 2;
    return 0;
}

KernelLine LineThroughPoints(KernelPoint const& p, KernelPoint const& q)
{
    if (PointsCoincide(p, q)) return {0, 1, -p.y};
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (std::fabs(dx) > std::fabs(dy)) return {-dy / dx, 1, (dy / dx) * p.x - p.y};
    return {1, -dx / dy, (dx / dy) * p.y - p.x};
}

KernelLine LineThroughPointAtAngle(double angle, KernelPoint const& p)
{
    const double k = std::trunc(std::fabs(angle) / kTwoPi);
    double a = (std::fabs(angle) - std::fabs(k * kTwoPi)) * (angle >= 0 ? 1 : -1);
    if (a < 0) a += kTwoPi;
    if (NearlyEqual(a, kPi / 2) || NearlyEqual(a, 3 * kPi / 2)) return {1, 0, -p.x};
    if (NearlyEqual(a, 0) || NearlyEqual(a, kPi) || NearlyEqual(a, kTwoPi)) a = 0;
    const double t = std::tan(a);
    // An exact 0 for a horizontal line, never -0.
    return {t == 0 ? 0.0 : -t, 1, t * p.x - p.y};
}

KernelLine LineOfSegment(PolyLineLine const& s)
{
    return LineThroughPoints(s.start, s.end);
}

KernelLine PerpendicularThroughPoint(KernelLine const& l, KernelPoint const& p)
{
    if (l.b == 0) return {0, l.a, -l.a * p.y};
    return {l.b, -l.a, -(l.b * p.x - l.a * p.y)};
}

int LineXAtY(KernelLine const& l, double y, double& x)
{
    if (l.a == 0) return 0;
    x = (-l.c - y * l.b) / l.a;
    return 1;
}

int LineYAtX(KernelLine const& l, double x, double& y)
{
    if (l.b == 0) return 0;
    y = (-l.c - x * l.a) / l.b;
    return 1;
}

int LinesCoincide(KernelLine const& l1, KernelLine const& l2)
{
    const double p = l1.a * l2.a, q = l1.b * l2.b;
    bool same;
    if (p == 0 && q == 0)
        same = false;
    else if (p == 0)
        same = ScaledLinesEqual(l1, l2.b, l2, l1.b);
    else if (q == 0 || q > p)
        same = ScaledLinesEqual(l1, l2.a, l2, l1.a);
    else
        same = ScaledLinesEqual(l1, l2.b, l2, l1.b);
    return same ? 1 : 0;
}

int IntersectLines(KernelLine const& l1, KernelLine const& l2, KernelPoint& p)
{
    KernelVector u1{-l1.b, l1.a, 0}, u2{-l2.b, l2.a, 0}, n1, n2;
    NormalizeVector(u1, n1);
    NormalizeVector(u2, n2);
    if (VectorLength({n1.x - n2.x, n1.y - n2.y, 0}) < gTol2 ||
        VectorLength({n1.x + n2.x, n1.y + n2.y, 0}) < gTol2)
        return 0;
    const double a1 = l1.a, b1 = l1.b, c1 = l1.c, a2 = l2.a, b2 = l2.b, c2 = l2.c;
    if ((a1 == 0 && a2 == 0) || (b1 == 0 && b2 == 0)) return 0;
    if (a1 == 0 && b2 == 0)
        p = {-c2, -c1};
    else if (b1 == 0 && a2 == 0)
        p = {-c1, -c2};
    else if (a1 == 0)
    {
        const double y = -c1 / b1;
        p = {b2 != 0 ? (-c2 - y * b2) / a2 : -c2 / a2, y};
    }
    else if (b1 == 0)
    {
        const double x = -c1 / a1;
        p = {x, a2 != 0 ? (-c2 - x * a2) / b2 : -c2 / b2};
    }
    else if (a2 == 0)
    {
        const double y = -c2 / b2;
        p = {(-c1 - y * b1) / a1, y};
    }
    else if (b2 == 0)
    {
        const double x = -c2 / a2;
        p = {x, (-c1 - x * a1) / b1};
    }
    else
    {
        if (std::fabs(a2 / a1 - b2 / b1) < gTol2) return 0;
        const double x = (b2 * c1 - b1 * c2) / (a2 * b1 - a1 * b2);
        const KernelLine& l = std::fabs(b1) > std::fabs(b2) ? l1 : l2;
        p = {x, (-l.c - x * l.a) / l.b};
    }
    return 1;
}

int IntersectLineSegment(KernelLine const& l, PolyLineLine const& s, KernelPoint& p)
{
    return IntersectLines(l, LineOfSegment(s), p) && PointOnSegment(p, s) ? 1 : 0;
}

int PointOnSegment(KernelPoint const& p, PolyLineLine const& s)
{
    if (PointsCoincide(p, s.start) || PointsCoincide(p, s.end)) return 1;
    if (p.x < std::min(s.start.x, s.end.x) - gTol || p.x > std::max(s.start.x, s.end.x) + gTol ||
        p.y < std::min(s.start.y, s.end.y) - gTol || p.y > std::max(s.start.y, s.end.y) + gTol)
        return 0;
    const KernelLine line = LineOfSegment(s);
    KernelPoint f;
    IntersectLines(line, PerpendicularThroughPoint(line, p), f);
    if (PointsDiffer(f, p)) return 0;
    return (s.end.x - f.x) * (s.start.x - f.x) + (s.end.y - f.y) * (s.start.y - f.y) <= 0 ? 1 : 0;
}

int IntersectSegments(PolyLineLine const& s1, PolyLineLine const& s2, KernelPoint& p)
{
    if (std::max(s1.start.x, s1.end.x) < std::min(s2.start.x, s2.end.x) - gTol ||
        std::min(s1.start.x, s1.end.x) > std::max(s2.start.x, s2.end.x) + gTol ||
        std::max(s1.start.y, s1.end.y) < std::min(s2.start.y, s2.end.y) - gTol ||
        std::min(s1.start.y, s1.end.y) > std::max(s2.start.y, s2.end.y) + gTol)
        return 0;
    if (!IntersectLines(LineOfSegment(s1), LineOfSegment(s2), p)) return 0;
    return PointOnSegment(p, s1) && PointOnSegment(p, s2) ? 1 : 0;
}

void CircleThroughThreePoints(KernelPoint const& p, KernelPoint const& q1, KernelPoint const& q2,
                              KernelCircle& circle, int& error)
{
    const KernelLine b1 = PerpendicularThroughPoint(LineThroughPoints(p, q1), Midpoint(p, q1));
    const KernelLine b2 = PerpendicularThroughPoint(LineThroughPoints(p, q2), Midpoint(p, q2));
    KernelPoint centre;
    if (!IntersectLines(b1, b2, centre))
    {
        circle.centre = {0, 0};
        error = 1;
        return;
    }
    circle.centre = centre;
    circle.radius = Distance2d(centre, p);
    error = 0;
}

int PointOnCircle(KernelPoint const& p, KernelCircle const& circle)
{
    return NearlyEqual(Distance2d(p, circle.centre), circle.radius);
}

int IntersectLineCircle(KernelLine const& l, KernelCircle const& circle, KernelPoint& p1, KernelPoint& p2)
{
    const KernelLine n = PerpendicularThroughPoint(l, circle.centre);
    KernelPoint f;
    IntersectLines(l, n, f);
    const double d = Distance2d(f, circle.centre);
    if (NearlyEqual(d, circle.radius))
    {
        p1 = f;
        return 1;
    }
    if (!(d < circle.radius)) return 0;
    const double h = std::sqrt(circle.radius * circle.radius - d * d);
    const double length = std::sqrt(n.a * n.a + n.b * n.b);
    const double ux = n.a / length, uy = n.b / length;
    p1 = {f.x + h * ux, f.y + h * uy};
    p2 = {f.x - h * ux, f.y - h * uy};
    return 2;
}

int IntersectCircles(KernelCircle const& c1, KernelCircle const& c2, KernelPoint& p1, KernelPoint& p2)
{
    double phi;
    if (!AngleOfVector(c1.centre, c2.centre, phi)) return 0;
    const double b = Distance2d(c1.centre, c2.centre), r1 = c1.radius, r2 = c2.radius;
    if (NearlyEqual(b, r1 + r2) || NearlyEqual(r1, b + r2) || NearlyEqual(r2, b + r1))
    {
        const double at =
            NearlyEqual(r2, b + r1) && !NearlyEqual(b, r1 + r2) && !NearlyEqual(r1, b + r2) ? phi + kPi : phi;
        p1 = PointAt(c1, at);
        return 1;
    }
    if (!(b < r1 + r2 && r2 < r1 + b && r1 < r2 + b)) return 0;
    const double alpha = std::acos((r1 * r1 + b * b - r2 * r2) / (2 * r1 * b));
    p1 = PointAt(c1, phi + alpha);
    p2 = PointAt(c1, phi - alpha);
    return 2;
}

void ArcFromCircle(KernelCircle const& circle, KernelPoint const& p, KernelPoint const& q, int direction,
                   PolyLineArc& arc, int& error)
{
    static_cast<KernelCircle&>(arc) = circle;
    arc.direction = direction;
    if (!PointOnCircle(p, circle) || !PointOnCircle(q, circle) || PointsCoincide(p, q))
    {
        error = 1;
        return;
    }
    AngleOfVector(circle.centre, p, arc.start);
    AngleOfVector(circle.centre, q, arc.end);
    if (arc.end < arc.start && direction == 0)
        arc.end += kTwoPi;
    else if (arc.end > arc.start && direction == 1)
        arc.start += kTwoPi;
    error = 0;
}

void ArcThroughThreePoints(KernelPoint const& p, KernelPoint const& q, KernelPoint const& t, PolyLineArc& arc,
                           int& error)
{
    KernelCircle circle;
    int circleError = 0;
    CircleThroughThreePoints(p, q, t, circle, circleError);
    if (circleError)
    {
        error = 1;
        return;
    }
    double start, end, tau;
    AngleOfVector(circle.centre, p, start);
    AngleOfVector(circle.centre, q, end);
    if (gTol / circle.radius > std::fabs(end - start))
    {
        error = 1;
        return;
    }
    AngleOfVector(circle.centre, t, tau);
    int direction;
    if (start < end)
        direction = start < tau && tau < end ? 0 : 1;
    else
        direction = end < tau && tau < start ? 1 : 0;
    if (start > end && direction == 0) end += kTwoPi;
    if (start < end && direction == 1) start += kTwoPi;
    static_cast<KernelCircle&>(arc) = circle;
    arc.start = start;
    arc.end = end;
    arc.direction = direction;
    error = 0;
}

void ArcFromBulge(KernelPoint const& p, KernelPoint const& q, double bulge, PolyLineArc& arc, int& error)
{
    const double length = Distance2d(p, q);
    if (NearlyEqual(length, 0) || bulge == 0)
    {
        error = 1;
        return;
    }
    double theta;
    AngleOfVector(p, q, theta);
    const KernelPoint mid = Midpoint(p, q);
    const double lift = length * bulge / 2;
    ArcThroughThreePoints(p, q, {mid.x - std::sin(theta) * lift, mid.y + std::cos(theta) * lift}, arc, error);
}

void PolyLineArc::GetStartPoint(KernelPoint& p) const
{
    p = PointAt(*this, start);
}

void PolyLineArc::GetEndPoint(KernelPoint& p) const
{
    p = PointAt(*this, end);
}

void PolyLineArc::GetMidPoint(KernelPoint& p) const
{
    p = PointAt(*this, (start + end) / 2);
}

double PolyLineArc::GetBulge() const
{
    return std::tan((start - end) / 4);
}

int PolyLineArc::GetEndsAndBulge(KernelPoint& p, KernelPoint& q, double& bulge) const
{
    GetStartPoint(p);
    GetEndPoint(q);
    bulge = -std::tan((end - start) / 4);
    return 1;
}

int PolyLineArc::IsEndPoint(KernelPoint const& p) const
{
    KernelPoint s, e;
    GetStartPoint(s);
    GetEndPoint(e);
    return PointsCoincide(p, s) || PointsCoincide(p, e) ? 1 : 0;
}

int PointOnArc(KernelPoint const& p, PolyLineArc const& arc)
{
    const double d = Distance2d(p, arc.centre);
    if (NearlyEqual(d, 0)) return 0;
    if (d < arc.radius - gTol || d > arc.radius + gTol) return 0;
    double theta;
    if (!AngleOfVector(arc.centre, p, theta)) theta = 0;
    const double delta = gTol / arc.radius;
    const double low = arc.direction == 1 ? arc.end - delta : arc.start - delta;
    const double high = arc.direction == 1 ? arc.start + delta : arc.end + delta;
    for (double a : {theta, theta + kTwoPi, theta - kTwoPi})
        if (low < a && a < high) return 1;
    return 0;
}

int PolyLineArc::LocatePoint(KernelPoint const& p) const
{
    if (!(Distance2d(p, centre) < radius + gTol)) return 0;
    PolyLineLine chord;
    GetStartPoint(chord.start);
    GetEndPoint(chord.end);
    if (PointOnSegment(p, chord)) return 1;
    KernelPoint mid, crossing;
    GetMidPoint(mid);
    return IntersectSegments({p, mid}, chord, crossing) ? 0 : 2;
}

int PolyLineArc::Split(KernelPoint const& p, PolyLineArc& first, PolyLineArc& second) const
{
    double theta;
    if (!PointOnArc(p, *this) || !AngleOfVector(centre, p, theta) || IsEndPoint(p)) return 0;
    const double low = std::min(start, end), high = std::max(start, end);
    double t;
    if (low < theta && theta < high)
        t = theta;
    else if (low < theta + kTwoPi && theta + kTwoPi < high)
        t = theta + kTwoPi;
    else
        return 0;
    first = *this;
    second = *this;
    first.end = t;
    second.start = t;
    return 1;
}

void PolyLineArc::GetBoundingBox(KernelBox2d& box) const
{
    KernelPoint s, e;
    GetStartPoint(s);
    GetEndPoint(e);
    box = {s.x, s.y, s.x, s.y};
    BoxAddPoint(box, e);
    const KernelPoint extremes[] = {{centre.x + radius, centre.y},
                                    {centre.x - radius, centre.y},
                                    {centre.x, centre.y + radius},
                                    {centre.x, centre.y - radius}};
    for (KernelPoint const& x : extremes)
        if (PointsDiffer(x, s) && PointsDiffer(x, e) && PointOnArc(x, *this)) BoxAddPoint(box, x);
}

int IntersectLineArc(KernelLine const& l, PolyLineArc const& arc, KernelPoint& p1, KernelPoint& p2)
{
    const int k = IntersectLineCircle(l, arc, p1, p2);
    return KeepCandidates(k, p1, p2, [&](KernelPoint const& p) { return PointOnArc(p, arc) != 0; });
}

int IntersectSegmentArc(PolyLineArc const& arc, PolyLineLine const& s, KernelPoint& p1, KernelPoint& p2)
{
    const int k = IntersectLineCircle(LineOfSegment(s), arc, p1, p2);
    return KeepCandidates(k, p1, p2,
                          [&](KernelPoint const& p) { return PointOnSegment(p, s) && PointOnArc(p, arc); });
}

int PolyLineArc::IntersectArc(PolyLineArc const& other, KernelPoint& p1, KernelPoint& p2) const
{
    const int k = IntersectCircles(*this, other, p1, p2);
    return KeepCandidates(k, p1, p2,
                          [&](KernelPoint const& p) { return PointOnArc(p, *this) && PointOnArc(p, other); });
}

void PlaneInitXY(KernelPlane& plane)
{
    plane = {0, 0, 1, 0};
}

void PlaneCopy(KernelPlane& plane, KernelPlane const& from)
{
    plane = from;
}

void KernelPlane::PlaneNormalize()
{
    if (d > 0)
    {
        a = -a;
        b = -b;
        c = -c;
        d = -d;
    }
    const double length = VectorLength({a, b, c});
    a /= length;
    b /= length;
    c /= length;
    d /= length;
}

int PlanesEqual(KernelPlane const& p1, KernelPlane const& p2)
{
    KernelPlane n1 = p1, n2 = p2;
    n1.PlaneNormalize();
    n2.PlaneNormalize();
    return std::fabs(n1.a - n2.a) < gTol && std::fabs(n1.b - n2.b) < gTol && std::fabs(n1.c - n2.c) < gTol &&
                   std::fabs(n1.d - n2.d) < gTol
               ? 1
               : 0;
}

void KernelMatrix::SetScaledIdentity(double s)
{
    for (int i = 0; i < 16; ++i)
        m[i] = i % 5 == 0 ? s : 0;
    sign = 1;
}

void KernelMatrix::Copy(KernelMatrix const& from)
{
    *this = from;
}

void KernelMatrix::SetVerticalProjection(KernelPlane const& to, KernelPlane const& from)
{
    SetScaledIdentity(1);
    if (PlanesEqual(from, to)) return;
    // A vertical plane has no point above each (x, y): the identity stands for the projection.
    if (std::fabs(from.c) < gTol || std::fabs(to.c) < gTol) return;
    m[2] = from.a / from.c - to.a / to.c;
    m[6] = from.b / from.c - to.b / to.c;
    m[14] = from.d / from.c - to.d / to.c;
}

void KernelMatrix::Translate(KernelVector const& v)
{
    m[12] += v.x;
    m[13] += v.y;
    m[14] += v.z;
}

KernelVector KernelMatrix::TransformPoint(KernelVector const& p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

void MultiplyMatrices(KernelMatrix const& a, KernelMatrix& out, KernelMatrix const& b)
{
    KernelMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.m[4 * i + k] * b.m[4 * k + j];
            r.m[4 * i + j] = s;
        }
    r.sign = 1;
    out = r;
}

double Determinant3(double const m[9])
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

double Cofactor4(KernelMatrix const& m, int group, int position)
{
    double minor[9];
    int n = 0;
    for (int g = 0; g < 4; ++g)
        for (int p = 0; p < 4; ++p)
            if (g != group && p != position) minor[n++] = m.m[4 * g + p];
    const double d = Determinant3(minor);
    return (group + position) % 2 ? -d : d;
}

double Determinant4(KernelMatrix const& m)
{
    double d = 0;
    for (int p = 0; p < 4; ++p)
        d += m.m[p] * Cofactor4(m, 0, p);
    return d;
}

int InvertMatrix(KernelMatrix const& m, KernelMatrix& out)
{
    const double d = Determinant4(m);
    if (!(std::fabs(d) >= gTol)) return 0;
    KernelMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[4 * i + j] = Cofactor4(m, j, i) / d;
    // The inverse of a mirroring mirrors too.
    r.sign = m.sign;
    out = r;
    return 1;
}

void InverseMatrix(KernelMatrix const& m, KernelMatrix& out)
{
    KernelMatrix r;
    r.SetScaledIdentity(0);
    InvertMatrix(m, r);
    out = r;
}

void RotateMatrixAboutZ(KernelMatrix& m, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 0; k < 4; ++k)
    {
        const double x = m.m[4 * k], y = m.m[4 * k + 1];
        m.m[4 * k] = x * c - y * s;
        m.m[4 * k + 1] = y * c + x * s;
    }
}

} // namespace s3kernel
