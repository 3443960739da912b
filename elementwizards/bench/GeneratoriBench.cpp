// The four bar generators of a continuous beam as a preview paint runs them, on beams of 5 to
// 40 spans with both cantilevers and 5 secondary beams per part (about 126 bars and 42 stirrup
// series at 40 spans). Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Generatori
// Every part and support is visited once and matched against the positions of its call, so the
// time grows about linearly in the spans; at 40 spans well inside the 30 ms of a preview paint.
#include "CrtezBench.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

namespace
{
void Postavi(CDeoGrede& d, double duzina, double pocetak)
{
    d.m_dDuzina = duzina;
    d.m_strCelikGornja = d.m_strCelikDonja = d.m_strCelikUzengije = L"B500B";
    d.m_strOblArmGornja = d.m_strOblArmDonja = L"12";
    d.m_strOblArmUzengije = L"8";
    d.m_bProguscenje = 1;
    for (int k = 0; k < 5; ++k)
    {
        CSekundarnaGreda g;
        g.m_dSirina = 0.2;
        g.m_dPolozaj = pocetak + duzina * (k + 1) / 6;
        d.m_arrSekundarneGrede.Add(g);
    }
}

// Spans of 6 m between supports 0.3 m wide, cantilevers of 2 m.
CWizardKontGreda Greda(int polja)
{
    CWizardKontGreda g;
    g.m_dZastitniSloj = 0.03;
    g.m_strBetonZaSidrenje = L"C25/30";
    g.SetBrojPolja(polja);
    for (int j = 0; j < polja; ++j)
    {
        CPoljeGrede& p = g.DajPolje(j);
        Postavi(p, 6, 0.15);
        p.m_strCelikLevo = p.m_strCelikDesno = L"B500B";
        p.m_strOblArmLevo = p.m_strOblArmDesno = L"12";
    }
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    Postavi(g.m_LevaKonzola, 2, 0);
    Postavi(g.m_DesnaKonzola, 2, 0.15);
    return g;
}

void Generatori(benchmark::State& state)
{
    PostaviCrtez();
    const CWizardKontGreda g = Greda((int)state.range(0));
    const CToler& tol = CToler::gDefltTol;
    SSipkeGrede gornje, oslonci, donje, uzengije;
    for (auto _ : state)
    {
        if (!g.NapraviGornjeSipkeDelova(gornje, tol) || !g.NapraviSipkeOslonaca(oslonci, tol) ||
            !g.NapraviDonjeSipke(donje, tol) || !g.NapraviSerijeUzengija(uzengije, tol))
        {
            state.SkipWithError("a generator failed");
            break;
        }
    }
    state.counters["bars"] =
        (double)(gornje.instance.size() + oslonci.instance.size() + donje.instance.size());
    state.counters["series"] = (double)uzengije.instance.size();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Generatori)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
} // namespace
