// The lookup of the most similar of 10 000 remembered rows of 10 to 30 places, all comparable
// with the query (not part of the tests).
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"

#include <benchmark/benchmark.h>

namespace
{
// Row k: key places at 0 and 100, secondary places between them of five positions.
CRasporedSipakaPravca Red(int k)
{
    CRasporedSipakaPravca r;
    r.PostaviPodatke(1, k);
    r.Dodaj(CPodaciUzengijeRasporeda(0, 1));
    const int n = 10 + k % 21;
    for (int i = 0; i < n; ++i)
    {
        CPodaciTackeSipkeRasporeda t;
        const bool kljucna = i == 0 || i == n - 1;
        t.PostaviPodatke(kljucna ? 1 : 4, i == n - 1 ? 100 : i, 0, 1 + (k * 7 + i * 3) % 5, L"B500B", L"16",
                         0);
        r.Dodaj(t);
    }
    r.OdrediIndekseKljucnih();
    return r;
}

void NajslicnijiRed(benchmark::State& state)
{
    CZbirkaRasporeedaSipaka::gCritSec.Napravi();
    CZbirkaRasporeedaSipaka zbirka;
    for (int k = 0; k < 10000; ++k)
        zbirka.DodajPodatke(Red(k));
    const CRasporedSipakaPravca upit = Red(10);
    for (auto _ : state)
    {
        CRasporedSipakaPravca nadjen;
        benchmark::DoNotOptimize(zbirka.NagjiNajslicnijePodatke(upit, nadjen));
    }
    CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
}
} // namespace

BENCHMARK(NajslicnijiRed)->Unit(benchmark::kMillisecond);
