// The mesh cutting plan of a drawing of 5 000 sheets in 60 positions, in strips and in shelves,
// and the arrangement search over a formwork of 50 positions of 20 pieces (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Plan
// Strips should take under 100 ms, shelves under 500 ms, the search under 5 s.
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/DbDatabase.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <memory>
#include <random>
#include <vector>

namespace
{
CTabla Parce(double b, double l)
{
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(b, l))), greska));
    CTabla t;
    t.SetPovrsina(p);
    return t;
}

// Q188 positions of the formwork, each with one mesh of so many pieces of random sizes (metres).
void Pozicije(CBaseManager& mgr, const CId& oplata, int pozicija, int parcadi, std::mt19937& slucaj)
{
    std::uniform_real_distribution<double> sirina(0.3, 2.1), duzina(0.5, 5.9);
    CKarakteristikeMreze q188;
    gBazaTipskihMreza.Get(L"Q188", q188);
    for (int i = 0; i < pozicija; ++i)
    {
        auto* p = new CPozicijaMreze;
        p->SetKarakteristikeMreze1(q188);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetRedniBroj(i + 1);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMreza;
        for (int k = 0; k < parcadi; ++k)
            m->GetArrTabli().Add(Parce(sirina(slucaj), duzina(slucaj)));
        auto* pw = static_cast<CPozicijaMreze*>(mgr.getobjW(id));
        const CId idMreze = std::unique_ptr<AEntityIdArray>(pw->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(pw);
        auto* mw = static_cast<CMreza*>(mgr.getentW(idMreze));
        mw->GenerisiIndexeSecenja();
        mgr.closeent(mw);
    }
}

// A drawing in metres whose current formwork holds the positions, its sizes drawn from the seed.
AcDbDatabase* Crtez(int pozicija, int parcadi, CId& oplata, unsigned seme = 7)
{
    if (void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD))
        if (auto fn = (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface")) fn()->Setup(nullptr);
    auto* db = new AcDbDatabase;
    CDokument::InitDocument(db);
    CBaseManager mgr(db);
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(1.0);
    d->SetIskoristiParcadUDrugojPoziciji(1);
    oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    std::mt19937 slucaj(seme);
    Pozicije(mgr, oplata, pozicija, parcadi, slucaj);
    return db;
}

void Plan(benchmark::State& state, int algoritam)
{
    static CId oplata;
    static AcDbDatabase* db = Crtez(60, 84, oplata);
    for (auto _ : state)
    {
        CPlanSecenja plan(CId(), algoritam, 0, 0, CId(), CId(), db);
        benchmark::DoNotOptimize(plan.GetArrOplata().data());
    }
}

// The search over a formwork of 500 positions (aim: under 1 s).
void PlanPretraga500(benchmark::State& state)
{
    CId oplata;
    std::unique_ptr<AcDbDatabase> db(Crtez(500, 20, oplata));
    int table = 0;
    for (auto _ : state)
    {
        CPlanSecenja plan(oplata, CPlanSecenja::eaTrake, 0, 0, oplata, CId(), db.get());
        table = plan.DajBrojTabliNajboljiRaspored();
    }
    state.counters["table"] = table;
}

void PlanPretraga(benchmark::State& state)
{
    static CId oplata;
    static AcDbDatabase* db = Crtez(50, 20, oplata);
    for (auto _ : state)
    {
        CPlanSecenja plan(oplata, CPlanSecenja::eaTrake, 0, 0, oplata, CId(), db);
        benchmark::DoNotOptimize(plan.DajBrojTabliNajboljiRaspored());
    }
}
// Shelves over n pieces in 100 positions: growth from 1 000 to 80 000 pieces, with the stock
// sheets used and the waste (the part of their area no piece covers) of the first drawing's plan.
// A plan is made once on a drawing: the iterations take turns over drawings of their size, as
// many as hold 80 000 pieces together (at most 16), so that a small size is not timed on the
// data and branches its last iteration left in the processor's caches.
void PlanPoliceRast(benchmark::State& state)
{
    const int n = (int)state.range(0);
    std::vector<std::unique_ptr<AcDbDatabase>> crtezi;
    for (int k = 0; k < std::clamp(80000 / n, 1, 16); ++k)
    {
        CId oplata;
        crtezi.emplace_back(Crtez(100, n / 100, oplata, 7 + k));
    }
    int table = 0;
    size_t redom = 0;
    for (auto _ : state)
    {
        const size_t k = redom++ % crtezi.size();
        CPlanSecenja plan(CId(), CPlanSecenja::eaPolice, 0, 0, CId(), CId(), crtezi[k].get());
        if (k > 0) continue;
        // The counters read the plan outside the time; its freeing at the end is timed.
        state.PauseTiming();
        table = 0;
        double povrsina = 0, parcad = 0, otisak = 0;
        for (const CPlanSecenjaOplate& o : plan.GetArrOplata())
            for (const SPlanSecenjaMreze& m : o.GetArrMreza())
            {
                table += m.BrojTabli();
                povrsina += m.BrojTabli() * m.dB * m.dL;
                for (const CTablaIsecenaNaParcad& t : m.aTable)
                    for (int k = 0; k < t.DajNizIsecenihParcadi().GetSize(); ++k)
                    {
                        const CGabarit2d g = t.DajNizIsecenihParcadi()[k].DajPovrsinu2d().GetGabarit();
                        const CTacka2d a = g.GetMinTeme(), b = g.GetMaxTeme();
                        parcad += (b.GetX() - a.GetX()) * (b.GetY() - a.GetY()) * t.GetBrojTabli();
                        // The places of the pieces, to compare plans of two builds.
                        otisak = std::fmod(otisak * 31 + std::round(a.GetX() * 1e6) +
                                               7 * std::round(a.GetY() * 1e6),
                                           999983.0);
                    }
            }
        state.counters["table"] = table;
        state.counters["otpad"] = povrsina > 0 ? 1 - parcad / povrsina : 0;
        state.counters["otisak"] = otisak;
        state.ResumeTiming();
    }
    if (table == 0) state.SkipWithError("no stock sheet used");
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(PlanPoliceRast)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Plan, PlanTrake, CPlanSecenja::eaTrake)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plan, PlanPolice, CPlanSecenja::eaPolice)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanPretraga)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanPretraga500)->Iterations(1)->Unit(benchmark::kMillisecond);
