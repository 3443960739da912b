// One paint of the stair's display page, which builds and drops its reinforcement each pass (the
// positions, 6 main series in plan and 12 transverse series), for 20 steps, transverse bars at
// 0.1 m and a width of 0.75 → 3 m (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledStepenista
// Near linear, under 50 ms at 3 m (about 0.4 ms in the RelWithDebInfo build).
#include "CrtezBench.h"
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/stair/ui/EditWithGCjednokrakoStepeniste.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

namespace
{
void PregledStepenista(benchmark::State& state)
{
    PostaviCrtez();
    CWizardJednokrakoStepeniste w;
    w.SetFabrickeVrednosti();
    // Six groups of their own.
    w.m_bJedinstvenaSipkaDonjaZona = w.m_bJedinstvenaSipkaGornjaZona = 0;
    // Twenty steps of 0.15 by 0.3.
    const int odgovori[] = {w.SetDuzinaGornjegPodesta(1.0),
                            w.SetDuzinaStepenista(5.7),
                            w.SetVisinaStepenista(3.0),
                            w.SetBrojStepenika(20),
                            w.SetSirinaStepenista(state.range(0) / 100.0),
                            w.SetRazmakPoprecne(0.1)};
    for (int i = 0; i < (int)std::size(odgovori); ++i)
        if (!odgovori[i])
        {
            state.SkipWithError(("setter " + std::to_string(i) + " refused").c_str());
            return;
        }
    w.PrimeniOgranicenja();
    // What each pass builds and drops.
    {
        CPlanKreiranja plan;
        CArray<int, int> gornjaZona;
        w.NapraviGlavneSipke(plan, gornjaZona, 1, CToler::gDefltTol);
        w.NapraviPoprecnuArmaturu(plan, gornjaZona, CToler::gDefltTol);
        state.counters["positions"] = plan.BrojPozicija();
        state.counters["entities"] = plan.BrojEntiteta();
    }
    PaintPregleda<CEditWithGCjednokrakoStepeniste>(
        state, w, 500, 500, 26108, [](CEditWithGCjednokrakoStepeniste& p) { p.PostaviStranicu(5); });
}
} // namespace

BENCHMARK(PregledStepenista)->Arg(75)->Arg(300)->Unit(benchmark::kMillisecond);
