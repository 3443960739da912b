// The division of a bar for splicing (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
// A bent bar of three legs whose middle leg grows with the number of pieces (stock length 12,
// lap 0.6); cost should grow linearly with the pieces. PodelaSipkeNaizmenicno: 10 000 bars of
// three legs divided both ways of mode 2 with the shares 1/4; 1/3, the time of all of them
// (target under 50 ms).
#include "entitystore/PozicijaSipke.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
void PodelaSipke(benchmark::State& state)
{
    const double L = 11.4 * state.range(0);
    CPoliLinija3d poli;
    const CToler& tol = CToler::gDefltTol;
    poli.DodajSegment(CDuz(CTacka(0, 1, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(L, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(L, 0, 0), CTacka(L, 1, 0)), TPL_KRAJ, 0, tol);
    const CGeometrijaSipke g(poli);
    CArray<double, double> segmenti, preklopi;
    CArray<int, int> razlomci, kuke1, kuke2, prvi;
    OCArray<CGeometrijaSipke> delovi;
    OCArray<CTransform> polozaji;
    for (auto _ : state)
    {
        const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
            0.6, 0.0, APozicijaSipke::ennSecenePocetakCeleKraj, 12.0, etkSlobodan, g, L + 2, segmenti, 0, 2,
            razlomci, 0, 0, 0, etkSlobodan, etkSlobodan, delovi, polozaji, kuke1, kuke2, prvi, preklopi, 0, 0,
            tol);
        benchmark::DoNotOptimize(r);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PodelaSipke)->RangeMultiplier(4)->Range(4, 1024)->Complexity(benchmark::oN);
void PodelaSipkeNaizmenicno(benchmark::State& state)
{
    // Legs of 1, 21.35 and 1 at 1 m per unit: the cut piece of 0.81 off the first or last leg
    // takes 4.00 from the share and so lies on the long leg.
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 1, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(21.35, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(21.35, 0, 0), CTacka(21.35, 1, 0)), TPL_KRAJ, 0, tol);
    const CGeometrijaSipke g(poli);
    CArray<double, double> segmenti, preklopi;
    segmenti.Add(1), segmenti.Add(21.35), segmenti.Add(1);
    CArray<int, int> razlomci, kuke1, kuke2, prvi;
    razlomci.Add(4), razlomci.Add(3);
    OCArray<CGeometrijaSipke> delovi;
    OCArray<CTransform> polozaji;
    for (auto _ : state)
        for (int i = 0; i < 10000; i++)
            for (auto nacin :
                 {APozicijaSipke::ennSecenePocetakCeleKraj, APozicijaSipke::ennSeceneKrajCelePocetak})
            {
                const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
                    0.73, 0.0, nacin, 12.0, etkSlobodan, g, 23.35, segmenti, 0, 2, razlomci, 0, 0, 0,
                    etkSlobodan, etkSlobodan, delovi, polozaji, kuke1, kuke2, prvi, preklopi, 0, 0, tol);
                if (r != 0 || delovi.GetSize() != 3) state.SkipWithError("division failed");
                benchmark::DoNotOptimize(r);
            }
}
BENCHMARK(PodelaSipkeNaizmenicno)->Unit(benchmark::kMillisecond);
} // namespace
