// The layout of a slab section run on every change of the dialog: 300 and 500 records, a quarter
// each of bars along, meshes and plain and main bars across (not part of the tests):
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
#include "cmdsections/engine/RasporedPresekaPloce.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

namespace
{
CRasporedPresekaPloce Ploca(int n)
{
    using Rec = CPodaciVagjenjePresekaPloce;
    CRasporedPresekaPloce l;
    CVektor const z(0, 0, 1);
    for (int i = 0; i < n; ++i)
    {
        double const x0 = 10.0 * i;
        Rec r;
        CDuz u;
        switch (i % 4)
        {
        case 0:
            r.SetVrsta(Rec::evPoDuzini);
            r.SetPoliLinije(
                Poli({CTacka(x0, -5, 0), CTacka(x0, 0, 0), CTacka(x0 + 500, 0, 0), CTacka(x0 + 500, -5, 0)}),
                Poli({CTacka(x0, 0, 0), CTacka(x0 + 500, 0, 0)}));
            break;
        case 1:
            r.PresekTabli({Poli({CTacka(x0, 0, 0), CTacka(x0 + 215, 0, 0), CTacka(x0 + 215, 600, 0),
                                 CTacka(x0, 600, 0), CTacka(x0, 0, 0)})},
                          z, CDuz(CTacka(-20, 300, 0), CTacka(5000, 300, 0)), u);
            break;
        default:
        {
            std::vector<CPoliLinija3d> sipke;
            for (double y = x0; y < x0 + 300; y += 15)
                sipke.push_back(Poli({CTacka(0, y, 0), CTacka(500, y, 0)}));
            r.PresekPopreko(sipke, z, CDuz(CTacka(250, -20, 0), CTacka(250, 5000, 0)), Rec::kTolUgla, u);
            r.SetGlavnaArm(i % 4 == 3);
        }
        }
        r.SetPrecnik(1.0);
        r.SetZona(1 + i % 3);
        l.Podaci().Add(r);
    }
    return l;
}

void BM_RasporedPresekaPloce(benchmark::State& state)
{
    CRasporedPresekaPloce l = Ploca(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        double Dpl = 20;
        l.RasporediPodatke(2, 2, 2, 2, Dpl);
        l.OdrediOpseg();
        benchmark::DoNotOptimize(Dpl);
    }
}
BENCHMARK(BM_RasporedPresekaPloce)->Arg(300)->Arg(500)->Unit(benchmark::kMillisecond);
} // namespace
