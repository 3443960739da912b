// One paint of the retaining wall's page 7 (the wall as entered with all its reinforcement: the
// shapes bent and the longitudinal dots) for the factory wall and for a wall 50 m high, whose
// faces carry some 500 dots. A paint runs on every edit of a page; our aim is 50 ms, the cost
// linear in the dots. Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledPotpornogZida
#include "CrtezBench.h"
#include "elementwizards/retainingwall/ui/EditWithGCPotporniZid.h"

#include <benchmark/benchmark.h>

namespace
{
void PregledPotpornogZida_(benchmark::State& state)
{
    PostaviCrtez();
    CWizardPotporniZid zid;
    zid.PostaviPodrazumevano();
    if (state.range(0) > 0 && !zid.PostaviVisinaZida((double)state.range(0)))
    {
        state.SkipWithError("the height was refused");
        return;
    }
    PaintPregleda<CEditWithGCPotporniZid>(state, zid, 600, 400, 26208,
                                          [](CEditWithGCPotporniZid& p) { p.SetStrana(7); });
}
BENCHMARK(PregledPotpornogZida_)
    ->Name("PregledPotpornogZida")
    ->Arg(0)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
} // namespace
