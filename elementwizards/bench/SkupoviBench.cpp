// A settings file of the continuous beam's sets, 10 to 200 sets of 40 spans each, loaded and then
// checked for changes as a wizard run does at its end (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
// Linear in the sets; under 100 ms at 200.
#include "elementwizards/beam/SkupoviKontGrede.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
std::string Folder()
{
    static const std::string folder = []
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "stv_bench_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        setenv("STV_REGISTRY_DIR", (tmpl + "/registry").c_str(), 1);
        return tmpl;
    }();
    return folder;
}

CString Fajl(int skupova)
{
    const std::string put = Folder() + "/Stavrix7.$rkg" + std::to_string(skupova);
    const CString fajl(std::wstring(put.begin(), put.end()).c_str());
    if (!std::filesystem::exists(put))
    {
        CConfigSetKontGreda skup(false);
        skup.getW().SetBrojPolja(CWizardKontGreda::kMaxPolja);
        for (int i = 0; i < skupova; ++i)
        {
            skup.getW().m_nBrojGreda = i + 1;
            skup.ArrayAdd(CString(std::to_wstring(i).c_str()));
        }
        if (!skup.Save(fajl)) std::abort();
    }
    return fajl;
}

void UcitajIProveri(benchmark::State& state)
{
    const CString fajl = Fajl((int)state.range(0));
    for (auto _ : state)
    {
        CConfigSetKontGreda skup(false);
        if (!skup.Load(fajl)) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(skup.IsModified());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(UcitajIProveri)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace

BENCHMARK_MAIN();
