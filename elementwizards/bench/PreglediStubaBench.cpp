// One paint of each column preview (elevation, section type, schedule table with its example
// labels) with 10 to 200 column types of 40 storeys each; a paint copies one type, so the time
// stays flat in the types (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
// Under 20 ms at 200.
#include "CrtezBench.h"
#include "elementwizards/column/ui/EditWithGCStub.h"
#include "elementwizards/column/ui/EditWithGCStubPreview.h"

#include <benchmark/benchmark.h>

namespace
{
CWizardStub Podaci(int tipova)
{
    CWizardStub w;
    w.DodajPodrazumevaniStub();
    CObjectsAndLevels<CEtazniStub>& stub = w.m_stubovi[0];
    const CEtazniStub etaza = stub.m_aObjekti[0];
    for (int i = 2; i <= 40; ++i)
    {
        stub.m_Nivoi.m_aKote.Add(i);
        stub.m_aObjekti.Add(etaza);
    }
    const CObjectsAndLevels<CEtazniStub> tip = stub;
    for (int i = 1; i < tipova; ++i)
        w.m_stubovi.Add(tip);
    w.m_podesavanja.m_nTekuciStub = tipova - 1;
    w.m_podesavanja.m_nTekucaEtaza = 20;
    return w;
}

template <class T> void Pregled(benchmark::State& state, bool primeri)
{
    PostaviCrtez();
    CWizardStub w = Podaci((int)state.range(0));
    PaintPregleda<T>(state, w, 400, 500, 1016,
                     [&](T& p)
                     {
                         if constexpr (requires { p.m_bPrimeriOznaka; }) p.m_bPrimeriOznaka = primeri;
                     });
}

void Elevacija(benchmark::State& state)
{
    Pregled<CEditWithGCStub>(state, false);
}
void TipPreseka(benchmark::State& state)
{
    Pregled<CEditWithGCStubPP>(state, false);
}
void Tabela(benchmark::State& state)
{
    Pregled<CEditWithGCStubPreview>(state, true);
}
} // namespace

BENCHMARK(Elevacija)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(TipPreseka)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Tabela)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
