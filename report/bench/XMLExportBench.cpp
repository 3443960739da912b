// The XML export: the walk over one formwork of 50, 500 and 5 000 bar positions in reverse ordinal
// order, which should grow no faster than n log n; and appending 1 000 and 10 000 items of three
// legs each to the document, whose cost per item should stay flat.
#include "report/export/XMLExporter.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/ScratchFolder.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const CScratchFolder gScratch;

// A working drawing whose current formwork holds n bar positions numbered n down to 1.
struct SCrtez
{
    explicit SCrtez(int n)
    {
        RegistrujKlase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        CDokument::InitDocument(&db);
        CBaseManager mgr(&db);
        CId oplata;
        if (CDokument* d = CDokument::getR(mgr))
        {
            oplata = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        CPlanKreiranja plan;
        for (int i = 0; i < n; ++i)
            plan.DodajPoziciju(oplata, std::make_unique<CPozicijaSipke>());
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        for (int i = 0; i < (int)r.pozicije.size(); ++i)
            if (TOtvoreno<APozicijaSipke> p{mgr, r.pozicije[i], true}) p->SetRedniBr(n - i);
    }
    ~SCrtez() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    AcDbDatabase db;
};

void BM_XmlExportOrderPositions(benchmark::State& state)
{
    const SCrtez crtez((int)state.range(0));
    for (auto _ : state)
    {
        CXMLExportEngine::Calculator calculator;
        CXMLExportEngine::ForEachPosition(calculator);
        benchmark::DoNotOptimize(calculator.count);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_XmlExportOrderPositions)->Arg(50)->Arg(500)->Arg(5000)->Complexity(benchmark::oNLogN);

struct SQuiet : AXMLExportController
{
    bool Progress(int, int) override { return true; }
};

void BM_XmlExportAppendItems(benchmark::State& state)
{
    const CPoliLinija3d bar =
        Poli({CTacka(0, 400, 0), CTacka(0, 0, 0), CTacka(3000, 0, 0), CTacka(3000, 400, 0)});
    const int n = (int)state.range(0);
    SQuiet quiet;
    for (auto _ : state)
    {
        CMarkup xml(CMarkup::Build);
        CXMLExportEngine::Exporter exporter(&xml, &quiet, n, 1, 1);
        xml.AddElem(L"Orders");
        xml.IntoElem();
        for (int i = 0; i < n; ++i)
        {
            xml.AddElem(L"Items");
            xml.IntoElem();
            exporter.WriteGeometry(bar, 0.001);
            xml.OutOfElem();
        }
        benchmark::DoNotOptimize(xml.GetDocUtf8().size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_XmlExportAppendItems)->Arg(1000)->Arg(10000);
} // namespace
