// The walk over the stored inputs that storing a beam's input makes: 10 to 1000 stored 40-span
// beams (and 10 to 2 000 pad footings), each different, and the input equal to the last one
// stored, so every stored input is read and compared once. Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Wizardi
// One image and its comparison per stored input: linear in their number.
#include "CrtezBench.h"
#include "GredaBench.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Wizard.h"

#include <benchmark/benchmark.h>

namespace
{
// n stored inputs, the i-th made by promeni(data, i), then the walk that finds the last one.
template <class D, class F> void Setnja(benchmark::State& state, D podaci, F promeni)
{
    PostaviCrtez();
    auto* db = new AcDbDatabase;
    CDokument::InitDocument(db);
    AcDbDatabase* pre = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(db);
    CId poslednji;
    for (int i = 0; i < state.range(0); ++i)
    {
        promeni(podaci, i);
        CBaseManager mgr;
        poslednji = CWizard::NadjiIliDodaj(mgr, podaci);
    }
    for (auto _ : state)
    {
        CBaseManager mgr;
        if (CWizard::NadjiIliDodaj(mgr, podaci) != poslednji)
        {
            state.SkipWithError("the stored input was not found");
            break;
        }
    }
    acdbHostApplicationServices()->setWorkingDatabase(pre);
    delete db;
    state.SetComplexityN(state.range(0));
}

void Wizardi(benchmark::State& state)
{
    Setnja(state, GredaZaBench(40), [](CWizardKontGreda& g, int i) { g.m_dZastitniSloj = 0.02 + i * 1e-5; });
}
BENCHMARK(Wizardi)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The same walk over 10 to 2 000 stored pad footings, each of another height.
void WizardiTemeljnaStopa(benchmark::State& state)
{
    Setnja(state, GetDefaultWizardTemeljnaStopa(),
           [](CWizardTemeljnaStopa& s, int i) { s.m_dC = 0.4 + i * 1e-5; });
}
BENCHMARK(WizardiTemeljnaStopa)
    ->Arg(10)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
} // namespace
