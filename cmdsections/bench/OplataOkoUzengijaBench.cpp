// The outline about stirrups (not part of the tests): one stirrup of 40 segments tried against
// the outline templates in every axis-parallel turn before its envelope is taken, and the
// envelope of 6 overlapping stirrups of 12 segments, each at a cover of 3:
//   cmake --build build --target cmdsections_bench && build/bin/cmdsections_bench
// Each should stay under 50 ms.
#include "BenchCrtez.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// A closed polygon of n sides about c, its radius uneven so that no two sides are parallel.
CPoliLinija3d Mnogougao(int n, double r, double cx, double cy, double faza)
{
    std::vector<CTacka> t;
    for (int i = 0; i <= n; ++i)
    {
        double const a = faza + 2 * std::numbers::pi * (i % n) / n,
                     ri = r * (1 + 0.05 * std::sin(1.7 * (i % n)));
        t.push_back(CTacka(cx + ri * std::cos(a), cy + ri * std::sin(a), 0));
    }
    CPoliLinija3d p;
    CToler const tol;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, tol);
    return p;
}

struct SUzengije
{
    OCArray<CPoliLinija3d> u;
    OCArray<CId> ids;
};

SUzengije Napravi(int uzengija, int segmenata)
{
    CId const oplata = BenchCrtez::NoviCrtez();
    CBaseManager mgr;
    SUzengije s;
    for (int i = 0; i < uzengija; ++i)
    {
        CPoliLinija3d const p = Mnogougao(segmenata, 30, 12.0 * i, 3.0 * (i % 2), 0.1 * i);
        s.u.Add(p);
        s.ids.Add(BenchCrtez::NovaPozicija(mgr, oplata, i + 1, L"8", CGeometrijaSipke(p)));
    }
    return s;
}

void Oplata(benchmark::State& state, SUzengije const& s, int sablon)
{
    CToler const tol;
    OCArray<CPoliLinija3d> oplata;
    for (auto _ : state)
        benchmark::DoNotOptimize(DajOplatuOkoUzengija(s.u, s.ids, oplata, 3, sablon, nullptr, tol));
    state.counters["outlines"] = oplata.GetSize();
    OCArray<CTransform> rotacije;
    CTopoloskaMapaSipki::DajRotacijeUOse(s.u[0], rotacije, tol);
    state.counters["turns"] = rotacije.GetSize();
}

void BM_OplataJedneUzengijeSaSablonima(benchmark::State& state)
{
    static SUzengije const s = Napravi(1, 40);
    Oplata(state, s, 0);
}

void BM_OplataOkoObvojnice(benchmark::State& state)
{
    static SUzengije const s = Napravi(6, 12);
    Oplata(state, s, -1);
}
} // namespace

BENCHMARK(BM_OplataJedneUzengijeSaSablonima)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OplataOkoObvojnice)->Unit(benchmark::kMillisecond);
