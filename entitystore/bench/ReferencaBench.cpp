// Erasing n bars that each carry a dimension of their own, and n bars with no dimension
// (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Brisanje
// Each erase finds the dimensions of its bar through the index, so the time grows about as n.
#include "entitystore/Referenca.h"
#include "PozicijaSaSipkama.h"
#include "host/DbDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// n bars of one position, each with a dimension when kote is set.
std::vector<CId> Sipke(AcDbDatabase& db, int n, bool kote)
{
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const std::vector<CId> sipke = PozicijaSaSipkama(db, poli, n);
    AcDbObjectId modelSpace;
    AcDbBlockTable* blokovi = nullptr;
    if (kote && db.getBlockTable(blokovi, AcDb::kForRead) == Acad::eOk)
    {
        blokovi->getAt(ACDB_MODEL_SPACE, modelSpace);
        blokovi->close();
    }
    AcDbBlockTableRecord* ms = nullptr;
    if (kote && acdbOpenObject(ms, modelSpace, AcDb::kForWrite) == Acad::eOk)
    {
        for (const CId& s : sipke)
        {
            auto* k = new CKota;
            k->AddEntity(s, AcGePoint3d());
            AcDbObjectId id;
            if (ms->appendAcDbEntity(id, k) == Acad::eOk) k->close();
        }
        ms->close();
    }
    return sipke;
}

void Brisanje(benchmark::State& state, bool kote)
{
    PostaviEntityStore();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        const std::vector<CId> sipke = Sipke(*db, (int)state.range(0), kote);
        state.ResumeTiming();
        {
            CBaseManager mgr(db.get());
            for (const CId& s : sipke)
                benchmark::DoNotOptimize(mgr.removeent(s));
        }
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

void BrisanjeSipkiSaKotama(benchmark::State& state)
{
    Brisanje(state, true);
}
void BrisanjeSipkiBezKota(benchmark::State& state)
{
    Brisanje(state, false);
}
} // namespace

BENCHMARK(BrisanjeSipkiSaKotama)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BrisanjeSipkiBezKota)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
