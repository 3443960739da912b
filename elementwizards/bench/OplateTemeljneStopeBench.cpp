// The formwork combo of the pad footing's reinforcement page filled: 50 → 500 formworks of
// 1 000 positions each (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=OplateTemeljneStope
// Linear in the formworks: the positions are counted from the list's size, none is opened.
#include "CrtezBench.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaArmatura.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// The working drawing holds n formworks of 1 000 positions each (added up to n as asked).
void DodajOplate(int n)
{
    static int ima = 0;
    for (; ima < n; ++ima)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int i = 0; i < 1000; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i + 1);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }
}

void OplateTemeljneStope(benchmark::State& state)
{
    PostaviCrtez();
    // The document's own formwork is the first.
    DodajOplate((int)state.range(0) - 1);
    std::vector<CId> idovi;
    std::vector<CString> nazivi;
    int tekuca = -1;
    for (auto _ : state)
    {
        CDlgTemeljnaStopaArmatura::OplateZaIzbor(idovi, nazivi, tekuca);
        benchmark::DoNotOptimize(idovi.data());
    }
    if ((int)idovi.size() != state.range(0)) state.SkipWithError("formworks missing");
}
} // namespace

BENCHMARK(OplateTemeljneStope)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
