// Chords of assembly reinforcement over an area (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
// The area is a polygon of n edges close to a circle of radius 1000 with a ring of square
// openings; the stations are 1000 (ChordsByEdges) or grow with the edges (ChordsByBoth). Cost
// should grow near n log n: the crossings of each edge are gathered per station and sorted.
#include "entitystore/MontaznaArmatura.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
CPoliLinija2d Mnogougao(double cx, double cy, double r, int n)
{
    CPoliLinija2d p;
    for (int i = 0; i < n; ++i)
    {
        const double a = 2 * std::numbers::pi * i / n, b = 2 * std::numbers::pi * (i + 1) / n;
        p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(cx + r * std::cos(a), cy + r * std::sin(a)),
                                              CTacka2d(cx + r * std::cos(b), cy + r * std::sin(b))),
                                       CToler::gDefltTol, false);
    }
    return p;
}

// n edges on the outline, a tenth of them again on 40 openings.
CPovrsina2d Oblast(int n)
{
    int greska = 0;
    CPovrsina2d oblast(Mnogougao(0, 0, 1000, n), greska);
    for (int i = 0; i < 40; ++i)
    {
        const double a = 2 * std::numbers::pi * i / 40;
        oblast.DodajRupu(Mnogougao(600 * std::cos(a), 600 * std::sin(a), 30, std::max(4, n / 400)));
    }
    return oblast;
}

void Tetive(benchmark::State& state, int stanica)
{
    const CPovrsina2d oblast = Oblast((int)state.range(0));
    std::vector<CDuz2d> tetive;
    for (auto _ : state)
    {
        CMontaznaArmatura::Tetive(oblast, CVektor2d(1, 0.3), stanica > 0 ? stanica : (int)state.range(0),
                                  tetive);
        benchmark::DoNotOptimize(tetive.data());
    }
    state.counters["chords"] = (double)tetive.size();
    state.SetComplexityN(state.range(0));
}

void ChordsByEdges(benchmark::State& state)
{
    Tetive(state, 1000);
}

void ChordsByBoth(benchmark::State& state)
{
    Tetive(state, 0);
}
} // namespace

BENCHMARK(ChordsByEdges)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oNLogN);
BENCHMARK(ChordsByBoth)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oNLogN);
BENCHMARK_MAIN();
