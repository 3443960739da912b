// The rebuild and re-tiling of n mesh-in-section records (edit mode, a centimetre drawing): each
// a bent line of four legs, 6 m across the cut, Q188 sheets with bending on. Each record is
// tiled on its own, so the cost should grow linearly with n.
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

namespace
{
CZapisiMrezaUPreseku Zapisi(int n)
{
    CZapisiMrezaUPreseku zapisi;
    for (int i = 0; i < n; ++i)
    {
        CMrezaUPresekuEditData z;
        const double d = 300 + (i % 7) * 50;
        z.m_geometrija = CGeometrijaSipke(Poli(
            {CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(d, 0, 0), CTacka(d, 40, 0), CTacka(d + 100, 40, 0)}));
        z.m_dUpravnaDuzina = 600;
        zapisi.Add(z);
    }
    return zapisi;
}

void BM_PoplocavanjeUPreseku(benchmark::State& state)
{
    CZapisiMrezaUPreseku zapisi = Zapisi((int)state.range(0));
    SPanelPoplocavanjaUPreseku panel;
    panel.bNoviRezim = false;
    panel.nOblast = etsNeodredjeno;
    panel.B = 215;
    panel.L = 600;
    panel.dB = panel.dL = 30;
    panel.nUpravno = etsUkljuceno;
    panel.nBocneTacke = -1;
    for (auto _ : state)
    {
        OsveziPodatkePoplocavanja(zapisi, panel, CGeometrijaSipke(), {}, 0.01);
        IzracunajPoplocavanja(zapisi, 0.01, 1);
        benchmark::DoNotOptimize(zapisi[0].DajTable().GetSize());
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_PoplocavanjeUPreseku)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->Complexity();
