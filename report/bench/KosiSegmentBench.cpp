// The label places of one bar of six oblique pieces in a zigzag: every piece evaluates its 84
// places against the bar's polyline, quick and in full.
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
void KosiSegmentPlaces(benchmark::State& state)
{
    CXYRaster raster;
    for (int i = 0; i <= 6; ++i)
        raster.m_xs.Add(100.0 * i);
    raster.m_ys.Add(0);
    raster.m_ys.Add(60);
    raster.m_metersPerUnit = 1;
    std::vector<std::unique_ptr<CKosiSegment>> segments;
    ClGePolyline3d bar;
    for (int i = 0; i < 6; ++i)
    {
        const int y0 = i % 2, y1 = 1 - y0;
        segments.push_back(std::make_unique<CKosiSegment>(116.6, 100, 60, i, y0, i + 1, y1, STextSize{30, 5},
                                                          STextSize{20, 5}, STextSize{13, 5}));
        segments.back()->m_pRaster = &raster;
        bar.AppendSegment(AcGeLineSeg3d(AcGePoint3d(raster.m_xs[i], raster.m_ys[y0], 0),
                                        AcGePoint3d(raster.m_xs[i + 1], raster.m_ys[y1], 0)));
    }
    const int quick = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (auto& s : segments)
        {
            s->EvaluatePlaces(bar, bar, quick);
            s->SortPlaces();
        }
}
BENCHMARK(KosiSegmentPlaces)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
} // namespace
