// The area kernel's hot paths: appends to its array (every fitting SetSize trims the spare
// capacity, so appends take turns growing and trimming), and the self-intersection test of a
// simple outline, which tests every pair of segments whose boxes overlap, and a polyline inside
// that outline; the boolean operation on two areas with many holes; slabs tiled with mesh sheets.
#include "s3convert/kernel/ClTablaBase.h"
#include "s3convert/kernel/Overlay.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace s3kernel;

namespace
{
// n vertices appended one by one to a polyline.
void ClCppArrayAppend(benchmark::State& state)
{
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        PolyLine p;
        for (int i = 0; i < n; ++i)
            p.AddPoint({double(i), double(i % 7)});
        benchmark::DoNotOptimize(p.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A simple closed outline of n segments about a circle of radius 100, its radius wavering, every
// fifth segment a slight arc.
PolyLine Outline(int n)
{
    PolyLine p;
    for (int k = 0; k <= n; ++k)
    {
        const double a = 2 * std::numbers::pi * (k % n) / n;
        const double r = 100 + (k % n % 3) * 0.01;
        if (k > 0 && k % 5 == 0) p.AddPoint({kArcMarker, 0.05});
        p.AddPoint({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

void IsSelfIntersecting(benchmark::State& state)
{
    const PolyLine p = Outline((int)state.range(0));
    if (p.IsSelfIntersecting()) state.SkipWithError("the outline crosses itself: the test stops early");
    for (auto _ : state)
        benchmark::DoNotOptimize(p.IsSelfIntersecting());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A square of four segments inside that outline: each side's ends are classified against every
// segment of the outline, and the side is intersected with it.
void IsInside(benchmark::State& state)
{
    const PolyLine boundary = Outline((int)state.range(0));
    PolyLine square;
    for (PolyLineVertex v : {PolyLineVertex{-50, -50}, {50, -50}, {50, 50}, {-50, 50}, {-50, -50}})
        square.AddPoint(v);
    if (!square.IsInside(boundary)) state.SkipWithError("the square is not inside");
    for (auto _ : state)
        benchmark::DoNotOptimize(square.IsInside(boundary));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
PolyLine Box(double x0, double y0, double x1, double y1)
{
    PolyLine p;
    for (PolyLineVertex v : {PolyLineVertex{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}})
        p.AddPoint(v);
    return p;
}

// Two overlapping strips of n holes each, the holes of both inside the common part.
void AreaBooleanHoles(benchmark::State& state)
{
    const int n = (int)state.range(0);
    EntPov a, b;
    a.Outline() = Box(0, 0, 4 * n, 10);
    b.Outline() = Box(1, -1, 4 * n + 1, 5);
    for (int i = 0; i < n; ++i)
    {
        a.AddHole(Box(4 * i + 1.5, 1, 4 * i + 2.5, 2));
        b.AddHole(Box(4 * i + 2.5, 3, 4 * i + 3.5, 4));
    }
    for (auto _ : state)
    {
        TOblasti out[3];
        benchmark::DoNotOptimize(AreaBoolean(a, b, out));
    }
}
// Sheets of 215 x 455 cm overlapping by 15 and 30, the grid from the slab's lower-left corner.
int TileArea(EntPov const& area, bool zigzag, bool autoAdjust, int& count)
{
    ClCppArray<ClTablaBase> sheets;
    const int r = area.Tile(215, 455, 15, 30, zigzag, {0, 0, 0}, 0, 20, autoAdjust, 0, nullptr, nullptr,
                            nullptr, sheets);
    count = sheets.GetSize();
    return r;
}

// A slab of w x h cm, its upper right quarter cut away, with n openings of 60 x 80 cm spread over
// its lower half.
EntPov LSlab(double w, double h, int n)
{
    EntPov area;
    for (PolyLineVertex v :
         {PolyLineVertex{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}, {0, 0}})
        area.Outline().AddPoint(v);
    for (int i = 0; i < n; ++i)
    {
        const double x = w * (i + 0.5) / n, y = h / 4 + (i % 2) * h / 10;
        area.AddHole(Box(x - 30, y - 40, x + 30, y + 40));
    }
    return area;
}

void Tile(benchmark::State& state, EntPov const& area, bool zigzag, bool autoAdjust)
{
    int count = 0;
    if (TileArea(area, zigzag, autoAdjust, count) != 1 || count == 0) state.SkipWithError("no sheets laid");
    for (auto _ : state)
        benchmark::DoNotOptimize(TileArea(area, zigzag, autoAdjust, count));
    state.counters["sheets"] = count;
}

// A 30 x 20 m L-shaped slab with 5 openings; arguments zigzag and autoAdjust.
void TileLSlab(benchmark::State& state)
{
    Tile(state, LSlab(3000, 2000, 5), state.range(0) != 0, state.range(1) != 0);
}

// A round slab of radius 10 m.
void TileRoundSlab(benchmark::State& state)
{
    EntPov area;
    for (PolyLineVertex v :
         {PolyLineVertex{0, 1000}, {kArcMarker, -1}, {2000, 1000}, {kArcMarker, -1}, {0, 1000}})
        area.Outline().AddPoint(v);
    Tile(state, area, false, false);
}

// Decks of 25 x 12.5 m times the argument along each side, with 5 openings times it.
void TileDeck(benchmark::State& state)
{
    const int s = (int)state.range(0);
    Tile(state, LSlab(2500 * s, 1250 * s, 5 * s), false, false);
}
} // namespace

BENCHMARK(ClCppArrayAppend)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IsSelfIntersecting)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IsInside)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaBooleanHoles)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(TileLSlab)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(TileRoundSlab)->Unit(benchmark::kMillisecond);
BENCHMARK(TileDeck)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
