// A plot's PNG: a line drawing of 2 000 lines on 2048 x 1448 pixels written by the host
// (PngWrite), by cairo from the same pixels as the host once did (PngCairo), and the bound: libpng
// with rows unfiltered and the fastest deflate from rows ready in memory (PngBound). The host
// should stay within 1.5x of the bound.
#include "gfx/Gdi.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kWidth = 2048, kHeight = 1448;

// The process id keeps runs going on at the same time off each other's files, and the suffix keeps
// the three cases apart.
std::string Path(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            (std::string("stv_png_bench_") + std::to_string(getpid()) + name))
        .string();
}

// The caller owns the returned DC and ends it with DeleteDC.
HDC Drawing()
{
    HDC dc = gfx::CreateSurfaceDC(kWidth, kHeight);
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // A fixed seed gives the same picture on each call, so the three cases compress the same
    // pixels and their times and sizes can be compared.
    std::mt19937 random(5);
    // Both bounds are inclusive, so x runs from 0 to 2047 and y from 0 to 1447, which keeps the
    // end points on the surface.
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    for (int i = 0; i < 2000; ++i)
    {
        MoveToEx(dc, x(random), y(random), nullptr);
        LineTo(dc, x(random), y(random));
    }
    return dc;
}

// The pixels of the drawing as 0x00RRGGBB, row by row.
std::vector<uint32_t> Pixels(HDC dc)
{
    std::vector<uint32_t> pixels((size_t)kWidth * kHeight);
    for (int row = 0; row < kHeight; ++row)
        for (int col = 0; col < kWidth; ++col)
        {
            const COLORREF c = GetPixel(dc, col, row);
            // COLORREF holds red in its low byte, so the channels change places: pure red,
            // 0x000000FF, becomes 0x00FF0000.
            pixels[(size_t)row * kWidth + col] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    return pixels;
}

void PngWrite(benchmark::State& state)
{
    HDC dc = Drawing();
    const std::string path = Path(".png");
    // Drawing is done before the loop, so only WritePng is timed.
    for (auto _ : state)
        if (!gfx::WritePng(dc, path)) state.SkipWithError("not written");
    // Each pass writes over the same file, so this is the size of one PNG; it has to be read
    // before the file is removed.
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
    std::filesystem::remove(path);
    DeleteDC(dc);
}

void PngCairo(benchmark::State& state)
{
    HDC dc = Drawing();
    const std::vector<uint32_t> pixels = Pixels(dc);
    // The pixels are a copy, so the DC can go before the timing starts.
    DeleteDC(dc);
    const std::string path = Path("-cairo.png");
    for (auto _ : state)
    {
        // The surface is made and filled inside the loop, so the time takes in the pixel copy as
        // well as the encoding.
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_surface_flush(out);
        unsigned char* data = cairo_image_surface_get_data(out);
        // The stride is in bytes and cairo chooses it, so the row address below is worked out on
        // the byte pointer before the cast to 32-bit pixels.
        const int stride = cairo_image_surface_get_stride(out);
        for (int row = 0; row < kHeight; ++row)
            for (int col = 0; col < kWidth; ++col)
                ((uint32_t*)(data + (ptrdiff_t)row * stride))[col] = pixels[(size_t)row * kWidth + col];
        // cairo has to be told that the pixels were changed directly and not through its own
        // drawing calls.
        cairo_surface_mark_dirty(out);
        if (cairo_surface_write_to_png(out, path.c_str()) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError("not written");
        cairo_surface_destroy(out);
    }
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
    std::filesystem::remove(path);
}

void PngBound(benchmark::State& state)
{
    HDC dc = Drawing();
    const std::vector<uint32_t> pixels = Pixels(dc);
    DeleteDC(dc);
    // Three bytes a pixel without padding: a row takes 6144 bytes, so row 1 starts at index 6144.
    std::vector<png_byte> rows((size_t)kWidth * kHeight * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // Red goes first, as PNG's RGB order wants: 0x00112233 is stored as 0x11, 0x22, 0x33.
        rows[3 * i] = (png_byte)(pixels[i] >> 16);
        rows[3 * i + 1] = (png_byte)(pixels[i] >> 8);
        rows[3 * i + 2] = (png_byte)pixels[i];
    }
    const std::string path = Path("-bound.png");
    for (auto _ : state)
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // setjmp returns 0 when first called; an error in a libpng call below jumps back here with
        // a nonzero value and ends the case.
        if (setjmp(png_jmpbuf(png)))
        {
            state.SkipWithError("not written");
            break;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The filter and level are set before anything is written, so they hold for the whole
        // image.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        for (int row = 0; row < kHeight; ++row)
            png_write_row(png, &rows[(size_t)row * kWidth * 3]);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Closing flushes what stdio still buffers, so that cost is timed too and the size read
        // after the loop is complete.
        std::fclose(file);
    }
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
    std::filesystem::remove(path);
}
} // namespace

BENCHMARK(PngWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(PngCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(PngBound)->Unit(benchmark::kMillisecond);
