// The save of a drawing of 10 000 bars with the proxy graphics of their drawing, against the
// same save with the product hidden, where the bars draw nothing (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Snimanje
// The graphics should add at most half to the time of the save. Otvaranje reads that saved text
// (bars, graphics and all) into a new drawing.
#include "PozicijaSaSipkama.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
constexpr int kSipki = 10000;

// A drawing with one position (an L of 10 and 5 units) and its bars.
AcDbDatabase& Crtez()
{
    static AcDbDatabase* db = []
    {
        PostaviEntityStore();
        auto* crtez = new AcDbDatabase;
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(5, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        PozicijaSaSipkama(*crtez, poli, kSipki);
        return crtez;
    }();
    return *db;
}

void Snimanje(benchmark::State& state, bool grafika)
{
    AcDbDatabase& db = Crtez();
    db.setProductVisible(grafika);
    size_t bajtova = 0;
    for (auto _ : state)
    {
        AcDbDxfFiler filer;
        DxfDrawingWriter(db).write(filer);
        bajtova = filer.toText().size();
        benchmark::DoNotOptimize(bajtova);
    }
    state.counters["bytes"] = (double)bajtova;
    db.setProductVisible(true);
}

void SnimanjeSaGrafikom(benchmark::State& state)
{
    Snimanje(state, true);
}
void SnimanjeBezGrafike(benchmark::State& state)
{
    Snimanje(state, false);
}

void Otvaranje(benchmark::State& state)
{
    AcDbDxfFiler filer;
    DxfDrawingWriter(Crtez()).write(filer);
    const std::string tekst = filer.toText();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>(false);
        state.ResumeTiming();
        std::wstring zasto;
        if (DxfDrawingReader(*db).read(tekst, &zasto) != Acad::eOk)
        {
            state.SkipWithError("not read");
            break;
        }
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = (double)tekst.size();
}
} // namespace

BENCHMARK(Otvaranje)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeBezGrafike)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeSaGrafikom)->Unit(benchmark::kMillisecond);
