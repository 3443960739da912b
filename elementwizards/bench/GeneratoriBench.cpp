// The four bar generators of a continuous beam as a preview paint runs them, on beams of 5 to
// 40 spans with both cantilevers and 5 secondary beams per part (about 126 bars and 42 stirrup
// series at 40 spans). Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Generatori
// Every part and support is visited once and matched against the positions of its call, so the
// time grows about linearly in the spans; at 40 spans well inside the 30 ms of a preview paint.
#include "CrtezBench.h"
#include "GredaBench.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
void Generatori(benchmark::State& state)
{
    PostaviCrtez();
    const CWizardKontGreda g = GredaZaBench((int)state.range(0));
    const CToler& tol = CToler::gDefltTol;
    SSipkeGrede gornje, oslonci, donje, uzengije;
    for (auto _ : state)
    {
        if (!g.NapraviGornjeSipkeDelova(gornje, tol) || !g.NapraviSipkeOslonaca(oslonci, tol) ||
            !g.NapraviDonjeSipke(donje, tol) || !g.NapraviSerijeUzengija(uzengije, tol))
        {
            state.SkipWithError("a generator failed");
            break;
        }
    }
    state.counters["bars"] =
        (double)(gornje.instance.size() + oslonci.instance.size() + donje.instance.size());
    state.counters["series"] = (double)uzengije.instance.size();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Generatori)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
} // namespace
