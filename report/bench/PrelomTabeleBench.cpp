// A bar schedule of 1 000 and 10 000 rows, each with a sample bar sketch: the sketches laid out
// for the picture column, and the table broken into pages of an A4 sheet. Both should grow no
// faster than n log n in the rows. Schedules of 500, 1 500 and 5 000 rows of 20 kinds of bar: the
// sketches fitted, equal ones sharing a layout, beside the same rows each laid out alone.
#include "report/model/Izvestaj.h"
#include "report/model/PrelomTabele.h"
#include "report/model/Redovi.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// A sheet of A4 on a device of 96 dpi.
struct SList
{
    SList()
    {
        povrsina.Attach(gfx::CreateSurfaceDC(794, 1123));
        gc = std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.21, 0.297)),
                                           CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 794, 1123)), 0);
        gc->InitializePaintDC(&povrsina, 1.0);
    }
    ~SList() { gc->DeinitializeDC(); }
    CDC povrsina;
    std::unique_ptr<CGfxContext> gc;
};

// The built-in settings with a bar-sketch column of 5 cm in the bar schedule.
CReportSettings SaSlikom()
{
    CReportSettings s;
    CFormatKolone kolona(eSpecifikacijaSipke);
    for (int i = 0; i < kolona.m_pSadrzaj->BrojRazlicitihSadrzaja(); ++i)
    {
        kolona.m_pSadrzaj->PostaviSadrzaj(i);
        if (kolona.m_pSadrzaj->TipSadrzaja() == eSlikaSipke) break;
    }
    kolona.m_dSirina = 0.05;
    s.FormatTabele(eSpecifikacijaSipke).m_Kolone.Add(kolona);
    return s;
}

// Chapters of 50 rows of bar positions, row k's sketch loaded by ucitaj(sketch, k).
template <class Ucitaj> CTabela Redovi(int redova, Ucitaj ucitaj)
{
    CTabela t;
    for (int i = 0; i < redova; i += 50)
    {
        CPoglavlje p;
        for (int k = i; k < i + 50 && k < redova; ++k)
        {
            auto* red = new CRedSpecifikacijeSipke;
            red->m_nPosition = k + 1;
            ucitaj(red->m_sketch, k);
            p.m_rows.Add(red);
        }
        t.m_chapters.Add(p);
    }
    return t;
}

// Each row with the sample sketch.
CTabela Tabela(int redova)
{
    return Redovi(redova, [](ClKarikiranaSipka& s, int) { s.SetSampleShape(); });
}

// Chapters of 50 rows, row i an L bar of one of the kinds (its first leg 10 mm longer for each
// kind); apart moves each row's bar a ten-thousandth of a millimetre from every other, so no two
// rows are equal.
CTabela TabelaVrsta(int redova, int vrsta, bool razdvojene)
{
    return Redovi(
        redova,
        [&](ClKarikiranaSipka& s, int k)
        {
            const double a = 1000 + 10 * (k % vrsta), b = 400 + (razdvojene ? 1e-4 * k : 0);
            ClGePolyline3d l;
            for (const AcGePoint3d& v : {AcGePoint3d(0, 0, 0), AcGePoint3d(a, 0, 0), AcGePoint3d(a, b, 0)})
                l.AppendPoint(v);
            s.SetPolyline(l, 0, 0, 0, 0, 0, 0, 0, 1);
        });
}

// The sketches of a table of rows of a few kinds fitted, equal rows sharing a layout; with
// Alone the same rows each a hair apart, so each is laid out by itself.
void FitKinds(benchmark::State& state, bool razdvojene)
{
    SList list;
    const CReportSettings settings = SaSlikom();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto t = std::make_unique<CTabela>(TabelaVrsta((int)state.range(0), (int)state.range(1), razdvojene));
        state.ResumeTiming();
        FitTableSketchesToColumn(*t, settings, list.gc.get(), nullptr);
        // Its rows given back outside the timing.
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_FitTableSketchesKinds(benchmark::State& state)
{
    FitKinds(state, false);
}

void BM_FitTableSketchesKindsAlone(benchmark::State& state)
{
    FitKinds(state, true);
}

void BM_FitTableSketchesToColumn(benchmark::State& state)
{
    SList list;
    const CReportSettings settings = SaSlikom();
    for (auto _ : state)
    {
        // Sketches not laid out yet.
        state.PauseTiming();
        CTabela t = Tabela((int)state.range(0));
        state.ResumeTiming();
        FitTableSketchesToColumn(t, settings, list.gc.get(), nullptr);
    }
    state.SetComplexityN(state.range(0));
}

void BM_BreakTableIntoPages(benchmark::State& state)
{
    SList list;
    const CReportSettings settings = SaSlikom();
    CTabela t = Tabela((int)state.range(0));
    FitTableSketchesToColumn(t, settings, list.gc.get(), nullptr);
    CTableBreak b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.BreakTableIntoPages(settings, t, list.gc.get(), 0));
    state.counters["pages"] = b.GetPageCount();
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_FitTableSketchesToColumn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitTableSketchesKinds)
    ->Args({500, 20})
    ->Args({1500, 20})
    ->Args({5000, 20})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitTableSketchesKindsAlone)
    ->Args({500, 20})
    ->Args({1500, 20})
    ->Args({5000, 20})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakTableIntoPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
