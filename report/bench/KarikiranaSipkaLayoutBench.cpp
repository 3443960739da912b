// Laying out bar sketches on a memory device context 500 wide: a typical bar of five pieces with
// hooks, a bar of 20 inclined arcs, and the sketches of n positions one after another.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "host/ge/AcGeCircArc3d.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cwchar>
#include <numbers>
#include <vector>

namespace
{
struct SMemorijskiDC
{
    SMemorijskiDC()
    {
        dc.CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight = -8;
        wcscpy(lf.lfFaceName, L"Arial");
        font.CreateFontIndirect(&lf);
        dc.SelectObject(&font);
    }
    CFont font;
    CDC dc;
};

// A bar of five pieces, the middle ones oblique, in drawing units of centimetres; k shifts it.
ClGePolyline3d Tipicna(int k)
{
    const double d = k % 7;
    ClGePolyline3d p;
    for (const AcGePoint3d& t :
         {AcGePoint3d(0, 30 + d, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(250 + d, 0, 0),
          AcGePoint3d(300 + d, 45, 0), AcGePoint3d(450 + 2 * d, 45, 0), AcGePoint3d(450 + 2 * d, 10, 0)})
        p.AppendPoint(t);
    return p;
}

// 20 arcs turned off the axes, joined end to end along a rising line.
ClGePolyline3d KosiLukovi()
{
    ClGePolyline3d p;
    AcGePoint3d a(0, 0, 0);
    for (int i = 0; i < 20; ++i)
    {
        const AcGeVector3d chord(60, 25 + 5 * (i % 3), 0);
        const AcGeVector3d across = AcGeVector3d(-chord.y, chord.x, 0) * ((i % 2 ? 1 : -1) * 0.15);
        const AcGePoint3d b = a + chord;
        p.AppendSegment(AcGeCircArc3d(a, a + chord * 0.5 + across, b));
        a = b;
    }
    return p;
}

void Polozi(ClKarikiranaSipka& s, SMemorijskiDC& m)
{
    benchmark::DoNotOptimize(s.Layout(&m.dc, 500, 1.0, nullptr, 2, 0, 0, 0, 1, 1, 0));
    benchmark::DoNotOptimize(s.GetHeight());
}

void KarikiranaSipkaLayoutTypical(benchmark::State& state)
{
    SMemorijskiDC m;
    ClKarikiranaSipka s;
    s.SetPolyline(Tipicna(0), 1, 1, 0, 0, 135 * std::numbers::pi / 180, 12, 0, 1);
    for (auto _ : state)
        Polozi(s, m);
}
BENCHMARK(KarikiranaSipkaLayoutTypical)->Unit(benchmark::kMicrosecond);

void KarikiranaSipkaLayoutArcs(benchmark::State& state)
{
    SMemorijskiDC m;
    ClKarikiranaSipka s;
    s.SetPolyline(KosiLukovi(), 0, 0, 0, 0, 0, 0, 0, 1);
    for (auto _ : state)
        Polozi(s, m);
}
BENCHMARK(KarikiranaSipkaLayoutArcs)->Unit(benchmark::kMillisecond);

void KarikiranaSipkaLayoutPositions(benchmark::State& state)
{
    SMemorijskiDC m;
    std::vector<ClKarikiranaSipka> skice(state.range(0));
    for (size_t k = 0; k < skice.size(); ++k)
        skice[k].SetPolyline(Tipicna((int)k), k % 2, k % 2, 0, 0, 135 * std::numbers::pi / 180, 12, 0, 1);
    for (auto _ : state)
        for (ClKarikiranaSipka& s : skice)
            Polozi(s, m);
}
BENCHMARK(KarikiranaSipkaLayoutPositions)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
