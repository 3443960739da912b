/*
 * Turns drawn primitives into chains of points and settles their colour. A polyline's bulges are
 * first turned into three-point arcs, so they share the circle fitting and step count of
 * ArcPoints. ForEachPrimitive supplies the primitives by having a block's entities draw themselves
 * one at a time.
 */
#include "host/AcGiPaths.h"
#include "host/AcDbEntity.h"
#include "host/DbSymbolTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A zero vector comes back unchanged, which avoids a division by zero.
AcGeVector3d Unit(AcGeVector3d v)
{
    const double len = v.length();
    return len > 0 ? AcGeVector3d(v.x / len, v.y / len, v.z / len) : v;
}
} // namespace

std::vector<AcGePoint3d> host::ArcPoints(const AcGePoint3d& start, const AcGePoint3d& mid,
                                         const AcGePoint3d& end, int circleSegments)
{
    const AcGeVector3d a = mid - start, b = end - start;
    const AcGeVector3d n = a.crossProduct(b);
    const double n2 = n.dotProduct(n);
    if (n2 < 1e-24) return {start, end};
    // The centre of the circle through the three points, relative to start. For (0,0), (1,1),
    // (2,0) the normal is (0,0,-2), the offset (1,0,0) and the radius 1.
    const AcGeVector3d offset =
        (b.crossProduct(n) * a.dotProduct(a) + n.crossProduct(a) * b.dotProduct(b)) * (1.0 / (2.0 * n2));
    const AcGePoint3d centre = start + offset;
    const double r = offset.length();
    // u points to start and w follows the turn from start over mid to end, so angles grow from 0
    // at start. The half circle above sweeps pi and gets 36 steps when a full circle has 72.
    const AcGeVector3d u = Unit(start - centre), w = Unit(n).crossProduct(u);
    auto angle = [&](const AcGePoint3d& p)
    {
        const double t = std::atan2((p - centre).dotProduct(w), (p - centre).dotProduct(u));
        return t < 0 ? t + 2 * std::numbers::pi : t;
    };
    const double sweep = angle(end);
    // At most circleSegments; a sweep that is not a number (points too far apart) gives 2.
    const double want = std::ceil(sweep / (2 * std::numbers::pi) * circleSegments);
    const int steps = want > 2 ? (int)want : 2;
    std::vector<AcGePoint3d> points;
    for (int i = 0; i <= steps; ++i)
    {
        const double t = sweep * i / steps;
        points.push_back(centre + u * (r * std::cos(t)) + w * (r * std::sin(t)));
    }
    return points;
}

std::vector<AcGePoint3d> host::CirclePoints(const AcGePoint3d& centre, double radius, AcGeVector3d normal,
                                            int circleSegments)
{
    normal = Unit(normal);
    AcGeVector3d u = normal.crossProduct(AcGeVector3d(1, 0, 0));
    // A normal along the x axis makes the first product vanish, so the y axis is used instead.
    if (u.length() < 1e-6) u = normal.crossProduct(AcGeVector3d(0, 1, 0));
    u = Unit(u);
    const AcGeVector3d w = normal.crossProduct(u);
    std::vector<AcGePoint3d> points;
    // The <= repeats the first point, up to rounding, which closes the chain: 73 points for 72
    // segments.
    for (int i = 0; i <= circleSegments; ++i)
    {
        const double t = 2 * std::numbers::pi * i / circleSegments;
        points.push_back(centre + u * (radius * std::cos(t)) + w * (radius * std::sin(t)));
    }
    return points;
}

// A lightweight polyline: a bulge b of a vertex bends the segment after it into an arc whose
// middle lies b half-chords off the chord, to the right for a positive bulge.
std::vector<AcGePoint3d> host::PlinePoints(const AcGiWorldGeometry::Primitive& p, int circleSegments)
{
    std::vector<AcGePoint3d> points;
    const size_t n = p.points.size();
    const size_t segments = p.closed && n > 1 ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < n; ++i)
    {
        if (i < segments && i < p.bulges.size() && std::fabs(p.bulges[i]) > 1e-9)
        {
            const AcGePoint3d &a = p.points[i], &b = p.points[(i + 1) % n];
            const AcGeVector3d chord = b - a;
            const AcGeVector3d side = Unit(Unit(p.normal).crossProduct(chord));
            // For bulge 1 on the chord from (0,0) to (2,0) with normal +z, mid is (1,-1), which
            // gives a half circle.
            const AcGePoint3d mid = a + chord * 0.5 - side * (p.bulges[i] * chord.length() / 2);
            std::vector<AcGePoint3d> arc = ArcPoints(a, mid, b, circleSegments);
            // The arc's end is left out because the next vertex, or the closing point below, adds
            // it.
            points.insert(points.end(), arc.begin(), arc.end() - 1);
        }
        else
            points.push_back(p.points[i]);
    }
    if (segments == n && n > 1) points.push_back(p.points[0]);
    return points;
}

int host::ResolveColor(int primitive, const AcDbEntity& entity)
{
    int index = primitive != 256 ? primitive : entity.colorIndex();
    if (index == 256)
    {
        // Index 256 on both the primitive and the entity defers to the layer; 7 stays when the
        // layer cannot be opened.
        index = 7;
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) == Acad::eOk)
        {
            index = layer->colorIndex();
            layer->close();
        }
    }
    if (index <= 0 || index > 255) index = 7;
    return index;
}

void host::ForEachPrimitive(
    AcDbBlockTableRecord* block,
    const std::function<void(const AcDbEntity&, const AcGiWorldGeometry::Primitive&)>& visit)
{
    AcDbBlockTableRecordIterator* it = nullptr;
    if (!block || block->newIterator(it) != Acad::eOk) return;
    for (it->start(); !it->done(); it->step())
    {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        // A new drawing context per entity keeps their primitives apart. It ends with this pass,
        // so the visitor must not keep references to what it is given.
        AcGiWorldDraw wd;
        entity->worldDraw(&wd);
        for (const AcGiWorldGeometry::Primitive& p : wd.geometry().primitives())
            visit(*entity, p);
        entity->close();
    }
    delete it;
}
