// The placement of the beam's cross sections above it: beams of 5 to 40 spans with three cuts
// per span and two per cantilever (124 sections at 40 spans), each box wider than a third of
// its part, so that neighbours touch and the later ones climb past every box below them. Not
// part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Preseci
#include "GredaBench.h"
#include "elementwizards/beam/RezoviGrede.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{
void PreseciGore(benchmark::State& state)
{
    const CToler& tol = CToler::gDefltTol;
    const CWizardKontGreda greda = GredaZaBench((int)state.range(0));
    const double u = 100;
    const int n = greda.GetBrojPolja();
    std::vector<std::pair<int, int>> rezovi;
    for (int m = -1; m <= n; ++m)
        for (int c : m == -1 || m == n ? std::vector<int>{-1, 1} : std::vector<int>{-1, 0, 1})
            rezovi.emplace_back(m, c);
    // A section of a flanged beam 1:20 in a drawing 1:50, with its labels.
    const CGabarit2d kutija(CTacka2d(-20, -20), CTacka2d(230, 160));
    for (auto _ : state)
    {
        CPostavljeniPreseci postavljeni(0.1);
        for (const auto& [m, c] : rezovi)
        {
            double x0 = 0, x1 = 0;
            greda.GraniceDela(m, x0, x1);
            postavljeni.Dodaj(kutija, postavljeni.PostaviGore(kutija, x0 * u, x1 * u, c, 40, tol));
        }
        benchmark::DoNotOptimize(postavljeni.Ukupno());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PreseciGore)->RangeMultiplier(2)->Range(5, 40)->Complexity(benchmark::oNSquared);
} // namespace
