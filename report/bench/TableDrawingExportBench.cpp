// One unbroken bar schedule page of 1 000 and 10 000 rows placed into a drawing at 1 : 50 in
// millimetres: its measuring pass, its writing and the drawing saved as DXF afterwards. All
// three should grow no faster than n log n in the rows.
#include "report/tables/TableDrawingExport.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"
#include "testkit/ScratchFolder.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
const CScratchFolder gScratch;

// A working drawing at 1 : 50 in millimetres; Novi starts an empty one.
struct SCrtez
{
    SCrtez()
    {
        RegistrujKlase();
        Novi();
    }
    ~SCrtez() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    void Novi()
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        CDokument::InitDocument(db.get());
        CBaseManager mgr(db.get());
        if (CDokument* d = CDokument::getW(mgr))
        {
            d->SetRazmera(50);
            d->SetKolikoJeMetaraACADUnit(0.001);
            mgr.closeobj(d);
        }
    }
    std::unique_ptr<AcDbDatabase> db;
};

// One chapter of n bar schedule rows.
CTabela Tabela(int n)
{
    CPoglavlje p;
    p.m_strTitle = L"Ploca";
    for (int i = 0; i < n; ++i)
    {
        auto* red = new CRedSpecifikacijeSipke;
        red->m_nPosition = i + 1;
        red->m_strDiameter = L"12";
        red->m_strSteelGrade = L"B500B";
        p.m_rows.Add(red);
    }
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

void BM_MeasureTablePage(benchmark::State& state)
{
    const SCrtez crtez;
    CReportSettings s;
    CTableDrawingExport e;
    e.Prepare(Tabela((int)state.range(0)), &s);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.MeasurePage(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MeasureTablePage)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

void BM_WriteTablePage(benchmark::State& state)
{
    SCrtez crtez;
    CReportSettings s;
    CTableDrawingExport e;
    e.Prepare(Tabela((int)state.range(0)), &s);
    for (auto _ : state)
    {
        // Each page into an empty drawing.
        state.PauseTiming();
        crtez.Novi();
        state.ResumeTiming();
        CGabarit2d g;
        e.WritePage(CTacka(0, 0, 0), g, 1, nullptr, 0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteTablePage)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

void BM_SaveWrittenTablePage(benchmark::State& state)
{
    const SCrtez crtez;
    CReportSettings s;
    CTableDrawingExport e;
    e.Prepare(Tabela((int)state.range(0)), &s);
    CGabarit2d g;
    e.WritePage(CTacka(0, 0, 0), g, 1, nullptr, 0);
    const std::wstring ime = (gScratch.Path() / "strana.dxf").wstring();
    for (auto _ : state)
    {
        std::wstring zasto;
        benchmark::DoNotOptimize(crtez.db->dxfOut(ime.c_str(), &zasto));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveWrittenTablePage)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);
} // namespace
