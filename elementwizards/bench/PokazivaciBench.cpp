// The end markers of a continuous beam's bars as a preview paint sets them, on beams of 2 to 40
// spans with both cantilevers: per support a top bar over it, per span a top bar lapping the two
// support bars and a bottom bar lapping its neighbours, per cantilever a top and a bottom bar
// (11 to 125 bars). Not part of the tests:
//   cmake --build build --target elementwizards_bench && build/bin/elementwizards_bench
//   --benchmark_filter=Pokazivaci
// The bars are swept along the beam, so the time grows about as n log n; at 40 spans far below
// the 30 ms of a preview paint.
#include "CrtezBench.h"
#include "elementwizards/beam/PokazivaciGrede.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
struct SGreda
{
    std::vector<std::unique_ptr<CPozicijaSipke>> pozicije;
    std::vector<std::unique_ptr<CSipka>> objekti;
    std::vector<ASipka*> sipke;
    std::vector<const APozicijaSipke*> poz;
    std::vector<int> gornje;

    void Dodaj(double od, double doX, double y, int gornja)
    {
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(od, y, 0), CTacka(doX, y, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        auto p = std::make_unique<CPozicijaSipke>();
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        poz.push_back(p.get());
        pozicije.push_back(std::move(p));
        objekti.push_back(std::make_unique<CSipka>());
        sipke.push_back(objekti.back().get());
        gornje.push_back(gornja);
    }
};

// Spans of 6 m between supports 0.3 m wide, cantilevers of 2 m; drawing units of 0.01 m.
SGreda Greda(int polja)
{
    SGreda g;
    const double korak = 630, konzola = 200;
    for (int i = 0; i <= polja; ++i)
    {
        const double osa = konzola + 15 + i * korak;
        g.Dodaj(osa - 150, osa + 150, -3, 1);
        if (i < polja)
        {
            g.Dodaj(osa + 100, osa + korak - 100, -3, 1);
            g.Dodaj(osa - 20, osa + korak + 20, -57, 0);
        }
    }
    const double kraj = 2 * konzola + 30 + polja * korak;
    g.Dodaj(0, konzola + 100, -3, 1);
    g.Dodaj(3, konzola + 40, -57, 0);
    g.Dodaj(kraj - konzola - 100, kraj, -3, 1);
    g.Dodaj(kraj - konzola - 40, kraj - 3, -57, 0);
    return g;
}

void Pokazivaci(benchmark::State& state)
{
    PostaviCrtez();
    SGreda g = Greda((int)state.range(0));
    for (auto _ : state)
        gfnPostaviPokazivace(g.sipke, g.gornje, g.poz, CToler::gDefltTol);
    state.counters["bars"] = (double)g.sipke.size();
    state.SetComplexityN((int64_t)g.sipke.size());
}
BENCHMARK(Pokazivaci)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);
} // namespace
