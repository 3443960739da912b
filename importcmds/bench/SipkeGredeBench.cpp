// The bars of an imported beam planned with their end marks, 500 → 8 000 bars: rows of bars
// along a long beam, each bar lapping the next, in four layers and of twelve lengths, so that
// bars share positions and every end has a neighbour. The plan is made and dropped; the
// drawing does not change. Not part of the tests:
//   cmake --build build --target importcmds_bench && build/bin/importcmds_bench
// Positions are found by their length and drawn bars by their first node, the end marks swept
// along x: the time grows about as n log n.
#include "entitystore/Dokument.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/PostaviCrtez.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace
{
CId Oplata()
{
    static const CId id = []
    {
        PostaviRadniCrtez();
        CId oplata;
        return NapraviOplatuZaImport(oplata);
    }();
    return id;
}

CSegment Duz(CTacka const& a, CTacka const& b)
{
    CSegment s;
    s.m_bDuz = 1;
    s.m_duz.SetTemena(a, b);
    return s;
}

void Greda(CPodaciZaImport& podaci, int n)
{
    podaci.m_strTipSidrenja = L"C25/30";
    podaci.m_nizSipki.RemoveAll();
    double x[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i)
    {
        const int sloj = i % 4;
        const double duzina = 4.0 + 0.25 * ((i / 4) % 12);
        CExportovanaSipka b;
        b.m_dPrecnik = 0.012;
        b.m_dCelik = 500000;
        b.m_nKolicina = 2;
        const CTacka a(x[sloj], 0.05 * sloj, 0), k(x[sloj] + duzina, 0.05 * sloj, 0);
        b.m_nizOsa.Add(Duz(a, k));
        b.m_tackaKuke = a + CVektor(0, 0.02, 0);
        podaci.m_nizSipki.Add(b);
        x[sloj] += duzina - 0.5;
    }
}

void SipkeGrede(benchmark::State& state)
{
    const CId oplata = Oplata();
    CPodaciZaImport podaci;
    Greda(podaci, (int)state.range(0));
    const CTransform T;
    for (auto _ : state)
    {
        CPlanKreiranja plan;
        podaci.MaterijalizujSipke(oplata, T, CToler::gDefltTol, plan);
        benchmark::DoNotOptimize(plan.BrojEntiteta());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SipkeGrede)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

// The same bars as representative bars only, positions found by their length and equal bars by
// their first node.
void ReprezentiSipki(benchmark::State& state)
{
    const CId oplata = Oplata();
    CPodaciZaImport podaci;
    Greda(podaci, (int)state.range(0));
    podaci.m_bKolicineUSpecifikaciji = 1;
    const CTransform T;
    for (auto _ : state)
    {
        CPlanKreiranja plan;
        podaci.MaterijalizujReprezenteSipki(oplata, T, CToler::gDefltTol, plan);
        benchmark::DoNotOptimize(plan.BrojEntiteta());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReprezentiSipki)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

// Stirrup series along a long beam, of 50 stirrup widths: positions found by their length.
void SerijeUzengija(benchmark::State& state)
{
    const CId oplata = Oplata();
    CPodaciZaImport podaci;
    podaci.m_strTipSidrenja = L"C25/30";
    for (int i = 0; i < (int)state.range(0); ++i)
    {
        CSerijaUzengijaZaExport s;
        s.m_dPrecnik = 0.008;
        s.m_dCelik = 500000;
        const double sirina = 0.2 + 0.01 * (i % 50);
        s.m_oblikUzengije = CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(sirina, 0.25)));
        s.m_linijaSerije =
            CPoliLinija2d(CDuz2d(CTacka2d(3.0 * i, 0), CTacka2d(3.0 * i + 2.5, 0)), CToler::gDefltTol);
        s.m_nizDuzinaSegmenata.Add(2.5);
        s.m_nizBrojKomada.Add(11);
        podaci.m_nizSerijaUzengija.Add(s);
    }
    // Metres into the drawing's centimetres.
    CTransform T;
    T.Skaliraj(CTacka::origin, 100);
    for (auto _ : state)
    {
        CPlanKreiranja plan;
        podaci.MaterijalizujSerijeUzengija(oplata, T, CToler::gDefltTol, plan);
        benchmark::DoNotOptimize(plan.BrojEntiteta());
        state.counters["pozicije"] = plan.BrojPozicija();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SerijeUzengija)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace

BENCHMARK_MAIN();
