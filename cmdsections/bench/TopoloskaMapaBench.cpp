// Recognition of a stirrup set that fills a grid of 30 x 30 coordinates, against every
// template in every orientation (not part of the tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// It should stay under 50 ms.
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
// Nested rectangles at uneven steps: 2 x values and 2 y values each, none shared.
void BM_NapraviIPrepoznaj(benchmark::State& state)
{
    CToler const tol;
    int const koordinata = static_cast<int>(state.range(0));
    OCArray<CPoliLinija3d> uzengije;
    for (int k = 0; k < koordinata / 2; ++k)
    {
        double const a = 10.0 * k + (k % 3), b = 600 - 10.0 * k - (k % 2);
        uzengije.Add(CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(a, a * 0.9), CTacka2d(b, b * 0.9))), tol));
    }
    CTopoloskaMapaSipki::NapraviKatalog();
    int kolona = 0;
    for (auto _ : state)
    {
        CTopoloskaMapaSipki mapa;
        CRasporedSipkiPreseka r;
        benchmark::DoNotOptimize(mapa.NapraviIPrepoznaj(uzengije, r, false, tol));
        kolona = mapa.m_nKolona;
    }
    state.counters["columns"] = kolona;
}
} // namespace

BENCHMARK(BM_NapraviIPrepoznaj)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
