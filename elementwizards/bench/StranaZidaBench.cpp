// The walls and levels page of the wall wizard over 25 → 100 walls of 40 levels: the walls grid
// filled again (every wall's row and the current wall's levels) and one value typed in
// several-walls mode with every wall selected (not part of the tests):
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=StranaZida
// Near linear in the walls.
#include "CrtezBench.h"
#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "ui/Driver.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
// Works each showing of the page with the step, then cancels it.
class CVozac : public ui::Driver
{
public:
    explicit CVozac(std::function<void(CArmBetZid1Dlg&)> korak) : m_pre(ui::GetDriver()), m_korak(korak)
    {
        ui::SetDriver(this);
    }
    ~CVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& d) override
    {
        if (d.GetTemplateId() != CArmBetZid1Dlg::IDD) return;
        m_korak(static_cast<CArmBetZid1Dlg&>(d));
        d.EndDialog(IDCANCEL);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

private:
    ui::Driver* m_pre;
    std::function<void(CArmBetZid1Dlg&)> m_korak;
};

void Napuni(CConfigSetArmBetZid& skup, int zidova)
{
    CWizardArmBetZid& w = skup.getW();
    w.m_zidovi.RemoveAll();
    w.NapuniPodrazumevano();
    CObjectsAndLevels<CEtazniZid>& zid = w.m_zidovi[0];
    const CEtazniZid etaza = zid.m_aObjekti[0];
    for (int i = 2; i <= 40; ++i)
    {
        zid.m_Nivoi.m_aKote.Add(3.0 * i);
        zid.m_aObjekti.Add(etaza);
    }
    const CObjectsAndLevels<CEtazniZid> tip = zid;
    for (int i = 1; i < zidova; ++i)
    {
        w.m_zidovi.Add(tip);
        w.m_zidovi[i].m_strNaziv.Format(L"Z%d", i);
    }
}

void StranaZidaTabela(benchmark::State& state)
{
    PostaviCrtez();
    CConfigSetArmBetZid skup(false);
    Napuni(skup, (int)state.range(0));
    CVozac vozac(
        [&](CArmBetZid1Dlg& d)
        {
            for (auto _ : state)
                d.OsveziTabeluZidova();
        });
    CArmBetZid1Dlg(&skup).DoModal();
}

void StranaZidaViseZidova(benchmark::State& state)
{
    PostaviCrtez();
    CConfigSetArmBetZid skup(false);
    Napuni(skup, (int)state.range(0));
    CVozac vozac(
        [&](CArmBetZid1Dlg& d)
        {
            d.m_bViseZidova = 1;
            for (int i = 0; i < skup.getR().m_zidovi.GetSize(); ++i)
                d.m_aIzabraniZidovi.Add(i);
            d.m_edVisina.SetEmpty(true);
            d.m_edSirina.SetValue(2.0, true);
            for (auto _ : state)
                d.OnEditNKillFocus(CArmBetZid1Dlg::kSirina);
        });
    CArmBetZid1Dlg(&skup).DoModal();
}
} // namespace

BENCHMARK(StranaZidaTabela)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(StranaZidaViseZidova)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
