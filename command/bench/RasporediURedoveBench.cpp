// Row assignment of the pieces of n bars of three pieces each, straight and staggered; the time
// should grow about as n.
#include "command/splicing/RasporediURedove.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void Redovi(benchmark::State& st, bool naizmenicno)
{
    const int bars = static_cast<int>(st.range(0));
    std::vector<SElementReda> e;
    for (int i = 0; i < bars; i++)
    {
        const double y = 0.15 * i;
        if (naizmenicno && i % 2)
        {
            e.push_back({0, 12, y, 1});
            e.push_back({11.27, 23.27, y, 1});
            e.push_back({22.54, 29.96, y, 1});
        }
        else
        {
            e.push_back({0, 7.42, y, 1});
            e.push_back({6.69, 18.69, y, 1});
            e.push_back({17.96, 29.96, y, 1});
        }
    }
    for (auto _ : st)
        benchmark::DoNotOptimize(RasporediURedove(e));
    st.counters["pieces"] = static_cast<double>(e.size());
    st.SetComplexityN(static_cast<int64_t>(e.size()));
}
} // namespace

BENCHMARK_CAPTURE(Redovi, Isto, false)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity();
BENCHMARK_CAPTURE(Redovi, Naizmenicno, true)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity();
