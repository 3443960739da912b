// The wall table computed by levels: 5 → 20 walls of 25 storeys, every storey of other sizes, so
// that each level formwork gets three positions a wall (about 1 500 positions and 3 000 texts at
// 20 walls). Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=TabelaZidova
// The search for equal planned positions compares only positions of about the same length.
#include "CrtezBench.h"
#include "elementwizards/wall/ZidMaterijalizator.h"

#include <benchmark/benchmark.h>

namespace
{
void TabelaZidova(benchmark::State& state)
{
    PostaviCrtez();
    CConfigSetArmBetZid skupovi(false);
    CWizardArmBetZid& data = skupovi.getW();
    data.m_settings.m_nGrupisanjeOplata = CWizardArmBetZidSettings::egoPoNivoima;
    data.m_zidovi.RemoveAll();
    for (int i = 0; i < state.range(0); ++i)
    {
        CObjectsAndLevels<CEtazniZid> zid;
        zid.m_strNaziv.Format(L"Z%d", i);
        zid.m_Nivoi.m_aKote.RemoveAll();
        zid.m_aObjekti.RemoveAll();
        for (int j = 0; j <= 25; ++j)
            zid.m_Nivoi.m_aKote.Add(3.0 * j);
        for (int j = 0; j < 25; ++j)
        {
            CEtazniZid e;
            e.PostaviPodrazumevano();
            e.m_dSirina = 1.0 + 0.05 * i;
            e.m_dLpr = 0.2 + 0.02 * i;
            e.m_dDebljina = 0.2 + 0.02 * i;
            zid.m_aObjekti.Add(e);
        }
        data.m_zidovi.Add(zid);
    }
    CZidMaterijalizator m(skupovi);
    size_t pozicija = 0;
    for (auto _ : state)
    {
        m.PostaviIzDokumenta();
        STabelaZida tabela;
        IzracunajTabeluZidova(m, CTacka2d(0, 0), CId(), tabela);
        pozicija = tabela.plan.BrojPozicija();
        benchmark::DoNotOptimize(pozicija);
    }
    state.counters["positions"] = static_cast<double>(pozicija);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TabelaZidova)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
} // namespace
