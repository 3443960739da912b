// Fitting the raster of a stirrup of twelve corners turned by 20 degrees: every side asks for
// room for its label and the oblique right angles are brought back after each stretch.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/OrtoSegment.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// A cross-shaped stirrup: twelve corners, all right angles, turned so that no side is parallel
// to an axis.
ClKarikiranaSipka RotatedStirrup()
{
    const double outline[12][2] = {{0, 100},   {100, 100}, {100, 0},   {200, 0},   {200, 100}, {300, 100},
                                   {300, 200}, {200, 200}, {200, 300}, {100, 300}, {100, 200}, {0, 200}};
    const double a = 20 * std::numbers::pi / 180;
    std::vector<AcGePoint3d> corners;
    for (const auto& p : outline)
        corners.emplace_back(p[0] * std::cos(a) - p[1] * std::sin(a), p[0] * std::sin(a) + p[1] * std::cos(a),
                             0);
    ClGePolyline3d bar;
    for (int i = 0; i <= 12; ++i)
        bar.AppendPoint(corners[i % 12]);

    ClKarikiranaSipka sketch;
    sketch.SetPolyline(bar, 0, 0, 0, 0, 0, 0, 0, 1);
    KarikiranaSipkaUvid uvid(sketch);
    std::vector<double> xs, ys;
    for (const AcGePoint3d& c : corners)
        xs.push_back(c.x), ys.push_back(c.y);
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    uvid.Lines({}, {});
    for (int i = 0; i < 12; ++i)
    {
        uvid.Raster().m_xs.Add(xs[i]);
        uvid.Raster().m_ys.Add(ys[i]);
    }
    auto ix = [&](int k) { return int(std::find(xs.begin(), xs.end(), corners[k % 12].x) - xs.begin()); };
    auto iy = [&](int k) { return int(std::find(ys.begin(), ys.end(), corners[k % 12].y) - ys.begin()); };
    for (int k = 0; k < 12; ++k)
        uvid.Put(k, new COrtoSegment(100, ix(k), iy(k), ix(k + 1), iy(k + 1), STextSize{60, 20}),
                 k == 0    ? CSegmentBase::sfFirst
                 : k == 11 ? CSegmentBase::sfLast
                           : 0);
    uvid.Box(600, 600, 2000, 30);
    return sketch;
}

void KarikiranaSipkaFitRaster(benchmark::State& state)
{
    gLabelGapRatio = 0.1;
    const ClKarikiranaSipka stirrup = RotatedStirrup();
    for (auto _ : state)
    {
        state.PauseTiming();
        ClKarikiranaSipka sketch = stirrup;
        state.ResumeTiming();
        benchmark::DoNotOptimize(sketch.FitRaster());
    }
}
BENCHMARK(KarikiranaSipkaFitRaster)->Unit(benchmark::kMicrosecond);
} // namespace
