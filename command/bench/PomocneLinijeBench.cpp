// The crossings, duplicates, chains and joins of the auxiliary lines on n segments of a floor
// plan: walls on a grid of rooms, each wall drawn as one line per room side plus every tenth
// side drawn twice (once reversed) and a diagonal brace every 7th room, crossing two walls. The
// sweep and grid against the pairwise loops in the same run.
#include "command/formworks/KomandaPomocneLinije.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void Dodaj(OCArray<CPoliLinija3d>& linije, CTacka const& a, CTacka const& b)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(a, b), TPL_BILO_KOJI, 0, CToler::gDefltTol);
    linije.Add(p);
}

OCArray<CPoliLinija3d> Osnova(int n)
{
    OCArray<CPoliLinija3d> linije;
    const int k = (int)std::ceil(std::sqrt(n / 2.0));
    const double s = 400;
    for (int i = 0; i <= k && linije.GetSize() < n; ++i)
        for (int j = 0; j < k && linije.GetSize() < n; ++j)
        {
            Dodaj(linije, CTacka(j * s, i * s, 0), CTacka((j + 1) * s, i * s, 0));
            if (linije.GetSize() < n) Dodaj(linije, CTacka(i * s, j * s, 0), CTacka(i * s, (j + 1) * s, 0));
            if ((i * k + j) % 10 == 0 && linije.GetSize() < n)
                Dodaj(linije, CTacka((j + 1) * s, i * s, 0), CTacka(j * s, i * s, 0));
            if ((i * k + j) % 7 == 3 && i < k && linije.GetSize() < n)
                Dodaj(linije, CTacka(j * s + 100, i * s - 50, 0), CTacka(j * s + 300, i * s + 50, 0));
        }
    return linije;
}

void Lanci(benchmark::State& st, bool parovima)
{
    const OCArray<CPoliLinija3d> linije = Osnova((int)st.range(0));
    int lanaca = 0;
    for (auto _ : st)
    {
        OCArray<CPoliLinija3d> lanci;
        UlancajPomocneLinije(linije, lanci, CToler::gDefltTol, parovima);
        lanaca = lanci.GetSize();
        benchmark::DoNotOptimize(lanaca);
    }
    st.counters["chains"] = lanaca;
}

void PomocneLinijeSweep(benchmark::State& st)
{
    Lanci(st, false);
}

void PomocneLinijeParovima(benchmark::State& st)
{
    Lanci(st, true);
}
} // namespace

BENCHMARK(PomocneLinijeSweep)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PomocneLinijeParovima)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
