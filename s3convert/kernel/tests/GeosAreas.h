// The areas an outside geometry library gives for the kernel's outlines and areas, arcs cut into
// fine steps, to compare the overlay and the boolean operation with.
#pragma once

#include "s3convert/kernel/EntPov.h"

#include <geos_c.h>

#include <array>
#include <cmath>
#include <numbers>

namespace s3kernel::test
{
// Arcs cut into steps of a quarter degree: the kernel's own ten-degree steps would leave most of
// a long shallow arc's segment out.
inline PolyLine FineLinearized(PolyLine const& p)
{
    PolyLine flat;
    p.Linearize(flat, std::numbers::pi / 720);
    return flat;
}

inline double FineArea(PolyLine const& p)
{
    const PolyLine flat = FineLinearized(p);
    double s = 0;
    for (int i = 0; i + 1 < flat.GetCount(); ++i)
        s += flat.Vertex(i).x * flat.Vertex(i + 1).y - flat.Vertex(i).y * flat.Vertex(i + 1).x;
    return std::fabs(s / 2);
}

inline double FineArea(ClCppArray<PolyLine> const& list)
{
    double sum = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        sum += FineArea(list[i]);
    return sum;
}

// The areas of a list, less their holes.
inline double FineArea(TOblasti const& list)
{
    double sum = 0;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        EntPov const& a = list.ElementAt(i);
        sum += FineArea(a.Outline());
        sum -= FineArea(a.Holes());
    }
    return sum;
}

struct Geos
{
    GEOSContextHandle_t h = GEOS_init_r();
    Geos() = default;
    Geos(Geos const&) = delete;
    Geos& operator=(Geos const&) = delete;
    ~Geos() { GEOS_finish_r(h); }

    GEOSGeometry* Ring(PolyLine const& outline) const
    {
        const PolyLine p = FineLinearized(outline);
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, (unsigned)p.GetCount(), 2);
        for (int i = 0; i < p.GetCount(); ++i)
        {
            GEOSCoordSeq_setX_r(h, s, (unsigned)i, p.Vertex(i).x);
            GEOSCoordSeq_setY_r(h, s, (unsigned)i, p.Vertex(i).y);
        }
        return GEOSGeom_createLinearRing_r(h, s);
    }

    GEOSGeometry* Polygon(PolyLine const& outline) const
    {
        return GEOSGeom_createPolygon_r(h, Ring(outline), nullptr, 0);
    }

    GEOSGeometry* Polygon(EntPov const& area) const
    {
        std::vector<GEOSGeometry*> holes;
        for (int i = 0; i < area.Holes().GetSize(); ++i)
            holes.push_back(Ring(area.Holes()[i]));
        return GEOSGeom_createPolygon_r(h, Ring(area.Outline()), holes.data(), (unsigned)holes.size());
    }

    // The area of g, which it takes; -1 when the operation failed.
    double Area(GEOSGeometry* g) const
    {
        double a = -1;
        if (g) GEOSArea_r(h, g, &a);
        GEOSGeom_destroy_r(h, g);
        return a;
    }

    // The areas of a less b, b less a, and of both, in the order of the kernel's lists; and of
    // their union. Takes a and b.
    std::array<double, 4> Boolean(GEOSGeometry* a, GEOSGeometry* b) const
    {
        const std::array<double, 4> areas = {Area(GEOSDifference_r(h, a, b)), Area(GEOSDifference_r(h, b, a)),
                                             Area(GEOSIntersection_r(h, a, b)), Area(GEOSUnion_r(h, a, b))};
        GEOSGeom_destroy_r(h, a);
        GEOSGeom_destroy_r(h, b);
        return areas;
    }
};
} // namespace s3kernel::test
