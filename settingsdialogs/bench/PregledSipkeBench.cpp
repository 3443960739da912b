// One paint of the bar pages' preview of the drawing parameters, 400 x 300, with the zoom-all
// pass, in a drawing with a document (not part of the tests; the sample is fixed, so there is no
// growth to hold):
//   cmake --build build --target settingsdialogs_bench && build/bin/settingsdialogs_bench
// Aim: under 30 ms a paint.
#include "settingsdialogs/parameters/ui/PregledSipke.h"

#include "entitystore/Dokument.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/PostaviCrtez.h"
#include "tvdll/TvDllInterface.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace
{
class CPregled : public CEditWithCmndGC
{
public:
    void Draw() override { sp::CrtajPregledSipke(GetGC()); }
};

void PregledSipke(benchmark::State& state)
{
    PostaviRadniCrtez();
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr);
    CPregled pregled;
    pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004);
    for (auto _ : state)
    {
        pregled.SetZoomAllGabarit(1);
        ui::test::Paint(pregled.m_hWnd);
    }
    pregled.DestroyWindow();
    roditelj.DestroyWindow();
}
} // namespace

BENCHMARK(PregledSipke)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
