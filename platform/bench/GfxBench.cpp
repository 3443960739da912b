// Drawing benchmarks of the device contexts (not part of the tests):
//   cmake --build build --target gfx_bench && build/bin/gfx_bench
#include "gfx/EnhMetaFile.h"
#include "gfx/Fonts.h"
#include "gfx/Gdi.h"
#include "host/AcDbLine.h"
#include "host/AcGs.h"
#include "host/DbDatabase.h"
#include "ui/Window.h"

#include <benchmark/benchmark.h>

#include <cwchar>
#include <random>
#include <string>
#include <vector>

namespace
{
struct SLine
{
    POINT from, to;
};

std::vector<SLine> RandomLines(int count, int width, int height)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
    std::vector<SLine> lines(count);
    for (SLine& line : lines)
        line = {{x(random), y(random)}, {x(random), y(random)}};
    return lines;
}

void CosmeticLines(benchmark::State& state)
{
    HDC dc = gfx::CreateSurfaceDC(2400, 1800);
    SetROP2(dc, (int)state.range(0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 40, 90));
    SelectObject(dc, pen);
    const std::vector<SLine> lines = RandomLines(10000, 2400, 1800);
    for (auto _ : state)
        for (const SLine& line : lines)
        {
            MoveToEx(dc, line.from.x, line.from.y, nullptr);
            LineTo(dc, line.to.x, line.to.y);
        }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteDC(dc);
}
BENCHMARK(CosmeticLines)->Arg(R2_COPYPEN)->Arg(R2_XORPEN)->Unit(benchmark::kMillisecond);

// Polygons of an outer square and two square holes, bridged through the first outer point.
void PolygonsWithTwoHoles(benchmark::State& state)
{
    HDC dc = gfx::CreateSurfaceDC(2400, 1800);
    SetROP2(dc, (int)state.range(0));
    HBRUSH brush = CreateSolidBrush(RGB(30, 160, 220));
    SelectObject(dc, brush);
    SelectObject(dc, GetStockObject(NULL_PEN));
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, 2300), y(0, 1700);
    std::vector<std::vector<POINT>> polygons;
    for (int i = 0; i < 1000; ++i)
    {
        const int l = x(random), t = y(random);
        polygons.push_back({{l, t},
                            {l + 10, t + 10},
                            {l + 40, t + 10},
                            {l + 40, t + 40},
                            {l + 10, t + 40},
                            {l + 10, t + 10},
                            {l, t},
                            {l + 55, t + 55},
                            {l + 90, t + 55},
                            {l + 90, t + 90},
                            {l + 55, t + 90},
                            {l + 55, t + 55},
                            {l, t},
                            {l + 100, t},
                            {l + 100, t + 100},
                            {l, t + 100}});
    }
    for (auto _ : state)
        for (const std::vector<POINT>& polygon : polygons)
            Polygon(dc, polygon.data(), (int)polygon.size());
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    DeleteDC(dc);
}
BENCHMARK(PolygonsWithTwoHoles)->Arg(R2_COPYPEN)->Arg(R2_XORPEN)->Unit(benchmark::kMillisecond);

void FullSurfaceBitBlt(benchmark::State& state)
{
    HDC source = gfx::CreateSurfaceDC(2400, 1800);
    HDC target = gfx::CreateSurfaceDC(2400, 1800);
    for (auto _ : state)
        BitBlt(target, 0, 0, 2400, 1800, source, 0, 0, (DWORD)state.range(0));
    DeleteDC(source);
    DeleteDC(target);
}
BENCHMARK(FullSurfaceBitBlt)->Arg(SRCCOPY)->Arg(SRCINVERT)->Unit(benchmark::kMillisecond);

