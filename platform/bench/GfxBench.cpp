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
#include <cairo.h>

#include <array>
#include <cmath>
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
struct SLabel
{
    POINT at;
    std::wstring text;
};

// 500 labels of 8 capital letters at random places.
std::vector<SLabel> RandomLabels()
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, 2399), y(0, 1799), letter('A', 'Z');
    std::vector<SLabel> labels(500);
    for (SLabel& label : labels)
    {
        label.at.x = x(random);
        label.at.y = y(random);
        for (int i = 0; i < 8; ++i)
            label.text.push_back((wchar_t)letter(random));
    }
    return labels;
}

// The size and the direction (tenths of a degree) of label i.
int LabelHeight(size_t i)
{
    return 12 + (int)(i % 4) * 2;
}
int LabelAngle(size_t i, bool rotated)
{
    return rotated ? (int)(i * 37 % 3600) : 0;
}

// 500 labels of 8 characters in 4 fonts, rotated (arg 1) or not, each with its font made anew,
// then their extents. Fonts come from the fonts folder (STV_FOLDER_FONTS).
void Labels(benchmark::State& state)
{
    HDC dc = gfx::CreateSurfaceDC(2400, 1800);
    SetBkMode(dc, TRANSPARENT);
    const wchar_t* faces[4] = {L"Arial", L"Tahoma", L"Symbol", L"Times New Roman"};
    const std::vector<SLabel> labels = RandomLabels();
    const int facesBefore = gfx::FontFacesCreated();
    for (auto _ : state)
        for (size_t i = 0; i < labels.size(); ++i)
        {
            LOGFONTW lf{};
            lf.lfHeight = -LabelHeight(i);
            lf.lfEscapement = lf.lfOrientation = LabelAngle(i, state.range(0) != 0);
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

// A cairo context on an image surface that draws text without antialiasing or hinting.
cairo_t* PlainCairo(cairo_surface_t* surface)
{
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_source_rgb(cr, 0, 0, 0);
    return cr;
}

// The text in UTF-8 (characters of the basic plane).
std::string Utf8(const std::wstring& text)
{
    std::string utf8;
    for (wchar_t c : text)
        if (c < 0x80)
            utf8 += (char)c;
        else if (c < 0x800)
            utf8 += {(char)(0xC0 | c >> 6), (char)(0x80 | (c & 0x3F))};
        else
            utf8 += {(char)(0xE0 | c >> 12), (char)(0x80 | (c >> 6 & 0x3F)), (char)(0x80 | (c & 0x3F))};
    return utf8;
}

// The peer of Labels: a plain cairo loop drawing the same labels in the families the faces
// stand for, choosing the font and measuring the text before each.
void CairoLabels(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2400, 1800);
    cairo_t* cr = PlainCairo(surface);
    const char* families[4] = {"Liberation Sans", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans"};
    const std::vector<SLabel> labels = RandomLabels();
    std::vector<std::string> texts;
    for (const SLabel& label : labels)
        texts.push_back(Utf8(label.text));
    for (auto _ : state)
        for (size_t i = 0; i < labels.size(); ++i)
        {
            cairo_select_font_face(cr, families[i % 4], CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, LabelHeight(i));
            cairo_text_extents_t extents;
            cairo_text_extents(cr, texts[i].c_str(), &extents);
            cairo_save(cr);
            cairo_translate(cr, labels[i].at.x, labels[i].at.y);
            cairo_rotate(cr, -LabelAngle(i, state.range(0) != 0) / 10.0 * M_PI / 180);
            cairo_move_to(cr, 0, LabelHeight(i));
            cairo_show_text(cr, texts[i].c_str());
            cairo_restore(cr);
        }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(CairoLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

// A report-like page: 1000 polylines of 6 points and 500 texts on an A4 page at 96 pixels per
// inch (794 x 1123).
struct SReportPage
{
    std::vector<std::array<POINT, 6>> polylines;
    std::vector<std::pair<POINT, std::wstring>> texts;
};

const SReportPage& ReportPageContent()
{
    static const SReportPage page = []
    {
        SReportPage p;
        std::mt19937 random(5);
        std::uniform_int_distribution<int> x(20, 770), y(20, 1100);
        p.polylines.resize(1000);
        for (std::array<POINT, 6>& polyline : p.polylines)
            for (POINT& point : polyline)
            {
                point.x = x(random);
                point.y = y(random);
            }
        for (int i = 0; i < 500; ++i)
        {
            POINT at;
            at.x = x(random);
            at.y = y(random);
            p.texts.emplace_back(at, L"Pos " + std::to_wstring(i) + L" \u00D812 L=2450");
        }
        return p;
    }();
    return page;
}

// The page recorded as a metafile, the texts in 12-pixel Arial.
HENHMETAFILE ReportPage()
{
    const RECT frame{0, 0, 21000, 29700};
    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    SelectObject(dc, pen);
    const SReportPage& page = ReportPageContent();
    for (const std::array<POINT, 6>& polyline : page.polylines)
        Polyline(dc, polyline.data(), 6);
    LOGFONTW lf{};
    lf.lfHeight = -12;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    for (const auto& [at, text] : page.texts)
        TextOutW(dc, at.x, at.y, text.c_str(), (int)text.size());
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    DeleteObject(pen);
    DeleteObject(font);
    return metafile;
}

// The page drawn by plain cairo, scaled by (sx, sy): one-pixel lines and the texts in the family
// Arial stands for, without antialiasing.
void CairoReportPage(cairo_t* cr, double sx, double sy)
{
    const SReportPage& page = ReportPageContent();
    cairo_set_line_width(cr, 1);
    for (const std::array<POINT, 6>& polyline : page.polylines)
    {
        cairo_move_to(cr, polyline[0].x * sx + 0.5, polyline[0].y * sy + 0.5);
        for (size_t i = 1; i < polyline.size(); ++i)
            cairo_line_to(cr, polyline[i].x * sx + 0.5, polyline[i].y * sy + 0.5);
        cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12 * sy);
    for (const auto& [at, text] : page.texts)
    {
        cairo_move_to(cr, at.x * sx, (at.y + 11) * sy);
        cairo_show_text(cr, Utf8(text).c_str());
    }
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

// The peers of the page: plain cairo drawing it at 2048 pixels high, and recording it.
void CairoPlayReportPage(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1448, 2048);
    cairo_t* cr = PlainCairo(surface);
    for (auto _ : state)
        CairoReportPage(cr, 1448 / 794.0, 2048 / 1123.0);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(CairoPlayReportPage)->Unit(benchmark::kMillisecond);

void CairoRecordReportPage(benchmark::State& state)
{
    const cairo_rectangle_t extents{0, 0, 794, 1123};
    for (auto _ : state)
    {
        cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
        cairo_t* cr = PlainCairo(surface);
        CairoReportPage(cr, 1, 1);
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError(cairo_status_to_string(cairo_status(cr)));
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(CairoRecordReportPage)->Unit(benchmark::kMillisecond);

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
