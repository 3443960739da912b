// Building and arranging the rows of a beam section (not part of the tests): 1 to 4 stirrups of
// 24 x 44 side by side and 8 to 40 bars of Ø16 spread over the height should stay under 20 ms;
// 6 stirrups and 150 bars are the stress case.
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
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
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

class PresekEngineBench
{
public:
    static void Rasporedi(CPreseciSipkiSaUzengijom& e) { e.Rasporedi(0, CToler::gDefltTol); }
};

namespace
{
constexpr int kNajviseSipki = 150;

struct SGreda
{
    CId serija;
    OCArray<CId> sipke;
};

CId Dodaj(CBaseManager& mgr, const CId& pozicija, int lista, S4Entity* e)
{
    auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(lista))->DodajNovi(e, mgr);
    mgr.closeobj(poz);
    return id;
}

// A stirrup of Ø8 with 135° hooks stood up in its series, and kNajviseSipki bars of Ø16.
const SGreda& Greda()
{
    static const SGreda greda = []
    {
        const CId oplata = BenchCrtez::NoviCrtez();
        CBaseManager mgr;
        const CGeometrijaSipke pravougaonik(
            Poli({CTacka(0, 44, 0), CTacka(0, 0, 0), CTacka(24, 0, 0), CTacka(24, 44, 0), CTacka(0, 44, 0)}));
        const CId uzengija = BenchCrtez::NovaPozicija(mgr, oplata, 3, L"8", pravougaonik);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(uzengija));
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkKuka);
        mgr.closeobj(p);
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-std::numbers::pi / 2);
        SGreda g;
        g.serija = Dodaj(mgr, uzengija, 1, s);
        const CId uzduzna = BenchCrtez::NovaPozicija(
            mgr, oplata, 1, L"16", CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0)})));
        for (int i = 0; i < kNajviseSipki; ++i)
            g.sipke.Add(Dodaj(mgr, uzduzna, 0, new CSipka));
        return g;
    }();
    return greda;
}

// Stirrups side by side, the bars at heights spread evenly from bottom to top.
void RasporediGredu(benchmark::State& state)
{
    const SGreda& g = Greda();
    const int uzengija = static_cast<int>(state.range(0)), sipki = static_cast<int>(state.range(1));
    OCArray<CPodaciSerijeZaPresek> serije;
    for (int i = 0; i < uzengija; ++i)
    {
        CPodaciSerijeZaPresek r;
        r.m_idSerije = g.serija;
        r.m_translacija = CVektor(24.0 * i, 0, 0);
        serije.Add(r);
    }
    OCArray<CId> sipke;
    CArray<double> visine;
    for (int i = 0; i < sipki; ++i)
    {
        sipke.Add(g.sipke[i]);
        visine.Add((i % 9) / 8.0);
    }
    int mesta = 0;
    for (auto _ : state)
    {
        CPreseciSipkiSaUzengijom e;
        e.Vaspostavi(serije, sipke, visine, 0, CToler::gDefltTol);
        PresekEngineBench::Rasporedi(e);
        mesta = 0;
        for (int r = 0; r < e.DajNizPravaca().GetSize(); ++r)
            mesta += e.DajNizPravaca()[r].DajNizPodatakaTacaka().GetSize();
        benchmark::DoNotOptimize(mesta);
    }
    state.counters["places"] = mesta;
}
} // namespace

BENCHMARK(RasporediGredu)
    ->Args({1, 8})
    ->Args({2, 16})
    ->Args({4, 40})
    ->Args({6, 150})
    ->Unit(benchmark::kMillisecond);
