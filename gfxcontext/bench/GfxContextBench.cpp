// Passes of a screen context over a large picture (not part of the tests):
//   cmake --build build --target gfxcontext_bench && build/bin/gfxcontext_bench
// A window of 800 x 600 with a margin of 100 % (a buffer of 2400 x 1800): 10 000 polylines of
// 50 vertices, 1 000 areas with two holes and 1 000 texts. The counters give the heap
// allocations of one steady pass, of its drawing calls, and of each kind of drawing.
// Frames of a dynamic pan or zoom over that picture aim under 10 ms, a move of the full-window
// cross-hair under 1 ms. A report-like page (1 000 polylines, 500 texts) is recorded with its
// texts and played at 2048 pixels through the report's text and pen filters.
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndGraphicThread.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/DynamicGfxContext.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/UniversalCursor.h"
#include "os/Clock.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/WindowProc.h"
#include "../tests/WorldShapes.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <thread>
#include <vector>

namespace
{
std::atomic<long> g_nAllocations{0};
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++g_nAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Not inlined, so that the compiler does not pair the free with a new it cannot see through.
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
using namespace world_shapes;

struct Scene
{
    Scene()
    {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> x(0, 800), y(0, 600), step(-8, 8);
        for (int i = 0; i < 10000; ++i)
        {
            std::vector<CTacka2d> points{CTacka2d(x(random), y(random))};
            for (int k = 1; k < 50; ++k)
                points.push_back(points.back() + CVektor2d(step(random), step(random)));
            polylines.push_back(Poly(points));
        }
        for (int i = 0; i < 1000; ++i)
        {
            const double ax = x(random), ay = y(random);
            int status = 0;
            CPovrsina2d area(Square(ax, ay, 30), status);
            area.DodajRupu(Square(ax + 3, ay + 3, 10));
            area.DodajRupu(Square(ax + 17, ay + 3, 10));
            areas.push_back(area);
            texts.push_back(CTacka2d(x(random), y(random)));
        }
    }

    std::vector<CPoliLinija2d> polylines;
    std::vector<CPovrsina2d> areas;
    std::vector<CTacka2d> texts;
};

Scene const& TheScene()
{
    static const Scene scene;
    return scene;
}

// Draws the scene; the allocations of each kind of drawing go to the three counts.
void Draw(CGfxContext& gc, long counts[3])
{
    Scene const& scene = TheScene();
    pgSrafura hatch;
    hatch.m_nTip = 0;
    hatch.m_bProvidna = 0;
    hatch.m_crIspuna = RGB(30, 160, 220);
    gc.SelectPen(Pen(RGB(0, 0, 0)));
    gc.SelectBrush(hatch);

    long before = g_nAllocations;
    for (CPoliLinija2d const& poly : scene.polylines)
        gc.Polyline(poly, CGfxContext::Plain);
    counts[0] += g_nAllocations - before;
    before = g_nAllocations;
    for (CPovrsina2d const& area : scene.areas)
        gc.Polyarea(area, nullptr);
    counts[1] += g_nAllocations - before;
    before = g_nAllocations;
    const CString label(L"Pos 12");
    for (CTacka2d const& p : scene.texts)
        gc.Text(label, p, TA_LEFT | TA_BASELINE);
    counts[2] += g_nAllocations - before;
}

struct Preview
{
    Preview()
        : gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(800, 600)), CGfxContext::Screen,
             CGraphicDevice(CRect(0, 0, 800, 600)), 100)
    {
        window.Attach(gfx::CreateSurfaceDC(800, 600));
        gc.SetBackgroundColor(RGB(255, 255, 255));
        long counts[3] = {};
        gc.InitializePaintDC(&window, 1.0);
        Draw(gc, counts);
        gc.Flush();
    }

    CDC window;
    CGfxContext gc;
};

void Report(benchmark::State& state, long passAllocations, long counts[3])
{
    const double n = (double)state.iterations();
    state.counters["allocs_per_pass"] = passAllocations / n;
    state.counters["allocs_polylines"] = counts[0] / n;
    state.counters["allocs_areas"] = counts[1] / n;
    state.counters["allocs_texts"] = counts[2] / n;
}

// Everything drawn again.
void FullPass(benchmark::State& state)
{
    Preview preview;
    long counts[3] = {}, pass = 0;
    for (auto _ : state)
    {
        preview.gc.Invalidate(1);
        const long before = g_nAllocations;
        preview.gc.InitializePaintDC(&preview.window, 1.0);
        Draw(preview.gc, counts);
        preview.gc.Flush();
        pass += g_nAllocations - before;
    }
    Report(state, pass, counts);
}
BENCHMARK(FullPass)->Unit(benchmark::kMillisecond);

