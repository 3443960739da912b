// The bending machine records of a position whose n bars (a variable position's) are n / 2
// shapes, each twice, as the report writes them (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
//   --benchmark_filter=IzlazZaBVBS
// Equal shapes are found through a map, so the time grows about as n log n.
#include "PozicijaSaSipkama.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
void IzlazZaBVBS(benchmark::State& state)
{
    PostaviEntityStore();
    const int n = (int)state.range(0);
    const CToler& tol = CToler::gDefltTol;
    CPozicijaSipke pozicija;
    pozicija.SetStrCelik(L"B500B");
    pozicija.SetStrOblArm(L"12");
    pozicija.SetDeltaKomada(2 * n);
    OCArray<CGeometrijaSipke> geometrije;
    for (int i = 0; i < n; ++i)
    {
        // An L bar whose second leg grows by a centimetre every second bar.
        CPoliLinija3d poli;
        const CTacka a(0, 0, 0), b(40, 0, 0), c(40, 20 + i / 2, 0);
        poli.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol);
        poli.DodajSegment(CDuz(b, c), TPL_KRAJ, 0, tol);
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, tol);
        g.SetNormala(CVektor(0, 0, 1), tol);
        geometrije.Add(g);
    }
    for (auto _ : state)
    {
        CString zapis;
        pozicija.DajIzlazZaBVBS(geometrije, 3, L"F1", zapis, tol);
        benchmark::DoNotOptimize(zapis);
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(IzlazZaBVBS)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
