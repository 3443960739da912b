// The stirrup envelope of a row of overlapping rectangular stirrups (not part of the tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// 500 segments should stay under 200 ms.
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <benchmark/benchmark.h>

namespace
{
// Each rectangle overlaps the next by a third, so every one is cut by its neighbours.
void BM_Obvojnica(benchmark::State& state)
{
    CToler const tol;
    int const pravougaonika = static_cast<int>(state.range(0)) / 4;
    OCArray<CPoliLinija3d> uzengije;
    for (int i = 0; i < pravougaonika; ++i)
        uzengije.Add(CPoliLinija3d(
            CPoliLinija2d(CGabarit2d(CTacka2d(20.0 * i, 0), CTacka2d(20.0 * i + 30, 50))), tol));
    int konture = 0;
    for (auto _ : state)
    {
        CPravljenjeObvojniceZatvPoli o(uzengije, CToler::gDefltTol);
        o.Napravi();
        konture = o.m_aKonture.GetSize();
        benchmark::DoNotOptimize(konture);
    }
    state.counters["contours"] = konture;
}
} // namespace

BENCHMARK(BM_Obvojnica)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
