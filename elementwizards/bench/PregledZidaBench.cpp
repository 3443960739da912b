// One paint of the wall sketch of the walls and levels page (23 bar drawings, 24 dot groups, 5
// series, 24 dimensions) and of the wall table sample with its labels (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledZida
// Under 50 ms.
#include "CrtezBench.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZid.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZidPreview.h"

#include <benchmark/benchmark.h>

namespace
{
template <class T> void Pregled(benchmark::State& state)
{
    PostaviCrtez();
    CWizardArmBetZid w;
    w.NapuniPodrazumevano();
    PaintPregleda<T>(state, w, 500, 500, 26108,
                     [](T& p)
                     {
                         if constexpr (requires { p.m_bPrikaziOznake; }) p.m_bPrikaziOznake = true;
                     });
}

void PregledZida(benchmark::State& state)
{
    Pregled<CEditWithGCArmBetZid>(state);
}
void PregledZidaTabela(benchmark::State& state)
{
    Pregled<CEditWithGCArmBetZidPreview>(state);
}
} // namespace

BENCHMARK(PregledZida)->Unit(benchmark::kMillisecond);
BENCHMARK(PregledZidaTabela)->Unit(benchmark::kMillisecond);
