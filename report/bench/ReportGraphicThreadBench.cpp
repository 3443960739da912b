// One frame of the report view: 1 and 6 sheets per screen, each a full page (about 24 bar schedule
// rows, each with two sketches), drawn by the view's drawing into a context of the view's size. The
// time should grow near linearly in the sheets shown.
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportGraphicThread.h"
#include "report/ui/ReportView.h"
#include "entitystore/bench/PozicijaSaSipkama.h"
#include "ui/CClientDC.h"
#include "ui/CWnd.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/ReportSettings.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const int kSirina = 1000, kVisina = 700;

// The report window over a drawing of its own, its bar schedule with a sketch column of 5 cm and
// n rows of bar positions with the sample sketch, broken into pages.
CReportView& Pogled(int redova)
{
    static std::unique_ptr<AcDbDatabase> db;
    if (!db)
    {
        PostaviEntityStore();
        db = std::make_unique<AcDbDatabase>();
        CDokument::InitDocument(db.get());
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }
    if (!GetReportFrame()) CreateReportFrame(nullptr);
    CReportFrm* f = GetReportFrame();
    CReportSettings& s = f->GetReportSettings();
    // A second sketch column of 5 cm beside the format's own, added once: each window reads the
    // settings that the last one wrote as it closed, so a column added every time would pile up
    // and the later windows would draw more sketches a row.
    auto& kolone = s.FormatTabele(eSpecifikacijaSipke).m_Kolone;
    bool dodata = false;
    for (int i = 0; i < kolone.GetSize(); ++i)
        dodata =
            dodata || (kolone[i].m_pSadrzaj->TipSadrzaja() == eSlikaSipke && kolone[i].m_dSirina == 0.05);
    if (!dodata)
    {
        CFormatKolone kolona(eSpecifikacijaSipke);
        for (int i = 0; i < kolona.m_pSadrzaj->BrojRazlicitihSadrzaja(); ++i)
        {
            kolona.m_pSadrzaj->PostaviSadrzaj(i);
            if (kolona.m_pSadrzaj->TipSadrzaja() == eSlikaSipke) break;
        }
        kolona.m_dSirina = 0.05;
        kolone.Add(kolona);
    }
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
    CIzvestaj& izvestaj = f->GetReport();
    izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables.RemoveAll();
    izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables.Add(t);
    CReportView& v = f->GetView();
    v.m_bFormatsChanged = true;
    v.BreakAllTables();
    return v;
}

void BM_ReportFrame(benchmark::State& state)
{
    const int listova = (int)state.range(0);
    CReportView& v = Pogled(60 * listova);
    v.SetPagesPerScreen(listova);
    CWnd okno;
    okno.CreateEx(0, L"Bench", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina, kVisina, nullptr, nullptr);
    CCmndGfxContext gc(CGabarit2d(CTacka2d(-0.05, -0.4), CTacka2d(0.8, 0.35)), &v.GetCmndBar(),
                       CGfxContext::Screen, &okno, 0);
    gc.SetDeviceWindow(CRect(0, 0, kSirina, kVisina));
    for (auto _ : state)
    {
        CClientDC dc(&okno);
        gc.Invalidate(1);
        if (gc.InitializePaintDC(&dc, 1.0)) v.GetGraphicThread().Draw(&gc);
        gc.Flush();
        gc.FlushEx();
    }
    okno.DestroyWindow();
    state.counters["pages"] = v.GetPageCount();
    state.SetComplexityN(listova);
    // Its drawing and header threads end with it, not at the program's exit.
    if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
}
} // namespace

BENCHMARK(BM_ReportFrame)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
