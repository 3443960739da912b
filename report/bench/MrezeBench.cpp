// The mesh readers of a drawing: 10 and 100 formworks of 20 mesh positions, each with a mesh of
// 30 sheets (whole ones and pieces), through both mesh schedules of every formwork and through
// the cutting plan with its recapitulation. The cost should grow near n log n in the sheets.
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "entitystore/bench/PozicijaSaSipkama.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/ReportSettings.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{
// Makes a sheet b wide and l high whose lower left corner is at (dx, 0), in drawing units. An
// indeks of -1 marks a whole sheet; other values are the cutting index of a piece.
CTabla Tabla(double b, double l, double dx, int indeks)
{
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(dx, 0), CTacka2d(dx + b, l))), greska));
    CTabla t;
    t.SetPovrsina(p);
    t.SetCela(indeks == -1);
    t.SetIndexSecenja(indeks);
    return t;
}

// A drawing in centimetres of n formworks, made once for each n.
AcDbDatabase& Crtez(int n)
{
    static std::map<int, std::unique_ptr<AcDbDatabase>> crtezi;
    std::unique_ptr<AcDbDatabase>& db = crtezi[n];
    // A cached drawing is returned without touching the working database, which may then still be
    // that of another n. The benchmarks therefore set it themselves after calling Crtez.
    if (db) return *db;
    PostaviEntityStore();
    db = std::make_unique<AcDbDatabase>();
    CDokument::InitDocument(db.get());
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CBaseManager mgr(db.get());
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    // The document's current formwork counts as the first of the n, so the loop adds only n - 1.
    std::vector<CId> oplate = {d->GetTekucaOplata()};
    while ((int)oplate.size() < n)
        oplate.push_back(d->DodajOplatu(mgr, new COplata));
    mgr.closeobj(d);

    CKarakteristikeMreze q188;
    gBazaTipskihMreza.Get(L"Q188", q188);
    for (const CId& oplata : oplate)
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->SetKolicina(2);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        std::vector<CId> pozicije;
        for (int i = 0; i < 20; ++i)
        {
            auto* p = new CPozicijaMreze;
            p->SetKarakteristikeMreze1(q188);
            // The position's size is in metres, while the sheets below are in drawing units of
            // 0.01 m: 2.15 by 6.0 here matches 215 by 600 there.
            p->SetB(2.15);
            p->SetL(6.0);
            // Numbers run from 20 down to 1, so the order of insertion is the reverse of the order
            // by number.
            p->SetRedniBroj(20 - i);
            pozicije.push_back(lista->DodajNovi(p, mgr));
        }
        // The list was obtained from the open formwork, so it is released before that formwork is
        // closed.
        lista.reset();
        mgr.closeobj(o);
        for (const CId& pozicija : pozicije)
        {
            auto* m = new CMreza;
            m->SetSpecifikacija(1);
            // Every third sheet is a piece, the others are whole: 10 pieces and 20 whole sheets
            // per mesh. The piece at k = 27 is 100 by 127 with cutting index 27 / 3 + 1 = 10.
            // Steps of 215 set whole sheets edge to edge.
            for (int k = 0; k < 30; ++k)
                m->GetArrTabli().Add(k % 3 ? Tabla(215, 600, k * 215, -1)
                                           : Tabla(100, 100 + k, k * 215, k / 3 + 1));
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
            std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
            mgr.closeobj(p);
        }
    }
    return *db;
}

void BM_CitajSpecifikacijuMreza(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase& db = Crtez(n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const CReportSettings settings;
    for (auto _ : state)
    {
        // A new reader in each pass keeps anything it may hold from an earlier pass out of the
        // timing; the drawing itself is built before the loop.
        CCitacDokumenta citac(&db);
        int redova = 0;
        for (int f = 0; f < citac.DajBrojOplata(); ++f)
            for (int druga = 0; druga < 2; ++druga)
            {
                CPoglavlje p;
                citac.CitajSpecifikacijuMreza(druga, p, f, &settings);
                // Summing the rows of both schedules gives the optimizer a result it cannot
                // discard.
                redova += p.m_rows.GetSize();
            }
        benchmark::DoNotOptimize(redova);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CitajSpecifikacijuMreza)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CitajPlanSecenjaIRekapitulacijuMreza(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase& db = Crtez(n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (auto _ : state)
    {
        CCitacDokumenta citac(&db);
        // Both tables start empty in each pass, so no pass works on the chapters of the one
        // before.
        CTabela plan, rekap;
        citac.CitajPlanSecenjaIRekapitulacijuMreza(plan, rekap, CId(), 0);
        benchmark::DoNotOptimize(rekap.m_chapters.GetSize());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CitajPlanSecenjaIRekapitulacijuMreza)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace
