// One paint of the stair's display page, which builds and drops its reinforcement each pass (the
// positions, 6 main series in plan and 12 transverse series), for 20 steps, transverse bars at
// 0.1 m and a width of 0.75 → 3 m (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledStepenista
// Near linear, under 50 ms at 3 m.
#include "CrtezBench.h"
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/stair/ui/EditWithGCjednokrakoStepeniste.h"

#include <benchmark/benchmark.h>

namespace
{
void PregledStepenista(benchmark::State& state)
{
    PostaviCrtez();
    CWizardJednokrakoStepeniste w;
    w.SetFabrickeVrednosti();
    // Six groups of their own.
    w.m_bJedinstvenaSipkaDonjaZona = w.m_bJedinstvenaSipkaGornjaZona = 0;
    if (!w.SetBrojStepenika(20) || !w.SetSirinaStepenista(state.range(0) / 100.0) ||
        !w.SetRazmakPoprecne(0.1))
    {
        state.SkipWithError("stair refused");
        return;
    }
    w.PrimeniOgranicenja();
    PaintPregleda<CEditWithGCjednokrakoStepeniste>(
        state, w, 500, 500, 26108, [](CEditWithGCjednokrakoStepeniste& p) { p.PostaviStranicu(5); });
}
} // namespace

BENCHMARK(PregledStepenista)->Arg(75)->Arg(300)->Unit(benchmark::kMillisecond);
