// The BVBS file of a bar schedule of n records over n / 20 chapters: gathering them (each once)
// and turning each into its bytes with the marks and fresh checksums.
#include "report/export/BvbsFajl.h"
#include "report/model/Izvestaj.h"
#include "settings/PodaciSpecifikacije.h"

#include <benchmark/benchmark.h>

namespace
{
CIzvestaj Izvestaj(int n)
{
    CIzvestaj izvestaj;
    izvestaj.m_tablesByType.SetSize(15);
    CTabela tabela;
    for (int i = 0; i < n; ++i)
    {
        if (i % 20 == 0) tabela.m_chapters.Add(CPoglavlje());
        CString zapis;
        zapis.Format(L"BF2D@Hj!#$ZZ01ZZ$#!@r!#$ZZ02ZZ$#!@pF%d-%d@l1000@n30@e0.888@d12@gB500B@s48@"
                     L"v!#$ZZ03ZZ$#!@a!#$ZZ04ZZ$#!@Gl400@w90@l600@w0@C77@\r\n",
                     i / 20, i % 20);
        tabela.m_chapters[tabela.m_chapters.GetSize() - 1].m_bvbsRecords.Add(zapis);
    }
    izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables.Add(tabela);
    izvestaj.m_tablesByType[eSpecifikacijaSipke2].m_tables.Add(tabela);
    return izvestaj;
}

void BM_BvbsZapisi(benchmark::State& state)
{
    const CIzvestaj izvestaj = Izvestaj((int)state.range(0));
    const SOznakeBvbs oznake{L"Projekat", L"P-01", L"Pogon", L"1"};
    for (auto _ : state)
    {
        size_t bajtova = 0;
        for (const CString& z : ZapisiZaBvbs(izvestaj, true))
            bajtova += BajtoviZapisaBvbs(z, oznake).size();
        benchmark::DoNotOptimize(bajtova);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BvbsZapisi)->RangeMultiplier(4)->Range(64, 16384)->Complexity(benchmark::oNLogN);
} // namespace
