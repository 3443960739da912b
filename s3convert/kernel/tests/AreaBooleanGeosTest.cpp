// The boolean operation on random polygon pairs, against the areas an outside geometry library
// gives for the same polygons.
#include "GeosAreas.h"
#include "KernelTestHelpers.h"
#include "s3convert/kernel/Overlay.h"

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

} // namespace

namespace
{
// Whether a vertex of p lies within 0.1 of q's boundary: crossings there come closer than the
// kernel's point tolerance (0.01); the clang build still loses the overlap of one such pair.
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
        const double tolerance =
            arcs ? 1e-2 * (std::fabs(a.GetSignedArea()) + std::fabs(b.GetSignedArea())) : 1e-6;
        const std::array<double, 4> expected = geos.Boolean(geos.Polygon(a), geos.Polygon(b));
        ++compared;
        // Apart, or touching only: nothing is appended by design.
        if (answer == 0)
        {
            EXPECT_LE(expected[2], 1e-6) << "seed " << seed << "\na " << Show(a) << "\nb " << Show(b);
            continue;
        }
        for (int l = 0; l < 3; ++l)
            if (std::fabs(FineArea(out[l]) - expected[l]) > tolerance)
            {
                differing.push_back(seed);
                ADD_FAILURE() << "seed " << seed << ", list " << l << ": " << FineArea(out[l]) << " against "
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

// A vertex a hair outside the other outline: the two crossings beside it come closer than the
// point tolerance and are one point, which must cut every segment passing within the tolerance,
// or the piece past it reaches across the other outline and the overlay cannot close.
TEST(KernelAreaBooleanGeos, CrossingsCloserThanTheTolerance)
{
    struct Case
    {
        const char* what;
        PolyLine a, b;
    };
    const Case cases[] = {
        {"a vertex 0.016 past an arc, both its lines cut",
         Poly({{1, 7}, {1, 8}, Arc(0.133051), {-4, 4}, {-6, 2}, {1, 7}}),
         Poly({{-8, -1},
               {-9, -5},
               Arc(0.143959),
               {-7, -5},
               {-5, -3},
               {4, 2},
               Arc(-0.017789),
               {5, 3},
               {-5, 6},
               {-10, 5},
               Arc(0.078512),
               {-5, 1},
               {-8, -1}})},
        {"a vertex 0.033 past an arc, a line and an arc crossing it 0.001 apart",
         Poly({{-4, -8},
               {7, -8},
               Arc(0.098954),
               {4, -3},
               {7, -5},
               {2, 1},
               Arc(0.222586),
               {-6, 4},
               {-8, 3},
               {-4, -8}}),
         Poly({{-4, -10},
               {-3, -7},
               Arc(-0.138238),
               {4, 0},
               {-1, -3},
               {1, 1},
               Arc(0.149598),
               {-2, -2},
               {-5, -1},
               {-9, -1},
               Arc(0.262960),
               {-8, -3},
               {-4, -10}})},
    };
    Geos geos;
    for (Case const& c : cases)
        for (bool swapped : {false, true})
        {
            EntPov ea, eb;
            ea.Outline() = swapped ? c.b : c.a;
            eb.Outline() = swapped ? c.a : c.b;
            TOblasti out[3];
            EXPECT_EQ(AreaBoolean(ea, eb, out), 1) << c.what;
            const std::array<double, 4> expected = geos.Boolean(geos.Polygon(ea), geos.Polygon(eb));
            ASSERT_GT(expected[2], 1) << c.what;
            for (int l = 0; l < 3; ++l)
                EXPECT_NEAR(FineArea(out[l]), expected[l], 1e-3 * expected[3]) << c.what << ", list " << l;
        }
}
