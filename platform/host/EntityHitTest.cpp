#include "host/EntityHitTest.h"
#include "host/AcDbEntity.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
struct SXY
{
    double x, y;
};

using Chain = std::vector<SXY>;

SXY XY(const AcGePoint3d& p)
{
    return {p.x, p.y};
}

// Chords of an arc about c from angle a0 through sweep, a short one for each 1/128 turn.
void AddArc(Chain& chain, SXY c, double r, double a0, double sweep)
{
    const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 64))));
    for (int i = 0; i <= n; ++i)
    {
        const double a = a0 + sweep * i / n;
        chain.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// The circle through s, m and e; false when the three points are in one line.
bool ThreePointCircle(SXY s, SXY m, SXY e, SXY& c, double& r)
{
    const double d = 2 * (s.x * (m.y - e.y) + m.x * (e.y - s.y) + e.x * (s.y - m.y));
    if (std::fabs(d) < 1e-12) return false;
    const double ss = s.x * s.x + s.y * s.y, mm = m.x * m.x + m.y * m.y, ee = e.x * e.x + e.y * e.y;
    c = {(ss * (m.y - e.y) + mm * (e.y - s.y) + ee * (s.y - m.y)) / d,
         (ss * (e.x - m.x) + mm * (s.x - e.x) + ee * (m.x - s.x)) / d};
    r = std::hypot(s.x - c.x, s.y - c.y);
    return true;
}

// The arc from s through m to e about c: its start angle and sweep (negative clockwise); false
// when the three points are in one line.
bool ThreePointSweep(SXY s, SXY m, SXY e, SXY& c, double& r, double& a0, double& sweep)
{
    if (!ThreePointCircle(s, m, e, c, r)) return false;
    const double twoPi = 2 * std::numbers::pi;
    const auto angle = [&](SXY p) { return std::atan2(p.y - c.y, p.x - c.x); };
    const auto ccw = [&](double from, double to)
    { return std::fmod(std::fmod(to - from, twoPi) + twoPi, twoPi); };
    a0 = angle(s);
    sweep = ccw(a0, angle(e));
    // Counter-clockwise unless the middle point lies the other way round.
    if (ccw(a0, angle(m)) > sweep) sweep -= twoPi;
    return true;
}

// The arc from s through m to e; a line when the three points are in one line.
Chain ThreePointArc(SXY s, SXY m, SXY e)
{
    SXY c;
    double r, a0, sweep;
    if (!ThreePointSweep(s, m, e, c, r, a0, sweep)) return {s, m, e};
    Chain chain;
    AddArc(chain, c, r, a0, sweep);
    return chain;
}

// Lightweight polyline vertices with bulges: straight and arc segments.
Chain Pline(const std::vector<AcGePoint3d>& points, const std::vector<double>& bulges)
{
    Chain chain;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const SXY p0 = XY(points[i]);
        const double b = i < bulges.size() ? bulges[i] : 0.0;
        if (i + 1 == points.size() || b == 0.0)
        {
            chain.push_back(p0);
            continue;
        }
        const SXY p1 = XY(points[i + 1]);
        const double dx = p1.x - p0.x, dy = p1.y - p0.y, chord = std::hypot(dx, dy);
        if (chord == 0.0) continue;
        // The centre lies on the left of the chord for a counter-clockwise arc.
        const double h = chord / 2 * (1 - b * b) / (2 * b);
        const SXY c{(p0.x + p1.x) / 2 - dy / chord * h, (p0.y + p1.y) / 2 + dx / chord * h};
        const double r = std::hypot(p0.x - c.x, p0.y - c.y);
        AddArc(chain, c, r, std::atan2(p0.y - c.y, p0.x - c.x), 4 * std::atan(b));
        chain.pop_back(); // the next vertex follows
    }
    return chain;
}

// What the entity draws, as chains of points in the plan view; markers (when given) gets the
// selection marker of each chain.
std::vector<Chain> Drawing(AcDbEntity& entity, std::vector<Adesk::LongPtr>* markers = nullptr)
{
    AcGiWorldDraw wd;
    entity.worldDraw(&wd);
    const auto* polyline = dynamic_cast<const AcDbPolyline*>(&entity);
    const bool closed = polyline && polyline->isClosed();
    std::vector<Chain> chains;
    for (const auto& p : wd.geometry().primitives())
    {
        switch (p.kind)
        {
        case AcGiWorldGeometry::Primitive::kPolyline:
        case AcGiWorldGeometry::Primitive::kPolygon:
        {
            Chain chain;
            for (const AcGePoint3d& q : p.points)
                chain.push_back(XY(q));
            // A polygon's outline runs back to its first point.
            if (p.kind == AcGiWorldGeometry::Primitive::kPolygon && !chain.empty())
                chain.push_back(chain.front());
            chains.push_back(chain);
            break;
        }
        case AcGiWorldGeometry::Primitive::kCircularArc:
            if (p.points.size() == 3)
                chains.push_back(ThreePointArc(XY(p.points[0]), XY(p.points[1]), XY(p.points[2])));
            break;
        case AcGiWorldGeometry::Primitive::kCircle:
        {
            Chain chain;
            if (!p.points.empty()) AddArc(chain, XY(p.points[0]), p.radius, 0.0, 2 * std::numbers::pi);
            chains.push_back(chain);
            break;
        }
        case AcGiWorldGeometry::Primitive::kPline:
        {
            // A closed polyline runs back to its first vertex.
            std::vector<AcGePoint3d> points = p.points;
            if (closed && points.size() > 1) points.push_back(points.front());
            chains.push_back(Pline(points, p.bulges));
            break;
        }
        case AcGiWorldGeometry::Primitive::kText:
            // Text is not picked.
            break;
        }
        if (markers) markers->resize(chains.size(), p.selectionMarker);
    }
    return chains;
}

