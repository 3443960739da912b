// The tiling of a mesh (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Poplocaj
// A slab of 60 x 40 m with twenty openings of 1 x 1 m, Q188 (2.15 x 6.00, laps 0.15 and 0.30),
// one metre a unit: 30 x 7 = 210 cells, each cut with the area.
#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform.h"

#include <benchmark/benchmark.h>

namespace
{
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1)));
}

void Poplocaj(benchmark::State& state)
{
    CPozicijaMreze pozicija;
    pozicija.SetB(2.15);
    pozicija.SetL(6.0);
    CMreza mreza;
    int greska = 0;
    CPovrsina2d oblast(Pravougaonik(0, 0, 60, 40), greska);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            oblast.DodajRupu(Pravougaonik(3.3 + 12 * i, 4.2 + 9 * j, 4.3 + 12 * i, 5.2 + 9 * j));
    mreza.GetOblast().SetPovrsinaPO(CPovrsina3d(oblast, CTransform()));
    mreza.GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    mreza.GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    mreza.GetPoplocavanje().SetDB(0.15);
    mreza.GetPoplocavanje().SetDL(0.30);
    for (auto _ : state)
    {
        CPoplocavanje poplocavanje(mreza, pozicija, 1.0, 0.05);
        benchmark::DoNotOptimize(poplocavanje.Poplocaj(nullptr, nullptr, nullptr));
        CPoplocavanje::gm_svaPoplocavanja.clear();
    }
    state.counters["sheets"] = mreza.GetBrojTabli();
}
BENCHMARK(Poplocaj)->Unit(benchmark::kMillisecond);
} // namespace
