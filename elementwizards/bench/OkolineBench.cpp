// The collision rule of the beam's bar specifiers: 10 to 126 hulls of bars of 1 to 6 segments,
// all made at one place, so that each new hull steps down past every hull placed before it and
// every step scans the placed hulls again from the first. Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Okoline
#include "elementwizards/beam/OkolinaSpecifikatora.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// A zigzag of n segments two metres long in drawing units of centimetres.
CPoliLinija2d Cikcak(int n)
{
    CPoliLinija2d p;
    for (int i = 0; i < n; ++i)
        p.DodajSegmentBezProvereSamopresec(
            CDuz2d(CTacka2d(200.0 * i, (i % 2) * 30.0), CTacka2d(200.0 * (i + 1), ((i + 1) % 2) * 30.0)),
            CToler::gDefltTol, false);
    return p;
}

void Okoline(benchmark::State& state)
{
    const CToler& tol = CToler::gDefltTol;
    struct SOkolina
    {
        OCArray<CPoliLinija2d> poli;
        CGabarit2d gabarit;
    };
    std::vector<SOkolina> okoline(state.range(0));
    for (int i = 0; i < state.range(0); ++i)
        NapraviOkolinu(Cikcak(1 + i % 6), 9.375, okoline[i].poli, okoline[i].gabarit, tol);
    for (auto _ : state)
    {
        CPostavljeneOkoline postavljene(0.1);
        double ukupno = 0;
        for (const SOkolina& o : okoline)
            ukupno += postavljene.Postavi(o.poli, o.gabarit, tol);
        benchmark::DoNotOptimize(ukupno);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Okoline)
    ->Arg(10)
    ->Arg(40)
    ->Arg(126)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
} // namespace
