// The XML export's items with their pictures: one formwork of 200 and 2 000 variable bar positions
// of five bars each (1 000 and 10 000 bar items, each with a 1280 x 1024 JPEG), whose time per
// item should stay flat; and one bar picture drawn and encoded, the share of the pictures in it.
// Counters: items per second, and the peak memory of the process in megabytes.
#include "report/export/XMLExporter.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/JpegDecode.h"
#include "testkit/PromenljivaPozicija.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace
{
// The peak resident memory of the process, megabytes.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// A working drawing in millimetres whose current formwork holds n variable positions of five
// bars across 100, numbered 1 to n.
struct SCrtez
{
    explicit SCrtez(int n)
    {
        RegistrujKlase();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        CDokument::InitDocument(&db);
        CBaseManager mgr(&db);
        CId oplata;
        if (CDokument* d = CDokument::getW(mgr))
        {
            oplata = d->GetTekucaOplata();
            d->SetKolikoJeMetaraACADUnit(0.001);
            mgr.closeobj(d);
        }
        CPlanKreiranja plan;
        for (int i = 0; i < n; ++i)
        {
            auto p = PromenljivaPozicija(100, 300, 25);
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"10");
            p->SetDeltaKomada(10);
            plan.DodajPoziciju(oplata, std::move(p));
        }
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        for (int i = 0; i < (int)r.pozicije.size(); ++i)
            if (TOtvoreno<APozicijaSipke> p{mgr, r.pozicije[i], true}) p->SetRedniBr(i + 1);
        bars = r.pozicije;
    }
    ~SCrtez() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    AcDbDatabase db;
    std::vector<CId> bars;
};

struct SQuiet : AXMLExportController
{
    bool Progress(int, int) override { return true; }
};

void BM_XmlExportBarItemsWithPictures(benchmark::State& state)
{
    const int n = (int)state.range(0);
    const SCrtez crtez(n);
    SQuiet quiet;
    const int items = 5 * n;
    std::FILE* sink = std::fopen("/dev/null", "wb");
    for (auto _ : state)
    {
        // Written as the export writes its file, as it is made.
        CMarkup xml(CMarkup::Build);
        if (sink) xml.StreamTo(sink);
        xml.AddElem(L"Orders");
        xml.IntoElem();
        CXMLExportEngine::Exporter exporter(&xml, &quiet, n, 1280, 1024);
        CXMLExportEngine::ForEachPosition(exporter);
        xml.OutOfElem();
        benchmark::DoNotOptimize(xml.WriteDocUtf8(sink));
    }
    if (sink) std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["items"] = (double)items;
    state.counters["peakMB"] = PeakMegabytes();
    state.SetComplexityN(n);
}
BENCHMARK(BM_XmlExportBarItemsWithPictures)
    ->Arg(200)
    ->Arg(600)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oN);

void BM_XmlExportBarPicture(benchmark::State& state)
{
    const SCrtez crtez(1);
    CMarkup xml(CMarkup::Build);
    SQuiet quiet;
    CXMLExportEngine::Exporter exporter(&xml, &quiet, 1, 1280, 1024);
    CBaseManager mgr;
    TOtvoreno<const APozicijaSipke> bar(mgr, crtez.bars[0]);
    std::vector<unsigned char> bytes;
    for (auto _ : state)
    {
        exporter.DrawBarImage(*bar, 0, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = (double)bytes.size();
}
BENCHMARK(BM_XmlExportBarPicture)->Unit(benchmark::kMillisecond);

// The bound of the picture's encoding: libjpeg at the same quality from RGB rows held in memory,
// the pixels of the bar's picture.
void BM_XmlExportBarPictureBound(benchmark::State& state)
{
    const SCrtez crtez(1);
    CMarkup xml(CMarkup::Build);
    SQuiet quiet;
    CXMLExportEngine::Exporter exporter(&xml, &quiet, 1, 1280, 1024);
    CBaseManager mgr;
    TOtvoreno<const APozicijaSipke> bar(mgr, crtez.bars[0]);
    std::vector<unsigned char> bytes;
    exporter.DrawBarImage(*bar, 0, bytes);
    const JpegDecode::SSlika picture = JpegDecode::Procitaj(bytes);
    if (!picture.ok)
    {
        state.SkipWithError("the picture does not decode");
        return;
    }
    for (auto _ : state)
    {
        jpeg_compress_struct info;
        jpeg_error_mgr error;
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = (JDIMENSION)picture.width;
        info.image_height = (JDIMENSION)picture.height;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 75, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height)
        {
            JSAMPROW row = const_cast<unsigned char*>(picture.At(0, (int)info.next_scanline));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        benchmark::DoNotOptimize(out);
        std::free(out);
    }
}
BENCHMARK(BM_XmlExportBarPictureBound)->Unit(benchmark::kMillisecond);
} // namespace