// The kept buffer copied to the window, nothing drawn; aims at under 5 ms.
void RefreshPass(benchmark::State& state)
{
    Preview preview;
    long counts[3] = {}, pass = 0;
    for (auto _ : state)
    {
        const long before = g_nAllocations;
        if (preview.gc.InitializePaintDC(&preview.window, 1.0)) Draw(preview.gc, counts);
        preview.gc.Flush();
        pass += g_nAllocations - before;
    }
    Report(state, pass, counts);
}
BENCHMARK(RefreshPass)->Unit(benchmark::kMillisecond);
// A preview window of 800 x 600 whose dynamic context holds the drawn scene.
struct DynamicPreview
{
    DynamicPreview()
    {
        window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
        gc = std::make_unique<CDynamicGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(800, 600)),
                                                  CGfxContext::Screen, &window, 100);
        gc->SetBackgroundColor(RGB(255, 255, 255));
        gc->SetDeviceWindow(CRect(0, 0, 800, 600));
        gc->AttachTimer();
        CClientDC dc(&window);
        long counts[3] = {};
        gc->InitializePaintDC(&dc, 1.0);
        Draw(*gc, counts);
        gc->Flush();
    }
    ~DynamicPreview()
    {
        gc.reset();
        window.DestroyWindow();
    }

    // Drags from the centre along a circle, one frame an iteration.
    void Frames(benchmark::State& state, int pan)
    {
        ::SetCursorPos(400, 300);
        gc->StartDynamicPan(pan, !pan);
        gc->StartDynamicZoom(pan, !pan);
        int frame = 0;
        for (auto _ : state)
        {
            double const a = 0.05 * frame++;
            CPoint const p(400 + (int)(150 * std::cos(a)), 300 + (int)(150 * std::sin(a)));
            ::SetCursorPos(p.x, p.y);
            gc->DynamicFlush(p, pan, !pan);
        }
        gc->EndDynamic(pan, !pan);
    }

    CWnd window;
    std::unique_ptr<CDynamicGfxContext> gc;
};

void DynamicPanFrame(benchmark::State& state)
{
    DynamicPreview preview;
    preview.Frames(state, 1);
}
BENCHMARK(DynamicPanFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

void DynamicZoomFrame(benchmark::State& state)
{
    DynamicPreview preview;
    preview.Frames(state, 0);
}
BENCHMARK(DynamicZoomFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

// The full-window cross-hair erased and drawn again at each move.
void CrossHairMove(benchmark::State& state)
{
    CDC window;
    window.Attach(gfx::CreateSurfaceDC(800, 600));
    window.FillSolidRect(0, 0, 800, 600, RGB(255, 255, 255));
    CWnd owner;
    owner.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
    CUniversalCursor::SetKoncanica(1);
    {
        CUniversalCursor cursor;
        cursor.AttachTimer(&owner);
        cursor.SetBackgroundColor(RGB(255, 255, 255));
        cursor.SetCursorColor(RGB(0, 0, 0));
        cursor.ChangeType(pgCursor::VelikiNisan, &window);
        int move = 0;
        for (auto _ : state)
        {
            ++move;
            cursor.OnMouseMove(CPoint(100 + move % 600, 50 + move % 500), &window);
        }
    }
    CUniversalCursor::SetKoncanica(0);
    owner.DestroyWindow();
}
BENCHMARK(CrossHairMove)->Iterations(1000)->Unit(benchmark::kMicrosecond);
// A page of 800 x 600 world units recorded with its texts.
void RecordPage(CGeneralizedMetaFile& gmf, CTextFnCallVarArgArray& calls)
{
    static const Scene scene;
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(800, 600)), CGfxContext::MetaFileWithTexts,
                   CGraphicDevice(CRect(0, 0, 800, 600)), 0);
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(800, 600));
    gc.InitializePaintDC(&dc, 1.0);
    pgLinija line;
    line.m_crBoja = 0;
    gc.SelectPen(line);
    for (int i = 0; i < 1000; ++i)
        gc.Polyline(scene.polylines[i], CGfxContext::Plain);
    pgTekst font;
    font.m_dVisina = 6;
    for (int i = 0; i < 500; ++i)
    {
        gc.SelectFont(font, L"Arial", 0, 1);
        gc.Text(L"Pos 12 - 24 x 150", scene.texts[i], TA_LEFT | TA_BASELINE);
    }
    gc.DeinitializeDC();
    gc.GetGeneralizedMetaFile(gmf, calls);
}

