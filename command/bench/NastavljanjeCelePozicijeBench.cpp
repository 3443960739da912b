// Whole-position splicing as the slab tiling does it: a position of 1000 drawn bars 29.96 m long
// (0.01 m units) cut three times into 9 m pieces, each cut on the remainder of the one before.
#include "command/bench/PostaviCrtez.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
CId PozicijaSaSipkama(int n, double duzina)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    const CId idOplate = d->GetTekucaOplata();
    mgr.closeobj(d);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return CId();
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}));
    g.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    p->SetGeometrijuSipke(g);
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
    for (int i = 0; i < n; i++)
    {
        auto* s = new CSipka;
        CTransform T;
        T.Transliraj(CVektor(0, 15.0 * i, 0));
        s->SetTransform(T);
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
    }
    mgr.closeobj(poz);
    return id;
}
} // namespace

void NastavljanjeCelePozicije(benchmark::State& st)
{
    const int n = (int)st.range(0);
    int kodovi = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CId tekuca = PozicijaSaSipkama(n, 2996);
                     double duzina = 2996;
                     const double preklop = 73, stok = 900;
                     st.ResumeTiming();
                     for (int rez = 0; rez < 3 && !tekuca.IsNull(); rez++)
                     {
                         CId par[2];
                         const double t = (stok - preklop / 2) / duzina;
                         kodovi +=
                             CNastavljanjeArmature::NastavljanjeCelePozicije(t, tekuca, preklop, par, 0) != 0;
                         duzina -= stok - preklop;
                         tekuca = par[1];
                     }
                     st.PauseTiming();
                     return true;
                 });
    st.counters["odbijeni"] = kodovi;
}
BENCHMARK(NastavljanjeCelePozicije)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
