// Param opened and closed on a drawing with a document: the dialog builds every page and child
// dialog, the four mesh pages tile their models once, and the first page is painted (not part
// of the tests; the dialog is fixed, so there is no growth to hold):
//   cmake --build build --target settingsdialogs_bench && build/bin/settingsdialogs_bench
// Aim: under 300 ms an opening.
#include "settingsdialogs/KomandePodesavanja.h"

#include "entitystore/Dokument.h"
#include "entitystore/Poplocavanje.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/PostaviCrtez.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace
{
void OtvaranjeParametara(benchmark::State& state)
{
    PostaviRadniCrtez();
    // Without a driver the dialog is painted once and ends with Cancel.
    const size_t pre = CPoplocavanje::gm_svaPoplocavanja.size();
    for (auto _ : state)
        KomandaParam();
    // The mesh models tiled per opening: two sheets' tilings on each of the four pages.
    state.counters["poplocavanja"] =
        double(CPoplocavanje::gm_svaPoplocavanja.size() - pre) / double(state.iterations());
}
} // namespace

BENCHMARK(OtvaranjeParametara)->Unit(benchmark::kMillisecond);
