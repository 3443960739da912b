#include "gfx/Surface.h"

#include <cstdio>
#include <string>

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

bool CSurface::WritePng(const char* path) const
{
    if (!m_surface || !path) return false;
    BeginDirect();
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(out);
        return false;
    }
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            ((uint32_t*)(data + (ptrdiff_t)y * stride))[x] = Get(x, y);
    cairo_surface_mark_dirty(out);
    std::string temporary = std::string(path) + ".tmp";
    bool written = cairo_surface_write_to_png(out, temporary.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    if (written && std::rename(temporary.c_str(), path) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}
} // namespace gfx
