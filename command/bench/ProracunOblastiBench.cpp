// Area computation of slabs with openings, both bar directions: a 30 x 20 m slab with four
// openings, a 60 x 40 m slab whose 40-segment outline holds 15 openings, and slabs of three rows
// of n openings, whose time should grow about as n. The counters give the pieces of each
// direction.
#include "command/bench/PloceSaOtvorima.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/ProracunOblasti.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
void Proracunaj(benchmark::State& st, CPovrsina2d const& oblast)
{
    int komadi1 = 0, komadi2 = 0;
    for (auto _ : st)
    {
        CPodaciZaPoplSerSipki p;
        p.m_Povrsina = CPovrsina3d(oblast, CTransform());
        p.m_Armatura1.PostaviFi(0.01);
        p.m_Armatura2.PostaviFi(0.01);
        p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = 0.15;
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &p);
        komadi1 = p.m_arrKomadi1.GetSize();
        komadi2 = p.m_arrKomadi2.GetSize();
    }
    st.counters["komadi1"] = komadi1;
    st.counters["komadi2"] = komadi2;
}

void PlocaSaCetiriOtvora(benchmark::State& st)
{
    Proracunaj(st, Ploca30x20SaOtvorima(true));
}

void VelikaPloca(benchmark::State& st)
{
    // Each side ten segments, every other vertex half a metre inwards.
    std::vector<std::pair<double, double>> t;
    for (int k = 0; k < 10; k++)
        t.push_back({6.0 * k, k % 2 ? 0.5 : 0.0});
    for (int k = 0; k < 10; k++)
        t.push_back({k % 2 ? 59.5 : 60.0, 4.0 * k});
    for (int k = 0; k < 10; k++)
        t.push_back({60.0 - 6.0 * k, k % 2 ? 39.5 : 40.0});
    for (int k = 0; k < 10; k++)
        t.push_back({k % 2 ? 0.5 : 0.0, 40.0 - 4.0 * k});
    int err = 0;
    CPovrsina2d oblast(Poligon(t), err);
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 3; j++)
            oblast.DodajRupu(Otvor(5.0 + 11.0 * i, 6.0 + 11.0 * j));
    Proracunaj(st, oblast);
}
} // namespace

// Three rows of n openings in a slab 11 n m long.
void Skala(benchmark::State& st)
{
    Proracunaj(st, PlocaSaRedovimaOtvora((int)st.range(0)));
}
BENCHMARK(Skala)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(PlocaSaCetiriOtvora)->Unit(benchmark::kMillisecond);
BENCHMARK(VelikaPloca)->Unit(benchmark::kMillisecond);
