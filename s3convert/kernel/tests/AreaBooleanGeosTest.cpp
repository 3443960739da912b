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
PolyLine IntegerStar(std::mt19937& g, int cx, int cy)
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
    PolyLine p;
    for (auto const& c : corners)
        p.AddPoint(c.second);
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

double NetArea(TOblasti const& list)
{
    double sum = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        sum += list.ElementAt(i).GetNetArea();
    return sum;
}
} // namespace

TEST(KernelAreaBooleanGeos, RandomIntegerPolygonPairs)
{
    Geos geos;
    int compared = 0;
    std::vector<unsigned> differing;
    for (unsigned seed = 1; compared < 200 && seed < 2000; ++seed)
    {
        std::mt19937 g(seed);
        std::uniform_int_distribution<int> shift(-6, 6);
        const PolyLine a = IntegerStar(g, 0, 0), b = IntegerStar(g, shift(g), shift(g));
        if (a.GetCount() < 4 || b.GetCount() < 4 || !a.IsValidOutline() || !b.IsValidOutline()) continue;
        EntPov ea, eb;
        ea.Outline() = a;
        eb.Outline() = b;
        TOblasti out[3];
        const int answer = AreaBoolean(ea, eb, out);
        GEOSGeometry* ga = geos.Polygon(a);
        GEOSGeometry* gb = geos.Polygon(b);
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
            if (std::fabs(NetArea(out[l]) - expected[l]) > 1e-6)
            {
                differing.push_back(seed);
                ADD_FAILURE() << "seed " << seed << ", list " << l << ": " << NetArea(out[l]) << " against "
                              << expected[l] << "\na " << Show(a) << "\nb " << Show(b);
                break;
            }
    }
    EXPECT_EQ(compared, 200);
}
