// One paint of the pad footing's display view, which also works out every segment's bar, for a
// square footing of 1.25 → 5 m with bars at 0.1 m (about 13 → 50 bars a direction; not part of
// the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledTemeljneStope
// Near linear, under 30 ms at 5 m.
#include "CrtezBench.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"

#include <benchmark/benchmark.h>

namespace
{
void PregledTemeljneStope(benchmark::State& state)
{
    PostaviCrtez();
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    const double a = state.range(0) / 100.0;
    w.m_dA = w.m_dB = a;
    w.m_dXs = w.m_dYs = a / 2;
    w.m_bArmatura = w.m_bPrikaziOplatu = w.m_bHorizontalniPresek = w.m_bVertikalniPresek = true;
    for (CPodaciTriSegmentaSerije* s : {&w.m_serija1, &w.m_serija2})
        for (CPodaciSegmentaSerije& g : s->m_segmenti)
        {
            g.m_dDuzina = a / 3;
            g.m_bProcentualno = false;
            g.m_dRazmak = 0.1;
        }
    if (!w.IzracunajSerije(false))
    {
        state.SkipWithError("no series");
        return;
    }
    PaintPregleda<CEditWithGCWizardTemeljnaStopa>(
        state, w, 500, 500, 26108, [](CEditWithGCWizardTemeljnaStopa& p) { p.m_nNacinPrikaza = 3; });
}
} // namespace

BENCHMARK(PregledTemeljneStope)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);
