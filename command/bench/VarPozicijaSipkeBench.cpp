// The bars of a variable position over a trapezoid of n bars: a U-bar whose body comes from the
// drawing, bent and unbent. The time should grow about as n.
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

namespace
{
// The two benchmarks share this body, and savijene, 0 or 1, goes unchanged into the call that
// computes the bars.
void Sipke(benchmark::State& state, int savijene)
{
    const CToler& tol = CToler::gDefltTol;
    const double n = (double)state.range(0);
    // The length grows with n while the spacing set below stays 10, so n = 100 gives a line of
    // 1000 with 100 intervals.
    const double L = 10 * n;
    COblastSerije oblast;
    // The outline repeats its first point to close. Its height rises from 300 at x = 0 to 450 at x
    // = L, so the bar length changes along the line.
    oblast.Init(
        Poli({CTacka(0, 0, 0), CTacka(L, 0, 0), CTacka(L, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)}), 1,
        tol);
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(L, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, tol);
    oblast.NapraviLinijuSerije(linija, -1, tol, 0);
    linija.SetRazmakNaSegmentu(0, 10);
    CVarPozicijaSipke p;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}), tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p.SetGeometrijuSipke(g);
    p.SetOblastLinijuSerije(oblast, linija, 1, 0);
    CArray<int, int> telo;
    // Counted from 0, segment 1 of the U is the body of 100 between the two legs of 30.
    telo.Add(1);
    int razlog = 0;
    p.SetFunSegNull(telo, razlog);
    // The array is declared outside the loop because the counter reads its size after the last
    // iteration.
    OCArray<CPoliLinija3d> sipke;
    for (auto _ : state)
    {
        p.GetIzracunateGeometrijeSipki(sipke, savijene, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false,
                                       nullptr);
        benchmark::DoNotOptimize(sipke.GetSize());
    }
    state.counters["sipke"] = (double)sipke.GetSize();
}

void BM_PravePromenljiveSipke(benchmark::State& state)
{
    Sipke(state, 0);
}
void BM_SavijenePromenljiveSipke(benchmark::State& state)
{
    Sipke(state, 1);
}
BENCHMARK(BM_PravePromenljiveSipke)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SavijenePromenljiveSipke)->Arg(100)->Arg(1000);
} // namespace
