// The bar cutting plan of a drawing: 1 000 and 10 000 straight bar positions of ten pieces each
// in 20 formworks, two steel grades of one shaping on stock bars of 12 m, 50 lengths of 0.5 to
// 6 m. The grouping alone; the whole plan with the optimiser of each group; and the plan on stock
// bars of 0.4 m, which every group refuses before its methods run: the gathering alone. The
// grouping and the gathering should grow near n log n in the positions.
#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "entitystore/bench/PozicijaSaSipkama.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{
const CScratchFolder gScratch;

// A drawing in centimetres of n positions over 20 formworks, made once for each n; its position ids.
struct SCrtez
{
    AcDbDatabase db;
    std::vector<CId> pozicije;
};

SCrtez& Crtez(int n)
{
    static std::map<int, std::unique_ptr<SCrtez>> crtezi;
    std::unique_ptr<SCrtez>& c = crtezi[n];
    if (c) return *c;
    PostaviEntityStore();
    c = std::make_unique<SCrtez>();
    CDokument::InitDocument(&c->db);
    acdbHostApplicationServices()->setWorkingDatabase(&c->db);
    CBaseManager mgr(&c->db);
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    CPodaciSipkiPlanaSecenja podaci;
    podaci.m_nPlanSecenjaSipki = 1;
    podaci.PostaviDuzinu(L"B500B", L"12", 12);
    podaci.PostaviDuzinu(L"S400", L"12", 12);
    d->PostaviPodatkePlanaSecenja(podaci);
    std::vector<CId> oplate = {d->GetTekucaOplata()};
    while (oplate.size() < 20)
        oplate.push_back(d->DodajOplatu(mgr, new COplata));
    mgr.closeobj(d);

    std::mt19937 slucajni(2024);
    std::uniform_int_distribution<int> duzina(0, 49);
    for (int i = 0; i < n; ++i)
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(50 + 11 * duzina(slucajni), 0, 0)}),
                          CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(i % 2 ? L"S400" : L"B500B");
        p->SetStrOblArm(L"12");
        p->SetRedniBr(i / 20 + 1);
        p->SetDeltaKomada(10);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplate[i % 20]));
        c->pozicije.push_back(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr));
        mgr.closeobj(o);
    }
    return *c;
}

void BM_GrupisiPozicije(benchmark::State& state)
{
    SCrtez& c = Crtez((int)state.range(0));
    CArray<CId, const CId&> ids;
    for (const CId& id : c.pozicije)
        ids.Add(id);
    CBaseManager mgr(&c.db);
    CArray<int, int> grupe;
    for (auto _ : state)
    {
        GrupisiPozicije(mgr, ids, grupe, 0);
        benchmark::DoNotOptimize(grupe.GetSize());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GrupisiPozicije)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Stock bars of that length for both grades.
void Duzina(SCrtez& c, double duzina)
{
    CBaseManager mgr(&c.db);
    CDokument* d = CDokument::getW(mgr);
    CPodaciSipkiPlanaSecenja podaci = d->DajPodatkePlanaSecenja();
    podaci.PostaviDuzinu(L"B500B", L"12", duzina);
    podaci.PostaviDuzinu(L"S400", L"12", duzina);
    d->PostaviPodatkePlanaSecenja(podaci);
    mgr.closeobj(d);
}

// Argument 2: 1 for stock bars shorter than every piece.
void BM_IzracunajPlanSecenja(benchmark::State& state)
{
    SCrtez& c = Crtez((int)state.range(0));
    acdbHostApplicationServices()->setWorkingDatabase(&c.db);
    Duzina(c, state.range(1) ? 0.4 : 12);
    CBaseManager mgr(&c.db);
    const CDokument* d = CDokument::getR(mgr);
    OCArray<CSpecifikacijaPlanaSecenja> popune;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    for (auto _ : state)
    {
        IzracunajPlanSecenja(CId(), mgr, *d, popune, sipke, predugacke);
        benchmark::DoNotOptimize(popune.GetSize());
    }
    int sipki = 0;
    for (const CDobijeneProizvSipke& s : sipke)
        sipki += s.m_nBrojSipki;
    state.counters["sipki"] = sipki;
    state.counters["popuna"] = popune.GetSize();
    state.counters["predugackih"] = predugacke.GetSize();
    mgr.closeobj(d);
}
BENCHMARK(BM_IzracunajPlanSecenja)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The whole plan of 10 000 positions takes some 20 s, nearly all in the methods on groups of
// 5 000 kinds.
BENCHMARK(BM_IzracunajPlanSecenja)->Args({10000, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
