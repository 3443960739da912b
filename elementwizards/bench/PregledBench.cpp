// One paint of the beam preview on its span view (outline, dimension, stirrups and bars) on beams
// of 5 to 40 spans with both cantilevers and 5 secondary beams per part. A paint runs on every
// edit of a page, so it must stay well inside 30 ms at 40 spans. Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Pregled
#include "CrtezBench.h"
#include "GredaBench.h"
#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

namespace
{
class Pregled : public CEditWithGCKontGreda
{
public:
    using CEditWithGCKontGreda::CEditWithGCKontGreda;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

void Pregled_(benchmark::State& state)
{
    PostaviCrtez();
    const CWizardKontGreda g = GredaZaBench((int)state.range(0));
    CWnd roditelj;
    if (!roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 920, 520, nullptr, nullptr))
    {
        state.SkipWithError("no window");
        return;
    }
    {
        Pregled pregled(&g);
        pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &roditelj, 1016);
        pregled.PostaviVrstuPrikaza(CEditWithGCKontGreda::evpDeo);
        pregled.SetZoomAllGabarit(1);
        for (auto _ : state)
        {
            pregled.RequestRedraw();
            ui::test::Paint(pregled.m_hWnd);
        }
    }
    roditelj.DestroyWindow();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Pregled_)
    ->Name("Pregled")
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
} // namespace