// The preview cursor's full-window cross-hair: two 6000-pixel XOR lines clipped to 800 x 600.
void XorCrossHair(benchmark::State& state)
{
    HDC dc = gfx::CreateSurfaceDC(800, 600);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(dc, pen);
    SetROP2(dc, R2_XORPEN);
    HRGN clip = CreateRectRgn(0, 0, 800, 600);
    SelectClipRgn(dc, clip);
    for (auto _ : state)
    {
        MoveToEx(dc, 400 - 3000, 300, nullptr);
        LineTo(dc, 400 + 3000, 300);
        MoveToEx(dc, 400, 300 - 3000, nullptr);
        LineTo(dc, 400, 300 + 3000);
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteDC(dc);
}
BENCHMARK(XorCrossHair)->Unit(benchmark::kMicrosecond);
// 500 labels of 8 characters in 4 fonts, rotated (arg 1) or not, each with its font made anew,
// then their extents. Fonts come from the fonts folder (STV_FOLDER_FONTS).
void Labels(benchmark::State& state)
{
    HDC dc = gfx::CreateSurfaceDC(2400, 1800);
    SetBkMode(dc, TRANSPARENT);
    const wchar_t* faces[4] = {L"Arial", L"Tahoma", L"Symbol", L"Times New Roman"};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, 2399), y(0, 1799), letter('A', 'Z');
    struct SLabel
    {
        POINT at;
        std::wstring text;
    };
    std::vector<SLabel> labels(500);
    for (SLabel& label : labels)
    {
        label.at = {x(random), y(random)};
        for (int i = 0; i < 8; ++i)
            label.text.push_back((wchar_t)letter(random));
    }
    const int facesBefore = gfx::FontFacesCreated();
    for (auto _ : state)
        for (size_t i = 0; i < labels.size(); ++i)
        {
            LOGFONTW lf{};
            lf.lfHeight = -12 - (int)(i % 4) * 2;
            lf.lfEscapement = lf.lfOrientation = state.range(0) ? (int)(i * 37 % 3600) : 0;
            wcscpy(lf.lfFaceName, faces[i % 4]);
            HFONT font = CreateFontIndirectW(&lf);
            HGDIOBJ old = SelectObject(dc, font);
            SIZE size;
            GetTextExtentPoint32W(dc, labels[i].text.c_str(), 8, &size);
            TextOutW(dc, labels[i].at.x, labels[i].at.y, labels[i].text.c_str(), 8);
            SelectObject(dc, old);
            DeleteObject(font);
        }
    state.counters["faces_created"] = gfx::FontFacesCreated() - facesBefore; // 0 once cached
    state.counters["faces_total"] = gfx::FontFacesCreated();
    DeleteDC(dc);
}
BENCHMARK(Labels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

// A report-like page recorded as a metafile: 1000 polylines and 500 texts on an A4 page at 96
// pixels per inch (794 x 1123).
HENHMETAFILE ReportPage()
{
    const RECT frame{0, 0, 21000, 29700};
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, pen);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(20, 770), y(20, 1100);
    for (int i = 0; i < 1000; ++i)
    {
        POINT points[6];
        for (POINT& p : points)
            p = POINT{x(random), y(random)};
        Polyline(dc, points, 6);
    }
    LOGFONTW lf{};
    lf.lfHeight = -12;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    for (int i = 0; i < 500; ++i)
    {
        const std::wstring text = L"Pos " + std::to_wstring(i) + L" \u00D812 L=2450";
        TextOutW(dc, x(random), y(random), text.c_str(), (int)text.size());
    }
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    DeleteObject(pen);
    DeleteObject(font);
    return metafile;
}

int CopyAndPlay(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM)
{
    std::vector<BYTE> copy((const BYTE*)record, (const BYTE*)record + record->nSize);
    PlayEnhMetaFileRecord(dc, table, (const ENHMETARECORD*)copy.data(), (UINT)objects);
    return 1;
}

// Plays the page at 2048 pixels high: plainly (0) or through a callback that copies each record (1).
void PlayReportPage(benchmark::State& state)
{
    HENHMETAFILE metafile = ReportPage();
    HDC dc = gfx::CreateSurfaceDC(1448, 2048);
    const RECT rect{0, 0, 1448, 2048};
    for (auto _ : state)
        if (state.range(0))
            EnumEnhMetaFile(dc, metafile, CopyAndPlay, nullptr, &rect);
        else
            PlayEnhMetaFile(dc, metafile, &rect);
    DeleteDC(dc);
    DeleteEnhMetaFile(metafile);
}
BENCHMARK(PlayReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RecordReportPage(benchmark::State& state)
{
    for (auto _ : state)
        DeleteEnhMetaFile(ReportPage());
}
BENCHMARK(RecordReportPage)->Unit(benchmark::kMillisecond);

// The host graphics system drawing a model space of n lines (the preview background).
void ModelSpaceRender(benchmark::State& state)
{
    const int n = (int)state.range(0);
    AcDbDatabase db;
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    table->close();
    for (const SLine& l : RandomLines(n, 1000, 1000))
    {
        auto* line = new AcDbLine(AcGePoint3d(l.from.x, l.from.y, 0), AcGePoint3d(l.to.x, l.to.y, 0));
        space->appendAcDbEntity(line);
        line->close();
    }
    HWND window =
        CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    AcGsManager* manager = acgsGetGsManager();
    AcGsDevice* device = manager->createAutoCADDevice(window);
    AcGsModel* model = manager->createAutoCADModel();
    AcGsView* view = manager->getGSClassFactory()->createView();
    view->add(space, model);
    space->close();
    device->add(view);
    view->setView(AcGePoint3d(500, 500, 1), AcGePoint3d(500, 500, 0), AcGeVector3d(0, 1, 0), 1000, 1000);
    for (auto _ : state)
    {
        view->invalidate();
        view->update();
    }
    state.SetComplexityN(n);
    manager->getGSClassFactory()->deleteView(view);
    manager->destroyAutoCADModel(model);
    manager->destroyAutoCADDevice(device);
    DestroyWindow(window);
}
BENCHMARK(ModelSpaceRender)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
