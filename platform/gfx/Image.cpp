/*
 * Copies a surface's pixels into a row-major vector of COLORREFs at construction, so later queries
 * need neither a lock nor the handle, and later drawing does not change the answers. A bad handle
 * leaves a 0 x 0 image.
 */
#include "gfx/Image.h"
#include "gfx/DeviceContext.h"

#include <algorithm>

namespace gfx
{
namespace
{
void Read(const CSurface& surface, int& width, int& height, std::vector<COLORREF>& pixels)
{
    surface.BeginDirect();
    width = surface.Width(), height = surface.Height();
    pixels.resize((size_t)width * height);
    // The surface holds red and blue the other way round from a COLORREF.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[(size_t)y * width + x] = SwapRedBlue(surface.Get(x, y));
}
} // namespace

Image::Image(HDC dc)
{
    std::shared_ptr<CDeviceContext> d = CHandleTable::Instance().FindDc(dc);
    if (!d) return;
    std::lock_guard lock(d->Mutex());
    Read(d->Surface(), m_width, m_height, m_pixels);
}

Image::Image(HBITMAP bitmap)
{
    std::shared_ptr<SObject> object = CHandleTable::Instance().Find(bitmap, OBJ_BITMAP);
    if (object) Read(*std::get<std::shared_ptr<CSurface>>(object->data), m_width, m_height, m_pixels);
}

COLORREF Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    return m_pixels[(size_t)y * m_width + x];
}

RECT Image::InkBox(COLORREF background) const
{
    // Starts inside out, so the first unlike pixel sets all four sides: one at (3, 2) alone gives
    // 3, 2, 4, 3.
    RECT box{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (m_pixels[(size_t)y * m_width + x] != background)
            {
                box.left = std::min<LONG>(box.left, x), box.right = std::max<LONG>(box.right, x + 1);
                box.top = std::min<LONG>(box.top, y), box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    // Still inside out when no pixel differed.
    if (box.right <= box.left) box = RECT{0, 0, 0, 0};
    return box;
}

// A row of two red pixels and a blue one gives {0, 2, red}, {2, 1, blue}; a row outside gives no
// runs.
std::vector<Image::SRun> Image::Runs(int y) const
{
    std::vector<SRun> runs;
    if (y < 0 || y >= m_height) return runs;
    for (int x = 0; x < m_width; ++x)
    {
        const COLORREF c = m_pixels[(size_t)y * m_width + x];
        if (!runs.empty() && runs.back().colour == c)
            ++runs.back().length;
        else
            runs.push_back({x, 1, c});
    }
    return runs;
}
} // namespace gfx
