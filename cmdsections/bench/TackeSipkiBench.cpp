// All bar points of a whole section of 22 bar lines, each with 20 rows of 400 bars, inner rows
// against slanting legs and half of the lines waiting on others (not part of the tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// It should stay under 50 ms.
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_DajTackeSipki(benchmark::State& state)
{
    CToler const tol;
    int const linija = 22, redova = 20, sipki = static_cast<int>(state.range(0));
    CRasporedSipkiPreseka r;
    r.m_dFiGlavne = 2.0;
    r.m_aFi.Add(0.8);
    for (int i = 0; i < linija; ++i)
    {
        double const y = 100.0 * i;
        CUgaoniKrstic a, b;
        a.SetSipka(CTacka2d(2, y + 1), 2.0);
        b.SetSipka(CTacka2d(998, y + 1), 2.0);
        r.m_aKrstici.Add(a);
        r.m_aKrstici.Add(b);
        CLinijaArm l;
        l.SetSegment(CDuz2d(CTacka2d(0, y), CTacka2d(1000, y)));
        l.SetKrsticPocetka(2 * i);
        l.SetKrsticKraja(2 * i + 1);
        l.SetVlasnikPocetka(true);
        l.SetVlasnikKraja(true);
        l.SetSipkiURedu(sipki);
        l.SetRedova(redova);
        l.SetRazmakRedova(4);
        l.SetKrakPre(CDuz2d(CTacka2d(0, y), CTacka2d(20, y + 90)));
        l.SetKrakPosle(CDuz2d(CTacka2d(1000, y), CTacka2d(980, y + 90)));
        // Odd lines take their row start from the line before.
        if (i % 2)
        {
            l.SetZavisnaPocetak(i - 1, true);
            l.SetPocetakZavisan(true);
        }
        r.m_aLinije.Add(l);
    }
    OCArray<CTacka> tacke;
    CArray<int, int> kljucevi;
    CArray<double, double> fi;
    for (auto _ : state)
    {
        r.DajTackeSipki(tacke, kljucevi, fi, tol);
        benchmark::DoNotOptimize(tacke.GetSize());
    }
    state.counters["bars"] = tacke.GetSize();
}
} // namespace

BENCHMARK(BM_DajTackeSipki)->Arg(400)->Unit(benchmark::kMillisecond);
