// The additional filter of the visibility dialog over n instances (bars and series in plan of
// 100 positions, half of them variable) with 5000 dimensions on the first bars: filter 14
// (dimensioned entities), filter 5 (laws of the variable positions) and filter 8 (lengths, every
// instance written). Each should grow about as n log n; 50 000 instances well under a second.
#include "testkit/PostaviCrtez.h"
#include "command/formworks/DlgVidljivost.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>
#include <vector>

namespace
{
// Instance i belongs to position i % kPozicija. The count must stay even so that odd instances
// meet odd, variable positions: with 101, instance 101 would put a series under position 0, a
// constant one.
constexpr int kPozicija = 100;
constexpr int kKota = 5000;

// Builds the positions first, then spreads n instances over them in turn, and last adds the
// dimensions, which need the instance ids. Any failed step returns false.
bool Napuni(AcDbDatabase& db, int n)
{
    CBaseManager mgr(&db);
    CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    std::vector<CId> pozicije;
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        if (!o) return false;
        std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayW(0));
        for (int i = 0; i < kPozicija; ++i)
        {
            // The cast gives both branches of the conditional the common base type.
            APozicijaSipke* p =
                i % 2 ? static_cast<APozicijaSipke*>(new CVarPozicijaSipke) : new CPozicijaSipke;
            p->SetRedniBr(i + 1);
            CGeometrijaSipke g;
            CPoliLinija3d poli;
            // Each position gets its own length, from 100 to 199, so the length filter meets 100
            // different values.
            poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100 + i, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            g.SetPoliLinija3d(poli, CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            pozicije.push_back(niz->DodajNovi(p, mgr));
        }
        niz.reset();
        mgr.closeobj(o);
    }
    std::vector<CId> sipke;
    for (int i = 0; i < n; ++i)
    {
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicije[i % kPozicija]));
        if (!p) return false;
        // Bars in list 0, series in list 1.
        S4Entity* e = i % 2 ? static_cast<S4Entity*>(new CPromSerijaUosnovi) : new CSipka;
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(i % 2))->DodajNovi(e, mgr);
        if (id.IsNull()) return false;
        mgr.closeobj(p);
        // Keeps the ids of the first 5000 instances at most, bars and series alternating; a
        // smaller n gives one dimension per instance.
        if (sipke.size() < (size_t)kKota) sipke.push_back(id);
    }
    for (const CId& id : sipke)
    {
        auto* k = new CKota;
        k->AddEntity(id, AcGePoint3d());
        CId kota;
        if (!mgr.addent(kota, k)) return false;
        mgr.closeent(k);
    }
    return true;
}

// Fills the drawing once, outside the timed loop, and measures filter f alone on it.
void Filter(benchmark::State& state, int f)
{
    AcDbDatabase db;
    if (!PostaviCrtez(db) || !Napuni(db, (int)state.range(0)))
    {
        state.SkipWithError("no drawing");
        return;
    }
    SDodatniFilter filter;
    filter.nFilter = f;
    int upisano = 0;
    for (auto _ : state)
    {
        // From all visible each round.
        filter.nFilter = 0;
        // The reset to filter 0 runs with the clock stopped. Without it, later rounds would start
        // from the result of the round before and have different work to do.
        state.PauseTiming();
        CDlgVidljivost::PrimeniDodatniFilter(filter);
        filter.nFilter = f;
        state.ResumeTiming();
        upisano = CDlgVidljivost::PrimeniDodatniFilter(filter);
    }
    // Reports the return value of the last round, not a sum over the rounds.
    state.counters["upisano"] = upisano;
    // The working database is cleared before the local db is destroyed at the end of the function.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void BM_FilterBezKote(benchmark::State& state)
{
    Filter(state, 14);
}
void BM_FilterKonstantnihZakona(benchmark::State& state)
{
    Filter(state, 5);
}
void BM_FilterDuzine(benchmark::State& state)
{
    Filter(state, 8);
}
// Two sizes a factor of 2.5 apart show the growth: n log n predicts about 2.7 times the time, a
// quadratic cost 6.25 times.
BENCHMARK(BM_FilterBezKote)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKonstantnihZakona)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterDuzine)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace
