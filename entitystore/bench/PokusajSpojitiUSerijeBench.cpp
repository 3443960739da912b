// Joining a row of bar pieces into series (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
// A row of n pieces 0.15 apart, in blocks of 25: 10 equal pieces, 10 evenly longer ones and 5
// shifted along the bars that stay single; cost should grow linearly with the row.
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <benchmark/benchmark.h>

namespace
{
OCArray<CPodaciDelaPodeljeneSipke> Red(int n)
{
    const CToler& tol = CToler::gDefltTol;
    OCArray<CPodaciDelaPodeljeneSipke> delovi;
    for (int k = 0; k < n; k++)
    {
        const int u = k % 25;
        const double y = 0.15 * k;
        const double x0 = u >= 20 ? u - 19.0 : 0.0;
        const double x1 = u < 10 ? 12.0 : u < 20 ? 2.0 + u : x0 + 12.0;
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(x0, y, 0), CTacka(x1, y, 0)), TPL_KRAJ, 0, tol);
        CPodaciDelaPodeljeneSipke d;
        d.m_Geometrija = CGeometrijaSipke(poli);
        d.m_nSegmentZaNastavljanje = 0;
        d.m_nSipka = k;
        d.m_nBrojDelova = 1;
        delovi.Add(d);
    }
    return delovi;
}

void SpajanjeReda(benchmark::State& state)
{
    const OCArray<CPodaciDelaPodeljeneSipke> delovi = Red(static_cast<int>(state.range(0)));
    CTransform T;
    for (auto _ : state)
    {
        OCArray<CPodaciZaPotrebnuKonstSeriju> konst, pojedinacne;
        OCArray<CPodaciZaPotrebnuPromSeriju> prom;
        const int zapisa = CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 1, konst, prom, pojedinacne,
                                                                    0, CToler::gDefltTol, 0.0);
        benchmark::DoNotOptimize(zapisa);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SpajanjeReda)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
} // namespace
