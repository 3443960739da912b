// Contour Booleans and contour assembly on polygons of 10, 100 and 1000 vertices.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PravljenjeKonturaOd2dSegmenata.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
// A regular polygon of n vertices around (cx, 0), radius 10.
CPoliLinija2d Mnogougao(int n, double cx)
{
    CPoliLinija2d p;
    auto t = [&](int k)
    {
        const double u = 2 * std::numbers::pi * (k % n) / n + 0.1;
        return CTacka2d(cx + 10 * std::cos(u), 10 * std::sin(u));
    };
    for (int k = 0; k < n; k++)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t(k), t(k + 1)), CToler::gDefltTol, false);
    return p;
}

void Razlaganje(benchmark::State& st)
{
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0), b = Mnogougao((int)st.range(0), 7);
    for (auto _ : st)
    {
        OCArray<CPoliLinija2d> x, y, z;
        benchmark::DoNotOptimize(CPoliLinija2d::RazlaganjeKonture(a, b, x, y, z, CToler::gDefltTol));
    }
}

void Unija(benchmark::State& st)
{
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0), b = Mnogougao((int)st.range(0), 7);
    for (auto _ : st)
    {
        CPoliLinija2d u;
        OCArray<CPoliLinija2d> rupe;
        benchmark::DoNotOptimize(CPoliLinija2d::UnijaKontura(a, b, u, rupe, CToler::gDefltTol));
    }
}

void Sklapanje(benchmark::State& st)
{
    const CPoliLinija2d a = Mnogougao((int)st.range(0), 0);
    for (auto _ : st)
    {
        CPravljenjeKonturaOd2dSegmenata s;
        for (int k = 0; k < a.BrojSegmenata(); k++)
            s.DodajSegment(CDuz2d(a.GetCvor(k), a.GetCvor(k + 1)), 0, 0);
        OCArray<CPoliLinija2d> konture;
        CArray<int, int> spoljne;
        s.SpajanjeSegmenata(konture, spoljne, nullptr, 0);
        OCArray<CPovrsina2d> povrsine;
        CPravljenjeKonturaOd2dSegmenata::NapraviPov2dOdIzlaza(povrsine, konture, spoljne, CToler::gDefltTol);
        benchmark::DoNotOptimize(povrsine.GetSize());
    }
}
} // namespace

BENCHMARK(Razlaganje)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Unija)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(Sklapanje)->Arg(10)->Arg(100)->Arg(1000);
