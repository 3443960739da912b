// The save of a drawing of 10 000 bars with the proxy graphics of their drawing, against the
// same save with the product hidden, where the bars draw nothing (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench --benchmark_filter=Snimanje
// The graphics should add at most half to the time of the save. Otvaranje reads that saved text
// (bars, graphics and all) into a new drawing, with the heap the open drawing holds a bar.
// OtvaranjeGranica copies the text and parses every code and number of it in place, the work no
// open avoids; SnimanjeGranica formats the same groups' values into a text, the work no save
// avoids. Aims: open within 1.5x and save within 1.2x of their bounds, at most 1.5 KiB a bar.
#include "PozicijaSaSipkama.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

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
        bajtova = filer.text().size();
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

// The saved text of the drawing with its graphics.
const std::string& Tekst()
{
    static const std::string tekst = []
    {
        AcDbDxfFiler filer;
        DxfDrawingWriter(Crtez()).write(filer);
        return filer.toText();
    }();
    return tekst;
}

// The heap in use, mapped blocks too.
size_t Heap()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void Otvaranje(benchmark::State& state)
{
    const std::string& tekst = Tekst();
    double poSipki = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const size_t pre = Heap();
        auto db = std::make_unique<AcDbDatabase>(false);
        state.ResumeTiming();
        std::wstring zasto;
        if (DxfDrawingReader(*db).read(tekst, &zasto) != Acad::eOk)
        {
            state.SkipWithError("not read");
            break;
        }
        state.PauseTiming();
        poSipki = (double)(Heap() - pre) / kSipki;
        db.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = (double)tekst.size();
    state.counters["heap_per_bar"] = poSipki;
}

void OtvaranjeGranica(benchmark::State& state)
{
    const std::string& izvor = Tekst();
    double zbir = 0;
    for (auto _ : state)
    {
        std::string tekst = izvor;
        char* at = tekst.data();
        char* const kraj = tekst.data() + tekst.size();
        while (at < kraj)
        {
            char* kod = at;
            char* red = (char*)memchr(at, '\n', (size_t)(kraj - at));
            if (!red) break;
            *red = 0;
            char* vrednost = red + 1;
            char* krajVrednosti = (char*)memchr(vrednost, '\n', (size_t)(kraj - vrednost));
            if (!krajVrednosti) krajVrednosti = kraj;
            *krajVrednosti = 0;
            const short c = (short)strtol(kod, nullptr, 10);
            const int vrsta = AcDbDxfFiler::valueKind(c);
            if (vrsta == RTREAL || vrsta == RT3DPOINT)
                zbir += strtod(vrednost, nullptr);
            else if (vrsta == RTSHORT || vrsta == RTLONG)
                zbir += (double)strtol(vrednost, nullptr, 10);
            at = krajVrednosti + 1;
        }
        benchmark::DoNotOptimize(zbir);
    }
}

void SnimanjeGranica(benchmark::State& state)
{
    struct SVrednost
    {
        short kod;
        int vrsta;
        double broj;
        std::string tekst;
    };
    std::vector<SVrednost> vrednosti;
    {
        std::vector<AcDbDxfFiler::SGroup> grupe;
        std::string zasto;
        AcDbDxfFiler::fromText(Tekst(), grupe, zasto);
        for (const AcDbDxfFiler::SGroup& g : grupe)
        {
            const int vrsta = AcDbDxfFiler::valueKind(g.code);
            if (vrsta == RT3DPOINT)
                for (int k = 0; k < g.dimensions; ++k)
                    vrednosti.push_back({(short)(g.code + 10 * k), RTREAL, g.real[k], ""});
            else if (vrsta == RTREAL)
                vrednosti.push_back({g.code, vrsta, g.real[0], ""});
            else if (vrsta == RTSHORT || vrsta == RTLONG)
                vrednosti.push_back({g.code, vrsta, (double)g.integer, ""});
            else if (vrsta == -1)
            {
                std::string hex;
                char cifre[3];
                for (BYTE b : g.binary)
                {
                    snprintf(cifre, sizeof cifre, "%02X", b);
                    hex += cifre;
                }
                vrednosti.push_back({g.code, vrsta, 0, hex});
            }
            else
                vrednosti.push_back({g.code, vrsta, 0, std::string(g.text.begin(), g.text.end())});
        }
    }
    for (auto _ : state)
    {
        std::string izlaz;
        char buf[32];
        for (const SVrednost& v : vrednosti)
        {
            auto [kraj, ec] = std::to_chars(buf, buf + sizeof buf, v.kod);
            izlaz.append(3 > kraj - buf ? (size_t)(3 - (kraj - buf)) : 0, ' ').append(buf, kraj) += '\n';
            if (v.vrsta == RTREAL)
                kraj = std::to_chars(buf, buf + sizeof buf, v.broj).ptr;
            else if (v.vrsta == RTSHORT || v.vrsta == RTLONG)
                kraj = std::to_chars(buf, buf + sizeof buf, (int64_t)v.broj).ptr;
            else
            {
                izlaz.append(v.tekst) += '\n';
                continue;
            }
            izlaz.append(buf, kraj) += '\n';
        }
        benchmark::DoNotOptimize(izlaz.data());
    }
}
} // namespace

BENCHMARK(Otvaranje)->Unit(benchmark::kMillisecond);
BENCHMARK(OtvaranjeGranica)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeGranica)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeBezGrafike)->Unit(benchmark::kMillisecond);
BENCHMARK(SnimanjeSaGrafikom)->Unit(benchmark::kMillisecond);
