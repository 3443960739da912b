// Drawings of n bars of one bent position laid out on a grid, 1 000 to 50 000 bars (not part of
// the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
//   --benchmark_filter='^(Crtanje|Hover|Stilovi)'
// CrtanjeSipki draws every bar once a pass, from what each keeps (at most 1 µs a bar); Hover is the cursor's
// aperture test over one bar of the grid (at most 10 ms at 50 000 bars, the same for any n); StiloviUUpotrebi
// is a series dialog's list of the styles in use after a command changed one bar (at most 0.2 µs for each bar
// it did not touch).
#include "PozicijaSaSipkama.h"
#include "entitystore/Referenca.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/EdInput.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace
{
constexpr double kKorak = 200;

struct SCrtez
{
    std::unique_ptr<AcDbDatabase> db;
    std::vector<CId> sipke;
};

// A drawing of n bars of a hooked U, each moved to its place of a square grid 200 apart, and
// 100 dimensions in 10 styles.
SCrtez& Crtez(int n)
{
    static std::map<int, SCrtez> crtezi;
    SCrtez& c = crtezi[n];
    if (c.db) return c;
    PostaviEntityStore();
    c.db = std::make_unique<AcDbDatabase>();
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 30, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    poli.DodajSegment(CDuz(CTacka(100, 0, 0), CTacka(100, 30, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    c.sipke = PozicijaSaSipkama(*c.db, poli, n);
    CBaseManager mgr(c.db.get());
    const int strana = (int)std::ceil(std::sqrt((double)n));
    for (int i = 0; i < n; ++i)
    {
        auto* s = static_cast<ASipka*>(mgr.getentW(c.sipke[i]));
        CTransform t;
        t.Transliraj(CVektor(kKorak * (i % strana), kKorak * (i / strana), 0));
        s->SetTransform(t);
        mgr.closeent(s);
    }
    for (int i = 0; i < 100; ++i)
    {
        auto* k = new CKota;
        k->SetStilKotiranja(CString(std::to_wstring(i % 10).c_str()));
        CId id;
        mgr.addent(id, k);
    }
    return c;
}

void CrtanjeSipki(benchmark::State& state)
{
    SCrtez& c = Crtez((int)state.range(0));
    CBaseManager mgr(c.db.get());
    for (auto _ : state)
        for (const CId& id : c.sipke)
        {
            S4Entity* e = mgr.getentR(id);
            AcGiWorldDraw wd;
            e->worldDraw(&wd);
            benchmark::DoNotOptimize(wd.geometry().primitives().size());
            mgr.closeent(e);
        }
    state.counters["bars"] = (double)c.sipke.size();
}

void Hover(benchmark::State& state)
{
    SCrtez& c = Crtez((int)state.range(0));
    acdbHostApplicationServices()->setWorkingDatabase(c.db.get());
    // Over the middle of a bar of the grid's first row.
    const AcGePoint3d tacka(kKorak * 3 + 50, 0, 0);
    host::Hover(tacka);
    for (auto _ : state)
        benchmark::DoNotOptimize(host::Hover(tacka));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void StiloviUUpotrebi(benchmark::State& state)
{
    SCrtez& c = Crtez((int)state.range(0));
    CBaseManager mgr(c.db.get());
    size_t stilova = 0;
    for (auto _ : state)
    {
        // The command's change of one bar.
        S4Entity* e = mgr.getentW(c.sipke.front());
        mgr.closeent(e);
        CDokument* d = CDokument::getR(mgr);
        OCArray<CString> imena;
        d->GetStilKoteR().DajSpisakKoriscenihStilova(Sipka, imena);
        stilova = imena.GetSize();
        mgr.closeobj(d);
    }
    if (stilova != 10) state.SkipWithError("not the 10 styles");
    state.counters["bars"] = (double)c.sipke.size();
}
} // namespace

BENCHMARK(CrtanjeSipki)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(Hover)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(StiloviUUpotrebi)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);
