// One paint of the strip footing's reinforcement view (mode 2) and of its display view (mode 3),
// with the transverse bars at 0.1 m over L = 7.5 → 30 m (75 → 300 bars, a top bar per bar of the
// sloped top in the side view; not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledTemeljneTrake
// Near linear, under 50 ms at 30 m.
#include "CrtezBench.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void PregledTemeljneTrake(benchmark::State& state, int nacin)
{
    PostaviCrtez();
    CWizardTemeljnaTraka w;
    w.SetFabrickeVrednosti();
    w.m_dDuzina = state.range(0) / 10.0;
    w.m_serijaPoprecna1.m_dRazmak = 0.1;
    // A hooked transverse bar on a sloped top: the side view draws a top bar per top-series bar.
    w.m_oblikPoprecne1.SetTipOblika(2);
    w.m_dUgaoNagiba1 = std::atan(w.m_dVisinaNagiba / w.m_dPolozajZida);
    w.m_dUgaoNagiba2 = std::atan(w.m_dVisinaNagiba / (w.m_dSirina - w.m_dPolozajZida - w.m_dSirinaZida));
    if (!w.IzracunajSerije(false))
    {
        state.SkipWithError("no series");
        return;
    }
    PaintPregleda<CEditWithGCWizardTemeljnaTraka>(
        state, w, 600, 300, 26108, [nacin](CEditWithGCWizardTemeljnaTraka& p) { p.m_nNacinPrikaza = nacin; });
}

void PregledTemeljneTrakeArmatura(benchmark::State& state)
{
    PregledTemeljneTrake(state, 2);
}

void PregledTemeljneTrakePrikaz(benchmark::State& state)
{
    PregledTemeljneTrake(state, 3);
}
} // namespace

BENCHMARK(PregledTemeljneTrakeArmatura)->Arg(75)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(PregledTemeljneTrakePrikaz)->Arg(75)->Arg(300)->Unit(benchmark::kMillisecond);
