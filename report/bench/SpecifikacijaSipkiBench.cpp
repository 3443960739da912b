// The bar schedules of a drawing: 20 and 200 formworks of 50 bar positions each (straight and
// bent, numbered in random order), both schedules of every formwork split by bending. The cost
// should grow near n log n in the formworks. The SNiP recapitulation of the same drawings, one row
// per formwork, with the formworks' sums kept for the rebuild (1) or read again on every call (0).
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "entitystore/bench/PozicijaSaSipkama.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/ReportSettings.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

namespace
{
// A drawing in centimetres of n formworks, made once for each n.
AcDbDatabase& Crtez(int n)
{
    static std::map<int, std::unique_ptr<AcDbDatabase>> crtezi;
    std::unique_ptr<AcDbDatabase>& db = crtezi[n];
    if (db) return *db;
    PostaviEntityStore();
    db = std::make_unique<AcDbDatabase>();
    CDokument::InitDocument(db.get());
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CBaseManager mgr(db.get());
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    std::vector<CId> oplate = {d->GetTekucaOplata()};
    while ((int)oplate.size() < n)
        oplate.push_back(d->DodajOplatu(mgr, new COplata));
    mgr.closeobj(d);

    std::mt19937 slucajni(2024);
    std::uniform_int_distribution<int> broj(1, 50);
    for (const CId& oplata : oplate)
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->SetKolicina(2);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int i = 0; i < 50; ++i)
        {
            auto* p = new CPozicijaSipke;
            CGeometrijaSipke g;
            if (i % 2)
                g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100 + i, 0, 0)}), CToler::gDefltTol);
            else
                g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100 + i, 0, 0)}),
                                  CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"12");
            p->SetRedniBr(broj(slucajni));
            p->SetDeltaKomada(4);
            lista->DodajNovi(p, mgr);
        }
        lista.reset();
        mgr.closeobj(o);
    }
    return *db;
}

void BM_CitajSpecifikacijuSipki(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase& db = Crtez(n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CReportSettings settings;
    settings.PostaviSpecSipakaNaOsnovuPovijenosti(1);
    for (auto _ : state)
    {
        CCitacDokumenta citac(&db);
        int redova = 0;
        for (int f = 0; f < citac.DajBrojOplata(); ++f)
            for (int druga = 0; druga < 2; ++druga)
            {
                CPoglavlje p;
                citac.CitajSpecifikacijuSipki(p, f, druga, &settings);
                redova += p.m_rows.GetSize();
            }
        benchmark::DoNotOptimize(redova);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CitajSpecifikacijuSipki)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CitajRekapitulacijuSnip(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase& db = Crtez(n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const OCArray<CDobijeneProizvSipke> secenje;
    for (auto _ : state)
    {
        CCitacDokumenta citac(&db);
        citac.m_bKesirajSnip = state.range(1) != 0;
        CPoglavlje p;
        for (int f = 0; f < citac.DajBrojOplata(); ++f)
            citac.CitajRekapitulacijuSipki(0, p, secenje, L"B500B", false, 3, 3, 0.016, 0, f, 1, nullptr);
        benchmark::DoNotOptimize(p.m_rows.GetSize());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CitajRekapitulacijuSnip)
    ->Args({20, 1})
    ->Args({200, 1})
    ->Args({20, 0})
    ->Args({200, 0})
    ->Unit(benchmark::kMillisecond);
} // namespace
