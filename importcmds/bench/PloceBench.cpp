// A slab of 30 x 20 m imported with bar series: 50 → 800 series areas of the upper zone in a
// grid, every fourth with a hole, 10 mm at 0.20 m along x and 8 mm at 0.25 m across, each area
// tiled by the engine, then every series adjusted, joined and dimensioned. Each run imports into
// a new drawing made outside the timing. Not part of the tests:
//   cmake --build build --target importcmds_bench && build/bin/importcmds_bench
// The areas share the slab, so the tiled length stays the same; the rows grow with the areas'
// own cost and the adjustment over all series, about as n log n.
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cmath>
#include <memory>

namespace
{
const CToler& tol = CToler::gDefltTol;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    const CTacka2d t[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    CPoliLinija2d p;
    for (int i = 0; i < 4; ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[(i + 1) % 4]), tol, false);
    return p;
}

// The slab's record: n areas in a grid of 30 x 20 m (twice as many columns as rows).
void Ploca(CPodaciZaImport& p, int n)
{
    const int redova = std::max(1, (int)std::lround(std::sqrt(n / 2.0)));
    const int kolona = n / redova;
    const double a = 30.0 / kolona, b = 20.0 / redova;
    p.m_nTip = 1;
    for (const CTacka& t : {CTacka(0, 0, 0), CTacka(30, 20, 0)})
    {
        CSegment s;
        s.m_duz.SetTemena(CTacka(0, t.GetY(), 0), CTacka(30, t.GetY(), 0));
        p.m_nizSegmenataOplate.Add(s);
    }
    for (int i = 0; i < redova * kolona; ++i)
    {
        const double x = (i % kolona) * a, y = (i / kolona) * b;
        CPodaciOblArm o;
        o.m_nZona = 0;
        int greska = 0;
        o.m_povrsina = CPovrsina2d(Pravougaonik(x, y, x + a, y + b), greska);
        if (i % 4 == 3)
            o.m_povrsina.DodajRupu(Pravougaonik(x + a / 3, y + b / 3, x + 2 * a / 3, y + 2 * b / 3));
        for (int k = -1; k <= (i % 4 == 3 ? 0 : -1); ++k)
            for (int s = 0; s < 4; ++s)
            {
                CPodaciSegmentaOblArmImp d;
                d.m_nKontura = k;
                d.m_nSegment = s;
                d.m_bIvicaPloce = 1;
                o.m_nizPodaciSegmenata.Add(d);
            }
        o.m_dUgao1 = 0.0;
        o.m_dUgao2 = 1.5707963267948966;
        o.PostaviArmaturuPravca1(0.010, 0.20);
        o.PostaviArmaturuPravca2(0.008, 0.25);
        o.m_dDebljinaPloce = 0.2;
        o.m_dCelik = 500000;
        p.m_nizOblasti.Add(o);
        p.m_nizSkupGornje.Add(-1);
        p.m_nizSkupDonje.Add(-1);
    }
    p.m_bGornjaZona = 1;
    p.m_nNacinGornje = 0;
    p.m_nNacinDonje = -1;
    p.m_dZastitniSloj = 0.025;
    p.PostaviTipSidrenja(L"C25/30");
}

std::unique_ptr<AcDbDatabase> NoviCrtez()
{
    static const bool spreman = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        return true;
    }();
    (void)spreman;
    auto db = std::make_unique<AcDbDatabase>();
    CDokument::InitDocument(db.get());
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    return db;
}

void SerijePloce(benchmark::State& state)
{
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto db = NoviCrtez();
        CPodaciZaImport p;
        Ploca(p, n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.MaterijalizujPlocu(CTransform()));
        state.PauseTiming();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(SerijePloce)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
