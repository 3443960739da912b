// One sample of OSpec's drag: the block of a formwork's specifiers laid out again at the cursor
// (the layout, then the placement and the leader of each specifier), for 300 to 3000 positions
// of an L bar each. It runs on every cursor move, so at 300 it must stay under 16 ms. Not part of
// the tests:
//   cmake --build build --target cmdrefs_bench && build/bin/cmdrefs_bench
#include "cmdrefs/ui/SpecCeleOplateJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <memory>

namespace
{
// A working drawing of 1:50 and 0.01 m a unit whose formwork has n positions, an L bar each.
CId Crtez(int n)
{
    static bool postavljen = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        gEntDrawSett.getW().m_Sipka.m_Specifikator.m_Font.m_dVisina = 0.0025;
        return true;
    }();
    (void)postavljen;
    auto* db = new AcDbDatabase;
    CDokument::InitDocument(db);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    CBaseManager mgr(db);
    CId oplata;
    {
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        d->SetKolikoJeMetaraACADUnit(0.01);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 40, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    for (int i = 0; i < n; ++i)
    {
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        p->SetRedniBr(i + 1);
        CId pozicija;
        {
            auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
            pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
            mgr.closeobj(o);
        }
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(0, 60.0 * i, 0));
        s->SetTransform(t);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
    }
    return oplata;
}

void Uzorak(benchmark::State& state)
{
    const int n = (int)state.range(0);
    const CId oplata = Crtez(n);
    OCArray<CId> entiteti;
    int bezEntiteta = 0;
    gfnDajEntiteteZaSpecifikatoreOplate(oplata, 1, 1, entiteti, bezEntiteta);
    CSpecCeleOplateJigSample uzorak;
    uzorak.m_nNacin = 2;
    uzorak.m_dSirina = 2000;
    uzorak.m_dRazmakStubaca = 10;
    uzorak.m_bRavnomerno = 1;
    for (int i = 0; i < entiteti.GetSize(); ++i)
        uzorak.Napravi(entiteti[i]);
    if (uzorak.BrojSpecifikatora() != n)
    {
        state.SkipWithError("specifiers not made");
        return;
    }
    double x = 0;
    for (auto _ : state)
    {
        x += 1;
        uzorak.Rasporedi(CTacka(x, 500, 0));
    }
    state.SetComplexityN(n);
}
// The whole command after its dialog: the formwork's entities gathered, a specifier made for each,
// the block laid out at the point and added to the drawing, 50 to 5 000 positions, each round on
// a drawing of its own.
void Cela(benchmark::State& state)
{
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        const CId oplata = Crtez(n);
        state.ResumeTiming();
        OCArray<CId> entiteti;
        int bezEntiteta = 0;
        gfnDajEntiteteZaSpecifikatoreOplate(oplata, 1, 1, entiteti, bezEntiteta);
        CSpecCeleOplateJigSample uzorak;
        uzorak.m_nNacin = 0;
        uzorak.m_dSirina = 2000;
        uzorak.m_dRazmakStubaca = 10;
        uzorak.m_bRavnomerno = 1;
        for (int i = 0; i < entiteti.GetSize(); ++i)
            uzorak.Napravi(entiteti[i]);
        uzorak.Rasporedi(CTacka(0, 500, 0));
        if (uzorak.BrojSpecifikatora() != n) state.SkipWithError("specifiers not made");
        uzorak.DodajUCrtez();
        state.PauseTiming();
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        delete db;
        state.ResumeTiming();
    }
}
BENCHMARK(Cela)->Name("SpecCeleOplate/Cela")->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK(Uzorak)
    ->Name("SpecCeleOplate/Uzorak")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
} // namespace

BENCHMARK_MAIN();
