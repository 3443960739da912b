// The column table: its plan for 15 → 60 column types of 15 storeys, each type of its own
// section so that none merge, and the grouping of 50 → 200 types of 30 storeys, all equal but
// the last storey of every other one, with the formwork check of its blocks; the drawing holds 200
// other formworks, so a look-up that walks them per row shows. Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter='TabelaStubova|GrupisanjeStubova'
#include "CrtezBench.h"
#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/OplateWizarda.h"

#include <benchmark/benchmark.h>

namespace
{
void Napuni(CWizardStub& data, int tipova, int etaza, bool razliciti)
{
    data.m_stubovi.RemoveAll();
    for (int i = 0; i < tipova; ++i)
    {
        CObjectsAndLevels<CEtazniStub> stub;
        stub.m_strNaziv.Format(L"S%d", i);
        stub.m_Nivoi.m_aKote.RemoveAll();
        for (int j = 0; j <= etaza; ++j)
            stub.m_Nivoi.m_aKote.Add(3.0 * j + (!razliciti && i % 2 && j == etaza ? 0.5 : 0));
        for (int j = 0; j < etaza; ++j)
        {
            CEtazniStub e;
            e.PostaviIzPropisa();
            e.m_pPresek.reset(gfnNapraviStubPP(0));
            e.m_pPresek->m_dHc = 0.4 + (razliciti ? 0.01 * i : 0);
            e.m_pPresek->m_dBc = 0.3;
            stub.m_aObjekti.Add(e);
        }
        data.m_stubovi.Add(stub);
    }
}

// The drawing with its document and 200 formworks of other names, made once.
void PostaviCrtezSOplatama()
{
    PostaviCrtez();
    static const bool oplate = []
    {
        for (int i = 0; i < 200; ++i)
        {
            CString naziv;
            naziv.Format(L"Postojeca %d", i);
            SOplataWizarda o;
            NadjiIliNapraviOplatuWizarda(naziv, 1, EDrugaKolicina::ePreuzmi, o);
        }
        return true;
    }();
    (void)oplate;
}

void TabelaStubova(benchmark::State& state)
{
    PostaviCrtezSOplatama();
    CWizardStub data;
    Napuni(data, static_cast<int>(state.range(0)), 15, true);
    CStubMaterijalizator m(&data);
    size_t pozicija = 0;
    for (auto _ : state)
    {
        m.PostaviIzDokumenta();
        CNizLokacije lokacije;
        GrupisiEtazneStubove(data, 1, lokacije);
        std::vector<CBlokEtaznihStubova> grupni, pojedinacni;
        NapraviBlokove(data, lokacije, grupni, pojedinacni);
        STabelaStuba tabela;
        m.IzracunajTabeluStubova(grupni, pojedinacni, CTacka2d(0, 0), CId(), tabela);
        pozicija = tabela.plan.BrojPozicija();
        benchmark::DoNotOptimize(pozicija);
    }
    state.counters["positions"] = static_cast<double>(pozicija);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TabelaStubova)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Complexity();

void GrupisanjeStubova(benchmark::State& state)
{
    PostaviCrtezSOplatama();
    CWizardStub data;
    Napuni(data, static_cast<int>(state.range(0)), 30, false);
    CStubMaterijalizator m(&data);
    size_t blokova = 0;
    for (auto _ : state)
    {
        CNizLokacije lokacije;
        GrupisiEtazneStubove(data, 1, lokacije);
        std::vector<CBlokEtaznihStubova> grupni, pojedinacni;
        NapraviBlokove(data, lokacije, grupni, pojedinacni);
        blokova = grupni.size() + pojedinacni.size();
        benchmark::DoNotOptimize(blokova);
        benchmark::DoNotOptimize(ProveriOplateStubova(m));
    }
    state.counters["blocks"] = static_cast<double>(blokova);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GrupisanjeStubova)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