double Distance(SXY p, SXY a, SXY b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Cross(SXY o, SXY a, SXY b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Segments ab and cd meet (touching counts).
bool Meet(SXY a, SXY b, SXY c, SXY d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    constexpr double eps = 1e-9;
    return Distance(a, c, d) < eps || Distance(b, c, d) < eps || Distance(c, a, b) < eps ||
           Distance(d, a, b) < eps;
}
} // namespace

namespace host
{
bool TouchesAperture(AcDbEntity& entity, const AcGePoint3d& point, double radius)
{
    const SXY p = XY(point);
    for (const Chain& chain : Drawing(entity))
        for (size_t i = 0; i < chain.size(); ++i)
            if (Distance(p, chain[i], chain[i + 1 < chain.size() ? i + 1 : i]) <= radius) return true;
    return false;
}

Adesk::LongPtr MarkerAt(AcDbEntity& entity, const AcGePoint3d& point, double radius)
{
    const SXY p = XY(point);
    std::vector<Adesk::LongPtr> markers;
    const std::vector<Chain> chains = Drawing(entity, &markers);
    Adesk::LongPtr marker = 0;
    double nearest = radius;
    for (size_t k = 0; k < chains.size(); ++k)
    {
        const Chain& chain = chains[k];
        for (size_t i = 0; i < chain.size(); ++i)
        {
            const double d = Distance(p, chain[i], chain[i + 1 < chain.size() ? i + 1 : i]);
            if (d <= nearest)
            {
                nearest = d;
                marker = markers[k];
            }
        }
    }
    return marker;
}

bool PlanBox(AcDbEntity& entity, double box[4])
{
    bool any = false;
    for (const Chain& chain : Drawing(entity))
        for (const SXY& p : chain)
        {
            if (!any) box[0] = box[2] = p.x, box[1] = box[3] = p.y;
            box[0] = std::min(box[0], p.x);
            box[1] = std::min(box[1], p.y);
            box[2] = std::max(box[2], p.x);
            box[3] = std::max(box[3], p.y);
            any = true;
        }
    return any;
}

bool PlanBound(AcDbEntity& entity, double box[4])
{
    AcGiWorldDraw wd;
    return PlanBound(entity, box, wd);
}

bool PlanBound(AcDbEntity& entity, double box[4], AcGiWorldDraw& wd)
{
    wd.clear();
    entity.worldDraw(&wd);
    const auto* polyline = dynamic_cast<const AcDbPolyline*>(&entity);
    const bool closed = polyline && polyline->isClosed();
    bool any = false;
    const auto add = [&](double x0, double y0, double x1, double y1)
    {
        if (!any) box[0] = x0, box[1] = y0, box[2] = x1, box[3] = y1;
        box[0] = std::min(box[0], x0);
        box[1] = std::min(box[1], y0);
        box[2] = std::max(box[2], x1);
        box[3] = std::max(box[3], y1);
        any = true;
    };
    const auto point = [&](const AcGePoint3d& p) { add(p.x, p.y, p.x, p.y); };
    // A circle's box holds every chord point of the circle.
    const auto circle = [&](SXY c, double r) { add(c.x - r, c.y - r, c.x + r, c.y + r); };
    for (const auto& p : wd.geometry().primitives())
        switch (p.kind)
        {
        case AcGiWorldGeometry::Primitive::kPolyline:
        case AcGiWorldGeometry::Primitive::kPolygon:
            for (const AcGePoint3d& q : p.points)
                point(q);
            break;
        case AcGiWorldGeometry::Primitive::kCircularArc:
            if (p.points.size() == 3)
            {
                SXY c;
                double r, a0, sweep;
                for (const AcGePoint3d& q : p.points)
                    point(q);
                if (ThreePointSweep(XY(p.points[0]), XY(p.points[1]), XY(p.points[2]), c, r, a0, sweep))
                {
                    // The circle's extremes the arc passes; a margin for the chords' rounding.
                    const double from = sweep >= 0 ? a0 : a0 + sweep, twoPi = 2 * std::numbers::pi;
                    for (int k = 0; k < 4; ++k)
                        if (std::fmod(std::fmod(k * std::numbers::pi / 2 - from, twoPi) + twoPi, twoPi) <=
                            std::fabs(sweep))
                        {
                            const double x = k == 0 ? r : k == 2 ? -r : 0, y = k == 1 ? r : k == 3 ? -r : 0;
                            add(c.x + x, c.y + y, c.x + x, c.y + y);
                        }
                    const double margin = 1e-9 * (r + std::fabs(c.x) + std::fabs(c.y));
                    add(box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin);
                }
            }
            break;
        case AcGiWorldGeometry::Primitive::kCircle:
            if (!p.points.empty()) circle(XY(p.points[0]), p.radius);
            break;
        case AcGiWorldGeometry::Primitive::kPline:
        {
            std::vector<AcGePoint3d> points = p.points;
            if (closed && points.size() > 1) points.push_back(points.front());
            for (const SXY& q : Pline(points, p.bulges))
                add(q.x, q.y, q.x, q.y);
            break;
        }
        case AcGiWorldGeometry::Primitive::kText:
            break;
        }
    return any;
}

bool CrossesFence(AcDbEntity& entity, const std::vector<AcGePoint3d>& fence)
{
    for (const Chain& chain : Drawing(entity))
        for (size_t i = 0; i < chain.size(); ++i)
            for (size_t j = 0; j + 1 < fence.size(); ++j)
                if (Meet(chain[i], chain[i + 1 < chain.size() ? i + 1 : i], XY(fence[j]), XY(fence[j + 1])))
                    return true;
    return false;
}
} // namespace host
