// The preview of the typical bar placement while the cursor moves: a zig-zag bar of 1 to 20
// segments on one or two polylines, its length free, dragged through 1000 samples a run
// (each sample updates the jig and records its drawing). The time per sample is the run's
// time over 1000.
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/DlgTipska.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcEdJig.h"
#include "host/Arx.h"
#include "host/ScriptInput.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr int kUzoraka = 1000;

// n segments of a zig-zag along X, split into polilinija polylines.
CTipskiLinEnt CikCak(int n, int polilinija)
{
    OCArray<CPoliLinija2d> polies;
    const int prvih = polilinija == 2 && n > 1 ? n / 2 : n;
    CPoliLinija2d poli;
    for (int i = 0; i < n; ++i)
    {
        if (i == prvih)
        {
            polies.Add(poli);
            poli = CPoliLinija2d();
        }
        const CTacka2d a(10.0 * i, i % 2 ? 4 : 0), b(10.0 * (i + 1), i % 2 ? 0 : 4);
        poli.DodajSegment(CDuz2d(a, b), CToler::gDefltTol, false);
    }
    polies.Add(poli);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    return t;
}

void Update(benchmark::State& st)
{
    const CTipskiLinEnt t = CikCak((int)st.range(0), (int)st.range(1));
    const STipskaTrBuffer buf;
    const STipskaMrezaUPresekuTrBuffer mreza;
    const CSavijacGeometrijeSipke savijac;
    std::vector<std::wstring> linije;
    for (int i = 0; i < kUzoraka; ++i)
        linije.push_back(L"drag " + std::to_wstring(100 + i % 200) + L"," + std::to_wstring(i % 37));
    for (auto _ : st)
    {
        st.PauseTiming();
        host::Input().Clear();
        host::Input().Push(L"pt 0,0");
        for (const auto& l : linije)
            host::Input().Push(l.c_str());
        host::Input().Push(L"esc");
        CKomandaTipskaSipkaJig jig(t, buf, mreza, CKomandaTipskaSipkaJig::evSipka, savijac);
        st.ResumeTiming();
        benchmark::DoNotOptimize(jig.DoIt(nullptr));
        st.PauseTiming();
        host::TakeJigDrawings();
        host::ClearCommandLineOutput();
        st.ResumeTiming();
    }
    // Seconds per sample (shown with its unit).
    st.counters["per_sample"] = benchmark::Counter(kUzoraka * (double)st.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(Update)->ArgsProduct({{1, 5, 10, 20}, {1, 2}})->Unit(benchmark::kMillisecond);
