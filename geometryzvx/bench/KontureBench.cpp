// Contour Booleans and contour assembly on polygons of 10 to 10 000 vertices, straight and with
// arcs, and the same union by an outside geometry library as a peer.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <numbers>

namespace
{
// Node k of a regular polygon of n vertices around (cx, 0), radius 10.
CTacka2d Teme(int k, int n, double cx)
{
    // k % n sends k = n back to k = 0, so the last edge ends on exactly the coordinates the first
    // one started from. The 0.1 is an offset in radians: node 0 lies at about (cx + 9.95, 1.00),
    // not on the x axis.
    const double u = 2 * std::numbers::pi * (k % n) / n + 0.1;
    return CTacka2d(cx + 10 * std::cos(u), 10 * std::sin(u));
}

// A regular polygon of n vertices around (cx, 0); with lukovi every other edge bulges outwards.
CPoliLinija2d Mnogougao(int n, double cx, bool lukovi = false)
{
    CPoliLinija2d p;
    for (int k = 0; k < n; k++)
    {
        const CTacka2d a = Teme(k, n, cx), b = Teme(k + 1, n, cx);
        if (lukovi && k % 2 == 0)
        {
            // The arc's middle point is the chord's midpoint s pushed away from the centre by a
            // fifth of the chord. For n = 10 the chord is 6.18 and r is 9.51, so the arc passes
            // 10.75 from the centre, outside the circle through the nodes.
            const CTacka2d s((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
            const double r = std::hypot(s.GetX() - cx, s.GetY());
            const double f = 1 + 0.2 * CTacka2d::OdstojanjeTacaka(a, b) / r;
            int err = 0;
            p.DodajLukBezProvereSamopresec(
                CLuk2d(a, CTacka2d(cx + (s.GetX() - cx) * f, s.GetY() * f), b, err), CToler::gDefltTol,
                false);
        }
        else
            p.DodajDuzBezProvereSamopresec(CDuz2d(a, b), CToler::gDefltTol, false);
    }
    return p;
}

void Razlaganje(benchmark::State& st)
{
    // With radius 10 and centres 7 apart the two outlines cross near (3.5, 9.37) and (3.5, -9.37),
    // so neither contour holds the other and they are not apart.
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0), b = Mnogougao((int)st.range(0), 7);
    for (auto _ : st)
    {
        // Declared inside the loop so that each call starts with empty outputs; making and freeing
        // them is part of the measured time.
        OCArray<CPoliLinija2d> x, y, z;
        benchmark::DoNotOptimize(CPoliLinija2d::RazlaganjeKonture(a, b, x, y, z, CToler::gDefltTol));
    }
}

void Unija(benchmark::State& st)
{
    const bool lukovi = st.range(1) != 0;
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0, lukovi),
                        b = Mnogougao((int)st.range(0), 7, lukovi);
    for (auto _ : st)
    {
        CPoliLinija2d u;
        OCArray<CPoliLinija2d> rupe;
        benchmark::DoNotOptimize(CPoliLinija2d::UnijaKontura(a, b, u, rupe, CToler::gDefltTol));
    }
}

// The peer: the same two straight polygons united by the outside library.
void UnijaPeer(benchmark::State& st)
{
    const int n = (int)st.range(0);
    GEOSContextHandle_t h = GEOS_init_r();
    auto poligon = [&](double cx)
    {
        // A GEOS ring has to repeat its first point at the end, hence n + 1 coordinates; Teme
        // gives the same point for k = n as for k = 0.
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, n + 1, 2);
        for (int k = 0; k <= n; k++)
        {
            const CTacka2d t = Teme(k, n, cx);
            GEOSCoordSeq_setX_r(h, s, k, t.GetX());
            GEOSCoordSeq_setY_r(h, s, k, t.GetY());
        }
        // The ring takes ownership of s and the polygon that of the ring, so only the polygon is
        // destroyed later.
        return GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, s), nullptr, 0);
    };
    GEOSGeometry *a = poligon(0), *b = poligon(7);
    for (auto _ : st)
    {
        GEOSGeometry* u = GEOSUnion_r(h, a, b);
        benchmark::DoNotOptimize(u);
        // The union belongs to the caller. Freeing it in every round keeps memory from growing
        // with the number of iterations, and its cost is measured too.
        GEOSGeom_destroy_r(h, u);
    }
    GEOSGeom_destroy_r(h, a);
    GEOSGeom_destroy_r(h, b);
    // The context goes last, since destroying the geometries still needs it.
    GEOS_finish_r(h);
}

void Sklapanje(benchmark::State& st)
{
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0);
    for (auto _ : st)
    {
        CPravljenjeKonturaOd2dSegmenata s;
        // The contour is taken apart into its n lines and joined again, so feeding the segments is
        // timed along with the assembly.
        for (int k = 0; k < a.BrojSegmenata(); k++)
            s.DodajSegment(CDuz2d(a.GetCvor(k), a.GetCvor(k + 1)), 0, 0);
        OCArray<CPoliLinija2d> konture;
        CArray<int, int> spoljne;
        s.SpajanjeSegmenata(konture, spoljne, nullptr, 0);
        OCArray<CPovrsina2d> povrsine;
        CPravljenjeKonturaOd2dSegmenata::NapraviPov2dOdIzlaza(povrsine, konture, spoljne, CToler::gDefltTol);
        benchmark::DoNotOptimize(povrsine.GetSize());
    }
}

void Samopresecanje(benchmark::State& st)
{
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0);
    // Two tolerances in turn: the cache keeps the answer of one, so every call computes.
    const CToler tol[2] = {CToler(2e-4, 2e-4, 2e-4, nullptr), CToler(3e-4, 3e-4, 3e-4, nullptr)};
    // k ^= 1 runs 1, 0, 1, 0, so no two successive calls get the same tolerance.
    int k = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(a.ImaSamopresecanja(tol[k ^= 1]));
}
} // namespace

BENCHMARK(Razlaganje)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The product gives eight runs: each of the four sizes without arcs (0) and with them (1).
BENCHMARK(Unija)->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(UnijaPeer)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Sklapanje)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Samopresecanje)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
