// One paint of the wall sketch of the walls and levels page (23 bar drawings, 24 dot groups, 5
// series, 24 dimensions) and of the wall table sample with its labels (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=PregledZida
// Under 50 ms.
#include "CrtezBench.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZid.h"
#include "elementwizards/wall/ui/EditWithGCArmBetZidPreview.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
template <class T> void Pregled(benchmark::State& state)
{
    PostaviCrtez();
    CWizardArmBetZid w;
    w.NapuniPodrazumevano();
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 520, nullptr, nullptr);
    auto p = std::make_unique<T>(&w);
    p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 500), &roditelj, 26108);
    if constexpr (requires { p->m_bPrikaziOznake; }) p->m_bPrikaziOznake = true;
    p->SetZoomAllGabarit(1);
    for (auto _ : state)
    {
        p->RequestRedraw();
        ui::test::Paint(p->m_hWnd);
    }
    p->DestroyWindow();
    roditelj.DestroyWindow();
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
