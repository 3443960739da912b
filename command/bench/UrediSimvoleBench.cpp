// Moving apart the symbols of n constant series of 300 long bars, all drawn on one another on
// lines 10 000 long, with a clear distance of 2: up to 10^4 candidate places per series, each
// tested against every other box.
#include "testkit/PostaviCrtez.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

namespace
{
// Gives position 1 n series on one and the same line and appends their ids to ids in order of
// creation; false when the formwork or the new position can't be opened.
bool SerijeNaJednojLiniji(int n, OCArray<CId>& ids)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    const CId idOplate = d ? d->GetTekucaOplata() : CId();
    mgr.closeobj(d);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return false;
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}));
    // A straight bar does not define a plane, so the normal is given explicitly, here along Z.
    g.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    p->SetGeometrijuSipke(g);
    const CId idPozicije = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije));
    if (!poz) return false;
    // This wrapper serves the whole loop, so it is released by hand before the position is closed.
    std::unique_ptr<AEntityIdArray> serije(poz->EntityArrayW(1));
    for (int k = 0; k < n; k++)
    {
        CLinijaSerije linija;
        // The line runs from y = 10000 down to 0 at x = 150, the middle of the 300 long bar. Every
        // pass builds the same line, so all the series start out on top of one another.
        linija.SetDuz(CDuz(CTacka(150, 10000, 0), CTacka(150, 0, 0)), CVektor(0, 0, 1), CToler::gDefltTol);
        linija.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
        // At a spacing of 50 the line of 10 000 holds 200 intervals.
        linija.SetRazmakNaSegmentu(0, 50);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        ids.Add(serije->DodajNovi(s, mgr));
    }
    serije.reset();
    mgr.closeobj(poz);
    return true;
}
} // namespace

void UrediSimvoleDaSeNePreklapaju(benchmark::State& st)
{
    const int n = (int)st.range(0);
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     OCArray<CId> ids;
                     if (!SerijeNaJednojLiniji(n, ids)) return false;
                     st.ResumeTiming();
                     // Only this call is timed; building the drawing and the series happens before
                     // the clock is resumed.
                     CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(ids, 2, CToler::gDefltTol);
                     st.PauseTiming();
                     return true;
                 });
}
BENCHMARK(UrediSimvoleDaSeNePreklapaju)->Arg(50)->Unit(benchmark::kMillisecond);
