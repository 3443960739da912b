// Printing into a PDF file (not part of the tests): pages of a report table printed through the
// printer's device context beside plain cairo drawing the same segments and texts into a PDF.
#include "gfx/Gdi.h"
#include "gfx/PdfPrinter.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

namespace
{
// An A4 page at 600 pixels per inch: a table of 40 rows and 8 columns, each cell's borders its own
// segments, a sketch of 6 points in every other row and a text in each cell, the whole inside a
// page clip. The segments' order is the table's: a row's borders, then its sketch.
constexpr int kWidth = 4961, kHeight = 7016, kRows = 40, kColumns = 8;
constexpr int kLeft = 300, kTop = 300, kCell = 540, kRow = 160;

struct SPage
{
    struct SSegment
    {
        POINT from, to;
        bool thick;
    };
    std::vector<SSegment> segments;
    std::vector<std::vector<POINT>> sketches;
    std::vector<std::pair<POINT, std::wstring>> texts;
};

const SPage& Page()
{
    static const SPage page = []
    {
        SPage p;
        std::mt19937 random(11);
        std::uniform_int_distribution<int> dx(20, kCell - 20), dy(10, kRow - 10);
        for (int row = 0; row < kRows; ++row)
        {
            const int y = kTop + row * kRow;
            for (int column = 0; column < kColumns; ++column)
            {
                const int x = kLeft + column * kCell;
                p.segments.push_back({{x, y}, {x + kCell, y}, row == 0});
                p.segments.push_back({{x, y}, {x, y + kRow}, row == 0});
                p.texts.emplace_back(POINT{x + 20, y + 30}, L"Pos " +
                                                                std::to_wstring(row * kColumns + column) +
                                                                L" \u00D812 L=2450");
            }
            p.segments.push_back(
                {{kLeft + kColumns * kCell, y}, {kLeft + kColumns * kCell, y + kRow}, row == 0});
            if (row % 2)
            {
                std::vector<POINT> sketch(6);
                for (POINT& point : sketch)
                    point = POINT{kLeft + 2 * kCell + dx(random), y + dy(random)};
                p.sketches.push_back(sketch);
            }
        }
        p.segments.push_back(
            {{kLeft, kTop + kRows * kRow}, {kLeft + kColumns * kCell, kTop + kRows * kRow}, false});
        return p;
    }();
    return page;
}

// n pages printed through the printer's device context.
void PdfPrint(benchmark::State& state)
{
    const int pages = (int)state.range(0);
    const SPage& page = Page();
    HPEN thin = CreatePen(PS_SOLID, 2, RGB(0, 0, 0)), thick = CreatePen(PS_SOLID, 8, RGB(0, 0, 0));
    LOGFONTW lf{};
    lf.lfHeight = -83; // 10 points at 600 pixels per inch
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    HRGN clip = CreateRectRgn(kLeft / 2, kTop / 2, kWidth - kLeft / 2, kHeight - kTop / 2);
    for (auto _ : state)
    {
        HDC dc = gfx::CreatePdfPrinterDC(L"print.pdf", 210, 297);
        DOCINFOW info{sizeof(DOCINFOW), L"Stavrix", nullptr, nullptr, 0};
        if (StartDocW(dc, &info) <= 0) state.SkipWithError("the document cannot start");
        for (int i = 0; i < pages; ++i)
        {
            StartPage(dc);
            SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SelectClipRgn(dc, clip);
            size_t sketch = 0;
            for (size_t s = 0; s < page.segments.size(); ++s)
            {
                const SPage::SSegment& segment = page.segments[s];
                SelectObject(dc, segment.thick ? thick : thin);
                MoveToEx(dc, segment.from.x, segment.from.y, nullptr);
                LineTo(dc, segment.to.x, segment.to.y);
                // After each row's borders, its sketch.
                if (s % (2 * kColumns + 1) == 2 * kColumns && sketch < page.sketches.size() &&
                    (s / (2 * kColumns + 1)) % 2)
                {
                    const std::vector<POINT>& points = page.sketches[sketch++];
                    Polyline(dc, points.data(), (int)points.size());
                }
            }
            for (const auto& [at, text] : page.texts)
                TextOutW(dc, at.x, at.y, text.c_str(), (int)text.size());
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(SYSTEM_FONT));
            if (EndPage(dc) <= 0) state.SkipWithError("a page cannot be drawn");
        }
        if (EndDoc(dc) <= 0) state.SkipWithError("the document cannot be written");
        DeleteDC(dc);
    }
    state.SetComplexityN(pages);
    DeleteObject(thin);
    DeleteObject(thick);
    DeleteObject(font);
    DeleteObject(clip);
    std::remove("print.pdf");
}
BENCHMARK(PdfPrint)->Arg(2)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);

std::string Utf8(const std::wstring& text)
{
    std::string utf8;
    for (wchar_t c : text)
        if (c < 0x80)
            utf8 += (char)c;
        else
            utf8 += {(char)(0xC0 | c >> 6), (char)(0x80 | (c & 0x3F))};
    return utf8;
}

// The peer: plain cairo drawing the same pages into a PDF, the clip set once a page, the segments
// of a pen one path.
void CairoPdfPrint(benchmark::State& state)
{
    const int pages = (int)state.range(0);
    const SPage& page = Page();
    const double points = 72.0 / 600;
    std::vector<std::string> texts;
    for (const auto& text : page.texts)
        texts.push_back(Utf8(text.second));
    for (auto _ : state)
    {
        cairo_surface_t* surface =
            cairo_pdf_surface_create("print-cairo.pdf", kWidth * points, kHeight * points);
        cairo_t* cr = cairo_create(surface);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 83);
        for (int i = 0; i < pages; ++i)
        {
            cairo_save(cr);
            cairo_scale(cr, points, points);
            cairo_rectangle(cr, kLeft / 2.0, kTop / 2.0, kWidth - kLeft, kHeight - kTop);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            for (bool thick : {true, false})
            {
                for (const SPage::SSegment& segment : page.segments)
                    if (segment.thick == thick)
                    {
                        cairo_move_to(cr, segment.from.x, segment.from.y);
                        cairo_line_to(cr, segment.to.x, segment.to.y);
                    }
                if (!thick)
                    for (const std::vector<POINT>& sketch : page.sketches)
                    {
                        cairo_move_to(cr, sketch[0].x, sketch[0].y);
                        for (size_t k = 1; k < sketch.size(); ++k)
                            cairo_line_to(cr, sketch[k].x, sketch[k].y);
                    }
                cairo_set_line_width(cr, thick ? 8 : 2);
                cairo_stroke(cr);
            }
            for (size_t k = 0; k < texts.size(); ++k)
            {
                cairo_move_to(cr, page.texts[k].first.x, page.texts[k].first.y + 75);
                cairo_show_text(cr, texts[k].c_str());
            }
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError(cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
    }
    state.SetComplexityN(pages);
    std::remove("print-cairo.pdf");
}
BENCHMARK(CairoPdfPrint)->Arg(2)->Arg(6)->Arg(20)->Unit(benchmark::kMillisecond);
} // namespace
