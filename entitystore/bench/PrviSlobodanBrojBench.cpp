// A formwork filled to n bar positions, each new one taking the first free number (not part of
// the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
//   --benchmark_filter=SlobodniBrojevi
// Every fifth number up to n / 4 is taken beforehand, so that the first free one is not always
// the last one plus one; 9999 is the most a formwork holds. The formwork keeps its used numbers,
// so the time grows about as n.
#include "PozicijaSaSipkama.h"
#include "host/DbDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
CId NovaPozicija(CBaseManager& mgr, const CId& oplata, int broj)
{
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(broj < 0 ? 1 : broj);
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    return id;
}

void SlobodniBrojevi(benchmark::State& state)
{
    PostaviEntityStore();
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        CDokument::InitDocument(db.get());
        CId oplata;
        int pre = 0;
        {
            CBaseManager mgr(db.get());
            CDokument* d = CDokument::getR(mgr);
            oplata = d ? d->GetTekucaOplata() : CId();
            mgr.closeobj(d);
            for (int broj = 5; broj <= n / 4; broj += 5, ++pre)
                NovaPozicija(mgr, oplata, broj);
        }
        state.ResumeTiming();
        {
            CBaseManager mgr(db.get());
            for (int i = pre; i < n; ++i)
            {
                auto* o = static_cast<COplata*>(mgr.getobjR(oplata));
                const int broj = o->GetPrviNekorisceniRedniBrojPozicije();
                mgr.closeobj(o);
                benchmark::DoNotOptimize(NovaPozicija(mgr, oplata, broj));
            }
        }
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(SlobodniBrojevi)->Arg(100)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity();
