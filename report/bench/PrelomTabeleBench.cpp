// A bar schedule of 1 000 and 10 000 rows, each with a sample bar sketch: the sketches laid out
// for the picture column, and the table broken into pages of an A4 sheet. Both should grow no
// faster than n log n in the rows.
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

// Chapters of 50 rows of bar positions, each with the sample sketch.
CTabela Tabela(int redova)
{
    CTabela t;
    for (int i = 0; i < redova; i += 50)
    {
        CPoglavlje p;
        for (int k = i; k < i + 50 && k < redova; ++k)
        {
            auto* red = new CRedSpecifikacijeSipke;
            red->m_nPosition = k + 1;
            red->m_sketch.SetSampleShape();
            p.m_rows.Add(red);
        }
        t.m_chapters.Add(p);
    }
    return t;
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
BENCHMARK(BM_BreakTableIntoPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
