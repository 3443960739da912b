// The PDF document of a printer device context: each page's records drawn as vectors by cairo
// (inside the platform library).
#pragma once

#include "classlib/CPoint.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace gfx
{
class CPdfDocument
{
public:
    // Pages of the size in device pixels at the resolution.
    CPdfDocument(std::string path, int width, int height, int dpi);
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    // Opens the temporary file; false when it cannot be made.
    bool Start();
    bool Started() const { return m_surface != nullptr; }
    // Draws the records of a page (a metafile image in device pixels) as one page, the device
    // origin at the point of the page.
    bool AddPage(const std::vector<BYTE>& image, POINT origin = {0, 0});
    // Writes the file in place of the old one.
    bool Finish();
    // Drops the temporary file.
    void Abort();

private:
    std::string m_path;
    std::string m_temporary;
    int m_width, m_height, m_dpi;
    cairo_surface_t* m_surface = nullptr;
};
} // namespace gfx
