// What the report format dialog does on every change of the settings it edits (not part of the
// tests): a copy, the comparison with the settings it started from and the partial CRCs.
//   cmake --build build --target settings_bench && build/bin/settings_bench
// The argument is the number of columns of the bar schedule (7 built in, the rest added as a
// user adds them); every case grows about as the columns of all tables.
#include "settings/ReportSettings.h"

#include <benchmark/benchmark.h>

namespace
{
CReportSettings Podesavanja(int kolona)
{
    CReportSettings s;
    while (s.m_SpecSipke.m_Kolone.GetSize() < kolona)
        s.m_SpecSipke.m_Kolone.Add(CReportSettings::NovaKolona(eSpecifikacijaSipke, 12, 0.02));
    return s;
}

void Kopija(benchmark::State& state)
{
    const CReportSettings s = Podesavanja((int)state.range(0));
    for (auto _ : state)
    {
        CReportSettings kopija(s);
        benchmark::DoNotOptimize(kopija);
    }
}
BENCHMARK(Kopija)->Arg(7)->Arg(70)->Arg(700);

void Poredjenje(benchmark::State& state)
{
    const CReportSettings a = Podesavanja((int)state.range(0));
    const CReportSettings b(a);
    for (auto _ : state)
        benchmark::DoNotOptimize(CReportSettings::AreEqual(a, b));
}
BENCHMARK(Poredjenje)->Arg(7)->Arg(70)->Arg(700);

void DelimicniCrc(benchmark::State& state)
{
    const CReportSettings s = Podesavanja((int)state.range(0));
    for (auto _ : state)
        for (EGrupaAtributa g : {egaSadrzaj, egaTabele, egaHorizontalno, egaVertikalno})
            benchmark::DoNotOptimize(s.PartialCrc(g));
}
BENCHMARK(DelimicniCrc)->Arg(7)->Arg(70)->Arg(700);
} // namespace

BENCHMARK_MAIN();
