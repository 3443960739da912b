// The search for the bars inside a spiral, and inside a constant series, among 50 000 bars of
// model space (not part of the tests), each case in a drawing of its own:
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// One search should stay under half a second.
#include "BenchCrtez.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/TestKlase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kSipki = 50000;

CId Sipka(CBaseManager& mgr, const CId& pozicija, double x)
{
    auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    auto* s = new CSipka;
    CTransform t;
    t.Transliraj(CVektor(x, 0, 0));
    s->SetTransform(t);
    const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
    mgr.closeobj(poz);
    return id;
}

// A drawing of its own: a spiral of radius 15 along Y and vertical bars spread over x from -500
// to 500.
struct SCrtez
{
    AcDbDatabase* db = nullptr;
    CId spirala;
};

SCrtez Crtez()
{
    SCrtez c;
    const CId oplata = BenchCrtez::NoviCrtez();
    c.db = acdbHostApplicationServices()->workingDatabase();
    CBaseManager mgr;
    CGeometrijaSipke g;
    g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), 15, 10, CVektor(0, 0, 1));
    c.spirala = Sipka(mgr, BenchCrtez::NovaPozicija(mgr, oplata, 1, L"16", g), 0);
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 300, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    const CId uzduzna = BenchCrtez::NovaPozicija(mgr, oplata, 2, L"16", CGeometrijaSipke(poli));
    for (int i = 0; i < kSipki; ++i)
        Sipka(mgr, uzduzna, -500 + 1000.0 * i / kSipki);
    return c;
}

// Other cases of the program change the working drawing: each case works in its own and fails
// when it finds nothing.
void Nadjeno(benchmark::State& state, const OCArray<CId>& nadjene)
{
    state.counters["found"] = (double)nadjene.GetSize();
    if (nadjene.GetSize() == 0) state.SkipWithError("no bar found");
}

void SipkeUSpirali(benchmark::State& state)
{
    static const SCrtez crtez = Crtez();
    acdbHostApplicationServices()->setWorkingDatabase(crtez.db);
    const CDuz linija(CTacka(-600, 150, 0), CTacka(600, 150, 0));
    OCArray<CId> nadjene;
    for (auto _ : state)
    {
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(linija, crtez.spirala, nadjene,
                                                            CToler::gDefltTol);
        benchmark::DoNotOptimize(nadjene.GetSize());
    }
    Nadjeno(state, nadjene);
}

// The same bars cut inside a constant series in longitudinal section whose line runs along
// the bars, heights across them (every bar is a crossing to measure).
void SipkeUKonstantnojSeriji(benchmark::State& state)
{
    static const SCrtez crtez = Crtez();
    acdbHostApplicationServices()->setWorkingDatabase(crtez.db);
    static const CId serija = []
    {
        CBaseManager mgr;
        const S4Entity* sp = mgr.getentR(crtez.spirala);
        const CId pozicija = sp->GetParent();
        mgr.closeent(sp);
        CLinijaSerije ls;
        ls.SetDuz(CDuz(CTacka(-600, 300, 0), CTacka(-600, 0, 0)), CVektor(0, 0, 1), CToler::gDefltTol);
        ls.SetDuzinaVisine(1200, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol);
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetLinijaSerije(ls);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }();
    const CDuz linija(CTacka(-600, 150, 0), CTacka(600, 150, 0));
    OCArray<CId> nadjene;
    CArray<double> visine;
    for (auto _ : state)
    {
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(linija, serija, nadjene, visine, 0, 0, 1,
                                                          CToler::gDefltTol);
        benchmark::DoNotOptimize(nadjene.GetSize());
    }
    Nadjeno(state, nadjene);
}
} // namespace

BENCHMARK(SipkeUSpirali)->Unit(benchmark::kMillisecond);
BENCHMARK(SipkeUKonstantnojSeriji)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
