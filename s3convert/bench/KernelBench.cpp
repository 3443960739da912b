// The area kernel's hot paths: appends to its array (every fitting SetSize trims the spare
// capacity, so appends take turns growing and trimming).
#include "s3convert/kernel/PolyLine.h"

#include <benchmark/benchmark.h>

using namespace s3kernel;

namespace
{
// n vertices appended one by one to a polyline.
void ClCppArrayAppend(benchmark::State& state)
{
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        PolyLine p;
        for (int i = 0; i < n; ++i)
            p.AddPoint({double(i), double(i % 7)});
        benchmark::DoNotOptimize(p.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
} // namespace

BENCHMARK(ClCppArrayAppend)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
