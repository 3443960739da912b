// The full rebuild of a report: 20 and 200 formworks of 50 bar positions each (straight and bent,
// Ø10, Ø12 and Ø16, of the three grades of the standard in turn), cut per formwork on stock
// bars of 12 m; both bar schedules split by bending, the cutting-plan schedule and the three bar
// recapitulations split by the schedules' filter and at Ø12. The cost should grow near n log n
// in the positions.
#include "report/model/CitacDokumenta.h"
#include "report/model/ObnovaIzvestaja.h"
#include "entitystore/bench/PozicijaSaSipkama.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{
const wchar_t* const kCelici[] = {L"B500B", L"RA400/500", L"GA240/360"};
const wchar_t* const kPrecnici[] = {L"10", L"12", L"16"};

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
    CPodaciSipkiPlanaSecenja podaci;
    podaci.m_nPlanSecenjaSipki = 1;
    podaci.m_nPlanoviPoOplatama = 1;
    for (const wchar_t* celik : kCelici)
        for (const wchar_t* precnik : kPrecnici)
            podaci.PostaviDuzinu(celik, precnik, 12);
    d->PostaviPodatkePlanaSecenja(podaci);
    std::vector<CId> oplate = {d->GetTekucaOplata()};
    while ((int)oplate.size() < n)
        oplate.push_back(d->DodajOplatu(mgr, new COplata));
    mgr.closeobj(d);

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
                g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100 + 7 * i, 0, 0)}), CToler::gDefltTol);
            else
                g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100 + 7 * i, 0, 0)}),
                                  CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            p->SetStrCelik(kCelici[i % 3]);
            p->SetStrOblArm(kPrecnici[(i / 3) % 3]);
            p->SetRedniBr(i + 1);
            p->SetDeltaKomada(4);
            lista->DodajNovi(p, mgr);
        }
        lista.reset();
        mgr.closeobj(o);
    }
    return *db;
}

void BM_ObnoviIzvestaj(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase& db = Crtez(n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CReportSettings s;
    for (int* b : {&s.m_bUlaziSpecSipke2, &s.m_bUlaziRekapSipkePoOpl, &s.m_bUlaziRekapNavojaISpojnica})
        *b = 1;
    s.m_bUlaziRekapMreze = s.m_bUlaziSpecMreze = s.m_bUlaziPlanSecenjaMreze = 0;
    s.PostaviSpecSipakaNaOsnovuPovijenosti(1);
    for (ETipTabele tip : {eRekapitulacijaSipke, eRekapitulacijaSipkePoOpl, eRekapitulacijaSipke2})
    {
        CFormatRekapitulacije& r = s.FormatTabele(tip).m_Rekapitulacija;
        r.m_bRazdvojiPoFiltru = 1;
        r.m_bRazdvojiPoPrecniku = 1;
    }
    SParametriObnove p;
    p.m_pSettings = &s;
    p.m_nPlanoviPoOplatama = 1;
    p.m_bFull = true;
    for (auto _ : state)
    {
        CCitacDokumenta citac(&db);
        CIzvestaj izvestaj;
        ObnoviIzvestaj(izvestaj, citac, p);
        benchmark::DoNotOptimize(
            izvestaj.m_tablesByType[eRekapitulacijaSipkePoOpl].m_tables[0].m_chapters.GetSize());
    }
    state.SetComplexityN(n * 50);
}
BENCHMARK(BM_ObnoviIzvestaj)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace
