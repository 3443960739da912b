// Filling the free places of a row from bars of many pieces and from many bars (not part of the
// tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// Both grow with the places and the bars, not with their product.
#include "cmdsections/engine/Pravac.h"

#include <benchmark/benchmark.h>

namespace
{
// n places; bars of komada pieces each, as many as fill them.
void Popuni(benchmark::State& state, int komada)
{
    const int n = static_cast<int>(state.range(0));
    CPravac prazan;
    for (int i = 0; i < n; ++i)
        prazan.m_nizPodatakaTacaka.Add(CPodaciTackePravca());
    for (int i = 0; i < n / komada; ++i)
        prazan.m_nizPreostalihKomada.Add(komada);
    for (auto _ : state)
    {
        state.PauseTiming();
        CPravac r = prazan;
        state.ResumeTiming();
        r.PopuniSlobodnaMesta();
        benchmark::DoNotOptimize(r.DajNizPodatakaTacaka()[n / 2].m_nSipka);
    }
    state.SetComplexityN(n);
}

void BM_PopuniSlobodnaMestaMnogoSipki(benchmark::State& state)
{
    Popuni(state, 3);
}

void BM_PopuniSlobodnaMestaMnogoKomada(benchmark::State& state)
{
    Popuni(state, 1 << 16);
}
} // namespace

BENCHMARK(BM_PopuniSlobodnaMestaMnogoSipki)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();
BENCHMARK(BM_PopuniSlobodnaMestaMnogoKomada)->RangeMultiplier(4)->Range(1 << 16, 1 << 20)->Complexity();
