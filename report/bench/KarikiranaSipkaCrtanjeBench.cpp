// Drawing a page of 40 laid-out bar sketches, every fifth with arcs, into the cells of a page
// bitmap of 96 dpi.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/Gdi.h"
#include "host/ge/AcGeCircArc3d.h"

#include <benchmark/benchmark.h>

#include <cwchar>
#include <numbers>
#include <vector>

namespace
{
// The lengths vary with k % 7, so neighbouring sketches differ: k = 3 gives a long piece of 253
// instead of 250.
ClGePolyline3d Sipka(int k)
{
    const double d = k % 7;
    ClGePolyline3d p;
    AcGePoint3d a(0, 30 + d, 0);
    p.AppendPoint(a);
    for (const AcGePoint3d& t : {AcGePoint3d(0, 0, 0), AcGePoint3d(250 + d, 0, 0),
                                 AcGePoint3d(300 + d, 45, 0), AcGePoint3d(450 + 2 * d, 45, 0)})
        p.AppendPoint(t);
    // The arc begins at the last point appended above, so the polyline stays connected.
    if (k % 5 == 0)
        p.AppendSegment(AcGeCircArc3d(AcGePoint3d(450 + 2 * d, 45, 0), AcGePoint3d(480 + 2 * d, 30, 0),
                                      AcGePoint3d(450 + 2 * d, 15, 0)));
    return p;
}

void KarikiranaSipkaDrawPage(benchmark::State& state)
{
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(800, 1100));
    LOGFONTW lf{};
    lf.lfHeight = -12;
    wcscpy(lf.lfFaceName, L"Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    std::vector<ClKarikiranaSipka> skice(40);
    for (size_t k = 0; k < skice.size(); ++k)
    {
        skice[k].SetPolyline(Sipka((int)k), k % 2, k % 2, 0, 0, 135 * std::numbers::pi / 180, 12, 0, 1);
        // Layout runs here, before the timed loop, so only the drawing is measured. A sketch
        // without a width would make that measurement meaningless, so the benchmark stops with an
        // error.
        skice[k].Layout(&dc, 250, 1.0, nullptr, 2, 0, 0, 0, 1, 1, 0);
        if (!(skice[k].GetWidth() > 0))
        {
            state.SkipWithError("a sketch has no layout");
            return;
        }
    }
    for (auto _ : state)
        for (size_t k = 0; k < skice.size(); ++k)
        {
            // Twenty rows of 52 pixels fill two columns. The last cell ends at 20 + 19 * 52 + 50 =
            // 1058 and the right column at 650, both inside the 800 by 1100 surface.
            const int top = 20 + (int)(k % 20) * 52, left = k < 20 ? 20 : 400;
            skice[k].DrawInRect(&dc, CRect(left, top, left + 250, top + 50), RGB(0, 0, 0), RGB(255, 0, 0),
                                RGB(0, 0, 0), 2, 1);
        }
}
BENCHMARK(KarikiranaSipkaDrawPage)->Unit(benchmark::kMillisecond);
} // namespace
