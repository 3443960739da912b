// The save of a drawing of 10 000 bars with the proxy graphics of their drawing, against the
// same save with the product hidden, where the bars draw nothing (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Snimanje
// The graphics should add at most half to the time of the save.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DxfDrawingWriter.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <memory>

namespace
{
constexpr int kSipki = 10000;

// A drawing with one position (an L of 10 and 5 units) and its bars.
AcDbDatabase& Crtez()
{
    static AcDbDatabase* db = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        auto* crtez = new AcDbDatabase;
        CDokument::InitDocument(crtez);
        CBaseManager mgr(crtez);
        CDokument* d = CDokument::getR(mgr);
        const CId oplata = d ? d->GetTekucaOplata() : CId();
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(5, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(1);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        std::unique_ptr<AEntityIdArray> sipke(poz->EntityArrayW(0));
        for (int i = 0; i < kSipki; ++i)
            sipke->DodajNovi(new CSipka, mgr);
        mgr.closeobj(poz);
        return crtez;
    }();
    return *db;
}

void Snimanje(benchmark::State& state, bool grafika)
{
    AcDbDatabase& db = Crtez();
    db.setProductVisible(grafika);
    size_t bajtova = 0;
    for (auto _ : state)
    {
        AcDbDxfFiler filer;
        DxfDrawingWriter(db).write(filer);
        bajtova = filer.toText().size();
        benchmark::DoNotOptimize(bajtova);
    }
    state.counters["bytes"] = (double)bajtova;
    db.setProductVisible(true);
}

void SnimanjeSaGrafikom(benchmark::State& state)
{
    Snimanje(state, true);
}
void SnimanjeBezGrafike(benchmark::State& state)
{
    Snimanje(state, false);
}
} // namespace

BENCHMARK(SnimanjeBezGrafike)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeSaGrafikom)->Unit(benchmark::kMillisecond);
