#include "gfx/Surface.h"
#include "os/Files.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace gfx
{
CSurface::CSurface(int width, int height, EFormat format) : m_width(width), m_height(height), m_format(format)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        (int64_t)width * height > kMaxArea)
        return;
    cairo_surface_t* surface = cairo_image_surface_create(
        format == EFormat::Rgb24 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_A1, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return;
    }
    m_surface = surface;
    cairo_surface_flush(m_surface);
    m_data = cairo_image_surface_get_data(m_surface);
    m_stride = cairo_image_surface_get_stride(m_surface);
}

CSurface::~CSurface()
{
    if (m_surface) cairo_surface_destroy(m_surface);
}

void CSurface::BeginDirect() const
{
    cairo_surface_flush(m_surface);
}

void CSurface::EndDirect(int left, int top, int right, int bottom) const
{
    if (right > left && bottom > top)
        cairo_surface_mark_dirty_rectangle(m_surface, left, top, right - left, bottom - top);
}

// Line drawings: rows unfiltered, the fastest deflate; most of such a picture is one colour.
bool CSurface::WritePng(const char* path) const
{
    if (!m_surface || !path || !os::CanReplaceByRename(path)) return false;
    BeginDirect();
    const std::string temporary = std::string(path) + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row((size_t)m_width * 3);
    volatile bool written = false;
    if (png && info && !setjmp(png_jmpbuf(png)))
    {
        png_init_io(png, file);
        png_set_IHDR(png, info, m_width, m_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        for (int y = 0; y < m_height; ++y)
        {
            for (int x = 0; x < m_width; ++x)
            {
                const uint32_t c = Get(x, y);
                row[3 * x] = (png_byte)(c >> 16);
                row[3 * x + 1] = (png_byte)(c >> 8);
                row[3 * x + 2] = (png_byte)c;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    const bool closed = std::fclose(file) == 0;
    if (closed && written && std::rename(temporary.c_str(), path) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}
} // namespace gfx