void RecordReportPage(benchmark::State& state)
{
    for (auto _ : state)
    {
        CGeneralizedMetaFile gmf;
        CTextFnCallVarArgArray calls;
        RecordPage(gmf, calls);
        benchmark::DoNotOptimize(calls.Size());
    }
}
BENCHMARK(RecordReportPage)->Unit(benchmark::kMillisecond);

void PlayReportPage(benchmark::State& state)
{
    CGeneralizedMetaFile gmf;
    CTextFnCallVarArgArray calls;
    RecordPage(gmf, calls);
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(2048, 2048));
    const CRect rect(0, 0, 2048, 1536);
    const double scale = 2048 / 0.2;
    CEnhMetaFile const& emf = gmf.GetEnhMetaFileW();
    for (auto _ : state)
    {
        CEMFFilterPenWidth pens(emf, &dc, rect, scale, nullptr);
        CEMFFilterTextAttrib texts(emf, &dc, rect, scale, pgTekstSaImenomFonta(pgTekst(), L"Arial"),
                                   CFontFlagsEMFFilter(1), &pens);
        emf.PlayWithFilter(&dc, rect, texts);
    }
}
BENCHMARK(PlayReportPage)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

// Bar previews: an off-screen command context of 800 x 600 with a margin of 100, and 100,
// 1 000 or 10 000 bars, each with two hooks, a pointer with its marked label and a layer
// symbol. Budgets for 1 000 bars: a full pass under 150 ms, a refresh under 5 ms.
struct BarPreview
{
    explicit BarPreview(int count) : bar(&manager, 50)
    {
        window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
        gc = std::make_unique<CCmndGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(800, 600)), &bar,
                                               CGfxContext::OffScreen, &window, 100);
        gc->SetBackgroundColor(RGB(255, 255, 255));
        gc->SetDeviceWindow(CRect(0, 0, 800, 600));
        CMapping2d3d mapping;
        mapping.Init(&ggo, CMapping2d3d::PogledXY, 0);
        gc->SetMapping2d3d(mapping);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> x(0, 760), y(10, 590);
        for (int i = 0; i < count; ++i)
        {
            const CTacka start(x(random), y(random), 0);
            CPoliLinija3d line;
            line.DodajSegment(CDuz(start, start + CVektor(40, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            bars.emplace_back(line);
            bars.back().SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
        }
    }
    ~BarPreview()
    {
        gc.reset();
        window.DestroyWindow();
    }
    void Draw()
    {
        CCrtezSipke crtez;
        crtez.m_dFaktorSimbola = 2000;
        crtez.m_eZavrsetakPocetka = 1;
        crtez.m_eZavrsetakKraja = 2;
        crtez.m_dUgaoKuke = 2.0;
        crtez.m_dDuzinaKuke = 6;
        crtez.m_dPoluprecnikSavijanja = 2;
        crtez.m_ePokazivacKraja = 5;
        crtez.m_nSlojSipke = 2;
        for (CGeometrijaSipke const& g : bars)
        {
            crtez.m_pGeometrija = &g;
            crtez.Crtaj(gc.get());
        }
    }
    // InitializePaintDC, Draw when everything is redrawn, Flush and FlushEx.
    void Pass(int simulate)
    {
        CClientDC dc(&window);
        if (gc->InitializePaintDC2(&dc, 1.0, simulate)) Draw();
        gc->Flush();
        gc->FlushEx();
    }

    CCmndManager manager;
    CCmndBar bar;
    CGlobalGraphObj ggo;
    CWnd window;
    std::unique_ptr<CCmndGfxContext> gc;
    std::vector<CGeometrijaSipke> bars;
};

// kind 0 full pass, 1 refresh, 2 simulated zoom-all pass.
void BarPass(benchmark::State& state)
{
    BarPreview preview((int)state.range(0));
    const int kind = (int)state.range(1);
    preview.Pass(0);
    long allocations = 0;
    for (auto _ : state)
    {
        if (kind != 1) preview.gc->Invalidate(1);
        const long before = g_nAllocations;
        preview.Pass(kind == 2 ? 1 : 0);
        allocations += g_nAllocations - before;
    }
    state.counters["allocs_per_pass"] = allocations / (double)state.iterations();
    // Fonts of one more pass, outside the timing.
    if (kind != 1) preview.gc->Invalidate(1);
    const long fontsBefore = gfx::FontsCreated();
    preview.Pass(kind == 2 ? 1 : 0);
    state.counters["fonts_per_pass"] = (double)(gfx::FontsCreated() - fontsBefore);
}
BENCHMARK(BarPass)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1, 2}})
    ->ArgNames({"bars", "kind"})
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The drawing thread over a window of 800 x 600 whose Draw draws without end and polls
// IsInterrupt every 1 000 lines. ThreadInterruptDelay: from a paint that needs a full refresh
// to the stopped pass (the paint returns then; aim under 50 ms). ThreadPartialFlushInterval:
// under the 200 ms paint timer, the first partial picture of a long pass comes at the second
// tick after the pass started (200 to 400 ms, by the timer's phase), then one at each tick.
class EndlessThread : public CCmndGraphicThread
{
public:
    using CCmndGraphicThread::CCmndGraphicThread;
    ~EndlessThread() override { StopThread(); }
    void Draw(CCmndGfxContext* gc) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            start = std::chrono::steady_clock::now();
        }
        started = true;
        for (int i = 0;; ++i)
        {
            gc->Line(CTacka2d(i % 800, 0), CTacka2d(i % 800, 600));
            if (i % 1000 == 999 && IsInterrupt()) return;
        }
    }
    void AfterFlush(CCmndGfxContext*) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        flushes.push_back(std::chrono::steady_clock::now());
    }
    std::atomic<bool> started{false};
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> flushes;
    std::chrono::steady_clock::time_point start;
};

