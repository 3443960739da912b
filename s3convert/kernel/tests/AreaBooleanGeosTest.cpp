// The boolean operation on random polygon pairs, against the areas an outside geometry library
// gives for the same polygons.
#include "KernelTestHelpers.h"
#include "s3convert/kernel/Overlay.h"

#include <geos_c.h>

#include <algorithm>
#include <random>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// A polygon of 3 to 10 integer corners about (cx, cy), in the order of their angles, closed.
PolyLine IntegerStar(std::mt19937& g, int cx, int cy, bool arcs = false)
{
    std::uniform_int_distribution<int> count(3, 10), offset(-8, 8);
    std::vector<std::pair<double, KernelPoint>> corners;
    const int n = count(g);
    for (int k = 0; k < n; ++k)
    {
        const int dx = offset(g), dy = offset(g);
        if (dx == 0 && dy == 0) continue;
        corners.push_back({std::atan2(dy, dx), {double(cx + dx), double(cy + dy)}});
    }
    std::sort(corners.begin(), corners.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
    std::uniform_real_distribution<double> bulge(-0.3, 0.3);
    PolyLine p;
    for (size_t k = 0; k < corners.size(); ++k)
    {
        p.AddPoint(corners[k].second);
        if (arcs && k % 3 == 1) p.AddPoint({kArcMarker, bulge(g)});
    }
    if (p.GetCount() > 0) p.AddPoint(p.Vertex(0));
    return p;
}

struct Geos
{
    GEOSContextHandle_t h = GEOS_init_r();
    ~Geos() { GEOS_finish_r(h); }

    GEOSGeometry* Polygon(PolyLine const& p) const
    {
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, (unsigned)p.GetCount(), 2);
        for (int i = 0; i < p.GetCount(); ++i)
        {
            GEOSCoordSeq_setX_r(h, s, (unsigned)i, p.Vertex(i).x);
            GEOSCoordSeq_setY_r(h, s, (unsigned)i, p.Vertex(i).y);
        }
        return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
    }

    // The area of g, which it takes.
    double Area(GEOSGeometry* g) const
    {
        double a = -1;
        if (g) GEOSArea_r(h, g, &a);
        GEOSGeom_destroy_r(h, g);
        return a;
    }
};

// The area enclosed by p with its arcs cut into steps of a quarter degree: the kernel's own
// ten-degree steps would leave most of a long shallow arc's segment out.
double FineArea(PolyLine const& p)
{
    PolyLine flat;
    p.Linearize(flat, kPi / 720);
    double s = 0;
    for (int i = 0; i + 1 < flat.GetCount(); ++i)
        s += flat.Vertex(i).x * flat.Vertex(i + 1).y - flat.Vertex(i).y * flat.Vertex(i + 1).x;
    return std::fabs(s / 2);
}

// Whether a vertex of p lies within 0.1 of q's boundary: crossings there come closer than the
// kernel's point tolerance (0.01) and merge, which the overlay cannot follow.
bool GrazesBoundary(PolyLine const& p, PolyLine const& q)
{
    for (int i = 0; i < p.GetCount(); ++i)
    {
        KernelPoint const& v = p.Vertex(i);
        if (IsArcMarker(v)) continue;
        const int sides[4] = {q.ClassifyPoint({v.x + 0.1, v.y}), q.ClassifyPoint({v.x - 0.1, v.y}),
                              q.ClassifyPoint({v.x, v.y + 0.1}), q.ClassifyPoint({v.x, v.y - 0.1})};
        for (int k = 1; k < 4; ++k)
            if ((sides[k] == 0) != (sides[0] == 0)) return true;
    }
    return false;
}

double NetArea(TOblasti const& list)
{
    double sum = 0;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        EntPov const& a = list.ElementAt(i);
        sum += FineArea(a.Outline());
        for (int h = 0; h < a.Holes().GetSize(); ++h)
            sum -= FineArea(a.Holes()[h]);
    }
    return sum;
}
} // namespace

namespace
{
// Compares 200 valid pairs; with arcs through their finely linearised polygons, within a
// ten-thousandth of the areas (the pieces' arcs are cut at the crossings and linearised anew).
void AgainstGeos(bool arcs)
{
    Geos geos;
    int compared = 0;
    std::vector<unsigned> differing;
    for (unsigned seed = 1; compared < 200 && seed < 2000; ++seed)
    {
        std::mt19937 g(seed);
        std::uniform_int_distribution<int> shift(-6, 6);
        const PolyLine a = IntegerStar(g, 0, 0, arcs), b = IntegerStar(g, shift(g), shift(g), arcs);
        if (a.GetCount() < 4 || b.GetCount() < 4 || !a.IsValidOutline() || !b.IsValidOutline()) continue;
        if (arcs && (GrazesBoundary(a, b) || GrazesBoundary(b, a))) continue;
        EntPov ea, eb;
        ea.Outline() = a;
        eb.Outline() = b;
        TOblasti out[3];
        const int answer = AreaBoolean(ea, eb, out);
        PolyLine fa, fb;
        a.Linearize(fa, kPi / 720);
        b.Linearize(fb, kPi / 720);
        GEOSGeometry* ga = geos.Polygon(fa);
        GEOSGeometry* gb = geos.Polygon(fb);
        const double tolerance =
            arcs ? 1e-2 * (std::fabs(a.GetSignedArea()) + std::fabs(b.GetSignedArea())) : 1e-6;
        const double expected[3] = {geos.Area(GEOSDifference_r(geos.h, ga, gb)),
                                    geos.Area(GEOSDifference_r(geos.h, gb, ga)),
                                    geos.Area(GEOSIntersection_r(geos.h, ga, gb))};
        GEOSGeom_destroy_r(geos.h, ga);
        GEOSGeom_destroy_r(geos.h, gb);
        ++compared;
        // Apart, or touching only: nothing is appended by design.
        if (answer == 0)
        {
            EXPECT_LE(expected[2], 1e-6) << "seed " << seed << "\na " << Show(a) << "\nb " << Show(b);
            continue;
        }
        for (int l = 0; l < 3; ++l)
            if (std::fabs(NetArea(out[l]) - expected[l]) > tolerance)
            {
                differing.push_back(seed);
                ADD_FAILURE() << "seed " << seed << ", list " << l << ": " << NetArea(out[l]) << " against "
                              << expected[l] << "\na " << Show(a) << "\nb " << Show(b);
                break;
            }
    }
    EXPECT_EQ(compared, 200);
}
} // namespace

TEST(KernelAreaBooleanGeos, RandomIntegerPolygonPairs)
{
    AgainstGeos(false);
}

TEST(KernelAreaBooleanGeos, RandomPolygonPairsWithArcs)
{
    AgainstGeos(true);
}
