// The hit test of a mouse move over the whole-section preview with 176 000 bar spots (22 lines
// x 20 rows x 400 bars), the cursor off them all so that every spot is looked at (not part of
// the tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// It should stay under 2 ms a move.
#include "cmdsections/EditWithCmndGCceoPresek.h"
#include "geometryzvx/primitives/Tacka.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_TackaPodKursorom(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    OCArray<CTacka> tacke;
    CArray<int, int> kljucevi;
    CArray<double, double> fi;
    const CDodelaPozicija dodela;
    for (int i = 0; i < n; ++i)
    {
        tacke.Add(CTacka(2.5 * (i % 400), 4.0 * (i / 400), 0));
        kljucevi.Add(i);
        fi.Add(1.6);
    }
    const CTacka kursor(-10, -10, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CEditWithCmndGCceoPresek::TackaBlizu(tacke, fi, kljucevi, &dodela, kursor, 0.26));
}
BENCHMARK(BM_TackaPodKursorom)->Arg(176000)->Unit(benchmark::kMillisecond);
} // namespace
