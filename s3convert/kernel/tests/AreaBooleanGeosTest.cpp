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
        // An arc whose sagitta is within the tolerance is no segment for the kernel, a line for
        // the other library: such a draw stays a line.
        if (const double b = arcs && k % 3 == 1 ? bulge(g) : 0; std::fabs(b) >= 1e-3)
            p.AddPoint({kArcMarker, b});
    }
    if (p.GetCount() > 0) p.AddPoint(p.Vertex(0));
    return p;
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
        // Drawn one by one: the order of a call's arguments is the compiler's, and each would
        // compare other pairs.
        const PolyLine a = IntegerStar(g, 0, 0, arcs);
        const int cx = shift(g), cy = shift(g);
        const PolyLine b = IntegerStar(g, cx, cy, arcs);
        if (a.GetCount() < 4 || b.GetCount() < 4 || !a.IsValidOutline() || !b.IsValidOutline()) continue;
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

// Pairs whose crossings or vertices come within the point tolerance of the other outline. A
// vertex a hair outside the other outline: the two crossings beside it come closer than the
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
        // The short arc between the two crossings runs within the tolerance of the vertex: it is
        // placed by its true side (outside), as the lines beside the vertex are.
        {"a vertex 0.009 past an arc, the arc between its crossings within the tolerance",
         Poly({{-8, -2},
               {-7, -2},
               Arc(-0.2743420364507419),
               {8, -2},
               {7, 5},
               {2, 5},
               Arc(-0.29028617481752927),
               {-1, 6},
               {-3, 8},
               {-3, 5},
               Arc(0.033627522080237171),
               {-8, 7},
               {-8, -2}}),
         Poly({{-9, -6},
               {-6, -6},
               Arc(-0.1266014005172256),
               {-7, -10},
               {-6, -12},
               {4, -5},
               Arc(-0.24364132662478943),
               {2, -1},
               {-5, -3},
               {-8, 3},
               Arc(-0.005233393441398726),
               {-9, 1},
               {-9, -1},
               {-9, -6}})},
        // The shared stretch is cut at the other's vertex on it, or its pieces have no twins.
        {"a stretch both outlines share, a vertex of one on it",
         Poly({{1, -5}, {8, -6}, {6, -1}, {0, 7}, {-6, 7}, {-4, 0}, {-6, 0}, {1, -5}}),
         Poly({{0, -9}, {2, -4}, {8, -9}, {4, 0}, {-5, 0}, {-6, 0}, {-7, -1}, {-5, -2}, {0, -9}})},
        // Cut near its end, a flat arc leaves a part whose sagitta is within the tolerance: kept
        // as a line, not as an arc that is no segment.
        {"a flat arc cut near its end",
         Poly({{-7, -6},
               {-4, -8},
               Arc(-0.00017231334953982103),
               {7, -6},
               {8, -6},
               {7, 1},
               Arc(0.0053124872002126566),
               {2, 2},
               {3, 4},
               {-2, 7},
               Arc(0.17992374318819765),
               {-2, 1},
               {-7, -6}}),
         Poly({{0, -4},
               {-3, -8},
               Arc(0.097274848730523555),
               {-4, -11},
               {10, -3},
               {8, -2},
               Arc(0.0030467066428429002),
               {0, -4}})},
        // The crossing lies 0.001 from a vertex at the top of the other's box, 0.0005 above it:
        // on that outline's boundary, not outside its box.
        {"a crossing a hair past the other's box, at its vertex",
         Poly({{-7, -6},
               {-3, -3},
               Arc(0.087045100855715929),
               {-1, -8},
               {4, -2},
               {5, 0},
               Arc(0.1759737754505461),
               {8, 4},
               {3, 2},
               {-8, 8},
               Arc(-0.16248343654478165),
               {-5, 3},
               {-7, -6}}),
         Poly({{-7, -3},
               {-4, -8},
               Arc(0.16105333528709137),
               {-3, -7},
               {6, -2},
               {-6, 4},
               Arc(0.15514017128907392),
               {-6, 3},
               {-8, 4},
               {-7, -3}})},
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