class EndlessWindow : public CWnd
{
public:
    void OnPaint() override
    {
        CPaintDC dc(this);
        thread->OnPaint(&dc);
    }
    void OnTimer(UINT_PTR id) override { thread->OnTimer(id); }
    CCmndGraphicThread* thread = nullptr;
};

struct ThreadPreview
{
    ThreadPreview() : bar(&manager, 50)
    {
        os::Clock::SetFake(false);
        window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
        gc = std::make_unique<CCmndGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(800, 600)), &bar,
                                               CGfxContext::Screen, &window, 100);
        thread = std::make_unique<EndlessThread>(gc.get(), &bar, &manager);
        window.thread = thread.get();
        // The first full paint sees a new size; the pass follows once it has settled.
        gc->Invalidate(1);
        ui::test::Paint(window.m_hWnd);
        while (!thread->started)
        {
            ui::PumpMessages();
            ui::PaintInvalidWindows();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ThreadPreview()
    {
        thread.reset();
        window.DestroyWindow();
        gc.reset();
    }

    CCmndManager manager;
    CCmndBar bar;
    EndlessWindow window;
    std::unique_ptr<CCmndGfxContext> gc;
    std::unique_ptr<EndlessThread> thread;
};

void ThreadInterruptDelay(benchmark::State& state)
{
    ThreadPreview preview;
    for (auto _ : state)
    {
        preview.thread->started = false;
        preview.gc->Invalidate(1);
        const auto start = std::chrono::steady_clock::now();
        ui::PaintInvalidWindows();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        while (!preview.thread->started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
BENCHMARK(ThreadInterruptDelay)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void ThreadPartialFlushInterval(benchmark::State& state)
{
    ThreadPreview preview;
    EndlessThread& thread = *preview.thread;
    for (auto _ : state)
    {
        // A fresh pass, then two seconds of the paint timer.
        thread.started = false;
        preview.gc->Invalidate(1);
        ui::PaintInvalidWindows();
        while (!thread.started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        {
            std::lock_guard<std::mutex> lock(thread.mutex);
            thread.flushes.clear();
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end)
        {
            ui::PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::lock_guard<std::mutex> lock(thread.mutex);
    auto const& flushes = thread.flushes;
    using Ms = std::chrono::duration<double, std::milli>;
    state.counters["flushes"] = (double)flushes.size();
    // The first partial picture of the pass, then one at every tick of the timer.
    state.counters["first_ms"] = flushes.empty() ? 0 : Ms(flushes.front() - thread.start).count();
    state.counters["interval_ms"] =
        flushes.size() > 1 ? Ms(flushes.back() - flushes.front()).count() / (double)(flushes.size() - 1) : 0;
}
BENCHMARK(ThreadPartialFlushInterval)->Iterations(1)->Unit(benchmark::kMillisecond);
