// Pictures of the boolean operation's cases for the reader of the tests: the first area in blue,
// the second in red, the results hatched per list (first-only rising, second-only falling, the
// common part crossed). Written beside the test programs as "s3convert_kernel_<name>.png".
#pragma once

#include "s3convert/kernel/EntPov.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace s3kernel::test
{
class AreaPicture
{
public:
    AreaPicture(EntPov const& a, EntPov const& b)
    {
        KernelBox2d box;
        a.GetBoundingBox(box);
        b.ExtendBoundingBox(box);
        const double w = std::max(box.x2 - box.x1, 1e-9), h = std::max(box.y2 - box.y1, 1e-9);
        m_scale = (kSize - 2 * kMargin) / std::max(w, h);
        m_x0 = box.x1;
        m_y0 = box.y1;
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
        m_cr = cairo_create(m_surface);
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
        m_a = a;
        m_b = b;
    }
    ~AreaPicture()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    AreaPicture(AreaPicture const&) = delete;
    AreaPicture& operator=(AreaPicture const&) = delete;

    // Hatches every area of the list: kind 0 rising, 1 falling, 2 both.
    void Hatch(TOblasti const& list, int kind)
    {
        const double colours[3][3] = {{0.2, 0.3, 0.9}, {0.9, 0.2, 0.2}, {0.5, 0.2, 0.6}};
        for (int i = 0; i < list.GetCount(); ++i)
        {
            cairo_save(m_cr);
            Path(list.ElementAt(i));
            cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(m_cr);
            cairo_set_source_rgb(m_cr, colours[kind][0], colours[kind][1], colours[kind][2]);
            cairo_set_line_width(m_cr, 1);
            for (int d = -kSize; d < 2 * kSize; d += 8)
            {
                if (kind != 1)
                {
                    cairo_move_to(m_cr, d, kSize);
                    cairo_line_to(m_cr, d + kSize, 0);
                }
                if (kind != 0)
                {
                    cairo_move_to(m_cr, d, 0);
                    cairo_line_to(m_cr, d + kSize, kSize);
                }
            }
            cairo_stroke(m_cr);
            cairo_restore(m_cr);
        }
    }

    // A mesh sheet: shaded when cut, outlined thinly, its label at the middle of its box.
    void Sheet(EntPov const& sheet, bool cut, std::string const& label)
    {
        Path(sheet);
        cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(m_cr, 0.6, 0.6, 0.6, cut ? 0.35 : 0.08);
        cairo_fill_preserve(m_cr);
        cairo_set_source_rgb(m_cr, 0.2, 0.5, 0.2);
        cairo_set_line_width(m_cr, 1);
        cairo_stroke(m_cr);
        KernelBox2d box;
        sheet.GetBoundingBox(box);
        cairo_set_source_rgb(m_cr, 0, 0, 0);
        cairo_set_font_size(m_cr, 8);
        cairo_move_to(m_cr, kMargin + ((box.x1 + box.x2) / 2 - m_x0) * m_scale - 8,
                      kSize - kMargin - ((box.y1 + box.y2) / 2 - m_y0) * m_scale + 3);
        cairo_show_text(m_cr, label.c_str());
    }

    // The two areas' outlines over the hatching, and the file; true when it was written.
    bool Save(std::string const& name)
    {
        cairo_set_line_width(m_cr, 2);
        cairo_set_source_rgb(m_cr, 0, 0, 0.9);
        Path(m_a);
        cairo_stroke(m_cr);
        cairo_set_source_rgb(m_cr, 0.9, 0, 0);
        Path(m_b);
        cairo_stroke(m_cr);
        const std::string file =
            (std::filesystem::path(STV_BIN_DIR) / ("s3convert_kernel_" + name + ".png")).string();
        return cairo_surface_write_to_png(m_surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    static constexpr int kSize = 400;
    static constexpr int kMargin = 20;

    void Path(EntPov const& area)
    {
        EntPov flat;
        area.Linearize(flat);
        Polyline(flat.Outline());
        for (int i = 0; i < flat.Holes().GetSize(); ++i)
            Polyline(flat.Holes()[i]);
    }
    void Polyline(PolyLine const& p)
    {
        for (int i = 0; i < p.GetCount(); ++i)
        {
            const double x = kMargin + (p.Vertex(i).x - m_x0) * m_scale;
            const double y = kSize - kMargin - (p.Vertex(i).y - m_y0) * m_scale;
            if (i == 0)
                cairo_move_to(m_cr, x, y);
            else
                cairo_line_to(m_cr, x, y);
        }
        if (p.GetCount() > 0) cairo_close_path(m_cr);
    }

    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    double m_scale = 1, m_x0 = 0, m_y0 = 0;
    EntPov m_a, m_b;
};
} // namespace s3kernel::test
